// Smoothing around a point, the puck tools and the rotation's angle line.
#include "core/language.h"
#include "model/preference_store.h"
#include "platform/box_canvas.h"
#include "platform/recording_canvas.h"
#include "platform/registry.h"
#include "render/rink_helpers.h"
#include "render/surface_services.h"
#include "test_support.h"

#include <QtTest>

using namespace pf;
using namespace pf::cols;

class TestRinkHelpers : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and data row, so a preview flag left set by one
    // cannot affect the next.
    void init() { gPreviewing = false; }
    void averageOfUniformAreaIsTheSame();
    void averageMixesCentreAndNeighbours();
    void antiAliasPointPaintsOnlyThinPens();
    void puckToolsFollowThePreference_data();
    void puckToolsFollowThePreference();
    void dragAngleLine_data();
    void dragAngleLine();
    void dragAngleTwiceRestores();
};

void TestRinkHelpers::averageOfUniformAreaIsTheSame() {
    RasterBox box(20, 20);
    box.SetFillStyle(vbFSSolid);
    box.SetFillColor(0x336699);
    // The filled box covers the whole raster, so the point at (10, 10) and its eight neighbours
    // share one colour and the mean must return exactly that.
    box.LineBox(0, 0, 19, 19, 0x336699, true);
    RinkDraw dc;
    dc.box = &box;
    QCOMPARE(AverageColor(dc, 10, 10), 0x336699);
}

void TestRinkHelpers::averageMixesCentreAndNeighbours() {
    RasterBox box(20, 20);  // white
    box.PSet(10, 10, 0);    // a black centre
    RinkDraw dc;
    dc.box = &box;
    // (255 * 8 / 8 + 0) / 2 = 127.5, to even 128.
    QCOMPARE(AverageColor(dc, 10, 10), RgbColor(128, 128, 128));
}

void TestRinkHelpers::antiAliasPointPaintsOnlyThinPens() {
    RasterBox box(20, 20);
    box.PSet(10, 10, 0);
    RinkDraw dc;
    dc.box = &box;
    box.SetDrawWidth(2);
    // Both calls below return 0, so only comparing pictures shows whether the thicker pen painted
    // anything.
    const QImage before = box.Picture();
    QCOMPARE(AntiAliasPoint(dc, 10, 10), 0);
    QCOMPARE(box.Picture(), before);
    box.SetDrawWidth(1);
    QCOMPARE(AntiAliasPoint(dc, 10, 10), 0);  // the centre is never painted
    QVERIFY(box.Point(9, 9) != 0xFFFFFF);      // its neighbours are softened
    // Two pixels away diagonally is outside the ring of neighbours and must stay white.
    QCOMPARE(box.Point(12, 12), 0xFFFFFF);
}

void TestRinkHelpers::puckToolsFollowThePreference_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("puckRing");
    QTest::addColumn<QString>("tip");
    QTest::newRow("missing writes 1 back") << QString() << 1 << 1 << "Rondelle";
    QTest::newRow("2 is the ring") << "2" << 2 << 2 << "Ring";
    QTest::newRow("0 is the ring too") << "0" << 1 << 2 << "Anneau";
}

void TestRinkHelpers::puckToolsFollowThePreference() {
    QFETCH(QString, stored);
    QFETCH(int, language);
    QFETCH(int, puckRing);
    QFETCH(QString, tip);
    test::ScratchStores stores;
    // An empty row value stores nothing, which is how the missing preference is set up.
    if (!stored.isEmpty()) SaveOnePrefStr("Puck_Ring", stored);
    gLanguage = int16_t(language);
    const PuckTools tools = SetUpPuckRing();
    // The language is global and is reset before the checks, because a failing QCOMPARE leaves the
    // function at once and would skip a later reset.
    gLanguage = 1;
    QCOMPARE(int(gLineEnds.PuckRing), puckRing);
    QCOMPARE(tools.puckTip, tip);
    QCOMPARE(tools.puckPicture, puckRing == 1 ? 32 : 34);
    QString back;
    // The "x" matches no expected value, so it cannot be mistaken for the 1 written back. A stored
    // 0 stays 0 even though it selects the ring.
    GetOnePrefStr("Puck_Ring", back, "x");
    QCOMPARE(back, stored.isEmpty() ? QString("1") : stored);
    gLineEnds.PuckRing = 1;
}

void TestRinkHelpers::dragAngleLine_data() {
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("line");
    // Object box 90..110 by 40..60: centre (100, 50), length 24.
    QTest::newRow("0 is horizontal") << 0 << "Line(88,50,112,50,-1)";
    // The line reaches 12 to each side of the centre. Y grows downwards, so 90 degrees runs from y
    // 62 up to 38, and 270 runs the same line the other way.
    QTest::newRow("90 is vertical") << 90 << "Line(100,62,100,38,-1)";
    QTest::newRow("270") << 270 << "Line(100,38,100,62,-1)";
    // Angles outside one turn are equal to those inside it: -90 + 360 = 270 and 450 - 360 = 90.
    QTest::newRow("-90 as 270") << -90 << "Line(100,38,100,62,-1)";
    QTest::newRow("450 as 90") << 450 << "Line(100,62,100,38,-1)";
}

void TestRinkHelpers::dragAngleLine() {
    QFETCH(int, angle);
    QFETCH(QString, line);
    SlotDrawing d;
    d.objects[4][kObjLeft] = 90;
    d.objects[4][kObjRight] = 110;
    d.objects[4][kObjTop] = 40;
    d.objects[4][kObjBottom] = 60;
    RecordingCanvas rec;
    RinkDraw dc;
    dc.slot = d.View();
    dc.box = &rec.Box();
    ShowDragAngle(dc, int16_t(angle), 4);
    // Comparing the whole list also proves that exactly one drawing was made, so reading element 0
    // below is valid.
    QCOMPARE(rec.DrawingTexts(), QStringList{line});
    QCOMPARE(rec.Drawings()[0].penMode, int(vbXorPen));
    QCOMPARE(rec.Drawings()[0].penWidth, 2);
}

void TestRinkHelpers::dragAngleTwiceRestores() {
    SlotDrawing d;
    d.objects[4][kObjLeft] = 30;
    d.objects[4][kObjRight] = 50;
    d.objects[4][kObjTop] = 30;
    d.objects[4][kObjBottom] = 44;
    RasterBox box(80, 80);
    box.SetForeColor(0x2040FF);
    // This line passes close to the object's centre at (40, 37), so the angle line crosses
    // coloured pixels as well as the background.
    box.Line(0, 40, 79, 35);
    const QImage before = box.Picture();
    RinkDraw dc;
    dc.slot = d.View();
    dc.box = &box;
    ShowDragAngle(dc, 33, 4);
    QVERIFY(box.Picture() != before);
    // An XOR pen undoes itself when the same pixels are drawn again, so the second call must use
    // the same angle and object. This lets a drag erase its old line without a saved picture.
    ShowDragAngle(dc, 33, 4);
    QCOMPARE(box.Picture(), before);
}

QTEST_MAIN(TestRinkHelpers)
#include "test_rink_helpers.moc"
