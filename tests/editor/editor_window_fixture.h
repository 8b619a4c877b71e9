#pragma once
// The real main window showing the French default template in the first work
// area, ready for drawing, with helpers that drive its rink box and palette
// by QtTest mouse and key events, and a small script form of those events
// for tables of cases.
#include "editor/editor_state.h"
#include "editor/palette_tools.h"
#include "mainwindow/main_form_fixture.h"
#include "mainwindow/rink_as_stored.h"
#include "mainwindow/user_input.h"
#include "workarea/rink_services.h"
#include "model/bank_tables.h"
#include "platform/picture_box.h"
#include "render/goal_pictures.h"

#include <QAbstractButton>
#include <QPointer>
#include <QtTest>

namespace pf::test {

constexpr int16_t kEditSlot = 31;

struct EditorWindow {
    FormFixture f;

    explicit EditorWindow(int16_t language = 1) : f(language) {
        ResetEditorState();
        WriteMissingGoalPictures(f.stores.home());
        f.form->show();
        int16_t slot = kEditSlot;
        OpenDrillTempl(slot, language == 1 ? "Patron Exerc #2_Couleur.pft" : "Drill Template #2_Color.pft",
                       TemplateUse::NewSheet, false);
        ApplyRinkDefaults(slot, true);
        f.Request(c_ModeIdle);
        gSlotModified[kEditSlot] = 0;
        ClearDialogsShown();
    }

    MainForm& Form() { return *f.form; }
    PictureBox* Rink() { return f.form->SheetRinkBox(); }
    QImage Picture() { return Rink()->Picture(); }

    // Mouse input as the window system delivers it: a press goes to the widget
    // under the point of the window (the rink, unless something lies over it),
    // which then takes the moves and the release until the last button is up,
    // wherever the pointer goes; positions may fall between pixels. After a
    // release, a key or a palette button the rink shows what the drill holds.
    void Press(float x, float y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        if (!held_) grabber_ = WidgetAt(Form(), Rink()->mapTo(&Form(), QPoint(int(x), int(y))));
        held_ |= b;
        Send(QEvent::MouseButtonPress, x, y, b, m);
    }
    void Release(float x, float y, Qt::MouseButton b = Qt::LeftButton) {
        held_ &= ~b;
        Send(QEvent::MouseButtonRelease, x, y, b, {});
        if (!held_) grabber_ = nullptr;
        ExpectRinkAsStored();
    }
    void Click(float x, float y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        Move(x, y);
        Press(x, y, b, m);
        Release(x, y, b);
    }
    // A move with the buttons of the last press still held, or over the rink.
    void Move(float x, float y) { Send(QEvent::MouseMove, x, y, Qt::NoButton, {}); }

    void Key(Qt::Key key, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(Rink(), key, m);
        ExpectRinkAsStored();
    }
    void ExpectRinkAsStored() { test::ExpectRinkAsStored(Form()); }

    void Button(const QString& control) {
        auto* button = qobject_cast<QAbstractButton*>(f.form->Ctl(control));
        QVERIFY2(button, qPrintable(control));
        QVERIFY2(button->isEnabled() && button->isVisible(), qPrintable(control + " not offered"));
        QTest::mouseClick(button, Qt::LeftButton);
        ExpectRinkAsStored();
    }
    void ClickControl(const QString& control) {
        QWidget* w = f.form->Ctl(control);
        QVERIFY2(w, qPrintable(control));
        QTest::mouseClick(w, Qt::LeftButton);
    }

    // One step of a script: "press x y", "rpress x y", "mpress x y", "ctrlpress x y",
    // "release x y", "click x y", "move x y", "key Escape|Delete|Plus|Minus|Backspace|<letter>",
    // "button Name(n)", "mode n" (a request to the mode switcher).
    void Step(const QString& step) {
        const QStringList w = step.split(' ', Qt::SkipEmptyParts);
        const QString verb = w.value(0);
        const int x = w.value(1).toInt(), y = w.value(2).toInt();
        if (verb == "press") Press(x, y);
        else if (verb == "rpress") Press(x, y, Qt::RightButton);
        else if (verb == "mpress") Press(x, y, Qt::MiddleButton);
        else if (verb == "ctrlpress") Press(x, y, Qt::LeftButton, Qt::ControlModifier);
        else if (verb == "release") Release(x, y);
        else if (verb == "click") Click(x, y);
        else if (verb == "rclick") Click(x, y, Qt::RightButton);
        else if (verb == "move") Move(x, y);
        else if (verb == "button") Button(w.value(1));
        else if (verb == "mode") f.Request(EditState(w.value(1).toInt()));
        else if (verb == "key") KeyNamed(w.value(1));
        else QFAIL(qPrintable("unknown step " + step));
    }
    void Run(const QString& script) {
        for (const QString& step : script.split(';', Qt::SkipEmptyParts)) {
            Step(step.trimmed());
            if (QTest::currentTestFailed()) return;  // the first failure tells it
        }
    }
    void KeyNamed(const QString& name) {
        static const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {"Escape", {Qt::Key_Escape, {}}},   {"Delete", {Qt::Key_Delete, {}}},
            {"Backspace", {Qt::Key_Backspace, {}}}, {"Plus", {Qt::Key_Plus, Qt::KeypadModifier}},
            {"Minus", {Qt::Key_Minus, Qt::KeypadModifier}}, {"Space", {Qt::Key_Space, {}}},
            {"Left", {Qt::Key_Left, {}}},       {"F2", {Qt::Key_F2, {}}},
            {"Return", {Qt::Key_Return, {}}},   {"Tab", {Qt::Key_Tab, {}}},
        };
        if (keys.contains(name)) Key(keys[name].first, keys[name].second);
        else {
            QTest::keyClick(Rink(), name[0].toLatin1());
            ExpectRinkAsStored();
        }
    }

private:
    Qt::MouseButtons held_;
    QPointer<QWidget> grabber_;

    void Send(QEvent::Type type, float x, float y, Qt::MouseButton b, Qt::KeyboardModifiers m) {
        // A release with no press seen (a test that put the editor in its state)
        // is the rink's, as if the press had landed there.
        QWidget* target = held_ || type == QEvent::MouseButtonRelease ? grabber_.data() : nullptr;
        if (!target && type == QEvent::MouseButtonRelease) target = Rink();
        if (!target) target = WidgetAt(Form(), Rink()->mapTo(&Form(), QPoint(int(x), int(y))));
        const QPointF global = Rink()->mapToGlobal(QPointF(x, y));
        QMouseEvent event(type, target->mapFromGlobal(global), global, b, held_, m);
        QApplication::sendEvent(target, &event);
    }
};

// The records of the edited slot, to compare.
struct DrawingRecords {
    decltype(gLines)::value_type lines;
    decltype(gFreeLinePoints)::value_type freeLines;
    decltype(gObjects)::value_type objects;
    decltype(gObjectTexts)::value_type texts;
    static DrawingRecords Of(int slot) {
        return {gLines[slot], gFreeLinePoints[slot], gObjects[slot], gObjectTexts[slot]};
    }
};

// The points of line n of the edited slot up to its end mark.
inline QList<int> LinePoints(int n) {
    QList<int> points;
    for (int c = kLineFirstPoint; c < kLineCols && gLines[kEditSlot][n][c] != kEndMark; ++c)
        points << gLines[kEditSlot][n][c];
    return points;
}

inline int LineCount() {
    int count = 0;
    for (int n = 1; n <= kMaxLines; ++n) count += gLines[kEditSlot][n][kLineType] != 0;
    return count;
}

inline int ObjectCount() {
    int count = 0;
    for (int n = 1; n <= kMaxObjects; ++n) count += gObjects[kEditSlot][n][kObjType] != 0;
    return count;
}

}  // namespace pf::test
