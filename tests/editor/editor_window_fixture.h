#pragma once
// The real main window showing the French default template in the first work
// area, ready for drawing, with helpers that drive its rink box and palette
// by QtTest mouse and key events, and a small script form of those events
// for tables of cases.
#include "editor/editor_state.h"
#include "editor/palette_tools.h"
#include "mainwindow/main_form_fixture.h"
#include "workarea/rink_services.h"
#include "model/bank_tables.h"
#include "platform/picture_box.h"
#include "render/goal_pictures.h"

#include <QAbstractButton>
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
        ApplyRinkDefaults(slot, 1);
        f.Request(c_ModeIdle);
        gSlotModified[kEditSlot] = 0;
        ClearDialogsShown();
    }

    MainForm& Form() { return *f.form; }
    PictureBox* Rink() { return f.form->SheetRinkBox(); }
    QImage Picture() { return Rink()->Picture(); }

    void Press(int x, int y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        QTest::mousePress(Rink(), b, m, QPoint(x, y));
    }
    void Release(int x, int y, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(Rink(), b, {}, QPoint(x, y)); }
    void Click(int x, int y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        QTest::mouseMove(Rink(), QPoint(x, y));
        Press(x, y, b, m);
        Release(x, y, b);
    }
    // Moves with the buttons of the last press still held (QtTest keeps them).
    void Move(int x, int y) { QTest::mouseMove(Rink(), QPoint(x, y)); }
    void Key(Qt::Key key, Qt::KeyboardModifiers m = {}) { QTest::keyClick(Rink(), key, m); }
    void Button(const QString& control) {
        auto* button = qobject_cast<QAbstractButton*>(f.form->Ctl(control));
        QVERIFY2(button, qPrintable(control));
        QVERIFY2(button->isEnabled() && button->isVisible(), qPrintable(control + " not offered"));
        QTest::mouseClick(button, Qt::LeftButton);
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
        else if (verb == "mode") f.Request(int16_t(w.value(1).toInt()));
        else if (verb == "key") KeyNamed(w.value(1));
        else QFAIL(qPrintable("unknown step " + step));
    }
    void Run(const QString& script) {
        for (const QString& step : script.split(';', Qt::SkipEmptyParts)) Step(step.trimmed());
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
        else QTest::keyClick(Rink(), name[0].toLatin1());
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
