/*
 * Runs a window that copies or moves drills between two banks shown one above the other. Each half
 * is an entry of sides_, 0 for the upper and 1 for the lower, so the opposite half is 1 - side.
 * Both are read through the one current bank, so a half makes its own bank current before it is
 * filled or previewed. Rows carry their drill number, which leads back to the drill recorded when
 * the list was filled. After a transfer or a notice from another window, the affected lists are
 * rebuilt from the catalogue.
 */
#include "banks/drill_db_transfer_window.h"

#include "banks/bank_catalogue.h"
#include "banks/bank_notices.h"
#include "banks/drill_chooser.h"
#include "banks/drill_list_rows.h"
#include "banks/drill_opening.h"
#include "banks/drill_transfer.h"
#include "banks/full_drill_list.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/text_codec.h"
#include "model/bank_tables.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

namespace pf {

namespace {

QPointer<DrillDBTransfer>& Loaded() {
    static QPointer<DrillDBTransfer> window;
    return window;
}

constexpr int kDrillRole = Qt::UserRole;  // the drill number of a list row
// QComboBox::addItem and findData use Qt::UserRole by default, so this role has to stay the same
// for ChooseBank to find the bank number. Sharing the value with kDrillRole causes no clash, since
// list rows and combo entries are separate items.
constexpr int kBankEntryRole = Qt::UserRole;   // the bank number of a bank-list entry


// The first named bank other than `other` (and `gone`); 0 when there is none.
int16_t OtherNamedBank(int16_t other, int16_t gone = 0) {
    // Banks count from 1, so the default gone of 0 excludes nothing. With banks 1 to 3 named,
    // other 1 gives 2, and other 1 with gone 2 gives 3.
    for (int b = 1; b <= gDBCount; ++b)
        if (!BankName(b).isEmpty() && b != other && b != gone) return int16_t(b);
    return 0;
}

}  // namespace

DrillDBTransfer::DrillDBTransfer(QWidget* owner) : FormWindow(owner) {
    setObjectName("DrillDBTransfer");
    SetBorder(*this, Border::ToolWindow);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(10725 / 15, 6225 / 15);
    setFont(WindowsFont("MS Sans Serif", 8.25));
    MainLabel = MakeLabel(this, "MainLabel", Twips(75, 165, 6000, 255));
    MainLabel->setFont(WindowsFont("Arial", 8.25));
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(Twips(6135, -90, 3270, 570));
    DoubleCopy = new QRadioButton(Frame1);
    DoubleCopy->setObjectName("DoubleCopy");
    DoubleCopy->setGeometry(Twips(30, 135, 2745, 195));
    DoubleMove = new QRadioButton(Frame1);
    DoubleMove->setObjectName("DoubleMove");
    DoubleMove->setGeometry(Twips(30, 360, 2625, 195));
    Cat1But = MakeButton(this, "Cat1But", Twips(360, 525, 1980, 285));
    Cat2But = MakeButton(this, "Cat2But", Twips(3645, 525, 1980, 285));
    Titlebut = MakeButton(this, "Titlebut", Twips(7125, 540, 1320, 270));
    PreviewDrill1 = MakeButton(this, "PreviewDrill(1)", Twips(10050, 570, 300, 225));
    DrillList1 = MakeList(this, "DrillList1", Twips(67, 840, 10560, 1530));
    DBName1 = MakeDropDownList(this, "DBName1", Twips(3780, 2415, 2200, 315));
    Db1NumOfDrillsBox = MakeReadOnlyBox(this, "Db1NumOfDrillsBox", Twips(6075, 2415, 450, 315));
    BankLabel1 = MakeLabel(this, "BankLabel1", Twips(3870, 2715, 2580, 240));
    CopyDown = MakeButton(this, "CopyDown", Twips(270, 2970, 1300, 345));
    MoveDown = MakeButton(this, "MoveDown", Twips(1830, 2970, 1300, 345));
    MoveUp = MakeButton(this, "MoveUp", Twips(7140, 2985, 1300, 360));
    CopyUp = MakeButton(this, "CopyUp", Twips(8715, 2985, 1300, 360));
    BankLabel2 = MakeLabel(this, "BankLabel2", Twips(3945, 3345, 2430, 240));
    DBName2 = MakeDropDownList(this, "DBName2", Twips(3780, 3615, 2200, 315));
    Db2NumOfDrillsBox = MakeReadOnlyBox(this, "Db2NumOfDrillsBox", Twips(6075, 3615, 450, 315));
    PreviewDrill2 = MakeButton(this, "PreviewDrill(2)", Twips(10080, 3705, 300, 225));
    DrillList2 = MakeList(this, "DrillList2", Twips(67, 3975, 10560, 1530));
    Done = MakeButton(this, "Done", Twips(3900, 5595, 1515, 600));
    // The order runs from left to right so that i / 2 names the button and i < 4 picks the two
    // downward transfers. Even pictures go above and odd ones below: i = 5 is the red arrow under
    // MoveUp. With a 32-pixel picture, top - 34 and bottom + 3 both leave a gap of two pixels,
    // because QRect::bottom is the last row inside the button.
    const QPushButton* transfers[4] = {CopyDown, MoveDown, MoveUp, CopyUp};
    for (int i = 0; i < 8; ++i) {
        const QRect button = transfers[i / 2]->geometry();
        QLabel* image = MakeLabel(this, QString("Image1(%1)").arg(i), QRect(0, 0, 32, 32));
        image->move(button.center().x() - 16, i % 2 == 0 ? button.top() - 34 : button.bottom() + 3);
        image->setPixmap(ArrowPicture(i < 4));
        image->setAlignment(Qt::AlignCenter);
    }
    for (QPushButton* b : {Cat1But, Cat2But, Titlebut, CopyDown, MoveDown, MoveUp, CopyUp, Done})
        b->setFont(WindowsFont("MS Sans Serif", 9.75, true));
    for (QLabel* label : {BankLabel1, BankLabel2}) {
        label->setFont(WindowsFont("Arial", 9.75));
        label->setAlignment(Qt::AlignCenter);
    }
    for (QLineEdit* box : {Db1NumOfDrillsBox, Db2NumOfDrillsBox}) {
        box->setFont(WindowsFont("Arial", 8.25));
        box->setAlignment(Qt::AlignCenter);
    }
    for (QPushButton* eye : {PreviewDrill1, PreviewDrill2}) {
        eye->setIcon(EyeIcon());
        eye->hide();
    }
    Done->setDefault(true);  // Enter presses it, and so does Esc (the dialog's rejection)
    sides_[0].list = DrillList1;
    sides_[0].names = DBName1;
    sides_[0].count = Db1NumOfDrillsBox;
    sides_[1].list = DrillList2;
    sides_[1].names = DBName2;
    sides_[1].count = Db2NumOfDrillsBox;
    // Presses in an item view arrive at its viewport, so a filter on the list itself would miss
    // the right click.
    for (QListWidget* list : {DrillList1, DrillList2}) list->viewport()->installEventFilter(this);

    // The clicked signal, unlike toggled, is not emitted by setChecked, so checking the stored
    // choice in Form_Load does not save it again.
    connect(DoubleCopy, &QRadioButton::clicked, this, [this] { SetDoubleSelect(1); });
    connect(DoubleMove, &QRadioButton::clicked, this, [this] { SetDoubleSelect(2); });
    connect(Cat1But, &QPushButton::clicked, this, [this] { SortBy(1); });
    connect(Cat2But, &QPushButton::clicked, this, [this] { SortBy(2); });
    connect(Titlebut, &QPushButton::clicked, this, [this] { SortBy(3); });
    connect(DBName1, &QComboBox::activated, this, [this] { Trapped([&] { ChooseBank(0); }); });
    connect(DBName2, &QComboBox::activated, this, [this] { Trapped([&] { ChooseBank(1); }); });
    for (QListWidget* list : {DrillList1, DrillList2}) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { ShowEye(); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { DoubleClick(list == DrillList1 ? 0 : 1); });
    }
    connect(CopyDown, &QPushButton::clicked, this, [this] { Transfer(0, TransferKind::Copy); });
    connect(MoveDown, &QPushButton::clicked, this, [this] { Transfer(0, TransferKind::Move); });
    connect(CopyUp, &QPushButton::clicked, this, [this] { Transfer(1, TransferKind::Copy); });
    connect(MoveUp, &QPushButton::clicked, this, [this] { Transfer(1, TransferKind::Move); });
    connect(PreviewDrill1, &QPushButton::clicked, this, [this] { PreviewDrill_Click(0); });
    connect(PreviewDrill2, &QPushButton::clicked, this, [this] { PreviewDrill_Click(1); });
    connect(Done, &QPushButton::clicked, this, [this] { close(); });
    Trapped([&] { Form_Load(); });
}

DrillDBTransfer::~DrillDBTransfer() {
    // Covers destruction without a prior Form_QueryUnload; the notice handler holds this and must
    // not outlive the window.
    if (gBankFormsOpen.DrillDBTransfer != 0) Form_QueryUnload();
}

void DrillDBTransfer::SetTexts() {
    const QString sortTip = Tr("Cliquez ici pour trier la liste", "Click here to sort list");
    const QString eyeTip = Tr(U("Cliquez ici, ou faites un clic droit sur le titre, pour voir l'exercice"),
                              "Click here or right-click the item to view the selected drill");
    setWindowTitle(Tr("Transfert entre banque d'exercice", "Transfer between drill banks"));
    MainLabel->setText(Tr("Vous pouvez choisir l'effet d'un double clic sur l'un des exercices ci-dessous",
                          "You can select what action is taken when you double click one of the drills below"));
    DoubleCopy->setText(Tr("Copie dans l'autre banque", "Copy to other drill bank"));
    DoubleMove->setText(Tr(U("Déplace dans l'autre banque"), "Move to other drill bank"));
    Cat1But->setText(Tr(U("Catégorie #1"), "Category #1"));
    Cat2But->setText(Tr(U("Catégorie #2"), "Category #2"));
    Titlebut->setText(Tr("Titre", "Title"));
    Cat1But->setToolTip(sortTip);
    Cat2But->setToolTip(sortTip);
    Titlebut->setToolTip(Tr(QString(), sortTip));
    for (QPushButton* eye : {PreviewDrill1, PreviewDrill2}) eye->setToolTip(eyeTip);
    for (QComboBox* names : {DBName1, DBName2}) names->setToolTip(Tr("Cliquer pour sélectionner", "Click to select"));
    for (QLineEdit* box : {Db1NumOfDrillsBox, Db2NumOfDrillsBox})
        box->setToolTip(Tr("Nombre d'exercices", "Number of drills"));
    BankLabel1->setText(Tr("Banque d'exercice du haut", "Upper Drill bank"));
    BankLabel2->setText(Tr("Banque d'exercice du bas", "Lower Drill bank"));
    CopyDown->setText(Tr("Copier", "Copy"));
    CopyUp->setText(Tr("Copier", "Copy"));
    MoveDown->setText(Tr(U("Déplacer"), "Move"));
    MoveUp->setText(Tr(U("Déplacer"), "Move"));
    Done->setText(Tr(U("Terminé"), "Done"));
}

void DrillDBTransfer::Form_Load() {
    ProcTrace trace("DrillDBTransfer_Form_Load");
    SetTexts();
    int16_t value = 1;
    GetOnePref("DrillTransferDouble", value, 1);
    // A stored value other than 1 means moving, both for the button checked here and in
    // DoubleClick.
    doubleSelect_ = value;
    (doubleSelect_ == 1 ? DoubleCopy : DoubleMove)->setChecked(true);
    DBName1->clear();
    DBName2->clear();
    // The banks are set before RefreshDBList because it selects the combo entries by them. With a
    // single named bank the lower side gets 0 and stays empty.
    sides_[0].bank = gCurrentBank;
    sides_[1].bank = OtherNamedBank(sides_[0].bank);
    gBankFormsOpen.DrillDBTransfer = -1;
    SetBankNoticeHandler(BankWindow::DrillDBTransfer, [this](int16_t code, int16_t bank) { dbmessage(code, bank); });
    RefreshDBList();
    // RefreshDBList already fills both lists when the lower side has a bank; this call serves the
    // case where it has none.
    RefreshList();
}

void DrillDBTransfer::Form_Activate() { ShowEye(); }

void DrillDBTransfer::Form_QueryUnload() {
    // Deletion on close comes later through the event loop, so the pointer is cleared now and
    // LoadedDrillDBTransfer stops answering with a closing window. The test keeps a late call from
    // clearing a successor.
    if (Loaded() == this) Loaded().clear();
    gBankFormsOpen.DrillDBTransfer = 0;
    SetBankNoticeHandler(BankWindow::DrillDBTransfer, nullptr);
}

void DrillDBTransfer::SetDoubleSelect(int value) {
    SaveOnePref("DrillTransferDouble", int16_t(value));
    doubleSelect_ = value;
}

void DrillDBTransfer::RefreshList() {
    ProcTrace trace("DrillDBTransfer_RefreshList");
    int16_t key = 1;
    GetOnePref("DelLastSortedBy", key, 1);
    // The preference is shared with the delete window. A value outside 1 to 3, say 7, falls back
    // to 1 so that a heading is marked and the order is defined.
    listBy_ = key >= 1 && key <= 3 ? key : 1;
    RefreshList_Upper();
    RefreshList_Lower();
    ShowEye();
}

void DrillDBTransfer::RefreshSide(int side) {
    ProcTrace trace(side == 0 ? "RefreshList_Upper" : "RefreshList_Lower");
    Side& s = sides_[size_t(side)];
    SetButtonColour(*Cat1But, listBy_ == 1 ? kActiveSortColour : kOtherSortColour);
    SetButtonColour(*Cat2But, listBy_ == 2 ? kActiveSortColour : kOtherSortColour);
    SetButtonColour(*Titlebut, listBy_ == 3 ? kActiveSortColour : kOtherSortColour);
    {
        // Blocked signals keep ShowEye from running on a half-built side; it is called once the
        // side is complete.
        const QSignalBlocker blocker(s.list);
        s.list->clear();
    }
    s.drills.clear();
    // A side without a bank (none left after a deletion) reads and writes nothing.
    if (s.bank == 0 || BankName(s.bank).isEmpty()) {
        s.count->clear();
        ShowEye();
        return;
    }
    MakeBankCurrent(s.bank);
    // One slot more than there are drills lets the drill number serve as index: 12 drills take 13
    // slots and slot 0 stays unused. gDrillCount is the current bank's, hence the switch just
    // before.
    s.drills.resize(size_t(gDrillCount) + 1);
    for (int n = 1; n <= gDrillCount; ++n) s.drills[size_t(n)] = ListedDrill(int16_t(n));
    {
        const QSignalBlocker blocker(s.list);
        for (int n : DrillsInSortOrder(listBy_)) {
            auto* item = new QListWidgetItem(DeletionRow(n), s.list);
            // Rows stand in sort order, so the number has to travel with the row; Transfer and the
            // preview read it from here.
            item->setData(kDrillRole, n);
        }
    }
    ShowInBox(s.count, QString::number(gDrillCount));
    ShowEye();
}

void DrillDBTransfer::RefreshDBList() {
    ProcTrace trace("DrillDBTransfer_RefreshDBList");
    QStringList names;
    for (int b = 1; b <= gDBCount; ++b)
        if (!BankName(b).isEmpty()) names << BankName(b);
    SortAsListBox(names);
    for (int side = 0; side < 2; ++side) {
        QComboBox* combo = sides_[size_t(side)].names;
        const QSignalBlocker blocker(combo);
        combo->clear();
        for (const QString& name : names) {
            // Sorting kept only the names, so the bank number is looked up again. The break takes
            // the first bank of that name and adds one entry per name in the list.
            for (int b = 1; b <= gDBCount; ++b)
                if (BankName(b) == name) {
                    combo->addItem(name, b);
                    break;
                }
        }
        // A side left without a bank shows none rather than the other side's.
        const int16_t bank = sides_[size_t(side)].bank;
        const int shown = combo->findData(bank);
        // A bank still listed is selected. One that is not falls back to the first entry, but a
        // side with bank 0 shows no name.
        combo->setCurrentIndex(shown >= 0 ? shown : (bank == 0 || names.isEmpty() ? -1 : 0));
    }
    // The lower list's selection runs its bank choice: both sides are refilled.
    if (DBName2->currentIndex() >= 0) ChooseBank(1);
    ShowEye();
}

void DrillDBTransfer::ChooseBank(int side) {
    ProcTrace trace(side == 0 ? "DBName1_Click" : "DBName2_Click");
    Side& s = sides_[size_t(side)];
    const int16_t chosen = int16_t(s.names->currentData(kBankEntryRole).toInt());
    if (chosen == 0) return;
    // The two sides must differ, or a transfer would have the same source and destination. On
    // refusal s.bank keeps its value while the list and the name are blanked with signals blocked.
    if (chosen == sides_[size_t(1 - side)].bank) {
        MsgBox(side == 0 ? Tr(U("Vous ne pouvez pas choisir la même banque d'exercice pour les deux sections ."),
                              "You can't select the same drill bank for both sections.")
                         : Tr(U("Vous ne pouvez pas choisir la même banque d'exercice dans les deux endroits ."),
                              "You can't select the same drill bank for both sections."),
               vbInformation | vbOKCancel, Tr("Banque d'exercice...", "Drill banks..."));
        {
            const QSignalBlocker blocker(s.list);
            s.list->clear();
        }
        const QSignalBlocker blocker(s.names);
        s.names->setCurrentIndex(-1);
        ShowEye();
        return;
    }
    s.bank = chosen;
    RefreshList();
}

void DrillDBTransfer::SortBy(int key) {
    SaveOnePref("DelLastSortedBy", int16_t(key));
    RefreshList();
    Done->setFocus();
}

void DrillDBTransfer::SelectDrillNum(const QString& DrillToSelect, bool upper) {
    QListWidget* list = upper ? DrillList1 : DrillList2;
    if (list->count() == 0) {
        ShowEye();
        return;
    }
    int row = 0;
    // DrillToSelect is the text of a row, not a number: a drill may be numbered differently in the
    // other bank, while its row text can still be matched. Only the first 120 characters count,
    // trimmed. Without a match row 0 is selected, and of equal rows the first.
    const QString wanted = DrillToSelect.left(120).trimmed();
    if (!wanted.isEmpty())
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().left(120).trimmed() == wanted) {
                row = i;
                break;
            }
    list->setCurrentRow(row);
    ShowEye();
}

void DrillDBTransfer::ShowEye() {
    PreviewDrill1->setVisible(SelectedItem(DrillList1) != nullptr);
    PreviewDrill2->setVisible(SelectedItem(DrillList2) != nullptr);
}

bool DrillDBTransfer::UpperIsCollection() const { return IsDrillCollection(UpperBank()); }
bool DrillDBTransfer::LowerIsCollection() const { return IsDrillCollection(LowerBank()); }

void DrillDBTransfer::Transfer(int from, TransferKind kind) {
    const int to = 1 - from;
    HandlerScope scope(*this);
    Trapped([&] {
        Side& source = sides_[size_t(from)];
        const QListWidgetItem* item = SelectedItem(source.list);
        // Position and row text are taken before the transfer because the refill deletes the row.
        // Without a selection the drill stays empty and is still passed on, so TransferDrill
        // decides the outcome.
        TransferredDrill drill;
        QString rowText;
        const int position = SelectedRow(source.list);
        if (item) {
            const int n = item->data(kDrillRole).toInt();
            if (n > 0 && n < int(source.drills.size())) drill = source.drills[size_t(n)];
            rowText = item->text();
        }
        const TransferOutcome outcome = TransferDrill(source.bank, sides_[size_t(to)].bank, drill, kind);
        if (outcome != TransferOutcome::Done) return;
        if (kind == TransferKind::Copy) {
            // A copy leaves the source bank as it was, so its list and selection stay.
            RefreshSide(to);
        } else {
            // A move changes both banks. The source loses a row, so its selection is restored by
            // position, while the drill itself is then found by text in the receiving list.
            RefreshList();
            ReselectAfterRemoval(source.list, position);
        }
        SelectDrillNum(rowText, to == 0);
    });
}

void DrillDBTransfer::DoubleClick(int side) {
    Transfer(side, doubleSelect_ == 1 ? TransferKind::Copy : TransferKind::Move);
    ShowEye();
}

void DrillDBTransfer::PreviewDrill_Click(int side) {
    ProcTrace trace("DrillDBTransfer_PreviewDrill_Click");
    const Side& s = sides_[size_t(side)];
    const QListWidgetItem* item = SelectedItem(s.list);
    if (!item) return;
    HandlerScope scope(*this);
    Trapped([&] {
        // The current bank may be the other side's, depending on which list was filled last, and
        // the drill number would then mean another drill.
        MakeBankCurrent(s.bank);
        QuickDrillPreview(int16_t(item->data(kDrillRole).toInt()));
    });
}

void DrillDBTransfer::dbmessage(int16_t RxMess, int16_t DBNumber) {
    ProcTrace trace("DrillDBTransfer_dbmessage");
    switch (RxMess) {
    case DbMessageBankDeleted:
        for (int side = 0; side < 2; ++side) {
            if (DBNumber != sides_[size_t(side)].bank) continue;
            // The replacement may be neither the other side's bank nor the deleted one. With banks
            // 1 and 2 shown and 2 deleted, the lower side takes 3 if it is named, or 0 if none is
            // left.
            sides_[size_t(side)].bank = OtherNamedBank(sides_[size_t(1 - side)].bank, DBNumber);
            RefreshDBList();
            // When the lower side is left with bank 0, RefreshDBList does not refill it; this call
            // then empties its list and count. The loop ends here because the two sides hold
            // different banks.
            RefreshSide(side);
            ShowEye();
            return;
        }
        RefreshDBList();
        break;
    case DbMessageBankRenamed:
    case DbMessageBankCreated:
        RefreshDBList();
        break;
    case DbMessageBankChanged:
        for (int side = 0; side < 2; ++side)
            if (DBNumber == sides_[size_t(side)].bank) RefreshSide(side);
        break;
    case DbMessageCategoryRenamed:
        // The rows show category names: both lists take the new ones.
        RefreshList();
        break;
    default:
        break;
    }
    ShowEye();
}

bool DrillDBTransfer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // Both tests together accept a right press with no other button held. Consuming it leaves
        // the selection where it is, so the preview shows the selected drill, not the one under
        // the pointer.
        if (press->button() == Qt::RightButton && press->buttons() == Qt::RightButton) {
            if (watched == DrillList1->viewport()) {
                PreviewDrill_Click(0);
                return true;
            }
            if (watched == DrillList2->viewport()) {
                PreviewDrill_Click(1);
                return true;
            }
        }
    }
    return FormWindow::eventFilter(watched, event);
}

DrillDBTransfer* LoadedDrillDBTransfer() { return Loaded(); }

void ShowDrillDBTransfer() {
    ProcTrace trace("ShowDrillDBTransfer");
    ShowOrRaise(Loaded(), [](QWidget* owner) { return new DrillDBTransfer(owner); });
}

}  // namespace pf
