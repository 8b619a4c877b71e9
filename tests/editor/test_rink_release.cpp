// The release of the mouse on the real window's rink, state by state: what it
// stores, the state it leads to, the modify button, and the drops of dragged
// texts, goals and markers; the rink text typed in Text1.
#include "editor/rink_drag.h"
#include "edit_state_names.h"
#include "tutorial_gate_fixture.h"
#include "editor/rink_release.h"
#include "editor/rink_text_entry.h"
#include "editor/selection_marks.h"
#include "editor_window_fixture.h"
#include "logos/logo_control.h"
#include "model/drill_fixture.h"
#include "platform/rich_text.h"
#include "render/highlight_zones.h"
#include "render/rink_fonts.h"
#include "sheet/text_target.h"
#include "tutorial/tutorial_player.h"

#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>
#include <optional>
#include <cmath>

using namespace pf;
using namespace pf::test;

namespace {

constexpr int16_t S = kEditSlot;

// Empties the lines, free-hand points, objects and texts of the edited slot, so that a test sees
// just what it stores itself. The texts are cleared from number 1 on.
void ClearDrawing() {
    for (auto& line : gLines[S]) line.fill(0);
    for (auto& text : gFreeLinePoints[S]) text.clear();
    for (auto& object : gObjects[S]) object.fill(0);
    for (int t = 1; t <= kMaxObjectTexts; ++t) gObjectTexts[S][t].fill(QString());
}

// Stores the line first and its width afterwards, as SetLine takes no width. The points may end in
// 9999, which closes the list of an unfinished line.
void Line(int16_t n, int16_t type, std::vector<int16_t> points, int16_t width = 2) {
    SetLine(S, n, type, 0, points);
    gLines[S][n][kLineWidth] = width;
}

// Returns the live record, so a caller that binds it with a reference can add further columns such
// as colour or text number. The record is zeroed first, so nothing of an earlier object remains.
auto& Object(int16_t n, int16_t type, int16_t x, int16_t y, int16_t l, int16_t t, int16_t r, int16_t b) {
    auto& o = gObjects[S][n];
    o.fill(0);
    o[kObjType] = type;
    o[kObjX] = x, o[kObjY] = y;
    o[kObjBoxLeft] = l, o[kObjBoxTop] = t, o[kObjBoxRight] = r, o[kObjBoxBottom] = b;
    return o;
}

// The element selected in the state given, its marks drawn as the press drew them.
void Selected(EditState state, int16_t n, bool modifyButton) {
    gEditState = state;
    gSelectedNo = n;
    HighlightSelected(state, n, modifyButton);
}

// Asks whether the button itself was hidden, which does not depend on the window being on the
// screen.
bool ModifyButtonShown() { return !gMainForm->Ctl("ModSelection")->isHidden(); }

// The order X, Y, left, top, right, bottom is the one in which the expected boxes of the drop
// tests are written.
QList<int16_t> Box(int16_t n) {
    const auto& o = gObjects[S][n];
    return {o[kObjX], o[kObjY], o[kObjBoxLeft], o[kObjBoxTop], o[kObjBoxRight], o[kObjBoxBottom]};
}

}  // namespace

// Runs the release handlers against a real editor window. Most tests store records, put the editor
// straight into a drag state with its offsets in RinkWork(), release through Up() and then check
// the records, the next state, the modify button and the modified flag. Markers go through
// RinkBox_OLEDrag instead, with a function set by SetRinkDragLoop in place of the system's drag
// loop. All of this state is global, so init and cleanup must bring it back for every row.
class TestRinkRelease : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorWindow> w;

    // The release of a button (1 left, 2 right, 4 middle) where the pointer is.
    void Up(float x, float y, int16_t button = 1) {
        w->Release(x, y, button == 1 ? Qt::LeftButton : button == 2 ? Qt::RightButton : Qt::MiddleButton);
    }

private slots:
    // The drawing is emptied before the redraw, so pictures start from a bare rink. The modified
    // flag is reset after that, so it tells only what the test does. Scale 1 makes pointer
    // positions and rink units the same.
    void init() {
        w = std::make_unique<EditorWindow>();
        ClearDrawing();
        RedrawRink();
        gSlotModified[S] = 0;
        gRinkScale = 1;
    }
    // Runs after a failed test as well. The drag loop functions hold references to local variables
    // of their test, so none may stay installed once that test has returned.
    void cleanup() {
        SetRinkDragLoop(nullptr);
        gLogoMoveMode = false;
        w.reset();
    }

    // Releases that end nothing leave the drill, the picture and the state alone.
    void nothing_happens_data() {
        QTest::addColumn<EditState>("state");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("button");
        // A drag ends with the left button; the right and middle buttons leave it running.
        QTest::newRow("right release in a line drag") << c_ModeDragLine << 1 << 2;
        QTest::newRow("right release in an object drag") << c_ModeDragStart << 1 << 2;
        QTest::newRow("middle release in a rotation") << c_ModeRotate << 1 << 4;
        QTest::newRow("right release of a shot") << c_ModeDrawingFree << 5 << 2;
        QTest::newRow("drawing") << c_ModeDrawing << 1 << 1;
        // Kinds 7 and 8 are not ended by the left release that finishes a free-hand shot or
        // stroke.
        QTest::newRow("free-hand curve") << c_ModeDrawingFree << 7 << 1;
        QTest::newRow("free-hand zone") << c_ModeDrawingFree << 8 << 1;
        QTest::newRow("idle") << c_ModeIdle << 1 << 1;
        QTest::newRow("line selected") << c_ModeLineSelected << 1 << 1;
        QTest::newRow("object armed") << c_ModeObjectArmed << 1 << 1;
        QTest::newRow("modify object") << c_ModeModifyObject << 1 << 1;
    }
    void nothing_happens() {
        QFETCH(EditState, state);
        QFETCH(int, kind);
        QFETCH(int, button);
        Line(1, 1, {60, 60, 200, 60});
        Object(3, 1, 150, 120, 145, 115, 155, 125);
        Object(4, 12, 243, 85, 243, 85, 257, 115);
        // A line that has just been begun: one point in columns 7 and 8 and the end mark in column
        // 9, which is also gPointNo below.
        Line(2, int16_t(kind == 1 ? 1 : kind), {100, 100, 9999});
        RedrawRink();
        gLineNo = 2, gPointNo = 9, gSelectedNo = 4;
        gCurKind = int16_t(kind);
        gEditState = state;
        // The marks must be on the rink before the picture is taken, or the comparison would start
        // from a state that the editor does not show.
        if (state == c_ModeModifyObject) HighlightSelected(c_ModeModifyObject, gSelectedNo, false);
        // In a rotation this is the running angle. A release that wrongly ended it would store an
        // angle in goal 4, and the comparison of the objects would show it.
        RinkWork().gDragRefX = 300;
        const DrawingRecords before = DrawingRecords::Of(S);
        const QImage picture = w->Picture();
        Up(140, 70, int16_t(button));
        QCOMPARE(gEditState, state);
        QVERIFY(DrawingRecords::Of(S).lines == before.lines);
        QVERIFY(DrawingRecords::Of(S).objects == before.objects);
        QCOMPARE(w->Picture(), picture);
        QCOMPARE(int(gSlotModified[S]), 0);
    }

    // A shot drawn free hand: more than 6 units long it keeps its end point,
    // otherwise it is withdrawn; the tool stays armed.
    void shot_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("endX");
        QTest::addColumn<int>("endY");
        // The shot starts at 100, 100. A length of exactly 6 is not enough, while 6.01 is kept
        // although its end is stored as 106.
        QTest::newRow("exactly 6") << 106.0f << 100.0f << false << 0 << 0;
        QTest::newRow("6.01") << 106.01f << 100.0f << true << 106 << 100;
        // 4.5 across and 4.5 down make a length of 6.36, so it is kept. Both coordinates are 104.5
        // and go to the even 104.
        QTest::newRow("diagonal, halves to even") << 104.5f << 104.5f << true << 104 << 104;
        // 3 and 4 back make a length of 5, too short in whatever direction.
        QTest::newRow("back over its start") << 97.0f << 96.0f << false << 0 << 0;
    }
    void shot() {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(bool, kept);
        w->Button("FreeHandBut");
        w->Button("LineSelect(13)");
        QCOMPARE(int(gCurKind), 5);
        w->Press(100, 100);
        QCOMPARE(gEditState, c_ModeDrawingFree);
        // Taken while the shot is still being drawn, when gLineNo is its record.
        const int16_t n = gLineNo;
        Up(x, y);
        QCOMPARE(gEditState, c_ModeLineArmed);
        QCOMPARE(gLines[S][n][kLineType] != 0, kept);
        if (kept) {
            QFETCH(int, endX);
            QFETCH(int, endY);
            QCOMPARE(LinePoints(n), (QList<int>{100, 100, endX, endY}));
            // The two points fill columns 7 to 10, so the end mark must stand in column 11.
            QCOMPARE(int(gLines[S][n][11]), 9999);
        }
    }

    void free_hand_stroke_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a long stroke") << 40 << true;
        QTest::newRow("a dot") << 1 << false;
    }
    void free_hand_stroke() {
        QFETCH(int, points);
        QFETCH(bool, kept);
        w->Button("FreeHandBut");
        w->Button("LineSelect(1)");
        w->Press(60, 60);
        QCOMPARE(gEditState, c_ModeDrawingFree);
        // Each move goes 3 right and 1 down, so 40 points end at 177, 99. With one point the loop
        // does not run, and the release comes where the press was.
        for (int k = 1; k < points; ++k) w->Move(60 + 3 * k, 60 + k);
        const int16_t n = gLineNo;
        w->Release(60 + 3 * (points - 1), 60 + (points - 1));
        QCOMPARE(gEditState, c_ModeLineArmed);
        // A dot leaves neither a type nor points, so the record is free for the next line.
        QCOMPARE(int(gLines[S][n][kLineType]), kept ? 51 : 0);
        QCOMPARE(gFreeLinePoints[S][n].isEmpty(), !kept);
        // The flag is set for the withdrawn dot too: the drill counts as changed once a stroke was
        // begun.
        QVERIFY(gSlotModified[S] == 1);
    }

    // A drag returns to the state it was begun from. Only the plain selection offers the modify
    // button; in modify mode it stays hidden.
    void line_drag_end_data() {
        QTest::addColumn<EditState>("state");
        QTest::addColumn<EditState>("after");
        QTest::addColumn<bool>("modifyButton");
        QTest::newRow("from the selection") << c_ModeDragLine << c_ModeLineSelected << true;
        QTest::newRow("in modify mode") << c_ModeDragModifyLine << c_ModeModifyLine << false;
    }
    void line_drag_end() {
        QFETCH(EditState, state);
        Line(1, 1, {60, 60, 200, 60});
        gSelectedNo = 1;
        gEditState = state;
        // No move comes before the release, and the drill is still marked as changed: ending a
        // line drag is enough.
        Up(150, 90);
        QTEST(gEditState, "after");
        QTEST(ModifyButtonShown(), "modifyButton");
        QCOMPARE(int(gSlotModified[S]), 1);
    }

    // The outline of a zone follows its moved ends before the rink is drawn again.
    void zone_drag_regenerates_the_outline() {
        Line(1, 8, {60, 60, 200, 60}, 15);
        gLineNo = 1;
        RinkDraw dc = RinkContext();
        // Gives the zone its first outline, so that there is an old one the drag has to replace.
        GenHighlightLines(dc);
        Selected(c_ModeLineSelected, 1, true);
        // 130 is far from both ends at 60 and 200, so the whole zone is taken and not one end.
        w->Press(130, 60);
        w->Move(131, 60);  // the drag begins: points move from here on
        w->Move(131, 90);
        w->Release(131, 90);
        QCOMPARE(gEditState, c_ModeLineSelected);
        // The pointer went 30 down and not sideways after the drag began, so both ends go from y
        // 60 to 90 and keep their x. Only the two ends are compared here; the outline is checked
        // below.
        QCOMPARE(LinePoints(1).mid(0, 4), (QList<int>{60, 90, 200, 90}));
        const auto moved = gLines[S][1];
        gLineNo = 1;
        dc = RinkContext();
        // Generating the outline once more must change nothing. If the release had left the
        // outline of the old place in the record, this call would replace it and the records would
        // differ.
        GenHighlightLines(dc);
        QVERIFY(gLines[S][1] == moved);
    }

    void logo_released_where_picked() {
        gRinkInfo[S][kInfoLogoX] = " 100";
        gRinkInfo[S][kInfoLogoY] = " 50";
        gSavedEditState = c_ModeLineSelected;
        gEditState = c_ModeLogoPicked;
        // The offsets lead from the pointer to the logo's corner: 104 - 4 is 100 and 52 - 2 is 50,
        // the stored place.
        RinkWork().gLogoWidth = 30, RinkWork().gLogoHeight = 20, RinkWork().gDragRefX = -4, RinkWork().gDragRefY = -2;
        RinkWork().gMouseDownX = 104, RinkWork().gMouseDownY = 52;
        const QImage before = w->Picture();
        // Drawn after the picture was taken, so the release has to remove the box for the pictures
        // to match.
        DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
        Up(104, 52);
        // A logo that was picked but not dragged gives back the state saved before the pick, and
        // the drill stays unchanged.
        QCOMPARE(gEditState, c_ModeLineSelected);
        QCOMPARE(w->Picture(), before);
        QCOMPARE(gRinkInfo[S][kInfoLogoX], QString(" 100"));
        QCOMPARE(int(gSlotModified[S]), 0);
    }

    void logo_drop_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QString>("logoX");
        QTest::addColumn<QString>("logoY");
        // The place is the pointer plus the offsets 12 and -2: 200.5 gives 212.5 and 60 gives 58.
        // Positive numbers are stored with a leading space, and -0.5 without its zero.
        QTest::newRow("inside") << 200.5f << 60.0f << " 212.5" << " 58";
        QTest::newRow("near the top left") << 1.0f << 11.0f << " 13" << " 9";
        QTest::newRow("negative place") << 5.0f << 12.0f << " 17" << "-.5";
        // A drop at y 10 is refused and one at 11 accepted; across, 0 is refused and 1 accepted. A
        // refused drop keeps the old place.
        QTest::newRow("top band") << 100.0f << 10.0f << " 100" << " 50";
        QTest::newRow("left edge") << 0.0f << 60.0f << " 100" << " 50";
        QTest::newRow("right margin") << -1.0f << 60.0f << " 100" << " 50";   // -1: ScaleWidth - 2
        QTest::newRow("bottom margin") << 100.0f << -1.0f << " 100" << " 50";  // -1: ScaleHeight - 2
    }
    void logo_drop() {
        QFETCH(float, x);
        QFETCH(float, y);
        // The margins depend on the size of the window, which is unknown when the rows are built,
        // so -1 is replaced here.
        if (x < 0) x = float(RinkCanvas().ScaleWidth()) - 2;
        if (y < 0) y = float(RinkCanvas().ScaleHeight()) - 2;
        gRinkInfo[S][kInfoLogoX] = " 100";
        gRinkInfo[S][kInfoLogoY] = " 50";
        gSavedEditState = c_ModeIdle;
        gEditState = c_ModeLogoDrag;
        RinkWork().gLogoWidth = 30, RinkWork().gLogoHeight = 20, RinkWork().gDragRefX = 12, RinkWork().gDragRefY = -2;
        // Both assignments belong to the condition, as a comma joins them. With y 11.5 and offset
        // -12 the logo lands at -0.5, while the pointer itself is still on the rink.
        if (QString(QTest::currentDataTag()) == "negative place") RinkWork().gDragRefY = int16_t(-12), y = 11.5f;
        RinkWork().gMouseDownX = 150, RinkWork().gMouseDownY = 70;
        DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
        // The count runs on through the whole program, so only the difference says what this
        // release did.
        const int beeps = BeepCount();
        Up(x, y);
        QCOMPARE(gEditState, c_ModeIdle);
        QTEST(gRinkInfo[S][kInfoLogoX], "logoX");
        QTEST(gRinkInfo[S][kInfoLogoY], "logoY");
        // No accepted row ends at y 50, so a changed y is enough to tell a move from a refusal.
        const bool moved = gRinkInfo[S][kInfoLogoY] != " 50";
        QCOMPARE(BeepCount() - beeps, moved ? 0 : 1);
        QCOMPARE(int(gSlotModified[S]), moved ? 1 : 0);
    }

    void rotation_data() {
        QTest::addColumn<int>("running");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("angle");
        // The goal's base angle is taken off the running angle: 270 for type 12, 90 for 13, 180
        // for 14 and 0 for 15. So 280 gives 10 for the left goal. 279 would give 9, and less than
        // 10 away from the base snaps to 0.
        QTest::newRow("280, left goal") << 280 << 12 << 10;
        QTest::newRow("279, left goal: snaps") << 279 << 12 << 0;
        QTest::newRow("275, right goal") << 275 << 13 << 185;
        QTest::newRow("355, bottom goal") << 355 << 15 << 0;
        QTest::newRow("-355, bottom goal") << -355 << 15 << 0;
        QTest::newRow("345, bottom goal") << 345 << 15 << 345;
        // -300 - 180 is -480. One turn of 360 is added, which gives -120, and the result stays
        // negative.
        QTest::newRow("-300, top goal: corrected once") << -300 << 14 << -120;
        QTest::newRow("190, top goal") << 190 << 14 << 10;
        QTest::newRow("-9, bottom goal") << -9 << 15 << 0;
    }
    void rotation() {
        QFETCH(int, running);
        QFETCH(int, type);
        // The rule is checked by itself first; the loop then expects the same angle through a real
        // release from both rotation states.
        QTEST(int(StoredGoalAngle(int16_t(running), int16_t(type))), "angle");
        for (EditState state : {c_ModeRotate, c_ModeRotateModify}) {
            Object(1, int16_t(type), 193, 85, 193, 85, 207, 115);
            Selected(state == c_ModeRotate ? c_ModeObjectSelected : c_ModeModifyObject, 1, state == c_ModeRotate);
            gEditState = state;
            // During a rotation gDragRefX holds the running angle, not a pointer offset. The
            // pointer position in the release is the same for all rows and does not decide the
            // angle.
            RinkWork().gDragRefX = int16_t(running);
            Up(230, 140);
            QTEST(int(gObjects[S][1][kObjAngle]), "angle");
            QCOMPARE(gEditState, state == c_ModeRotate ? c_ModeObjectSelected : c_ModeModifyObject);
            QCOMPARE(ModifyButtonShown(), state == c_ModeRotate);
            QCOMPARE(int(gSlotModified[S]), 1);
            // The release leaves the base angle of this kind of goal in gDragRefY.
            QCOMPARE(int(RinkWork().gDragRefY), int(GoalBaseAngle(int16_t(type))));
        }
    }

    // A text or goal dragged with the editor's box lands where the pointer is.
    void drop_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QList<int16_t>>("box");  // X, Y, left, top, right, bottom
        // A left goal is 14 by 30 at scale 1, so 21 by 45 here: 100 + 21 is 121 and 60 + 45 is
        // 105. A top goal has the two sizes exchanged.
        QTest::newRow("left goal at scale 1.5") << 12 << 1.5f << 100.0f << 60.0f
                                                << QList<int16_t>{100, 60, 100, 60, 121, 105};
        QTest::newRow("top goal at scale 1.5") << 14 << 1.5f << 100.0f << 60.0f
                                               << QList<int16_t>{100, 60, 100, 60, 145, 81};
        // 100.5 goes to 100 and 61.5 to 62, the even neighbours.
        QTest::newRow("bottom goal, half to even") << 15 << 1.0f << 100.5f << 61.5f
                                                   << QList<int16_t>{100, 62, 100, 62, 130, 76};
        QTest::newRow("triangle") << 5 << 1.0f << 150.0f << 100.0f << QList<int16_t>{150, 100, 141, 93, 155, 106};
        // The radius 5 becomes 7.5 at this scale, so the edges fall on halves: 142.5 goes to 142
        // and 157.5 to 158. The box is therefore 16 wide and not 15.
        QTest::newRow("circle at scale 1.5") << 1 << 1.5f << 150.0f << 100.0f
                                             << QList<int16_t>{150, 100, 142, 92, 158, 108};
    }
    void drop() {
        QFETCH(int, type);
        QFETCH(float, scale);
        QFETCH(float, x);
        QFETCH(float, y);
        // The drop's own rule; the redraw then sizes a goal's box to its net picture.
        gRinkScale = scale;
        // Without a reference this is a copy, so PlaceDroppedObject changes it and not the record
        // of the drill.
        auto copy = Object(3, int16_t(type), 50, 50, 40, 40, 60, 60);
        PlaceDroppedObject(copy, x, y);
        QTEST((QList<int16_t>{copy[kObjX], copy[kObjY], copy[kObjBoxLeft], copy[kObjBoxTop], copy[kObjBoxRight],
                              copy[kObjBoxBottom]}),
              "box");
        QFETCH(QList<int16_t>, box);
        const bool goal = type >= 12 && type <= 15;
        for (EditState state : {c_ModeDragStart, c_ModeDragModify}) {
            gRinkScale = scale;
            Object(3, int16_t(type), 50, 50, 40, 40, 60, 60);
            Selected(state == c_ModeDragStart ? c_ModeObjectSelected : c_ModeModifyObject, 3, state == c_ModeDragStart);
            gEditState = state;
            // Without an offset the object's own point lands exactly where the pointer is, as the
            // expected boxes assume.
            RinkWork().gDragRefX = 0, RinkWork().gDragRefY = 0;
            RinkWork().gMouseDownX = int16_t(x), RinkWork().gMouseDownY = int16_t(y);
            Up(x, y);
            // The redraw after the release may change the right and bottom edges of a goal, so for
            // goals only the point and the upper left corner are compared.
            QCOMPARE(Box(3).mid(0, goal ? 4 : 6), box.mid(0, goal ? 4 : 6));
            QCOMPARE(gEditState, state == c_ModeDragStart ? c_ModeObjectSelected : c_ModeModifyObject);
            QCOMPARE(ModifyButtonShown(), state == c_ModeDragStart);
            QCOMPARE(int(gSlotModified[S]), 1);
            // Reset so that the second state has to set the flag itself.
            gSlotModified[S] = 0;
        }
    }

    // The text is measured on the rink at its size, at least 2 points, in its
    // font or the fallback of a font that is not installed.
    void text_drop_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("storedFont");
        QTest::addColumn<double>("measuredAt");
        // Sizes are stored in hundredths of a point: 150 is 1.5 points, which is raised to 2 for
        // measuring.
        QTest::newRow("below 2 points") << "Arial" << 150 << "Arial" << 2.0;
        QTest::newRow("12 points") << "Arial" << 1200 << "Arial" << 12.0;
        QTest::newRow("font not installed") << "No Such Font" << 1000 << "Arial" << 10.0;
    }
    void text_drop() {
        QFETCH(QString, font);
        QFETCH(int, hundredths);
        QFETCH(double, measuredAt);
        auto& o = Object(20, 11, 50, 50, 48, 50, 90, 62);
        // Links the object to text 5, where its font and body are kept; the object record holds
        // only the number, size and style.
        o[kObjTextNo] = 5;
        o[kObjFontSize] = int16_t(hundredths);
        o[kObjBold] = -1;
        gObjectTexts[S][5] = {font, "Attaque", ""};
        Selected(c_ModeObjectSelected, 20, true);
        gEditState = c_ModeDragStart;
        RinkWork().gDragRefX = 0, RinkWork().gDragRefY = 0;
        Up(100.5f, 50.0f);
        // The fallback is written back into the drill, not just used for measuring.
        QTEST(gObjectTexts[S][5][kTextFontName], "storedFont");
        // The expected size is measured here with the same font function, as the width of a text
        // differs between machines.
        const QFontMetrics m(RinkFont("Arial", measuredAt, true));
        // This w is the width of the text and hides the window member for the rest of the test.
        const int16_t w = int16_t(std::nearbyint(m.horizontalAdvance("Attaque")));
        const int16_t h = int16_t(std::nearbyint(m.height()));
        // The left edge is 2 before the pointer: 98.5 goes to the even 98. On the right the sum is
        // rounded and not its parts, so a width of 41 gives 141.5 and thus 142, but 40 gives 140.5
        // and thus 140.
        QCOMPARE(Box(20), (QList<int16_t>{100, 50, 98, 50, int16_t(std::nearbyint(100.5 + w)),
                                          int16_t(50 + h)}));
        QCOMPARE(int(gTextNo), 5);
    }

    // Outside the rink the drop is cancelled with a beep; a drag begun in
    // modify mode goes back to modifying, with no drag left held.
    void drop_outside_data() {
        QTest::addColumn<EditState>("state");
        QTest::addColumn<float>("y");
        QTest::addColumn<EditState>("after");
        QTest::newRow("from the selection, top band") << c_ModeDragStart << 10.0f << c_ModeObjectSelected;
        QTest::newRow("in modify mode, top band") << c_ModeDragModify << 10.0f << c_ModeModifyObject;
        QTest::newRow("in modify mode, below the rink") << c_ModeDragModify << 5000.0f << c_ModeModifyObject;
    }
    void drop_outside() {
        QFETCH(EditState, state);
        QFETCH(float, y);
        Object(4, 12, 243, 85, 243, 85, 257, 115);
        RedrawRink();  // which fits the goal's box to its net
        // Read after the redraw, since the box stored above is not yet the final one.
        const QList<int16_t> placed = Box(4);
        Selected(state == c_ModeDragStart ? c_ModeObjectSelected : c_ModeModifyObject, 4, state == c_ModeDragStart);
        // Taken with the marks on and before the drag begins, to compare with after the cancelled
        // drop.
        const QImage selected = w->Picture();
        w->f.Request(state);  // a drag begun in modify mode takes the marks off
        QCOMPARE(gEditState, state);
        RinkWork().gMouseDownX = 250, RinkWork().gMouseDownY = 100;
        DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
        const DrawingRecords before = DrawingRecords::Of(S);
        const int beeps = BeepCount();
        // x 250 is well inside, so y alone puts the drop outside.
        Up(250, y);
        QTEST(gEditState, "after");
        QCOMPARE(BeepCount() - beeps, 1);
        QVERIFY(DrawingRecords::Of(S).objects == before.objects);
        QCOMPARE(int(gSlotModified[S]), 0);
        // Compared only for a drag from the selection. In modify mode the marks were taken off
        // when the drag began, so this picture is not a fair measure there.
        if (state == c_ModeDragStart) QCOMPARE(w->Picture(), selected);  // the box is gone, the marks stay
        // No drag is held: a later move or release leaves the goal where it is.
        w->Move(150, 150);
        Up(150, 150);
        QCOMPARE(Box(4), placed);
        QTEST(gEditState, "after");
    }

    // --- Markers dragged with the system's drag and drop ---

    void marker_dropped_on_the_rink_data() {
        QTest::addColumn<EditState>("state");
        QTest::addColumn<EditState>("after");
        QTest::addColumn<bool>("modifyButton");
        QTest::newRow("from the selection") << c_ModeDragStart << c_ModeObjectSelected << true;
        QTest::newRow("in modify mode") << c_ModeDragModify << c_ModeModifyObject << false;
    }
    void marker_dropped_on_the_rink() {
        QFETCH(EditState, state);
        auto& o = Object(3, 5, 150, 120, 141, 113, 155, 126);
        o[kObjChar1] = 'A', o[kObjChar2] = 'B', o[kObjSize] = 2, o[kObjRed] = 200;
        Selected(state == c_ModeDragStart ? c_ModeObjectSelected : c_ModeModifyObject, 3, state == c_ModeDragStart);
        gEditState = state;
        // The palette differs from the marker in every setting, so drawing the dragged picture
        // with the marker's look cannot overwrite it unnoticed.
        gCurKind = 7, NextDrawing().gCurLetters = "Z", NextDrawing().gCurWidth = 3, gCurColorR = 1, gCurColorG = 2, gCurColorB = 3;
        QImage dragged;
        // Takes the place of the system's drag loop: it reads the picture offered, drops on the
        // rink at once and returns the action a real drop would give. RinkBox_OLEDrag runs it
        // before returning, so the references to local variables stay valid.
        SetRinkDragLoop([&](QDrag& drag) {
            dragged = qvariant_cast<QImage>(drag.mimeData()->imageData());
            RinkWork().gDragRefX = 0, RinkWork().gDragRefY = 0;
            return RinkBox_OLEDragDrop(200.4f, 80.6f) == kDropOnRink ? int(Qt::LinkAction) : int(Qt::IgnoreAction);
        });
        RinkBox_OLEDrag();
        // The drop point is rounded to 200, 81. The triangle's box reaches 9 left, 7 up, 5 right
        // and 6 down from it, which gives 191, 74, 205 and 87.
        QCOMPARE(Box(3), (QList<int16_t>{200, 81, 191, 74, 205, 87}));
        QTEST(gEditState, "after");
        QTEST(ModifyButtonShown(), "modifyButton");
        QCOMPARE(int(gSlotModified[S]), 1);
        // A placing box left shown after the drop would stay on the rink.
        QVERIFY(!RinkWork().gPlaceBoxShown);
        // The palette keeps its settings; the picture is the dragged triangle's.
        QCOMPARE(int(gCurKind), 7);
        QCOMPARE(NextDrawing().gCurLetters, QString("Z"));
        QCOMPARE(int(NextDrawing().gCurWidth), 3);
        QCOMPARE(QList<int>({gCurColorR, gCurColorG, gCurColorB}), (QList<int>{1, 2, 3}));
        QCOMPARE(dragged.size(), QSize(23, 18));
        // The pixel has the marker's red 200 and not the palette's 1, 2, 3.
        QCOMPARE(dragged.pixel(11, 15), qRgb(200, 0, 0));
    }

    // Dropped on the description its picture goes in at the drop point; the
    // user's clipboard keeps what it held.
    void marker_dropped_on_the_description() {
        auto& o = Object(3, 1, 150, 120, 145, 115, 155, 125);
        o[kObjRed] = 255;
        Selected(c_ModeObjectSelected, 3, true);
        gEditState = c_ModeDragStart;
        // Something has to be on the clipboard beforehand, or its survival could not be checked.
        QGuiApplication::clipboard()->setText("the coach's notes");
        auto* description = static_cast<RichTextBox*>(gMainForm->Ctl("RTF1"));
        description->SetTextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Passe puis tir\\par}");
        const int picturesBefore = description->TextRTF().count("\\pict");
        // Reset after the text was loaded, so that the flag tells only about the drop.
        gDescChanged = 0;
        SetRinkDragLoop([&](QDrag& drag) {
            // Over the description and dropped there, as the system delivers a drag.
            QWidget* target = description->viewport();
            // The text box receives drag events on its viewport, and an enter event has to come
            // before the drop, as in a real drag.
            QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction | Qt::LinkAction, drag.mimeData(), Qt::LeftButton, {});
            QCoreApplication::sendEvent(target, &enter);
            QDropEvent drop(QPointF(5, 5), Qt::MoveAction | Qt::LinkAction, drag.mimeData(), Qt::LeftButton, {});
            QCoreApplication::sendEvent(target, &drop);
            // The action goes back as the result of the drag; a drop that was not accepted counts
            // as cancelled.
            return drop.isAccepted() ? int(drop.dropAction()) : int(Qt::IgnoreAction);
        });
        RinkBox_OLEDrag();
        // Compared with the count before, so exactly one picture was added, and it is stored as
        // PNG.
        QCOMPARE(description->TextRTF().count("\\pict"), picturesBefore + 1);
        QVERIFY(description->TextRTF().contains("\\pngblip"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("the coach's notes"));
        QCOMPARE(int(gDescChanged), 1);
        QCOMPARE(int(gSlotModified[S]), 1);
        // The marker on the rink stays where it was: the description gets a picture of it, not the
        // object.
        QCOMPARE(Box(3), (QList<int16_t>{150, 120, 145, 115, 155, 125}));
    }

    void marker_drag_cancelled_data() {
        QTest::addColumn<EditState>("state");
        QTest::addColumn<EditState>("after");
        QTest::addColumn<bool>("refused");
        QTest::newRow("from the selection") << c_ModeDragStart << c_ModeObjectSelected << false;
        QTest::newRow("in modify mode") << c_ModeDragModify << c_ModeModifyObject << false;
        // Here the drag is stopped before it starts, but the outcome must be the same as for a
        // drag that found no target.
        QTest::newRow("start refused by the tutorial") << c_ModeDragStart << c_ModeObjectSelected << true;
    }
    void marker_drag_cancelled() {
        QFETCH(EditState, state);
        QFETCH(bool, refused);
        Object(3, 1, 150, 120, 145, 115, 155, 125);
        Selected(state == c_ModeDragStart ? c_ModeObjectSelected : c_ModeModifyObject, 3, state == c_ModeDragStart);
        gEditState = state;
        // Empty unless the row wants the refusal. Once filled, the step lasts until the test
        // function returns and so covers the whole drag.
        std::optional<test::TutorialStepOnShow> tutorial;
        if (refused) tutorial.emplace();  // a step that allows nothing
        bool looped = false;
        SetRinkDragLoop([&](QDrag&) {
            looped = true;
            return int(Qt::IgnoreAction);
        });
        const int beeps = BeepCount();
        RinkBox_OLEDrag();
        // The loop must not have been entered when the tutorial refused the start. Without this
        // check a refused drag and a cancelled one would look alike.
        QCOMPARE(looped, !refused);
        QTEST(gEditState, "after");
        QCOMPARE(BeepCount() - beeps, 1);
        QCOMPARE(Box(3), (QList<int16_t>{150, 120, 145, 115, 155, 125}));
        QCOMPARE(int(gSlotModified[S]), 0);
    }

    // The tool sample dropped on the rink places the armed object as a click would.
    void tool_sample_dropped_on_the_rink() {
        // Arms a marker without any drag state, and that state is what tells this drop from the
        // one of a marker already on the rink.
        w->Button("Object(1)");
        QCOMPARE(gEditState, c_ModeObjectArmed);
        const int objects = ObjectCount();
        QCOMPARE(RinkBox_OLEDragDrop(300, 150), kDropOnRink);
        QCOMPARE(ObjectCount(), objects + 1);
        // The tool stays armed, so the next click or drop can place another object.
        QCOMPARE(gEditState, c_ModeObjectArmed);
    }

    // --- The rink text typed in Text1 ---

    void rink_text_typed() {
        auto& o = Object(20, 11, 50, 50, 48, 50, 90, 62);
        o[kObjTextNo] = 5;
        o[kObjFontSize] = 1000;
        gObjectTexts[S][5] = {"Arial", "Tir", ""};
        Selected(c_ModeObjectSelected, 20, true);
        // Goes through the form's own request, which enters the modify state and loads the text
        // into Text1.
        w->f.Request(c_ModeModify);
        QCOMPARE(gEditState, c_ModeModifyObject);
        QCOMPARE(int(gSlotModified[S]), 0);  // loading the box is no change
        auto* text1 = static_cast<QLineEdit*>(gMainForm->Ctl("Text1"));
        QCOMPARE(text1->text(), QString("Tir"));
        const QImage before = w->Picture();
        // The keys are added behind "Tir", so the caret must stand at the end once the box is
        // loaded. Each key stores the text and redraws the rink.
        QTest::keyClicks(text1, " au but");
        QCOMPARE(gObjectTexts[S][5][kTextBody], QString("Tir au but"));
        QCOMPARE(int(gSlotModified[S]), 1);
        QVERIFY(w->Picture() != before);
        // Every character deleted: an empty text, the object kept while it is typed.
        text1->selectAll();
        // An emptied text must not remove the object or its font, or the word typed next would
        // have nothing to go into.
        QTest::keyClick(text1, Qt::Key_Backspace);
        QCOMPARE(gObjectTexts[S][5][kTextBody], QString(""));
        QCOMPARE(int(gObjects[S][20][kObjType]), 11);
        QCOMPARE(gObjectTexts[S][5][kTextFontName], QString("Arial"));
        QTest::keyClicks(text1, "Passe");
        QCOMPARE(gObjectTexts[S][5][kTextBody], QString("Passe"));
        // In any other state a change is not stored.
        gEditState = c_ModeObjectSelected;
        // Called directly, because the rule concerns the state and not the widget. Storing here
        // would overwrite the text of an object that is merely selected.
        Text1_Change("Tir");
        QCOMPARE(gObjectTexts[S][5][kTextBody], QString("Passe"));
        // Esc ends the modification as a right press does.
        gEditState = c_ModeModifyObject;
        QTest::keyClick(text1, Qt::Key_Escape);
        QCOMPARE(gEditState, c_ModeIdle);
        QCOMPARE(gObjectTexts[S][5][kTextBody], QString("Passe"));
    }
};

// Supplies main() for the test program. The .moc file has to follow the class, as it holds the
// meta-object code of a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(TestRinkRelease)
#include "test_rink_release.moc"
