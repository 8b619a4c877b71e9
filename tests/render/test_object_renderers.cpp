// The object renderers: worked coordinates through the recording canvas, and
// pixel probes on a real picture.
#include "platform/box_canvas.h"
#include "platform/image_box.h"
#include "platform/raster_ops.h"
#include "platform/recording_canvas.h"
#include "render/object_renderers.h"
#include "render/surface_services.h"
#include "test_support.h"

#include <QtTest>

using namespace pf;
using namespace pf::cols;

namespace {

// A complete drawing context for one object. dc points into the other members, so a Fixture has to
// stay where it was built: a copy's dc would still point at the first one's canvases.
struct Fixture {
    SlotDrawing drawing;
    RecordingCanvas rec;
    std::array<QString, kRinkInfoColumns> printItem;
    RinkDraw dc;
    Fixture() {
        printItem[27] = "SmallRink=0/xReScale=1/";
        dc.slot = drawing.View();
        dc.box = &rec.Box();
        dc.surface = &rec.Image();
        // This number has to agree with the index in Obj(), or the renderer would draw a different
        // record from the one the test filled in.
        dc.objectNo = 3;
        dc.printItemRinkInfo = printItem.data();
    }
    ObjectRecord& Obj() { return drawing.objects[3]; }
    // The colour is packed with red in the low byte, so the default 0x0000FF is stored as red 255,
    // green 0 and blue 0.
    void Put(int type, int x, int y, int size = 1, int32_t color = 0x0000FF) {
        Obj()[kObjType] = int16_t(type);
        Obj()[kObjX] = int16_t(x);
        Obj()[kObjY] = int16_t(y);
        Obj()[kObjSize] = int16_t(size);
        Obj()[kObjRed] = int16_t(color & 0xFF);
        Obj()[kObjGreen] = int16_t((color >> 8) & 0xFF);
        Obj()[kObjBlue] = int16_t((color >> 16) & 0xFF);
    }
    QStringList Drawn() const { return rec.DrawingTexts(); }
};

// Resets the shared drawing globals each test relies on.
void Globals(float scale = 1.0f, int previewing = 0, int quick = 0) {
    gRinkScale = scale;
    gPreviewing = previewing != 0;
    gQuickPreview = int16_t(quick);
    gLineState.PenScale = 1.0f;
    gLineEnds.PuckRing = 1;
}

using Renderer = void (*)(RinkDraw&);
// The triangle renderer takes a second argument. These two wrappers fix it, so that it fits the
// one-argument pointer type and can stand in a table with the others.
void Triangle0(RinkDraw& dc) { doOneTriangObj(dc, false); }
void Triangle1(RinkDraw& dc) { doOneTriangObj(dc, true); }

}  // namespace

class TestObjectRenderers : public QObject {
    Q_OBJECT
private slots:
    // The globals are reset before and after each test, so an early return from a failed check
    // leaves nothing behind.
    void init() { Globals(); }
    void cleanup() { Globals(); }
    void workedCoordinates_data();
    void workedCoordinates();
    void oRingsBySize_data();
    void oRingsBySize();
    void coneAndTireIgnoreRecordColour();
    void pixelsOfXAndTriangle();
    void triangleFillStopsAtBlack();
    void smallPuckRestoresPen();
    void hockeyPuckPixels_data();
    void hockeyPuckPixels();
    void puckPileAtScaleOne();
    void ringsOnTheSurface_data();
    void ringsOnTheSurface();
    void objectTable();
};

void TestObjectRenderers::workedCoordinates_data() {
    // This column is an index into the array in workedCoordinates(), so the order there and the
    // numbers here have to change together. Every row draws its object at (100, 100).
    QTest::addColumn<int>("renderer");
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("previewing");
    QTest::addColumn<int>("puckRing");
    QTest::addColumn<QStringList>("calls");
    const QList<Renderer> renderers{doOneXObj, Triangle0, doOneCircleObj, doOnePuckObj,
                                    doOnePuckPileObj, doOnePyloObj, doOneTireObj, Triangle1};
    Q_UNUSED(renderers);
    // The strokes run from +5 to -3 across and from +5 to -5 down, so they cross at (101, 100),
    // not at the object's own point.
    QTest::newRow("X on the box") << 0 << 3 << 1.0f << 0 << 1
                                  << QStringList{"Line(105,105,97,95,-1)", "Line(97,105,105,95,-1)"};
    // The base lies 6 below the object's point and the flat top 10 above it. The fill starts at
    // (97, 99) and is bounded by colour 0, black, whatever the object's colour.
    QTest::newRow("triangle on the box")
        << 1 << 5 << 1.0f << 0 << 1
        << QStringList{"Line(88,106,109,106,-1)", "Line(88,106,97,90,-1)", "Line(97,90,99,90,-1)",
                       "Line(99,90,109,106,-1)", "FloodFill(97,99,0)"};
    // Not every offset grows by exactly 1.5. The left corner goes from -12 to -18 and the top from
    // -10 to -15, but the base goes from +6 to +9.5 and the seed stays at y = 99.
    QTest::newRow("triangle at scale 1.5")
        << 1 << 5 << 1.5f << 0 << 1
        << QStringList{"Line(82,109.5,114.5,109.5,-1)", "Line(82,109.5,96,85,-1)", "Line(96,85,99,85,-1)",
                       "Line(99,85,114.5,109.5,-1)", "FloodFill(96,99,0)"};
    // The surface takes the corners of an ellipse where the box takes a centre and a radius, so
    // the same circle reads differently in this row and the next.
    QTest::newRow("circle on Surface") << 2 << 1 << 1.0f << 1 << 1 << QStringList{"Ellipse(92,92,107,107)"};
    QTest::newRow("circle on the box") << 2 << 1 << 1.0f << 0 << 1 << QStringList{"Circle(100,100,7,-1)"};
    // The rim is drawn first and the core over it. The radius 1.7 is a float, which prints as
    // 1.700000048 with ten digits.
    QTest::newRow("hockey puck on the box")
        << 3 << 4 << 1.0f << 0 << 1 << QStringList{"Circle(100,100,2,-1)", "Circle(100,100,1.700000048,-1)"};
    QTest::newRow("hockey puck on Surface is the black disc") << 3 << 4 << 1.0f << 1 << 1
                                                              << QStringList{"Ellipse(97,97,102,102)"};
    // With the ring setting at 0 both circles have the same radius, 3, instead of a rim and a
    // smaller core.
    QTest::newRow("ring when gLineEnds.PuckRing is 0") << 3 << 4 << 1.0f << 0 << 0
                                              << QStringList{"Circle(100,100,3,-1)", "Circle(100,100,3,-1)"};
    QTest::newRow("ring on Surface") << 3 << 4 << 1.0f << 1 << 2
                                     << QStringList{"Ellipse(96,96,103,103)", "Ellipse(96,96,103,103)"};
    // All five rims come before the first core, so no rim can cover the core of a neighbouring
    // puck. The puck at (99, 100) is slightly larger than the others, 1.3 and 1 against 1.25 and
    // 0.9.
    QTest::newRow("puck pile rims then cores")
        << 4 << 10 << 1.0f << 0 << 1
        << QStringList{"Circle(97,96,1.25,-1)", "Circle(97,103,1.25,-1)", "Circle(103,97,1.25,-1)",
                       "Circle(103,102,1.25,-1)", "Circle(99,100,1.299999952,-1)",
                       "Circle(97,96,0.8999999762,-1)", "Circle(97,103,0.8999999762,-1)",
                       "Circle(103,97,0.8999999762,-1)", "Circle(103,102,0.8999999762,-1)",
                       "Circle(99,100,1,-1)"};
    // The order is the same as on the box, but two centres are a pixel off: the second puck is at
    // (96, 104) instead of (97, 103), the fourth at (103, 103) instead of (103, 102).
    QTest::newRow("puck pile on Surface")
        << 4 << 10 << 1.0f << 1 << 1
        << QStringList{"Ellipse(95,94,99,98)", "Ellipse(94,102,98,106)", "Ellipse(101,95,105,99)",
                       "Ellipse(101,101,105,105)", "Ellipse(97,98,101,102)", "Ellipse(96,95,98,97)",
                       "Ellipse(95,103,97,105)", "Ellipse(102,96,104,98)", "Ellipse(102,102,104,104)",
                       "Ellipse(98,99,100,101)"};
    // The fill is bounded by 409079, which is 0x063DF7, the cone's own outline colour. The
    // triangle's fill is bounded by black instead.
    QTest::newRow("cone on the box")
        << 5 << 8 << 1.0f << 0 << 1
        << QStringList{"Line(98,104,106,104,-1)", "Line(98,104,99,102,-1)", "Line(105,102,106,104,-1)",
                       "Line(99,102,101,94,-1)", "Line(105,102,102,94,-1)", "Line(101,94,103,94,-1)",
                       "FloodFill(103,99,409079)"};
    QTest::newRow("tire on Surface")
        << 6 << 17 << 1.0f << 1 << 1 << QStringList{"Ellipse(95,95,104,104)", "Ellipse(95,95,104,104)"};
}

void TestObjectRenderers::workedCoordinates() {
    QFETCH(int, renderer);
    QFETCH(int, type);
    QFETCH(float, scale);
    QFETCH(int, previewing);
    QFETCH(int, puckRing);
    QFETCH(QStringList, calls);
    const Renderer renderers[] = {doOneXObj, Triangle0, doOneCircleObj, doOnePuckObj,
                                  doOnePuckPileObj, doOnePyloObj, doOneTireObj};
    // Globals puts the puck ring back to 1, so the row's own value has to be set after it.
    Globals(scale, previewing);
    gLineEnds.PuckRing = int16_t(puckRing);
    Fixture f;
    f.Put(type, 100, 100);
    renderers[renderer](f.dc);
    // The whole list is compared, so the order of the calls counts as well as their coordinates.
    QCOMPARE(f.Drawn(), calls);
}

void TestObjectRenderers::oRingsBySize_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("previewing");
    QTest::addColumn<float>("penScale");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("size 1: one circle") << 1 << 0 << 1.0f << QStringList{"Circle(50,60,7,-1)"};
    // A thicker ring is built from several thin circles, from the outside in. Size 3 puts radii 9
    // and 8.5 in front of these four, and every ring ends with radius 7.
    const QStringList four{"Circle(50,60,8,-1)", "Circle(50,60,7.699999809,-1)",
                           "Circle(50,60,7.300000191,-1)", "Circle(50,60,7,-1)"};
    QTest::newRow("size 2: four circles") << 2 << 0 << 1.0f << four;
    QTest::newRow("size 4 is drawn like size 2") << 4 << 0 << 1.0f << four;
    QTest::newRow("size 3: six circles")
        << 3 << 0 << 1.0f << (QStringList{"Circle(50,60,9,-1)", "Circle(50,60,8.5,-1)"} + four);
    // The number of ellipses fits size times pen scale: 3 * 0.5 = 1.5 is drawn like size 2, and 2
    // * 0.5 = 1 in the next row like size 1. The radii 7.7 and 7.3 fall on whole pixels as 8 and
    // 7.
    QTest::newRow("preview size 3 at pen scale 0.5: four")
        << 3 << 1 << 0.5f
        << QStringList{"Ellipse(42,52,58,68)", "Ellipse(42,52,58,68)", "Ellipse(43,53,57,67)", "Ellipse(43,53,57,67)"};
    QTest::newRow("preview size 2 at pen scale 0.5: one") << 2 << 1 << 0.5f << QStringList{"Ellipse(43,53,57,67)"};
}

void TestObjectRenderers::oRingsBySize() {
    QFETCH(int, size);
    QFETCH(int, previewing);
    QFETCH(float, penScale);
    QFETCH(QStringList, calls);
    Globals(1.0f, previewing);
    // Globals sets the pen scale to 1, so this has to follow it.
    gLineState.PenScale = penScale;
    Fixture f;
    f.Put(7, 50, 60, size);
    doOneOObj(f.dc);
    QCOMPARE(f.Drawn(), calls);
    // The pen stays 1 wide for every size, because the thickness comes from the number of circles.
    for (const CanvasCall& c : f.rec.Drawings()) QCOMPARE(c.penWidth, 1);
}

void TestObjectRenderers::coneAndTireIgnoreRecordColour() {
    Fixture f;
    // Green is a colour the cone must not take over, while the size of 2 does show, as the pen
    // width of its lines.
    f.Put(8, 100, 100, 2, 0x00FF00);
    doOnePyloObj(f.dc);
    for (const CanvasCall& c : f.rec.Drawings()) {
        if (c.name != "Line") continue;
        QCOMPARE(c.penColor, 0x063DF7);  // red 247, green 61, blue 6
        QCOMPARE(c.penWidth, 2);
    }
    RasterBox box(200, 200);
    // The same record is now drawn on a real picture, so that the result of the fill can be read,
    // not just the call.
    f.dc.box = &box;
    doOnePyloObj(f.dc);
    QCOMPARE(box.Point(103, 99), 0x063DF7);  // filled inside
    // This pixel is outside the outline, so white here shows that the fill didn't run out.
    QCOMPARE(box.Point(110, 99), 0xFFFFFF);
    f.Put(17, 50, 50, 9, 0x00FF00);
    doOneTireObj(f.dc);
    QCOMPARE(box.Point(50, 50), 0xFFFFFF);
    QCOMPARE(box.Point(54, 50), 0);  // the black ring on the radius
}

void TestObjectRenderers::pixelsOfXAndTriangle() {
    Fixture f;
    RasterBox box(200, 200);
    f.dc.box = &box;
    f.Put(3, 100, 100, 1, 0x0000FF);
    doOneXObj(f.dc);
    QCOMPARE(box.Point(101, 100), 0x0000FF);  // the crossing, one unit right of X
    QCOMPARE(box.Point(105, 105), 0x0000FF);
    // Both strokes cross one pixel further right, so the object's own point stays white.
    QCOMPARE(box.Point(100, 100), 0xFFFFFF);
    f.Put(5, 40, 140, 1, 0xFF0000);
    doOneTriangObj(f.dc, false);
    // The seed is 3 left of and 1 above the object's point: (40 - 3, 140 - 1) = (37, 139).
    QCOMPARE(box.Point(37, 139), 0xFF0000);  // the seed F
    QCOMPARE(box.Point(30, 146), 0);         // the black base
    // With true the colours change roles: the outline takes the object's colour and the inside
    // stays white. The three shapes are far enough apart not to touch.
    f.Put(9, 140, 140, 1, 0x00AA00);
    doOneTriangObj(f.dc, true);
    QCOMPARE(box.Point(137, 139), 0xFFFFFF);  // white inside
    QCOMPARE(box.Point(130, 146), 0x00AA00);  // outline in the object colour
}

void TestObjectRenderers::triangleFillStopsAtBlack() {
    Fixture f;
    RasterBox box(200, 200);
    f.dc.box = &box;
    box.SetForeColor(0);
    box.Line(90, 99, 104, 99);  // a black line across the inside, through the seed
    f.Put(5, 100, 100, 1, 0x0000FF);
    doOneTriangObj(f.dc, false);
    // The probe is three pixels above the line and well inside the triangle, so it would be red
    // had the fill started.
    QCOMPARE(box.Point(97, 96), 0xFFFFFF);  // the seed was black: nothing filled
}

void TestObjectRenderers::hockeyPuckPixels_data() {
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("black");  // the core's last pixel out from the centre
    QTest::addColumn<int>("grey");   // the rim's
    // Both radii are cut down to whole pixels: at scale 1, 1.7 gives 1 and 2 stays 2; at scale 3,
    // 5.1 gives 5; at scale 4, 6.8 gives 6 and the rim reaches 8.
    QTest::newRow("scale 1") << 1.0f << 1 << 2;
    QTest::newRow("scale 2") << 2.0f << 3 << 4;
    QTest::newRow("scale 3") << 3.0f << 5 << 6;
    QTest::newRow("scale 4") << 4.0f << 6 << 8;
}

// The hockey puck on the screen: a black disc of radius 1.7 scale units in a
// grey one of 2, read out from the centre along the four axes.
void TestObjectRenderers::hockeyPuckPixels() {
    QFETCH(float, scale);
    QFETCH(int, black);
    QFETCH(int, grey);
    Globals(scale);
    Fixture f;
    RasterBox box(200, 200);
    f.dc.box = &box;
    f.Put(4, 100, 100);
    doOnePuckObj(f.dc);
    // Reading in four directions also catches a disc that has the right size but is off centre by
    // a pixel.
    for (const QPoint axis : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        for (int d = 0; d <= grey + 1; ++d) {
            const QPoint at = QPoint(100, 100) + axis * d;
            const int32_t expected = d <= black ? 0 : d <= grey ? 0x585858 : 0xFFFFFF;
            QVERIFY2(box.Point(at.x(), at.y()) == expected,
                     qPrintable(QString("%1 px out towards (%2, %3): %4").arg(d).arg(axis.x()).arg(axis.y())
                                    .arg(box.Point(at.x(), at.y()), 6, 16, QChar('0'))));
        }
}

// At scale 1 each puck of the pile is its black centre pixel (a core of
// radius 0.9) in a grey rim of radius 1.25.
void TestObjectRenderers::puckPileAtScaleOne() {
    Fixture f;
    RasterBox box(200, 200);
    f.dc.box = &box;
    f.Put(10, 100, 100);
    doOnePuckPileObj(f.dc);
    // These are the four pucks with the 0.9 core. The fifth, at (99, 100), has a core of radius 1
    // and isn't probed.
    for (const QPoint centre : {QPoint(97, 96), QPoint(97, 103), QPoint(103, 97), QPoint(103, 102)}) {
        QCOMPARE(box.Point(centre.x(), centre.y()), 0);
        QCOMPARE(box.Point(centre.x() + 1, centre.y()), 0x585858);
        QCOMPARE(box.Point(centre.x(), centre.y() + 1), 0x585858);
    }
}

void TestObjectRenderers::smallPuckRestoresPen() {
    Fixture f;
    // The width, colour and XOR mode are unusual on purpose: a renderer that put back fixed
    // defaults instead of the saved values would fail.
    f.dc.box->SetDrawWidth(4);
    f.dc.box->SetForeColor(0x123456);
    f.dc.box->SetDrawMode(vbXorPen);
    doOneSmallPuck(f.dc, 30, 40);
    QCOMPARE(f.dc.box->DrawWidth(), int16_t(4));
    QCOMPARE(f.dc.box->ForeColor(), 0x123456);
    QCOMPARE(f.dc.box->DrawMode(), int16_t(vbXorPen));
    // The position comes from the arguments, not from the object record, which this test never
    // fills in.
    QCOMPARE(f.Drawn(), (QStringList{"Circle(30,40,1.5,-1)", "Circle(30,40,1,-1)"}));
}

// A ring on the surface is a pale wide circle under a blue one: the puck's
// blue circle paints its inside white again, the small puck's leaves it.
void TestObjectRenderers::ringsOnTheSurface_data() {
    QTest::addColumn<bool>("small");
    QTest::addColumn<QStringList>("ellipses");
    // Each text gives pen colour and width, then brush style and colour. 15651782 is 0xEED3C6, a
    // pale blue, and 16711680 is 0xFF0000, pure blue with red in the low byte.
    QTest::newRow("puck") << false
                          << QStringList{"Ellipse(96,96,103,103) pen 15651782/2 brush 0/16777215",
                                         "Ellipse(96,96,103,103) pen 16711680/1 brush 0/16777215"};
    // Only the last brush style differs from the puck's: 1 leaves the inside as it is, where 0
    // paints it with the brush colour.
    QTest::newRow("small puck") << true
                                << QStringList{"Ellipse(28,38,32,42) pen 15651782/2 brush 0/16777215",
                                               "Ellipse(28,38,32,42) pen 16711680/1 brush 1/16777215"};
}

void TestObjectRenderers::ringsOnTheSurface() {
    QFETCH(bool, small);
    QFETCH(QStringList, ellipses);
    Globals(1.0f, 1);
    // This has to follow Globals, which sets the ring back to 1.
    gLineEnds.PuckRing = 2;
    Fixture f;
    f.Put(4, 100, 100);
    // The record filled in above serves only the full puck; the small one is placed by its
    // arguments at (30, 40).
    small ? doOneSmallPuck(f.dc, 30, 40) : doOnePuckObj(f.dc);
    QStringList drawn;
    for (const CanvasCall& c : f.rec.Drawings())
        drawn << QString("%1 pen %2/%3 brush %4/%5").arg(c.Text()).arg(c.penColor).arg(c.penWidth).arg(c.brushStyle).arg(c.brushColor);
    QCOMPARE(drawn, ellipses);
}

void TestObjectRenderers::objectTable() {
    QVERIFY(ObjectRendererOf(1) == doOneCircleObj);
    QVERIFY(ObjectRendererOf(3) == doOneXObj);
    QVERIFY(ObjectRendererOf(4) == doOnePuckObj);
    QVERIFY(ObjectRendererOf(7) == doOneOObj);
    QVERIFY(ObjectRendererOf(8) == doOnePyloObj);
    QVERIFY(ObjectRendererOf(10) == doOnePuckPileObj);
    QVERIFY(ObjectRendererOf(17) == doOneTireObj);
    // A caller has to be ready for a null result. Types 5 and 9, the triangles, are among them,
    // since their renderer needs a second argument and doesn't fit the one-argument form.
    for (int16_t t : {0, 2, 5, 6, 9, 11, 12, 15, 16}) QVERIFY(ObjectRendererOf(t) == nullptr);
}

QTEST_MAIN(TestObjectRenderers)
#include "test_object_renderers.moc"
