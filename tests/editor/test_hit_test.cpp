// What a press on the rink finds: priorities between logo, rotation handle,
// objects and lines, the pick and handle tolerances, the end handles, and the
// direction of the pointer around a goal.
#include "rink_slot_fixture.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "model/drill_store.h"
#include "test_support.h"

#include <QTest>
#include <functional>

using namespace pf;
using namespace pf::test;

namespace {

using Scene = std::function<void()>;

// Width 3 differs from the 9 that finds() puts in the palette, so taking over the width can be
// seen.
void HorizontalLine() { PutLine(1, 1, {50, 100, 150, 100}, 3); }

// The scenes by name, built once. Each entry is a function and not finished data, because the
// records are global and must be filled after ClearShownSlot for every row. A misspelt name yields
// an empty function, and calling that throws.
const QHash<QString, Scene>& Scenes() {
    static const QHash<QString, Scene> scenes = {
        {"empty", [] {}},
        {"one object", [] { PutObject(3, 1, 100, 60, 95, 55, 105, 65); }},
        {"text object", [] { PutObject(4, 11, 120, 80, 100, 70, 140, 90); }},
        {"overlapping objects", [] {
             // The boxes share the square from 100 to 110, so 105, 105 lies in both while 95, 95
             // lies in the first alone.
             PutObject(3, 1, 100, 100, 90, 90, 110, 110);
             PutObject(5, 1, 110, 110, 100, 100, 120, 120);
         }},
        {"object over line", [] {
             HorizontalLine();
             PutObject(3, 8, 100, 100, 90, 90, 110, 110);
         }},
        {"two lines", [] {
             PutLine(2, 1, {50, 101, 150, 101}, 1);
             HorizontalLine();
         }},
        {"horizontal", HorizontalLine},
        {"right to left", [] { PutLine(1, 2, {150, 100, 50, 100}); }},
        {"vertical", [] { PutLine(1, 6, {100, 50, 100, 150}); }},
        {"two segments", [] { PutLine(1, 4, {50, 100, 100, 100, 100, 150}); }},
        {"one point", [] { PutLine(1, 1, {50, 50}); }},
        {"type 50", [] { PutLine(1, 50, {50, 100, 150, 100}); }},
        {"curve", [] { PutLine(1, 7, {50, 150, 150, 150, 100, 110}, 2); }},
        {"zone", [] { PutLine(1, 8, {50, 50, 150, 50}, 15); }},
        {"free hand", [] { PutFreeLine(1, 51, "50,50,60,52.4,70,54,"); }},
        {"empty free hand", [] {
             PutFreeLine(1, 52, "");
             PutLine(2, 1, {10, 50, 90, 50});
         }},
        {"goal with handle", [] {
             // The handle's box starts at 201, 109, inside the goal's box that ends at 207, 115.
             // The point 205, 113 is therefore in both and 210, 118 in the handle only. The
             // leading -1 arms the handle; the next scene has 0 there.
             PutObject(1, 12, 193, 85, 193, 85, 207, 115);
             RotHandle() = {-1, 201, 109, 216, 124};
         }},
        {"goal, handle not armed", [] {
             PutObject(1, 12, 193, 85, 193, 85, 207, 115);
             RotHandle() = {0, 201, 109, 216, 124};
         }},
        {"logo mode, manager closed", [] {
             PutObject(3, 1, 100, 60, 95, 55, 105, 65);
             gLogoMoveMode = true;
         }},
        {"logo mode, manager open", [] {
             // The image is 40 by 20 and its place is stored as text. From 200.4, 20 it reaches to
             // about 240, 40, so 239, 39 is still inside. The object and the line are there to
             // show that neither is tried in this mode.
             PutObject(3, 1, 100, 60, 95, 55, 105, 65);
             HorizontalLine();
             gLogoImages[kTestSlot] = QImage(40, 20, QImage::Format_RGB32);
             gRinkInfo[kTestSlot][kInfoLogoX] = " 200.4";
             gRinkInfo[kTestSlot][kInfoLogoY] = " 20";
             gLogoMoveMode = true;
             gLogoControlOpen = true;
         }},
    };
    return scenes;
}

}  // namespace

// Each row builds a scene in the shown drill, presses one point through CheckSomethingClicked and
// compares the kind and number found, the handle results and the palette width. The records are
// compared before and after, since the hit test may only read them. CalcAngle is tested apart, as
// it needs no drill.
class TestHitTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateDrillStore();
        ClearShownSlot();
    }

    // The kinds are the numeric values of the states: 1 nothing, 2 line, 3 object, 21 logo, 23
    // rotation handle. Points start at column 7 of a line record, two columns each, so handle 7 is
    // the first point, 9 the second and 11 the third.
    void finds_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("handleHit");
        QTest::addColumn<int>("handleNo");  // -1: left as it was (77)
        auto row = [](const char* name, const char* scene, float scale, int x, int y, int kind, int number,
                      int hit = 0, int handle = -1) {
            QTest::newRow(name) << QString(scene) << scale << x << y << kind << number << hit << handle;
        };
        row("empty rink", "empty", 1, 100, 100, 1, 0);
        // A box is hit strictly between its edges: from 95 to 105 the columns 96 to 104 count.
        row("object: left edge is outside", "one object", 1, 95, 60, 1, 0);
        row("object: right edge is outside", "one object", 1, 105, 60, 1, 0);
        row("object: top edge is outside", "one object", 1, 100, 55, 1, 0);
        row("object: bottom edge is outside", "one object", 1, 100, 65, 1, 0);
        row("object: just inside", "one object", 1, 96, 56, 3, 3);
        row("object: far corner inside", "one object", 1, 104, 64, 3, 3);
        row("text: left edge is outside", "text object", 1, 100, 80, 1, 0);
        row("text: right edge is outside", "text object", 1, 140, 80, 1, 0);
        row("text: top edge is outside", "text object", 1, 120, 70, 1, 0);
        row("text: bottom edge is outside", "text object", 1, 120, 90, 1, 0);
        row("text: inside its left and top edges", "text object", 1, 101, 71, 3, 4);
        row("text: inside its right and bottom edges", "text object", 1, 139, 89, 3, 4);
        row("overlap: higher number wins", "overlapping objects", 1, 105, 105, 3, 5);
        row("overlap: only the lower", "overlapping objects", 1, 95, 95, 3, 3);
        row("object beats line", "object over line", 1, 100, 100, 3, 3);
        row("line beside the object", "object over line", 1, 70, 100, 2, 1, 0, 7);
        row("lower line wins", "two lines", 1, 100, 100, 2, 1, 0, 7);
        // The tolerance is 4 times the scale, rounded: 4 at scale 1 and 6 at 1.5. At 1.125 it is
        // 4.5, which goes to the even 4, so a press 5 away misses.
        row("tolerance 4 at scale 1", "horizontal", 1, 100, 104, 2, 1, 0, 7);
        row("5 away at scale 1", "horizontal", 1, 100, 105, 1, 0);
        row("tolerance 4 above", "horizontal", 1, 100, 96, 2, 1, 0, 7);
        row("5 above", "horizontal", 1, 100, 95, 1, 0);
        row("vertical: 4 to its left", "vertical", 1, 96, 100, 2, 1, 0, 7);
        row("vertical: 5 to its left", "vertical", 1, 95, 100, 1, 0);
        row("vertical: 4 to its right", "vertical", 1, 104, 100, 2, 1, 0, 7);
        row("vertical: 5 to its right", "vertical", 1, 105, 100, 1, 0);
        row("vertical: before its start", "vertical", 1, 100, 45, 1, 0);
        row("tolerance 6 at scale 1.5", "horizontal", 1.5f, 100, 106, 2, 1, 0, 7);
        row("7 away at scale 1.5", "horizontal", 1.5f, 100, 107, 1, 0);
        row("4.5 rounds to 4", "horizontal", 1.125f, 100, 105, 1, 0);
        // The reach beyond the ends depends on the direction in which a horizontal line was drawn.
        // From 50 to 150 the press at 153 is found and 154 is not; from 150 to 50 both 154 and 45
        // are found. The vertical line includes its last sample at 154.
        row("left to right: one short of the end", "horizontal", 1, 153, 100, 2, 1, 1, 9);
        row("left to right: past the end", "horizontal", 1, 154, 100, 1, 0);
        row("left to right: before the start", "horizontal", 1, 45, 100, 1, 0);
        // 45 is 5 away from the end at 50, so the line is found but its end handle is not.
        row("right to left: one beyond the end", "right to left", 1, 45, 100, 2, 1, 0, 7);
        row("right to left: its start", "right to left", 1, 154, 100, 2, 1, 1, 7);
        row("vertical: last sample included", "vertical", 1, 100, 154, 2, 1, 1, 9);
        row("vertical: beyond", "vertical", 1, 100, 155, 1, 0);
        row("handle: 4 from the start", "horizontal", 1, 54, 100, 2, 1, 1, 7);
        // Away from the handles the number is still set, to the first point of the segment found:
        // 7 here, 9 on a second segment.
        row("handle: 5 from the start is not one", "horizontal", 1, 55, 100, 2, 1, 0, 7);
        row("handle: the end", "horizontal", 1, 148, 101, 2, 1, 1, 9);
        // 2 across and 4 down are each within the tolerance of 4, so the start handle is hit.
        row("handle: both axes count", "horizontal", 1, 52, 104, 2, 1, 1, 7);
        row("shared point: earlier segment", "two segments", 1, 100, 100, 2, 1, 1, 9);
        row("second segment, its end", "two segments", 1, 100, 148, 2, 1, 1, 11);
        row("second segment, away from handles", "two segments", 1, 101, 125, 2, 1, 0, 9);
        // A line needs at least one segment to be walked; a single point gives none.
        row("one-point line cannot be found", "one point", 1, 50, 50, 1, 0);
        row("type 50 is skipped", "type 50", 1, 100, 100, 1, 0);
        row("curve start", "curve", 1, 51, 150, 2, 1, 1, 7);
        row("curve middle point", "curve", 1, 149, 150, 2, 1, 1, 9);
        row("curve end point", "curve", 1, 100, 110, 2, 1, 1, 11);
        row("curve away from its handles", "curve", 1, 75, 116, 2, 1, 0, 7);
        // 4 below the start of the curve is a miss, where a straight line at the same scale would
        // still be found.
        row("curve tolerance is its own", "curve", 1, 51, 154, 1, 0);
        row("zone first end", "zone", 1, 52, 51, 2, 1, 1, 7);
        row("zone second end", "zone", 1, 150, 53, 2, 1, 1, 9);
        row("zone middle", "zone", 1, 100, 50, 2, 1, 0, 7);
        // The nearest point is 60, 52.4, which is 2.6 above the press. A free-hand line has no
        // handles, so gHandleNo keeps its value.
        row("free hand point", "free hand", 1, 60, 55, 2, 1, 0, -1);
        // The press lies between the first two points, 5 across from each, and is found at
        // neither.
        row("free hand: only its points count", "free hand", 1, 55, 47, 1, 0);
        row("free hand, too far", "free hand", 1, 65, 59, 1, 0);
        row("empty free hand is passed", "empty free hand", 1, 50, 50, 2, 2, 0, 7);
        row("goal box before handle", "goal with handle", 1, 205, 113, 3, 1);
        row("handle outside the goal", "goal with handle", 1, 210, 118, 23, 0);
        row("handle edge is outside", "goal with handle", 1, 201, 118, 1, 0);
        row("handle not armed", "goal, handle not armed", 1, 210, 118, 1, 0);
        row("logo mode, manager closed", "logo mode, manager closed", 1, 100, 60, 1, 0);
        row("logo", "logo mode, manager open", 1, 201, 21, 21, 1);
        row("logo far corner", "logo mode, manager open", 1, 239, 39, 21, 1);
        row("logo edge", "logo mode, manager open", 1, 200, 30, 1, 0);
        row("beside the logo over an object", "logo mode, manager open", 1, 100, 60, 1, 0);
        row("beside the logo over a line", "logo mode, manager open", 1, 100, 100, 1, 0);
    }
    void finds() {
        QFETCH(QString, scene);
        QFETCH(float, scale);
        QFETCH(int, x);
        QFETCH(int, y);
        // Clears again after init, this time with the scale of the row, and before the scene
        // stores its records.
        ClearShownSlot(scale);
        Scenes().value(scene)();
        // The three values are chosen so that no row expects them by accident. gHandleHit must
        // come back as 0 or 1 in every row, while gHandleNo and the width may keep theirs.
        gHandleNo = 77;
        RinkWork().gHandleHit = 5;
        NextDrawing().gCurWidth = 9;
        const ShownSlotRecords before = ShownSlotRecords::Take();
        EditState kind = EditState(-1);  // neither a state nor a hit
        int16_t number = -1;
        CheckSomethingClicked(int16_t(x), int16_t(y), kind, number);
        QTEST(int(kind), "kind");
        QTEST(int(number), "number");
        QTEST(int(RinkWork().gHandleHit), "handleHit");
        QFETCH(int, handleNo);
        QCOMPARE(int(gHandleNo), handleNo == -1 ? 77 : handleNo);
        // A line found gives its width to the palette; nothing else does.
        QCOMPARE(int(NextDrawing().gCurWidth), kind == c_ModeLineSelected ? int(gLines[kTestSlot][number][kLineWidth]) : 9);
        // Guards the rule that looking for an element never changes the drill, not even its
        // modified flag.
        QVERIFY(ShownSlotRecords::Take() == before);
        QCOMPARE(gSlotModified[kTestSlot], int16_t(0));
    }

    // A value of a free-hand list out of range is reported with where the
    // test was, and the test goes on with the next line.
    void error_is_reported_and_the_test_goes_on() {
        PutFreeLine(1, 51, "99999,5,");
        PutLine(2, 1, {10, 50, 90, 50});
        test::ErrorReportCatcher errors;
        EditState kind = c_ModeNone;
        int16_t number = 0;
        CheckSomethingClicked(50, 50, kind, number);
        QCOMPARE(kind, c_ModeLineSelected);
        QCOMPARE(int(number), 2);
        QCOMPARE(errors.reports.size(), 1);
        QCOMPARE(errors.reports[0].number, 6);
        QCOMPARE(errors.reports[0].stepMarker, QString("0-1-0"));
        QCOMPARE(gReportValues.A, 30.0 + 3);  // the second line reached its handle tests
    }

    // The centre is 100, 100. Screen y grows downwards, so a smaller y means up, and the angles
    // run counter-clockwise from the right.
    void angle_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("angle");
        QTest::newRow("right") << 200 << 100 << 0;
        QTest::newRow("up") << 100 << 50 << 90;
        QTest::newRow("left") << 50 << 100 << 180;
        QTest::newRow("down") << 100 << 150 << 270;
        // Both distances are 0, which has no direction of its own; the answer is 0.
        QTest::newRow("no drag") << 100 << 100 << 0;
        // 1 down over 1000 across is about 0.06 degrees below the axis, thus 359.94, which rounds
        // to 360 and is not turned into 0.
        QTest::newRow("just below the right axis") << 1100 << 101 << 360;
        QTest::newRow("up and right") << 200 << 0 << 45;
        QTest::newRow("up and left") << 0 << 0 << 135;
        QTest::newRow("down and left") << 0 << 200 << 225;
        QTest::newRow("down and right") << 200 << 200 << 315;
        // 1 across and 100 up give 89.4 degrees, rounded to 89.
        QTest::newRow("steep up and right") << 101 << 0 << 89;
        // 173 across and 100 up give 30.03 degrees.
        QTest::newRow("30 degrees") << 273 << 0 << 30;
    }
    void angle() {
        QFETCH(int, x);
        QFETCH(int, y);
        int16_t a = -1;
        CalcAngle(100, 100, int16_t(x), int16_t(y), a);
        QTEST(int(a), "angle");
    }
};

QTEST_MAIN(TestHitTest)
#include "test_hit_test.moc"
