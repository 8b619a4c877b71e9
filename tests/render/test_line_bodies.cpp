// Line bodies against their worked examples, through the recording canvas.
#include "line_fixture.h"
#include "render/line_bodies.h"
#include "render/line_geometry.h"

#include <QtTest>

using namespace pf;
using namespace pf::test;

// Most tests load a record into a LineFixture, draw it and compare the recorded calls. The fixture
// draws from its own copy of the record, so a test may change fx.line and draw again, after
// clearing the box so that old calls do not count. Coordinates are mostly chosen along one axis at
// scale 1, so the expected numbers can be worked out by hand.
class TestLineBodies : public QObject {
    Q_OBJECT
private slots:
    void targetFollowsPreviewingOnly();
    void dispatchTable_data();
    void dispatchTable();
    void skatingLineDrawsEndFirstThenSegmentsBackwards();
    void passDashesFromEachSegmentEnd();
    void freePassSkipsSegmentsByWidth();
    void freeArrowStandsBeyondTheStroke();
    void emptyFreeHandTextEmptiesTheLine_data();
    void emptyFreeHandTextEmptiesTheLine();
    void backwardArchesOnStraightLine();
    void backwardArchesWithArrowEnd();
    void closingStrokeStartsAtLineStartWhenNothingDrawn();
    void backwardFreeHandSides();
    void backwardWithPuck();
    void backwardFreeHandWithPuck();
    void waveHalfWaves();
    void waveChordsAndWidth();
    void waveFreeHand();
    void shotStrokesAndHead();
    void shotVerticalHead();
    void sideStepTicks_data();
    void sideStepTicks();
    void sideStepCorner();
    void curveSymbolsAtEitherEnd();
    void curveHitTest_data();
    void curveHitTest();
    void curveRubberBandIsXor();
    void closedCurvePointsItsSymbolFromItsStart();
    void defaultTargetsFollowTheMainWindowCanvases();
    void surfacePenWidth_data();
    void surfacePenWidth();
    void storeLineWritesBackAnEmptiedType();
};

// The quick preview flag alone still draws on the rink box; it is gPreviewing that sends the same
// line to the surface.
void TestLineBodies::targetFollowsPreviewingOnly() {
    LineFixture fx;
    fx.use(MakeLineRecord(1, 0, 1, 0, 0, 0, {0, 0, 10, 0}));
    gQuickPreview = 1;
    DrawOneLine(fx.line);
    QVERIFY(!fx.box.calls().empty());
    QVERIFY(fx.surface.calls().empty());
    fx.box.clear();
    gPreviewing = true;
    gQuickPreview = 0;
    DrawOneLine(fx.line);
    QVERIFY(fx.box.calls().empty());
    QVERIFY(HasCall(fx.surface, "DrawLine", {0, 0, 10, 0}));
}

// Types 4 and 10 share one renderer, as do 54 and 60, and the bodies tell them apart by the
// record's type. An empty name stands for a type that has no renderer.
void TestLineBodies::dispatchTable_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("renderer");
    const std::pair<int, const char*> rows[] = {
        {1, "doOneNormalLine"}, {2, "doOneDashLine"}, {3, "doOneReculLine"}, {4, "doOnewPuckLine"},
        {5, "doOneShootLine"}, {6, "doOneSideStepLine"}, {7, "doOneCurveLine"}, {8, ""},
        {9, "doOneReculLine_Puck"}, {10, "doOnewPuckLine"}, {51, "doOneNormalFree"},
        {52, "doOneDashFree"}, {53, "doOneReculFree"}, {54, "doOnewPuckFree"}, {55, ""},
        {56, "doOneSideStepFree"}, {57, ""}, {58, ""}, {59, "doOneReculFree_wPuck"},
        {60, "doOnewPuckFree"}, {0, ""}};
    for (auto [type, name] : rows) QTest::addRow("%d", type) << type << QString(name);
}

void TestLineBodies::dispatchTable() {
    QFETCH(int, type);
    QFETCH(QString, renderer);
    // A null answer counts as no renderer, so types unknown to the table are compared in the same
    // way as the others.
    const LineKindRow* row = LineKindOf(int16_t(type));
    QCOMPARE(row ? QString(row->renderer) : QString(), renderer);
}

void TestLineBodies::skatingLineDrawsEndFirstThenSegmentsBackwards() {
    LineFixture fx;
    fx.use(MakeLineRecord(1, 1, 1, 0, 0, 255, {0, 0, 50, 0, 80, 0}));
    DrawOneLine(fx.line);
    const auto lines = fx.box.only("Line");
    // The head first (last segment 30 long, below 4 heads, so the head shrinks to 8)...
    QCOMPARE(BlackHead(fx.box), (QList<int>{76, 3, 76, -3, 80, 0}));
    // ...then the last segment stopped 8 before its end, then the first whole.
    QVERIFY(SameArgs(lines[lines.size() - 2], {50, 0, 72, 0}));
    // Segments are drawn from the last back to the first, so the first segment is the final call.
    QVERIFY(SameArgs(lines.back(), {0, 0, 50, 0}));
    // A last segment of 4 heads keeps the full head and pull-back.
    fx.box.clear();
    // Points start at column 7, so column 11 is the x of the third point. The last segment becomes
    // 40 long, which is 4 heads of 10, and the line stops at 80.
    fx.line.col[11] = 90;
    DrawOneLine(fx.line);
    QCOMPARE(BlackHead(fx.box), (QList<int>{80, 3, 80, -3, 90, 0}));
    QVERIFY(SameArgs(fx.box.only("Line").at(fx.box.only("Line").size() - 2), {50, 0, 80, 0}));
    fx.box.clear();
    // Without an end symbol nothing is pulled back, and both segments run their full length, still
    // last one first.
    fx.line.EndType() = 0;
    DrawOneLine(fx.line);
    QCOMPARE(fx.box.rec.DrawingTexts(), (QStringList{"Line(50,0,90,0,-1)", "Line(0,0,50,0,-1)"}));
}

// A dash is 6 long and the gap 4 at width 1, so dashes start every 10 counted back from the
// segment's end: 20 and 10 on the first segment, 24, 14 and 4 on the last. A dash that would start
// at the very beginning of an earlier segment is left out.
void TestLineBodies::passDashesFromEachSegmentEnd() {
    LineFixture fx;
    fx.use(MakeLineRecord(2, 0, 1, 0, 0, 0, {0, 0, 20, 0, 20, 24}));
    DrawOneLine(fx.line);
    const QStringList got = fx.box.rec.DrawingTexts();
    // First segment, not the last: two dashes from its end, none beyond.
    QVERIFY(got.contains("Line(20,0,14,0,-1)"));
    QVERIFY(got.contains("Line(10,0,4,0,-1)"));
    QVERIFY(!got.contains("Line(0,0,-6,0,-1)"));
    // Last segment of 24: the third dash runs 2 beyond its start.
    QVERIFY(got.contains("Line(20,24,20,18,-1)"));
    QVERIFY(got.contains("Line(20,14,20,8,-1)"));
    QVERIFY(got.contains("Line(20,4,20,-2,-1)"));
    QCOMPARE(got.size(), 5);
    // Width 2 doubles the gaps, not the dashes.
    fx.box.clear();
    fx.line.Width() = 2;
    DrawOneLine(fx.line);
    QVERIFY(fx.box.rec.DrawingTexts().contains("Line(20,0,14,0,-1)"));
    // The gap is now 8, so the second dash starts at 20 - 6 - 8 = 6.
    QVERIFY(fx.box.rec.DrawingTexts().contains("Line(6,0,0,0,-1)"));
}

// A free pass draws whole segments and leaves out as many as the line is wide. Of the eight
// segments, width 1 draws numbers 0, 2, 4 and 6, and width 3 draws 0 and 4.
void TestLineBodies::freePassSkipsSegmentsByWidth() {
    for (int16_t width : {1, 3}) {
        LineFixture fx;
        fx.use(MakeFreeLineRecord(52, 0, width, 0, 0, 0, {0, 0, 10, 0, 20, 0, 30, 0, 40, 0, 50, 0, 60, 0, 70, 0, 80, 0}));
        DrawOneLine(fx.line);
        QStringList want;
        for (int k = 0; k < 8; k += width + 1) want << QString("Line(%1,0,%2,0,-1)").arg(10 * k).arg(10 * k + 10);
        QCOMPARE(fx.box.rec.DrawingTexts(), want);
    }
}

// End type 2 is the arrow with two stop bars. Each bar is drawn one pixel to the left of its
// place, so places 45 and 41 show up as calls at 44 and 40.
void TestLineBodies::freeArrowStandsBeyondTheStroke() {
    LineFixture fx;
    fx.use(MakeFreeLineRecord(51, 2, 1, 0, 0, 255, {0, 0, 20, 0, 40, 0}));
    DrawOneLine(fx.line);
    // End pushed 5 beyond (40, 0); the bars at 45 and 41, the tip at 41.
    QVERIFY(HasCall(fx.box, "Line", {44, 4, 44, -4}));
    QVERIFY(HasCall(fx.box, "Line", {40, 4, 40, -4}));
    QCOMPARE(BlackHead(fx.box).mid(4), (QList<int>{41, 0}));
    // The stroke itself ends at the last stored point.
    QVERIFY(fx.box.rec.DrawingTexts().endsWith("Line(20,0,40,0,-1)"));
}

// These are the free-hand types for which the dispatch table names a renderer.
void TestLineBodies::emptyFreeHandTextEmptiesTheLine_data() {
    QTest::addColumn<int>("type");
    for (int t : {51, 52, 53, 54, 56, 59, 60}) QTest::addRow("%d", t) << t;
}

// The record asks for an arrow, yet nothing may be drawn: with no points there is no place for it.
// The type set to 0 marks the line as gone for whoever holds the record.
void TestLineBodies::emptyFreeHandTextEmptiesTheLine() {
    QFETCH(int, type);
    LineFixture fx;
    LineRecord r = MakeFreeLineRecord(int16_t(type), 1, 1, 0, 0, 0, {});
    fx.use(r);
    DrawOneLine(fx.line);
    QCOMPARE(fx.line.LineType(), int16_t(0));
    QVERIFY(fx.box.calls().empty());
}

// The arches swing to both sides of the line, first above it (y below 100), then below. The
// strokes may run past the end, here to 202, so the closing stroke leads from the last lower piece
// back to the end point at 200.
void TestLineBodies::backwardArchesOnStraightLine() {
    LineFixture fx;
    fx.use(MakeLineRecord(3, 0, 1, 0, 0, 0, {100, 100, 200, 100}));
    DrawOneLine(fx.line);
    const auto lines = fx.box.only("Line");
    QVERIFY(SameArgs(lines[0], {101, 99.109917, 102, 98.264465}));
    QVERIFY(HasCall(fx.box, "Line", {111, 101.73553, 112, 102.49396}));
    QVERIFY(HasCall(fx.box, "Line", {201, 96.100288, 202, 96.0}));
    QVERIFY(SameArgs(lines.back(), {196, 102.49396, 200, 100}));
    // 101 steps: 101 first pieces, second pieces from step 11 on, the closing stroke.
    QCOMPARE(int(lines.size()), 101 + 91 + 1);
}

// The head takes the last 10 pixels, so the arches are closed at 190 and not at 200. The lower
// pieces have already run on to 194, which is why the closing stroke goes backwards, from 193 to
// 190.
void TestLineBodies::backwardArchesWithArrowEnd() {
    LineFixture fx;
    fx.use(MakeLineRecord(3, 1, 1, 0, 0, 255, {100, 100, 200, 100}));
    DrawOneLine(fx.line);
    QVERIFY(HasCall(fx.box, "Line", {189, 99.109917, 190, 100}));
    QVERIFY(HasCall(fx.box, "Line", {190, 103.60387}));
    QVERIFY(HasCall(fx.box, "Line", {193, 101.73553, 194, 100.89008}));
    QVERIFY(SameArgs(fx.box.only("Line").back(), {193, 101.73553, 190, 100}));
}

void TestLineBodies::closingStrokeStartsAtLineStartWhenNothingDrawn() {
    LineFixture fx;
    // A short last segment with an arrow: no step of it draws anything.
    gRinkScale = 4.0f;
    // The scale is raised after the fixture is made, because its constructor sets it back to 1.
    // With no piece drawn there is no last place to close from, so the stroke must fall back to
    // the start of the line.
    fx.use(MakeLineRecord(3, 1, 1, 0, 0, 0, {100, 100, 130, 100}));
    DrawOneLine(fx.line);
    const auto lines = fx.box.only("Line");
    const CanvasCall closing = lines.back();
    QCOMPARE(closing.args[0], 100.0);
    QCOMPARE(closing.args[1], 100.0);
}

// Each of the two segments gives one arch of 13 strokes, ending 14 beyond the segment's start. The
// last segment comes first, so calls 0 to 12 start from x 110 above the stroke, and calls 13 to 25
// start from x 100 below it.
void TestLineBodies::backwardFreeHandSides() {
    LineFixture fx;
    fx.use(MakeFreeLineRecord(53, 0, 1, 0, 0, 0, {100, 100, 110, 100, 120, 100}));
    DrawOneLine(fx.line);
    const auto lines = fx.box.only("Line");
    QCOMPARE(int(lines.size()), 26);
    QVERIFY(SameArgs(lines[0], {111, 99.109917}));
    QVERIFY(SameArgs(lines[12], {123, 99.109917, 124, 100}, 1e-5));
    QVERIFY(SameArgs(lines[13], {101, 100.89008}));
    QVERIFY(SameArgs(lines[25], {113, 100.89008, 114, 100}, 1e-5));
    // A wider rink-box pen lifts the second ends of the top arch by one pixel.
    fx.box.clear();
    fx.box.DrawWidth = 3;
    fx.line.Width() = 3;
    DrawOneLine(fx.line);
    QVERIFY(SameArgs(fx.box.only("Line")[0], {111, 99.109917, 112, 97.264465}));
    // The lower arch moves away from the stroke by one pixel as well, which here means a larger y.
    QVERIFY(SameArgs(fx.box.only("Line")[13], {101, 100.89008, 102, 102.73554}));
}

void TestLineBodies::backwardWithPuck() {
    LineFixture fx;
    fx.use(MakeLineRecord(9, 0, 1, 0, 0, 0, {100, 100, 200, 100}));
    DrawOneLine(fx.line);
    QList<double> centres;
    // A puck is a ring and a disc around one centre. Taking just the circles of radius 1.5 counts
    // each puck once.
    for (const auto& c : fx.box.only("Circle"))
        if (c.args[2] == 1.5) centres << c.args[0];
    // The first puck stands 16 beyond the start and the others follow every 19.
    QCOMPARE(centres, (QList<double>{116, 135, 154, 173, 192}));
    for (const auto& c : fx.box.only("Circle")) QCOMPARE(c.args[1], 100.0);
    fx.box.clear();
    fx.line.EndType() = 1;
    DrawOneLine(fx.line);
    centres.clear();
    for (const auto& c : fx.box.only("Circle"))
        if (c.args[2] == 1.5) centres << c.args[0];
    // The puck at 192 is gone, since the arrow ends the arches at 190.
    QCOMPARE(centres, (QList<double>{116, 135, 154, 173}));
    // The closing stroke starts at the last puck when the last step drew one.
    LineFixture fy;
    // The new fixture points the drawing globals at its own canvases, so from here on the calls go
    // to fy. The line ends at 191, one pixel before the puck at 192, and the closing stroke has to
    // run back.
    fy.use(MakeLineRecord(9, 0, 1, 0, 0, 0, {100, 100, 191, 100}));
    DrawOneLine(fy.line);
    QVERIFY(SameArgs(fy.box.only("Line").back(), {192, 100, 191, 100}));
    QVERIFY(HasCall(fy.box, "Line", {192, 104, 193, 103.89971}));
}

void TestLineBodies::backwardFreeHandWithPuck() {
    LineFixture fx;
    fx.use(MakeFreeLineRecord(59, 0, 1, 0, 0, 0, {100, 100, 110, 100, 120, 100}));
    DrawOneLine(fx.line);
    QVERIFY(HasCall(fx.box, "Line", {112, 98.264465}));
    QVERIFY(HasCall(fx.box, "Line", {116, 96.100288, 116, 96}));
    QVERIFY(HasCall(fx.box, "Line", {101, 100.89008}));
    QVERIFY(HasCall(fx.box, "Circle", {107, 101, 1.5}));
    QCOMPARE(int(fx.box.only("Circle").size()), 2);  // one puck: its ring and its disc
}

// At width 1 a half-wave is 6 long and 3 high. It is drawn through offsets 1, 2, 4, 5 and 6, in
// five strokes that are each repeated in reverse, which makes ten calls.
void TestLineBodies::waveHalfWaves() {
    LineFixture fx;
    fx.use(MakeLineRecord(4, 0, 1, 0, 0, 0, {100, 100, 130, 100}));
    DrawOneLine(fx.line);
    const auto lines = fx.box.only("Line");
    // Each stroke there and back: the first half-wave above the line.
    const double up[][2] = {{101, 98.2}, {102, 97}, {104, 97}, {105, 98.2}, {106, 100}};
    double px = 100, py = 100;
    for (int i = 0; i < 5; ++i) {
        QVERIFY(SameArgs(lines[2 * i], {px, py, up[i][0], up[i][1]}, 1e-4));
        QVERIFY(SameArgs(lines[2 * i + 1], {up[i][0], up[i][1], px, py}, 1e-4));
        px = up[i][0], py = up[i][1];
    }
    // Calls 10 and 11 open the second half-wave, so call 12 is its second stroke, now below the
    // line.
    QVERIFY(SameArgs(lines[12], {107, 101.8, 108, 103}, 1e-4));
    // The fourth half-wave has six strokes, the last of zero length at (124, 100);
    // a straight stroke then joins the end point.
    QCOMPARE(int(lines.size()), 2 * (5 + 5 + 5 + 6) + 1);
    QVERIFY(SameArgs(lines[lines.size() - 2], {124, 100, 124, 100}, 1e-4));
    QVERIFY(SameArgs(lines.back(), {124, 100, 130, 100}, 1e-4));
}

// Type 10 draws the same waves as type 4 and adds a straight chord under each half-wave, 6 long.
void TestLineBodies::waveChordsAndWidth() {
    LineFixture fx;
    fx.use(MakeLineRecord(10, 0, 1, 0, 0, 0, {100, 100, 130, 100}));
    DrawOneLine(fx.line);
    QVERIFY(HasCall(fx.box, "Line", {100, 100, 106, 100}, 1e-4));
    QVERIFY(HasCall(fx.box, "Line", {106, 100, 112, 100}, 1e-4));
    fx.box.clear();
    fx.line.LineType() = 4;
    fx.line.Width() = 3;
    DrawOneLine(fx.line);
    // The first offset reaches 0.6 of the height: 2.4 of 4 gives 97.6 here, where 1.8 of 3 gave
    // 98.2 at width 1.
    QVERIFY(HasCall(fx.box, "Line", {101, 97.6, 102, 96}, 1e-4));  // 4 pixels high
}

void TestLineBodies::waveFreeHand() {
    LineFixture fx;
    fx.use(MakeFreeLineRecord(54, 0, 1, 0, 0, 0, {100, 100, 110, 100, 120, 100}));
    DrawOneLine(fx.line);
    const auto lines = fx.box.only("Line");
    // One half-wave for each of the two segments, ten calls each, the last segment first.
    QCOMPARE(int(lines.size()), 20);
    QVERIFY(SameArgs(lines[0], {110, 100, 111, 98.2}, 1e-4));   // at P2, left of travel
    QVERIFY(SameArgs(lines[10], {100, 100, 101, 101.8}, 1e-4));  // at P1, right of travel
    // Type 60 of width 2 swings 4 and draws its chords a pixel narrower on the surface.
    LineFixture fy;
    gPreviewing = true;
    fy.use(MakeFreeLineRecord(60, 0, 2, 0, 0, 0, {100, 100, 110, 100, 120, 100}));
    DrawOneLine(fy.line);
    // The box would get 97.6 for this swing of 4; the surface is expected to get the whole pixel,
    // 98.
    QVERIFY(HasCall(fy.surface, "DrawLine", {111, 98, 112, 96}));
    bool chordNarrow = false;
    for (const auto& c : fy.surface.only("DrawLine"))
        chordNarrow |= SameArgs(c, {110, 100, 116, 100}) && c.penWidth == 1;
    QVERIFY(chordNarrow);
}

void TestLineBodies::shotStrokesAndHead() {
    LineFixture fx;
    // The head's sizes are set after the fixture is made, because its constructor calls
    // ResetLineSizes.
    gLineEnds.ArrowAngle = 20;
    gLineEnds.ArrowHeadLength = 8;
    fx.use(MakeLineRecord(5, 1, 1, 0, 0, 255, {100, 100, 200, 100}));
    DrawOneLine(fx.line);
    QVERIFY(HasCall(fx.box, "Line", {188, 105, 188, 95}));
    bool outer = false, inner = false;
    for (const auto& c : fx.box.only("Line")) {
        // A stroke 5 wide in the line's colour is covered by a white one 3 wide, which leaves two
        // parallel edges of one pixel. The blue 255 of the record sits in the high byte of the pen
        // colour.
        outer |= SameArgs(c, {100, 100, 187, 100}) && c.penWidth == 5 && c.penColor == 255 * 65536;
        inner |= SameArgs(c, {190, 100, 98, 100}) && c.penWidth == 3 && c.penColor == 0xFFFFFF;
    }
    QVERIFY(outer && inner);
    fx.box.clear();
    fx.line.EndType() = 0;
    DrawOneLine(fx.line);
    QVERIFY(HasCall(fx.box, "Line", {100, 100, 200, 100}));
    // Without a head the white stroke runs past both ends, 3 beyond 200 and 2 before 100, so the
    // two edges stay open there.
    QVERIFY(HasCall(fx.box, "Line", {203, 100, 98, 100}));
    // In the print preview without a quick preview: one-pixel colour strokes, no white.
    fx.surface.clear();
    gPreviewing = true;
    DrawOneLine(fx.line);
    for (const auto& c : fx.surface.only("DrawLine")) {
        QCOMPARE(c.penWidth, 1);
        QVERIFY(c.penColor != 0xFFFFFF);
    }
}

// The base of the head lies 12 back from the tip along the direction of travel: y 188 for a line
// going down to 200, x 112 for one going left to 100. Which end of the base is drawn first does
// not matter, so both orders pass.
void TestLineBodies::shotVerticalHead() {
    LineFixture fx;
    gLineEnds.ArrowAngle = 20;
    gLineEnds.ArrowHeadLength = 8;
    fx.use(MakeLineRecord(5, 1, 1, 0, 0, 0, {100, 100, 100, 200}));
    DrawOneLine(fx.line);
    QVERIFY2(HasCall(fx.box, "Line", {95, 188, 105, 188}) || HasCall(fx.box, "Line", {105, 188, 95, 188}),
             qPrintable(Dump(fx.box)));
    fx.box.clear();
    fx.use(MakeLineRecord(5, 1, 1, 0, 0, 0, {200, 100, 100, 100}));
    DrawOneLine(fx.line);
    QVERIFY(HasCall(fx.box, "Line", {112, 95, 112, 105}) || HasCall(fx.box, "Line", {112, 105, 112, 95}));
}

// Ticks stand every 6 pixels. An end symbol cuts them short and leaves a plain stem of 6 before
// the head: up to 20 for the arrow, and 5 less for the arrow with stop bars.
void TestLineBodies::sideStepTicks_data() {
    QTest::addColumn<int>("endType");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<QList<int>>("stem");
    QTest::newRow("no end") << 0 << QList<int>{0, 6, 12, 18, 24, 30} << QList<int>{};
    QTest::newRow("arrow") << 1 << QList<int>{0, 6, 12} << QList<int>{14, 20};
    QTest::newRow("arrow and stop") << 2 << QList<int>{0, 6} << QList<int>{9, 15};
}

void TestLineBodies::sideStepTicks() {
    QFETCH(int, endType);
    QFETCH(QList<int>, ticks);
    QFETCH(QList<int>, stem);
    LineFixture fx;
    fx.use(MakeLineRecord(6, int16_t(endType), 1, 0, 0, 255, {0, 0, 30, 0}));
    DrawOneLine(fx.line);
    // Ticks are found as upright strokes from 4 to -4 in the line's colour, which leaves out the
    // black outline of the head. They are drawn one pixel to the left of their place, hence the 1
    // added back.
    QList<int> got;
    for (const auto& c : fx.box.only("Line"))
        if (c.args[1] == 4 && c.args[3] == -4 && c.args[0] == c.args[2] && c.penColor != 0) got << int(c.args[0]) + 1;
    std::sort(got.begin(), got.end());
    if (endType == 2) got.removeAll(30), got.removeAll(26);  // the stop bars
    QCOMPARE(got, ticks);
    if (!stem.isEmpty())
        QVERIFY(HasCall(fx.box, "Line", {double(stem[0]), 0, double(stem[1]), 0}));
}

// Tick spacing starts anew at each corner: the first segment of 13 has its last tick at 12, and
// the next segment begins again at 0. The list also fixes the order, with the last segment's ticks
// first.
void TestLineBodies::sideStepCorner() {
    LineFixture fx;
    fx.use(MakeLineRecord(6, 0, 1, 0, 0, 0, {0, 0, 13, 0, 13, 20}));
    DrawOneLine(fx.line);
    QStringList want;
    for (int y : {0, 6, 12, 18}) want << QString("Line(9,%1,17,%1,-1)").arg(y - 1);
    for (int x : {0, 6, 12}) want << QString("Line(%1,4,%1,-4,-1)").arg(x - 1);
    QCOMPARE(fx.box.rec.DrawingTexts(), want);
}

// An end type of 101 puts the symbol of type 1 at the curve's start, A, instead of its end, B.
// Type 6 gives no black head, which leaves the 111 strokes of the curve alone.
void TestLineBodies::curveSymbolsAtEitherEnd() {
    LineFixture fx;
    fx.use(MakeLineRecord(7, 1, 1, 0, 0, 255, {10, 50, 110, 50, 60, 90}));
    DrawOneLine(fx.line);
    QList<int> head = BlackHead(fx.box);
    QCOMPARE(head.size(), 6);
    QVERIFY(head[4] > 110);  // at B, pushed on by the extension
    QCOMPARE(fx.box.only("PSet").size(), 1);
    // The start of the closing stroke is read from the call itself, so this checks just that
    // stroke 110, the last one of the curve, ends exactly at B.
    QVERIFY(HasCall(fx.box, "Line", {float(fx.box.only("Line")[110].args[0]), float(fx.box.only("Line")[110].args[1]), 110, 50}));
    fx.box.clear();
    fx.line.EndType() = 101;
    DrawOneLine(fx.line);
    head = BlackHead(fx.box);
    QVERIFY(head[4] < 10);  // at A
    fx.box.clear();
    fx.line.EndType() = 6;
    DrawOneLine(fx.line);
    QCOMPARE(BlackHead(fx.box), QList<int>{});
    QCOMPARE(int(fx.box.only("Line").size()), 111);
}

// The reach is 2 pixels: A at x 10 is hit from 8 but not from 7, and B at 110 from 112 but not
// from 113.
void TestLineBodies::curveHitTest_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("hit");
    QTest::newRow("beside A") << 8 << 50 << 1;
    QTest::newRow("past A") << 7 << 50 << 0;
    QTest::newRow("beside B") << 112 << 50 << 1;
    QTest::newRow("past B") << 113 << 50 << 0;
    QTest::newRow("apex") << 60 << 92 << 1;
}

void TestLineBodies::curveHitTest() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, hit);
    LineFixture fx;
    fx.use(MakeLineRecord(7, 1, 1, 0, 0, 0, {10, 50, 110, 50, 60, 90}));
    // The trace takes no record; it reads the line that fx.use has put into gDrawnLine.
    QCOMPARE(int(traceCurveLine(CurveTrace::HitTest, int16_t(x), int16_t(y))), hit);
    QVERIFY(fx.box.calls().empty());
}

// In XOR mode a second identical trace takes the first one off again, so the strokes must all use
// that mode. The record's arrow is left out while the curve is being dragged.
void TestLineBodies::curveRubberBandIsXor() {
    LineFixture fx;
    fx.use(MakeLineRecord(7, 1, 1, 0, 0, 0, {10, 50, 110, 50, 60, 90}));
    traceCurveLine(CurveTrace::RubberBand);
    const auto lines = fx.box.only("Line");
    QCOMPARE(int(lines.size()), 11);  // 10 joins and the closing segment, no symbol
    for (const auto& c : lines) QCOMPARE(c.penMode, int(vbXorPen));
}

void TestLineBodies::closedCurvePointsItsSymbolFromItsStart() {
    LineFixture fx;
    fx.use(MakeLineRecord(7, 1, 1, 0, 0, 255, {50, 50, 50, 50, 60, 20}));
    // The third point has to be worked out for the current line before it is drawn. Both ends lie
    // at (50, 50), so the head is only required to stay within 12 pixels of that point.
    CalcCurveThird();
    DrawOneLine(fx.line);
    const QList<int> head = BlackHead(fx.box);
    QCOMPARE(head.size(), 6);
    for (int i = 0; i < 6; ++i) QVERIFY2(std::abs(head[i] - 50) <= 12, qPrintable(Dump(fx.box)));
}

// No fixture is used here, as it would set line targets of its own. With both targets null the
// drawing falls back to the main window's canvases.
void TestLineBodies::defaultTargetsFollowTheMainWindowCanvases() {
    ResetLineSizes();
    gRinkScale = 1.0f;
    LineRecord line = MakeLineRecord(1, 0, 1, 0, 0, 0, {0, 0, 10, 0});
    RecordingCanvas first, second;
    SetRinkBoxCanvas(&first.Box());
    SetSurfaceCanvas(&first.Image());
    LineDrawing().gRinkBoxCanvas = nullptr;
    LineDrawing().gSurfaceCanvas = nullptr;
    DrawOneLine(line);
    QCOMPARE(first.DrawingTexts(), QStringList{"Line(0,0,10,0,-1)"});
    // The canvases are exchanged between two draws while the line targets are left alone, so a
    // target remembered from the first draw would send the second line to the wrong canvas.
    SetRinkBoxCanvas(&second.Box());
    SetSurfaceCanvas(&second.Image());
    gPreviewing = true;
    DrawOneLine(line);
    QCOMPARE(second.DrawingTexts(), QStringList{"DrawLine(0,0,10,0)"});
    gPreviewing = false;
    // Both recording canvases end with this function, so every global that may point at them is
    // emptied first.
    SetRinkBoxCanvas(nullptr);
    SetSurfaceCanvas(nullptr);
    AttachLineTargets(nullptr, nullptr);
    LineDrawing().gRinkBoxCanvas = nullptr;
    LineDrawing().gSurfaceCanvas = nullptr;
}

// The pen is the width times the pen scale, rounded with halves going to the even number and never
// below 1: 2 x 1.25 = 2.5 gives 2, and 3 x 1.25 = 3.75 gives 4. A pass is multiplied by the rink
// scale too, 2 x 1.5 = 3, but a free pass is not.
void TestLineBodies::surfacePenWidth_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<float>("penScale");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("pen");
    QTest::newRow("below 1") << 1 << 1 << 0.5f << 1.0f << 1;
    QTest::newRow("2.5 to even") << 1 << 2 << 1.25f << 1.0f << 2;
    QTest::newRow("3.75") << 1 << 3 << 1.25f << 1.0f << 4;
    QTest::newRow("pass scaled by the display too") << 2 << 2 << 1.0f << 1.5f << 3;
    QTest::newRow("free pass not") << 52 << 2 << 1.0f << 1.5f << 2;
}

void TestLineBodies::surfacePenWidth() {
    QFETCH(int, type);
    QFETCH(int, width);
    QFETCH(float, penScale);
    QFETCH(float, scale);
    QFETCH(int, pen);
    LineFixture fx;
    gPreviewing = true;
    gLineState.PenScale = penScale;
    gRinkScale = scale;
    if (type > 50)
        fx.use(MakeFreeLineRecord(int16_t(type), 0, int16_t(width), 0, 0, 0, {0, 0, 40, 0, 80, 0}));
    else
        fx.use(MakeLineRecord(int16_t(type), 0, int16_t(width), 0, 0, 0, {0, 0, 80, 0}));
    DrawOneLine(fx.line);
    // Without this check the loop below would pass on an empty list.
    QVERIFY(!fx.surface.only("DrawLine").isEmpty());
    for (const auto& c : fx.surface.only("DrawLine")) QCOMPARE(c.penWidth, pen);
    // The fixture's destructor does not reset the pen scale.
    gLineState.PenScale = 1.0f;
}

void TestLineBodies::storeLineWritesBackAnEmptiedType() {
    LineFixture fx;
    std::array<int16_t, 78> row{};
    // In a stored row, column 1 is the type, 2 the end, 3 the width, and the points run from
    // column 7 to the end mark. A free-hand type with an empty text is emptied, and the 0 must
    // reach the caller's row and not just a working copy.
    row[1] = 51, row[2] = 1, row[3] = 1, row[7] = kLineEndMark;
    DrawStoreLine(row.data(), QString());
    QCOMPARE(row[1], int16_t(0));
    row[1] = 1;
    row[7] = 0, row[8] = 0, row[9] = 30, row[10] = 0, row[11] = kLineEndMark;
    row[2] = 0;
    DrawStoreLine(row.data(), QString());
    // The box was not cleared in between, so the single call also shows that the emptied line drew
    // nothing.
    QCOMPARE(fx.box.rec.DrawingTexts(), QStringList{"Line(0,0,30,0,-1)"});
    QCOMPARE(row[1], int16_t(1));
}

QTEST_MAIN(TestLineBodies)
#include "test_line_bodies.moc"
