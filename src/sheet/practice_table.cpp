#include "sheet/practice_table.h"

#include "core/views.h"
#include "sheet/sheet_view.h"
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "model/practice_tables.h"
#include "platform/flex_grid.h"
#include "platform/raster_ops.h"
#include "sheet/practice_table_commands.h"
#include "sheet/text_format_panel.h"
#include "sheet/text_target.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QVariant>

#include <cmath>

namespace pf {

std::array<int16_t, 51> gGridConfig{};
std::array<int32_t, 21> gGridColors{};
GridCellTable<int16_t, 21> gGridCellInts;
GridCellTable<int32_t, 6> gGridCellColors;
GridCellTable<QString, 5> gGridCellStrs;

namespace {

// The font name the editor was given, as the cell stores it; its own font
// holds the face that shows it.
constexpr const char* kStoredFontName = "storedFontName";

QLineEdit* Editor() { return View<SheetView>().CellEditor(); }

bool TableLocked() { return gEditState == C_ModeImport || gPractImportReview != 0 || gTextTarget == kCellSizeTarget; }

int SheetUnits(int twips) { return int(std::lround(twips / double(MainWindow().TwipsPerPixel().width()))); }

Qt::Alignment EditorAlignmentFor(int cellCode) {
    if (cellCode >= 0 && cellCode <= 2) return Qt::AlignLeft | Qt::AlignVCenter;
    if (cellCode >= 3 && cellCode <= 5) return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignRight | Qt::AlignVCenter;
}

void ApplyConfiguration(FlexGrid& grid) {
    const auto& c = gGridConfig;
    grid.setGeometry(c[2], c[3] - gSheetScrollTop, std::max<int>(c[5], 1), std::max<int>(c[4], 1));
    grid.SetRows(c[6]);
    grid.SetCols(c[7]);
    grid.SetAllowUserResizing(c[9] == 1 ? -1 : 0);
    grid.SetFixedCols(c[10]);
    grid.SetFixedRows(c[11]);
    grid.SetBorderStyle(c[12]);
    grid.SetGridLines(c[13]);
    grid.SetGridLinesFixed(c[14]);
    grid.SetGridLineWidth(c[15]);
    grid.SetHighLight(c[17]);
    grid.SetWordWrap(c[20] == 1);
    const auto& k = gGridColors;
    grid.SetBackColor(k[1]);
    grid.SetBackColorFixed(k[2]);
    grid.SetBackColorSel(k[3]);
    grid.SetBackColorBkg(k[4]);
    grid.SetForeColor(k[5]);
    grid.SetForeColorFixed(k[6]);
    grid.SetForeColorSel(k[7]);
    grid.SetGridColor(k[8]);
    grid.SetGridColorFixed(k[9]);
}

void PaintHandles(FlexGrid& grid) {
    grid.SetRow(0);
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.SetCol(c);
        grid.SetCellBackColor(kHandleColor);
    }
    grid.SetCol(0);
    for (int r = 0; r < grid.Rows(); ++r) {
        grid.SetRow(r);
        grid.SetCellBackColor(kHandleColor);
    }
    grid.SetRowHeight(0, 0);
    grid.SetColWidth(0, 0);
}

// The cell records of (r, c) on the current cell; a cell the records do not
// cover keeps what the table had.
void ApplyCell(FlexGrid& grid, int r, int c) {
    if (!gGridCellInts.Holds(r, c) || !gGridCellColors.Holds(r, c) || !gGridCellStrs.Holds(r, c)) return;
    grid.SetCellAlignment(gGridCellInts(r, c, 5));
    grid.SetCellFontBold(gGridCellInts(r, c, 6) != 0);
    grid.SetCellFontItalic(gGridCellInts(r, c, 7) != 0);
    const int16_t size = gGridCellInts(r, c, 8);
    grid.SetCellFontSize(size == 0 ? 8 : size);
    grid.SetCellFontUnderline(gGridCellInts(r, c, 9) != 0);
    grid.SetCellBackColor(gGridCellColors(r, c, 1));
    grid.SetCellForeColor(gGridCellColors(r, c, 2));
    grid.SetCellFontName(gGridCellStrs(r, c, 1));
    grid.SetText(gGridCellStrs(r, c, 2));
}

void WriteEditorIntoCurrentCell(FlexGrid& grid) {
    QLineEdit* editor = Editor();
    if (!editor) return;
    const TextLook look = CellEditorLook();
    grid.SetCellFontName(look.fontName);
    grid.SetCellFontSize(look.size);
    grid.SetCellFontBold(look.bold);
    grid.SetCellFontItalic(look.italic);
    grid.SetCellFontUnderline(look.underline);
    grid.SetCellForeColor(look.color);
    grid.SetCellAlignment(CellEditorAlignment());
    grid.SetText(editor->text());
}

void HideEditorAndGoHome(FlexGrid& grid) {
    if (QLineEdit* editor = Editor()) editor->hide();
    grid.SetRow(0);
    grid.SetCol(0);
}

}  // namespace

void DimensionGridCells(int lastRow, int lastCol) {
    gGridCellInts.Dimension(lastRow, lastCol);
    gGridCellColors.Dimension(lastRow, lastCol);
    gGridCellStrs.Dimension(lastRow, lastCol);
}

void CreateGridTables() {
    gGridConfig.fill(0);
    gGridColors.fill(0);
    DimensionGridCells(6, 6);
}

FlexGrid* TheFlexGrid() { return View<SheetView>().PracticeTable(); }

TextLook CellEditorLook() {
    TextLook look;
    QLineEdit* editor = Editor();
    if (!editor) return look;
    const QFont font = editor->font();
    const QString stored = editor->property(kStoredFontName).toString();
    look.fontName = stored.isEmpty() ? font.family() : stored;
    look.size = font.pointSizeF();
    look.bold = font.bold();
    look.italic = font.italic();
    look.underline = font.underline();
    look.color = ColorNumberFromRgb(editor->palette().color(QPalette::Text).rgb());
    return look;
}

void SetCellEditorLook(const TextLook& look) {
    QLineEdit* editor = Editor();
    if (!editor) return;
    QFont font = editor->font();
    // The editor shows the face the table shows for the same name.
    font.setFamily(FlexGrid::FaceOf(look.fontName));
    font.setPointSizeF(std::max(1.0, look.size));
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
    editor->setFont(font);
    editor->setProperty(kStoredFontName, look.fontName);
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Text, QColor(RgbFromColorNumber(look.color)));
    editor->setPalette(palette);
}

int CellEditorAlignment() {
    QLineEdit* editor = Editor();
    if (!editor) return 1;
    const Qt::Alignment a = editor->alignment();
    if (a & Qt::AlignHCenter) return 4;
    if (a & Qt::AlignRight) return 7;
    return 1;
}

void InitFlexGrid() {
    ProcTrace trace("InitFlexGrid");
    FlexGrid* grid = TheFlexGrid();
    if (!grid) return;
    if (gGridConfig[21] != 1 || gGridConfig[1] != 1) {
        grid->hide();
        return;
    }
    ApplyConfiguration(*grid);
    PaintHandles(*grid);
    for (int r = 1; r < grid->Rows(); ++r) {
        if (gGridCellInts.Holds(r, 1)) grid->SetRowHeight(r, gGridCellInts(r, 1, 1));
        for (int c = 1; c < grid->Cols(); ++c) {
            if (r == 1 && gGridCellInts.Holds(1, c)) grid->SetColWidth(c, gGridCellInts(1, c, 2));
            grid->SetRow(r);
            grid->SetCol(c);
            ApplyCell(*grid, r, c);
        }
    }
    grid->SetRow(0);
    grid->SetCol(0);
    grid->show();
}

void DisplayFlexGrid() {
    ProcTrace trace("DisplayFlexGrid");
    FlexGrid* grid = TheFlexGrid();
    if (!grid || gGridConfig[1] != 1) return;
    const int shift = gTextTarget == kCellSizeTarget ? 10 : 0;
    grid->move(gGridConfig[2] - shift, gGridConfig[3] - shift - gSheetScrollTop);
    grid->show();
    grid->raise();
    if (QLineEdit* editor = Editor()) {
        editor->move(grid->x() + SheetUnits(grid->CellLeft()), grid->y() + SheetUnits(grid->CellTop()));
        editor->raise();
    }
}

void FlexGrid_EnterCell() {
    ProcTrace trace("FlexGrid_EnterCell");
    FlexGrid* grid = TheFlexGrid();
    QLineEdit* editor = Editor();
    if (!grid || !editor || TableLocked()) return;
    editor->setGeometry(grid->x() + SheetUnits(grid->CellLeft()), grid->y() + SheetUnits(grid->CellTop()),
                        SheetUnits(grid->CellWidth()), SheetUnits(grid->CellHeight()));
    SetCellEditorLook({grid->CellFontName(), grid->CellFontSize(), grid->CellFontBold(), grid->CellFontItalic(),
                       grid->CellFontUnderline(), grid->CellForeColor()});
    editor->setAlignment(EditorAlignmentFor(grid->CellAlignment()));
    SetTextBack(editor, kActiveTextBack);
    {
        const QSignalBlocker quiet(editor);
        editor->setText(grid->Text());
    }
    editor->raise();
    editor->show();
    editor->setFocus();
    gTextTarget = kTableCellTarget;
    ShowTextConfigStuff();
}

void FlexGrid_LeaveCell() {
    ProcTrace trace("FlexGrid_LeaveCell");
    FlexGrid* grid = TheFlexGrid();
    if (!grid || TableLocked()) return;
    if (gTextTarget == kTableCellTarget) {
        WriteEditorIntoCurrentCell(*grid);
        if (QLineEdit* editor = Editor()) editor->hide();
    } else {
        CheckTextBoxExit();
    }
}

namespace {

// Tab and Shift+Tab go to the next or the previous shown cell, row by row, as
// in a grid; from the last cell (or the first) the current cell stays.
void MoveToNeighbourCell(bool backwards) {
    FlexGrid* grid = TheFlexGrid();
    if (!grid) return;
    const int firstRow = grid->FixedRows(), firstCol = grid->FixedCols();
    const int cols = grid->Cols() - firstCol;
    if (cols <= 0) return;
    int place = (grid->Row() - firstRow) * cols + (grid->Col() - firstCol);
    const int last = (grid->Rows() - firstRow) * cols - 1;
    for (place += backwards ? -1 : 1; place >= 0 && place <= last; place += backwards ? -1 : 1) {
        const int row = firstRow + place / cols, col = firstCol + place % cols;
        if (grid->rowHeight(row) > 0 && grid->columnWidth(col) > 0) {
            grid->setCurrentCell(row, col);  // leaves the cell and enters the new one as a click does
            return;
        }
    }
}

}  // namespace

void FlexGrid_KeyDown(int16_t KeyCode, int16_t Shift) {
    if (KeyCode == kTabKey) {
        MoveToNeighbourCell((Shift & 1) != 0);
        return;
    }
    if (KeyCode != 27) return;
    if (gTextTarget == kCellSizeTarget) {
        mnuFlexCellResize_Click();
        return;
    }
    if (FlexGrid* grid = TheFlexGrid()) HideEditorAndGoHome(*grid);
    gTextTarget = 0;
}

void FlexGrid_MouseDown(int16_t Button, int16_t, float, float) {
    if (Button == 2 && gEditState != C_ModeImport && gPractImportReview == 0)
        MainWindow().ShowPopUpMenu(PopUpMenu::PracticeTable);
}

void FlexTextBox_KeyDown(int16_t KeyCode, int16_t Shift) {
    if (KeyCode == 27) CheckTextBoxExit();
    else if (KeyCode == kTabKey) MoveToNeighbourCell((Shift & 1) != 0);
}

void FlexTextBox_MouseDown(int16_t Button, int16_t, float, float) {
    if (Button != 2) return;
    QLineEdit* editor = Editor();
    if (editor) editor->setEnabled(false);
    QCoreApplication::processEvents();
    if (editor) editor->setEnabled(true);
    MainWindow().ShowPopUpMenu(PopUpMenu::PracticeTable);
}

void FlexTextBox_Change() {
    if (gTextTarget == kTableCellTarget) MarkPracticeChanged();
}

void CommitCellEditor() {
    ProcTrace trace("CommitCellEditor");
    FlexGrid* grid = TheFlexGrid();
    if (!grid) return;
    WriteEditorIntoCurrentCell(*grid);
    HideEditorAndGoHome(*grid);
}

}  // namespace pf
