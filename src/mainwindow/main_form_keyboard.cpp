// The window's keyboard order. Tab and Shift+Tab go from text to text of the
// sheet in reading order, through the practice table's cells, then through
// the controls of the palette; never to a caption, a hidden control or one
// the window does not show.
#include "mainwindow/main_form.h"

#include "mainwindow/main_form_sheet_view.h"
#include "platform/flex_grid.h"

#include <QApplication>
#include <QScrollBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace pf {

namespace {

// Shown, enabled and not cut away by the window or a parent.
bool InSight(const QWidget* control) {
    return control->isVisible() && control->isEnabled() && !control->visibleRegion().isEmpty();
}

// A text of the sheet the coach types into. A header box drawn without a
// frame is a caption of the header: a click still edits it, Tab passes it.
bool SheetText(const QWidget* control) {
    const QString name = control->objectName();
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        if (box->isReadOnly()) return false;
        if (name.startsWith("HeaderBox(")) return box->hasFrame();
        return name.startsWith("tbText(");
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return !memo->isReadOnly() && name.startsWith("tbText(");
    if (const auto* rich = qobject_cast<const QTextEdit*>(control)) return !rich->isReadOnly() && name == "RTF1";
    return false;
}

// Shown and enabled; scrolled out of the sheet or not.
bool OnSheet(const QWidget* control) { return control->isVisible() && control->isEnabled(); }

bool TakesTab(const QWidget* control) { return (control->focusPolicy() & Qt::TabFocus) != 0; }

// Top to bottom, and left to right along a line, in `area`'s coordinates.
void SortInReadingOrder(QList<QWidget*>& controls, const QWidget* area) {
    std::stable_sort(controls.begin(), controls.end(), [area](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapTo(area, QPoint(0, 0)), pb = b->mapTo(area, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
}

// Left to right by columns, each column top to bottom, in `area`'s
// coordinates: a control stands in the column of the controls before it
// while its left edge lies left of the middle of the column's first one.
void SortByColumns(QList<QWidget*>& controls, const QWidget* area) {
    const auto left = [area](const QWidget* w) { return w->mapTo(area, QPoint(0, 0)).x(); };
    const auto top = [area](const QWidget* w) { return w->mapTo(area, QPoint(0, 0)).y(); };
    std::stable_sort(controls.begin(), controls.end(), [&](const QWidget* a, const QWidget* b) { return left(a) < left(b); });
    QList<QWidget*> sorted;
    for (qsizetype first = 0; first < controls.size();) {
        const int middle = left(controls[first]) + controls[first]->width() / 2;
        qsizetype end = first + 1;
        while (end < controls.size() && left(controls[end]) < middle) ++end;
        QList<QWidget*> column = controls.mid(first, end - first);
        std::stable_sort(column.begin(), column.end(), [&](const QWidget* a, const QWidget* b) { return top(a) < top(b); });
        sorted << column;
        first = end;
    }
    controls = sorted;
}

enum class PanelReading { ByRows, ByColumns };

// The controls inside `area` that Tab stops at, in the panel's order.
QList<QWidget*> PanelOrder(const QWidget* area, PanelReading reading) {
    QList<QWidget*> order;
    if (!area || !InSight(area)) return order;
    for (QWidget* control : area->findChildren<QWidget*>())
        if (TakesTab(control) && InSight(control) && !control->focusProxy()) order << control;
    // A box's own parts (a combo box's text) are the box's place.
    order.removeIf([&order](const QWidget* control) {
        return std::any_of(order.begin(), order.end(), [control](const QWidget* o) { return o != control && o->isAncestorOf(control); });
    });
    if (reading == PanelReading::ByColumns) SortByColumns(order, area);
    else SortInReadingOrder(order, area);
    return order;
}

// Where a control outside the order (the rink) stands in it: the place
// before the first stop after it in reading order on the sheet, so that Tab
// goes on from there; off the sheet, the order's end (Tab starts at its
// first stop, Shift+Tab at its last).
qsizetype PlaceInOrder(const QList<QWidget*>& order, const QWidget* from, const QWidget* sheet, bool backwards) {
    const qsizetype n = order.size();
    if (!sheet || !sheet->isAncestorOf(from)) return backwards ? 0 : n - 1;
    const QPoint p = from->mapTo(sheet, QPoint(0, 0));
    qsizetype after = 0;
    while (after < n && sheet->isAncestorOf(order[after])) {
        const QPoint q = order[after]->mapTo(sheet, QPoint(0, 0));
        if (q.y() > p.y() || (q.y() == p.y() && q.x() > p.x())) break;
        ++after;
    }
    // Tab goes to `after`, Shift+Tab to the stop before it.
    return backwards ? after % n : (after + n - 1) % n;
}

}  // namespace

QList<QWidget*> MainForm::KeyboardOrder() const {
    QList<QWidget*> sheet;
    if (DrillBox && InSight(DrillBox)) {
        for (QWidget* control : DrillBox->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (SheetText(control) && OnSheet(control)) sheet << control;
        // The practice table is one place in the order; its cells are walked inside it.
        if (auto* grid = Find<FlexGrid>("FlexGrid"); grid && OnSheet(grid)) sheet << grid;
        SortInReadingOrder(sheet, DrillBox);
    }
    QList<QWidget*> order = sheet;
    // The tutorial's box reads as text; the palette's buttons stand in columns.
    order << PanelOrder(Ctl("TutorialBox"), PanelReading::ByRows);
    for (const char* palette : {"ButtonBox", "ButtonBox2"}) order << PanelOrder(Ctl(palette), PanelReading::ByColumns);
    return order;
}

void MainForm::ScrollSheetTo(const QWidget* control) {
    if (!VScroll || !VScroll->isVisible() || control->parentWidget() != DrillBox) return;
    constexpr int kMargin = 4;
    const QRect place = control->geometry();
    int by = 0;
    if (place.bottom() + kMargin > DrillBox->height()) by = place.bottom() + kMargin - DrillBox->height();
    // Its top in sight before its bottom: a text taller than the sheet starts at the top.
    if (place.top() - by < kMargin) by = place.top() - kMargin;
    if (by != 0) VScroll->setValue(std::clamp(VScroll->value() + by, VScroll->minimum(), VScroll->maximum()));
}

void MainForm::FocusBeyond(QWidget* from, bool backwards) {
    const QList<QWidget*> order = KeyboardOrder();
    if (order.isEmpty()) return;
    qsizetype at = -1;
    for (qsizetype i = 0; i < order.size() && at < 0; ++i)
        if (order[i] == from || order[i]->isAncestorOf(from)) at = i;
    const qsizetype n = order.size();
    if (at < 0) at = PlaceInOrder(order, from, DrillBox, backwards);
    for (qsizetype k = 1; k <= n; ++k) {
        QWidget* next = order[(at + (backwards ? n - k : k)) % n];
        // A text of the sheet scrolled away comes into sight first; one that cannot is passed.
        ScrollSheetTo(next);
        if (!InSight(next)) continue;
        if (qobject_cast<FlexGrid*>(next)) EnterPracticeTable(backwards);
        else next->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return;
    }
}

bool MainForm::focusNextPrevChild(bool next) {
    QWidget* from = QApplication::focusWidget();
    // A control hidden while it held the focus hands it on as Qt's own order says.
    if (!from || !from->isVisible() || from->window() != this) return QMainWindow::focusNextPrevChild(next);
    // The practice table's cell editor stands for the table.
    if (from == Ctl("FlexTextBox")) from = Ctl("FlexGrid");
    FocusBeyond(from, !next);
    return true;
}

}  // namespace pf
