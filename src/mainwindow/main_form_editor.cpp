// The drill editor on the window: the rink box's mouse and key events, the
// palette's buttons, the goal orientation picker, the modify panel, the tool
// sample's drag and the backgrounds of the palette, the sheet and the window,
// each handed to the editor's procedure of the same name.
#include "mainwindow/main_form.h"

#include "editor/editor_state.h"
#include "editor/palette_tools.h"
#include "editor/rink_drag.h"
#include "mainwindow/button_pictures.h"
#include "platform/picture_box.h"
#include "platform/virtual_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace pf {

namespace {

// Watches one widget's events; the handler answers whether it took the event.
class EventHook : public QObject {
public:
    EventHook(QWidget* watched, std::function<bool(QEvent*)> handler)
        : QObject(watched), handler_(std::move(handler)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override { return handler_(event); }

private:
    std::function<bool(QEvent*)> handler_;
};

// Keys that reach a palette control act on the rink; the control keeps its own
// use of them (Space still presses a button).
void ForwardKeys(QWidget* control) {
    if (!control) return;
    new EventHook(control, [](QEvent* event) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (const int16_t code = VirtualKeyCode(*key)) PaletteKeyDown(code, ShiftState(key->modifiers()));
        }
        return false;
    });
}

int16_t TypedCharacter(QEvent* event) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    return text.size() == 1 ? int16_t(text[0].unicode()) : int16_t(0);
}

constexpr const char* kOrientationImages[] = {"OrientationLeft", "OrientationRight", "OrientationTop",
                                             "OrientationBottom"};

}  // namespace

void MainForm::ConnectEditor() {
    auto* rink = SheetRinkBox();
    rink->setMouseTracking(true);
    rink->setFocusPolicy(Qt::StrongFocus);
    rink->setAcceptDrops(true);
    connect(rink, &PictureBox::MouseDown, this,
            [](int16_t b, int16_t s, float x, float y) { RinkBox_MouseDown(1, b, s, x, y); });
    connect(rink, &PictureBox::MouseMove, this,
            [](int16_t b, int16_t s, float x, float y) { RinkBox_MouseMove(1, b, s, x, y); });
    connect(rink, &PictureBox::MouseUp, this,
            [](int16_t b, int16_t s, float x, float y) { RinkBox_MouseUp(1, b, s, x, y); });
    connect(rink, &PictureBox::KeyDown, this, [](int16_t code, int16_t s) {
        if (code) RinkBox_KeyDown(1, code, s);
    });
    connect(rink, &PictureBox::DragOver, this, [](float x, float y) { RinkBox_OLEDragOver(x, y); });
    connect(rink, &PictureBox::Drop, this, [](float x, float y) { RinkBox_OLEDragDrop(x, y); });

    auto clicks = [this](const QString& name, std::function<void()> handler) {
        if (auto* button = qobject_cast<QAbstractButton*>(Ctl(name)))
            connect(button, &QAbstractButton::clicked, this, [handler] { handler(); });
    };
    auto array = [&](const char* name, int first, int last, void (*handler)(int16_t)) {
        for (int i = first; i <= last; ++i) {
            const QString element = QString("%1(%2)").arg(name).arg(i);
            clicks(element, [handler, i] { handler(int16_t(i)); });
            ForwardKeys(Ctl(element));
        }
    };
    array("LineSelect", 1, 22, &LineSelect_Click);
    array("LineEnd", 1, 7, &LineEnd_Click);
    array("Object", 1, 16, &Object_Click);
    array("Lettre", 0, 17, &Lettre_Click);
    array("ColorPick", 1, 12, &ColorPick_Click);
    for (int i = 0; i <= 1; ++i) clicks(QString("RinkLogoBut(%1)").arg(i), [i] { RinkLogoBut_Click(int16_t(i)); });
    clicks("BackSkateToggle", &BackSkateToggle_Click);
    clicks("WithPuckToggle", &WithPuckToggle_Click);
    clicks("ConeTireToggle", &ConeTireToggle_Click);
    clicks("FreeHandBut", &FreeHandBut_Click);
    clicks("LineModeBut", &LineModeBut_Click);
    clicks("PlusLarge", &PlusLarge_Click);
    clicks("MoinsLarge", &MoinsLarge_Click);
    clicks("ModSelection", &ModSelection_Click);
    clicks("ModDone", &ModDone_Click);
    clicks("DeleteSelection", &DeleteSelection_Click);
    clicks("FilterLine", &FilterLine_Click);
    clicks("EraseRinkBut", &EraseRinkBut_Click);
    clicks("EraseText", &EraseText_Click);
    clicks("OrientationX", &OrientationX_Click);
    for (const char* name : {"PlusLarge", "MoinsLarge", "FilterLine", "ModDone", "ModifyBox", "OrientationSelect"})
        ForwardKeys(Ctl(name));
    connect(Menu("mnuGoalsPosition"), &QAction::triggered, this, [] { mnuGoalsPosition_Click(); });

    new EventHook(Ctl("LineModeBox"), [](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease) LineModeBox_Click();
        return false;
    });
    ConnectOrientationPicker();
    ConnectEditorBackgrounds();
    ConnectToolSampleDrag();
    ConnectRinkTextEntry();
}

void MainForm::ConnectOrientationPicker() {
    QWidget* picker = Ctl("OrientationSelect");
    picker->setMouseTracking(true);
    picker->setFocusPolicy(Qt::ClickFocus);
    picker->resize(192, 84);
    // It opens over the object and letter buttons, on a background of its own.
    picker->setAutoFillBackground(true);
    picker->raise();
    Ctl("OrientationLabel")->resize(160, 16);
    Ctl("OrientationX")->setParent(picker);
    Ctl("OrientationX")->setGeometry(picker->width() - 18, 2, 16, 16);
    for (int k = 0; k < 4; ++k) {
        auto* image = new QLabel;
        Add(kOrientationImages[k], image, picker, 8 + k * 46, 26, 42, 42);
        image->setAlignment(Qt::AlignCenter);
        image->setPixmap(GoalDirectionPicture(k, 38));
        image->setMouseTracking(true);
        image->setCursor(Qt::PointingHandCursor);
        const int16_t index = int16_t(17 + k);
        new EventHook(image, [index](QEvent* event) {
            // The move is the image's own: it does not go on to the picker behind it.
            if (event->type() == QEvent::MouseMove) {
                OrientationSelect_MouseMove(index);
                return true;
            }
            if (event->type() == QEvent::MouseButtonRelease) OrientationImage_Click(index);
            return false;
        });
    }
    new EventHook(picker, [](QEvent* event) {
        if (event->type() == QEvent::MouseMove) OrientationSelect_MouseMove(0);
        return false;
    });
}

void MainForm::ConnectEditorBackgrounds() {
    // Keys reach a box's handler only while the box itself has the focus, not
    // when a control inside it leaves them unused.
    ButtonBox->setFocusPolicy(Qt::ClickFocus);
    new EventHook(ButtonBox, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress)
            ButtonBox_MouseDown(ButtonCode(static_cast<QMouseEvent*>(event)->button()));
        else if (event->type() == QEvent::KeyPress && ButtonBox->hasFocus() && TypedCharacter(event))
            ButtonBox_KeyPress(TypedCharacter(event));
        return false;
    });
    DrillBox->setFocusPolicy(Qt::ClickFocus);
    new EventHook(DrillBox, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease) DrillBox_Click();
        else if (event->type() == QEvent::KeyPress && DrillBox->hasFocus() && TypedCharacter(event))
            DrillBox_KeyPress(TypedCharacter(event));
        return false;
    });
    new EventHook(Canvas, [](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease) Form_Click();
        return false;
    });
}

// The tool sample dragged out of the palette: dropped on the rink it acts as
// a press there, dropped on the description its picture goes in.
void MainForm::ConnectToolSampleDrag() {
    new EventHook(Ctl("ModeBox"), [](QEvent* event) {
        if (event->type() != QEvent::MouseMove) return false;
        return ModeBoxDrag(ButtonMask(static_cast<QMouseEvent*>(event)->buttons()));
    });
}

}  // namespace pf
