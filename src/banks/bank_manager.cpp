/*
 * Runs the modal window in which banks are listed and managed. The rename, delete and select
 * handlers get the bank number back from the text of the selected row; changes go through the bank
 * operations, which supply a refusal text to show when they fail. After a change the handler
 * notifies the other bank windows and rebuilds its own list. UpdateDBList also recounts total_ for
 * ShowTotal and ordinaryBanks_ for the last-bank rule in Delete_Click, so both depend on it having
 * run. A transfer request is only recorded, and ShowDBChange returns it once the window has
 * closed.
 */
#include "platform/fit_caption.h"
#include "banks/bank_manager.h"

#include "banks/bank_combo.h"
#include "banks/bank_notices.h"
#include "banks/bank_operations.h"
#include "banks/drill_list_rows.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/main_window_state.h"
#include "model/bank_tables.h"
#include "model/number_text.h"
#include "platform/dialogs.h"
#include "sheet/sheet_helpers.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace pf {

namespace {

QString BanksTitle() { return Tr("Banque d'exercice...", "Drill banks..."); }

// Asks for a bank name until it is one no other bank carries; "" when the user gives up.
QString AskBankName(const QString& prompt, const QString& title, const QString& current, int16_t except) {
    for (;;) {
        // The name is cut before the duplicate test, so two long names that differ only beyond
        // kBankNameLength count as the same.
        const QString name = InputBox(prompt, title, current).left(kBankNameLength);
        if (name.isEmpty() || !BankNameTaken(name, except)) return name;
        if (MsgBox(Tr("Ce nom de banque d'exercice existe déjà.", "This drill bank name already exists."),
                   vbInformation | vbOKCancel, BanksTitle()) != vbOK)
            return QString();
    }
}

}  // namespace

DBChange::DBChange(QWidget* owner) : FormWindow(owner) {
    setObjectName("DBChange");
    SetBorder(*this, Border::ToolWindow);
    setFixedSize(566, 322);
    Label1 = MakeLabel(this, "Label1", QRect(8, 6, 550, 36));
    Label2 = MakeLabel(this, "Label2", QRect(8, 46, 200, 30));
    Label3 = MakeLabel(this, "Label3", QRect(218, 46, 190, 30));
    for (QLabel* heading : {Label2, Label3}) heading->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    List1 = MakeList(this, "List1", QRect(8, 80, 404, 200));
    CreateNew = MakeButton(this, "CreateNew", QRect(420, 80, 138, 26));
    Rename = MakeButton(this, "Rename", QRect(420, 110, 138, 26));
    Delete = MakeButton(this, "Delete", QRect(420, 140, 138, 26));
    SelectDB = MakeButton(this, "SelectDB", QRect(420, 170, 138, 26));
    Done = MakeButton(this, "Done", QRect(420, 200, 138, 26));
    Done->setDefault(true);
    // Done is the default and the cancel button alike; leaving through it does not set
    // transferAsked_.
    SetCancelButton(*this, Done);
    Command1 = MakeButton(this, "Command1", QRect(420, 240, 138, 34));
    QFont transfer = WindowsFont("Arial", 12, true);
    transfer.setUnderline(true);
    Command1->setFont(transfer);
    TotalLabel = MakeLabel(this, "TotalLabel", QRect(8, 288, 404, 20));
    connect(CreateNew, &QPushButton::clicked, this, [this] { Trapped([&] { CreateNew_Click(); }); });
    connect(Rename, &QPushButton::clicked, this, [this] { Trapped([&] { Rename_Click(); }); });
    connect(Delete, &QPushButton::clicked, this, [this] { Trapped([&] { Delete_Click(); }); });
    connect(SelectDB, &QPushButton::clicked, this, [this] { Trapped([&] { SelectDB_Click(); }); });
    // A double click on a row takes the same path as the Select button.
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Trapped([&] { SelectDB_Click(); }); });
    connect(Done, &QPushButton::clicked, this, [this] { Done_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Comes last because it writes captions into the widgets created above.
    Form_Load();
}

// The flag is already 0 if Form_QueryUnload ran on closing. Otherwise it runs here, so that the
// notice handler, which holds this pointer, does not outlive the window.
DBChange::~DBChange() {
    if (gBankFormsOpen.DBChange != 0) Form_QueryUnload();
}

void DBChange::Form_Load() {
    ProcTrace trace("DBChange_Form_Load");
    Trapped([&] {
        setWindowTitle(Tr("Banques d'exercices", "Drill banks"));
        SetCaption(Label1, Tr("Vous pouvez changer le titre de vos banques d'exercices ou les supprimer.\rVous pouvez "
                           "aussi en créer de nouvelles et transférer des exercices entre vos banques.",
                           "You can modify the title of your drill banks or delete them.\rYou can also create new "
                           "ones and transfer drills between them.  "));
        SetCaption(Label2, Tr("Titre de la\rbanque d'exercice", "Drill bank\rtitle"));
        SetCaption(Label3, Tr("Nombre\rd'exercices inclus", "Number of drills\r included"));
        CreateNew->setText(Tr("Créer nouvelle banque", "Create new drill bank"));
        Rename->setText(Tr("Renommer", "Rename"));
        Delete->setText(Tr("Effacer", "Delete"));
        SelectDB->setText(Tr("Sélectionner", "Select"));
        Done->setText(Tr("Terminé", "Exit"));
        Command1->setText(Tr("Transfert d'exercices", " Drill transfer "));
        // Fitting needs the final captions, so it follows the texts set above.
        for (QWidget* button : {static_cast<QWidget*>(CreateNew), static_cast<QWidget*>(Command1)}) FitCaption(*button);
        gBankFormsOpen.DBChange = -1;
        SetBankNoticeHandler(BankWindow::DBChange, [this](int16_t code, int16_t bank) { dbmessage(code, bank); });
        // The list has not been filled yet, so this shows 0 until Form_Activate counts the banks.
        ShowTotal();
    });
}

void DBChange::Form_Activate() {
    transferAsked_ = false;
    // Must precede ShowTotal, which only prints the total_ summed here.
    UpdateDBList();
    ShowTotal();
}

void DBChange::Form_QueryUnload() {
    gBankFormsOpen.DBChange = 0;
    SetBankNoticeHandler(BankWindow::DBChange, nullptr);
}

void DBChange::UpdateDBList() {
    ProcTrace trace("UpdateDBList");
    List1->clear();
    ordinaryBanks_ = 0;
    total_ = 0;
    QStringList rows;
    for (int b = 1; b <= gDBCount; ++b) {
        // Rows without a name are free places in the table, so bank numbers in the list can have
        // gaps.
        if (BankName(b).isEmpty()) continue;
        rows << BankManagerRow(b);
        total_ += int(ReadNumber(gBanks[b][kBankDrillCount]));
        // Collections are listed and add to the total but are not ordinary banks: banks of 12 and
        // 30 drills plus a collection of 8 give a total of 50 and 2 ordinary banks.
        if (!IsDrillCollection(b)) ++ordinaryBanks_;
    }
    // After sorting, a row's position says nothing about its bank number; SelectedBank reads the
    // number from the text instead.
    SortAsListBox(rows);
    List1->addItems(rows);
    // Each refill selects the first row, so an earlier selection is not kept.
    if (List1->count() > 0) List1->setCurrentRow(0);
}

void DBChange::ShowTotal() {
    TotalLabel->setText(Tr("Nombre total d'exercices = ", "Total number of drills = ") + QString::number(total_));
}

void DBChange::dbmessage(int16_t RxMess, int16_t) {
    ProcTrace trace("DBChange-dbmessage");
    // A range test, so it depends on the order of the message constants. The bank number is
    // ignored because the whole list is rebuilt.
    if (RxMess >= DbMessageBankDeleted && RxMess <= DbMessageBankCreated) UpdateDBList();
}

int16_t DBChange::SelectedBank() const {
    const QListWidgetItem* row = SelectedItem(List1);
    // Relies on BankNumberOfRow understanding the text that BankManagerRow made; a change to the
    // row format must keep the two in step.
    return row ? int16_t(BankNumberOfRow(row->text())) : int16_t(0);
}

void DBChange::CreateNew_Click() {
    ProcTrace trace("CreateNew_Click");
    // Banks are numbered from 1, so 0 exempts none of them from the duplicate test.
    const QString name = AskBankName(Tr("Nom de la nouvelle banque d'exercice", "Enter name for new drill bank"),
                                     BanksTitle(), QString(), 0);
    if (name.isEmpty()) return;
    QString refusal;
    const int16_t bank = CreateBank(name, &refusal);
    if (bank == 0) {
        MsgBox(refusal, vbInformation, BanksTitle());
        return;
    }
    SendBankNotice(DbMessageBankCreated, bank, BankWindow::DBChange);
    UpdateDBList();
    ShowTotal();
}

void DBChange::Rename_Click() {
    ProcTrace trace("Rename_Click");
    const int16_t bank = SelectedBank();
    if (bank == 0) return;
    // Collections are turned away before a name is asked for.
    if (IsDrillCollection(bank)) {
        MsgBox(Tr("Les collections d'exercices ne peuvent être renommées.", "Drill collections cannot be renamed."),
               vbOKOnly, Tr("Collection d'exercices", "Drill collection"));
        return;
    }
    // The bank itself is exempt from the duplicate test, so confirming its present name is
    // accepted.
    const QString name = AskBankName(Tr("Nouveau nom de la banque d'exercice", "Enter new name for drill bank"),
                                     Tr("Renommer banque d'exercice...", "Rename drill bank..."), BankName(bank), bank);
    if (name.isEmpty()) return;
    QString refusal;
    if (!RenameBank(bank, name, &refusal)) {
        MsgBox(refusal, vbInformation, BanksTitle());
        return;
    }
    SendBankNotice(DbMessageBankRenamed, bank, BankWindow::DBChange);
    // Renaming changes no drill count, so the total is not redrawn.
    UpdateDBList();
}

void DBChange::Delete_Click() {
    ProcTrace trace("DBChange_Delete_Click");
    const int16_t bank = SelectedBank();
    if (bank == 0) return;
    // With one ordinary bank and two collections, the ordinary bank is refused here, while either
    // collection can go on to the question.
    if (!IsDrillCollection(bank) && ordinaryBanks_ <= 1) {
        MsgBox(Tr("Ceci est votre dernière banque d'exercices, elle ne peut être effacée.",
                  "This is your last Drill bank, it cannot be deleted."),
               vbInformation, Tr("Banque d'exercices...", "Drill banks..."));
    } else {
        const int answer =
            MsgBox("\r" + Tr("Êtes-vous certain de vouloir supprimer cette banque d'exercices?",
                             "Are you sure you want to delete this drill bank?"),
                   vbQuestion | vbOKCancel,
                   Tr("Banque d'exercice à supprimer:  ", "Drill bank to Delete:  ") + BankName(bank));
        if (answer != vbOK) return;
        QString refusal;
        if (DeleteBank(bank, &refusal)) {
            SendBankNotice(DbMessageBankDeleted, bank, BankWindow::DBChange);
            // Recounts ordinaryBanks_ as well, so the next deletion is judged on the new number.
            UpdateDBList();
        } else {
            MsgBox(refusal, vbExclamation, BanksTitle());
        }
    }
    // Reached after a deletion, a refusal or the last-bank message; a cancelled question has
    // already returned.
    ShowTotal();
    UpdateDrillCollectMenu();
}

void DBChange::SelectDB_Click() {
    ProcTrace trace("SelectDB_Click");
    const int16_t bank = SelectedBank();
    if (bank == 0) return;
    // The name has to be in gBankListText first, since ChangeDefaultDB finds the bank by it.
    // Setting it raises no click, so the switch is made by the explicit call below.
    ShowBankInList(BankName(bank));
    ChangeDefaultDB();
    Done_Click();
}

void DBChange::Done_Click() { accept(); }

void DBChange::Command1_Click() {
    ProcTrace trace("DBChange_Command1_Click");
    // Listed rows are counted, so one ordinary bank and one collection are enough.
    if (List1->count() < 2) {
        MsgBox(Tr("Vous devez avoir au moins 2 banques d'exercice pour transférer des exercices entre les banques!",
                  "You must have at least 2 drill banks before you can transfer drills between banks!"),
               vbInformation);
        return;
    }
    // Set before closing, because ShowDBChange reads it as soon as the modal loop ends.
    transferAsked_ = true;
    Done_Click();
}

bool ShowDBChange() {
    ProcTrace trace("ShowDBChange");
    // The window is a local object that lives until the return, so its answer can still be read
    // after it has closed.
    DBChange window(MainWindowWidget());
    ExecModal(window);
    return window.TransferAsked();
}

}  // namespace pf
