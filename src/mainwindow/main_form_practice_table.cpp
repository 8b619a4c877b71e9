// The practice table FlexGrid and its cell editor FlexTextBox on the main
// window: the table shown from its configuration and cell records and placed
// on the sheet, the editor opened over a cell and written back, the cells'
// looks, the fill and the emptying, the cell-size handles, and the cells read
// back for the practice file.
#include "mainwindow/main_form_sheet_view.h"

#include "core/main_window_services.h"
#include "mainwindow/main_form.h"
#include "platform/flex_grid.h"
#include "platform/raster_ops.h"
#include "practice/practice_text.h"
#include "sheet/practice_table.h"
#include "sheet/text_target.h"
#include "workarea/work_area_state.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// The font name the editor was given, as the cell stores it; its own font
// holds the face that shows it.
constexpr const char* kStoredFontName = "storedFontName";

FlexGrid* Grid() { return WindowControl<FlexGrid>("FlexGrid"); }
QLineEdit* Editor() { return WindowControl<QLineEdit>("FlexTextBox"); }

// The column of row numbers: the first normal column when its title is "#".
// The program numbers the rows there: Tab passes it, so that what is typed
// after a Tab never replaces a number; a click edits it as any cell.
int NumberColumn(const FlexGrid& grid) {
    const int col = grid.FixedCols(), titleRow = grid.FixedRows() - 1;
    if (titleRow < 0 || col >= grid.Cols()) return -1;
    return grid.TextMatrix(titleRow, col).trimmed() == "#" ? col : -1;
}

// Whether Tab stops at the cell: one the coach types into, shown.
bool TabStop(const FlexGrid& grid, int row, int col) {
    return grid.Reachable(row, col) && col != NumberColumn(grid) && grid.rowHeight(row) > 0 &&
           grid.columnWidth(col) > 0;
}

// The cell made current as a click makes it, its editor open with its text
// chosen, as a text box's is when Tab reaches it: what is typed replaces it.
void GoToCell(FlexGrid& grid, int row, int col) {
    grid.setCurrentCell(row, col);  // leaves the cell and enters the new one
    if (QLineEdit* editor = Editor(); editor && editor->isVisible()) {
        if (gMainForm) gMainForm->ScrollSheetTo(editor);
        editor->setFocus(Qt::TabFocusReason);
        editor->selectAll();
    }
}

// The table's normal cells numbered row by row, as Tab walks them.
struct CellWalk {
    FlexGrid& grid;
    int firstRow, firstCol, cols, last;
    explicit CellWalk(FlexGrid& g)
        : grid(g), firstRow(g.FixedRows()), firstCol(g.FixedCols()), cols(std::max(0, g.Cols() - firstCol)),
          last((g.Rows() - firstRow) * cols - 1) {}
    int PlaceOf(int row, int col) const { return (row - firstRow) * cols + (col - firstCol); }
    // The place before the first cell, or after the last.
    int End(bool backwards) const { return backwards ? last + 1 : -1; }
    // Goes to the next Tab stop after `place` (before it, backwards); false when there is none.
    bool StepFrom(int place, bool backwards) const {
        if (cols == 0) return false;
        const int step = backwards ? -1 : 1;
        for (place += step; place >= 0 && place <= last; place += step) {
            const int row = firstRow + place / cols, col = firstCol + place % cols;
            if (!TabStop(grid, row, col)) continue;
            GoToCell(grid, row, col);
            return true;
        }
        return false;
    }
};

int SheetUnits(int twips) { return int(std::lround(twips / double(MainWindow().TwipsPerPixel().width()))); }

Qt::Alignment EditorAlignmentFor(int cellCode) {
    if (cellCode >= 0 && cellCode <= 2) return Qt::AlignLeft | Qt::AlignVCenter;
    if (cellCode >= 3 && cellCode <= 5) return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignRight | Qt::AlignVCenter;
}

// The editor's alignment as a cell keeps it (1 left, 4 centre, 7 right).
int EditorAlignment(const QLineEdit& editor) {
    const Qt::Alignment a = editor.alignment();
    if (a & Qt::AlignHCenter) return 4;
    if (a & Qt::AlignRight) return 7;
    return 1;
}

TextLook EditorLook(const QLineEdit& editor) {
    TextLook look;
    const QFont font = editor.font();
    const QString stored = editor.property(kStoredFontName).toString();
    look.fontName = stored.isEmpty() ? font.family() : stored;
    look.size = font.pointSizeF();
    look.bold = font.bold();
    look.italic = font.italic();
    look.underline = font.underline();
    look.color = ColorNumberFromRgb(editor.palette().color(QPalette::Text).rgb());
    return look;
}

void SetEditorLook(QLineEdit& editor, const TextLook& look) {
    QFont font = editor.font();
    // The editor shows the face the table shows for the same name.
    font.setFamily(FlexGrid::FaceOf(look.fontName));
    font.setPointSizeF(std::max(1.0, look.size));
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
    editor.setFont(font);
    editor.setProperty(kStoredFontName, look.fontName);
    QPalette palette = editor.palette();
    palette.setColor(QPalette::Text, QColor(RgbFromColorNumber(look.color)));
    editor.setPalette(palette);
}

void ApplyConfiguration(FlexGrid& grid) {
    const auto& c = gGrid.Config;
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
    const auto& k = gGrid.Colors;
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
    if (!gGrid.CellInts.Holds(r, c) || !gGrid.CellColors.Holds(r, c) || !gGrid.CellStrs.Holds(r, c)) return;
    grid.SetCellAlignment(gGrid.CellInts(r, c, 5));
    grid.SetCellFontBold(gGrid.CellInts(r, c, 6) != 0);
    grid.SetCellFontItalic(gGrid.CellInts(r, c, 7) != 0);
    const int16_t size = gGrid.CellInts(r, c, 8);
    grid.SetCellFontSize(size == 0 ? 8 : size);
    grid.SetCellFontUnderline(gGrid.CellInts(r, c, 9) != 0);
    grid.SetCellBackColor(gGrid.CellColors(r, c, 1));
    grid.SetCellForeColor(gGrid.CellColors(r, c, 2));
    grid.SetCellFontName(gGrid.CellStrs(r, c, 1));
    grid.SetText(gGrid.CellStrs(r, c, 2));
}

void WriteEditorIntoCurrentCell(FlexGrid& grid, const QLineEdit& editor) {
    const TextLook look = EditorLook(editor);
    grid.SetCellFontName(look.fontName);
    grid.SetCellFontSize(look.size);
    grid.SetCellFontBold(look.bold);
    grid.SetCellFontItalic(look.italic);
    grid.SetCellFontUnderline(look.underline);
    grid.SetCellForeColor(look.color);
    grid.SetCellAlignment(EditorAlignment(editor));
    grid.SetText(editor.text());
}

void CellFromGrid(FlexGrid& grid, int r, int c, TableCellRecord& cell) {
    grid.SetRow(r);
    grid.SetCol(c);
    cell.ints[1] = grid.RowHeight(r);
    cell.ints[2] = grid.ColWidth(c);
    cell.ints[3] = cell.ints[4] = 1;
    cell.ints[5] = grid.CellAlignment();
    cell.ints[6] = grid.CellFontBold() ? -1 : 0;
    cell.ints[7] = grid.CellFontItalic() ? -1 : 0;
    cell.ints[8] = grid.CellFontSize();
    cell.ints[9] = grid.CellFontUnderline() ? -1 : 0;
    cell.colors[1] = grid.CellBackColor();
    cell.colors[2] = grid.CellForeColor();
    cell.strs[1] = grid.CellFontName();
    cell.strs[2] = grid.TextMatrix(r, c);
}

void EmptyNormalCells(FlexGrid& grid) {
    for (int r = gGrid.Config[11]; r < grid.Rows(); ++r)
        for (int c = gGrid.Config[10]; c < grid.Cols(); ++c) grid.SetTextMatrix(r, c, QString());
}

// Column widths and row heights as the handles leave them, to tell whether the
// user changed them.
QList<int> CellSizes(const FlexGrid& grid) {
    QList<int> sizes;
    for (int r = 1; r < grid.Rows(); ++r) sizes << grid.RowHeight(r);
    for (int c = 1; c < grid.Cols(); ++c) sizes << grid.ColWidth(c);
    return sizes;
}

void MoveBy(FlexGrid& grid, int delta) {
    grid.setGeometry(grid.x() + delta, grid.y() + delta, grid.width() - delta, grid.height() - delta);
}

void SetCellLook(FlexGrid& grid, const TextLook& look, CellLookPart part) {
    switch (part) {
    case CellLookPart::Bold: grid.SetCellFontBold(look.bold); break;
    case CellLookPart::Italic: grid.SetCellFontItalic(look.italic); break;
    case CellLookPart::Underline: grid.SetCellFontUnderline(look.underline); break;
    case CellLookPart::FontName: grid.SetCellFontName(look.fontName); break;
    case CellLookPart::Size: grid.SetCellFontSize(look.size); break;
    case CellLookPart::Color: grid.SetCellForeColor(look.color); break;
    }
}

}  // namespace

void MainFormPracticeTable::Show() {
    FlexGrid* grid = Grid();
    if (!grid) return;
    ApplyConfiguration(*grid);
    PaintHandles(*grid);
    for (int r = 1; r < grid->Rows(); ++r) {
        if (gGrid.CellInts.Holds(r, 1)) grid->SetRowHeight(r, gGrid.CellInts(r, 1, 1));
        for (int c = 1; c < grid->Cols(); ++c) {
            if (r == 1 && gGrid.CellInts.Holds(1, c)) grid->SetColWidth(c, gGrid.CellInts(1, c, 2));
            grid->SetRow(r);
            grid->SetCol(c);
            ApplyCell(*grid, r, c);
        }
    }
    grid->SetRow(0);
    grid->SetCol(0);
    grid->show();
}

void MainFormPracticeTable::Hide() {
    if (FlexGrid* grid = Grid()) grid->hide();
}

void MainFormPracticeTable::Place(const QPoint& place) {
    FlexGrid* grid = Grid();
    if (!grid) return;
    grid->move(place);
    grid->show();
    grid->raise();
    if (QLineEdit* editor = Editor()) {
        editor->move(grid->x() + SheetUnits(grid->CellLeft()), grid->y() + SheetUnits(grid->CellTop()));
        editor->raise();
    }
}

bool MainFormPracticeTable::ReadCells(PracticeTableBlock& block) {
    FlexGrid* grid = Grid();
    if (!grid || grid->Rows() != block.config[6] || grid->Cols() != block.config[7]) return false;
    block.config[20] = grid->WordWrap() ? 1 : 0;
    const int row = grid->Row(), col = grid->Col();
    for (int r = 0; r < block.rows; ++r)
        for (int c = 0; c < block.cols; ++c) CellFromGrid(*grid, r, c, block.Cell(r, c));
    grid->SetRow(row);
    grid->SetCol(col);
    return true;
}

bool MainFormPracticeTable::FillRows(const std::vector<QStringList>& rows) {
    FlexGrid* grid = Grid();
    if (!grid) return false;
    EmptyNormalCells(*grid);
    const int firstCol = gGrid.Config[10];
    // The fill stops at the table's last row and column.
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const int r = gGrid.Config[11] + int(n);
        if (r >= grid->Rows()) break;
        for (int k = 0; k < rows[n].size(); ++k)
            if (firstCol + k < grid->Cols()) grid->SetTextMatrix(r, firstCol + k, rows[n][k]);
    }
    return true;
}

void MainFormPracticeTable::EmptySelectedCells() {
    if (QLineEdit* editor = Editor()) editor->clear();
    if (FlexGrid* grid = Grid()) {
        grid->SetFillStyle(1);
        grid->SetText(QString());
        grid->SetFillStyle(0);
    }
}

void MainFormPracticeTable::ShowSizeHandles() {
    FlexGrid* grid = Grid();
    if (!grid) return;
    grid->SetRowHeight(0, 150);
    grid->SetColWidth(0, 150);
    MoveBy(*grid, -10);
    grid->SetAllowUserResizing(3);
    grid->SetGridLinesFixed(5);
    grid->SetBorderStyle(1);
    grid->setFocus();
    sizesWithHandles_ = CellSizes(*grid);
}

bool MainFormPracticeTable::HideSizeHandles() {
    FlexGrid* grid = Grid();
    if (!grid) return false;
    grid->SetGridLinesFixed(gGrid.Config[14]);
    grid->SetRowHeight(0, 0);
    grid->SetColWidth(0, 0);
    MoveBy(*grid, 10);
    grid->SetAllowUserResizing(0);
    return CellSizes(*grid) != sizesWithHandles_;
}

bool MainFormPracticeTable::OpenCellEditor() {
    FlexGrid* grid = Grid();
    QLineEdit* editor = Editor();
    if (!grid || !editor) return false;
    editor->setGeometry(grid->x() + SheetUnits(grid->CellLeft()), grid->y() + SheetUnits(grid->CellTop()),
                        SheetUnits(grid->CellWidth()), SheetUnits(grid->CellHeight()));
    SetEditorLook(*editor, {grid->CellFontName(), grid->CellFontSize(), grid->CellFontBold(), grid->CellFontItalic(),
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
    return true;
}

void MainFormPracticeTable::CloseCellEditor(bool written, bool toHiddenCell) {
    FlexGrid* grid = Grid();
    if (!grid) return;
    QLineEdit* editor = Editor();
    if (written && editor) WriteEditorIntoCurrentCell(*grid, *editor);
    // The table keeps the focus the editor had: no other text takes it on the way.
    if (editor && editor->hasFocus()) grid->setFocus(Qt::OtherFocusReason);
    if (editor) editor->hide();
    if (!toHiddenCell) return;
    grid->SetRow(0);
    grid->SetCol(0);
}

void MainFormPracticeTable::MoveToNeighbourCell(bool backwards) {
    FlexGrid* grid = Grid();
    if (!grid) return;
    const CellWalk walk(*grid);
    // From the hidden cell (no cell of the table) the walk starts at an end.
    const bool inside = grid->Row() >= walk.firstRow && grid->Col() >= walk.firstCol;
    const int place = inside ? walk.PlaceOf(grid->Row(), grid->Col()) : walk.End(backwards);
    // Past its last cell (or before its first) the keyboard leaves the table.
    if (!walk.StepFrom(place, backwards) && gMainForm) gMainForm->FocusBeyond(grid, backwards);
}

void EnterPracticeTable(bool backwards) {
    FlexGrid* grid = Grid();
    if (!grid) return;
    // A hidden editor has no cell: the one it had is entered anew.
    if (QLineEdit* editor = Editor(); editor && !editor->isVisible()) {
        grid->SetRow(0);
        grid->SetCol(0);
    }
    const CellWalk walk(*grid);
    walk.StepFrom(walk.End(backwards), backwards);
}

// The editor lets go of the press before the table's menu opens.
void MainFormPracticeTable::DropCellEditorPress() {
    QLineEdit* editor = Editor();
    if (editor) editor->setEnabled(false);
    QCoreApplication::processEvents();
    if (editor) editor->setEnabled(true);
}

TextLook MainFormPracticeTable::CellEditorLook() {
    QLineEdit* editor = Editor();
    return editor ? EditorLook(*editor) : TextLook{};
}

void MainFormPracticeTable::RestyleCells(const TextLook& look, CellLookPart part, bool wholeSelection) {
    FlexGrid* grid = Grid();
    if (grid && wholeSelection) grid->SetFillStyle(1);
    if (QLineEdit* editor = Editor()) SetEditorLook(*editor, look);
    if (!grid) return;
    // The cells take the look as the editor shows it.
    SetCellLook(*grid, CellEditorLook(), part);
    grid->SetFillStyle(0);
}

void MainFormPracticeTable::FocusCellEditor() {
    if (QLineEdit* editor = Editor(); editor && !editor->isHidden()) editor->setFocus();
}

}  // namespace pf
