/*
 * Runs the window in which drills from several banks are gathered for one export. The chosen
 * drills live in chosen_; the upper list is rebuilt from the current bank minus those drills, and
 * the lower list is rebuilt from chosen_ in the same sort order. Adding and removing change
 * chosen_ first and then refresh the lists and counters. Export copies the choice into the global
 * gExportSelection, closes the window and starts ExpDrill. While code refills a list, filling_ is
 * set so that the selection handlers can tell its changes from the user's.
 */
#include "exchange/export_exerc_form.h"

#include "banks/bank_catalogue.h"
#include "banks/bank_notices.h"
#include "banks/drill_chooser.h"
#include "banks/drill_list_rows.h"
#include "banks/drill_opening.h"
#include "banks/full_drill_list.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/text_codec.h"
#include "exchange/drill_export.h"
#include "exchange/exchange_windows.h"
#include "exchange/export_lists.h"
#include "model/bank_tables.h"
#include "model/practice_tables.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"
#include "platform/window_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <optional>

namespace pf {

namespace {

// The QPointer turns null by itself when the window is destroyed, so a caller gets the live window
// or null and no dangling pointer. Form_QueryUnload clears it earlier, while the object may still
// exist.
QPointer<ExportExerc>& Loaded() {
    static QPointer<ExportExerc> window;
    return window;
}

// Kept from one opening to the next during a run.
int gRememberedBankRow = 0;
int gRememberedExportRow = 0;


// Both languages are kept as raw literals and turned into a string when Text is called, so the
// language is asked for as the window sets its texts and not at program start.
struct Caption {
    const char* french;
    const char* english;
};
QString Text(const Caption& c) { return Tr(U(c.french), U(c.english)); }

const Caption kTitle{"Exportation d'exercices", "Drill Export"};
const Caption kMainLabel{"Choisissez le ou les exercices que vous désirez EXPORTER", "Choose 1 or more drills to Export"};
const Caption kSecond1{"- Tous les exercices de la liste 'Exercices à exporter' seront inclus dans le même fichier.",
                       "- Every drill in the 'Drills to Export' list will be included in the same file."};
const Caption kSecond2{"- Les exercices déjà inclus dans la liste du bas n'apparaîtront pas dans la liste du haut.",
                       "- Drills already included in the bottom list will not appear in the top list."};
const Caption kBank{"Banque d'exercice", "Drill bank"};
const Caption kBankTip{"Cliquez ici pour choisir la banque d'exercice", "Click here to select drill bank to use"};
const Caption kLabel3{"Nombre d'exercices dans cette banque:", "Number of drills in this bank:"};
const Caption kLabel4{"Nombre d'exercices non ajoutés", "Number of drills not added:"};
const Caption kLabel5{"Nombre d'exercices à exporter:", "Number of drills to be exported:"};
const Caption kBankLabel{"Exercices en banque", "Drills available"};
const Caption kCat1{"Catégorie #1", "Category #1"};
const Caption kCat2{"Catégorie #2", "Category #2"};
const Caption kTitleBut{"Titre", "Title"};
const Caption kSortTip{"Cliquez ici pour trier la liste", "Click here to sort list"};
const Caption kAdd{"Ajouter à  la liste", "Add to list"};
const Caption kAddAll{"Ajouter tous les exercices", "Add all Drills"};
const Caption kRemove{"Soustraire de la liste", "Remove from list"};
const Caption kExportLabel{"Exercices à exporter", "Drills to export"};
const Caption kExport{"Exporter", "EXPORT"};
const Caption kCancel{"Annuler", "Cancel"};
const Caption kEyeTip{"Cliquez ici, ou faites un clic droit sur le titre, pour voir l'exercice",
                      "Click here or right-click the item to view the selected drill"};

QLabel* Counter(QWidget* parent, const QString& name, const QRect& place) {
    QLabel* label = MakeLabel(parent, name, place, "0");
    label->setFont(WindowsFont("Comic Sans MS", 12));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* RightLabel(QWidget* parent, const QString& name, const QRect& place) {
    QLabel* label = MakeLabel(parent, name, place);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setWordWrap(true);
    return label;
}

// Bank numbers run from 1 to gDBCount, which leaves 0 free for "not found". Of two banks with the
// same name the lower number wins, because the drop-down list carries names and no numbers.
int16_t FirstBankNamed(const QString& name) {
    for (int b = 1; b <= gDBCount; ++b)
        if (BankName(b) == name) return int16_t(b);
    return 0;
}

}  // namespace

ExportExerc::ExportExerc(QWidget* owner) : FormWindow(owner) {
    setObjectName("ExportExerc");
    SetBorder(*this, Border::ToolWindow);
    setAttribute(Qt::WA_DeleteOnClose);
    // The sizes are in twips, 15 to the pixel, which makes the window 781 by 416 pixels.
    setFixedSize(11715 / 15, 6240 / 15);
    setFont(WindowsFont("MS Sans Serif", 8.25));  // the face its places were laid out for
    MainLabel = MakeLabel(this, "MainLabel", Twips(2265, 45, 7800, 345));
    MainLabel->setFont(WindowsFont("MS Sans Serif", 9.75, true));
    SecondLabel = MakeLabel(this, "SecondLabel", Twips(2115, 255, 9360, 495));
    SecondLabel->setFont(WindowsFont("Arial", 9.75));
    Label1 = MakeLabel(this, "Label1", Twips(435, 1005, 1410, 225));
    Label1->setAlignment(Qt::AlignCenter);
    DatabaseName = MakeDropDownList(this, "DatabaseName", Twips(195, 1245, 1875, 315));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(Twips(15, 1545, 2145, 1230));
    // The two labels of the frame take a little more room than laid out: their
    // face is wider than the one the places were made for.
    Label3 = RightLabel(Frame1, "Label3", QRect(2, 10, 100, 34));
    DBDrillNum = Counter(Frame1, "DBDrillNum", Twips(1590, 225, 525, 360));
    Label4 = RightLabel(Frame1, "Label4", QRect(2, 45, 100, 34));
    DBAvailNum = Counter(Frame1, "DBAvailNum", Twips(1560, 750, 555, 360));
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName("Frame2");
    Frame2->setGeometry(Twips(15, 3090, 2145, 615));
    Label5 = RightLabel(Frame2, "Label5", Twips(45, 135, 1485, 450));
    ToExportNum = Counter(Frame2, "ToExportNum", Twips(1560, 180, 540, 360));
    BankLabel = MakeLabel(this, "BankLabel", Twips(10215, 795, 1155, 420));
    BankLabel->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    BankLabel->setWordWrap(true);
    Cat1But = MakeButton(this, "Cat1But", Twips(2625, 915, 1980, 285));
    Cat2But = MakeButton(this, "Cat2But", Twips(5910, 915, 1980, 285));
    Titlebut = MakeButton(this, "Titlebut", Twips(8805, 930, 1320, 270));
    for (QPushButton* sort : {Cat1But, Cat2But, Titlebut}) sort->setFont(WindowsFont("MS Sans Serif", 9.75, true));
    BankList = MakeList(this, "BankList", Twips(2175, 1260, 9495, 1530));
    PreviewDrill1 = MakeButton(this, "PreviewDrill(1)", Twips(11355, 990, 300, 225));
    AddDrill = MakeButton(this, "AddDrill", Twips(2865, 3255, 1560, 345));
    AddAllDrills = MakeButton(this, "AddAllDrills", Twips(5670, 3255, 2070, 345));
    RemoveDrill = MakeButton(this, "RemoveDrill", Twips(8640, 3240, 1770, 360));
    const int imagePlaces[6][2] = {{6390, 2805}, {3375, 2805}, {3375, 3585}, {9315, 2805}, {6390, 3570}, {9315, 3570}};
    for (int i = 0; i < 6; ++i) {
        QLabel* image = MakeLabel(this, QString("Image1(%1)").arg(i), Twips(imagePlaces[i][0], imagePlaces[i][1], 480, 480));
        image->setPixmap(ArrowPicture(i != 3 && i != 5));  // the remove button's arrows point up
        image->setAlignment(Qt::AlignCenter);
    }
    ExportLabel = MakeLabel(this, "ExportLabel", Twips(10410, 3570, 1065, 450));
    ExportLabel->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    ExportLabel->setWordWrap(true);
    QPalette red = ExportLabel->palette();
    red.setColor(QPalette::WindowText, WindowsColour(0x000000C0));
    ExportLabel->setPalette(red);
    Label2 = MakeLabel(this, "Label2", Twips(360, 3780, 1410, 225));
    Label2->setAlignment(Qt::AlignCenter);
    PreviewDrill2 = MakeButton(this, "PreviewDrill(2)", Twips(11340, 3765, 300, 225));
    // Both eyes start hidden, as no drill is selected yet; ShowEye brings them up.
    for (QPushButton* eye : {PreviewDrill1, PreviewDrill2}) {
        eye->setIcon(EyeIcon());
        eye->hide();
    }
    ExportList = MakeList(this, "ExportList", Twips(60, 4035, 11600, 1530));
    Export = MakeButton(this, "Export", Twips(4515, 5610, 1515, 600));
    Export->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    const QImage exportPicture = gMiscImageList[4];
    // When the picture is null the style's own save icon takes its place.
    Export->setIcon(exportPicture.isNull() ? style()->standardIcon(QStyle::SP_DialogSaveButton)
                                           : QIcon(QPixmap::fromImage(exportPicture)));
    Annuler = MakeButton(this, "Annuler", Twips(7395, 5700, 1335, 375));
    SetCancelButton(*this, Annuler);
    // Mouse presses on a list arrive at its viewport, so the filter that catches right clicks has
    // to sit there and not on the list itself.
    for (QListWidget* list : {BankList, ExportList}) list->viewport()->installEventFilter(this);

    // The activated signal comes from a choice by the user and not from setCurrentIndex, which is
    // why RefreshDBList calls DatabaseName_Click itself after filling the box.
    connect(DatabaseName, &QComboBox::activated, this, [this] { Trapped([&] { DatabaseName_Click(); }); });
    connect(Cat1But, &QPushButton::clicked, this, [this] { SortBy(kSortCategory1); });
    connect(Cat2But, &QPushButton::clicked, this, [this] { SortBy(kSortCategory2); });
    connect(Titlebut, &QPushButton::clicked, this, [this] { SortBy(kSortTitle); });
    ConnectDrillChooser(this, {BankList, AddDrill, ExportList, RemoveDrill}, [this] { AddDrill_Click(); },
                        [this] { RemoveDrill_Click(); }, [this] { ShowEye(); }, [this] { return filling_; });
    connect(AddAllDrills, &QPushButton::clicked, this, [this] { AddAllDrills_Click(); });
    connect(PreviewDrill1, &QPushButton::clicked, this, [this] { PreviewDrill_Click(1); });
    connect(PreviewDrill2, &QPushButton::clicked, this, [this] { PreviewDrill_Click(2); });
    connect(Export, &QPushButton::clicked, this, [this] { Export_Click(); });
    connect(Annuler, &QPushButton::clicked, this, [this] { Annuler_Click(); });
    // This must stay last: Form_Load fills and disables widgets that have to exist by then.
    Trapped([&] { Form_Load(); });
}

// Covers a window destroyed while still marked as open. The mark is nonzero from Form_Load until
// Form_QueryUnload or Annuler_Click sets it to 0, so the clean-up is not repeated here after a
// normal unload.
ExportExerc::~ExportExerc() {
    if (gBankFormsOpen.ExportList != 0) Form_QueryUnload();
}

void ExportExerc::SetTexts() {
    setWindowTitle(Text(kTitle));
    MainLabel->setText(Text(kMainLabel));
    SetCaption(SecondLabel, Text(kSecond1) + "\r" + Text(kSecond2));
    Label1->setText(Text(kBank));
    Label2->setText(Text(kBank));
    DatabaseName->setToolTip(Text(kBankTip));
    Label3->setText(Text(kLabel3));
    Label4->setText(Text(kLabel4));
    Label5->setText(Text(kLabel5));
    BankLabel->setText(Text(kBankLabel));
    Cat1But->setText(Text(kCat1));
    Cat2But->setText(Text(kCat2));
    Titlebut->setText(Text(kTitleBut));
    for (QPushButton* sort : {Cat1But, Cat2But, Titlebut}) sort->setToolTip(Text(kSortTip));
    AddDrill->setText(Text(kAdd));
    AddAllDrills->setText(Text(kAddAll));
    RemoveDrill->setText(Text(kRemove));
    ExportLabel->setText(Text(kExportLabel));
    Export->setText(Text(kExport));
    Annuler->setText(Text(kCancel));
    PreviewDrill1->setToolTip(Text(kEyeTip));
    PreviewDrill2->setToolTip(Text(kEyeTip));
}

void ExportExerc::Form_Load() {
    ProcTrace trace("ExportExerc_Form_Load");
    SetTexts();
    // The bank is taken over before RefreshDBList, which uses bank_ to find the entry to show.
    bank_ = gCurrentBank;
    SetBankNoticeHandler(BankWindow::ExportExerc, [this](int16_t code, int16_t bank) { dbmessage(code, bank); });
    RefreshDBList();
    gBankFormsOpen.ExportList = -1;
    ResetExportSelection(1);
    filling_ = true;
    BankList->clear();
    ExportList->clear();
    filling_ = false;
    chosen_.clear();
    AddDrill->setEnabled(false);
    RemoveDrill->setEnabled(false);
    int16_t order = 1;
    GetOnePref("LastSortedBy", order, 1);
    // A stored order outside the range from kSortCategory1 to kSortTitle falls back to the first
    // category. The order is settled only after RefreshDBList has already filled the list once, so
    // the RefreshList below is needed to apply it.
    order_ = order >= kSortCategory1 && order <= kSortTitle ? order : kSortCategory1;
    RefreshList();
}

void ExportExerc::Form_Activate() {
    ProcTrace trace("ExportExerc_Form_Activate");
    Trapped([&] {
        // Other windows may have changed the current bank in the meantime, and RefreshList and
        // SetCounters read gDrillCount of whichever bank is current.
        MakeBankCurrent(bank_);
        ShowEye();
    });
}

void ExportExerc::Form_QueryUnload() {
    // The pointer is cleared only if it still refers to this window, so a newer one would not be
    // forgotten.
    if (Loaded() == this) Loaded().clear();
    gBankFormsOpen.ExportList = 0;
    // The handler captured this window, so it has to be removed before the object is gone, or a
    // later bank notice would call into freed memory.
    SetBankNoticeHandler(BankWindow::ExportExerc, nullptr);
}

// Esc is the cancel button's; the close box closes without touching the selection.
void ExportExerc::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Annuler_Click();
        return;
    }
    FormWindow::keyPressEvent(event);
}

QString ExportExerc::BankNameShown() const { return DatabaseName->currentText().trimmed(); }

void ExportExerc::RefreshDBList() {
    ProcTrace trace("RefreshDBList");
    QStringList names = BankNames();
    SortAsListBox(names);
    {
        filling_ = true;
        DatabaseName->clear();
        DatabaseName->addItems(names);
        const int shown = int(names.indexOf(BankName(bank_)));
        // A bank whose name is not in the list gives -1 from indexOf, which max turns into 0, the
        // first entry. With no banks at all the box is left without a selection.
        DatabaseName->setCurrentIndex(names.isEmpty() ? -1 : std::max(shown, 0));
        filling_ = false;
    }
    ShowEye();
    // This takes the entry shown over into bank_, makes that bank current and refills both lists,
    // so the lists agree with the box even when it fell back to the first entry.
    if (!names.isEmpty()) DatabaseName_Click();
}

void ExportExerc::DatabaseName_Click() {
    ProcTrace trace("ExportExerc_DatabaseName_Click");
    const int16_t bank = FirstBankNamed(DatabaseName->currentText());
    if (bank == 0) return;
    bank_ = bank;
    // Must come before RefreshList, which lists the drills of gCurrentBank and not those of bank_.
    MakeBankCurrent(bank);
    RefreshList();
}

// The middle figure is counted from the upper list, so call this after that list has been changed.
// With 40 drills in the bank, 3 of them chosen and 2 more chosen from another bank, the counters
// show 40, 37 and 5.
void ExportExerc::SetCounters() {
    DBDrillNum->setText(QString::number(gDrillCount));
    DBAvailNum->setText(QString::number(BankList->count()));
    ToExportNum->setText(QString::number(chosen_.size()));
}

void ExportExerc::RefreshList() {
    ProcTrace trace("ExportExerc_RefreshList");
    filling_ = true;
    BankList->clear();
    SetButtonColour(*Cat1But, order_ == kSortCategory1 ? kActiveSortColour : kOtherSortColour);
    SetButtonColour(*Cat2But, order_ == kSortCategory2 ? kActiveSortColour : kOtherSortColour);
    SetButtonColour(*Titlebut, order_ == kSortTitle ? kActiveSortColour : kOtherSortColour);
    QStringList keys;  // ListAllTemp
    // One sort key is made for each drill of the current bank. The keys are sorted as text and the
    // drill number is then read back out of each key, so the rows come out in the chosen order.
    for (int n = 1; n <= gDrillCount; ++n) keys << ExportBankSortKey(n, gCurrentBank, order_);
    SortAsListBox(keys);
    const QString shown = BankNameShown();
    QStringList rows;
    for (const QString& key : keys) {
        int drill = 0, bank = 0;
        RowNumbers(key, drill, bank);
        bool chosen = false;
        for (const QString& row : chosen_) {
            int chosenDrill = 0, chosenBank = 0;
            RowNumbers(row, chosenDrill, chosenBank);
            // Drill number and bank name must both match: choosing drill 5 of one bank leaves
            // drill 5 of a bank with another name in the upper list.
            chosen = chosen || (chosenDrill == drill && BankName(chosenBank) == shown);
        }
        if (!chosen) rows << ExportBankRow(drill, gCurrentBank);
    }
    BankList->addItems(rows);
    filling_ = false;
    SetCounters();
    // The lower list is rebuilt as well, because a change of sort order applies to both lists.
    SortExportByPro();
    ShowEye();
}

// Rebuilds the lower list from chosen_ without changing chosen_. Each chosen row is cut and turned
// into a sort key for the current order, the keys are sorted, and the fields taken back from a key
// make the row on show.
void ExportExerc::SortExportByPro() {
    ProcTrace trace("SortExportByPro");
    filling_ = true;
    ExportList->clear();
    ToExportNum->setText(QString::number(chosen_.size()));
    QStringList keys;  // ListAllTemp
    for (const QString& row : chosen_) keys << ExportSortKey(CutChosenRow(row), order_);
    SortAsListBox(keys);
    QStringList rows;
    for (const QString& key : keys) rows << ExportRow(FieldsOfExportSortKey(key, order_));
    ExportList->addItems(rows);
    filling_ = false;
    const int count = ExportList->count();
    // The remembered row is held within the new length: with row 7 remembered and 5 rows left, row
    // 4 is selected. An empty list is skipped, since count - 1 would be -1.
    if (count > 0) ExportList->setCurrentRow(std::min(gRememberedExportRow, count - 1));
    ShowEye();
}

void ExportExerc::ShowEye() {
    PreviewDrill1->setVisible(SelectedItem(BankList) != nullptr);
    PreviewDrill2->setVisible(SelectedItem(ExportList) != nullptr);
}

// The add, remove and export commands replace the choice through this method, which keeps chosen_
// in sorted text order whatever order the window shows.
void ExportExerc::ChooseSorted(const QStringList& rows) {
    chosen_ = rows;
    SortAsListBox(chosen_);
}

void ExportExerc::AddDrill_Click() {
    ProcTrace trace("AddDrill_Click");
    Trapped([&] {
        AddDrill->setEnabled(false);
        const int selected = SelectedRow(BankList);
        if (selected >= 0) {
            // The row's text is copied into chosen_ before the item is deleted below. The bank
            // name goes with it, because the lower list mixes drills of several banks.
            ChooseSorted(chosen_ + QStringList{ChosenRow(BankNameShown(), BankList->item(selected)->text())});
            gRememberedBankRow = selected;
            filling_ = true;
            // takeItem hands the item over to the caller, so it has to be deleted here.
            delete BankList->takeItem(selected);
            // Qt moves the current row to a neighbour when an item is taken out. That is undone
            // while filling_ is still set, leaving the next selection to ReselectAfterRemoval.
            BankList->setCurrentRow(-1);
            filling_ = false;
        }
        ReselectAfterRemoval(BankList, gRememberedBankRow);
        SortExportByPro();
        SetCounters();
    });
}

void ExportExerc::AddAllDrills_Click() {
    ProcTrace trace("AddAllDrills_Click");
    Trapped([&] {
        // Starts from the present choice so that drills picked from other banks are kept. The
        // upper list leaves out drills already chosen, so adding all its rows brings in no second
        // copy of them.
        QStringList added = chosen_;
        for (int i = 0; i < BankList->count(); ++i) added << ChosenRow(BankNameShown(), BankList->item(i)->text());
        ChooseSorted(added);
        filling_ = true;
        BankList->clear();
        filling_ = false;
        // Filters the bank against the enlarged choice and also brings the lower list and the
        // counters up to date.
        RefreshList();
        AddDrill->setEnabled(false);
    });
}

void ExportExerc::RemoveDrill_Click() {
    ProcTrace trace("RemoveDrill_Click");
    Trapped([&] {
        RemoveDrill->setEnabled(false);
        const int selected = SelectedRow(ExportList);
        if (selected >= 0) {
            // Remembered so that SortExportByPro selects the same position again. Of six rows,
            // removing row 2 selects the drill that moved up into row 2, while removing row 5, the
            // last, selects row 4.
            gRememberedExportRow = selected;
            filling_ = true;
            delete ExportList->takeItem(selected);
            filling_ = false;
            QStringList rows;
            for (int i = 0; i < ExportList->count(); ++i) rows << ExportList->item(i)->text();
            // The choice is rebuilt from the rows left on show, so chosen_ can hold rows made by
            // ExportRow as well as rows made by ChosenRow. RowNumbers and CutChosenRow have to
            // cope with both forms.
            ChooseSorted(rows);
        }
        // Also returns the removed drill to the upper list if its bank is the one shown.
        RefreshList();
    });
}

void ExportExerc::SortBy(int order) {
    // The new order is kept in this window; the LastSortedBy preference is read in Form_Load and
    // not written here.
    order_ = order;
    RefreshList();
    Annuler->setFocus();
}

void ExportExerc::PreviewDrill_Click(int index) {
    ProcTrace trace("ExportExerc_PreviewDrill_Click");
    // Index 1 stands for the upper list, and the other value in use, 2, for the lower one.
    QListWidget* list = index == 1 ? BankList : ExportList;
    const QListWidgetItem* item = SelectedItem(list);
    if (!item) return;
    int drill = 0, bank = 0;
    RowNumbers(item->text(), drill, bank);
    // The row's first 20 characters are taken as its bank name. The loop below compares them with
    // the first 19 characters of each bank's name, both trimmed, so banks that differ only further
    // on resolve to the lowest number.
    const QString rowBank = item->text().left(20).trimmed();
    Trapped([&] {
        // A drill of the export list is read from its own bank; the window's bank comes back after.
        std::optional<BankSwitch> rowBankShown;
        if (index == 2) {
            // Bank 1 is used when no name matches.
            int16_t b = 1;
            for (int k = 1; k <= gDBCount; ++k)
                if (BankName(k).left(19).trimmed() == rowBank) {
                    b = int16_t(k);
                    break;
                }
            // The optional is declared outside this block so that the switch lasts through
            // QuickDrillPreview and ends when the lambda returns. For the upper list it stays
            // empty, as those drills belong to the window's own bank.
            rowBankShown.emplace(b, bank_);
        }
        QuickDrillPreview(int16_t(drill), true);
    });
}

void ExportExerc::dbmessage(int16_t RxMess, int16_t DBNumber) {
    ProcTrace trace("ExportExerc_dbmessage");
    switch (RxMess) {
    case DbMessageBankDeleted:
        // If the deleted bank was the one on show, the window moves to bank 1 before the box is
        // refilled from bank_.
        if (DBNumber == bank_) bank_ = 1;
        [[fallthrough]];
    case DbMessageBankRenamed:
    case DbMessageBankChanged:
        RefreshDBList();
        filling_ = true;
        ExportList->clear();
        filling_ = false;
        // Chosen rows carry bank names and numbers that may no longer fit after a deletion,
        // renaming or change, so the whole choice is dropped. RefreshDBList has already filled the
        // lists against the old choice, hence the second RefreshList. A newly created bank leaves
        // the choice alone.
        chosen_.clear();
        RefreshList();
        break;
    case DbMessageBankCreated:
        RefreshDBList();
        break;
    default:
        break;
    }
    ShowEye();
}

void ExportExerc::Export_Click() {
    ProcTrace trace("Export_Click");
    QStringList rows;
    for (int i = 0; i < ExportList->count(); ++i) rows << ExportList->item(i)->text();
    // The choice is taken once more from the lower list, so what is exported is what the user sees
    // there.
    ChooseSorted(rows);
    const int n = int(chosen_.size());
    if (n == 0) {
        MsgBox(Tr(U("Vous n'avez choisi aucun exercice à exporter."), "You haven't selected any drills to export."),
               vbOKOnly | vbInformation, Tr(U("Exportation annulé"), "Export cancelled"));
        ResetExportSelection(1);
    } else {
        // Makes room first, since the loop below writes up to index n.
        ResetExportSelection(n);
        // Element 0 holds the count and elements 1 to n hold drill and bank. With drill 5 of bank
        // 2 followed by drill 12 of bank 1, the entries are 2 in [0][0], then {5, 2} and {12, 1}.
        gExportSelection[0][0] = int16_t(n);
        for (int i = 1; i <= n; ++i) {
            int drill = 0, bank = 0;
            RowNumbers(chosen_[i - 1], drill, bank);
            // chosen_ counts from 0 and the selection from 1, hence i - 1 above. A bank number
            // beyond gDBCount is replaced by 1.
            gExportSelection[size_t(i)] = {int16_t(drill), int16_t(bank > gDBCount ? 1 : bank)};
        }
    }
    // The window deletes itself on closing, so nothing after this line may use its members; the
    // export works from the global selection. Handling the pending events lets the window leave
    // the screen before the export begins.
    close();
    QApplication::processEvents();
    ExpDrill(DrillExport::Selection);
    QApplication::processEvents();
}

void ExportExerc::Annuler_Click() {
    // A count of 0 marks the selection as empty. The test guards against indexing a selection that
    // has no elements.
    if (!gExportSelection.empty()) gExportSelection[0][0] = 0;
    gBankFormsOpen.ExportList = 0;
    close();
}

bool ExportExerc::eventFilter(QObject* watched, QEvent* event) {
    // The result is 0 for any other event, and otherwise the list number that PreviewDrill_Click
    // expects. Returning true keeps the right press from reaching the list.
    if (const int list = RightPressedList(watched, event, {BankList, AddDrill, ExportList, RemoveDrill})) {
        PreviewDrill_Click(list);
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}

ExportExerc* LoadedExportExerc() { return Loaded(); }

void ShowExportExerc() {
    ProcTrace trace("ShowExportExerc");
    ShowOrRaise(Loaded(), [](QWidget* owner) { return new ExportExerc(owner); });
}

}  // namespace pf
