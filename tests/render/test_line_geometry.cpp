// Geometry of the line renderers: pull-backs, extensions, point texts, ticks,
// arches and curve samples, against the worked examples.
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "model/preference_store.h"
#include "platform/registry.h"
#include "test_support.h"
#include "line_fixture.h"
#include "core/run_time_error.h"
#include "render/line_geometry.h"

#include <QtTest>

using namespace pf;
using namespace pf::test;

// Checks the calculations behind line drawing as plain numbers, without looking at strokes.
// Functions that work on a line get a record through LineFixture or, while printing, through
// gPrintItemLine; the others take coordinates, step numbers or point text directly. Many of them
// return results by overwriting reference arguments, so the tests watch which inputs change and
// which stay. The arch, placement and wave tests cover successive stages: offsets along and across
// a path first, then their position on the screen. Edit state, print scaling and line sizes are
// globals that must be set before the call that reads them.
class TestLineGeometry : public QObject {
    Q_OBJECT
private slots:
    void pullsBackFromEnd_data();
    void pullsBackFromEnd();
    void extendsFreeEnd_data();
    void extendsFreeEnd();
    void printingReadsPrintItemAndScalesDistance();
    void readsPointTextForwardAndBack();
    void pointTextWithoutFinalCommaEnds();
    void longPointTextIsWalkedToItsEnd();
    void pointTextRoundsFractions();
    void tickEnds_data();
    void tickEnds();
    void tickFreeAndOtherKinds();
    void archValues();
    void archGeneratorSteps();
    void puckArchGenerators();
    void placementAndTravelAngle();
    void waveVertices();
    void curveThirdPoint_data();
    void curveThirdPoint();
    void curveSamples();
    void geometryStoresItsName();
    void sizesFromPreferences();
};

// The distance is not limited to the segment: 12 on a line of 10 passes the start and gives -2. A
// line without length has no direction, so its end point comes back as it is.
void TestLineGeometry::pullsBackFromEnd_data() {
    QTest::addColumn<QList<int>>("seg");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("zero length") << QList<int>{10, 20, 10, 20} << 6 << 10 << 20;
    QTest::newRow("horizontal") << QList<int>{0, 0, 10, 0} << 6 << 4 << 0;
    QTest::newRow("3-4-5") << QList<int>{0, 0, 3, 4} << 5 << 0 << 0;
    QTest::newRow("short segment") << QList<int>{0, 0, 5, 0} << 2 << 3 << 0;
    QTest::newRow("midpoint") << QList<int>{0, 0, 10, 0} << 5 << 5 << 0;
    QTest::newRow("beyond start") << QList<int>{0, 0, 10, 0} << 12 << -2 << 0;
}

void TestLineGeometry::pullsBackFromEnd() {
    QFETCH(QList<int>, seg);
    QFETCH(int, d);
    QFETCH(int, x);
    QFETCH(int, y);
    LineFixture fx;
    fx.use(MakeLineRecord(1, 0, 1, 0, 0, 0, {int16_t(seg[0]), int16_t(seg[1]), int16_t(seg[2]), int16_t(seg[3])}));
    int16_t dd = int16_t(d), ox = 0, oy = 0;
    // The ends of this segment fill columns 7 to 10 of the record, and 11 names the column just
    // after them. The distance is an in-out argument, which outside printing must stay unscaled.
    XYfromLineEnd(11, dd, ox, oy);
    QCOMPARE(ox, x);
    QCOMPARE(oy, y);
    QCOMPARE(dd, d);
}

// The unit step of 3-4-5 is (0.6, 0.8), so 4 forward from (3, 4) gives (5.4, 7.2), rounded to (5,
// 7). A negative distance pulls the end back towards the start.
void TestLineGeometry::extendsFreeEnd_data() {
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("forward 4 on 3-4-5") << 4 << 5 << 7;
    QTest::newRow("back 5") << -5 << 0 << 0;
    QTest::newRow("zero") << 0 << 3 << 4;
}

void TestLineGeometry::extendsFreeEnd() {
    QFETCH(int, d);
    QFETCH(int, x);
    QFETCH(int, y);
    LineFixture fx;
    int16_t xa = 0, ya = 0, xb = 3, yb = 4;
    extendFreeLine(int16_t(d), xa, ya, xb, yb);
    QCOMPARE(xb, x);
    QCOMPARE(yb, y);
    // The zero-length segment returns its end point unchanged.
    int16_t za = 7, zb = 7, zc = 7, zd = 7;
    extendFreeLine(int16_t(d), za, zb, zc, zd);
    QCOMPARE(zc, int16_t(7));
}

void TestLineGeometry::printingReadsPrintItemAndScalesDistance() {
    LineFixture fx;
    fx.use(MakeLineRecord(1, 0, 1, 0, 0, 0, {0, 0, 10, 0}));
    LineRecord printed = MakeLineRecord(1, 0, 1, 0, 0, 0, {0, 0, 100, 0});
    LineDrawing().gPrintItemLine = &printed;
    // In this mode the geometry reads printed instead of the fixture's line. The end (100, 0) maps
    // to 100 * 2 + 10 = 210 and 0 * 2 + 5 = 5, and the distance 6 grows to 12.
    gEditState = c_ModePrintDrill;
    gPrint.ScaleX = 2.0f;
    gPrint.ScaleY = 2.0f;
    gPrint.OriginX = 10.0f;
    gPrint.OriginY = 5.0f;
    int16_t d = 6, x, y;
    XYfromLineEnd(11, d, x, y);
    QCOMPARE(d, int16_t(12));
    QCOMPARE(x, int16_t(210 - 12));
    QCOMPARE(y, int16_t(5));
    // The call above wrote the scaled 12 back into d, so a new variable is needed to enter with 6
    // again.
    int16_t d2 = 6;
    XYfromLineStart(11, d2, x, y);
    QCOMPARE(x, int16_t(16));  // mapped start 10, distance left at 6
    gEditState = c_ModeNone;
    XYfromLineEnd(11, d2, x, y);
    QCOMPARE(x, int16_t(4));  // back on the drawn line outside printing
}

// The position counts characters and rests on the start of a point or at the end of the text.
// Stepping back returns the point before the position and then moves to its start, so turning
// round at the end yields (7, 8) a second time. With no point left in the chosen direction, the
// outputs and the position keep their values.
void TestLineGeometry::readsPointTextForwardAndBack() {
    const QString text = "5,6,7,8,";
    int32_t p = 0;
    int16_t x = 0, y = 0;
    NextPointOf(text, p, x, y);
    QCOMPARE(x, int16_t(5)); QCOMPARE(y, int16_t(6)); QCOMPARE(p, 4);
    NextPointOf(text, p, x, y);
    QCOMPARE(x, int16_t(7)); QCOMPARE(y, int16_t(8)); QCOMPARE(p, 8);
    NextPointOf(text, p, x, y);
    QCOMPARE(x, int16_t(7)); QCOMPARE(p, 8);
    PrevPointOf(text, p, x, y);
    QCOMPARE(x, int16_t(7)); QCOMPARE(y, int16_t(8)); QCOMPARE(p, 4);
    PrevPointOf(text, p, x, y);
    QCOMPARE(x, int16_t(5)); QCOMPARE(y, int16_t(6)); QCOMPARE(p, 0);
    x = 99;
    PrevPointOf(text, p, x, y);
    QCOMPARE(x, int16_t(99));
    // Position 1 lies inside the first number with no whole point before it, so the marker value
    // 99 must survive here too.
    int32_t one = 1;
    PrevPointOf(text, one, x, y);
    QCOMPARE(x, int16_t(99));
}

void TestLineGeometry::pointTextWithoutFinalCommaEnds() {
    const QString text = "5,6,7,8";
    int32_t p = 0;
    int16_t x = 0, y = 0;
    NextPointOf(text, p, x, y);
    NextPointOf(text, p, x, y);
    QCOMPARE(x, int16_t(7));
    QCOMPARE(y, int16_t(8));
    QCOMPARE(p, int32_t(text.size()));  // the walk ends instead of starting over
}

// A long stroke: positions past 32767 characters are walked like any other.
void TestLineGeometry::longPointTextIsWalkedToItsEnd() {
    QString text;
    // Both numbers have four digits, so a point takes 10 characters and the text reaches 40000,
    // more than a 16-bit position can hold.
    for (int k = 0; k < 4000; ++k) text += QString("%1,%2,").arg(1000 + k % 100).arg(2000 + k % 50);
    QVERIFY(text.size() > 32767);
    int32_t p = 0;
    int16_t x = 0, y = 0;
    int points = 0;
    while (p < text.size()) {
        NextPointOf(text, p, x, y);
        ++points;
    }
    QCOMPARE(points, 4000);
    QCOMPARE(x, int16_t(1000 + 3999 % 100));
    QCOMPARE(y, int16_t(2000 + 3999 % 50));
    // At the end of the text, stepping back gives the last point again, not the one before it:
    // 1000 + 3999 % 100 = 1099.
    PrevPointOf(text, p, x, y);
    QCOMPARE(x, int16_t(1099));
}

// Halves go to the even neighbour: 12.5 becomes 12, 13.5 becomes 14 and -3.5 becomes -4. Rounding
// halves upwards would break the first and third of these.
void TestLineGeometry::pointTextRoundsFractions() {
    const QString text = "12.5,-3.5,13.5,40,";
    int32_t p = 0;
    int16_t x = 0, y = 0;
    NextPointOf(text, p, x, y);
    QCOMPARE(x, int16_t(12));
    QCOMPARE(y, int16_t(-4));
    NextPointOf(text, p, x, y);
    QCOMPARE(x, int16_t(14));
}

// A tick stands 1 unit back along the line from the given point and reaches 4 to both sides for
// kind 1, 8 for kind 2. Its first end lies to the right of the direction of travel, which is +y
// going right and -x going down. An unknown kind collapses to the point itself, without the step
// back.
void TestLineGeometry::tickEnds_data() {
    QTest::addColumn<QList<int>>("seg");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("ends");
    QTest::newRow("kind 2 at horizontal end") << QList<int>{0, 0, 30, 0} << 30 << 0 << 2 << QList<int>{29, 8, 29, -8};
    QTest::newRow("kind 1 going down") << QList<int>{0, 0, 0, 30} << 0 << 30 << 1 << QList<int>{-4, 29, 4, 29};
    QTest::newRow("kind 1 inside") << QList<int>{0, 0, 30, 0} << 6 << 0 << 1 << QList<int>{5, 4, 5, -4};
    QTest::newRow("other kind") << QList<int>{0, 0, 30, 0} << 6 << 0 << 7 << QList<int>{6, 0, 6, 0};
}

void TestLineGeometry::tickEnds() {
    QFETCH(QList<int>, seg);
    QFETCH(int, px);
    QFETCH(int, py);
    QFETCH(int, kind);
    QFETCH(QList<int>, ends);
    LineFixture fx;
    fx.use(MakeLineRecord(6, 0, 1, 0, 0, 0, {int16_t(seg[0]), int16_t(seg[1]), int16_t(seg[2]), int16_t(seg[3])}));
    int16_t x1, y1, x2, y2;
    rightAngleAtPoint(11, int16_t(px), int16_t(py), x1, y1, x2, y2, int16_t(kind));
    QCOMPARE((QList<int>{x1, y1, x2, y2}), ends);
}

void TestLineGeometry::tickFreeAndOtherKinds() {
    LineFixture fx;
    int16_t xa = 0, ya = 0, xb = 30, yb = 0;
    // The four arguments carry the segment in and the tick's ends out, so the segment is lost
    // after the call.
    rightAngleAtPointFree(xa, ya, xb, yb, 2);
    QCOMPARE((QList<int>{xa, ya, xb, yb}), (QList<int>{29, 8, 29, -8}));
    // Width-kind ticks are only for the line-record form.
    fx.use(MakeLineRecord(8, 0, 10, 0, 0, 0, {0, 0, 30, 0}));
    int16_t x1, y1, x2, y2;
    // Kind 3 takes half the record's width, 10 / 2 = 5. The free form has no record to read a
    // width from, and below it gives the bare point twice.
    rightAngleAtPoint(11, 30, 0, x1, y1, x2, y2, 3);
    QCOMPARE(y1, int16_t(5));
    int16_t fa = 0, fb = 0, fc = 30, fd = 0;
    rightAngleAtPointFree(fa, fb, fc, fd, 3);
    QCOMPARE((QList<int>{fa, fb, fc, fd}), (QList<int>{30, 0, 30, 0}));
    // A zero-length step gives a horizontal tick below the point.
    int16_t za = 10, zb = 10, zc = 10, zd = 10;
    rightAngleAtPointFree(za, zb, zc, zd, 1);
    QCOMPARE(zb, zd);
    QVERIFY(zb > 10);
}

// The values follow a sine of height 4 with 14 steps to the half wave: 4 * sin(pi / 14) = 0.89008,
// with its peak at step 7. ReculLow carries the negative sign, which is upwards on the screen.
// Step 14 leaves a tiny remainder instead of an exact zero, hence the tolerance.
void TestLineGeometry::archValues() {
    QCOMPARE(ReculLow(1), -0.89008373f);
    QCOMPARE(ReculLow(2), -1.7355350f);
    QCOMPARE(ReculLow(6), -3.8997116f);
    QCOMPARE(ReculLow(7), -4.0f);
    QCOMPARE(ReculHigh(11), 2.4939592f);
    QCOMPARE(ReculHigh(15), -0.8900838f);
    QVERIFY(std::abs(ReculLow(14) - 0.0000001f) < 0.00000005f);
}

void TestLineGeometry::archGeneratorSteps() {
    for (int16_t n = 1; n <= 19; ++n) {
        ReculStep s;
        int16_t side = 0;
        NextReculPoints(n, s, side);
        QCOMPARE(side, int16_t(n >= 5 && n <= 13 ? 1 : 0));
    }
    ReculStep s;
    int16_t side = 0;
    // The pattern repeats after 19 steps, so step 20 uses the heights of step 1 while its
    // positions run on as 20 and 21. The high arch is read 10 steps ahead of the low one.
    NextReculPoints(20, s, side);
    QCOMPARE((QList<float>{s.u1, s.w1, s.u2, s.w2}), (QList<float>{20, ReculLow(1), 21, ReculLow(2)}));
    QCOMPARE((QList<float>{s.u3, s.w3, s.u4, s.w4}), (QList<float>{20, ReculHigh(11), 21, ReculHigh(12)}));
    // On entry side can carry a request as well: with kShortenArches, step 6 takes the heights of
    // steps 10 and 11 but keeps its own positions 6 and 7.
    side = kShortenArches;
    NextReculPoints(6, s, side);
    QCOMPARE((QList<float>{s.u1, s.w1, s.u2, s.w2}), (QList<float>{6, ReculLow(10), 7, ReculLow(11)}));
    int16_t n = 7;
    side = 0;
    // The bottom form takes the step by reference and moves it from 7 to 16, so a loop over it
    // must go on from the changed value.
    NextReculPointsBottom(n, s, side);
    QCOMPARE(n, int16_t(16));
    QCOMPARE((QList<float>{s.u3, s.w3, s.u4, s.w4}), (QList<float>{7, 4.0f, 8, ReculHigh(8)}));
    // The fixed tick of the later steps of a period.
    NextReculPoints(15, s, side);
    QCOMPARE((QList<float>{s.u1, s.w1, s.u2, s.w2}), (QList<float>{6, ReculLow(6), 6, ReculLow(7)}));
}

void TestLineGeometry::puckArchGenerators() {
    // The puck steps are 19 apart, one period of the arch pattern, and the puck sits on the path
    // itself with no sideways offset. The steps next to 16 must not report one.
    for (int16_t n : {16, 35, 54}) {
        ReculStep s;
        int16_t side = 0;
        NextReculPoints_Puck(n, s, side);
        QCOMPARE(s.puck, int16_t(1));
        QCOMPARE(s.pu, float(n));
        QCOMPARE(s.pw, 0.0f);
    }
    for (int16_t n : {7, 15, 17, 26}) {
        ReculStep s;
        int16_t side = 0;
        NextReculPoints_Puck(n, s, side);
        QCOMPARE(s.puck, int16_t(0));
    }
    ReculStep s;
    int16_t side = 0, n = 7;
    NextReculPointsBottom_wPuck(n, s, side);
    QCOMPARE(n, int16_t(16));
    QCOMPARE(s.puck, int16_t(1));
    QCOMPARE(s.pu, 7.0f);
    QCOMPARE(s.pw, 1.0f);
    // Step 26 is step 7 one period later. It makes the same jump of 9, but no puck is reported
    // this time.
    n = 26;
    NextReculPointsBottom_wPuck(n, s, side);
    QCOMPARE(n, int16_t(35));
    QCOMPARE(s.puck, int16_t(0));
}

void TestLineGeometry::placementAndTravelAngle() {
    // The vertical difference counts upwards here, against the screen's y, so (0, -100) means
    // travelling down and gives three quarters of a turn. With no movement at all the angle is
    // defined as 0.
    QCOMPARE(TravelAngle(0, -100), 4.712389f);
    QCOMPARE(TravelAngle(0, 0), 0.0f);
    QCOMPARE(TravelAngle(-5, 0), 3.1415927f);
    // Step 1 of a line going right: the top arch above the path.
    Placement right = PlaceFrom(100, 100, 100, 0, 1);
    QPointF a = right.at(1, ReculLow(1));
    QCOMPARE(float(a.x()), 101.0f);
    QCOMPARE(float(a.y()), 99.109917f);
    // Going down, the top arch lies to the right on the screen.
    Placement down = PlaceFrom(100, 100, 0, -100, 1);
    QPointF b = down.at(1, ReculLow(1));
    QVERIFY(std::abs(b.x() - 100.89008) < 1e-4);
    QVERIFY(std::abs(b.y() - 101) < 1e-4);
    // Left and down: the mirrored case.
    Placement leftDown = PlaceFrom(200, 100, -100, -100, 1);
    // Turning alone would put this arch on the lower side, near (199.92, 101.34). Mirroring flips
    // the sideways offset, so the top arch stays above the path on lines that run to the left and
    // down.
    QVERIFY(leftDown.mirrored);
    QPointF c = leftDown.at(1, ReculLow(1));
    QVERIFY(std::abs(c.x() - 198.66351) < 1e-4);
    QVERIFY(std::abs(c.y() - 100.07772) < 1e-4);
}

void TestLineGeometry::waveVertices() {
    // One half wave spans 6 units and rises 3, the seventh argument. The shoulders stand at 0.6 of
    // that height: 100 - 0.6 * 3 = 98.2.
    const float want[][2] = {{101, 98.2f}, {102, 97}, {104, 97}, {105, 98.2f}, {106, 100}};
    for (int i = 1; i <= 5; ++i) {
        QPointF v = WaveVertex(100, 100, 30, 0, 0, i, 3, 1, 1);
        QCOMPARE(float(v.x()), want[i - 1][0]);
        QCOMPARE(float(v.y()), want[i - 1][1]);
    }
    // The fifth argument is the distance already covered, so x is 100 + 6 + 2 = 108, and side 2
    // swings below the path to 100 + 3.
    QPointF below = WaveVertex(100, 100, 30, 0, 6, 2, 3, 2, 1);
    QCOMPARE(float(below.x()), 108.0f);
    QCOMPARE(float(below.y()), 103.0f);
    // Vertex 6 repeats vertex 5.
    QCOMPARE(WaveVertex(100, 100, 30, 0, 0, 6, 3, 1, 1), WaveVertex(100, 100, 30, 0, 0, 5, 3, 1, 1));
}

// The third point moves to the middle of the chord while keeping its height and side. On the
// slanted row the chord's middle is (60, 35) and the height about 26.8, which gives (72, 11).
// Swapping the ends does not change the side. With both ends equal the result lies 30 below them,
// although the given point is 30 above.
void TestLineGeometry::curveThirdPoint_data() {
    QTest::addColumn<QList<int>>("abc");
    QTest::addColumn<int>("cx");
    QTest::addColumn<int>("cy");
    QTest::newRow("below") << QList<int>{0, 50, 100, 50, 30, 90} << 50 << 90;
    QTest::newRow("above") << QList<int>{0, 50, 100, 50, 30, 10} << 50 << 10;
    QTest::newRow("on chord") << QList<int>{0, 50, 100, 50, 50, 50} << 50 << 50;
    QTest::newRow("slanted") << QList<int>{10, 10, 110, 60, 70, 10} << 72 << 11;
    QTest::newRow("reversed") << QList<int>{100, 50, 0, 50, 30, 90} << 50 << 90;
    QTest::newRow("closed") << QList<int>{50, 50, 50, 50, 60, 20} << 50 << 80;
}

void TestLineGeometry::curveThirdPoint() {
    QFETCH(QList<int>, abc);
    QFETCH(int, cx);
    QFETCH(int, cy);
    LineFixture fx;
    fx.use(MakeLineRecord(7, 0, 1, 0, 0, 0,
                          {int16_t(abc[0]), int16_t(abc[1]), int16_t(abc[2]), int16_t(abc[3]),
                           int16_t(abc[4]), int16_t(abc[5])}));
    // It takes no arguments: it works on the record loaded by fx.use and writes the moved point
    // back into columns 11 and 12.
    CalcCurveThird();
    QCOMPARE(fx.line.col[11], int16_t(cx));
    QCOMPARE(fx.line.col[12], int16_t(cy));
    QCOMPARE(fx.line.col[7], int16_t(abc[0]));  // the stored ends stay as they were
}

void TestLineGeometry::curveSamples() {
    LineRecord r = MakeLineRecord(7, 0, 1, 0, 0, 0, {10, 50, 110, 50, 60, 90});
    CurveFrame f = CurveFrameOf(r);
    std::vector<QPointF> pts = CurveSamples(f, 0.01f);
    // The curve is half an ellipse around (60, 50), 50 wide to each side and 40 high. The first
    // step of 0.01 moves x by 0.5, where the height is 40 * sqrt(1 - 0.99 * 0.99) = 5.64. The last
    // sample stops just short of the end at (110, 50).
    QCOMPARE(int(pts.size()), 111);
    QCOMPARE(pts[0], QPointF(10, 50));
    QVERIFY(std::abs(pts[1].x() - 10.5) < 0.01 && std::abs(pts[1].y() - 55.64) < 0.01);
    QVERIFY(std::abs(pts.back().x() - 109.99993) < 1e-3 && std::abs(pts.back().y() - 50.06) < 0.01);
    // These two samples lie symmetrically about the top at x = 60, so the test fails if the two
    // halves of the curve are stepped differently.
    bool near58 = false, near62 = false;
    for (const QPointF& p : pts) {
        near58 |= std::abs(p.x() - 58) < 0.01 && std::abs(p.y() - 89.97) < 0.01;
        near62 |= std::abs(p.x() - 62) < 0.01 && std::abs(p.y() - 89.97) < 0.01;
    }
    QVERIFY(near58 && near62);
    QCOMPARE(int(CurveSamples(f, 0.1f).size()), 11);
}

void TestLineGeometry::geometryStoresItsName() {
    LineFixture fx;
    fx.use(MakeLineRecord(1, 0, 1, 0, 0, 0, {0, 0, 10, 0}));
    // The calls must leave their name behind without changing the trace depth, so the depth is
    // noted before the first of them and compared at the end.
    const int16_t depth = CallTrace().gTraceDepth;
    int16_t d = 1, x, y;
    XYfromLineEnd(11, d, x, y);
    QCOMPARE(LastProc(), QString("XYfromLineEnd"));
    int16_t a = 0, b = 0, c = 3, e = 4;
    extendFreeLine(1, a, b, c, e);
    QCOMPARE(LastProc(), QString("extendFreeLine"));
    QCOMPARE(CallTrace().gTraceDepth, depth);
    // A column outside the record is a subscript error, not a stray read.
    QVERIFY_THROWS_EXCEPTION(RunTimeError, XYfromLineEnd(3, d, x, y));
}

void TestLineGeometry::sizesFromPreferences() {
    test::ScratchStores stores;
    ResetLineSizes();
    QCOMPARE(gLineEnds.ShotArrowInset, int16_t(16));
    ReadLineSizePreferences();
    QCOMPARE(gLineEnds.ArrowAngle, int16_t(20));
    QCOMPARE(gLineEnds.ArrowHeadLength, int16_t(8));
    QCOMPARE(gLineEnds.DashOnLength, int16_t(1));
    QCOMPARE(gLineEnds.DefPresCurve, int16_t(6));
    QCOMPARE(gLineEnds.PuckRing, int16_t(1));
    QCOMPARE(gLineEnds.ShotArrowInset, int16_t(16));  // not recomputed from the new head length
    QString written;
    // The fallback "x" would show up if nothing were stored, so getting "8" proves that reading
    // the sizes also wrote this default to the preferences.
    GetOnePrefStr("ArrowHeadLength", written, "x");
    QCOMPARE(written, QString("8"));
    QVERIFY(!RegRetrieve(kUserPrefsKey, "DefPresCurve").ok());  // the missing size is not written back
    // A stored fraction is rounded, 7.5 to 8, and a stored ring value of 3 comes out as 2.
    SaveOnePrefStr("DefPresCurve", "7.5");
    SaveOnePref("Puck_Ring", 3);
    ReadLineSizePreferences();
    QCOMPARE(gLineEnds.DefPresCurve, int16_t(8));
    QCOMPARE(gLineEnds.PuckRing, int16_t(2));
    // gLineEnds is global and would otherwise keep the sizes read here for whatever runs next.
    ResetLineSizes();
}

QTEST_MAIN(TestLineGeometry)
#include "test_line_geometry.moc"
