// The sheet's texts on the main window's controls: focus, keys and mouse of
// the text fields, header boxes, category pickers, description, text-format
// panel and practice table go to the sheet's handlers, and what is typed
// reaches the sheet record and the laid-out sheet at once.
#include "mainwindow/main_form.h"

#include "drills/sheet_record.h"
#include "mainwindow/main_form_sheet_view.h"
#include "mainwindow/main_form_work_area.h"
#include "platform/flex_grid.h"
#include "platform/rich_text.h"
#include "platform/up_down.h"
#include "platform/window_support.h"
#include "sheet/category_pickers.h"
#include "sheet/description.h"
#include "sheet/practice_table.h"
#include "sheet/practice_table_commands.h"
#include "sheet/sheet_fields.h"
#include "sheet/sheet_text_boxes.h"
#include "sheet/text_format_panel.h"
#include "sheet/text_size_steps.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <memory>
#include <utility>

namespace pf {

namespace {

// The focus moved between the window's own controls (not back from a menu or
// another window, which is no new focus).
bool OwnFocusMove(const QEvent* event) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

int16_t ShiftOf(Qt::KeyboardModifiers m) {
    return int16_t((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0));
}

// The character code a key press types, 27 for Esc, 0 when it types none.
int16_t KeyAscii(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Escape) return 27;
    // Tab and Shift+Tab move the focus: they type nothing.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return 0;
    const QString text = key->text();
    return text.size() == 1 ? int16_t(text[0].unicode()) : 0;
}

int16_t KeyCode(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Escape) return 27;
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return kTabKey;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return 13;
    if (key->key() == Qt::Key_Delete) return 46;
    return int16_t(key->key() < 0x100 ? key->key() : 0);
}

int16_t Button(const QMouseEvent* mouse) {
    return mouse->button() == Qt::RightButton ? 2 : mouse->button() == Qt::MiddleButton ? 4 : 1;
}

// A text of the window that takes the focus runs the window's activation first
// when it has not run (no activation event without a window manager).
void ActivateWithFocus() {
    if (gMainForm) gMainForm->ActivateOnFocus();
}

// The sheet box text fields and header boxes: focus and keys.
// A box becomes the active text when it takes the focus, also when the focus
// comes with the window becoming active (a click into a window that was not
// active, which without a window manager becomes active only when asked).
class SheetBoxRelay : public QObject {
public:
    SheetBoxRelay(QObject* parent, bool header, int16_t index) : QObject(parent), header_(header), index_(index) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            Announce();
            break;
        case QEvent::MouseButtonPress:
            if (!box->isActiveWindow()) box->activateWindow();
            break;
        case QEvent::FocusOut:
            if (!OwnFocusMove(event)) break;
            announced_ = false;
            header_ ? HeaderBox_LostFocus(index_) : tbText_LostFocus(index_);
            break;
        case QEvent::KeyPress: {
            const int16_t ascii = KeyAscii(static_cast<QKeyEvent*>(event));
            if (ascii != 0) header_ ? HeaderBox_KeyPress(index_, ascii) : tbText_KeyPress(index_, ascii);
            break;
        }
        default: break;
        }
        return false;
    }

private:
    void Announce() {
        if (announced_) return;
        announced_ = true;
        ActivateWithFocus();
        header_ ? HeaderBox_GotFocus(index_) : tbText_GotFocus(index_);
    }
    bool header_;
    int16_t index_;
    bool announced_ = false;  // GotFocus ran for the focus the box holds
};

// One function for the events a control raises, the control itself untouched
// unless the function says the event is done.
class EventRelay : public QObject {
public:
    using Handler = std::function<bool(QEvent*)>;
    EventRelay(QObject* parent, Handler handler) : QObject(parent), handler_(std::move(handler)) {}
    bool eventFilter(QObject*, QEvent* event) override { return handler_(event); }

private:
    Handler handler_;
};

void Relay(QWidget* control, EventRelay::Handler handler) {
    if (control) control->installEventFilter(new EventRelay(control, std::move(handler)));
}

}  // namespace

void MainForm::ConnectSheetEvents() {
    ConnectSheetBoxes();
    ConnectCategoryPickers();
    // The wheel over the sheet, or over a control of it that has nothing of its
    // own to scroll, moves the sheet's scroll bar as the wheel over the bar does.
    Relay(DrillBox, [this](QEvent* event) {
        if (event->type() != QEvent::Wheel || !VScroll->isVisible() || !VScroll->isEnabled()) return false;
        QCoreApplication::sendEvent(VScroll, event);
        return true;
    });
    ConnectDescription();
    ConnectTextPanel();
    ConnectPracticeTableEvents();
}

// The sheet box text fields and the header boxes.
void MainForm::ConnectSheetBoxes() {
    SheetRecord& record = TheSheetRecord();
    for (int16_t n = 1; n <= 25; ++n) {
        QWidget* box = Ctl(QString("tbText(%1)").arg(n));
        box->installEventFilter(new SheetBoxRelay(box, false, n));
        const auto keep = [n, &record](const QString& text) {
            TheWorkAreaWindow().sheet.tbText[n].text = text;
            record.tbText[n].text = text;
        };
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            connect(line, &QLineEdit::textChanged, this, keep);
            connect(line, &QLineEdit::textEdited, this, [] { MarkSheetTyped(); });
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) {
            connect(memo, &QPlainTextEdit::textChanged, this, [memo, keep] { keep(memo->toPlainText()); });
        }
    }
    for (int16_t n = 1; n <= 36; ++n) {
        auto* box = static_cast<QLineEdit*>(Ctl(QString("HeaderBox(%1)").arg(n)));
        box->installEventFilter(new SheetBoxRelay(box, true, n));
        connect(box, &QLineEdit::textChanged, this, [n, &record](const QString& text) { record.HeaderBox[n].text = text; });
        connect(box, &QLineEdit::textEdited, this, [] { MarkSheetTyped(); });
    }
}

void MainForm::ConnectCategoryPickers() {
    for (int16_t n = 1; n <= 2; ++n) {
        // The arrow takes its clicks: they never reach the sheet behind it.
        Relay(Ctl(QString("CatArrow(%1)").arg(n)), [n](QEvent* event) {
            switch (event->type()) {
            case QEvent::MouseButtonPress: CatArrow_Click(n); return true;
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick: return true;
            default: return false;
            }
        });
        MarkPressable(*Ctl(QString("CatArrow(%1)").arg(n)));
        auto* list = static_cast<QListWidget*>(Ctl(QString("CatList(%1)").arg(n)));
        connect(list, &QListWidget::currentRowChanged, this, [n](int row) {
            if (row >= 0) CatList_Click(n);
        });
        connect(list, &QListWidget::itemClicked, this, [n] { CatList_Click(n); });
        Relay(list, [n](QEvent* event) {
            if (event->type() == QEvent::FocusOut && OwnFocusMove(event)) CatList_LostFocus(n);
            if (event->type() == QEvent::KeyPress) {
                auto* key = static_cast<QKeyEvent*>(event);
                CatList_KeyDown(n, KeyCode(key), ShiftOf(key->modifiers()));
            }
            return false;
        });
    }
}

// The description and its menu, and the practice table's menu.
void MainForm::ConnectDescription() {
    SheetRecord& record = TheSheetRecord();
    auto* description = static_cast<RichTextBox*>(Ctl("RTF1"));
    connect(description, &RichTextBox::Change, this, [description, &record] {
        const QString text = description->TextRTF();
        description->setProperty("shownText", text);
        TheWorkAreaWindow().sheet.RTF1.text = text;
        record.RTF1.textRTF = text;
        RTF1_Change();
    });
    connect(description, &RichTextBox::GotFocus, this, [] {
        ActivateWithFocus();
        RTF1_GotFocus();
    });
    connect(description, &RichTextBox::KeyPress, this, [](int key) { RTF1_KeyPress(int16_t(key)); });
    connect(description, &RichTextBox::MouseDown, this,
            [](int button, int shift, int x, int y) { RTF1_MouseDown(int16_t(button), int16_t(shift), x, y); });
    connect(description, &RichTextBox::SelChange, this, [] { RTF1_SelChange(); });
    const std::pair<const char*, void (*)()> menuHandlers[] = {
        {"mnuRTFUndo", mnuRTFUndo_Click},       {"mnuRTFCopy", mnuRTFCopy_Click},
        {"mnuRTFCut", mnuRTFCut_Click},         {"mnuRTFPaste", mnuRTFPaste_Click},
        {"mnuRtfDelete", mnuRtfDelete_Click},   {"mnuRTFFont", mnuRTFFont_Click},
        {"mnuDescLine", mnuDescLine_Click},     {"mnuFlexAutoFill", mnuFlexAutoFill_Click},
        {"mnuFlexCellResize", mnuFlexCellResize_Click}, {"mnuFlexClearSelect", mnuFlexClearSelect_Click},
        {"mnuFlexClear", mnuFlexClear_Click},   {"mnuAddFlexGrid", mnuAddFlexGrid_Click},
    };
    for (const auto& [name, handler] : menuHandlers)
        if (QAction* item = Menu(name)) connect(item, &QAction::triggered, this, handler);
}

void MainForm::ConnectTextPanel() {
    const std::pair<const char*, TextStyle> styles[] = {
        {"Bold", TextStyle::Bold}, {"Italic", TextStyle::Italic}, {"Underline", TextStyle::Underline}};
    for (const auto& [name, style] : styles)
        Relay(Ctl(name), [style = style](QEvent* event) {
            // A style set by the handler is not toggled again by the box.
            if (event->type() == QEvent::MouseButtonPress) return !StyleBox_MouseDown(style);
            return false;
        });
    for (const char* name : {"Bold", "Italic", "Underline", "FontList", "Text2", "TextColorCombo"})
        Relay(Ctl(name), [](QEvent* event) {
            if (event->type() == QEvent::KeyPress) {
                auto* key = static_cast<QKeyEvent*>(event);
                TextPanel_KeyDown(KeyCode(key), ShiftOf(key->modifiers()));
            }
            return false;
        });
    // A font picked in the open list is chosen, the one shown included; the
    // box left by the keyboard (Enter in its text) with the font it showed
    // chooses nothing.
    auto chosenInList = std::make_shared<bool>(false);
    const auto noteChoice = [chosenInList](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease) *chosenInList = true;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) *chosenInList = true;
        }
        return false;
    };
    Relay(FontList->view(), noteChoice);
    Relay(FontList->view()->viewport(), noteChoice);
    connect(FontList, &QComboBox::activated, this, [this, chosenInList](int index) {
        const bool picked = std::exchange(*chosenInList, false);
        if (picked ||
            FontList->itemText(index).compare(FontList->property(kShownFont).toString(), Qt::CaseInsensitive) != 0)
            FontList_Click();
    });
    connect(TextColorCombo, &QComboBox::activated, this, [] { TextColorCombo_Click(); });
    auto* upDown = static_cast<UpDown*>(Ctl("UpDown1"));
    connect(upDown, &UpDown::UpClick, this, [] { UpDown1_UpClick(); });
    connect(upDown, &UpDown::DownClick, this, [] { UpDown1_DownClick(); });
    connect(static_cast<QPushButton*>(Ctl("TextConfgExit")), &QPushButton::clicked, this, [] { TextConfgExit_Click(); });
}

// The practice table and its cell editor.
void MainForm::ConnectPracticeTableEvents() {
    auto* grid = static_cast<FlexGrid*>(Ctl("FlexGrid"));
    // The keyboard reaches the table through its cells (KeyboardOrder), never the table itself.
    grid->setFocusPolicy(Qt::ClickFocus);
    connect(grid, &FlexGrid::EnterCell, this, [] { FlexGrid_EnterCell(); });
    connect(grid, &FlexGrid::LeaveCell, this, [] { FlexGrid_LeaveCell(); });
    connect(grid, &FlexGrid::KeyDown, this, [](int key, int shift) { FlexGrid_KeyDown(int16_t(key), int16_t(shift)); });
    connect(grid, &FlexGrid::MouseDown, this,
            [](int button, int shift, int x, int y) { FlexGrid_MouseDown(int16_t(button), int16_t(shift), x, y); });
    auto* editor = static_cast<QLineEdit*>(Ctl("FlexTextBox"));
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    connect(editor, &QLineEdit::textEdited, this, [] { FlexTextBox_Change(); });
    Relay(editor, [](QEvent* event) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const int16_t code = KeyCode(key);
            // Shift+Tab arrives as Backtab, with or without the shift state.
            const int16_t shift = key->key() == Qt::Key_Backtab ? 1 : ShiftOf(key->modifiers());
            FlexTextBox_KeyDown(code, shift);
            // Tab moves between the cells, never to the window's next control.
            return code == kTabKey;
        } else if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            FlexTextBox_MouseDown(Button(mouse), ShiftOf(mouse->modifiers()), at.x(), at.y());
            return Button(mouse) == 2;
        }
        return false;
    });
}

}  // namespace pf
