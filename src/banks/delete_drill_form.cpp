/*
 * Runs a window that lists the drills of one bank and deletes the one the user confirms. Rows are
 * built from the current bank's global catalogue, so the bank shown has to be current before the
 * list is refilled, and a selection is restored last. Selecting a row records its drill number,
 * which finds the drill again after a re-sort, and its position, which picks a neighbour after a
 * deletion. While collection_ is set, Delete stays disabled. Changes made elsewhere enter through
 * dbmessage, and Delete_Click sends a notice of its own.
 */
#include "banks/delete_drill_form.h"

#include "banks/bank_catalogue.h"
#include "banks/bank_notices.h"
#include "banks/bank_operations.h"
#include "banks/drill_chooser.h"
#include "banks/drill_list_rows.h"
#include "banks/drill_opening.h"
#include "banks/full_drill_list.h"
#include "banks/library_change.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "model/bank_tables.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace pf {

namespace {

QPointer<DeleteDrillForm>& Loaded() {
    static QPointer<DeleteDrillForm> window;
    return window;
}


}  // namespace

DeleteDrillForm::DeleteDrillForm(QWidget* owner) : FormWindow(owner) {
    setObjectName("DeleteDrillForm");
    SetBorder(*this, Border::ToolWindowNoControlBox);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(11490 / 15, 3810 / 15);
    Label1 = MakeLabel(this, "Label1", QRect(8, 4, 500, 36));
    Label3 = MakeLabel(this, "Label3", QRect(512, 9, 116, 18), U("Banque d'exercices -->"));
    DatabaseName = MakeDropDownList(this, "DatabaseName", QRect(630, 6, 128, 22));
    Cat1But = MakeButton(this, "Cat1But", QRect(8, 44, 210, 18), U("Catégorie #1"));
    Cat2But = MakeButton(this, "Cat2But", QRect(218, 44, 210, 18), U("Catégorie #2"));
    Titlebut = MakeButton(this, "Titlebut", QRect(428, 44, 330, 18), "Titre");
    ListAll = MakeList(this, "ListAll", QRect(8, 62, 750, 150));
    ListAll->viewport()->installEventFilter(this);
    PreviewDrill = MakeButton(this, "PreviewDrill", QRect(8, 218, 32, 28), QString());
    PreviewDrill->setIcon(EyeIcon());
    PreviewDrill->setToolTip(Tr("Cliquez ici, ou faites un clic droit sur le titre, pour voir l'exercice",
                                "Click here or right-click the item to view the selected drill"));
    Delete = MakeButton(this, "Delete", QRect(490, 218, 130, 28), "EFFACER");
    Delete->setDefault(true);
    Delete->setEnabled(false);
    Annuler = MakeButton(this, "Annuler", QRect(628, 218, 130, 28), U("Terminé"));
    SetCancelButton(*this, Annuler);
    connect(DatabaseName, &QComboBox::activated, this, [this] { Trapped([&] { DatabaseName_Click(); }); });
    connect(Cat1But, &QPushButton::clicked, this, [this] { SortBy(1); });
    connect(Cat2But, &QPushButton::clicked, this, [this] { SortBy(2); });
    connect(Titlebut, &QPushButton::clicked, this, [this] { SortBy(3); });
    // Clearing and refilling can also change the selection; filling_ keeps those changes from
    // overwriting selectedDrill_ and rowPosition_, which are needed to restore the choice.
    connect(ListAll, &QListWidget::itemSelectionChanged, this, [this] {
        if (!filling_ && SelectedItem(ListAll)) ListAll_Click();
    });
    connect(ListAll, &QListWidget::itemDoubleClicked, this, [this] { ListAll_DblClick(); });
    connect(PreviewDrill, &QPushButton::clicked, this, [this] { PreviewDrill_Click(); });
    connect(Delete, &QPushButton::clicked, this, [this] { Delete_Click(); });
    connect(Annuler, &QPushButton::clicked, this, [this] { Annuler_Click(); });
    Form_Load();
}

// Form_QueryUnload clears the flag, so it runs here only if the window is destroyed without it;
// otherwise the notice handler would keep a pointer to a dead window.
DeleteDrillForm::~DeleteDrillForm() {
    if (gBankFormsOpen.DeleteDrill != 0) Form_QueryUnload();
}

void DeleteDrillForm::Form_Load() {
    ProcTrace trace("DeleteDrillForm_Form_Load");
    if (gLanguage == 2) {
        setWindowTitle("DELETE a Drill");
        Label3->setText(" Drill bank => ");
        Cat1But->setText("Category #1");
        Cat2But->setText("Category #2");
        Titlebut->setText("Title");
        Delete->setText("DELETE");
        Annuler->setText("Done");
    } else {
        setWindowTitle("EFFACER exercice");
    }
    gBankFormsOpen.DeleteDrill = -1;
    SetBankNoticeHandler(BankWindow::DeleteDrillForm, [this](int16_t code, int16_t bank) { dbmessage(code, bank); });
    bankShown_ = gCurrentBank;
    selectedDrill_ = 0;
    rowPosition_ = 0;
    // With bankShown_ already set to the current bank, this fills the bank names and the label but
    // normally no rows, since DatabaseName_Click sees no change of bank. Form_Activate brings the
    // rows.
    Trapped([&] { RefreshDBList(); });
}

void DeleteDrillForm::Form_Activate() {
    ProcTrace trace("DeleteDrillForm_Form_Activate");
    Trapped([&] {
        // Another window may have made a different bank current, so the bank shown is restored
        // before its rows are read. A selectedDrill_ of 0 then selects the first row.
        MakeBankCurrent(bankShown_);
        RefreshList();
        SelectDrillNum(selectedDrill_, false);
        ShowEye();
    });
}

void DeleteDrillForm::Form_QueryUnload() {
    gBankFormsOpen.DeleteDrill = 0;
    SetBankNoticeHandler(BankWindow::DeleteDrillForm, nullptr);
}

void DeleteDrillForm::RefreshDBList() {
    ProcTrace trace("RefreshDBList-Del");
    QStringList names = BankNames();
    SortAsListBox(names);
    {
        const QSignalBlocker quiet(DatabaseName);
        DatabaseName->clear();
        DatabaseName->addItems(names);
        // The bank is looked up by name, case included, because sorting breaks the link between
        // position and bank number. A name not found falls back to the first entry, which
        // DatabaseName_Click then adopts.
        const int shown = DatabaseName->findText(BankName(bankShown_), Qt::MatchFixedString | Qt::MatchCaseSensitive);
        DatabaseName->setCurrentIndex(names.isEmpty() ? -1 : std::max(shown, 0));
    }
    if (!names.isEmpty()) DatabaseName_Click();
}

void DeleteDrillForm::DatabaseName_Click() {
    ProcTrace trace("DeleteDrillForm_DatabaseName_Click");
    int16_t bank = 0;
    for (int b = 1; b <= gDBCount && bank == 0; ++b)
        if (BankName(b) == DatabaseName->currentText()) bank = int16_t(b);
    if (bank != 0 && bank != bankShown_) {
        bankShown_ = bank;
        MakeBankCurrent(bank);
        selectedDrill_ = 0;
        rowPosition_ = 0;
        RefreshList();
        Delete->setEnabled(false);
        // This has to precede SelectDrillNum, which enables Delete according to collection_; with
        // the former bank's value the button could come on for a collection.
        collection_ = IsDrillCollection(bankShown_);
        SelectDrillNum(0, false);
        ShowEye();
    }
    ShowCollectionState();
}

void DeleteDrillForm::ShowCollectionState() {
    collection_ = IsDrillCollection(bankShown_);
    QPalette palette = Label1->palette();
    QFont font = WindowsFont("MS Sans Serif", collection_ ? 10 : 8, collection_);
    if (collection_) {
        palette.setColor(QPalette::WindowText, WindowsColour(0x000040C0));
        Label1->setText(Tr("Vous ne pouvez modifier le contenu d'une collection d'exercices.",
                           "You can't modify the content of a drill collection."));
        Delete->setEnabled(false);
    } else {
        palette.setColor(QPalette::WindowText, Qt::black);
        Label1->setText(Tr("Choisissez l'exercice désiré puis cliquez sur EFFACER pour effacer cet exercice de la "
                           "banque d'exercices.",
                           "Select a drill and click DELETE to delete it from the drill bank."));
        Delete->setEnabled(SelectedItem(ListAll) != nullptr);
    }
    Label1->setPalette(palette);
    Label1->setFont(font);
}

void DeleteDrillForm::RefreshList() {
    ProcTrace trace("DeleteDrillForm_RefreshList");
    int16_t order = 1;
    // The order is a stored preference, 1 and 2 for the categories and 3 for the title. The
    // transfer window reads the same one, so a choice made in either shows at the next refill.
    GetOnePref("DelLastSortedBy", order, 1);
    filling_ = true;
    ListAll->clear();
    SetButtonColour(*Cat1But, order == 1 ? kActiveSortColour : kOtherSortColour);
    SetButtonColour(*Cat2But, order == 2 ? kActiveSortColour : kOtherSortColour);
    SetButtonColour(*Titlebut, order == 3 ? kActiveSortColour : kOtherSortColour);
    QStringList keys;
    // Sorting works on keys made for the chosen order, and a key still carries its drill number.
    // The second loop reads that number back to build the visible row.
    for (int n = 1; n <= gDrillCount; ++n) keys << DeletionSortKey(n, order);
    SortAsListBox(keys);
    QStringList rows;
    for (const QString& key : keys) rows << DeletionRow(DrillNumberOfRow(key));
    ListAll->addItems(rows);
    filling_ = false;
    ShowEye();
}

// DrillToSelect is a copy, which matters because moving the current row triggers ListAll_Click and
// so overwrites selectedDrill_ on the way. Number 0, or one not listed, selects the first row.
void DeleteDrillForm::SelectDrillNum(int16_t DrillToSelect, bool UseItemNumber) {
    if (!collection_) Delete->setEnabled(true);
    const int count = ListAll->count();
    if (count == 0) {
        Delete->setEnabled(false);
    } else if (UseItemNumber) {
        // After deleting row 9 of rows 0 to 9, nine rows remain and min(9, 8) selects the new last
        // one; elsewhere the row that moved up into the gap is selected.
        ListAll->setCurrentRow(std::min<int>(DrillToSelect, count - 1));
    } else {
        int found = -1;
        for (int j = 0; DrillToSelect != 0 && j < count && found < 0; ++j)
            if (DrillNumberOfRow(ListAll->item(j)->text()) == DrillToSelect) found = j;
        if (found >= 0) {
            // Selecting a row scrolls it into view, so a stop five rows further down brings the
            // following rows along. For found 3 in 20 rows, 8 < 19 holds and row 8 is selected
            // before row 3; near the end the detour is skipped.
            if (found + 5 < count - 1) ListAll->setCurrentRow(found + 5);  // rows below it in view
            ListAll->setCurrentRow(found);
        } else {
            ListAll->setCurrentRow(0);
        }
    }
    if (SelectedItem(ListAll)) ListAll_Click();
    ShowEye();
}

void DeleteDrillForm::ShowEye() { PreviewDrill->setVisible(SelectedItem(ListAll) != nullptr); }

void DeleteDrillForm::SortBy(int column) {
    // Saved first, because RefreshList reads the order back from the preference. The number in
    // selectedDrill_ then finds the same drill at its new row.
    SaveOnePref("DelLastSortedBy", int16_t(column));
    Trapped([&] {
        RefreshList();
        SelectDrillNum(selectedDrill_, false);
    });
    Annuler->setFocus();
}

void DeleteDrillForm::ListAll_Click() {
    const QListWidgetItem* item = SelectedItem(ListAll);
    if (!item) return;
    selectedDrill_ = int16_t(DrillNumberOfRow(item->text()));
    rowPosition_ = SelectedRow(ListAll);
    if (!collection_) Delete->setEnabled(true);
    ShowEye();
}

void DeleteDrillForm::ListAll_DblClick() {
    ListAll_Click();
    if (SelectedItem(ListAll) && !collection_) Delete_Click();
}

void DeleteDrillForm::ListAll_MouseDown(Qt::MouseButton button) {
    if (button == Qt::RightButton) PreviewDrill_Click();
}

void DeleteDrillForm::PreviewDrill_Click() {
    const QListWidgetItem* item = SelectedItem(ListAll);
    if (!item) return;
    Trapped([&] { QuickDrillPreview(int16_t(DrillNumberOfRow(item->text())), true); });
}

// A catalogue that cannot be written (a full disk, a folder turned
// read-only) is told here: the drill stays, listed once as before.
void DeleteDrillForm::DeleteOrTellWhyNot(int16_t drill) {
    try {
        DeleteBankDrill(bankShown_, drill);
    } catch (const RunTimeError& error) {
        // Only a full disk or a refused write is explained here; any other error goes on to the
        // Trapped call in Delete_Click and skips the refill there.
        if (!error.IsDiskFull() && !error.IsPermissionDenied()) throw;
        MsgBox(NotDoneText(QString::fromUtf8("L'exercice n'a pu être effacé"), "The drill could not be deleted", error),
               vbOKOnly | vbExclamation, Tr("EFFACER exercice", "DELETE a Drill"));
    }
}

void DeleteDrillForm::Delete_Click() {
    ProcTrace trace("Delete_Click");
    const QListWidgetItem* item = SelectedItem(ListAll);
    if (!item || collection_) return;
    Trapped([&] {
        // Number and file name are copied out before the message box, since a notice handled while
        // it is open may refill the list and destroy item.
        const int16_t drill = int16_t(DrillNumberOfRow(item->text()));
        const QString file = gDrillIndex[drill][kIndexFileName];
        const QString text =
            Tr("Êtes-vous certain de vouloir EFFACER cet exercice ?", "Are you sure that you want to DELETE this drill ?") +
            "\r\r" + Tr(" Catégorie #1 :   ", "Category #1 : ") + DrillCategory1Name(drill) + "\r" +
            Tr(" Catégorie #2 :   ", "Category #2 : ") + DrillCategory2Name(drill) + "\r" +
            Tr("            Titre  :   ", "            Title  : ") + gDrillIndex[drill][kIndexTitle].trimmed();
        const int answer = MsgBox(text, vbExclamation | vbOKCancel, Tr("EFFACER - Confirmer", "Confirm DELETE"));
        QApplication::processEvents();
        // Other windows may have changed the current bank while the box was open, and the check
        // below reads the current bank's catalogue.
        MakeBankCurrent(bankShown_);
        // Only the drill that was confirmed: the list may be older than the catalogue.
        if (answer == vbOK && drill <= gDrillCount && gDrillIndex[drill][kIndexFileName] == file)
            DeleteOrTellWhyNot(drill);
        // The refill also follows Cancel or a reported failure, which brings an old list up to
        // date. Selection goes by position because a deleted drill cannot be found by number.
        RefreshList();
        Delete->setEnabled(false);
        SelectDrillNum(int16_t(rowPosition_), true);
        SendBankNotice(DbMessageBankChanged, bankShown_, BankWindow::DeleteDrillForm);
    });
}

void DeleteDrillForm::Annuler_Click() {
    ProcTrace trace("DeleteDrillForm_Annuler_Click");
    Trapped([&] { close(); });
}

void DeleteDrillForm::Reload(const std::function<void()>& work) {
    // BankSwitch takes bankShown_ as it is on entry and lives until work returns, so a caller that
    // changes the bank shown must do so first.
    const BankSwitch shown(bankShown_);
    work();
}

void DeleteDrillForm::dbmessage(int16_t RxMess, int16_t DBNumber) {
    ProcTrace trace("Delete-dbmessage");
    auto rebuild = [this] {
        RefreshList();
        Delete->setEnabled(false);
        SelectDrillNum(selectedDrill_, false);
    };
    switch (RxMess) {
        case DbMessageBankDeleted:
            if (bankShown_ == DBNumber) {
                // Bank 1 takes the place of the deleted one before Reload switches. RefreshDBList
                // then normally sees no change of bank and leaves the rows alone, hence the
                // separate RefreshList.
                bankShown_ = 1;
                selectedDrill_ = 0;
                rowPosition_ = 0;
                Reload([this] {
                    RefreshDBList();
                    RefreshList();
                    Delete->setEnabled(false);
                });
            } else {
                Reload([&] {
                    RefreshDBList();
                    rebuild();
                });
            }
            break;
        case DbMessageBankRenamed:
        case DbMessageBankCreated: RefreshDBList(); break;
        case DbMessageBankChanged:
            if (DBNumber == bankShown_) Reload(rebuild);
            break;
        case DbMessageCategoryRenamed: Reload(rebuild); break;
        default: break;
    }
}

bool DeleteDrillForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListAll->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        ListAll_MouseDown(Qt::RightButton);
        // Consuming the press keeps the list from moving its selection, so the preview shows the
        // drill already selected, not the one under the pointer.
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}

void ShowDeleteDrillForm() {
    ProcTrace trace("ShowDeleteDrillForm");
    ShowOrRaise(Loaded(), [](QWidget* owner) { return new DeleteDrillForm(owner); });
}

DeleteDrillForm* LoadedDeleteDrillForm() { return Loaded(); }

}  // namespace pf
