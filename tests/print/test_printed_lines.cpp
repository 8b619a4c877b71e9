// The line renderers of the printed page on a recording page: arrow heads and
// their short-segment rule, dash lengths, shot pens, side-step ticks, curve
// sampling, pivot, puck-drop and defensive-pressure figures, the free-hand
// point walk and lines, backward skating and the with-puck wave, and records
// that cannot be printed.
#include "print/printed_ends.h"
#include "print/printed_lines.h"
#include "print_fixture.h"

#include <QtTest>
#include <cmath>

using namespace pf;
using namespace pf::test;
using namespace pf::cols;

namespace {

QList<double> Args(const CanvasCall& c, int n = 4) { return QList<double>(c.args.begin(), c.args.begin() + n); }

bool EndsAt(const CanvasCall& c, double x, double y) { return c.args[2] == x && c.args[3] == y; }

double Len(const CanvasCall& c) { return std::hypot(c.args[2] - c.args[0], c.args[3] - c.args[1]); }

}  // namespace

class TestPrintedLines : public QObject {
    Q_OBJECT
private slots:
    void skatingLineEndsAndHeads_data();
    void skatingLineEndsAndHeads();
    void headOfAShotKeepsItsLength();
    void passLineDashesFromTheEnd();
    void shotPensByWidth();
    void sideStepTicksEverySixUnits();
    void curveOnePointAPageUnit();
    void curveSymbolAtTheRecordedEnd();
    void pivotLoopAndSmallHead();
    void dropPuckWorkedSpacing();
    void defensivePressureCup();
    void freePointWalk();
    void freeLinesFromTheirPoints();
    void waveGenerators();
    void backwardArcsByWidth_data();
    void backwardArcsByWidth();
    void withPuckWave();
    void freeMotifsAtEachPoint_data();
    void freeMotifsAtEachPoint();
    void stepsThatWouldNotAdvance();
    void unprintableRecordsAreLeftOff();
};

// Skating with every end: the filled head has 2 (S + 1) cross strokes and two
// rays a degree, and the line stops S before its tip (half S for a puck drop).
void TestPrintedLines::skatingLineEndsAndHeads_data() {
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<double>("bodyEnd");
    QTest::newRow("no end") << 0 << 100 << 1 << 1500.0;
    // S = 8 x 15 = 120, 20 rays a side.
    QTest::newRow("arrow") << 1 << 100 << 2 * 121 + 40 + 1 << 1380.0;
    // Shorter than four heads: S = 60, 34 rays a side (20 x 1.7).
    QTest::newRow("arrow, short segment") << 1 << 20 << 2 * 61 + 68 + 1 << 240.0;
    // Arrow and stop: two stop bars as well, the line stops S before the end.
    QTest::newRow("arrow and stop") << 2 << 100 << 2 * 121 + 40 + 2 + 1 << 1380.0;
    // Pivot: 18 loop strokes, a small head of 60 with 26 rays a side, the stub.
    QTest::newRow("pivot") << 4 << 100 << 18 + 2 * 61 + 52 + 1 + 1 << 1380.0;
    // Puck drop: S = 90 pulls the line back by 45.
    QTest::newRow("puck drop") << 6 << 100 << -1 << 1455.0;
}

void TestPrintedLines::skatingLineEndsAndHeads() {
    QFETCH(int, end);
    QFETCH(int, x2);
    QFETCH(int, strokes);
    QFETCH(double, bodyEnd);
    RendererFixture f;
    f.Line(1, 1, int16_t(end), 2, {0, 0, int16_t(x2), 0});
    PrintOneNormalLine(f.pd);
    const QList<CanvasCall> lines = f.Lines();
    if (strokes >= 0) QCOMPARE(lines.size(), strokes);
    QCOMPARE(Args(lines.last()), (QList<double>{0, 0, bodyEnd, 0}));
    for (const CanvasCall& c : lines) QCOMPARE(c.penMode, int(vbCopyPen));
    QCOMPARE(lines.last().penColor, RgbColor(10, 20, 30));
}

// The short-segment rule looks at the line type: a shot keeps its whole head.
void TestPrintedLines::headOfAShotKeepsItsLength() {
    RendererFixture f;
    f.Line(1, 5, 2, 2, {0, 0, 20, 0});
    int16_t s = CInt(gPrint.ArrowHeadLength);
    PrintArrowEnd(f.pd, LastColumn(f.pd), true, s, 0);
    QCOMPARE(s, int16_t(120));
    QCOMPARE(f.Lines().size(), 2 * 121 + 40 + 2);
}

// A dash of 15 (1 x 15) every 78 (gap 15 x 0.6 x 1 x 7 = 63), laid from the
// segment's end; the last may run past the start by two screen pixels.
void TestPrintedLines::passLineDashesFromTheEnd() {
    RendererFixture f;
    f.Line(1, 2, 0, 1, {0, 0, 100, 0});
    PrintOneDashLine(f.pd);
    const QList<CanvasCall> lines = f.Lines();
    QCOMPARE(lines.size(), 20);
    for (int j = 0; j < lines.size(); ++j) {
        QCOMPARE(lines[j].args[0], 1500.0 - 78 * j);
        QCOMPARE(Len(lines[j]), 15.0);
    }
    // With an arrow the pattern starts 0.85 of the head (102) before the tip.
    RendererFixture g;
    g.Line(1, 2, 1, 1, {0, 0, 100, 0});
    PrintOneDashLine(g.pd);
    const QList<CanvasCall> dashes = g.Lines().mid(2 * 103 + 40);
    QCOMPARE(dashes.first().args[0], 1500.0 - 102);
    QCOMPARE(dashes.first().args[2], 1500.0 - 117);
}

// Outer stroke in the line colour, white inner stroke; width 3 stops the outer
// stroke 2 k further back and draws the open head with a doubled pen.
void TestPrintedLines::shotPensByWidth() {
    for (int width = 1; width <= 3; ++width) {
        RendererFixture f(15, 10);
        f.Line(1, 5, 1, int16_t(width), {0, 0, 100, 0});
        PrintOneShootLine(f.pd);
        const QList<CanvasCall> lines = f.Lines();
        QCOMPARE(lines.size(), 6 + 2);
        const int outer[] = {50, 60, 80}, inner[] = {30, 20, 20};
        const CanvasCall& coloured = lines[6];
        const CanvasCall& white = lines[7];
        QCOMPARE(coloured.penWidth, outer[width - 1]);
        QCOMPARE(white.penWidth, inner[width - 1]);
        QCOMPARE(int32_t(white.args[4]), 0xFFFFFF);
        QCOMPARE(coloured.args[2], width == 3 ? 1500.0 - 120 - 30 : 1500.0 - 120);
        QCOMPARE(white.args[0], 1500.0 - 120 + 45);  // S - 3 k before the tip
        QCOMPARE(white.args[2], -15.0 * width);     // Width x k before the start
        QCOMPARE(lines[0].penWidth, width == 1 ? 10 : 20);  // the open head: the line's pen, doubled (2 pf) at width 3
    }
}

// Ticks 6 k apart from the segment's start; with no end the tip gets one when
// the length is a whole number of steps.
void TestPrintedLines::sideStepTicksEverySixUnits() {
    RendererFixture f;
    f.Line(1, 6, 0, 1, {0, 0, 96, 0});
    PrintOneSideStepLine(f.pd);
    const QList<CanvasCall> ticks = f.Lines();
    QCOMPARE(ticks.size(), 17);
    // Half-length 4 k = 60 at 80 degrees either side: floor(1440 - 10.42) etc.
    QCOMPARE(Args(ticks.first()), (QList<double>{-11, 59, -11, -60}));
    QCOMPARE(Args(ticks.last()), (QList<double>{1429, 59, 1429, -60}));

    // With an arrow the last tick stands at least 6 k + the head before the tip,
    // and a plain stroke of 6 k carries the line on toward the arrow.
    RendererFixture g;
    g.Line(1, 6, 1, 1, {0, 0, 96, 0});
    PrintOneSideStepLine(g.pd);
    const QList<CanvasCall> lines = g.Lines();
    const CanvasCall& plain = lines.last();
    QCOMPARE(Args(plain), (QList<double>{1440 - 210, 0, 1440 - 210 + 90, 0}));
    const CanvasCall& lastTick = lines[lines.size() - 2];
    QVERIFY(lastTick.args[0] <= 1440 - 210);
}

// A chord of 1500 page units gives a sample each page unit: about 1501, the
// first a dot at the chord's end, the apex 300 (20 units) off the chord.
void TestPrintedLines::curveOnePointAPageUnit() {
    RendererFixture f;
    f.Line(1, 7, 0, 2, {0, 100, 100, 100, 50, 80});
    PrintOneCurveLine(f.pd);
    const QList<CanvasCall> dots = f.Drawn("PSet");
    QCOMPARE(dots.size(), 1);
    QCOMPARE(Args(dots.first(), 2), (QList<double>{0, 1500}));
    const QList<CanvasCall> lines = f.Lines();
    QVERIFY2(lines.size() >= 1499 && lines.size() <= 1502, qPrintable(QString::number(lines.size())));
    double top = 1e9;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        QVERIFY(std::fabs(lines[i].args[2] - lines[i].args[0]) <= 2);
        top = std::min(top, lines[i].args[3]);
    }
    QVERIFY2(top >= 1199 && top <= 1200, qPrintable(QString::number(top)));  // rounded down
    QVERIFY(EndsAt(lines.last(), 1500, 1500));  // closed by a line to the second end
}

// The symbol stays at the point the record names, whichever way the chord runs.
void TestPrintedLines::curveSymbolAtTheRecordedEnd() {
    // Arrow at E2 (the right end): head at the last sample, pushed on by 150.
    RendererFixture f;
    f.Line(1, 7, 1, 2, {0, 100, 100, 100, 50, 80});
    PrintOneCurveLine(f.pd);
    const QList<CanvasCall> lines = f.Lines();
    const QList<CanvasCall> head = lines.mid(lines.size() - 282);
    for (const CanvasCall& c : head) QVERIFY2(c.args[0] > 1400 && c.args[2] > 1400, qPrintable(c.Text()));
    // The same curve stored right to left with the symbol at its first point.
    RendererFixture g;
    g.Line(1, 7, 101, 2, {100, 100, 0, 100, 50, 80});
    PrintOneCurveLine(g.pd);
    const QList<CanvasCall> other = g.Lines();
    QCOMPARE(other.size(), lines.size());
    int atRight = 0;
    for (const CanvasCall& c : other) atRight += c.args[0] > 1500;
    QVERIFY(atRight > 200);
    // A puck drop has no curve form: the curve alone.
    RendererFixture h;
    h.Line(1, 7, 6, 2, {0, 100, 100, 100, 50, 80});
    PrintOneCurveLine(h.pd);
    QCOMPARE(h.Lines().size(), lines.size() - 282);
}

// A line to the right: the loop's bulge below the line, its return leg 6 units
// above, the small head's tip 71 (CInt(120 / 1.7)) beyond vertex 19.
void TestPrintedLines::pivotLoopAndSmallHead() {
    RendererFixture f;
    f.Line(1, 1, 4, 2, {0, 0, 100, 0});
    PrintOneNormalLine(f.pd);
    const QList<CanvasCall> lines = f.Lines();
    QCOMPARE(Args(lines[0]), (QList<double>{1440 - 90, 0, 1440 - 15, 0}));  // vertex 1 to 2
    // Rounded down after the turn by 180 x 0.0174533, a hair short of pi.
    QCOMPARE(Args(lines[4]), (QList<double>{1454, 44, 1477, 44}));         // v = 3 below the line
    QCOMPARE(Args(lines[17]), (QList<double>{1469, -90, 1425, -90}));      // the return leg above
    // 18 loop strokes, the small head: 2 x 61 cross strokes, then 26 rays a
    // side to its tip; the stub; the line.
    QCOMPARE(lines.size(), 18 + 122 + 52 + 1 + 1);
    for (int i = 18 + 122; i < 18 + 122 + 52; ++i) QVERIFY2(EndsAt(lines[i], 1425 - 71, -90), qPrintable(lines[i].Text()));
    // The stub from 4 k to 4 k + half a head beyond the end.
    QCOMPARE(Args(lines[lines.size() - 2]), (QList<double>{1560, 0, 1620, 0}));
}

// W = 2, k = 15, S = 90: the first bar 30 before the end, the puck 21 beyond
// it, the second bar and the shaft 84 beyond, the shaft to 163, the tip at 231.
void TestPrintedLines::dropPuckWorkedSpacing() {
    for (int16_t style : {1, 2}) {
        RendererFixture f;
        gLineEnds.PuckRing = style;
        f.Line(1, 1, 6, 2, {0, 100, 100, 100});
        PrintOneNormalLine(f.pd);
        const QList<CanvasCall> discs = f.Drawn("Circle");
        QCOMPARE(discs.size(), 1);
        QCOMPARE(Args(discs.first(), 3), (QList<double>{1521, 1500, style == 1 ? 22.5 : 30.0}));
        QCOMPARE(discs.first().brushColor, style == 1 ? 0 : 0xFFFFFF);
        const QList<CanvasCall> lines = f.Lines();
        QCOMPARE(Args(lines.first()), (QList<double>{1459, 1559, 1459, 1440}));  // bar at 1470
        int shaft = 0, rays = 0, secondBar = 0;
        for (const CanvasCall& c : lines) {
            shaft += Args(c) == QList<double>{1663, 1500, 1584, 1500};
            rays += EndsAt(c, 1731, 1500);
            secondBar += c.args[0] == 1573 && c.args[2] == 1573;
        }
        QCOMPARE(shaft, 1);
        QCOMPARE(rays, 40 + 2);
        QCOMPARE(secondBar, 1);
        QCOMPARE(lines.last().args[2], 1455.0);
    }
}

// The chord 8 k either side of the end, square to the line; the cup reaches
// back to the point CInt(6 x 15) behind the end.
void TestPrintedLines::defensivePressureCup() {
    RendererFixture f;
    f.Line(1, 1, 3, 2, {0, 100, 100, 100});
    PrintOneNormalLine(f.pd);
    const QList<CanvasCall> dots = f.Drawn("PSet");
    QCOMPARE(dots.size(), 1);
    QCOMPARE(Args(dots.first(), 2), (QList<double>{1479, 1381}));
    const QList<CanvasCall> lines = f.Lines();
    double back = 1e9;
    for (int i = 0; i + 1 < lines.size(); ++i) back = std::min(back, lines[i].args[2]);
    QVERIFY2(std::fabs(back - 1410) <= 1, qPrintable(QString::number(back)));
    QVERIFY(lines.size() > 230 && lines.size() < 245);
    // The arc ends on the chord's other end; the line meets the back of the cup.
    QVERIFY(EndsAt(lines[lines.size() - 2], 1479, 1618));
    QCOMPARE(lines.last().args[2], 1410.0);
}

// Forwards through "10,20,30,40,50,60,": the cursor stops on each y's comma.
void TestPrintedLines::freePointWalk() {
    const QString list = "10,20,30,40,50,60,";
    int32_t cursor = 0;
    float x = 0, y = 0;
    QList<int> cursors;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(PrintNextFreePoint(list, cursor, x, y));
        cursors << cursor;
    }
    QCOMPARE(cursors, (QList<int>{6, 12, 18}));
    QCOMPARE(x, 50.0f);
    QCOMPARE(y, 60.0f);
    QVERIFY(PrintNextFreePoint(list, cursor, x, y));
    QCOMPARE(cursor, 18);
    QCOMPARE(x, 50.0f);
    // Decimals read as written; a list without its last comma ends at its last number.
    cursor = 0;
    QVERIFY(PrintNextFreePoint("12.5,-3,", cursor, x, y));
    QCOMPARE(x, 12.5f);
    QCOMPARE(y, -3.0f);
    cursor = 0;
    QVERIFY(PrintNextFreePoint("7,8", cursor, x, y));
    QCOMPARE(cursor, 3);
    // Text where a number belongs, or an x without its y, is no list.
    for (const QString& bad : {QString("10,2o,"), QString("10,,20,"), QString("10,20,30,")}) {
        int32_t c = 0;
        float a = 0, b = 0;
        bool ok = true;
        while (ok && c < bad.size()) ok = PrintNextFreePoint(bad, c, a, b);
        QVERIFY2(!ok, qPrintable(bad));
    }
}

QString PointList(int n, int step = 10) {
    QString out;
    for (int i = 0; i < n; ++i) out += QString("%1,%2,").arg(i * step).arg(i % 2 ? 4 : 0);
    return out;
}

void TestPrintedLines::freeLinesFromTheirPoints() {
    // A dashed line of width 1 draws P1P2, P4P5, P7P8; of width 3, P1P2, P5P6, P9P10.
    for (const auto& [width, firsts] : {std::pair{1, QList<double>{0, 450, 900}}, std::pair{3, QList<double>{0, 600, 1200}}}) {
        RendererFixture f;
        f.FreeLine(1, 52, 0, int16_t(width), PointList(10));
        PrintOneDashFree(f.pd);
        QList<double> starts;
        for (const CanvasCall& c : f.Lines()) starts << c.args[0];
        QCOMPARE(starts, firsts);
    }
    // A skating line runs through every point and ends at Pn itself.
    RendererFixture s;
    s.FreeLine(1, 51, 1, 2, PointList(5));
    PrintOneNormalFree(s.pd);
    const QList<CanvasCall> skate = s.Lines();
    QCOMPARE(skate.size(), 2 * 103 + 40 + 4);
    QCOMPARE(skate.last().args[2], 600.0);
    // Side steps: a tick at P2 and P3 with an arrow, at P2 to P5 with a pivot.
    for (const auto& [end, ticks] : {std::pair{1, 2}, std::pair{4, 4}}) {
        RendererFixture f;
        f.FreeLine(1, 56, int16_t(end), 2, PointList(5));
        PrintOneSideStepFree(f.pd);
        const int endStrokes = end == 1 ? 2 * 103 + 40 : 18 + 122 + 52 + 1;
        QCOMPARE(f.Lines().size(), endStrokes + ticks);
    }
    // An empty list takes the line out of the item; a damaged one is left alone.
    RendererFixture e;
    e.FreeLine(1, 51, 1, 2, QString());
    PrintOneNormalFree(e.pd);
    QCOMPARE(e.item.lines[1][kLineType], int16_t(0));
    QVERIFY(e.rec.Drawings().isEmpty());
    RendererFixture m;
    m.FreeLine(1, 51, 1, 2, "10,20,30,x0,50,60,");
    PrintOneNormalFree(m.pd);
    QCOMPARE(m.item.lines[1][kLineType], int16_t(51));
    QVERIFY(m.rec.Drawings().isEmpty());
}

// The phase within the 19-unit period and its start.
void TestPrintedLines::waveGenerators() {
    ReculStep s;
    PrintNextReculPoints(20, s);
    QCOMPARE(s.u1, 20.0f);  // h 1, base 19
    QCOMPARE(s.w1, ReculLow(1));
    PrintNextReculPoints(38, s);  // h 19 (38 Mod 19 is 0), base 19
    QCOMPARE(s.u1, 25.0f);
    QCOMPARE(s.w2, ReculLow(7));
    PrintNextReculPoints(19.4f, s);  // not above 19: h 19, base 0
    QCOMPARE(s.u1, 6.0f);
    PrintNextReculPoints(2, s);  // h < 4: the second piece on the far arc
    QCOMPARE(s.w3, ReculHigh(12));
    PrintNextReculPoints(6, s);  // 4 to 9: a piece of no length
    QCOMPARE(s.u3, s.u4);
    // The bottom wave advances its count by 9 and has a puck where it reaches 16, 35...
    QList<int> pucks;
    for (int n = 1; n <= 30; ++n) {
        float count = float(n);
        PrintNextReculPointsBottom_Puck(count, s);
        QCOMPARE(count, float(n + 9));
        if (s.puck == 1) pucks << n + 9;
    }
    QCOMPARE(pucks, (QList<int>{16, 35}));
}

// A segment of 100 units: 13 arcs 7 k apart, then one end piece.
void TestPrintedLines::backwardArcsByWidth_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<int>("discs");
    QTest::newRow("width 1: thin arcs, one polyline of the end piece") << 3 << 1 << 13 * 4 + 3 << 0;
    QTest::newRow("width 2: main arcs") << 3 << 2 << 13 * 4 + 6 << 0;
    QTest::newRow("width 3: both") << 3 << 3 << 13 * 8 + 6 << 0;
    // With the puck: one in each right-hand arc, the first and every second one.
    QTest::newRow("with the puck") << 9 << 2 << 13 * 4 + 6 << 7 * 2;
}

void TestPrintedLines::backwardArcsByWidth() {
    QFETCH(int, type);
    QFETCH(int, width);
    QFETCH(int, strokes);
    QFETCH(int, discs);
    RendererFixture f(15, 2);
    f.Line(1, int16_t(type), 0, int16_t(width), {0, 0, 100, 0});
    PrintOneReculLine(f.pd, type == 9);
    QCOMPARE(f.Lines().size(), strokes);
    QCOMPARE(f.Drawn("Circle").size(), discs);
    // The first arc bulges to the right of the way (down the page, going right).
    QVERIFY(f.Lines().first().args[3] > 0);
    if (discs) QCOMPARE(f.rec.Page().DrawWidth(), int16_t(width * 2));  // the small puck gave the pen back
}

// Half-waves 6 k long, starting on the right; amplitude 4 sy at width 3.
void TestPrintedLines::withPuckWave() {
    for (const auto& [type, width, amplitude, chords] :
         {std::tuple{4, 3, 60.0, 0}, std::tuple{4, 2, 45.0, 0}, std::tuple{10, 2, 45.0, 17}}) {
        RendererFixture f;
        f.Line(1, int16_t(type), 0, int16_t(width), {0, 0, 100, 0});
        PrintOnewPuckLine(f.pd, type == 10);
        const QList<CanvasCall> lines = f.Lines();
        QCOMPARE(lines.size(), 17 * 5 + chords);
        double low = 0, high = 0;
        for (const CanvasCall& c : lines) low = std::min(low, c.args[3]), high = std::max(high, c.args[3]);
        QVERIFY(std::fabs(high - amplitude) < 0.01);
        QVERIFY(std::fabs(low + amplitude) < 0.01);
        QVERIFY(lines[1].args[3] > 0);  // the first half-wave on the right-hand side
    }
}

// Motifs at each point back from the end: P4 to P1 of five, or P3 to P1 when
// the end symbol takes the last stretch (the with-puck line starts again from
// the end after an arrow).
void TestPrintedLines::freeMotifsAtEachPoint_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("strokes");
    QTest::newRow("backward, no end") << 53 << 0 << 4 * 13;
    QTest::newRow("backward, arrow") << 53 << 1 << 3 * 13 + 2 * 121 + 40;
    QTest::newRow("with the puck, arrow") << 54 << 1 << 4 * 5 + 2 * 121 + 40;
    QTest::newRow("with the puck, arrow and stop") << 54 << 2 << 3 * 5 + 2 * 121 + 40 + 2;
    QTest::newRow("with the puck and chords") << 60 << 0 << 4 * 6;
}

void TestPrintedLines::freeMotifsAtEachPoint() {
    QFETCH(int, type);
    QFETCH(int, end);
    QFETCH(int, strokes);
    RendererFixture f;
    f.FreeLine(1, int16_t(type), int16_t(end), 2, PointList(5, 30));
    if (type == 53) PrintOneReculFree(f.pd, false);
    else PrintOnewPuckFree(f.pd, type == 60);
    QCOMPARE(f.Lines().size(), strokes);
}

// A zero item scale or dash pattern steps one page unit: every print ends.
void TestPrintedLines::stepsThatWouldNotAdvance() {
    RendererFixture f;
    gPrint.ItemScaleX = gPrint.ItemScaleY = 0;
    f.Line(1, 6, 0, 1, {0, 0, 100, 0});
    PrintOneSideStepLine(f.pd);
    QCOMPARE(f.Lines().size(), 1501);
    RendererFixture g;
    gPrint.ItemScaleX = gPrint.ItemScaleY = 0;
    g.Line(1, 3, 0, 1, {0, 0, 100, 0});
    PrintOneReculLine(g.pd, 0);
    QVERIFY(!g.Lines().isEmpty());
    RendererFixture h;
    gLineEnds.DashOnLength = gLineEnds.DashOffLength = 0;
    h.Line(1, 2, 0, 1, {0, 0, 100, 0});
    PrintOneDashLine(h.pd);
    QCOMPARE(h.Lines().size(), 1530);
}

// A record without its end mark, or with too few points for its kind, is left
// off the page.
void TestPrintedLines::unprintableRecordsAreLeftOff() {
    RendererFixture f;
    LineRow& l = f.Line(1, 1, 1, 2, {0, 0, 10, 10});
    QVERIFY(PrintableLine(f.pd));
    for (int c = kLinePoints; c < kLineColumns; ++c) l[c] = 5;
    QVERIFY(!PrintableLine(f.pd));
    f.Line(1, 1, 0, 2, {0, 0});
    QVERIFY(!PrintableLine(f.pd));
    f.Line(1, 7, 0, 2, {0, 0, 10, 10});
    QVERIFY(!PrintableLine(f.pd));
    f.Line(1, 7, 0, 2, {0, 0, 10, 10, 5, 0});
    QVERIFY(PrintableLine(f.pd));
    f.FreeLine(1, 51, 0, 2, "1,2,3,4,");
    QVERIFY(PrintableLine(f.pd));
    QVERIFY(PrintLineRendererOf(8) == nullptr);
    QVERIFY(PrintLineRendererOf(55) == nullptr);
    QVERIFY(PrintLineRendererOf(60) != nullptr);
}

QTEST_MAIN(TestPrintedLines)
#include "test_printed_lines.moc"
