/*
 * Narrows the drills down through three combos that depend on each other, two categories and then
 * a title, and opens the drill picked. A list is built when its combo drops down, from the texts
 * standing in the combos above it, so nothing is filled ahead except the first categories.
 * Combo1_Click then empties the combos below a changed category and passes on to Ouvrir_Click,
 * which acts only once a title stands. The window also keeps gOpenWinKind and its preferences up
 * to date, through which the rest of the program finds it again.
 */
#include "banks/open_by_category_compact.h"

#include "banks/drill_list_rows.h"
#include "banks/drill_opening.h"
#include "banks/drills_by_category.h"
#include "banks/drop_down_combo.h"
#include "banks/open_drill_windows.h"
#include "banks/open_windows.h"
#include "core/call_trace.h"
#include "core/main_window_services.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "workarea/work_area_state.h"
#include "model/bank_tables.h"
#include "model/preference_store.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pf {

namespace {

void Fill(QComboBox* combo, QStringList items, bool keepText) {
    // The text is read first because clear() empties the edit field as well.
    const QString shown = combo->currentText();
    SortAsListBox(items);
    combo->clear();
    combo->addItems(items);
    // Adding rows to an empty combo makes Qt choose the first one; -1 undoes that, so no item
    // looks chosen before the user picks one.
    combo->setCurrentIndex(-1);
    combo->setEditText(keepText ? shown : QString());
}

}  // namespace

OuvrirExerciceComp::OuvrirExerciceComp(QWidget* owner) : FormWindow(owner) {
    setObjectName("OuvrirExerciceComp");
    SetBorder(*this, Border::ToolWindow);
    // Closing destroys the window, so each opening builds a new one and Form_Load runs again.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(330, 150);
    const char* captions[3] = {"Cat #1", "Cat #2", "Titre"};
    for (int k = 0; k < 3; ++k) {
        Labels[k] = MakeLabel(this, k == 2 ? "Label4" : QString("Label%1").arg(k + 1), QRect(8, 12 + k * 28, 48, 18),
                              captions[k]);
        auto* combo = new DropDownCombo(this);
        combo->setObjectName(QString("Combo1(%1)").arg(k));
        combo->setGeometry(58, 8 + k * 28, 260, 22);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->onDropDown = [this, k] { Combo1_DropDown(k); };
        // activated comes only from a choice by the user, so the index changes made by Fill do not
        // run Combo1_Click.
        connect(combo, &QComboBox::activated, this, [this, k] { Combo1_Click(k); });
        Combo1[k] = combo;
    }
    Ouvrir = MakeButton(this, "Ouvrir", QRect(8, 96, 60, 44));
    Ouvrir->setDefault(true);
    Ouvrir->setText(QString::fromUtf8("▶"));
    Annuler = MakeButton(this, "Annuler", QRect(74, 96, 70, 22), "Annuler");
    SetCancelButton(*this, Annuler);
    KeepOpen = MakeCheckBox(this, "KeepOpen", QRect(74, 120, 120, 20), "Laisser ouverte");
    ListeComplete = MakeButton(this, "ListeComplete", QRect(200, 96, 118, 22), "Liste complète");
    LargeWin = MakeButton(this, "LargeWin", QRect(200, 120, 118, 22), "Fenêtre large");
    connect(Ouvrir, &QPushButton::clicked, this, [this] { Ouvrir_Click(); });
    connect(Annuler, &QPushButton::clicked, this, [this] { close(); });
    connect(KeepOpen, &QCheckBox::clicked, this, [this] { KeepOpen_Click(); });
    connect(ListeComplete, &QPushButton::clicked, this, [this] { SwitchDrillOpenWindow(this, kOuvrirListAllComp); });
    connect(LargeWin, &QPushButton::clicked, this, [this] { SwitchDrillOpenWindow(this, kOuvrirExercice); });
    Form_Load();
}

void OuvrirExerciceComp::Form_Load() {
    ProcTrace trace("OuvrirExerciceComp_Form_Load");
    Trapped([&] {
        if (gLanguage == 2) {
            Labels[2]->setText("Title");
            Annuler->setText("Cancel");
            KeepOpen->setText("Keep open");
            ListeComplete->setText("Show Full list");
            LargeWin->setText("Large Window");
        }
        RefreshList();
        float left = 0, top = 0;
        GetOpenWinPos(kOuvrirExerciceComp, left, top);
        MoveToStoredPlace(*this, left, top);
        int16_t keep = 1;
        GetOnePref("OpenWinKeep", keep, 1);
        // setChecked does not emit clicked, so loading the preference does not save it straight
        // back through KeepOpen_Click.
        KeepOpen->setChecked(keep != 0);
    });
}

void OuvrirExerciceComp::Form_Activate() {
    // OuvrirDrill falls back on LastOpenWin when OpenWinPref is 0, while OpenIsOpen reads
    // gOpenWinKind; both must carry this window's number.
    SaveOnePref("LastOpenWin", kOuvrirExerciceComp);
    gOpenWinKind = kOuvrirExerciceComp;
    const bool practice = gEditState == c_ModePractice;
    setWindowTitle(practice ? Tr("Charger un exercice ", "Load a Drill ") : Tr("Ouvrir un exercice ", "Open a Drill "));
}

// Drops whatever was chosen and refills only the first combo; the other two stay empty until
// Combo1_DropDown builds their lists.
void OuvrirExerciceComp::RefreshList() {
    ProcTrace trace("OuvrirExerciceComp_RefreshList");
    for (QComboBox* combo : Combo1) {
        combo->clear();
        combo->setEditText(QString());
    }
    Fill(Combo1[0], Category1NamesWithDrills(), false);
    Ouvrir->setEnabled(false);
}

void OuvrirExerciceComp::Combo1_DropDown(int index) {
    ProcTrace trace("Combo1_DropDown");
    Trapped([&] {
        QComboBox* combo = Combo1[index];
        combo->lineEdit()->setReadOnly(false);
        // Kept so that Combo1_Click can tell a new category from the same one picked again.
        textAtDropDown_[index] = combo->currentText();
        QStringList items;
        if (index == 0) {
            items = Category1NamesWithDrills();
        } else if (index == 1) {
            items = Category2NamesWithDrills(Combo1[0]->currentText());
        } else {
            for (int n : DrillsFiledUnder(Combo1[0]->currentText(), Combo1[1]->currentText()))
                items << gDrillIndex[n][kIndexTitle];
        }
        // A category keeps its text while its list is rebuilt, but the title (index 2) is blanked,
        // so a title must be picked anew after its list drops down.
        Fill(combo, items, index != 2);
        if (index < 2) combo->setFocus();
    });
}

void OuvrirExerciceComp::Combo1_Click(int index) {
    ProcTrace trace("Combo1_Click");
    QComboBox* combo = Combo1[index];
    // With "A" standing in the first combo, picking "A" again leaves the second category and the
    // title alone; picking "B" empties both, since they were listed under "A". For the title,
    // index 2, the loop has nothing to clear.
    if (combo->currentText() != textAtDropDown_[index]) {
        for (int k = index + 1; k < 3; ++k) {
            Combo1[k]->clear();
            Combo1[k]->setEditText(QString());
        }
    }
    // A picked text cannot be typed over; the next drop-down unlocks the field.
    combo->lineEdit()->setReadOnly(true);
    Ouvrir->setEnabled(!Combo1[2]->currentText().isEmpty());
    // Called for all three combos: after a changed category the title is empty and Ouvrir_Click
    // opens nothing.
    Ouvrir_Click();
}

// Searches the same list that fills the title combo, by text and not by row, because that combo is
// sorted. Where two drills share categories and title, the earlier in DrillsFiledUnder is taken.
int16_t OuvrirExerciceComp::ChosenDrill() const {
    for (int n : DrillsFiledUnder(Combo1[0]->currentText(), Combo1[1]->currentText()))
        if (gDrillIndex[n][kIndexTitle] == Combo1[2]->currentText()) return int16_t(n);
    return 0;
}

void OuvrirExerciceComp::Ouvrir_Click() {
    ProcTrace trace("OuvrirExerciceComp_Ouvrir_Click");
    const HandlerScope scope(*this);
    Trapped([&] {
        // This return leaves only the lambda, so the main window still gets the focus below.
        if (Combo1[2]->currentText().isEmpty() || !MayReplaceShownDrill(false)) return;
        // Looked up before close(), while the combos are sure to exist.
        const int16_t drill = ChosenDrill();
        if (!KeepOpen->isChecked()) close();
        if (drill >= 1) OpenChosenDrill(drill, false);
    });
    MainWindow().Focus();
}

void OuvrirExerciceComp::KeepOpen_Click() { SaveOnePref("OpenWinKeep", KeepOpen->isChecked() ? 1 : 0); }

void OuvrirExerciceComp::Form_QueryUnload() {
    // Places are stored in twips, 15 to the pixel: x() of 200 is saved as 3000.
    SaveOpenWinPos(kOuvrirExerciceComp, float(x() * 15), float(y() * 15));
    // Another drill-open window may have been activated since; its number must then stay.
    if (gOpenWinKind == kOuvrirExerciceComp) gOpenWinKind = 0;
}

}  // namespace pf
