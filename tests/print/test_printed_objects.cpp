// The object renderers of the printed page on a recording page: circles and O,
// X, pucks and rings, puck piles, triangles and their fill strokes, the cone's
// own size on paper, the small puck that keeps its caller's pen, and the
// letters fitted by their font ladders.
#include "print/print_drill.h"
#include "print/printed_objects.h"
#include "print_fixture.h"

#include <QtTest>

using namespace pf;
using namespace pf::test;
using namespace pf::cols;

namespace {
QList<double> Args(const CanvasCall& c, int n) { return QList<double>(c.args.begin(), c.args.begin() + n); }
constexpr int32_t kRed = 0x0000FF;
}  // namespace

class TestPrintedObjects : public QObject {
    Q_OBJECT
private slots:
    void circlesAndRings_data();
    void circlesAndRings();
    void crossIsNotCentred();
    void puckPileThirdRing();
    void triangleStrokes_data();
    void triangleStrokes();
    void coneKeepsItsSizeOnPaper();
    void smallPuckGivesThePenBack();
    void lettersFitTheirLadder();
    void lettersOnlyInPlayers();
    void objectTable();
    void textObjects_data();
    void textObjects();
};

// Each figure as circles: centre, radius, pen, outline and fill.
void TestPrintedObjects::circlesAndRings_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("puckRing");
    QTest::addColumn<QList<double>>("circle");  // x, y, radius, outline
    QTest::addColumn<int>("pen");
    QTest::addColumn<int>("fill");
    QTest::newRow("circle: black outline, its colour inside") << 1 << 1 << QList<double>{150, 150, 105, 0} << 2 << kRed;
    QTest::newRow("O: its colour outside, white inside") << 7 << 1 << QList<double>{150, 150, 105, double(kRed)} << 2 << 0xFFFFFF;
    QTest::newRow("tire") << 17 << 1 << QList<double>{150, 150, 60, 0} << 3 << 0xFFFFFF;
    QTest::newRow("puck") << 4 << 1 << QList<double>{150, 150, 22.5, 0} << 1 << 0;
    QTest::newRow("ring") << 4 << 2 << QList<double>{150, 150, 45, double(0xFF0000)} << 2 << 0xFFFFFF;
}

void TestPrintedObjects::circlesAndRings() {
    QFETCH(int, type);
    QFETCH(int, puckRing);
    QFETCH(QList<double>, circle);
    QFETCH(int, pen);
    QFETCH(int, fill);
    RendererFixture f(15, 1);
    gLineEnds.PuckRing = int16_t(puckRing);
    f.Object(1, int16_t(type), 10, 10, 2, kRed);
    PrintObjectRendererOf(int16_t(type))(f.pd);
    const QList<CanvasCall> discs = f.Drawn("Circle");
    QCOMPARE(discs.size(), 1);
    QCOMPARE(Args(discs.first(), 4), circle);
    QCOMPARE(discs.first().penWidth, pen);
    QCOMPARE(discs.first().brushStyle, int(vbFSSolid));
    QCOMPARE(discs.first().brushColor, fill);
}

// The X spans from 3 u left of the centre to 5 u right of it.
void TestPrintedObjects::crossIsNotCentred() {
    RendererFixture f;
    f.Object(1, 3, 10, 10, 2, kRed);
    PrintOneXObj(f.pd);
    const QList<CanvasCall> lines = f.Lines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(Args(lines[0], 4), (QList<double>{225, 225, 105, 75}));
    QCOMPARE(Args(lines[1], 4), (QList<double>{105, 225, 225, 75}));
    QCOMPARE(int32_t(lines[0].args[4]), kRed);
}

// Ring style puts the third ring 2 u off on both axes, puck style 3 u.
void TestPrintedObjects::puckPileThirdRing() {
    for (int16_t style : {1, 2}) {
        RendererFixture f;
        gLineEnds.PuckRing = style;
        f.Object(1, 10, 10, 10);
        PrintOnePuckPileObj(f.pd);
        const QList<CanvasCall> discs = f.Drawn("Circle");
        QCOMPARE(discs.size(), 5);
        const double off = style == 1 ? 45 : 30;
        QCOMPARE(Args(discs[2], 3), (QList<double>{150 - off, 150 + off, style == 1 ? 15.0 : 37.5}));
        QCOMPARE(Args(discs[4], 2), (QList<double>{195, 195}));
    }
}

// Outline, two fans from under the top (15 and Size + 2 strokes), 13 rows;
// the coloured triangle outlines again over its fill, doubled pen where u / p > 7.
void TestPrintedObjects::triangleStrokes_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<float>("penFactor");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<int>("fillPen");
    QTest::newRow("size 1") << 5 << 1 << 1.0f << 4 + 15 + 3 + 13 + 4 << 2;
    QTest::newRow("size 3") << 5 << 3 << 1.0f << 4 + 15 + 5 + 13 + 4 << 6;
    QTest::newRow("size 1, u / p at 7") << 5 << 1 << 15.0f / 7 << 4 + 15 + 3 + 13 + 4 << 2;
    QTest::newRow("white background") << 9 << 1 << 1.0f << 15 + 3 + 13 + 4 << 2;
}

void TestPrintedObjects::triangleStrokes() {
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(float, penFactor);
    QFETCH(int, strokes);
    QFETCH(int, fillPen);
    RendererFixture f(15, penFactor);
    f.Object(1, int16_t(type), 20, 20, int16_t(size), kRed);
    PrintObjectRendererOf(int16_t(type))(f.pd);
    const QList<CanvasCall> lines = f.Lines();
    QCOMPARE(lines.size(), strokes);
    const int firstFill = type == 5 ? 4 : 0;
    QCOMPARE(lines[firstFill].penWidth, fillPen);
    QCOMPARE(int32_t(lines[firstFill].args[4]), type == 5 ? kRed : 0xFFFFFF);
    // The base grows outward by Size x u: from P - 15 u - w to P + 2 u + w.
    const CanvasCall& base = lines[type == 5 ? 0 : strokes - 4];
    const double px = 300 + 75, w = size * 15;
    QCOMPARE(Args(base, 4), (QList<double>{px - 225 - w, 375, px + 30 + w, 375}));
    QCOMPARE(int32_t(lines.last().args[4]), type == 5 ? 0 : kRed);
}

// With gPrintScale 2 the cone's strokes are laid out with u / 1.4 from the
// anchor that u itself places; the next object sees the composer's scale.
void TestPrintedObjects::coneKeepsItsSizeOnPaper() {
    for (const auto& [scale, width] : {std::pair{1.0f, 150.0}, std::pair{2.0f, 150 / 1.4}}) {
        RendererFixture f;
        gPrint.Scale = scale;
        f.Object(1, 8, 10, 10, 1);
        PrintOnePyloObj(f.pd);
        const QList<CanvasCall> lines = f.Lines();
        QCOMPARE(lines.size(), 23);
        QVERIFY(std::fabs((lines[0].args[2] - lines[0].args[0]) - width) < 0.01);
        QVERIFY(std::fabs(lines[0].args[2] - (150 + 90 + 0.5 * width / 10)) < 0.01);  // anchor Cx + 6 u
        QCOMPARE(int32_t(lines[0].args[4]), RgbColor(247, 61, 6));
        QCOMPARE(gPrint.ItemScaleX, 15.0f);
    }
}

void TestPrintedObjects::smallPuckGivesThePenBack() {
    RendererFixture f;
    f.rec.Page().SetDrawWidth(7);
    f.rec.Page().SetForeColor(0x123456);
    PrintOneSmallPuck(f.pd, {300, 300});
    const QList<CanvasCall> discs = f.Drawn("Circle");
    QCOMPARE(discs.size(), 2);
    QCOMPARE(Args(discs[0], 3), (QList<double>{300, 300, 30}));
    QCOMPARE(discs[0].brushColor, RgbColor(88, 88, 88));
    QCOMPARE(Args(discs[1], 3), (QList<double>{300, 300, 22.5}));
    QCOMPARE(f.rec.Page().DrawWidth(), int16_t(7));
    QCOMPARE(f.rec.Page().ForeColor(), 0x123456);
}

// One letter is fitted on its height from 14 points, two on their width from
// 10; what fits nowhere takes the last rung. Letters stand centred, a
// triangle's two rink units left of its centre.
void TestPrintedObjects::lettersFitTheirLadder() {
    RendererFixture big(30);
    big.Object(1, 1, 10, 10, 1, kRed, 'A');
    PrintObjectText(big.pd);
    QList<CanvasCall> prints = big.Drawn("Print");
    QCOMPARE(prints.size(), 1);
    QCOMPARE(prints.first().text, QString("A"));
    QCOMPARE(prints.first().args[2], 14.0);
    QCOMPARE(big.rec.Page().State().FontName, QString("MS sans serif"));
    QCOMPARE(prints.first().penColor, 0xFFFFFF);  // white on the dark red fill
    const float tw = big.rec.Page().TextWidth("A"), th = big.rec.Page().TextHeight("A");
    QCOMPARE(float(prints.first().args[0]), 300 - tw / 2);
    QCOMPARE(float(prints.first().args[1]), 300 - th / 2);

    RendererFixture tiny(1);
    tiny.Object(1, 5, 100, 100, 1, kRed, 'L', 'W');
    PrintObjectText(tiny.pd);
    prints = tiny.Drawn("Print");
    QCOMPARE(prints.first().text, QString("LW"));
    QCOMPARE(prints.first().args[2], 5.0);
    QCOMPARE(tiny.rec.Page().State().FontName, QString("small fonts"));
    const float w2 = tiny.rec.Page().TextWidth("LW");
    QCOMPARE(float(prints.first().args[0]), 98 - w2 / 2);

    // The font sizes follow gPrintScale.
    RendererFixture scaled(30);
    gPrint.Scale = 0.5f;
    scaled.Object(1, 7, 10, 10, 1, kRed, '9');
    PrintObjectText(scaled.pd);
    QCOMPARE(scaled.Drawn("Print").first().args[2], 7.0);
}

void TestPrintedObjects::lettersOnlyInPlayers() {
    for (int16_t type : {3, 4, 8, 10, 17, 11, 12, 13, 14, 15}) {
        RendererFixture f(30);
        f.Object(1, type, 10, 10, 1, kRed, 'A', 'B');
        PrintObjectText(f.pd);
        QVERIFY2(f.Drawn("Print").isEmpty(), qPrintable(QString::number(type)));
    }
    RendererFixture f(30);
    f.Object(1, 1, 10, 10, 1, kRed, 0, 'B');
    PrintObjectText(f.pd);
    QVERIFY(f.Drawn("Print").isEmpty());
}

void TestPrintedObjects::objectTable() {
    for (int16_t type : {0, 2, 6, 11, 12, 13, 14, 15, 16, 18}) QVERIFY(PrintObjectRendererOf(type) == nullptr);
    QVERIFY(PrintObjectRendererOf(17) == PrintOneTireObj);
    QVERIFY(PrintObjectRendererOf(9) == PrintOneTriangEmpObj);
}

// A text object at its rink point in its own font, size x gPrintScale; a
// record of the older form (size below 100) takes its object size x 100.
void TestPrintedObjects::textObjects_data() {
    QTest::addColumn<int>("textNo");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("points");
    QTest::newRow("older record") << 5 << 0 << 12 << 12 * 0.5;
    QTest::newRow("its own size") << 5 << 1500 << 12 << 15 * 0.5;
    QTest::newRow("a size of 1.5 points") << 5 << 150 << 12 << 1.5 * 0.5;
    QTest::newRow("text number outside the table") << 60 << 1500 << 12 << -1.0;
}

void TestPrintedObjects::textObjects() {
    QFETCH(int, textNo);
    QFETCH(int, fontSize);
    QFETCH(int, size);
    QFETCH(double, points);
    RendererFixture f;
    gPrint.Scale = 0.5f;
    gPrint.OriginX = 100;
    ObjectRecord& o = f.Object(1, kObjText, 10, 20, int16_t(size), 0x008000);
    o[kObjTextNo] = int16_t(textNo);
    o[kObjFontSize] = int16_t(fontSize);
    o[kObjBold] = 1;
    f.item.objectTexts[5] = {"Times New Roman", "Break out", ""};
    printOneTextObject(f.pd);
    const QList<CanvasCall> prints = f.Drawn("Print");
    if (points < 0) {
        QVERIFY(prints.isEmpty());
        return;
    }
    QCOMPARE(prints.size(), 1);
    QCOMPARE(prints.first().text, QString("Break out"));
    QCOMPARE(QList<double>(prints.first().args.begin(), prints.first().args.end()), (QList<double>{250, 300, points}));
    QCOMPARE(prints.first().penColor, 0x008000);
    QCOMPARE(f.rec.Page().State().FontName, QString("LIBERATION SERIF"));
    QVERIFY(f.rec.Page().State().FontBold);
    if (fontSize < 100) QCOMPARE(o[kObjFontSize], int16_t(size * 100));
}

QTEST_MAIN(TestPrintedObjects)
#include "test_printed_objects.moc"
