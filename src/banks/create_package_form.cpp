/*
 * Lets the user assemble a drill collection from several banks and starts its export. BankList
 * shows the drills of the current bank that are not chosen yet, ExportList holds the chosen
 * ordinary drills, and sections_ holds one drill for each special section. Chosen entries carry
 * their own drill number, bank and identity, so they outlast a change of bank. RefreshList
 * rebuilds BankList from the bank and filters it through IsChosen, which is how a removed drill
 * comes back. Export_Click checks the input, writes the choice into gExportSelection, closes the
 * window and calls ExpCollection.
 */
#include "banks/create_package_form.h"

#include "banks/bank_catalogue.h"
#include "banks/drill_chooser.h"
#include "banks/drill_list_rows.h"
#include "banks/drill_opening.h"
#include "banks/drill_transfer.h"
#include "banks/full_drill_list.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/text_codec.h"
#include "exchange/drill_export.h"
#include "model/bank_tables.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"
#include "platform/window_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

namespace pf {

namespace {

// Rows carry their data in these roles, so nothing has to be parsed back from the displayed text.
// The bank is needed beside the drill number because ExportList mixes drills of several banks.
constexpr int kDrillRole = Qt::UserRole;
constexpr int kBankRole = Qt::UserRole + 1;
constexpr int kIdentityRole = Qt::UserRole + 2;  // the drill's categories and title
// Sections are numbered from 1, and the same number indexes sections_; 0 in current_ means that no
// section is selected.
constexpr int kSpecialSections = 10;


// The bank column of a chosen drill: the bank's name cut to 19 characters and
// padded to 20.
QString BankColumn(int bank) { return PadTo(BankName(bank).left(19), 20); }

// Used by the checks in Export_Click, which return after it and leave the window open for
// correction.
void Refusal(const QString& french, const QString& english) {
    MsgBox(Tr(french, english), vbInformation | vbOKOnly, Tr(U("Exportation annulé"), "Export cancelled"));
}

// The drills a collection holds already, by identity, and which it takes once.
void ShowHeld(const QList<DrillIdentity>& drills) {
    // Expects at least one drill: exactly one gives the singular message, more give the joined
    // list.
    QStringList names;
    for (const DrillIdentity& d : drills) names << Quoted(d.category1 + " / " + d.category2 + " / " + d.title);
    MsgBox(drills.size() == 1
               ? Tr(QString::fromUtf8("La collection contient déjà un exercice de ces catégories et de ce titre : %1. "
                                      "Elle ne prend chaque exercice qu'une fois."),
                    "The collection already holds a drill of these categories and this title: %1. It takes each "
                    "drill once.")
                     .arg(names[0])
               : Tr(QString::fromUtf8("La collection contient déjà un exercice des mêmes catégories et du même titre "
                                      "que chacun de ceux-ci, qui n'y sont pas ajoutés : %1."),
                    "The collection already holds a drill of the same categories and title as each of these, which "
                    "are not added: %1.")
                     .arg(names.join(", ")),
           vbInformation | vbOKOnly, Tr("Collection d'exercices", "Drill collection"));
}

QLabel* RightLabel(QWidget* parent, const QString& name, const QRect& place, const QString& face) {
    QLabel* label = MakeLabel(parent, name, place);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(WindowsFont(face, 9.75));
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Makes the controls, then connects them, then runs Form_Load. That order matters, because
// Form_Load relies on the signal of SpSelect to make section 1 current.
CreatePackage::CreatePackage(QWidget* owner) : FormWindow(owner) {
    setObjectName("CreatePackage");
    SetBorder(*this, Border::ToolWindow);
    // Twips at 15 to the pixel: 779 by 476 pixels.
    setFixedSize(11685 / 15, 7140 / 15);
    setFont(WindowsFont("MS Sans Serif", 8.25));
    CollTitleLabel = RightLabel(this, "CollTitleLabel", Twips(180, 135, 2490, 225), "Arial");
    CollTitle = new QLineEdit(this);
    CollTitle->setObjectName("CollTitle");
    CollTitle->setGeometry(Twips(2835, 120, 3000, 300));
    CollTitle->setFont(WindowsFont("Arial", 9.75));
    CollectNumLabel = RightLabel(this, "CollectNumLabel", Twips(6015, 165, 2220, 225), "Arial");
    CollectNum = new QLineEdit(this);
    CollectNum->setObjectName("CollectNum");
    CollectNum->setGeometry(Twips(8370, 150, 495, 315));
    CollectNum->setAlignment(Qt::AlignCenter);
    SpSelect = MakeDropDownList(this, "SpSelect", Twips(270, 675, 2310, 315));
    Label4 = RightLabel(this, "Label4", Twips(3300, 720, 1815, 210), "Times New Roman");
    SpSectTitle = MakeReadOnlyBox(this, "SpSectTitle", Twips(5325, 690, 4260, 270));
    DelSpSect = MakeButton(this, "DelSpSect", Twips(10380, 675, 405, 330));
    const QImage deletePicture = gMiscImageList[3];
    // The picture list may hold no image here; a standard icon of the style then takes its place.
    DelSpSect->setIcon(deletePicture.isNull() ? style()->standardIcon(QStyle::SP_TrashIcon)
                                              : QIcon(QPixmap::fromImage(deletePicture)));
    PreviewSpSect = MakeButton(this, "PreviewSpSect", Twips(11280, 795, 300, 225));
    SpSectDrill = MakeReadOnlyBox(this, "SpSectDrill", Twips(45, 1020, 11595, 285));
    SpSectDrill->setFont(WindowsFont("Courier New", 8.25));
    LoadSpSect = MakeButton(this, "LoadSpSect", Twips(8115, 1725, 960, 255));
    Cat1But = MakeButton(this, "Cat1But", Twips(2595, 1740, 1980, 285));
    Cat2But = MakeButton(this, "Cat2But", Twips(5880, 1740, 1980, 285));
    Titlebut = MakeButton(this, "Titlebut", Twips(9180, 1755, 1320, 270));
    for (QPushButton* sort : {Cat1But, Cat2But, Titlebut}) sort->setFont(WindowsFont("MS Sans Serif", 9.75, true));
    PreviewDrill1 = MakeButton(this, "PreviewDrill(1)", Twips(11295, 1815, 300, 225));
    BankList = MakeList(this, "BankList", Twips(2130, 2055, 9495, 1530));
    Label1 = MakeLabel(this, "Label1", Twips(345, 2235, 1410, 225));
    Label1->setAlignment(Qt::AlignCenter);
    DatabaseName = MakeDropDownList(this, "DatabaseName", Twips(105, 2475, 1875, 315));
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName("Frame2");
    Frame2->setGeometry(Twips(105, 3840, 1605, 855));
    Label5 = RightLabel(Frame2, "Label5", Twips(30, 135, 930, 645), "Times New Roman");
    ToExportNum = MakeLabel(Frame2, "ToExportNum", Twips(1005, 300, 540, 360), "0");
    ToExportNum->setFont(WindowsFont("Comic Sans MS", 12));
    ToExportNum->setAlignment(Qt::AlignCenter);
    PositionLabel = new QGroupBox(this);
    PositionLabel->setObjectName("PositionLabel");
    PositionLabel->setGeometry(Twips(1845, 3900, 1680, 840));
    MoveUp = MakeButton(PositionLabel, "MoveUp", Twips(240, 240, 1125, 255));
    MoveDown = MakeButton(PositionLabel, "MoveDown", Twips(240, 525, 1125, 255));
    for (QPushButton* b : {MoveUp, MoveDown}) b->setFont(WindowsFont("Arial", 8.25));
    AddDrill = MakeButton(this, "AddDrill", Twips(4305, 4125, 1560, 255));
    AddAllDrills = MakeButton(this, "AddAllDrills", Twips(6630, 4125, 2070, 255));
    RemoveDrill = MakeButton(this, "RemoveDrill", Twips(9270, 4125, 1770, 255));
    PreviewDrill2 = MakeButton(this, "PreviewDrill(2)", Twips(11265, 4545, 300, 225));
    ExportList = MakeList(this, "ExportList", Twips(30, 4800, 11595, 1530));
    Export = MakeButton(this, "Export", Twips(4470, 6465, 1515, 600));
    Export->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    const QImage exportPicture = gMiscImageList[4];
    Export->setIcon(exportPicture.isNull() ? style()->standardIcon(QStyle::SP_DialogSaveButton)
                                           : QIcon(QPixmap::fromImage(exportPicture)));
    Annuler = MakeButton(this, "Annuler", Twips(7350, 6555, 1335, 375));
    SetCancelButton(*this, Annuler);
    // The arrows over the three list buttons (down into the chosen drills, up
    // out of them) and over the section's load button.
    const QPushButton* arrowed[4] = {AddDrill, AddAllDrills, RemoveDrill, LoadSpSect};
    // i / 2 picks the button, an even i puts the arrow above it and an odd one below. So i = 5 is
    // the arrow under RemoveDrill, and i = 6, the last, stands above LoadSpSect, which has none
    // below. The 34 is the picture's height of 32 and a gap of 2.
    for (int i = 0; i < 7; ++i) {
        const QRect button = arrowed[std::min(i / 2, 3)]->geometry();
        QLabel* image = MakeLabel(this, QString("Image1(%1)").arg(i), QRect(0, 0, 32, 32));
        image->move(button.center().x() - 16, i % 2 == 0 ? button.top() - 34 : button.bottom() + 2);
        // Only index 2, RemoveDrill, gets the other direction.
        image->setPixmap(ArrowPicture(i / 2 != 2));
    }
    for (QPushButton* eye : {PreviewDrill1, PreviewDrill2, PreviewSpSect}) {
        eye->setIcon(EyeIcon());
        eye->hide();
    }
    // Mouse events of a list arrive at its viewport, not at the list widget, so the filter has to
    // sit there.
    for (QListWidget* list : {BankList, ExportList}) list->viewport()->installEventFilter(this);

    // activated comes only from the user's choice, not from setCurrentIndex; RefreshDBList
    // therefore calls DatabaseName_Click itself.
    connect(DatabaseName, &QComboBox::activated, this, [this] { Trapped([&] { DatabaseName_Click(); }); });
    // currentIndexChanged also comes when code sets the index, and Form_Load counts on that.
    connect(SpSelect, &QComboBox::currentIndexChanged, this, [this] { SpSelect_Click(); });
    connect(Cat1But, &QPushButton::clicked, this, [this] { SortBy(1); });
    connect(Cat2But, &QPushButton::clicked, this, [this] { SortBy(2); });
    connect(Titlebut, &QPushButton::clicked, this, [this] { SortBy(3); });
    ConnectDrillChooser(this, {BankList, AddDrill, ExportList, RemoveDrill}, [this] { AddDrill_Click(); },
                        [this] { RemoveDrill_Click(); }, [this] { ShowEye(); });
    connect(AddAllDrills, &QPushButton::clicked, this, [this] { AddAllDrills_Click(); });
    connect(MoveUp, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(MoveDown, &QPushButton::clicked, this, [this] { Move(1); });
    connect(LoadSpSect, &QPushButton::clicked, this, [this] { LoadSpSect_Click(); });
    connect(DelSpSect, &QPushButton::clicked, this, [this] { DelSpSect_Click(); });
    connect(PreviewSpSect, &QPushButton::clicked, this, [this] {
        // The button does nothing without a section or for an empty one.
        if (current_ > 0 && sections_[size_t(current_)].drill > 0)
            Preview(sections_[size_t(current_)].drill, sections_[size_t(current_)].bank);
    });
    connect(PreviewDrill1, &QPushButton::clicked, this, [this] { PreviewDrill_Click(1); });
    connect(PreviewDrill2, &QPushButton::clicked, this, [this] { PreviewDrill_Click(2); });
    connect(Export, &QPushButton::clicked, this, [this] { Export_Click(); });
    connect(Annuler, &QPushButton::clicked, this, [this] { Annuler_Click(); });
    Trapped([&] { Form_Load(); });
    if (owner) move(owner->geometry().center() - rect().center());
}

// Covers a window that goes away without Export_Click or Annuler_Click, both of which have already
// set the flag to 0.
CreatePackage::~CreatePackage() {
    if (gBankFormsOpen.ExportList != 0) Form_QueryUnload();
}

void CreatePackage::SetTexts() {
    const QString sortTip = Tr("Cliquez ici pour trier la liste", "Click here to sort list");
    const QString eyeTip = Tr(U("Cliquez ici, ou faites un clic droit sur le titre, pour voir l'exercice"),
                              "Click here or right-click the item to view the selected drill");
    setWindowTitle(Tr(U("Création de \"packages\""), "Drill package creation"));
    CollTitleLabel->setText(Tr("Nom de la collection :", "Drill collection name:"));
    CollectNumLabel->setText(Tr(U("Numéro de la collection :"), "Collection number:"));
    SpSelect->setToolTip(Tr(U("Cliquez pour sélectionner"), "Click to select"));
    Label4->setText(Tr("Nom de la section :", "Special section name :"));
    SpSectTitle->setToolTip(Tr(U("Titre avec lequel cette section sera identifiée"),
                               "Title used to identify this section to the user"));
    DelSpSect->setToolTip(Tr("Cliquez ici pour effacer cette section", "Click here to delete this section"));
    PreviewSpSect->setToolTip(Tr("Cliquez ici pour visualiser le contenu de cette section",
                                 "Click here to view content of this section"));
    SpSectDrill->setToolTip(Tr("Contenu de cette section", "Content of this section"));
    LoadSpSect->setText(Tr("Charger", "Load"));
    LoadSpSect->setToolTip(Tr("Cliquez ici pour charger cette section", "Click here to load this section"));
    Cat1But->setText(Tr(U("Catégorie #1"), "Category #1"));
    Cat2But->setText(Tr(U("Catégorie #2"), "Category #2"));
    Titlebut->setText(Tr("Titre", "Title"));
    for (QPushButton* sort : {Cat1But, Cat2But, Titlebut}) sort->setToolTip(sortTip);
    PreviewDrill1->setToolTip(eyeTip);
    PreviewDrill2->setToolTip(eyeTip);
    Label1->setText(Tr("Banque d'exercice", "Drill bank"));
    DatabaseName->setToolTip(Tr("Cliquez ici pour choisir la banque d'exercice", "Click here to select drill bank to use"));
    Label5->setText(Tr("Nombre d'exercices inclus :", "Number of drills included"));
    PositionLabel->setTitle(Tr("Position dans la liste", "Position in list"));
    MoveUp->setText(Tr("Plus haut", "Move up"));
    MoveDown->setText(Tr("Plus bas", "Move down"));
    AddDrill->setText(Tr(U("Ajouter à  la liste"), "Add to list"));
    AddAllDrills->setText(Tr("Ajouter tous les exercices", "Add all Drills"));
    RemoveDrill->setText(Tr("Soustraire de la liste", "Remove from list"));
    Export->setText(Tr(U("Créer fichier"), "Create file"));
    Annuler->setText(Tr("Annuler", "Cancel"));
}

void CreatePackage::Form_Load() {
    ProcTrace trace("CreatePackage_Form_Load");
    SetTexts();
    // Any value but 0 marks the window as open; the destructor tests for that.
    gBankFormsOpen.ExportList = -1;
    ResetExportSelection(1);
    BankList->clear();
    ExportList->clear();
    AddDrill->setEnabled(false);
    RemoveDrill->setEnabled(false);
    sections_.fill(Chosen{});
    // A number Export_Click accepts stands ready, so the user needs to type only a name.
    CollectNum->setText("999");
    {
        // Filling an empty combo box selects its first item and would signal it. With signals
        // blocked and the index put back to -1, the setCurrentIndex(0) below is a real change and
        // runs SpSelect_Click exactly once.
        const QSignalBlocker blocker(SpSelect);
        SpSelect->clear();
        for (int k = 1; k <= kSpecialSections; ++k)
            SpSelect->addItem(Tr(U("Section spéciale #%1"), "Special section #%1").arg(k));
        SpSelect->setCurrentIndex(-1);
    }
    SpSelect->setCurrentIndex(0);  // section 1 becomes current
    bank_ = gCurrentBank;
    int16_t key = 1;
    GetOnePref("LastSortedBy", key, 1);
    // A stored key outside 1 to 3 falls back to 1, category #1; ColourHeadings would otherwise
    // mark no heading.
    key_ = key >= 1 && key <= 3 ? key : 1;
    // Needs bank_ and key_, set just above: it selects the bank and fills BankList in the order of
    // the key.
    RefreshDBList();
}

void CreatePackage::Form_Activate() {
    Trapped([&] {
        // The current bank is shared by the program and may have changed while another window was
        // active, whereas the rows here belong to bank_.
        MakeBankCurrent(bank_);
        ShowEye();
    });
}

void CreatePackage::Form_QueryUnload() { gBankFormsOpen.ExportList = 0; }

void CreatePackage::RefreshDBList() {
    ProcTrace trace("CreatePackage_RefreshDBList");
    QStringList names;
    for (int b = 1; b <= gDBCount; ++b)
        if (!BankName(b).isEmpty()) names << BankName(b);
    // After sorting, a name's position no longer tells its bank, so the bank number is looked up
    // by name and stored as the item's data.
    SortAsListBox(names);
    {
        const QSignalBlocker blocker(DatabaseName);
        DatabaseName->clear();
        for (const QString& name : names)
            for (int b = 1; b <= gDBCount; ++b)
                if (BankName(b) == name) {
                    DatabaseName->addItem(name, b);
                    break;
                }
        // findData gives -1 when bank_ is not among the named banks; max turns that into the first
        // entry. With no names at all nothing is selected.
        DatabaseName->setCurrentIndex(names.isEmpty() ? -1 : std::max(DatabaseName->findData(bank_), 0));
    }
    // The selection runs the bank choice, as the user's does.
    if (DatabaseName->currentIndex() >= 0) DatabaseName_Click();
    ShowEye();
}

void CreatePackage::DatabaseName_Click() {
    ProcTrace trace("CreatePackage_DatabaseName_Click");
    const int bank = DatabaseName->currentData().toInt();
    // Without a selected item the data converts to 0, and bank numbers start at 1.
    if (bank <= 0) return;
    bank_ = int16_t(bank);
    // Must come before RefreshList, whose calls for the drill order and the row texts pass no bank
    // and so depend on the current one.
    MakeBankCurrent(bank_);
    RefreshList();
}

// Compares drill number and bank, not identity: drill 12 of bank 1 does not hide drill 12 of bank
// 2. Holds is the test by categories and title.
bool CreatePackage::IsChosen(int drill, int bank) const {
    for (int i = 0; i < ExportList->count(); ++i)
        if (ExportList->item(i)->data(kDrillRole).toInt() == drill && ExportList->item(i)->data(kBankRole).toInt() == bank)
            return true;
    for (int k = 1; k <= kSpecialSections; ++k)
        if (sections_[size_t(k)].drill == drill && sections_[size_t(k)].bank == bank) return true;
    return false;
}

void CreatePackage::ColourHeadings() {
    SetButtonColour(*Cat1But, key_ == 1 ? kActiveSortColour : kOtherSortColour);
    SetButtonColour(*Cat2But, key_ == 2 ? kActiveSortColour : kOtherSortColour);
    SetButtonColour(*Titlebut, key_ == 3 ? kActiveSortColour : kOtherSortColour);
}

// Rebuilds the list from the bank, leaving out chosen drills. A drill that merely has the same
// categories and title as a chosen one still appears, and is refused only when the user tries to
// add it.
void CreatePackage::RefreshList() {
    ProcTrace trace("CreatePackage_RefreshList");
    // Keeps clearing and filling from setting off the selection handlers row by row; ShowEye at
    // the end brings the preview buttons up to date once.
    const QSignalBlocker blocker(BankList);
    BankList->clear();
    ColourHeadings();
    for (int n : DrillsInSortOrder(key_)) {
        if (IsChosen(n, bank_)) continue;
        auto* item = new QListWidgetItem(DeletionRow(n), BankList);
        item->setData(kDrillRole, n);
        item->setData(kBankRole, int(bank_));
    }
    ShowCount();
    ShowEye();
}

// Reorders only the rows now in BankList, where RefreshList would start from the whole bank again.
void CreatePackage::SortCurrentBy() {
    ColourHeadings();
    std::vector<int> drills;
    // The numbers are collected first because clear() deletes the items that carry them.
    for (int i = 0; i < BankList->count(); ++i) drills.push_back(BankList->item(i)->data(kDrillRole).toInt());
    if (!drills.empty()) {
        const QSignalBlocker blocker(BankList);
        BankList->clear();
        for (int n : DrillsInSortOrder(key_, drills)) {
            auto* item = new QListWidgetItem(DeletionRow(n), BankList);
            item->setData(kDrillRole, n);
            item->setData(kBankRole, int(bank_));
        }
    }
    ShowEye();
}

void CreatePackage::SortBy(int key) {
    key_ = key;
    SortCurrentBy();
    Annuler->setFocus();
}

void CreatePackage::ShowEye() {
    PreviewDrill1->setVisible(SelectedItem(BankList) != nullptr);
    PreviewDrill2->setVisible(SelectedItem(ExportList) != nullptr);
}

// Counts the ordinary drills only; special sections are not included.
void CreatePackage::ShowCount() { ToExportNum->setText(QString::number(ExportList->count())); }

// Makes the full record of a row of BankList. The identity is read by drill number alone, so bank_
// must be the current bank at this point; afterwards the record no longer depends on it.
CreatePackage::Chosen CreatePackage::ChosenOf(const QListWidgetItem* bankRow) const {
    const int drill = bankRow->data(kDrillRole).toInt();
    return {BankColumn(bank_) + bankRow->text(), drill, bank_, IdentityOfRow(drill)};
}

// The reverse of Append: rebuilds the record from the item's own data, without reading a
// catalogue, so it works for drills of banks that are not current. value() gives an empty text for
// a missing part.
CreatePackage::Chosen CreatePackage::ChosenAt(const QListWidgetItem* exportRow) const {
    const QStringList identity = exportRow->data(kIdentityRole).toStringList();
    return {exportRow->text(), exportRow->data(kDrillRole).toInt(), exportRow->data(kBankRole).toInt(),
            {identity.value(0), identity.value(1), identity.value(2)}};
}

void CreatePackage::Append(QListWidget* list, const Chosen& chosen) {
    auto* item = new QListWidgetItem(chosen.row, list);
    item->setData(kDrillRole, chosen.drill);
    item->setData(kBankRole, chosen.bank);
    // ChosenAt reads these three by position, so their order must be the same in both places.
    item->setData(kIdentityRole, QStringList{chosen.identity.category1, chosen.identity.category2, chosen.identity.title});
}

// Tells whether a drill of the same categories and title is already in the collection, from
// whatever bank. The section numbered except is left out of the comparison; as sections start at
// 1, passing 0 compares with all of them.
bool CreatePackage::Holds(const Chosen& chosen, int except) const {
    for (int i = 0; i < ExportList->count(); ++i)
        if (SameDrill(ChosenAt(ExportList->item(i)).identity, chosen.identity)) return true;
    // Empty sections are skipped, since their blank identity is not that of a drill.
    for (int k = 1; k <= kSpecialSections; ++k)
        if (k != except && sections_[size_t(k)].drill > 0 && SameDrill(sections_[size_t(k)].identity, chosen.identity))
            return true;
    return false;
}

// True means that the user has been told and the caller must not add the drill.
bool CreatePackage::RefusedAsHeld(const Chosen& chosen, int except) const {
    if (!Holds(chosen, except)) return false;
    ShowHeld({chosen.identity});
    return true;
}

void CreatePackage::ReselectBankList() { ReselectAfterRemoval(BankList, addPosition_); }

// Moves the selected row from BankList to ExportList and then selects anew, so that several drills
// can be added one after another.
void CreatePackage::AddDrill_Click() {
    ProcTrace trace("CreatePackage_AddDrill_Click");
    Trapped([&] {
        AddDrill->setEnabled(false);
        const int selected = SelectedRow(BankList);
        if (selected >= 0 && RefusedAsHeld(ChosenOf(BankList->item(selected)))) {
            // The refused row is still there and still selected, so the button becomes usable
            // again.
            AddDrill->setEnabled(true);
            return;
        }
        if (selected >= 0) {
            // The record is made while the row still exists; the row is deleted just below.
            Append(ExportList, ChosenOf(BankList->item(selected)));
            // Kept for ReselectBankList, which runs when the row is already gone.
            addPosition_ = selected;
            // Blocks signals for the removal only. The blocker ends with this block, so the new
            // selection made by ReselectBankList is signalled as usual.
            const QSignalBlocker blocker(BankList);
            // takeItem hands the item over to the caller, who must delete it.
            delete BankList->takeItem(selected);
            BankList->setCurrentRow(-1);
        }
        ReselectBankList();
        ShowCount();
    });
}

void CreatePackage::AddAllDrills_Click() {
    ProcTrace trace("CreatePackage_AddAllDrills_Click");
    Trapped([&] {
        {
            const QSignalBlocker blocker(BankList);
            // A drill of an identity the collection holds stays in the bank's list.
            QList<DrillIdentity> held;
            // i moves on only past a drill that stays, because taking a row shifts the next one
            // into its place. With rows A, B, C and B already held: A goes at 0, B stays at 0, C
            // goes at 1.
            for (int i = 0; i < BankList->count();) {
                const Chosen chosen = ChosenOf(BankList->item(i));
                // ExportList grows during the loop, so of two drills in this bank with the same
                // identity the first is added and the second stays.
                if (Holds(chosen, 0)) {
                    held << chosen.identity;
                    ++i;
                    continue;
                }
                Append(ExportList, chosen);
                delete BankList->takeItem(i);
            }
            // One message at the end names all the drills that stayed, instead of one message for
            // each.
            if (!held.isEmpty()) ShowHeld(held);
        }
        // Runs after the blocker has ended; it also updates the preview button, whose signals were
        // held back during the removals.
        SortCurrentBy();
        AddDrill->setEnabled(false);
        ShowCount();
    });
}

// The removed row is not moved back by hand. RefreshList reads the shown bank again, so the drill
// reappears at once if it belongs to that bank, and otherwise when its own bank is next chosen.
void CreatePackage::RemoveDrill_Click() {
    ProcTrace trace("CreatePackage_RemoveDrill_Click");
    Trapped([&] {
        RemoveDrill->setEnabled(false);
        const int selected = SelectedRow(ExportList);
        if (selected >= 0) {
            const QSignalBlocker blocker(ExportList);
            delete ExportList->takeItem(selected);
            ExportList->setCurrentRow(-1);
        }
        RefreshList();
        SortCurrentBy();
    });
}

// Shifts the selected drill by one place, -1 up or 1 down; the order of this list is the order in
// which Export_Click writes the ordinary drills.
void CreatePackage::Move(int step) {
    const int p = SelectedRow(ExportList);
    const int to = p + step;
    // p is negative without a selection; a step past either end is ignored.
    if (p < 0 || to < 0 || to >= ExportList->count()) return;
    QListWidgetItem* item = ExportList->takeItem(p);
    // The position counts in the list without the taken item: from row 2 with step 1 it goes in at
    // 3, just after the former row 3. The same item goes back in, so its data stays with it.
    ExportList->insertItem(to, item);
    ExportList->setCurrentRow(to);
}

// Shows the section picked in SpSelect. LoadSpSect_Click and DelSpSect_Click call it too, to show
// the new content of the same section.
void CreatePackage::SpSelect_Click() {
    // The index -1 of an empty selection becomes 0, no section.
    current_ = SpSelect->currentIndex() + 1;
    const bool chosen = current_ > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{SpSectTitle, SpSectDrill, LoadSpSect, DelSpSect})
        w->setEnabled(chosen);
    const QString row = chosen ? sections_[size_t(current_)].row : QString();
    ShowInBox(SpSectDrill, row);
    // The title column starts at character 81 of a chosen row.
    ShowInBox(SpSectTitle, row.mid(80, 50));
    PreviewSpSect->setVisible(chosen && !row.isEmpty());
}

void CreatePackage::LoadSpSect_Click() {
    ProcTrace trace("LoadSpSect_Click");
    const QListWidgetItem* item = SelectedItem(BankList);
    if (!item || current_ == 0) {
        SystemBeep();
        return;
    }
    // The current section is left out of the test because its drill is about to be replaced;
    // without that, loading a drill of the same identity over it would be refused.
    if (RefusedAsHeld(ChosenOf(item), current_)) return;
    sections_[size_t(current_)] = ChosenOf(item);
    SpSelect_Click();
    // Takes the loaded drill out of BankList and brings back the one it replaced, if that belongs
    // to the shown bank.
    RefreshList();
}

void CreatePackage::DelSpSect_Click() {
    if (current_ == 0) return;
    // An empty record marks the section as unused, and its former drill can be chosen again.
    sections_[size_t(current_)] = Chosen{};
    SpSelect_Click();
    RefreshList();
}

void CreatePackage::Preview(int drill, int bank) {
    HandlerScope scope(*this);
    Trapped([&] {
        // The drill may belong to another bank than the one shown, and QuickDrillPreview gets only
        // its number. rowBank is given both banks and must be a named object, so that it lives
        // until the preview returns.
        const BankSwitch rowBank(int16_t(bank), bank_);
        QuickDrillPreview(int16_t(drill));
    });
}

// Index 1 is BankList, any other value ExportList; the bank comes from the row, so drills of every
// bank can be previewed.
void CreatePackage::PreviewDrill_Click(int index) {
    ProcTrace trace("CreatePackage_PreviewDrill_Click");
    const QListWidgetItem* item = SelectedItem(index == 1 ? BankList : ExportList);
    if (item) Preview(item->data(kDrillRole).toInt(), item->data(kBankRole).toInt());
}

// Checks the input in steps and touches gExportSelection only once everything has passed, so a
// refusal leaves the window and the choice as they were.
void CreatePackage::Export_Click() {
    ProcTrace trace("CreatePackage_Export_Click");
    const QString name = CollTitle->text().trimmed();
    if (name.isEmpty()) {
        Refusal("Vous devez entrer un nom pour cette collection d'exercices.",
                "You must enter a name for this drill collection.");
        return;
    }
    if (CollectNum->text().trimmed().isEmpty()) {
        Refusal(U("Vous devez entrer un numéro pour cette collection d'exercices."),
                "You must enter a number for this drill collection.");
        return;
    }
    // A collection is told from an ordinary bank by a number that is not 0.
    bool whole = false;
    // whole turns false for text such as 3.5 or 12a. The upper limit is the largest value of
    // int16_t, to which the number is cast below.
    const int number = CollectNum->text().trimmed().toInt(&whole);
    if (!whole || number < 1 || number > 32767) {
        Refusal(U("Le numéro de la collection doit être un nombre entier de 1 à 32767."),
                "The collection number must be a whole number from 1 to 32767.");
        return;
    }
    std::vector<Chosen> rows;
    for (int i = 0; i < ExportList->count(); ++i) rows.push_back(ChosenAt(ExportList->item(i)));
    // Taken between the two loops, while rows holds only ordinary drills.
    const int ordinary = int(rows.size());
    for (int k = 1; k <= kSpecialSections; ++k)
        if (sections_[size_t(k)].drill > 0) rows.push_back(sections_[size_t(k)]);
    if (rows.empty()) {
        Refusal(U("Vous n'avez choisi aucun exercice à exporter."), "You haven't selected any drills to export.");
        return;
    }
    if (ordinary == 0) {
        Refusal(U("Une collection d'exercices doit contenir au moins un exercice ordinaire, en plus des sections "
                  "spéciales."),
                "A drill collection must hold at least one ordinary drill besides its special sections.");
        return;
    }
    ResetExportSelection(int(rows.size()));
    // Row 0 holds the two counts, the rows after it a drill and its bank each. With 5 ordinary
    // drills and 2 sections, row 0 is {5, 2}, rows 1 to 5 are the ordinary drills and rows 6 and 7
    // the sections.
    gExportSelection[0] = {int16_t(ordinary), int16_t(rows.size() - size_t(ordinary))};
    for (size_t i = 0; i < rows.size(); ++i) gExportSelection[i + 1] = {int16_t(rows[i].drill), int16_t(rows[i].bank)};
    // Cleared before the export starts, so the destructor finds nothing left to do.
    gBankFormsOpen.ExportList = 0;
    accept();
    // accept() only ends the modal loop's wait; this method runs on, as the form lives on the
    // stack of ShowCreatePackage. Handling pending events here lets the window disappear before
    // the export begins.
    QApplication::processEvents();
    // Gets only name and number as arguments; the chosen drills are in gExportSelection, which
    // must be filled by now.
    ExpCollection(name, int16_t(number));
    QApplication::processEvents();
}

void CreatePackage::Annuler_Click() {
    // A count of 0 ordinary drills leaves no selection to export; the guard is for a table without
    // a row 0.
    if (!gExportSelection.empty()) gExportSelection[0][0] = 0;
    gBankFormsOpen.ExportList = 0;
    reject();
}

void CreatePackage::keyPressEvent(QKeyEvent* event) {
    // Escape goes through Annuler_Click, so that the selection and the open flag are reset as with
    // the button.
    if (event->key() == Qt::Key_Escape) {
        Annuler_Click();
        return;
    }
    FormWindow::keyPressEvent(event);
}

bool CreatePackage::eventFilter(QObject* watched, QEvent* event) {
    // RightPressedList gives 0 for any event that is not for this window's lists; another value is
    // the index PreviewDrill_Click expects. Returning true keeps the press from the list itself.
    if (const int list = RightPressedList(watched, event, {BankList, AddDrill, ExportList, RemoveDrill})) {
        PreviewDrill_Click(list);
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}

void ShowCreatePackage() {
    ProcTrace trace("CreatePackage");
    // The form is destroyed on return, after the modal run, and its destructor then clears the
    // open flag if it is still set.
    CreatePackage form(MainWindowWidget());
    ExecModal(form);
}

}  // namespace pf
