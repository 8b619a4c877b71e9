#include "sheet/practice_table_commands.h"

#include "core/views.h"
#include "sheet/sheet_view.h"
#include "workarea/work_area_redisplay.h"
#include "core/call_trace.h"
#include "core/globals.h"
#include "core/main_window_services.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "sheet/default_practice_table.h"
#include "sheet/practice_table.h"
#include "sheet/text_target.h"
#include "tutorial/tutorial_player.h"
#include "tutorial/tutorial_sounds.h"

#include <QAction>
#include <QLineEdit>

namespace pf {

namespace {

bool IsDrillSection(int section) {
    const int16_t code = gFieldInts[section][0][0];
    return code >= 1 && code <= 89;
}

QString FieldText(int section, int field) { return gFieldStrs[section][field][kFieldText]; }

void EmptyNormalCells(FlexGrid& grid) {
    for (int r = gGridConfig[11]; r < grid.Rows(); ++r)
        for (int c = gGridConfig[10]; c < grid.Cols(); ++c) grid.SetTextMatrix(r, c, QString());
}

QString Joined(const char* first, const char* second, const char* third) {
    return QString::fromUtf8(first) + QChar(13) + QString::fromUtf8(second) + QChar(13) + QString::fromUtf8(third);
}

// Column widths and row heights as the handles leave them, to tell whether the
// user changed them.
QList<int> CellSizes(const FlexGrid& grid) {
    QList<int> sizes;
    for (int r = 1; r < grid.Rows(); ++r) sizes << grid.RowHeight(r);
    for (int c = 1; c < grid.Cols(); ++c) sizes << grid.ColWidth(c);
    return sizes;
}
QList<int> gSizesWithHandles;

void MoveBy(FlexGrid& grid, int delta) {
    grid.setGeometry(grid.x() + delta, grid.y() + delta, grid.width() - delta, grid.height() - delta);
}

// Sections 2 and 3 lose what they hold when the default header takes them.
bool SectionsTwoAndThreeInUse() {
    for (int section : {2, 3}) {
        const int16_t code = gFieldInts[section][0][0];
        if (code != 0 && code != 92) return true;
    }
    return false;
}

}  // namespace

std::vector<AutoFillRow> AutoFillRows() {
    std::vector<AutoFillRow> rows;
    for (int s = 2; s <= kMaxSections; ++s) {
        if (!IsDrillSection(s)) continue;
        QString further;
        for (int field : {5, 6, 7, 8})
            if (!FieldText(s, field).isEmpty()) further += FieldText(s, field) + " / ";
        QString categories;
        if (!FieldText(s, 1).isEmpty()) categories = FieldText(s, 1) + " / ";
        if (!FieldText(s, 2).isEmpty()) categories += FieldText(s, 2);
        rows.push_back({QString::number(rows.size() + 1), FieldText(s, 22), FieldText(s, 3), categories, further});
    }
    return rows;
}

void mnuFlexAutoFill_Click() {
    ProcTrace trace("mnuFlexAutoFill_Click");
    const std::vector<AutoFillRow> rows = AutoFillRows();
    if (rows.empty()) {
        MsgBox(QString::fromUtf8(gLanguage == 1 ? "Il n'y a aucun exercice dans la séance d'entraînement!"
                                                : "There are no drills in this practice plan!"),
               vbOKOnly | vbInformation);
        return;
    }
    const QString question =
        gLanguage == 1 ? Joined("Cette fonction va complètement remplacer le contenu du tableau ",
                                "par l'information contenu dans les exercices de la séance.",
                                "Êtes-vous certain de vouloir continuer?")
                       : Joined("This function will completly erase the table content with ",
                                "the information from the drills in the practice plan.",
                                "Are you sure that you want to continue?");
    if (MsgBox(question, vbOKCancel | vbInformation,
               QString::fromUtf8(gLanguage == 1 ? "Remplacer contenu..." : "Replace content...")) != vbOK)
        return;
    CheckTextBoxExit();
    FlexGrid* grid = TheFlexGrid();
    if (!grid) return;
    EmptyNormalCells(*grid);
    const int c0 = gGridConfig[10];
    // The fill stops at the table's last row; further drills are not listed.
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const int r = gGridConfig[11] + int(n);
        if (r >= grid->Rows()) break;
        const AutoFillRow& row = rows[n];
        const int columns[5] = {c0, c0 + 1, c0 + 2, c0 + 3, c0 + 4};
        for (int k = 0; k < 5; ++k)
            if (columns[k] < grid->Cols()) grid->SetTextMatrix(r, columns[k], row[k]);
    }
    gPracticeChanged = 1;
}

void mnuFlexCellResize_Click() {
    ProcTrace trace("mnuFlexCellResize_Click");
    FlexGrid* grid = TheFlexGrid();
    if (gTextTarget != kCellSizeTarget) {
        CheckTextBoxExit();
        gTextTarget = kCellSizeTarget;
        MainWindow().SetMenuCaption(WindowMenu::FlexCellResize,
                                    QString::fromUtf8(gLanguage == 1 ? "Caché les contrôles de largeurs et de hauteurs"
                                                                     : "Hide width and height controls"));
        if (!grid) return;
        grid->SetRowHeight(0, 150);
        grid->SetColWidth(0, 150);
        MoveBy(*grid, -10);
        grid->SetAllowUserResizing(3);
        grid->SetGridLinesFixed(5);
        grid->SetBorderStyle(1);
        grid->setFocus();
        gSizesWithHandles = CellSizes(*grid);
        return;
    }
    gTextTarget = 0;
    MainWindow().SetMenuCaption(WindowMenu::FlexCellResize,
                                QString::fromUtf8(gLanguage == 1 ? "Afficher les contrôles de largeurs et de hauteurs"
                                                                 : "Show column width and row height controls"));
    if (!grid) return;
    grid->SetGridLinesFixed(gGridConfig[14]);
    grid->SetRowHeight(0, 0);
    grid->SetColWidth(0, 0);
    MoveBy(*grid, 10);
    grid->SetAllowUserResizing(0);
    if (CellSizes(*grid) != gSizesWithHandles) gPracticeChanged = 1;
}

void mnuFlexClearSelect_Click() {
    if (QLineEdit* editor = View<SheetView>().CellEditor()) editor->clear();
    if (FlexGrid* grid = TheFlexGrid()) {
        grid->SetFillStyle(1);
        grid->SetText(QString());
        grid->SetFillStyle(0);
    }
    gPracticeChanged = 1;
    PlayFlexClearSound();
}

void mnuFlexClear_Click() {
    ProcTrace trace("mnuFlexClear_Click");
    const QString question =
        gLanguage == 1 ? QString::fromUtf8("Cette fonction va complètement effacer le contenu du tableau. "
                                           "Êtes-vous certain de vouloir continuer?")
                       : QString("This function will completly erase the table content."
                                 "Are you sure that you want to continue?");
    if (MsgBox(question, vbOKCancel | vbInformation,
               QString::fromUtf8(gLanguage == 1 ? "Effacer contenu..." : "Erase content...")) != vbOK)
        return;
    CheckTextBoxExit();
    if (FlexGrid* grid = TheFlexGrid()) EmptyNormalCells(*grid);
    gPracticeChanged = 1;
    PlayFlexClearSound();
}

void mnuAddFlexGrid_Click() {
    if (SectionsTwoAndThreeInUse()) {
        const QString question =
            gLanguage == 1
                ? QString::fromUtf8("Le tableau par défaut occupe toute la première page : le contenu des sections 2 et 3 "
                                    "sera retiré de la séance. Voulez-vous continuer?")
                : QString("The default table takes the whole first page: the content of sections 2 and 3 will be "
                          "removed from the practice plan. Do you want to continue?");
        if (MsgBox(question, vbOKCancel | vbQuestion) != vbOK) return;
    }
    // The sheet is laid out again from the slot: what was typed on it goes there first.
    StoreDisplayedArray(gCurrentSlot);
    SetFlexGridDefaults();
    InitFlexGrid();
    gPracticeChanged = 1;
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
}

}  // namespace pf
