// End symbols against their worked examples, through the recording canvas.
#include "line_fixture.h"
#include "render/line_ends.h"
#include "render/line_geometry.h"

#include <QtTest>

using namespace pf;
using namespace pf::test;

// Draws the end symbols of lines (arrows, stop bars, the defensive-pressure curve, pivots, drop
// pucks) on short segments with hand-worked coordinates and compares the recorded strokes with
// them. A test builds a LineFixture, loads a record with fx.use, calls the renderer and then
// inspects fx.box, or fx.surface while gPreviewing is set. Scale, preview flags and symbol sizes
// are globals, so a test sets them after constructing the fixture and before the drawing call they
// must affect. Several renderers also write through reference arguments, and those results are
// checked beside the strokes.
class TestLineEnds : public QObject {
    Q_OBJECT
private slots:
    void arrowCorners_data();
    void arrowCorners();
    void arrowAndStop();
    void surfaceFillsHeadOnlyInQuickPreview();
    void freeArrowKeepsFullSizeAndStandsBack();
    void defensivePressure_data();
    void defensivePressure();
    void pivotOnRinkBox();
    void pivotOnSurface();
    void pivotVerticalSides();
    void dropPuckStraight();
    void dropPuckFree();
    void dropPuckRing();
    void curveArrow();
};

// The first two rows differ in segment length alone: the same head length goes in, but 40 units
// leave it at 10 while 30 units bring it down to 8. The drawn depth is a separate expectation. On
// the short row the base sits 30 - 26 = 4 behind the tip, and at scale 1.5 it sits 40 - 32 = 8
// behind although head is 12.
void TestLineEnds::arrowCorners_data() {
    QTest::addColumn<QList<int>>("seg");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QList<int>>("corners");  // p1, p2, tip
    QTest::addColumn<int>("head");            // the caller's head after the call
    QTest::newRow("long enough") << QList<int>{0, 0, 40, 0} << 1.0f << QList<int>{30, 3, 30, -3, 40, 0} << 10;
    QTest::newRow("short segment") << QList<int>{0, 0, 30, 0} << 1.0f << QList<int>{26, 3, 26, -3, 30, 0} << 8;
    QTest::newRow("upwards") << QList<int>{10, 50, 10, 10} << 1.0f << QList<int>{13, 20, 7, 20, 10, 10} << 10;
    QTest::newRow("scale 1.5") << QList<int>{0, 0, 40, 0} << 1.5f << QList<int>{32, 3, 32, -3, 40, 0} << 12;
}

void TestLineEnds::arrowCorners() {
    QFETCH(QList<int>, seg);
    QFETCH(float, scale);
    QFETCH(QList<int>, corners);
    QFETCH(int, head);
    LineFixture fx;
    gRinkScale = scale;
    fx.use(MakeLineRecord(1, 1, 1, 0, 0, 255, {int16_t(seg[0]), int16_t(seg[1]), int16_t(seg[2]), int16_t(seg[3])}));
    // The renderer takes d by reference and may shorten it, so the scaled and rounded length has
    // to live in a variable that can be read again afterwards.
    int16_t d = Nearest(float(gLineEnds.ArrowHeadLength * gRinkScale));
    doArrowEnd(11, false, d, 0);
    QCOMPARE(int(d), head);
    QCOMPARE(BlackHead(fx.box), corners);
    // The record's third colour value, 255, lands in the third byte, hence 255 * 65536. Looking
    // for rows in that colour keeps the black strokes out of the count.
    QVERIFY(FillRows(fx.box, 255 * 65536) >= 3);
    // Outline in black first, the fill, then the outline in the line colour;
    // the pen width comes back.
    const auto lines = fx.box.only("Line");
    QCOMPARE(lines.front().penColor, 0);
    QCOMPARE(lines.back().penColor, 255 * 65536);
    QVERIFY(SameArgs(lines.back(), {double(corners[4]), double(corners[5]), double(corners[0]), double(corners[1])}));
    QCOMPARE(fx.box.DrawWidth, int16_t(1));
    QCOMPARE(gLineState.ArrowHeadLineType, int16_t(1));
}

void TestLineEnds::arrowAndStop() {
    LineFixture fx;
    fx.use(MakeLineRecord(1, 2, 1, 0, 0, 0, {0, 0, 40, 0}));
    int16_t d = 10;
    doArrowEnd(11, true, d, 0);
    // The tip stands back by the inset.
    QCOMPARE(BlackHead(fx.box).mid(4), (QList<int>{34, 0}));
    QVERIFY2(HasCall(fx.box, "Line", {39, 4, 39, -4}), qPrintable(Dump(fx.box)));
    QVERIFY(HasCall(fx.box, "Line", {39, -4, 39, 4}));
    QVERIFY(HasCall(fx.box, "Line", {35, 4, 35, -4}));
    QVERIFY(HasCall(fx.box, "Line", {35, -4, 35, 4}));
}

void TestLineEnds::surfaceFillsHeadOnlyInQuickPreview() {
    LineFixture fx;
    gPreviewing = true;
    fx.use(MakeLineRecord(1, 1, 1, 0, 0, 0, {0, 0, 40, 0}));
    int16_t d = 10;
    doArrowEnd(11, false, d, 0);
    QVERIFY(fx.box.calls().empty());
    QCOMPARE(int(fx.surface.only("DrawLine").size()), 9);  // three outlines, no fill
    QCOMPARE(BlackHead(fx.surface), (QList<int>{30, 3, 30, -3, 40, 0}));
    // Recorded calls add up, so the surface is emptied first; otherwise the 9 outline strokes from
    // above would already count towards the second check.
    fx.surface.clear();
    gQuickPreview = 1;
    doArrowEnd(11, false, d, 0);
    QVERIFY(fx.surface.only("DrawLine").size() > 9);
}

void TestLineEnds::freeArrowKeepsFullSizeAndStandsBack() {
    LineFixture fx;
    fx.use(MakeFreeLineRecord(52, 2, 1, 0, 0, 0, {0, 0, 15, 0, 30, 0}));
    // This last segment is 10 long, shorter than the 30 at which doArrowEnd reduces its head, yet
    // the depth stays 26 - 16 = 10. The end point is an in-out argument: xb enters as 30 and comes
    // back as the tip.
    int16_t xa = 20, ya = 0, xb = 30, yb = 0;
    doArrowEndFree(0, true, 10, xa, ya, xb, yb);
    // Bars at the end and 4 back; the tip stands 4 back, at full size.
    QVERIFY(HasCall(fx.box, "Line", {29, 4, 29, -4}));
    QVERIFY(HasCall(fx.box, "Line", {25, 4, 25, -4}));
    QCOMPARE(xb, int16_t(26));
    QCOMPARE(BlackHead(fx.box), (QList<int>{16, 3, 16, -3, 26, 0}));
}

// The curve's ends lie 1 unit before the line end and 8 to the sides, its middle 6 before it: 40 -
// 1 = 39 and 40 - 6 = 34. Both rows start on the side with the smaller cross coordinate, so the
// drawing order does not simply turn with the line.
void TestLineEnds::defensivePressure_data() {
    QTest::addColumn<QList<int>>("seg");
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("last");
    QTest::addColumn<QList<int>>("middle");
    QTest::newRow("to the right") << QList<int>{0, 100, 40, 100} << QList<int>{39, 92} << QList<int>{39, 108} << QList<int>{34, 100};
    QTest::newRow("downwards") << QList<int>{0, 0, 0, 40} << QList<int>{-8, 39} << QList<int>{8, 39} << QList<int>{0, 34};
}

void TestLineEnds::defensivePressure() {
    QFETCH(QList<int>, seg);
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, last);
    QFETCH(QList<int>, middle);
    LineFixture fx;
    fx.use(MakeLineRecord(1, 3, 1, 0, 0, 0, {int16_t(seg[0]), int16_t(seg[1]), int16_t(seg[2]), int16_t(seg[3])}));
    doDefPresEnd(11);
    const auto& calls = fx.box.calls();
    QCOMPARE(calls.front().name, QString("PSet"));
    QVERIFY(SameArgs(calls.front(), {double(first[0]), double(first[1])}));
    QCOMPARE(int(fx.box.only("Line").size()), 111);  // 110 joins and the closing line
    QCOMPARE(int(fx.box.only("PSet").size()), 1);
    QVERIFY(std::abs(calls.back().args[2] - last[0]) < 1e-6 && std::abs(calls.back().args[3] - last[1]) < 1e-6);
    // The curve is a chain of short strokes, so its middle is accepted when a stroke ends within
    // 0.05 of it, while the final end point above must match within 1e-6.
    bool throughMiddle = false;
    for (const auto& c : calls)
        throughMiddle |= c.name == "Line" && std::abs(c.args[2] - middle[0]) < 0.05 && std::abs(c.args[3] - middle[1]) < 0.05;
    QVERIFY(throughMiddle);
}

void TestLineEnds::pivotOnRinkBox() {
    // Symbol 4 is the plain pivot and 5 the one with an arrow at the line end. The loop must come
    // out the same for both, and a fresh fixture keeps the two recordings apart.
    for (int16_t arrow : {0, 1}) {
        LineFixture fx;
        fx.use(MakeLineRecord(1, int16_t(4 + arrow), 1, 200, 0, 0, {0, 100, 100, 100}));
        doPivotEnd(11, arrow == 1);
        // The loop: each vertex joined to the one before, from the start (91, 100).
        const int v[][2] = {{96, 100}, {96, 100}, {97, 102}, {98, 102}, {99, 102}, {100, 102}, {101, 102},
                            {102, 101}, {103, 99}, {101, 95}, {101, 95}, {100, 94}, {99, 94}, {97, 94}};
        // A vertex listed twice, such as (96, 100), stands for a stroke from a point to itself,
        // which is expected as a call like the others.
        int px = 91, py = 100;
        for (const auto& p : v) {
            QVERIFY2(HasCall(fx.box, "Line", {double(px), double(py), double(p[0]), double(p[1])}),
                     qPrintable(QString("%1,%2 -> %3,%4").arg(px).arg(py).arg(p[0]).arg(p[1])));
            px = p[0], py = p[1];
        }
        // Smoothing leaves the vertex colour, so the loop is drawn in the line colour.
        for (const auto& c : fx.box.only("Line").mid(0, 14)) QCOMPARE(c.args[4], 200.0);
        QCOMPARE(BlackHead(fx.box), (QList<int>{96, 92, 96, 96, 91, 94}));
        // Without the arrow the continuation stops 8 beyond the line end at 100. With it the
        // stroke runs to 118, well into the head, whose base is at 110 and tip at 120.
        if (arrow == 0) {
            QVERIFY(HasCall(fx.box, "Line", {103, 100, 108, 100}));
        } else {
            // The arrow of the line end stands 20 beyond it.
            QCOMPARE(BlackHead(fx.box, 1), (QList<int>{110, 103, 110, 97, 120, 100}));
            QVERIFY(HasCall(fx.box, "Line", {103, 100, 118, 100}));
        }
        QCOMPARE(fx.box.DrawWidth, int16_t(1));
    }
}

void TestLineEnds::pivotOnSurface() {
    for (int16_t arrow : {0, 1}) {
        LineFixture fx;
        gPreviewing = true;
        fx.use(MakeLineRecord(1, int16_t(4 + arrow), 1, 0, 0, 0, {0, 100, 100, 100}));
        doPivotEnd(11, arrow == 1);
        // Past (-1, 7) the surface loop takes two more vertices than the box's.
        const int tail[][2] = {{103, 99}, {103, 98}, {102, 96}, {101, 95}, {100, 94}, {99, 94}, {97, 94}};
        for (int i = 1; i < 7; ++i)
            QVERIFY(HasCall(fx.surface, "DrawLine",
                            {double(tail[i - 1][0]), double(tail[i - 1][1]), double(tail[i][0]), double(tail[i][1])}));
        // The continuation differs from the box's as well: it reaches 110 instead of 108 when
        // plain, and 116 instead of 118 under the arrow.
        if (arrow == 0) {
            QVERIFY(HasCall(fx.surface, "DrawLine", {103, 100, 110, 100}));
        } else {
            QVERIFY2(HasCall(fx.surface, "DrawLine", {103, 100, 116, 100}), qPrintable(Dump(fx.surface)));
        }
        QVERIFY(fx.box.calls().empty());
    }
}

void TestLineEnds::pivotVerticalSides() {
    LineFixture fx;
    float x, y;
    // At 90 degrees the first offset moves y and the second moves x: 96 + 1 = 97 and 50 + 2 = 52.
    // The negative offset below goes to the other side, 50 - 6 = 44.
    doPivotEnd_CalcNext(1, 2, 90, x, y, 50, 50, 96);
    QCOMPARE(x, 52.0f);
    QCOMPARE(y, 97.0f);
    doPivotEnd_CalcNext(1, -6, 90, x, y, 50, 50, 96);
    QCOMPARE(x, 44.0f);
    QCOMPARE(y, 97.0f);
}

void TestLineEnds::dropPuckStraight() {
    LineFixture fx;
    fx.use(MakeLineRecord(1, 6, 2, 0, 0, 0, {0, 50, 100, 50}));
    fx.pen(2);
    // The symbol straddles the line end at 100: the first bar is drawn before it, and the tip
    // lands 19 beyond.
    doDropPuckEnd(11, 6);
    QCOMPARE(BlackHead(fx.box), (QList<int>{108, 54, 108, 46, 119, 50}));
    QVERIFY(HasCall(fx.box, "Line", {94, 54, 94, 46}));   // first bar, across (95, 50)
    QVERIFY(HasCall(fx.box, "Line", {102, 54, 102, 46})); // second bar, across (103, 50)
    QVERIFY(HasCall(fx.box, "Line", {103, 50, 108, 50})); // shaft
    QVERIFY(HasCall(fx.box, "Circle", {98, 50, 2}));
    QCOMPARE(fx.box.DrawWidth, int16_t(2));
}

void TestLineEnds::dropPuckFree() {
    LineFixture fx;
    fx.use(MakeFreeLineRecord(51, 6, 2, 0, 0, 0, {0, 50, 50, 50, 100, 50}));
    fx.pen(2);
    int16_t xa = 0, ya = 50, xb = 100, yb = 50;
    // Here the symbol starts at the end point instead of straddling it, so puck, shaft and head
    // sit 7 further along than in the straight case (98 becomes 105). The moved end is handed back
    // in xb, 26 beyond where it entered.
    doDropPuckEndFree(0, 100, xa, ya, xb, yb);
    QVERIFY(HasCall(fx.box, "Line", {100, 54, 100, 46}));
    QVERIFY(HasCall(fx.box, "Circle", {105, 50, 2}));
    QVERIFY(HasCall(fx.box, "Line", {109, 54, 109, 46}));
    QVERIFY(HasCall(fx.box, "Line", {110, 50, 115, 50}));
    QCOMPARE(xb, int16_t(126));
}

void TestLineEnds::dropPuckRing() {
    LineFixture fx;
    gLineEnds.PuckRing = 2;
    fx.use(MakeLineRecord(1, 6, 1, 0, 0, 0, {0, 50, 100, 50}));
    doDropPuckEnd(11, 6);
    const auto circles = fx.box.only("Circle");
    QCOMPARE(int(circles.size()), 2);
    // The record's colour is 0, so neither pen colour checked here comes from the line itself.
    QCOMPARE(circles[0].penColor, 15651782);
    QCOMPARE(circles[0].brushColor, 16777215);
    QCOMPARE(circles[1].penColor, 16711680);
    gPreviewing = true;
    doDropPuckEnd(11, 6);
    QCOMPARE(int(fx.surface.only("Ellipse").size()), 2);
}

void TestLineEnds::curveArrow() {
    LineFixture fx;
    fx.use(MakeLineRecord(7, 1, 2, 0, 0, 0, {80, 50, 100, 50, 90, 60}));
    fx.pen(2);
    int16_t xb = 100, yb = 50;
    // The end moves on by the last argument, 100 + 12 = 112, and the tip is drawn there. The head
    // is 112 - 101 = 11 deep although 10 is passed.
    doArrowEndCurve(80, 50, xb, yb, false, 10, 12);
    QCOMPARE(xb, int16_t(112));
    QCOMPARE(BlackHead(fx.box), (QList<int>{101, 54, 101, 46, 112, 50}));
    QCOMPARE(fx.box.DrawWidth, int16_t(2));
}

QTEST_MAIN(TestLineEnds)
#include "test_line_ends.moc"
