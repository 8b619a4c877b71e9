/*
 * Builds the controls of the program's forms, runs the forms' handlers at the right moments and
 * puts windows in their places. The Make functions create a control with name and rectangle in one
 * step and leave it to its parent. FormWindow ties Form_Activate and Form_QueryUnload to Qt's
 * show, activation and close events, with flags that keep one event from running a handler twice,
 * and HandlerScope puts off the deletion of a window closed by its own handler. The placement
 * functions come last; they work with the window's current size, so a window is sized before it is
 * placed.
 */
#include "platform/window_support.h"

#include "core/error_report.h"
#include "core/main_window_services.h"
#include "platform/font_names.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>

namespace pf {

QFont WindowsFont(const QString& windowsName, double points, bool bold) {
    QString name = windowsName;
    QFont font(CheckFontName(name, QFontDatabase::families()));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

namespace {
// Gives back the pointer in its own type, so a Make function can create, name and place a control
// in one expression and still set what only that type has.
template <typename T>
T* Named(T* control, const QString& name, const QRect& place) {
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}
}  // namespace

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text, LabelFlow flow) {
    auto* label = Named(new QLabel(text, parent), name, place);
    if (flow == LabelFlow::Wrapped) {
        label->setWordWrap(true);
        // A label centres its text vertically by default, which would let a short text float in a
        // tall wrapped label.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QRect& place, const QString& text) {
    return Named(new QPushButton(text, parent), name, place);
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QRect& place, const QString& text) {
    return Named(new QCheckBox(text, parent), name, place);
}

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QRect& place, const QString& text) {
    return Named(new QRadioButton(text, parent), name, place);
}

QLineEdit* MakeReadOnlyBox(QWidget* parent, const QString& name, const QRect& place) {
    auto* box = Named(new QLineEdit(parent), name, place);
    box->setReadOnly(true);
    box->setFont(WindowsFont("Courier New", 8.25));
    return box;
}

QListWidget* MakeList(QWidget* parent, const QString& name, const QRect& place, double points) {
    auto* list = Named(new QListWidget(parent), name, place);
    list->setFont(WindowsFont("Courier New", points));
    // The list measures one row and takes its height for all, which keeps long lists quick but
    // asks for rows of equal height.
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// Goes by the selection, not by the current row, since a list can have a current row with nothing
// selected.
QListWidgetItem* SelectedItem(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

int SelectedRow(const QListWidget* list) {
    QListWidgetItem* item = SelectedItem(list);
    return item ? list->row(item) : -1;
}

// Called after the removal, with the row the removed item had. With 5 rows left and position 5 the
// last row, 4, is chosen; an empty list is left alone.
void ReselectAfterRemoval(QListWidget* list, int position) {
    const int c = list->count();
    if (position > c - 1) {
        if (c > 0) list->setCurrentRow(c - 1);
    } else if (position + 3 < c) {
        // Going three rows further first scrolls them into view, so that the rows after the chosen
        // one can be seen: with 10 rows and position 4 the current row is 7, then 4. Handlers of
        // the list's signals see both changes.
        list->setCurrentRow(position + 3);
        list->setCurrentRow(position);
    } else {
        list->setCurrentRow(position);
    }
}

QComboBox* MakeDropDownList(QWidget* parent, const QString& name, const QRect& place) {
    auto* combo = Named(new QComboBox(parent), name, place);
    combo->setEditable(false);
    return combo;
}

void SetCaption(QLabel* label, const QString& text) {
    QString shown = text;
    // The pair has to go first; replacing CR alone before it would turn each CR LF into two line
    // ends.
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    label->setText(shown);
}

void ShowInBox(QLineEdit* box, const QString& text) {
    box->setText(text);
    // Setting the text leaves the cursor at its end, and a text longer than the box would show its
    // tail.
    box->setCursorPosition(0);
}

void SetBorder(QWidget& window, Border border) {
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (border == Border::ToolWindow) flags |= Qt::WindowCloseButtonHint;
    // Qt hides a window whose flags change, so this belongs before the window is shown.
    window.setWindowFlags(flags);
}

QColor WindowsColour(uint32_t value) {
    // With the top bit set, the low byte is the number of a system colour, not a part of one.
    if (value & 0x80000000u) {
        switch (value & 0xFF) {
            case 0x14: return QColor(255, 255, 255);  // 3-D highlight
            case 0x0F: return QColor(212, 208, 200);  // button face
            default: return QColor(212, 208, 200);
        }
    }
    // Red is in the lowest byte: 0x0080FF gives red 255, green 128 and blue 0.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

namespace {

// Blue, or a deep pink on a bluish back: the one farther from the back.
QColor FocusFrameColour(const QColor& back) {
    const QColor blue(16, 96, 255), pink(230, 0, 120);
    const auto distance = [&back](const QColor& c) {
        return std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) + std::abs(c.blue() - back.blue());
    };
    // On the button-face grey (212, 208, 200) blue is 363 away and pink 306, so blue is taken; on
    // pure blue it is 112 against 365, and pink wins.
    return distance(blue) >= distance(pink) ? blue : pink;
}

}  // namespace

QString PaintedButtonStyle(const QColor& back, const QColor& border) {
    return QString("QPushButton { background-color: %1; border: 1px solid %2; }"
                   "QPushButton:focus { border: 2px solid %3; }")
        .arg(back.name(), border.name(), FocusFrameColour(back).name());
}

void SetButtonColour(QPushButton& button, uint32_t windowsColour) {
    // Replaces any style sheet the button had before.
    button.setStyleSheet(PaintedButtonStyle(WindowsColour(windowsColour), QColor(0x80, 0x80, 0x80)));
}

void MarkPressable(QWidget& control) { control.setProperty("pressable", true); }
// A control that was never marked has no such property and reads as false.
bool IsPressable(const QWidget& control) { return control.property("pressable").toBool(); }

namespace {

// The child widgets of `parent` in reading order: by lines, a line starting
// with the highest child not yet placed and holding the children whose tops
// lie above the middle of its first line of text (a tall list beside buttons
// is no line of its own), each line left to right.
QList<QWidget*> ChildrenInReadingOrder(const QWidget& parent) {
    QList<QWidget*> rest = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Dialogs owned by the parent are its children too, but have a Tab order of their own.
    rest.removeIf([](const QWidget* w) { return w->isWindow(); });
    std::stable_sort(rest.begin(), rest.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    QList<QWidget*> order;
    while (!rest.isEmpty()) {
        constexpr int kTextLine = 20;
        // A list at 100 that is 200 high counts only its first 20 pixels, so the middle is 110: a
        // button at 108 shares its line, one at 140 starts a later one. The first child always
        // meets the limit itself, so every round takes at least one and the loop ends.
        const int middle = rest.first()->y() + std::min(rest.first()->height(), kTextLine) / 2;
        QList<QWidget*> line;
        for (QWidget* w : rest)
            if (w->y() <= middle) line << w;
        for (QWidget* w : line) rest.removeOne(w);
        std::stable_sort(line.begin(), line.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        order << line;
    }
    return order;
}

// The controls Tab stops at inside `parent`, in reading order; a control that
// takes Tab keeps its own parts (a combo box's text) to itself.
void AppendTabStops(const QWidget& parent, QList<QWidget*>& stops) {
    for (QWidget* child : ChildrenInReadingOrder(parent)) {
        if (child->focusPolicy() & Qt::TabFocus) stops << child;
        else AppendTabStops(*child, stops);
    }
}

}  // namespace

void TabInReadingOrder(QWidget& window) {
    QList<QWidget*> stops;
    AppendTabStops(window, stops);
    // Chains each stop to the one before it; with fewer than two there is nothing to order.
    for (qsizetype k = 1; k < stops.size(); ++k) QWidget::setTabOrder(stops[k - 1], stops[k]);
}

FormWindow::FormWindow(QWidget* parent) : QDialog(parent) {}

void FormWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimized window is restored,
    // and are not a new showing of the form.
    if (event->spontaneous()) return;
    // Set before the handler runs, so that the activation that comes with the show does not run
    // Form_Activate a second time.
    activatedByShow_ = true;
    Form_Activate();
    // Comes after Form_Activate, so that controls the handler moves or adds are in the order too.
    TabInReadingOrder(*this);
}

void FormWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow()) {
        // Once the window has lost the activation, the next one is a real return to it and runs
        // the handler.
        activatedByShow_ = false;
    } else if (activatedByShow_) {
        activatedByShow_ = false;  // the show ran it already
    } else if (isVisible()) {
        Form_Activate();
    }
}

void FormWindow::Unload() {
    if (unloaded_) return;
    // Set before the handler, so a close from inside Form_QueryUnload does not run it again. The
    // same flag covers a close that comes through both closeEvent and done, as QDialog's own close
    // handling rejects the dialog.
    unloaded_ = true;
    Form_QueryUnload();
    if (handlerDepth_ > 0) closedInHandler_ = true;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    Unload();
    QDialog::closeEvent(event);
}

void FormWindow::done(int result) {
    // Runs first, while the dialog has not yet been hidden by QDialog.
    Unload();
    QDialog::done(result);
}

// Only the outermost scope takes the delete-on-close attribute away and remembers it; nested ones
// just count. Without this, a handler that closes its window could go on running in a window
// marked for deletion.
FormWindow::HandlerScope::HandlerScope(FormWindow& window) : window_(window) {
    if (window_.handlerDepth_++ > 0) return;
    window_.deleteAfterHandler_ = window_.testAttribute(Qt::WA_DeleteOnClose);
    window_.closedInHandler_ = false;
    window_.setAttribute(Qt::WA_DeleteOnClose, false);
}

FormWindow::HandlerScope::~HandlerScope() {
    if (--window_.handlerDepth_ > 0 || !window_.deleteAfterHandler_) return;
    // A window closed meanwhile is deleted once control is back in the event loop; one still open,
    // or shown again, gets its attribute back.
    if (window_.closedInHandler_ && !window_.isVisible()) window_.deleteLater();
    else window_.setAttribute(Qt::WA_DeleteOnClose, true);
}

QWidget* MainWindowWidget() { return MainWindow().Window(); }

void CentreOnScreen(QWidget& window) {
    // Subtracting the window's own centre turns a centre into a top left corner: 400 by 300 on a
    // 1920 by 1080 screen goes to 760, 390.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->geometry().center() - window.rect().center());
}

void CentreOnOwner(QWidget& window) {
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    QRect area = owner ? owner->frameGeometry() : QRect();
    // Without an owner, or with one that has no area, the window is centred on its screen, less
    // the space of task bars.
    if (area.isEmpty() && window.screen()) area = window.screen()->availableGeometry();
    window.move(area.center() - window.rect().center());
}

// Lists the path down to the folder, then its subfolders indented deeper. For /usr/share/doc the
// rows are /, usr, share and doc, followed by what doc contains. Each row carries its full path as
// data, which FolderOfRow reads back, so the indented caption never has to be parsed.
void FillFolderBox(QListWidget& box, const QString& folder) {
    box.clear();
    const auto add = [&box](const QString& caption, const QString& path) {
        auto* item = new QListWidgetItem(caption, &box);
        item->setData(Qt::UserRole, path);
        item->setIcon(box.style()->standardIcon(QStyle::SP_DirIcon));
    };
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    QString path = QDir::rootPath();
    add(path, path);
    for (const QString& part : clean.split('/', Qt::SkipEmptyParts)) {
        path = QDir::cleanPath(path + "/" + part);
        add(QString(2, ' ') + part, path);
    }
    // Has to come before the subfolders are added, while the last row is still the folder itself.
    box.setCurrentRow(box.count() - 1);
    for (const QString& sub : QDir(clean).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        add(QString(4, ' ') + sub, QDir::cleanPath(clean + "/" + sub));
}

QString FolderOfRow(const QListWidgetItem& row) { return row.data(Qt::UserRole).toString(); }

void MoveToStoredPlace(QWidget& window, float leftTwips, float topTwips) {
    QPoint place(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
    // A stored place may lie on a screen that is no longer there; the main window's screen is
    // taken then, and the primary one if that fails too.
    QScreen* screen = QGuiApplication::screenAt(place);
    if (!screen) screen = QGuiApplication::screenAt(MainWindow().Geometry().center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // The right limit is area.right() + 1 because QRect's right is its last column: 400 pixels
        // in a 1920 wide area may start at 1520 at most. The inner max keeps the limits in order
        // for a window wider than the area, which then starts at the left edge.
        place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - window.width())));
        place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - window.height())));
    }
    // The menu bar and the toolbar lie above the main window's controls.
    const QRect band = MainWindow().CommandBand();
    // Done after the clamping, so staying clear of the band has the last word; the window goes to
    // the first row below it.
    if (QRect(place, window.size()).intersects(band)) place.setY(band.top() + band.height());
    window.move(place);
}

// The placement is the system's: left and top are those of the window's frame
// (its title bar included), width and height those of its inside. A maximized
// window gives its normal rectangle, with the frame it has.
void GetMainWinPlacement(const QWidget& window, int32_t& left, int32_t& top, int32_t& right,
                         int32_t& bottom) {
    const QRect inside = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    const QPoint frame = window.geometry().topLeft() - window.frameGeometry().topLeft();
    left = inside.left() - frame.x();
    top = inside.top() - frame.y();
    // Right and bottom lie just past the inside's size counted from the frame's corner, so right
    // minus left is the width SetMainWinPlacement takes. An inside at 108, 130 with a frame of 8
    // and 30 gives 100, 100, and a width of 640 gives 740 as right.
    right = left + inside.width();
    bottom = top + inside.height();
}

namespace {

// Maximizes a window once it is shown at its normal place, which the window
// system then keeps as the place it goes back to when restored.
class MaximizeWhenShown : public QObject {
public:
    explicit MaximizeWhenShown(QObject* window) : QObject(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* window = static_cast<QWidget*>(watched);
        // Removed at the first show, so that a later hide and show does not maximize the window
        // again.
        window->removeEventFilter(this);
        // Waits until the show has been handled; with the window as context, the call is dropped
        // if the window is gone by then.
        QTimer::singleShot(0, window, [window] { window->setWindowState(window->windowState() | Qt::WindowMaximized); });
        // The filter is still running here, so it must not be deleted on the spot.
        deleteLater();
        return false;
    }
};

}  // namespace

void SetMainWinPlacement(QWidget& window, int32_t left, int32_t top, int32_t width,
                         int32_t height, int16_t state) {
    // Back to normal first, so that size and place become those of the restored window, also when
    // it is maximized now.
    window.setWindowState(Qt::WindowNoState);
    window.resize(width, height);
    // A move places the frame, so the title bar of a window at the screen's
    // top stays on the screen.
    window.move(left, top);
    // Only state 1 maximizes; with any other the window stays at its normal place.
    if (state != 1) return;
    if (window.isVisible()) window.setWindowState(Qt::WindowMaximized);
    else window.installEventFilter(new MaximizeWhenShown(&window));
}


void Trapped(const std::function<void()>& step) { GuardedStep(step); }

}  // namespace pf
