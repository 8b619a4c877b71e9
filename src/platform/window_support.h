#pragma once
// What the program's windows share: places in twips, the program's fonts
// through their aliases, controls made in one line, list rows chosen, and a
// window base that runs its activation procedure when it is shown and whenever
// it becomes active again; the main window as the owner of the others.
#include "platform/twips.h"
#include "platform/window_keys.h"

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QAbstractButton;
class QPushButton;
class QRadioButton;
class QWidget;

namespace pf {

inline int TwipsToPixels(double twips) { return int(twips / 15); }
QFont WindowsFont(const QString& name, double points, bool bold = false);

// How a label sets its caption: wrapped within its size from the top left, or
// on one line, centred in its height.
enum class LabelFlow { Wrapped, OneLine };
QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text = QString(),
                  LabelFlow flow = LabelFlow::Wrapped);
// A button; Enter presses it while it has the focus (window_keys.h).
QPushButton* MakeButton(QWidget* parent, const QString& name, const QRect& place, const QString& text = QString());
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QRect& place, const QString& text = QString());
QRadioButton* MakeOption(QWidget* parent, const QString& name, const QRect& place, const QString& text = QString());
QLineEdit* MakeReadOnlyBox(QWidget* parent, const QString& name, const QRect& place);
// A list in "Courier New" at the size, one row a line, no sorting of its own
// (the program fills it in its order).
QListWidget* MakeList(QWidget* parent, const QString& name, const QRect& place, double points = 8.25);
// The row a list box shows as chosen: its selected row (a row that only has the
// keyboard focus is not chosen). Null / -1 when none.
QListWidgetItem* SelectedItem(const QListWidget* list);
int SelectedRow(const QListWidget* list);
// Selects the row at `position` after a row left the list there: the one that
// followed it, with the three rows after it in view when there are as many;
// the last row when the list ends before it; none in an empty list.
void ReselectAfterRemoval(QListWidget* list, int position);
QComboBox* MakeDropDownList(QWidget* parent, const QString& name, const QRect& place);

// A caption as the window shows it: a carriage return alone breaks the line.
void SetCaption(QLabel* label, const QString& text);
// A read-only box shows the start of its text.
void ShowInBox(QLineEdit* box, const QString& text);
// Qt's window kinds for the designed borders.
enum class Border { ToolWindow, ToolWindowNoControlBox };
void SetBorder(QWidget& window, Border border);

// The background of a button painted with a Windows colour (&H00BBGGRR or a
// system colour &H800000nn).
void SetButtonColour(QPushButton& button, uint32_t windowsColour);
// The style of a push button painted in `back` with a thin `border`: while it
// has the focus its frame is a broad one in a colour that stands out from
// `back`, so that a coach at the keyboard sees where Enter goes.
QString PaintedButtonStyle(const QColor& back, const QColor& border);
// A control with no click of its own that acts on a press (a label standing
// for a button) is marked so: a walk of the window's commands finds it.
void MarkPressable(QWidget& control);
bool IsPressable(const QWidget& control);
// Tab and Shift+Tab through the window's controls in reading order: the
// controls of a frame, top to bottom and along each line left to right, a
// frame's own controls read as one place of its frame.
void TabInReadingOrder(QWidget& window);
// The colour of a Windows colour value.
QColor WindowsColour(uint32_t value);

// A window of the program: Form_Activate runs when the window is first shown
// and on every later activation; closeEvent runs Form_QueryUnload.
class FormWindow : public QDialog {
public:
    explicit FormWindow(QWidget* parent);
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload() {}

    // Held by a handler that may close its own window while events still run
    // (a question, a redisplay): the close hides and unloads the window at
    // once, and a window deleted on close is deleted only after the outermost
    // handler has returned.
    class HandlerScope {
    public:
        explicit HandlerScope(FormWindow& window);
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

    private:
        FormWindow& window_;
    };

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void Unload();

    bool activatedByShow_ = false;
    bool unloaded_ = false;
    int handlerDepth_ = 0;
    bool deleteAfterHandler_ = false;
    bool closedInHandler_ = false;
};

// The main window, or null: the owner of the modeless windows and the window
// that gets the focus back after a drill is opened.
QWidget* MainWindowWidget();
// Moves a window to the place stored for it (twips), inside the screen's
// available area and, where it would cover them, below the main window's menu
// bar and toolbar.
void MoveToStoredPlace(QWidget& window, float leftTwips, float topTwips);
// Places the window, at its present size, in the middle of the main screen.
void CentreOnScreen(QWidget& window);
// Places the window, at its present size, in the middle of the window that
// owns it, so that it opens over what the user is working on; a window without
// an owner in the middle of its screen's available area.
void CentreOnOwner(QWidget& window);
// A folder box as a drive's folder list shows one: the root, each folder down
// to `folder`, then the folders inside it by name; the row of `folder` is the
// current one. Each row holds its folder's path (FolderOfRow).
void FillFolderBox(QListWidget& box, const QString& folder);
QString FolderOfRow(const QListWidgetItem& row);
// The window placement of the system, on a top-level window: its normal
// rectangle in pixels (the rectangle a maximized window goes back to), and its
// placement there, maximized once shown for state 1.
void GetMainWinPlacement(const QWidget& window, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom);
void SetMainWinPlacement(QWidget& window, int32_t left, int32_t top, int32_t width, int32_t height, int16_t state);

// The program keeps one modeless window of a kind beside the main window: the
// one shown is brought forward; otherwise `make` builds one (owned by the main
// window), kept in `loaded`, and it is shown. Answers the window.
template <class W, class Make>
W* ShowOrRaise(QPointer<W>& loaded, Make&& make) {
    if (loaded && loaded->isVisible()) {
        loaded->raise();
    } else {
        loaded = make(MainWindowWidget());
        loaded->show();
    }
    loaded->activateWindow();
    return loaded;
}

// Runs a handler step that traps run-time errors (the report, then the next step).
void Trapped(const std::function<void()>& step);

}  // namespace pf
