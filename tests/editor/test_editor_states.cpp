// The editor's states on the real window, as one table: from a state reached
// by mouse and key events on the rink and clicks on the palette, one event
// more leads to the state of the row, with what it changes.
#include "editor/selection_marks.h"
#include "edit_state_names.h"
#include "editor_window_fixture.h"
#include "logos/logo_control.h"
#include "model/drill_fixture.h"

#include <QFrame>
#include <QPainter>
#include <QtTest>

using namespace pf;

namespace {

// The scene every row starts from: a skating line, a circle and a left goal.
void PutScene() {
    // Clears all lines and objects, the standard goals 1 and 2 included. What follows is then the
    // whole scene, which is why the rows count from one line and two objects.
    for (auto& line : gLines[test::kEditSlot]) line.fill(0);
    for (auto& object : gObjects[test::kEditSlot]) object.fill(0);
    // The rows press at 130 60, the middle of this line.
    test::SetLine(test::kEditSlot, 1, 1, 1, {60, 60, 200, 60});
    // The object's position is the middle of the circle, and the box set below reaches 5 to each
    // side of it: 145 to 155 and 115 to 125. The rows press at 150 120.
    test::SetObject(test::kEditSlot, 3, kObjCircle, 150, 120);
    auto& circle = gObjects[test::kEditSlot][3];
    circle[kObjBoxLeft] = 145;
    circle[kObjBoxTop] = 115;
    circle[kObjBoxRight] = 155;
    circle[kObjBoxBottom] = 125;
    // For the goal the position is the top left corner of its box, 243 to 257 by 85 to 115. The
    // rows press at 250 100, the middle of that box.
    test::SetObject(test::kEditSlot, 4, kObjGoalLeft, 243, 85);
    auto& goal = gObjects[test::kEditSlot][4];
    goal[kObjBoxLeft] = 243;
    goal[kObjBoxTop] = 85;
    goal[kObjBoxRight] = 257;
    goal[kObjBoxBottom] = 115;
    RedrawRink();
}

// Turns a name from the check column into the number it stands for at this moment. A new name in
// the table needs a line here.
int Value(const QString& name) {
    if (name == "selected") return gSelectedNo;
    if (name == "missed") return RinkWork().gModifyMissed;
    if (name == "lines") return test::LineCount();
    if (name == "objects") return test::ObjectCount();
    if (name == "modified") return gSlotModified[test::kEditSlot];
    if (name == "kind") return gCurKind;
    if (name == "width") return NextDrawing().gCurWidth;
    if (name == "end") return NextDrawing().gCurEndType;
    if (name == "saved") return int(gSavedEditState);
    if (name == "beeps") return BeepCount();
    if (name == "line1end") return gLines[test::kEditSlot][1][kLineEndType];
    if (name == "picker") return gMainForm->Ctl("OrientationSelect")->isVisible() ? 1 : 0;
    // qFatal ends the program, so a misspelt name in a row cannot pass for a value that happens to
    // fit. It does not return, so no value is needed after it.
    qFatal("unknown value %s", qPrintable(name));
}

}  // namespace

// A single test run once per row. A new transition is added as a row, without code, as long as its
// steps and value names are known to transitions and Value.
class EditorStatesTest : public QObject {
    Q_OBJECT
private slots:
    void transitions_data();
    void transitions();
};

// The number that opens a row's name is the state it starts from. Steps are parted by semicolons:
// a click lets go of the button, a press keeps it held for the moves that follow. In the check
// column, modified and beeps count the effect of the row's event alone.
void EditorStatesTest::transitions_data() {
    QTest::addColumn<QString>("start");   // events that lead to the state the row starts from
    QTest::addColumn<QString>("event");   // the event of the row
    QTest::addColumn<EditState>("state");       // gEditState afterwards
    QTest::addColumn<QString>("check");   // further values afterwards, name=value

    // Selection (states 1, 2, 3).
    QTest::newRow("1 press on a line") << "" << "click 130 60" << c_ModeLineSelected << "selected=1 modified=0";
    // The Ctrl press is followed by its own release, so the button is not left held when the row
    // ends.
    QTest::newRow("1 ctrl-press on a line") << "" << "ctrlpress 130 60; release 130 60" << c_ModeModifyLine << "selected=1";
    QTest::newRow("1 press on an object") << "" << "click 150 120" << c_ModeObjectSelected << "selected=3 modified=0";
    QTest::newRow("1 ctrl-press on an object") << "" << "ctrlpress 150 120; release 150 120" << c_ModeModifyObject << "selected=3";
    QTest::newRow("2 press on an object") << "click 130 60" << "click 150 120" << c_ModeObjectSelected << "selected=3";
    QTest::newRow("3 press on a line") << "click 150 120" << "click 130 60" << c_ModeLineSelected << "selected=1";
    QTest::newRow("3 press on nothing") << "click 150 120" << "click 300 160" << c_ModeIdle << "selected=0";
    QTest::newRow("1 ctrl-press on nothing") << "" << "ctrlpress 300 160; release 300 160" << c_ModeIdle << "selected=0";
    // The middle button is pressed right on the line, yet selects nothing.
    QTest::newRow("1 middle press") << "" << "mpress 130 60" << c_ModeIdle << "selected=0";
    // Right presses and Esc.
    QTest::newRow("1 right") << "" << "rclick 130 60" << c_ModeIdle << "";
    QTest::newRow("2 right") << "click 130 60" << "rclick 300 160" << c_ModeIdle << "lines=1";
    QTest::newRow("3 Esc") << "click 150 120" << "key Escape" << c_ModeIdle << "objects=2";
    QTest::newRow("6 right") << "ctrlpress 130 60; release 130 60" << "rclick 300 160" << c_ModeIdle << "";
    QTest::newRow("8 right") << "button LineSelect(1)" << "rclick 300 160" << c_ModeIdle << "";
    QTest::newRow("10 Esc") << "button Object(1)" << "key Escape" << c_ModeIdle << "";
    // Delete.
    QTest::newRow("2 Delete") << "click 130 60" << "key Delete" << c_ModeIdle << "lines=0 modified=1 selected=0";
    QTest::newRow("3 Delete") << "click 150 120" << "key Delete" << c_ModeIdle << "objects=1 modified=1";
    QTest::newRow("6 Delete") << "ctrlpress 130 60; release 130 60" << "key Delete" << c_ModeIdle << "lines=0";
    QTest::newRow("7 delete command") << "ctrlpress 150 120; release 150 120" << "button DeleteSelection" << c_ModeIdle
                                      << "objects=1";
    // The counter-check to the rows above: with nothing selected, the same key leaves the line,
    // both objects and the drill's mark alone.
    QTest::newRow("1 Delete does nothing") << "" << "key Delete" << c_ModeIdle << "lines=1 objects=2 modified=0";
    // Drags begin with the first move with the left button held.
    QTest::newRow("2 drag") << "press 130 60" << "move 140 66" << c_ModeDragLine << "modified=0";
    QTest::newRow("3 drag of a goal") << "press 250 100" << "move 255 102" << c_ModeDragStart << "selected=4";
    // The same points as in the row above, but the click has let the button go, so the move must
    // not start a drag.
    QTest::newRow("3 move without button") << "click 250 100" << "move 255 102" << c_ModeObjectSelected << "";
    QTest::newRow("6 drag") << "ctrlpress 130 60; release 130 60; press 130 60" << "move 140 66" << c_ModeDragModifyLine << "";
    QTest::newRow("7 drag") << "ctrlpress 250 100; release 250 100; press 250 100" << "move 255 102" << c_ModeDragModify << "";
    // Modify mode.
    QTest::newRow("2 modify command") << "click 130 60" << "button ModSelection" << c_ModeModifyLine << "selected=1";
    QTest::newRow("3 modify command") << "click 150 120" << "button ModSelection" << c_ModeModifyObject << "selected=3";
    // A press beside everything does not leave modify mode. The line stays selected, and the miss
    // is noted in gModifyMissed.
    QTest::newRow("6 press on nothing") << "ctrlpress 130 60; release 130 60" << "click 300 160" << c_ModeModifyLine
                                        << "missed=1 selected=1";
    // Because the press missed, the move that follows must not drag the line, although the button
    // is held and a line is selected.
    QTest::newRow("6 drag after a miss") << "ctrlpress 130 60; release 130 60; press 300 160" << "move 310 166"
                                         << c_ModeModifyLine << "missed=1";
    // A press that hits something clears the miss, and modify mode goes over to the object hit.
    QTest::newRow("6 press on an object") << "ctrlpress 130 60; release 130 60" << "click 150 120" << c_ModeModifyObject
                                          << "selected=3 missed=0";
    QTest::newRow("7 press on a line") << "ctrlpress 150 120; release 150 120" << "click 130 60" << c_ModeModifyLine
                                       << "selected=1";
    QTest::newRow("6 done") << "ctrlpress 130 60; release 130 60" << "button ModDone" << c_ModeIdle << "";
    // Tools.
    QTest::newRow("1 line-kind button") << "" << "button LineSelect(5)" << c_ModeLineArmed << "kind=2 width=2";
    QTest::newRow("2 line-kind button") << "click 130 60" << "button LineSelect(22)" << c_ModeLineArmed << "kind=8 width=15";
    // LineEnd(3) gives end type 2, one less than the button's number.
    QTest::newRow("8 line-end button") << "button LineSelect(4)" << "button LineEnd(3)" << c_ModeLineArmed << "end=2 kind=2";
    // In modify mode the same button acts on the selected line: its end becomes 2, while the end
    // type for the next line stays 0.
    QTest::newRow("6 line-end button") << "ctrlpress 130 60; release 130 60" << "button LineEnd(3)" << c_ModeModifyLine
                                       << "line1end=2 end=0 modified=1";
    QTest::newRow("1 object button") << "" << "button Object(9)" << c_ModeObjectArmed << "kind=3 width=2";
    // The goal button alone arms nothing. It shows the direction picker and waits in idle; the
    // next row picks a direction, which sets the final kind, 15 for the bottom, and hides the
    // picker.
    QTest::newRow("1 goal button") << "" << "button Object(16)" << c_ModeIdle << "kind=16 picker=1";
    QTest::newRow("goal direction") << "button Object(16)" << "click OrientationBottom" << c_ModeObjectArmed << "kind=15 picker=0";
    QTest::newRow("8 draw-mode toggle") << "button LineSelect(1)" << "button FreeHandBut" << c_ModeLineArmed << "";
    // Switching the draw mode concerns lines only: an armed line tool stays armed in the row
    // above, an armed object tool is put down here.
    QTest::newRow("10 draw-mode toggle") << "button Object(1)" << "button LineModeBut" << c_ModeIdle << "";
    QTest::newRow("8 palette right press") << "button LineSelect(1)" << "rbuttonbox" << c_ModeIdle << "";
    // Drawing.
    QTest::newRow("8 press") << "button LineSelect(1)" << "click 60 100" << c_ModeDrawing << "lines=2 modified=1";
    // The press is kept held, as a free-hand stroke lasts only as long as the button is down.
    QTest::newRow("8 press, free-hand mode") << "button FreeHandBut; button LineSelect(1)" << "press 60 100" << c_ModeDrawingFree
                                             << "lines=2";
    QTest::newRow("8 curve press, free-hand mode") << "button FreeHandBut; button LineSelect(19)" << "click 60 100"
                                                   << c_ModeDrawingFree << "lines=2";
    QTest::newRow("9 press") << "button LineSelect(1); click 60 100" << "click 120 130" << c_ModeDrawing << "lines=2";
    QTest::newRow("9 right after two points") << "button LineSelect(1); click 60 100; click 120 130"
                                              << "rclick 0 0" << c_ModeLineArmed << "lines=2";
    // A line of one point is dropped, so the scene's own line is left. The tool stays armed for a
    // new start.
    QTest::newRow("9 right after one point") << "button LineSelect(1); click 60 100" << "rclick 0 0" << c_ModeLineArmed
                                             << "lines=1 modified=0";
    // Two ends and a third press for the bend complete a curve, so it ends without a right press.
    QTest::newRow("9 third press of a curve") << "button LineSelect(19); click 60 100; click 160 100"
                                              << "click 110 140" << c_ModeLineArmed << "lines=2";
    // Esc before the third press drops the curve, although it has two points already.
    QTest::newRow("18 curve, Esc") << "button FreeHandBut; button LineSelect(19); click 60 100; click 160 100"
                                   << "key Escape" << c_ModeLineArmed << "lines=1";
    QTest::newRow("9 click on the sheet beeps") << "button LineSelect(1); click 60 100" << "drillbox" << c_ModeDrawing
                                                << "beeps=1";
    QTest::newRow("10 press") << "button Object(1)" << "click 300 160" << c_ModeObjectArmed << "objects=3 modified=1";
    // A goal tool serves for one goal and then goes back to idle, unlike the object tool in the
    // row above, which stays armed.
    QTest::newRow("10 goal press") << "button Object(16); click OrientationTop" << "click 300 160" << c_ModeIdle
                                   << "objects=3";
    QTest::newRow("10 sheet click") << "button Object(1)" << "drillbox" << c_ModeIdle << "";
    // Rotation and logo.
    QTest::newRow("3 press on the rotation handle") << "click 250 100" << "presshandle" << c_ModeRotate << "modified=0";
    QTest::newRow("7 press on the rotation handle") << "ctrlpress 250 100; release 250 100" << "presshandle" << c_ModeRotateModify
                                                    << "";
    // The state before the press is kept in gSavedEditState, here 2 for the selected line, so that
    // the release can go back to it.
    QTest::newRow("2 press on the logo") << "click 130 60; logomode" << "press 120 70" << c_ModeLogoPicked << "saved=2";
    QTest::newRow("21 move") << "logomode; press 120 70" << "move 122 71" << c_ModeLogoDrag << "saved=1";
    // In logo mode a press that misses the logo works as a press on the rink: here it hits nothing
    // and drops the selection.
    QTest::newRow("logo mode, press beside the logo") << "click 130 60; logomode" << "click 300 160" << c_ModeIdle
                                                      << "selected=0";
    // Releases end the drags, strokes, logo moves and rotations.
    QTest::newRow("14 release") << "press 130 60; move 140 66" << "move 150 70; release 150 70" << c_ModeLineSelected
                                << "modified=1 selected=1";
    QTest::newRow("16 release") << "ctrlpress 130 60; release 130 60; press 130 60; move 140 66"
                                << "move 150 70; release 150 70" << c_ModeModifyLine << "modified=1";
    QTest::newRow("4 release on the rink") << "press 250 100; move 255 102" << "move 280 120; release 280 120" << c_ModeObjectSelected
                                           << "modified=1 selected=4";
    // The release at y = 5 lies off the rink: the goal is not moved, the drill stays unchanged and
    // a beep tells so. The goal stays selected.
    QTest::newRow("4 release outside") << "press 250 100; move 255 102" << "release 255 5" << c_ModeObjectSelected
                                       << "modified=0 beeps=1";
    QTest::newRow("15 release") << "ctrlpress 250 100; release 250 100; press 250 100; move 255 102"
                                << "move 280 120; release 280 120" << c_ModeModifyObject << "modified=1";
    QTest::newRow("15 release outside") << "ctrlpress 250 100; release 250 100; press 250 100; move 255 102"
                                        << "release 255 5" << c_ModeModifyObject << "modified=0 beeps=1";
    // The start is one string in two parts. Several moves are made so that the stroke has enough
    // points to be kept when the button is let go.
    QTest::newRow("18 release") << "button FreeHandBut; button LineSelect(1); press 60 100; move 70 110; "
                                   "move 80 120; move 90 125; move 100 126"
                                << "release 100 126" << c_ModeLineArmed << "lines=2";
    // Outside free-hand mode letting go ends nothing: the line goes on from press to press.
    QTest::newRow("9 release") << "button LineSelect(1); press 60 100" << "release 60 100" << c_ModeDrawing << "lines=2";
    // With no move in between, the release returns to the saved state, so the line is selected
    // again.
    QTest::newRow("21 release") << "click 130 60; logomode; press 120 70" << "release 120 70" << c_ModeLineSelected << "";
    QTest::newRow("22 release inside") << "logomode; press 120 70; move 122 71" << "move 150 90; release 150 90"
                                       << c_ModeIdle << "";
    QTest::newRow("22 release outside") << "logomode; press 120 70; move 122 71" << "release 150 5" << c_ModeIdle
                                        << "beeps=1";
    QTest::newRow("23 release") << "click 250 100; presshandle" << "move 200 60; release 200 60" << c_ModeObjectSelected
                                << "modified=1";
    QTest::newRow("24 release") << "ctrlpress 250 100; release 250 100; presshandle" << "move 200 60; release 200 60"
                                << c_ModeModifyObject << "modified=1";
    // States where a press does nothing.
    QTest::newRow("11 press") << "mode 11" << "click 130 60" << c_ModePractice << "selected=0";
    QTest::newRow("11 Delete") << "mode 11" << "key Delete" << c_ModePractice << "lines=1 modified=0";
    // A right press in the middle of a drag is ignored: the drag goes on until the left button is
    // let go.
    QTest::newRow("4 right") << "press 250 100; move 255 102" << "rpress 255 102" << c_ModeDragStart << "";
}

// Sets up the logo and the scene, runs the start steps, then the row's event, and compares the
// state before the further values.
void EditorStatesTest::transitions() {
    QFETCH(QString, start);
    QFETCH(QString, event);
    QFETCH(EditState, state);
    QFETCH(QString, check);
    test::EditorWindow w;
    // A logo the rink shows, so a logo moved and not drawn again shows too: a
    // green block in the white its top left corner makes transparent.
    QImage logo(60, 40, QImage::Format_RGB32);
    logo.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so it is finished with the image
    // before the image is copied. The block starts at 10,10, which leaves the corner pixel white.
    QPainter(&logo).fillRect(10, 10, 40, 20, QColor(40, 160, 90));
    gLogoImages[test::kEditSlot] = logo;
    // With the logo's corner at 100, 50, the rows' press at 120 70 falls 20 to the right of it and
    // 20 below, on the green block.
    gRinkInfo[test::kEditSlot][kInfoLogoX] = " 100";
    gRinkInfo[test::kEditSlot][kInfoLogoY] = " 50";
    gRinkInfo[test::kEditSlot][kInfoLogoState] = "1";
    // Called after the logo is set, since its redraw is what first puts the logo on the rink.
    PutScene();
    // Handles the steps that need more than a place on the rink and passes the others to the
    // fixture's Step. Empty steps are skipped.
    auto run = [&](const QString& script) {
        for (const QString& raw : script.split(';', Qt::SkipEmptyParts)) {
            const QString step = raw.trimmed();
            if (step == "logomode") {
                gLogoMoveMode = true;
                gLogoControlOpen = true;
            } else if (step == "presshandle") {
                // -1 means that the rotation handle is on show. Without it the handle's edges
                // would give no sensible place to press. A failure here returns from this function
                // only, not from the test.
                QVERIFY(RotHandle().gRotHandleOn == -1);
                const RotationHandle& h = RotHandle();
                // Pressed in the middle of its edges as they stand now, because the handle's place
                // depends on the selected object.
                w.Press((h.gRotHandleLeft + h.gRotHandleRight) / 2, (h.gRotHandleTop + h.gRotHandleBottom) / 2);
            } else if (step == "drillbox") {
                QTest::mouseClick(static_cast<QWidget*>(w.Form().DrillBox), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(5, 300));
            } else if (step == "rbuttonbox") {
                QTest::mouseClick(static_cast<QWidget*>(w.Form().ButtonBox), Qt::RightButton, Qt::KeyboardModifiers(), QPoint(250, 130));
            } else if (step.startsWith("click Orientation")) {
                // Cuts off "click " and leaves the control's name, so "click OrientationTop"
                // presses OrientationTop. This has to come before the general case, where a click
                // is followed by coordinates.
                w.ClickControl(step.mid(6));
            } else {
                w.Step(step);
            }
        }
    };
    run(start);
    // The start steps may have changed the drill. The mark is cleared between start and event, so
    // modified=0 says that the event itself changed nothing.
    gSlotModified[test::kEditSlot] = 0;
    // Beeps are counted on without a reset, so the count so far is taken off below.
    const int beeps = BeepCount();
    run(event);
    QCOMPARE(gEditState, state);
    // A check such as "missed=1 selected=1" is split at the blank into pairs, and each pair at its
    // equals sign. An empty check compares the state only.
    for (const QString& pair : check.split(' ', Qt::SkipEmptyParts)) {
        const QString name = pair.section('=', 0, 0);
        const int expected = pair.section('=', 1).toInt();
        const int actual = Value(name) - (name == "beeps" ? beeps : 0);
        // The message names the value, since one row can check several and the row's name alone
        // would not tell which one differed.
        QVERIFY2(actual == expected,
                 qPrintable(QString("%1: %2, expected %3").arg(name).arg(actual).arg(expected)));
    }
    // These flags are globals and outlast the window of this row, so they are put back for the
    // next one.
    gLogoMoveMode = false;
    gLogoControlOpen = false;
}

QTEST_MAIN(EditorStatesTest)
#include "test_editor_states.moc"
