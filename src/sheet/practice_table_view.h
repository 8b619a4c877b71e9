#pragma once
// The practice table of the practice header as the sheet's handlers and the
// practice file reach it (a typed view, core/views.h): the table control
// FlexGrid and its cell editor FlexTextBox, worked by the main window, which
// installs the view. Without a window each does nothing and answers false.
#include "sheet/sheet_text_boxes.h"

#include <QPoint>
#include <QStringList>

#include <vector>

namespace pf {

struct PracticeTableBlock;

// What of a cell editor's look the table's cells take.
enum class CellLookPart { Bold, Italic, Underline, FontName, Size, Color };

class PracticeTableView {
public:
    virtual ~PracticeTableView() = default;
    // The table FlexGrid: shown from the table's configuration and cell
    // records (sheet/practice_table.h), the hidden row 0 and column 0 as its
    // handles and the hidden cell (0, 0) current; hidden; placed on the
    // scrolled sheet and raised, its cell editor kept over the current cell.
    // Its cells read into a block sized for the practice's table (false when
    // the table shows another size). Its normal cells emptied and the rows
    // written from its first normal cell, as far as it reaches (false without
    // a table); the selected cells and the editor emptied. The handles shown
    // to resize rows and columns, and hidden again (answers whether a size
    // was changed meanwhile).
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Place(const QPoint& place) {}
    virtual bool ReadCells(PracticeTableBlock& block) { return false; }
    virtual bool FillRows(const std::vector<QStringList>& rows) { return false; }
    virtual void EmptySelectedCells() {}
    virtual void ShowSizeHandles() {}
    virtual bool HideSizeHandles() { return false; }

    // The cell editor FlexTextBox: opened over the current cell in its look
    // and text, as the active text, with the focus (false without the table);
    // closed, its text and look written into the cell or not, and the hidden
    // cell made current or not; Tab's move to the next or previous shown
    // cell; the press on it let go before the table's menu opens; its look;
    // a new look for it and one part of that look for the selected cells or
    // the current one; the focus when it is shown.
    virtual bool OpenCellEditor() { return false; }
    virtual void CloseCellEditor(bool written, bool toHiddenCell) {}
    virtual void MoveToNeighbourCell(bool backwards) {}
    virtual void DropCellEditorPress() {}
    virtual TextLook CellEditorLook() { return {}; }
    virtual void RestyleCells(const TextLook& look, CellLookPart part, bool wholeSelection) {}
    virtual void FocusCellEditor() {}
};

}  // namespace pf
