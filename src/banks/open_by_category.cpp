/*
 * Runs the window that finds a drill by three linked lists: a choice in the first category list
 * fills the second, and a choice there fills the titles. The text boxes hold the choices made, and
 * the title box decides whether the open button works. RefreshList replays the remembered
 * positions through the same selection handler, so restoring and clicking share one path. While
 * filling_ is set, selection signals from lists being emptied or filled are ignored. Opening asks
 * first whether the drill shown may be replaced, then closes the window unless it is to stay open.
 */
#include "banks/open_by_category.h"

#include "banks/drill_list_rows.h"
#include "banks/drill_opening.h"
#include "banks/drills_by_category.h"
#include "banks/open_drill_windows.h"
#include "banks/open_windows.h"
#include "core/call_trace.h"
#include "core/main_window_services.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "workarea/work_area_state.h"
#include "model/bank_tables.h"
#include "model/preference_store.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace pf {

// A function-local static, so the positions outlive the window, which is deleted on closing. They
// start at zero, the first row of each list.
std::array<int, 3>& RememberedCategoryPositions() {
    static std::array<int, 3> positions{};
    return positions;
}

namespace {

struct ModeTexts {
    const char* caption;
    const char* open;
    const char* instruction;
};

// Caption, open button and instruction by mode and language.
ModeTexts TextsFor(bool practice, bool english) {
    // The first index is the mode and the second the language: practice in French is table[1][0],
    // with the button CHARGER.
    static const ModeTexts table[2][2] = {
        {{"Éditer un exercice ", "ÉDITER",
          "Choisissez l'exercice désiré puis cliquez sur ÉDITER (ou double-cliquez sur le titre). \r"
          "Sélectionnez Laisser ouverte, si vous désirez examiner plusieurs exercices. "},
         {"Edit a Drill ", "EDIT",
          "Select the drill that you want and then click EDIT to open the drill for editing (or double click the "
          "title).Check the Keep Open box if you want this window to stay open."}},
        {{"Charger un exercice ", "CHARGER",
          "Choisissez l'exercice désiré puis cliquez sur CHARGER (ou double-cliquez sur le titre). "
          "Sélectionnez Laisser ouverte, si vous désirez examiner plusieurs exercices. "},
         {"Load a Drill ", "LOAD",
          "Select the drill that you want and then click LOAD to load the drill in this section (or double click "
          "the title).Check the Keep Open box if you want this window to stay open."}},
    };
    return table[practice ? 1 : 0][english ? 1 : 0];
}

// The items are taken by value because they are sorted here, before the list gets them.
void FillList(QListWidget* list, QStringList items) {
    SortAsListBox(items);
    list->addItems(items);
}

}  // namespace

OuvrirExercice::OuvrirExercice(QWidget* owner) : FormWindow(owner) {
    setObjectName("OuvrirExercice");
    SetBorder(*this, Border::ToolWindow);
    // The window deletes itself once closed, so handlers must read what they need from the lists
    // before calling close().
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(640, 330);
    Label1 = MakeLabel(this, "Label1", QRect(10, 6, 620, 42));
    const char* headings[3] = {"Label2", "Label3", "Label4"};
    const int lefts[3] = {10, 215, 420};
    for (int k = 0; k < 3; ++k) {
        const int width = k == 2 ? 210 : 195;
        QLabel* heading = MakeLabel(this, headings[k], QRect(lefts[k], 52, width, 16));
        heading->setFont(WindowsFont("MS Sans Serif", 8.25, true));
        (k == 0 ? Label2 : k == 1 ? Label3 : Label4) = heading;
        Text1[k] = MakeReadOnlyBox(this, QString("Text1(%1)").arg(k), QRect(lefts[k], 70, width, 20));
        List1[k] = MakeList(this, QString("List1(%1)").arg(k), QRect(lefts[k], 94, width, 186), 8);
        // Mouse presses on a list arrive at its viewport, so the filter is put there and not on
        // the list itself.
        List1[k]->viewport()->installEventFilter(this);
        // The signal also comes when code changes the selection. RefreshList relies on this to
        // fill the next list, and filling_ holds it back while lists are emptied and filled.
        connect(List1[k], &QListWidget::itemSelectionChanged, this, [this, k] {
            if (!filling_ && SelectedItem(List1[k])) List1_Click(k);
        });
        connect(List1[k], &QListWidget::itemDoubleClicked, this, [this, k] { List1_DblClick(k); });
    }
    SetCaption(Label2, "Catégorie #1");
    SetCaption(Label3, "Catégorie #2");
    Label4->setText("Titre");
    Ouvrir = MakeButton(this, "Ouvrir", QRect(10, 292, 100, 28));
    Ouvrir->setDefault(true);
    Ouvrir->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    Annuler = MakeButton(this, "Annuler", QRect(120, 292, 90, 28), "Annuler");
    SetCancelButton(*this, Annuler);
    KeepOpen = MakeCheckBox(this, "KeepOpen", QRect(225, 296, 130, 20), "Laisser ouverte");
    ListeComplete = MakeButton(this, "ListeComplete", QRect(420, 292, 100, 28), "Liste complète");
    Command1 = MakeButton(this, "Command1", QRect(530, 292, 100, 28), "Compacte");
    connect(Ouvrir, &QPushButton::clicked, this, [this] { Ouvrir_Click(); });
    connect(Annuler, &QPushButton::clicked, this, [this] { Annuler_Click(); });
    connect(KeepOpen, &QCheckBox::clicked, this, [this] { KeepOpen_Click(); });
    connect(ListeComplete, &QPushButton::clicked, this, [this] { ListeComplete_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Comes last, as it sets texts and states on the controls made above.
    Form_Load();
}

void OuvrirExercice::Form_Load() {
    ProcTrace trace("OuvrirExercice_Form_Load");
    Trapped([&] {
        if (gLanguage == 2) {
            SetCaption(Label2, "Category #1");
            SetCaption(Label3, "Category #2");
            Label4->setText("Title");
            Annuler->setText("Cancel");
            KeepOpen->setText("Keep open");
            ListeComplete->setText("Show Full list");
            Command1->setText("Compact");
        }
        float left = 0, top = 0;
        GetOpenWinPos(kOuvrirExercice, left, top);
        MoveToStoredPlace(*this, left, top);
        // Both the variable and the fallback are 1, so the window stays open by default until the
        // user has chosen otherwise.
        int16_t keep = 1;
        GetOnePref("OpenWinKeep", keep, 1);
        KeepOpen->setChecked(keep != 0);
    });
}

// Runs at each activation, not just once, so the texts follow the present mode and the lists are
// filled again. It also records this window as the one in use.
void OuvrirExercice::Form_Activate() {
    ProcTrace trace("OuvrirExercice_Form_Activate");
    SaveOnePref("LastOpenWin", kOuvrirExercice);
    gOpenWinKind = kOuvrirExercice;
    const ModeTexts texts = TextsFor(gEditState == c_ModePractice, gLanguage == 2);
    setWindowTitle(QString::fromUtf8(texts.caption));
    Ouvrir->setText(QString::fromUtf8(texts.open));
    SetCaption(Label1, QString::fromUtf8(texts.instruction));
    RefreshList();
}

void OuvrirExercice::RefreshList() {
    ProcTrace trace("OuvrirExercice_RefreshList");
    filling_ = true;
    for (int k = 0; k < 3; ++k) {
        List1[k]->clear();
        Text1[k]->clear();
    }
    FillList(List1[0], Category1NamesWithDrills());
    // Must be false before the loop: each setCurrentRow below has to reach List1_Click, which
    // fills the next list.
    filling_ = false;
    // A copy, because List1_Click writes to the remembered positions during the loop.
    const auto remembered = RememberedCategoryPositions();
    for (int k = 0; k < 3; ++k) {
        // Stops at the first position that no longer exists. With {2, 1, 4}, row 2 fills the
        // second list; if that now has one row, 1 >= 1 ends the loop, the titles stay empty and
        // nothing can be opened.
        if (remembered[k] >= List1[k]->count()) break;
        List1[k]->setCurrentRow(remembered[k]);
        if (SelectedRow(List1[k]) != remembered[k]) break;
    }
    // Needed here too, since the loop may choose nothing and so never reach List1_Click.
    EnableOuvrir();
}

// Remembers the row, shows it in its box and refills the lists that depend on it. The remembered
// positions of the later lists are left alone, so they are tried again at the next refresh even
// under another category.
void OuvrirExercice::List1_Click(int index) {
    ProcTrace trace("List1_Click");
    Trapped([&] {
        QListWidgetItem* chosen = SelectedItem(List1[index]);
        if (!chosen) return;
        RememberedCategoryPositions()[index] = SelectedRow(List1[index]);
        filling_ = true;
        if (index == 0) {
            ShowInBox(Text1[0], chosen->text());
            for (int k = 1; k < 3; ++k) {
                Text1[k]->clear();
                List1[k]->clear();
            }
            FillList(List1[1], Category2NamesWithDrills(chosen->text()));
        } else if (index == 1) {
            ShowInBox(Text1[1], chosen->text());
            Text1[2]->clear();
            List1[2]->clear();
            QStringList rows;
            // Each row's text also carries the drill number, which GetDrillNum reads back, so
            // sorting the rows loses nothing.
            for (int n : DrillsFiledUnder(Text1[0]->text(), Text1[1]->text())) rows << TitleRow(n);
            FillList(List1[2], rows);
        } else {
            // Only the box is cut to 50 characters; the row in the list keeps its full text for
            // GetDrillNum.
            ShowInBox(Text1[2], chosen->text().left(50));
        }
        filling_ = false;
        EnableOuvrir();
    });
    // Reset again in case an error left the body before its own reset; otherwise later choices
    // would be ignored.
    filling_ = false;
}

// Goes by the title box, so a new choice in either category list, which empties that box, also
// disables opening.
void OuvrirExercice::EnableOuvrir() { Ouvrir->setEnabled(!Text1[2]->text().isEmpty()); }

void OuvrirExercice::List1_DblClick(int index) {
    ProcTrace trace("List1_DblClick");
    if (index == 2) Trapped([&] { Ouvrir_Click(); });
}

// The list clicked makes no difference: a right click in any of the three previews the title
// already selected, not the row under the pointer.
void OuvrirExercice::List1_MouseDown(int, Qt::MouseButton button) {
    if (button != Qt::RightButton || !SelectedItem(List1[2])) return;
    QuickDrillPreview(GetDrillNum());
}

// Answers 0 when no title is selected.
int16_t OuvrirExercice::GetDrillNum() const {
    const QListWidgetItem* chosen = SelectedItem(List1[2]);
    return chosen ? int16_t(DrillNumberOfRow(chosen->text())) : int16_t(0);
}

void OuvrirExercice::Ouvrir_Click() {
    ProcTrace trace("Ouvrir_Click");
    const HandlerScope scope(*this);
    if (!SelectedItem(List1[2])) {
        MainWindow().Focus();
        return;
    }
    bool go = true;
    Trapped([&] { go = MayReplaceShownDrill(false); });
    if (!go) {
        MainWindow().Focus();
        return;
    }
    // Read before close(), while the selection is sure to be there; OpenChosenDrill then needs
    // only the number.
    const int16_t drill = GetDrillNum();
    if (!KeepOpen->isChecked()) close();
    Trapped([&] { OpenChosenDrill(drill, false); });
    MainWindow().Focus();
}

void OuvrirExercice::Annuler_Click() {
    ProcTrace trace("Annuler_Click");
    Trapped([&] { close(); });
}

void OuvrirExercice::KeepOpen_Click() { SaveOnePref("OpenWinKeep", KeepOpen->isChecked() ? 1 : 0); }

void OuvrirExercice::Command1_Click() { SwitchDrillOpenWindow(this, kOuvrirExerciceComp); }

void OuvrirExercice::ListeComplete_Click() { SwitchDrillOpenWindow(this, kOuvrirListAll); }

void OuvrirExercice::Form_QueryUnload() {
    // The place is stored as 15 times the pixel position: x = 100 is saved as 1500.
    SaveOpenWinPos(kOuvrirExercice, float(x() * 15), float(y() * 15));
    // Cleared only while it still names this window, so a kind set since by another drill window
    // is kept.
    if (gOpenWinKind == kOuvrirExercice) gOpenWinKind = 0;
}

// Only presses on the three list viewports are handled here. A left press goes on to the base
// class, so the list selects its row as usual.
bool OuvrirExercice::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        for (int k = 0; k < 3; ++k) {
            if (watched != List1[k]->viewport()) continue;
            List1_MouseDown(k, button);
            // A right click previews; it chooses nothing.
            if (button == Qt::RightButton) return true;
        }
    }
    return FormWindow::eventFilter(watched, event);
}

}  // namespace pf
