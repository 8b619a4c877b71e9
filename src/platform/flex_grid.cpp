/*
 * Makes a QTableWidget behave as a grid addressed through a current cell, with sizes in twips,
 * colours as numbers and alignments as codes. `row_` and `col_` hold the current cell for the
 * program; the view follows them through ShowCurrentCell, and moves by the user come back through
 * UserMovedTo. Cells are made on first use by ItemAt, with the colours set at that time, and the
 * cell setters work on what TargetItems lists. Keys and mouse presses are announced by signals
 * before the table handles them.
 */
#include "platform/flex_grid.h"

#include "platform/raster_ops.h"
#include "platform/virtual_keys.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// A twip is 1/1440 inch, so this is a screen of 96 pixels per inch.
constexpr int kTwipsPerPixel = 15;
// These roles keep what the program set where Qt's own value cannot give it back: alignment codes
// 1 and 9, for example, both show as left and centred.
constexpr int kAlignmentRole = Qt::UserRole;
constexpr int kFontNameRole = Qt::UserRole + 1;
constexpr int kRawTextRole = Qt::UserRole + 2;
constexpr int kResizeGrip = 3;  // pixels either side of an edge

// One resolver serves all grids; it is empty until SetFontResolver is called.
std::function<QString(const QString&)>& Resolver() {
    static std::function<QString(const QString&)> resolver;
    return resolver;
}

QColor Colour(int32_t n) { return QColor(RgbFromColorNumber(n)); }
// Red is the lowest byte and blue the third: pure green gives 65280.
int32_t Number(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
// Rounds to the nearest pixel, so 100 twips become 7; a negative size becomes 0.
int Pixels(int twips) { return std::max(0, int(std::lround(twips / double(kTwipsPerPixel)))); }

// Codes run in threes, left, centre, right, and within each top, middle, bottom: 5 is centred at
// the bottom, 6 right at the top. Other codes give left and middle.
Qt::Alignment QtAlignment(int code) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    Qt::Alignment vertical = Qt::AlignVCenter;
    if (code >= 3 && code <= 5) horizontal = Qt::AlignHCenter;
    else if (code >= 6 && code <= 8) horizontal = Qt::AlignRight;
    if (code == 0 || code == 3 || code == 6) vertical = Qt::AlignTop;
    else if (code == 2 || code == 5 || code == 8) vertical = Qt::AlignBottom;
    return horizontal | vertical;
}

// The text as a table cell shows it: a carriage return alone breaks the line.
QString Shown(const QString& raw) {
    QString text = raw;
    // The pair is replaced first; otherwise its '\r' would turn into a second line break.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
    return text;
}

QString ColourName(int32_t n) { return Colour(n).name(); }

// The key codes of the Windows keyboard for the keys the program tests.
int KeyCode(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    // Qt numbers letters and digits as their capital ASCII codes, so the A key gives 65; keys from
    // 0x100 up that are not listed give 0.
    default: return event->key() < 0x100 ? event->key() : 0;
    }
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Without this Qt would hold rows and columns at a least size, and a size of 0 could not hide
    // them.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    // Move events must arrive with no button down, so that the pointer can change shape over an
    // edge.
    viewport()->setMouseTracking(true);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { UserMovedTo(row, col); });
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        // The style sheet is set again only when the selection turns from one cell to a range or
        // back, not at each step of a drag.
        if (RangeSelected() != rangeShown_) ApplyStyleSheet();
    });
    ApplyStyleSheet();
}

bool FlexGrid::RangeSelected() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    return ranges.size() > 1 || (ranges.size() == 1 && (ranges[0].rowCount() > 1 || ranges[0].columnCount() > 1));
}

void FlexGrid::SetFontResolver(std::function<QString(const QString&)> resolver) {
    Resolver() = std::move(resolver);
}

QString FlexGrid::FaceOf(const QString& fontName) {
    // Without a resolver the name is used as the font family unchanged.
    return Resolver() ? Resolver()(fontName) : fontName;
}

QTableWidgetItem* FlexGrid::ItemAt(int row, int col) const {
    // Outside the grid there is no cell, so callers must allow for null.
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return nullptr;
    QTableWidgetItem* cell = item(row, col);
    if (cell) return cell;
    // Even a getter may have to make the cell, which is why this const method changes the table.
    auto* self = const_cast<FlexGrid*>(this);
    cell = new QTableWidgetItem;
    const bool fixed = row < fixedRows_ || col < fixedCols_;
    // The user never makes a fixed cell current; the program may.
    cell->setFlags(Reachable(row, col) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
    cell->setBackground(Colour(fixed ? backColorFixed_ : backColor_));
    cell->setForeground(Colour(fixed ? foreColorFixed_ : foreColor_));
    cell->setData(kAlignmentRole, 9);
    cell->setTextAlignment(QtAlignment(9));
    // The table owns the cell from here on.
    self->setItem(row, col, cell);
    return cell;
}

void FlexGrid::SetRows(int rows) {
    setRowCount(std::max(0, rows));
    // Keeps the current row inside the grid: row 7 becomes 4 when 5 rows are left. An empty grid
    // keeps 0, for which ItemAt answers null.
    row_ = std::clamp(row_, 0, std::max(0, rows - 1));
}

void FlexGrid::SetCols(int cols) {
    setColumnCount(std::max(0, cols));
    col_ = std::clamp(col_, 0, std::max(0, cols - 1));
}

bool FlexGrid::Reachable(int row, int col) const {
    return row >= fixedRows_ && col >= fixedCols_;
}

void FlexGrid::ApplyCellFlags() {
    // Only cells that exist need new flags; ItemAt works them out for those made later. Colours
    // already given to a cell stay.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = item(r, c))
                cell->setFlags(Reachable(r, c) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
}

void FlexGrid::SetFixedRows(int rows) {
    fixedRows_ = std::max(0, rows);
    ApplyCellFlags();
}

void FlexGrid::SetFixedCols(int cols) {
    fixedCols_ = std::max(0, cols);
    // Called for its effect of renewing the flags of the cells.
    SetFixedRows(fixedRows_);
}

void FlexGrid::SetRow(int row) {
    // A row out of range is moved to the nearest one rather than refused.
    row_ = std::clamp(row, 0, std::max(0, rowCount() - 1));
    ShowCurrentCell();
}

void FlexGrid::SetCol(int col) {
    col_ = std::clamp(col, 0, std::max(0, columnCount() - 1));
    ShowCurrentCell();
}

void FlexGrid::ShowCurrentCell() {
    // setCurrentCell emits currentCellChanged before it returns. The flag makes UserMovedTo ignore
    // it, so a move by the program emits neither LeaveCell nor EnterCell.
    movingFromCode_ = true;
    setCurrentCell(row_, col_);
    // The view takes no fixed cell as its current one: it then keeps none, so
    // that a press on the cell it had makes that cell current again.
    if (currentRow() != row_ || currentColumn() != col_) setCurrentIndex(QModelIndex());
    movingFromCode_ = false;
}

void FlexGrid::UserMovedTo(int row, int col) {
    // The row and column are -1 when the view has lost its current cell; the program's cell then
    // stays as it was.
    if (movingFromCode_ || row < 0 || col < 0) return;
    if (!Reachable(row, col) || (row == row_ && col == col_)) return;
    // LeaveCell goes out while `row_` and `col_` still name the old cell, and EnterCell once they
    // name the new one, so a handler reading the current cell gets the right one.
    emit LeaveCell();
    row_ = row;
    col_ = col;
    emit EnterCell();
}

QList<QTableWidgetItem*> FlexGrid::TargetItems() const {
    QList<QTableWidgetItem*> items;
    if (QTableWidgetItem* current = ItemAt(row_, col_)) items << current;
    // Only fill style 1 spreads a change over the selection; otherwise the current cell alone is
    // changed.
    if (fillStyle_ != 1) return items;
    for (const QTableWidgetSelectionRange& range : selectedRanges())
        for (int r = range.topRow(); r <= range.bottomRow(); ++r)
            for (int c = range.leftColumn(); c <= range.rightColumn(); ++c) {
                QTableWidgetItem* cell = ItemAt(r, c);
                // The current cell often lies in the selection as well; the test keeps it from
                // being listed twice.
                if (cell && !items.contains(cell)) items << cell;
            }
    return items;
}

QString FlexGrid::Text() const { return TextMatrix(row_, col_); }

void FlexGrid::SetText(const QString& text) {
    for (QTableWidgetItem* cell : TargetItems()) {
        // The raw text is kept beside the shown one, so that reading it back gives the program its
        // own line breaks.
        cell->setData(kRawTextRole, text);
        cell->setText(Shown(text));
    }
}

QString FlexGrid::TextMatrix(int row, int col) const {
    // Uses item() and not ItemAt, so reading a cell that was never filled makes none and gives an
    // empty text.
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->data(kRawTextRole).toString() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
    // Writes this one cell whatever the fill style or selection; a position outside the grid is
    // ignored.
    if (QTableWidgetItem* cell = ItemAt(row, col)) {
        cell->setData(kRawTextRole, text);
        cell->setText(Shown(text));
    }
}

int FlexGrid::CellAlignment() const {
    const QTableWidgetItem* cell = ItemAt(row_, col_);
    return cell ? cell->data(kAlignmentRole).toInt() : 9;
}

void FlexGrid::SetCellAlignment(int code) {
    for (QTableWidgetItem* cell : TargetItems()) {
        cell->setData(kAlignmentRole, code);
        cell->setTextAlignment(QtAlignment(code));
    }
}

QFont FlexGrid::CellFont(int row, int col) const {
    const QTableWidgetItem* cell = ItemAt(row, col);
    return cell ? cell->font() : font();
}

void FlexGrid::SetCellFont(const std::function<void(QTableWidgetItem*, QFont&)>& change) {
    for (QTableWidgetItem* cell : TargetItems()) {
        // Each cell starts from its own font, so making a range bold leaves different sizes and
        // families in it as they are.
        QFont f = cell->font();
        change(cell, f);
        cell->setFont(f);
    }
}

QString FlexGrid::CellFontName() const {
    const QTableWidgetItem* cell = ItemAt(row_, col_);
    if (!cell) return QString();
    const QString stored = cell->data(kFontNameRole).toString();
    // Answers the name the program asked for, not the face the resolver put in its place; the real
    // family serves for cells never given a name.
    return stored.isEmpty() ? cell->font().family() : stored;
}

void FlexGrid::SetCellFontName(const QString& name) {
    const QString face = FaceOf(name);
    SetCellFont([&](QTableWidgetItem* cell, QFont& f) {
        cell->setData(kFontNameRole, name);
        f.setFamily(face);
    });
}

double FlexGrid::CellFontSize() const { return CellFont(row_, col_).pointSizeF(); }

void FlexGrid::SetCellFontSize(double points) {
    // Qt takes only sizes above zero, so anything smaller than 1 point becomes 1.
    SetCellFont([&](QTableWidgetItem*, QFont& f) { f.setPointSizeF(std::max(1.0, points)); });
}

bool FlexGrid::CellFontBold() const { return CellFont(row_, col_).bold(); }
void FlexGrid::SetCellFontBold(bool on) {
    SetCellFont([&](QTableWidgetItem*, QFont& f) { f.setBold(on); });
}
bool FlexGrid::CellFontItalic() const { return CellFont(row_, col_).italic(); }
void FlexGrid::SetCellFontItalic(bool on) {
    SetCellFont([&](QTableWidgetItem*, QFont& f) { f.setItalic(on); });
}
bool FlexGrid::CellFontUnderline() const { return CellFont(row_, col_).underline(); }
void FlexGrid::SetCellFontUnderline(bool on) {
    SetCellFont([&](QTableWidgetItem*, QFont& f) { f.setUnderline(on); });
}

int32_t FlexGrid::CellBackColor() const {
    const QTableWidgetItem* cell = ItemAt(row_, col_);
    // With no current cell the grid's general colour is the answer.
    return cell ? Number(cell->background().color()) : backColor_;
}

void FlexGrid::SetCellBackColor(int32_t color) {
    for (QTableWidgetItem* cell : TargetItems()) cell->setBackground(Colour(color));
}

int32_t FlexGrid::CellForeColor() const {
    const QTableWidgetItem* cell = ItemAt(row_, col_);
    return cell ? Number(cell->foreground().color()) : foreColor_;
}

void FlexGrid::SetCellForeColor(int32_t color) {
    for (QTableWidgetItem* cell : TargetItems()) cell->setForeground(Colour(color));
}

// Counted from the grid's own corner, frame and scrolling included: a viewport at 1 and a column
// at 50 give 51 pixels, or 765 twips.
int FlexGrid::CellLeft() const { return (viewport()->x() + columnViewportPosition(col_)) * kTwipsPerPixel; }
int FlexGrid::CellTop() const { return (viewport()->y() + rowViewportPosition(row_)) * kTwipsPerPixel; }
int FlexGrid::CellWidth() const { return columnWidth(col_) * kTwipsPerPixel; }
int FlexGrid::CellHeight() const { return rowHeight(row_) * kTwipsPerPixel; }

namespace {
// A size in twips: the one set while the control still shows it, else the pixels shown.
int Twips(const QHash<int, int>& set, int index, int pixels) {
    const auto it = set.find(index);
    // A width set to 100 twips shows as 7 pixels and reads back as 100. Once the user has dragged
    // it to 10 pixels the stored value no longer matches, and the answer is 150.
    return it != set.end() && Pixels(*it) == pixels ? *it : pixels * kTwipsPerPixel;
}
}  // namespace

int FlexGrid::RowHeight(int row) const { return Twips(rowTwips_, row, rowHeight(row)); }
void FlexGrid::SetRowHeight(int row, int twips) {
    rowTwips_[row] = std::max(0, twips);
    setRowHeight(row, Pixels(twips));
}
int FlexGrid::ColWidth(int col) const { return Twips(colTwips_, col, columnWidth(col)); }
void FlexGrid::SetColWidth(int col, int twips) {
    colTwips_[col] = std::max(0, twips);
    setColumnWidth(col, Pixels(twips));
}

void FlexGrid::SetGridLines(int style) {
    gridLines_ = style;
    setShowGrid(style != 0);
    // Style 0 draws no lines, 4 dashes and 5 dots; other values give solid lines.
    setGridStyle(style == 4 ? Qt::DashLine : style == 5 ? Qt::DotLine : Qt::SolidLine);
}

void FlexGrid::SetGridLinesFixed(int style) { gridLinesFixed_ = style; }
void FlexGrid::SetGridLineWidth(int width) { gridLineWidth_ = width; }

void FlexGrid::SetBorderStyle(int style) {
    borderStyle_ = style;
    // A single line in the text colour, on screen and in the table's picture.
    setFrameShape(style != 0 ? QFrame::Box : QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
}

void FlexGrid::SetWordWrap(bool on) { setWordWrap(on); }

void FlexGrid::SetHighLight(int mode) {
    highLight_ = mode;
    ApplyStyleSheet();
}

// ItemAt copies this colour into the cells it makes, so those already there keep theirs.
void FlexGrid::SetBackColor(int32_t c) { backColor_ = c; }
void FlexGrid::SetBackColorFixed(int32_t c) { backColorFixed_ = c; }
// This colour lives in the style sheet, which has to be built again to show it.
void FlexGrid::SetBackColorSel(int32_t c) { backColorSel_ = c; ApplyStyleSheet(); }
void FlexGrid::SetBackColorBkg(int32_t c) { backColorBkg_ = c; ApplyStyleSheet(); }
void FlexGrid::SetForeColor(int32_t c) { foreColor_ = c; }
void FlexGrid::SetForeColorFixed(int32_t c) { foreColorFixed_ = c; }
void FlexGrid::SetForeColorSel(int32_t c) { foreColorSel_ = c; ApplyStyleSheet(); }
void FlexGrid::SetGridColor(int32_t c) { gridColor_ = c; ApplyStyleSheet(); }
void FlexGrid::SetGridColorFixed(int32_t c) { gridColorFixed_ = c; }

void FlexGrid::ApplyStyleSheet() {
    // With highlighting off the selection looks like the other cells; so does
    // the current cell alone, as in the grid this stands for: only a range of
    // cells takes the selection colours.
    rangeShown_ = RangeSelected();
    const bool highlighted = highLight_ != 0 && rangeShown_;
    // Transparent lets the cell's own background show through the selection.
    const QString selectionBack = highlighted ? ColourName(backColorSel_) : QStringLiteral("transparent");
    const QString selectionText = highlighted ? ColourName(foreColorSel_) : ColourName(foreColor_);
    setStyleSheet(QStringLiteral("QTableWidget { background: %1; gridline-color: %2; "
                                 "selection-background-color: %3; selection-color: %4; }")
                      .arg(ColourName(backColorBkg_), ColourName(gridColor_), selectionBack, selectionText));
}

bool FlexGrid::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab is taken here because QWidget::event would use it to move the focus before
        // keyPressEvent is reached. Qt reports Shift+Tab as a key of its own, Backtab, which is
        // announced as Tab with shift state 1.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            emit KeyDown(9, key->key() == Qt::Key_Backtab ? 1 : ShiftState(key->modifiers()));
            return true;
        }
    }
    return QTableWidget::event(event);
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    const int code = KeyCode(event);
    emit KeyDown(code, ShiftState(event->modifiers()));
    // Escape is announced but not handed to the table. The event stays accepted, so a dialog
    // around the grid does not get it either.
    if (code == 27) return;
    QTableWidget::keyPressEvent(event);
}

// Starts a resize when the pointer is on a column edge in the fixed rows or on
// a row edge in the fixed columns; answers whether it is on such an edge.
bool FlexGrid::ResizeAt(const QPoint& at, bool start) {
    if (allowResizing_ == 0) return false;
    // Mode 1 allows columns only, 2 rows only, and other values except 0 both.
    const bool columns = allowResizing_ != 2;
    const bool rows = allowResizing_ != 1;
    // The lower edge of the last fixed row; 0 without fixed rows, so that no point in the viewport
    // counts as being in them.
    const int fixedBottom = fixedRows_ > 0 ? rowViewportPosition(fixedRows_ - 1) + rowHeight(fixedRows_ - 1) : 0;
    const int fixedRight = fixedCols_ > 0 ? columnViewportPosition(fixedCols_ - 1) + columnWidth(fixedCols_ - 1) : 0;
    if (columns && at.y() < fixedBottom)
        for (int c = 0; c < columnCount(); ++c) {
            const int edge = columnViewportPosition(c) + columnWidth(c);
            // An edge at 100 is caught from 97 to 103. The first column that matches wins, so
            // where a column of width 0 shares the edge, the one before it is resized.
            if (std::abs(at.x() - edge) > kResizeGrip) continue;
            // The pointer's place and the old size are kept, and the moves that follow work from
            // these two rather than from the last step.
            if (start) {
                resizingCol_ = c;
                resizeFrom_ = at.x();
                resizeStartSize_ = columnWidth(c);
            }
            return true;
        }
    if (rows && at.x() < fixedRight)
        for (int r = 0; r < rowCount(); ++r) {
            const int edge = rowViewportPosition(r) + rowHeight(r);
            if (std::abs(at.y() - edge) > kResizeGrip) continue;
            if (start) {
                resizingRow_ = r;
                resizeFrom_ = at.y();
                resizeStartSize_ = rowHeight(r);
            }
            return true;
        }
    return false;
}

// Mouse events of a scroll area go to its viewport and pass through here first; answering true
// keeps them from the table's own selection handling.
bool FlexGrid::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int button = mouse->button() == Qt::RightButton ? 2 : mouse->button() == Qt::MiddleButton ? 4 : 1;
        const QPoint at = mouse->position().toPoint();
        // Sent before the table moves the current cell, so a handler still finds the previous one;
        // the position is in viewport pixels.
        emit MouseDown(button, ShiftState(mouse->modifiers()), at.x(), at.y());
        // The right button opens the program's menu; it does not move the current cell.
        if (button == 2) return true;
        if (button == 1 && ResizeAt(at, true)) return true;
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (resizingCol_ >= 0) {
            // A column 60 wide, pressed at 100 and dragged to 112, becomes 72; dragging far left
            // stops at 0. `colTwips_` is not touched, and ColWidth notices the difference by
            // itself.
            setColumnWidth(resizingCol_, std::max(0, resizeStartSize_ + at.x() - resizeFrom_));
            return true;
        }
        if (resizingRow_ >= 0) {
            setRowHeight(resizingRow_, std::max(0, resizeStartSize_ + at.y() - resizeFrom_));
            return true;
        }
        // With no drag under way this only asks whether the pointer is on an edge; nothing is
        // started.
        if (ResizeAt(at, false)) {
            const bool onColumn = at.y() < (fixedRows_ > 0 ? rowViewportPosition(fixedRows_ - 1) + rowHeight(fixedRows_ - 1) : 0);
            viewport()->setCursor(onColumn ? Qt::SplitHCursor : Qt::SplitVCursor);
        } else {
            viewport()->unsetCursor();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (resizingCol_ >= 0 || resizingRow_ >= 0) {
            // Ends the drag. The release is swallowed as its press was, so the table does not see
            // half a click.
            resizingCol_ = resizingRow_ = -1;
            return true;
        }
        break;
    default: break;
    }
    return QTableWidget::viewportEvent(event);
}

}  // namespace pf
