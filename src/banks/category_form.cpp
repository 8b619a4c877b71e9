/*
 * Edits the category table in memory and saves it once the window has closed. Row n of gCategories
 * holds a category #1 in column 0 and its categories #2 from column 1; "99999" ends a list and a
 * blank cell is a deleted entry. A click in a list copies the name into the box beside it, and the
 * commands look the name up again from that box to find the row and column. Each change sets
 * gCategoryDeleted, which KeepCategoryChanges reads to decide whether to write the catalogue or
 * simply finish.
 */
#include "banks/category_form.h"

#include "banks/all_banks_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/bank_notices.h"
#include "banks/bank_operations.h"
#include "banks/category_list_print.h"
#include "banks/drill_identity.h"
#include "banks/drill_list_rows.h"
#include "banks/library_change.h"
#include "app/help_links.h"
#include "banks/open_drill_windows.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/text_codec.h"
#include "model/bank_tables.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace pf {

namespace {

// Gives the rows in the order shown.
QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

// Puts the name into a sorted list and answers its row.
int AddSorted(QListWidget* list, const QString& name) {
    // The whole list is refilled in sorted order, which also drops its selection; a caller that
    // wants the new row selected must do so with the returned index.
    QStringList texts = Texts(list);
    texts << name;
    SortAsListBox(texts);
    list->clear();
    list->addItems(texts);
    return int(texts.indexOf(name));
}

void ReplaceSelected(QListWidget* list, const QString& name) {
    // takeItem hands the item over to the caller, so it is deleted here. The later setCurrentRow
    // does not emit itemClicked, so the click handlers do not run and the caller has to update the
    // text box itself.
    delete list->takeItem(SelectedRow(list));
    list->setCurrentRow(AddSorted(list, name));
}

// True when a name of the list (positions 1..200 up to the end mark) reads
// as `name` without regard to case.
bool NameInList(int row, int firstColumn, const QString& name, int lastColumn, bool stopAtMark) {
    // One loop serves both levels: with a row of 0 or more it walks along that row's columns, the
    // categories #2; with -1 it walks down column 0, the categories #1. Blank cells cannot match,
    // since the callers refuse an empty name first.
    const QString upper = name.toUpper();
    for (int j = firstColumn; j <= lastColumn; ++j) {
        const QString& cell = row >= 0 ? gCategories[row][j] : gCategories[j][0];
        if (stopAtMark && cell == kCategoryEnd) break;
        if (cell.toUpper() == upper) return true;
    }
    return false;
}

// Creation searches rows 1 to gCat1Count without regard to the mark; renaming searches up to
// kMaxCategories and stops at the mark.
bool Category1Taken(const QString& name, int last, bool stopAtMark) { return NameInList(-1, 1, name, last, stopAtMark); }
bool Category2Taken(int n, const QString& name) { return NameInList(n, 1, name, kMaxCategories, true); }

void Say(const QString& french, const QString& english, const QString& titleFr, const QString& titleEn, int style) {
    MsgBox(Tr(french, english), style, Tr(titleFr, titleEn));
}

// "99999" ends the table's lists and is never a name.
bool RefuseEndMark(const QString& name) {
    // A category with this name would end each scan that stops at the mark, hiding the entries
    // after it.
    if (name != kCategoryEnd) return false;
    Say(U("« 99999 » ne peut servir de nom de catégorie."), "\"99999\" cannot be used as a category name.",
        U("Nouvelle catégorie"), "New category", vbExclamation);
    return true;
}

}  // namespace

// Builds the window with French captions; Form_Activate replaces them when the language is
// English. Measures are in twips, 15 to a pixel, so 9210 by 5085 gives 614 by 339 pixels.
CategoryForm::CategoryForm(QWidget* owner) : FormWindow(owner) {
    setObjectName("CategoryForm");
    SetBorder(*this, Border::ToolWindow);
    setFixedSize(9210 / 15, 5085 / 15);
    const QFont label = WindowsFont("MS Sans Serif", 9.75);
    const QFont bold = WindowsFont("MS Sans Serif", 9.75, true);
    Label1 = MakeLabel(this, "Label1", Twips(60, 15, 8220, 390),
                       U("Choisissez les catégories désirées puis cliquez sur le bouton approprié."));
    Label1->setFont(label);
    Label2 = MakeLabel(this, "Label2", Twips(660, 510, 1920, 255), U("Catégorie #1"));
    Label2->setFont(bold);
    Text1 = MakeReadOnlyBox(this, "Text1", Twips(150, 795, 3045, 345));
    List1 = MakeList(this, "List1", Twips(150, 1275, 3045, 3420));
    DeleteCat1 = MakeButton(this, "DeleteCat1", Twips(3780, 705, 1365, 255), U("Effacer catégorie"));
    RenameCat1 = MakeButton(this, "RenameCat1", Twips(3780, 990, 1365, 255), U("Changer le nom"));
    NewCat1 = MakeButton(this, "NewCat1", Twips(3780, 1350, 1365, 255), U("Créer nouvelle"));
    Label3 = MakeLabel(this, "Label3", Twips(5145, 1680, 2040, 255), U("Catégorie #2"));
    Label3->setFont(bold);
    Text2 = MakeReadOnlyBox(this, "Text2", Twips(4170, 1980, 3045, 345));
    List2 = MakeList(this, "List2", Twips(4170, 2535, 3045, 2160));
    DeleteCat2 = MakeButton(this, "DeleteCat2", Twips(7665, 1770, 1365, 255), U("Effacer catégorie"));
    RenameCat2 = MakeButton(this, "RenameCat2", Twips(7665, 2070, 1365, 255), U("Changer le nom"));
    NewCat2 = MakeButton(this, "NewCat2", Twips(7665, 2535, 1365, 255), U("Créer nouvelle"));
    Termine = MakeButton(this, "Termine", Twips(6645, 840, 1530, 435), U("Terminé"));
    Termine->setFont(bold);
    // The same button is both default and cancel button: the window offers no separate way to
    // leave without keeping the changes.
    Termine->setDefault(true);
    SetCancelButton(*this, Termine);
    ComplListBut = MakeButton(this, "ComplListBut", Twips(7710, 3810, 1215, 630));
    ComplListBut->setText(U("Liste complète"));
    FitCaption(*ComplListBut, ComplListBut->text());
    for (QPushButton* small : {DeleteCat1, RenameCat1, NewCat1, DeleteCat2, RenameCat2, NewCat2})
        small->setFont(WindowsFont("MS Sans Serif", 8.25));
    // itemClicked comes from the user's mouse and not from setCurrentRow, so the code can move the
    // selection without starting these handlers.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(NewCat1, &QPushButton::clicked, this, [this] { NewCat1_Click(); });
    connect(NewCat2, &QPushButton::clicked, this, [this] { Trapped([&] { NewCat2_Click(); }); });
    connect(RenameCat1, &QPushButton::clicked, this, [this] { Trapped([&] { RenameCat1_Click(); }); });
    connect(RenameCat2, &QPushButton::clicked, this, [this] { Trapped([&] { RenameCat2_Click(); }); });
    connect(DeleteCat1, &QPushButton::clicked, this, [this] { Trapped([&] { DeleteCat1_Click(); }); });
    connect(DeleteCat2, &QPushButton::clicked, this, [this] { Trapped([&] { DeleteCat2_Click(); }); });
    connect(Termine, &QPushButton::clicked, this, [this] { Termine_Click(); });
    connect(ComplListBut, &QPushButton::clicked, this, [this] { ComplListBut_Click(); });
    // Comes last because it fills and clears widgets created above.
    Form_Load();
}

void CategoryForm::Form_Load() {
    ProcTrace trace("Form_Load");
    List1->clear();
    List2->clear();
    Text1->clear();
    Text2->clear();
    // Despite its name the flag stands for any change to the table, creations and renames
    // included. It starts false here so that closing an untouched editor writes nothing.
    gCategoryDeleted = false;
    QStringList names;
    // Reads to the end mark and skips blank rows, which deleted categories leave in the middle of
    // the table.
    for (int n = 1; n <= kMaxCategories && gCategories[n][0] != kCategoryEnd; ++n)
        if (!gCategories[n][0].isEmpty()) names << gCategories[n][0];
    SortAsListBox(names);
    List1->addItems(names);
    setWindowTitle(U("Éditer les catégories"));
}

void CategoryForm::Form_Activate() {
    ProcTrace trace("Cat_Form_Activate");
    // The captions are changed once only; activated_ keeps later activations from doing it again.
    if (activated_ || gLanguage != 2) return;
    activated_ = true;
    setWindowTitle("Edit Categories");
    Label1->setText("Choose the category and then click the appropriate button");
    Label2->setText("Category #1");
    Label3->setText("Category #2");
    for (QPushButton* b : {DeleteCat1, DeleteCat2}) b->setText("Delete category");
    for (QPushButton* b : {RenameCat1, RenameCat2}) b->setText("Rename");
    for (QPushButton* b : {NewCat1, NewCat2}) b->setText("Create new");
    Termine->setText("Done");
    ComplListBut->setText("Complete list");
    FitCaption(*ComplListBut, ComplListBut->text());
}

void CategoryForm::List1_Click() {
    ProcTrace trace("List1_Click");
    Trapped([&] {
        // Emptied before anything else, so that a category #2 of the previously chosen category #1
        // cannot stay on show and be renamed or deleted under the new one.
        Text2->clear();
        List2->clear();
        if (!SelectedItem(List1)) return;
        ShowInBox(Text1, SelectedItem(List1)->text());
        const int16_t n = FindCategory1(Text1->text());
        QStringList names;
        // FindCategory1 answers 0 when the name is not in the table; the n != 0 test then leaves
        // List2 empty instead of listing row 0.
        for (int m = 1; n != 0 && m <= kMaxCategories && gCategories[n][m] != kCategoryEnd; ++m)
            if (!gCategories[n][m].isEmpty()) names << gCategories[n][m];
        SortAsListBox(names);
        List2->addItems(names);
    });
}

void CategoryForm::List2_Click() {
    ProcTrace trace("List2_Click");
    if (SelectedItem(List2)) ShowInBox(Text2, SelectedItem(List2)->text());
}

void CategoryForm::NewCat1_Click() {
    ProcTrace trace("NewCat1_Click");
    // Checked before asking for a name, so the user does not type one that cannot be stored.
    if (gCat1Count >= kMaxCategory1Rows) {
        InputBox(Tr(U("Nombre maximal de catégories #1:"), "Maximum number of categories #1 :"),
                 Tr(U("Nouvelle catégorie 1 ; Erreur"), "New category 1 : Error"));
        return;
    }
    const QString name = InputBox(Tr(U("Entrez le nom pour la nouvelle catégorie #1:"), "Enter a name for the new category #1 :"),
                                  Tr(U("Créer une nouvelle catégorie"), "Create a new category"));
    // An empty answer covers both a cancelled box and a blank name.
    if (name.isEmpty() || RefuseEndMark(name)) return;
    if (Category1Taken(name, gCat1Count, false)) {
        Say(U("Ce nom existe déjà comme catégorie #1. "), "This name already exists. ", U("Nouvelle catégorie #1"),
            "New category #1", vbCritical);
        return;
    }
    if (MsgBox(Tr(U("Créer la nouvelle catégorie #1: "), "Create new category #1: ") + name + " ?", vbOKCancel,
               Tr(U("Nouvelle catégorie #1"), "New category #1")) != vbOK)
        return;
    // Nothing was added when the answer is 0, so the flag and the lists stay as they are.
    if (AddCategory1(name) == 0) return;
    gCategoryDeleted = true;
    AddSorted(List1, name);
    // Refilling List1 dropped its selection. The boxes and List2 are emptied to match, and the new
    // category must be clicked before categories #2 can be created under it.
    Text1->clear();
    List2->clear();
    Text2->clear();
}

void CategoryForm::NewCat2_Click() {
    ProcTrace trace("NewCat2_Click");
    if (Text1->text().isEmpty()) {
        Say(U("Vous devez d'abord choisir une catégorie #1."), "You must first select a category #1.",
            U("Nouvelle catégorie"), "New category", vbOKOnly);
        return;
    }
    const QString name = InputBox(Tr(U("Entrez le nom pour la nouvelle catégorie #2:"), "Enter a name for the new category #2 :"),
                                  Tr(U("Créer une nouvelle catégorie"), "Create a new category"));
    if (name.isEmpty() || RefuseEndMark(name)) return;
    const int16_t n = FindCategory1(Text1->text());
    // Must come before the duplicate check, which would otherwise search row 0.
    if (n == 0) return;
    // The name only has to be new within row n; the same category #2 may stand under several
    // categories #1.
    if (Category2Taken(n, name)) {
        Say(U("Ce nom existe déjà comme catégorie #2. "), "This name already exists. ", U("Nouvelle catégorie #2"),
            "New category #2", vbCritical);
        return;
    }
    if (MsgBox(Tr(U("Créer la nouvelle catégorie #2: "), "Create new category #2: ") + name + " ?", vbOKCancel,
               Tr(U("Nouvelle catégorie #2"), "New category #2")) != vbOK)
        return;
    // An answer of 0 is reported as a full row, with the table unchanged.
    if (AddCategory2(n, name) == 0) {
        Say(U("Cette catégorie #1 contient déjà 200 catégories #2."), "This category #1 already holds 200 categories #2.",
            U("Nouvelle catégorie #2"), "New category #2", vbExclamation);
        return;
    }
    gCategoryDeleted = true;
    AddSorted(List2, name);
    // Text1 keeps its category #1, so another category #2 can be created at once.
    Text2->clear();
}

// Offers the old name as the starting text. A cancelled box, an empty name and the refused end
// mark all come back as "", so callers test for that alone.
QString CategoryForm::AskNewName(const QString& oldName) {
    const QString name = InputBox(Tr(U("Entrez le nouveau nom pour la catégorie :"), "Enter a new name for category :") +
                                      "\r" + oldName,
                                  Tr(U("Renommer une catégorie"), "Rename a category"), oldName);
    if (name.isEmpty() || RefuseEndMark(name)) return QString();
    return name;
}

void CategoryForm::RenameCat1_Click() {
    ProcTrace trace("RenameCat1_Click");
    if (Text1->text().isEmpty()) {
        Say(U("Vous devez choisir une catégorie #1. "), "You must select a  category #1. ", U("Aucune sélection"),
            "No selection", vbOKOnly);
        return;
    }
    const QString oldName = Text1->text();
    const QString name = AskNewName(oldName);
    if (name.isEmpty()) return;
    const int16_t n = FindCategory1(oldName);
    if (MsgBox(Tr(U("Renommer :  "), "Rename :  ") + oldName + "\r" + Tr("         pour :  ", "         for :  ") + name + " ?",
               vbOKCancel, Tr(U("Renommer catégorie #1"), "Rename category #1")) != vbOK)
        return;
    // A rename that changes only the case skips the duplicate check, which ignores case and would
    // find the category itself: "Attack" to "ATTACK" passes, while "Attack" to an existing
    // "defense" is refused if "Defense" is in the table.
    if (name.toUpper() != oldName.toUpper() && Category1Taken(name, kMaxCategories, true)) {
        Say(U("Ce nom existe déjà comme catégorie #1 "), "This name already exists as a category #1",
            U("Changement de nom"), "Rename", vbCritical);
        return;
    }
    if (n == 0) return;
    gCategoryDeleted = true;
    // Only column 0 changes; the row number and the categories #2 in the row stay as they were.
    gCategories[n][0] = name;
    ReplaceSelected(List1, name);
    ShowInBox(Text1, name);
    // Sent after the table holds the new name, so a window that reads the table in response finds
    // it. The catalogue itself is written only after the editor closes.
    SendBankNotice(DbMessageCategoryRenamed, gCurrentBank);
}

void CategoryForm::RenameCat2_Click() {
    ProcTrace trace("RenameCat2_Click");
    if (Text2->text().isEmpty()) {
        Say(U("Vous devez choisir une catégorie #1 et une catégorie #2."),
            "You must select a category #1 and a category #2.", U("Aucune sélection"), "No selection", vbExclamation);
        return;
    }
    const QString oldName = Text2->text();
    const QString name = AskNewName(oldName);
    if (name.isEmpty()) return;
    // The row comes from the category #1 in Text1 and the column from the old name within that
    // row, so an equal name under another category #1 is not touched.
    const int16_t n = FindCategory1(Text1->text());
    const int16_t m = FindCategory2(n, oldName);
    if (MsgBox(Tr(U("Renommer :  "), "Rename :  ") + oldName + "\r" + Tr("         pour :  ", "         for :  ") + name + " ?",
               vbOKCancel, Tr(U("Renommer catégorie #2"), "Rename category #2")) != vbOK)
        return;
    // As for categories #1, a change of case alone is let through, because the check would match
    // the entry being renamed.
    if (name.toUpper() != oldName.toUpper() && Category2Taken(n, name)) {
        Say(U("Ce nom existe déjà comme catégorie #2 "), "This name already exists as a category #2",
            U("Changement de nom"), "Rename", vbCritical);
        return;
    }
    // A 0 from either lookup means the name was not found, and cell 0 must not be written: column
    // 0 holds the category #1 name.
    if (n == 0 || m == 0) return;
    gCategoryDeleted = true;
    gCategories[n][m] = name;
    ReplaceSelected(List2, name);
    ShowInBox(Text2, name);
    SendBankNotice(DbMessageCategoryRenamed, gCurrentBank);
}

void CategoryForm::DeleteCat1_Click() {
    ProcTrace trace("DeleteCat1_Click");
    if (Text1->text().isEmpty()) {
        Say(U("Vous devez choisir une catégorie #1 "), "You must select a #1 category ", U("Aucune sélection"),
            "No selection", vbExclamation);
        return;
    }
    const int16_t n = FindCategory1(Text1->text());
    if (n == 0) return;
    // Looks for the first category #2 still in use. With cells "", "Power play", "99999", column 1
    // is passed over as deleted and column 2 causes the refusal; with only blanks before the mark
    // the deletion goes on.
    for (int m = 1; m <= kMaxCategories && gCategories[n][m] != kCategoryEnd; ++m) {
        if (gCategories[n][m].isEmpty()) continue;
        Say(U("Vous devez effacer toutes les catégories #2 qui se trouvent sous cette catégorie #1 avant de pouvoir "
              "l'effacer. "),
            "You must delete all the #2 categories that are under this #1 category before you can delete it.",
            U("Catégorie n'est pas vide"), "Category is not empty", vbExclamation);
        return;
    }
    // The cell is blanked and the rows below are not moved up, so the other categories keep their
    // row numbers; the scans skip the gap.
    gCategories[n][0].clear();
    delete List1->takeItem(SelectedRow(List1));
    // Taking an item out can make a neighbour the current one. Both calls leave nothing selected,
    // in step with the emptied Text1, so a second click on the button cannot delete the neighbour.
    List1->setCurrentRow(-1);
    List1->clearSelection();
    Text1->clear();
    gCategoryDeleted = true;
}

// Deletes a category #2 only when no drill is found under it and the count could be completed. A
// deletion blanks the cell, as for categories #1, so the columns after it keep their numbers.
void CategoryForm::DeleteCat2_Click() {
    ProcTrace trace("DeleteCat2_Click");
    if (Text2->text().isEmpty()) {
        Say(U("Vous devez choisir une catégorie #2 "), "You must select a #2 category ", U("Aucune sélection"),
            "No selection", vbExclamation);
    } else {
        // The selected list entry decides; the text box is used when the list has no selection.
        const int16_t n = FindCategory1(SelectedItem(List1) ? SelectedItem(List1)->text() : Text1->text());
        const int16_t m = FindCategory2(n, SelectedItem(List2) ? SelectedItem(List2)->text() : Text2->text());
        // CountDrillsUnder reports through this flag whether its count covers the banks'
        // catalogues. It stays true when a lookup gave 0 and no count is made; then none of the
        // branches below applies and nothing is deleted.
        bool complete = true;
        const int count = n != 0 && m != 0 ? CountDrillsUnder(n, m, complete) : 0;
        // Tested before `complete`, since a single drill found is reason enough to refuse, even if
        // another catalogue could not be read. A count of 0 proves the category unused only when
        // the count is complete.
        if (count > 0) {
            Say(U("Il y a ") + QString::number(count) + U(" exercices en banque enregistrés sous ces catégories. \r"
                                                           "Vous devez effacer ou modifier tous les exercices sous "
                                                           "ces catégories \ravant d'effacer cette catégorie"),
                "There are " + QString::number(count) +
                    " drills stored under these categories. \rYou must delete or change all the drills stored under "
                    "these categories \rbefore you can delete this category.",
                U("Catégorie utilisée"), "Category in use", vbExclamation);
        } else if (!complete) {
            Say(U("Le catalogue d'une banque d'exercices ne peut être lu : on ne peut savoir si des exercices sont "
                  "enregistrés sous cette catégorie, elle n'est pas effacée."),
                "The catalogue of a drill bank cannot be read: whether drills are stored under this category cannot "
                "be told, so it is not deleted.",
                U("Catégorie utilisée"), "Category in use", vbExclamation);
        } else if (n != 0 && m != 0) {
            // The table, the list and the box are cleared together, so no later command can act on
            // the deleted name.
            gCategories[n][m].clear();
            delete List2->takeItem(SelectedRow(List2));
            Text2->clear();
            gCategoryDeleted = true;
        }
    }
    // Reached after a refusal as well as after a deletion.
    ChangeDefaultDB();
}

void CategoryForm::Termine_Click() {
    ProcTrace trace("Termine_Click");
    accept();
}

// Both calls belong to the closing of the window and come before EditCategories saves the table.
void CategoryForm::Form_QueryUnload() {
    UpdateOpenWin();
    ChangeDefaultDB();
}

void CategoryForm::ComplListBut_Click() { ShowListPrint(); }

void EditCategories() {
    ProcTrace trace("EditCategories");
    // Refused before the editor opens, so no change is made in memory that could not be saved.
    if (!LibraryWritable()) {
        MsgBox(LibraryReadOnlyText(), vbOKOnly | vbExclamation, Tr("Catégories", "Categories"));
        return;
    }
    // The table changes in memory while the editor is open and reaches the
    // catalogue in one write when it closes; a write that fails gives the
    // table back as it was.
    LibraryChange change;
    {
        // The inner block destroys the window before the save, so a message about a failed write
        // does not appear over a closed editor.
        CategoryForm window(MainWindowWidget());
        ExecModal(window);
    }
    // Lets the events still waiting after the close, such as repaints, be handled before the
    // write.
    QApplication::processEvents();
    KeepCategoryChanges(change);
}

void KeepCategoryChanges(LibraryChange& change) {
    // With the table untouched, the change is closed without writing the catalogue.
    if (!gCategoryDeleted) {
        change.Done();
        return;
    }
    try {
        WriteDbAllInfo();
    } catch (const RunTimeError& error) {
        // The table is given back before the message is shown, because a modal box keeps handling
        // events and other windows could read the table meanwhile.
        change.Undo();
        MsgBox(NotDoneText(QString::fromUtf8("Les changements faits aux catégories n'ont pu être enregistrés"),
                           "The changes made to the categories could not be saved", error),
               vbOKOnly | vbExclamation, Tr(U("Catégories"), "Categories"));
        return;
    }
    // Reached only after a successful write; from here on the edited table stands.
    change.Done();
}

}  // namespace pf
