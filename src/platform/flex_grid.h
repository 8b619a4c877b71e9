#pragma once
// The flex grid: a table of rows and columns with fixed title rows and
// columns, a current cell and a selection, whose cell properties (text, font,
// colours, alignment) apply to the current cell or, with FillStyle 1, to every
// selected cell. Sizes are in twips (15 a pixel), colours are colour numbers
// (0x00BBGGRR). Built on QTableWidget; the table never edits a cell itself:
// the program lays its own editor over the current cell.
#include <QHash>
#include <QTableWidget>

#include <cstdint>
#include <functional>

namespace pf {

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    // Maps a stored font name to the face that shows it; empty: names as stored.
    static void SetFontResolver(std::function<QString(const QString&)> resolver);
    static QString FaceOf(const QString& fontName);

    int Rows() const { return rowCount(); }
    void SetRows(int rows);
    int Cols() const { return columnCount(); }
    void SetCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int cols);
    // Whether the user can make the cell current: a normal cell.
    bool Reachable(int row, int col) const;

    // The current cell. Setting it from code raises no EnterCell or LeaveCell.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void SetRow(int row);
    void SetCol(int col);

    // 0: the Cell* properties and Text apply to the current cell; 1: to every
    // selected cell (the current cell included).
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int style) { fillStyle_ = style; }

    QString Text() const;
    void SetText(const QString& text);
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    // Alignment codes: 0 left-top, 1 left-centre, 2 left-bottom, 3 centre-top,
    // 4 centre, 5 centre-bottom, 6 right-top, 7 right-centre, 8 right-bottom, 9 general.
    int CellAlignment() const;
    void SetCellAlignment(int code);
    QString CellFontName() const;
    void SetCellFontName(const QString& name);
    double CellFontSize() const;
    void SetCellFontSize(double points);
    bool CellFontBold() const;
    void SetCellFontBold(bool on);
    bool CellFontItalic() const;
    void SetCellFontItalic(bool on);
    bool CellFontUnderline() const;
    void SetCellFontUnderline(bool on);
    int32_t CellBackColor() const;
    void SetCellBackColor(int32_t color);
    int32_t CellForeColor() const;
    void SetCellForeColor(int32_t color);
    // Place and size of the current cell inside the control, in twips.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);

    // Settings of the whole table.
    void SetGridLines(int style);       // 0 none, 1 flat, 2 inset, 3 raised, 4 dashes, 5 dots
    int GridLines() const { return gridLines_; }
    void SetGridLinesFixed(int style);
    int GridLinesFixed() const { return gridLinesFixed_; }
    void SetGridLineWidth(int width);
    void SetBorderStyle(int style);     // 0 none, 1 single line
    int BorderStyle() const { return borderStyle_; }
    // 0 none, 1 columns, 2 rows, 3 both; any other non-zero value allows both.
    void SetAllowUserResizing(int mode) { allowResizing_ = mode; }
    int AllowUserResizing() const { return allowResizing_; }
    void SetWordWrap(bool on);
    bool WordWrap() const { return wordWrap(); }
    void SetHighLight(int mode);        // 0 never, 1 always, 2 with the focus
    void SetBackColor(int32_t c);       // normal cells
    void SetBackColorFixed(int32_t c);
    void SetBackColorSel(int32_t c);
    void SetBackColorBkg(int32_t c);    // outside the cells
    void SetForeColor(int32_t c);
    void SetForeColorFixed(int32_t c);
    void SetForeColorSel(int32_t c);
    void SetGridColor(int32_t c);
    void SetGridColorFixed(int32_t c);
    int32_t BackColor() const { return backColor_; }
    int32_t BackColorFixed() const { return backColorFixed_; }

signals:
    void LeaveCell();  // the current cell is about to change (Row and Col still the old one)
    void EnterCell();  // the current cell has changed
    void KeyDown(int keyCode, int shift);
    void MouseDown(int button, int shift, int x, int y);

protected:
    // Tab and Shift+Tab stay in the table: they are KeyDown 9 (shift state 1 for
    // Shift+Tab), never a move to the window's next control.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QTableWidgetItem* ItemAt(int row, int col) const;
    // The cells the Cell* setters change: the current one, or the selection.
    QList<QTableWidgetItem*> TargetItems() const;
    QFont CellFont(int row, int col) const;
    void SetCellFont(const std::function<void(QTableWidgetItem*, QFont&)>& change);
    void UserMovedTo(int row, int col);
    void ShowCurrentCell();  // the view's current cell as row_, col_ say
    void ApplyStyleSheet();
    // Whether the selection holds more than the current cell.
    bool RangeSelected() const;
    bool ResizeAt(const QPoint& at, bool start);

    void ApplyCellFlags();

    int fixedRows_ = 1, fixedCols_ = 1;
    int row_ = 0, col_ = 0;
    int fillStyle_ = 0;
    int gridLines_ = 1, gridLinesFixed_ = 1, gridLineWidth_ = 1, borderStyle_ = 1, highLight_ = 1;
    bool rangeShown_ = false;  // a range was selected when the colours were last set
    int allowResizing_ = 0;
    int32_t backColor_ = 0xFFFFFF, backColorFixed_ = 0xC0C0C0, backColorSel_ = 0x800000, backColorBkg_ = 0x808080;
    int32_t foreColor_ = 0, foreColorFixed_ = 0, foreColorSel_ = 0xFFFFFF, gridColor_ = 0xC0C0C0,
            gridColorFixed_ = 0;
    bool movingFromCode_ = false;
    // The sizes set in twips, kept exactly while the pixels shown are theirs.
    QHash<int, int> rowTwips_, colTwips_;
    // A column (or row) being resized by the user's drag: its index and the
    // pointer's start.
    int resizingCol_ = -1, resizingRow_ = -1, resizeFrom_ = 0, resizeStartSize_ = 0;
};

}  // namespace pf
