// Object letters, text objects, highlight zones and goals.
#include "core/edit_state.h"
#include "core/language.h"
#include "model/number_text.h"
#include "render/rink_info.h"
#include "platform/box_canvas.h"
#include "platform/recording_canvas.h"
#include "render/goals.h"
#include "render/highlight_zones.h"
#include "render/line_state.h"
#include "core/main_window_state.h"
#include "render/object_renderers.h"
#include "render/surface_services.h"
#include "test_support.h"
#include "window_state.h"

#include <QtTest>

using namespace pf;
using namespace pf::cols;

namespace {

struct Fixture {
    SlotDrawing drawing;
    RecordingCanvas rec;
    RinkDraw dc;
    Fixture() {
        dc.slot = drawing.View();
        dc.box = &rec.Box();
        dc.surface = &rec.Image();
        dc.objectNo = 3;
        dc.lineNo = 4;
    }
    ObjectRecord& Obj(int n = 3) { return drawing.objects[n]; }
    LineRow& Zone() { return drawing.lines[4]; }
    // Points of a zone are x, y pairs from index 7 on, closed by kPointEnd. The marker at 11
    // therefore leaves just the two axis ends in the list, and writing it again on a later call
    // cuts off cross points generated for an earlier axis.
    void SetZone(int x1, int y1, int x2, int y2, int width) {
        Zone()[kLineType] = 8;
        Zone()[kLineWidth] = int16_t(width);
        Zone()[7] = int16_t(x1);
        Zone()[8] = int16_t(y1);
        Zone()[9] = int16_t(x2);
        Zone()[10] = int16_t(y2);
        Zone()[11] = kPointEnd;
    }
};

// Text may reach the canvas through either of two calls, so both are collected, in drawing order.
// Calls that draw something else are skipped, and an empty list means no text was drawn.
QStringList Prints(const RecordingCanvas& rec) {
    QStringList out;
    for (const CanvasCall& c : rec.Drawings())
        if (c.name == "Print" || c.name == "DrawText") out << c.text;
    return out;
}

}  // namespace

// Qt Test runs the private slots in declaration order and feeds a test from the slot of the same
// name ending in _data, once per row. A new test has to be declared here to be run.
class TestTextsZonesGoals : public QObject {
    Q_OBJECT
private slots:
    // Qt calls this before every test function and again before each data row. That is why tests
    // may change these four globals without putting them back. Other globals, such as gLanguage
    // and gEditState, are not reset here and have to be restored by the test that changes them.
    void init() {
        gRinkScale = 1.0f;
        gPreviewing = false;
        gQuickPreview = 0;
        gZoomedIn = 0;
    }
    void lettersOnlyOnCirclesAndTriangles_data();
    void lettersOnlyOnCirclesAndTriangles();
    void smallScaleLetterGoesDownTheLadder();
    void lettersLeaveAntialiasAsFound();
    void nextEmptyTextRecord();
    void textObjectDrawnAndConverted();
    void emptyTextObjectIsDeleted();
    void zoneWidth_data();
    void zoneWidth();
    void zoneEnds_data();
    void zoneEnds();
    void zoneEndsOnThePrintedPage();
    void zoneCrossPoints();
    void zoneStrokeUndoesItself();
    void zoneBandCoversItsAxis_data();
    void zoneBandCoversItsAxis();
    void goalSnapping_data();
    void goalSnapping();
    void missingGoalPictureReportedOnce();
};

void TestTextsZonesGoals::lettersOnlyOnCirclesAndTriangles_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("char1");
    QTest::addColumn<int>("char2");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("circle, two characters") << 1 << int('L') << int('W') << QStringList{"LW"};
    QTest::newRow("O, one character") << 7 << int('D') << 0 << QStringList{"D"};
    QTest::newRow("triangle") << 5 << int('3') << 0 << QStringList{"3"};
    QTest::newRow("white triangle") << 9 << int('D') << int('1') << QStringList{"D1"};
    // The first character decides: with it at 0 the second is not printed on its own, although the
    // type is one that takes letters.
    QTest::newRow("no first character") << 1 << 0 << int('W') << QStringList{};
    // Both characters are set for these types, so an empty result can only come from the type.
    for (int type : {3, 4, 8, 10, 11, 17})
        QTest::newRow(qPrintable(QString("type %1").arg(type))) << type << int('A') << int('B') << QStringList{};
}

void TestTextsZonesGoals::lettersOnlyOnCirclesAndTriangles() {
    QFETCH(int, type);
    QFETCH(int, char1);
    QFETCH(int, char2);
    QFETCH(QStringList, printed);
    Fixture f;
    f.Obj()[kObjType] = int16_t(type);
    f.Obj()[kObjChar1] = int16_t(char1);
    f.Obj()[kObjChar2] = int16_t(char2);
    f.Obj()[kObjX] = 100;
    f.Obj()[kObjY] = 100;
    displayObjectText(f.dc);
    QCOMPARE(Prints(f.rec), printed);
    // Black, but white inside a circle or triangle filled with the fixture's black.
    const int32_t ink = type == kObjCircle || type == kObjTriangle ? 0xFFFFFF : 0;
    // Runs over every recorded drawing, not just the prints, so any other stroke in a different
    // colour fails too.
    for (const CanvasCall& c : f.rec.Drawings()) QCOMPARE(c.penColor, ink);
}

// With the 13-unit letter box shrunk to 6, the font must fall back to 7 points and the letter
// still be centred by its real height.
void TestTextsZonesGoals::smallScaleLetterGoesDownTheLadder() {
    gRinkScale = 0.5f;  // L13 = 6 (6.5 to even): no "MS sans serif" size fits
    Fixture f;
    f.Obj()[kObjType] = 1;
    f.Obj()[kObjChar1] = 'D';
    f.Obj()[kObjX] = 100;
    f.Obj()[kObjY] = 100;
    displayObjectText(f.dc);
    QCOMPARE(f.dc.box->State().Font.pointSizeF(), 7.0);
    const QList<CanvasCall> d = f.rec.Drawings();
    QCOMPARE(d.size(), 1);
    // Measured after drawing, because the box then still holds the font the renderer chose;
    // measured earlier it would give the height of another font.
    const float th = f.dc.box->TextHeight("D");
    // The letter is raised by half the box (3) plus half of what the box exceeds the text. A text
    // height of 10, for example, gives (6 - 10) / 2 + 3 = 1, so y is 99.
    QCOMPARE(float(d[0].args[1]), 100.0f - ((6.0f - th) / 2.0f + 3.0f));
}

void TestTextsZonesGoals::lettersLeaveAntialiasAsFound() {
    Fixture f;
    // Set to true first, so a renderer that switches smoothing off for the letter and does not put
    // it back fails.
    f.dc.surface->SetAntialias(true);
    f.Obj()[kObjType] = 7;
    f.Obj()[kObjChar1] = 'C';
    displayObjectText(f.dc);
    QVERIFY(f.dc.surface->Antialias());
}

void TestTextsZonesGoals::nextEmptyTextRecord() {
    test::ScriptedDialogs dialogs;
    Fixture f;
    for (int t = 1; t <= 49; ++t) f.drawing.objectTexts[t][1] = "used";
    f.drawing.objectTexts[50][0] = "Arial";  // a font name alone does not hold the record
    QCOMPARE(GetNextEmptyObjString(f.dc), int16_t(50));
    f.drawing.objectTexts[50][1] = "used";
    // Records 1 to 4 are emptied, yet the next search must still report a full table: it does not
    // hand them out. That leaves 5 to 50, the 46 records named in the message.
    for (int t = 1; t <= 4; ++t) f.drawing.objectTexts[t][1].clear();
    gLanguage = 2;
    QCOMPARE(GetNextEmptyObjString(f.dc), int16_t(0));
    const auto shown = DialogsShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QString("Maximum number of text objects for 1 drill. ( 46)"));
    QCOMPARE(shown[0].title, QString("Notice"));
    QCOMPARE(shown[0].style, int(vbExclamation));
    // Put back by hand because init does not touch the language, and later tests would otherwise
    // run with language 2.
    gLanguage = 1;
}

void TestTextsZonesGoals::textObjectDrawnAndConverted() {
    Fixture f;
    f.drawing.objectTexts[7] = {"Arial", "Breakout", ""};
    ObjectRecord& o = f.Obj();
    o[kObjType] = 11;
    o[kObjTextNo] = 7;
    o[kObjSize] = 12;
    // A font size of 0 marks a record that has only the whole-point size. Drawing it fills in the
    // size in hundredths of a point, 12 becoming 1200, so drawing changes the record.
    o[kObjFontSize] = 0;
    o[kObjBold] = 1;
    o[kObjRed] = 255;
    o[kObjX] = 40;
    o[kObjY] = 30;
    test::WindowState window;
    window.scale = 1.25f;  // a text object's size follows the window's
    displayTextObject(f.dc);
    QCOMPARE(o[kObjFontSize], int16_t(1200));
    // 12 points times the window scale of 1.25. The stored 1200 stays unscaled, so repeated
    // drawing does not make the text grow.
    QCOMPARE(f.dc.box->State().Font.pointSizeF(), 15.0);
    QVERIFY(f.dc.box->State().Font.bold());
    QCOMPARE(f.drawing.objectTexts[7][0], QString("Arial"));
    const QList<CanvasCall> d = f.rec.Drawings();
    QCOMPARE(d.size(), 1);
    QCOMPARE(d[0].Text(), QString("Print(40,30,\"Breakout\")"));
    // Colours hold red in the low byte, so full red alone is 255.
    QCOMPARE(d[0].penColor, 255);
    // A font this computer lacks is replaced in the record by the check.
    f.rec.Clear();
    f.drawing.objectTexts[7][0] = "NoSuchFace Display";
    displayTextObject(f.dc);
    QCOMPARE(f.drawing.objectTexts[7][0], QString("Arial"));
}

// Drawing doubles as clean-up here: a text object without text gets type 0, and its text record
// loses the font name as well, which frees both.
void TestTextsZonesGoals::emptyTextObjectIsDeleted() {
    Fixture f;
    f.drawing.objectTexts[9] = {"Arial", "", ""};
    f.Obj()[kObjType] = 11;
    f.Obj()[kObjTextNo] = 9;
    gPreviewing = true;  // a page preview draws and deletes nothing
    displayTextObject(f.dc);
    QCOMPARE(f.Obj()[kObjType], int16_t(11));
    gPreviewing = false;
    displayTextObject(f.dc);
    QCOMPARE(f.Obj()[kObjType], int16_t(0));
    QVERIFY(f.drawing.objectTexts[9][0].isEmpty());
    QVERIFY(f.rec.Drawings().isEmpty());
    // A text number outside the table (a damaged record) is no text either.
    for (int16_t bad : {int16_t(51), int16_t(-1), int16_t(9999)}) {
        // The type is set again on each pass because the pass before has zeroed it.
        f.Obj()[kObjType] = 11;
        f.Obj()[kObjTextNo] = bad;
        displayTextObject(f.dc);
        QCOMPARE(f.Obj()[kObjType], int16_t(0));
    }
}

// The expected widths follow 2 x d + 1 with d signed, downwards positive, and the sign of the
// result dropped: 5 below gives 11, 5 above gives -9 and so 9. On the axis the width is still 1,
// not 0.
void TestTextsZonesGoals::zoneWidth_data() {
    QTest::addColumn<QPoint>("mouse");
    QTest::addColumn<int>("width");
    QTest::newRow("on the axis") << QPoint(80, 50) << 1;
    QTest::newRow("5 below a horizontal axis") << QPoint(80, 55) << 11;
    QTest::newRow("5 above it") << QPoint(80, 45) << 9;
}

void TestTextsZonesGoals::zoneWidth() {
    QFETCH(QPoint, mouse);
    QFETCH(int, width);
    Fixture f;
    // The stored width of 15 matches none of the expected values, so a result copied from the
    // record instead of measured from the mouse would show.
    f.SetZone(20, 50, 80, 50, 15);
    int16_t w = 0;
    CalculateHighlightWidth(f.dc, w, int16_t(mouse.x()), int16_t(mouse.y()), 80, 50);
    QCOMPARE(int(w), width);
}

// Each end moves inwards by (width - 15) / 2. Width 9 gives -3, which pushes the ends out to 17
// and 83; width 25 gives 5. Width 201 would give 93, more than the half length of 30, so both ends
// stop at 50 rather than passing each other.
void TestTextsZonesGoals::zoneEnds_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("ends");
    QTest::newRow("15 runs between the clicks") << 15 << QList<int>{20, 50, 80, 50};
    QTest::newRow("9 reaches beyond them") << 9 << QList<int>{17, 50, 83, 50};
    QTest::newRow("25 pulls in by 5") << 25 << QList<int>{25, 50, 75, 50};
    QTest::newRow("wide on a short axis stops at the middle") << 201 << QList<int>{50, 50, 50, 50};
}

void TestTextsZonesGoals::zoneEnds() {
    QFETCH(int, width);
    QFETCH(QList<int>, ends);
    Fixture f;
    f.SetZone(20, 50, 80, 50, width);
    int16_t x1, y1, x2, y2;
    CalcHighlightEnds(f.dc, int16_t(width), x1, y1, x2, y2);
    QCOMPARE((QList<int>{x1, y1, x2, y2}), ends);
}

// While drills print, the ends come from the print item's axis mapped to the
// page, the pull-in scaled to the page with it.
void TestTextsZonesGoals::zoneEndsOnThePrintedPage() {
    Fixture f;
    f.SetZone(0, 0, 10, 0, 25);  // the shown slot's zone is not read while printing
    LineRecord item;
    item.col[kLinePoints] = 20;
    item.col[kLinePoints + 1] = 50;
    item.col[kLinePoints + 2] = 80;
    item.col[kLinePoints + 3] = 50;
    LineDrawing().gPrintItemLine = &item;
    gPrint.ScaleX = gPrint.ScaleY = 2;
    gPrint.OriginX = 100;
    gPrint.OriginY = 10;
    // The mode and the item pointer are put back straight after the call and before the compare,
    // since a failing QCOMPARE returns at once. The item is a local, so the pointer must not
    // outlive this function.
    const EditState mode = gEditState;
    gEditState = c_ModePrintDrill;
    int16_t x1, y1, x2, y2;
    CalcHighlightEnds(f.dc, 25, x1, y1, x2, y2);
    gEditState = mode;
    LineDrawing().gPrintItemLine = nullptr;
    // The axis maps to x 20 x 2 + 100 = 140 and 80 x 2 + 100 = 260, with y 50 x 2 + 10 = 110. The
    // pull-in of 5 doubles to 10, giving 150 and 250.
    QCOMPARE((QList<int>{x1, y1, x2, y2}), (QList<int>{150, 110, 250, 110}));
}

void TestTextsZonesGoals::zoneCrossPoints() {
    Fixture f;
    f.SetZone(20, 50, 23, 50, 20);
    // The return value is the index of the end marker. Each group adds four values, two points of
    // x and y, starting at index 11 where the marker stood, so six groups put it at 35.
    QCOMPARE(GenHighlightLines(f.dc), 11 + 4 * 6);  // six groups for a short axis
    QCOMPARE(f.Zone()[35], kPointEnd);
    // Each group crosses the axis: one point on either side of it.
    for (int g = 0; g < 6; ++g) QVERIFY((f.Zone()[12 + 4 * g] - 50) * (f.Zone()[14 + 4 * g] - 50) < 0);
    // A long axis takes a group every tenth of its length from d = 1: ten
    // groups for 200 units (d = 1 .. 181), eleven for 201 (d = 1 .. 201).
    f.SetZone(0, 100, 200, 100, 10);
    QCOMPARE(GenHighlightLines(f.dc), 11 + 4 * 10);
    QCOMPARE(f.Zone()[11 + 4 * 10], kPointEnd);
    f.SetZone(0, 100, 201, 100, 10);
    // Eleven groups need a step cut to the whole number 20. A step of 20.1 would place the
    // eleventh at 202, past the end.
    QCOMPARE(GenHighlightLines(f.dc), 11 + 4 * 11);
    QCOMPARE(f.Zone()[11 + 4 * 11], kPointEnd);
}

void TestTextsZonesGoals::zoneStrokeUndoesItself() {
    Fixture f;
    RasterBox box(120, 120);
    box.SetForeColor(0x3366CC);
    // The diagonal gives the band something other than plain background to cross, so the second
    // stroke has to restore mixed colours. The point tested below, (40, 65), lies inside the band
    // but off this line.
    box.Line(0, 0, 119, 119);
    const QImage before = box.Picture();
    f.dc.box = &box;
    f.SetZone(20, 60, 100, 60, 21);
    f.Zone()[kLineRed] = 255;
    f.Zone()[kLineGreen] = 255;
    int16_t x1, y1, x2, y2;
    CalcHighlightEnds(f.dc, 21, x1, y1, x2, y2);
    traceHighlightLine(f.dc, x1, y1, x2, y2);
    QCOMPARE(box.Point(40, 65), 0x00FFFF);  // over white ice the zone shows its colour
    // Without this check a stroke that drew nothing would pass the comparison at the end.
    QVERIFY(box.Picture() != before);
    traceHighlightLine(f.dc, x1, y1, x2, y2);
    QCOMPARE(box.Picture(), before);
}

void TestTextsZonesGoals::zoneBandCoversItsAxis_data() {
    QTest::addColumn<bool>("surface");
    QTest::addColumn<int>("width");
    for (bool surface : {false, true})
        for (int width : {15, 40, 90, 150})  // the last wider than the axis is long
            QTest::addRow("%s, %d wide", surface ? "imaging control" : "picture box", width) << surface << width;
}

// A band over white ice covers its axis from click to click, whatever its
// width: the pull-in of its ends is what the round ends of the wide stroke
// give back, down to a stroke of no length, a round dot. Across the axis it is as wide as stored; painting it again
// gives the picture back.
void TestTextsZonesGoals::zoneBandCoversItsAxis() {
    QFETCH(bool, surface);
    QFETCH(int, width);
    Fixture f;
    RasterBox box(300, 200);
    ImageBox image;
    image.SetBrushColor(0xFFFFFF);
    image.NewImage(300, 200);
    f.dc.box = &box;
    f.dc.surface = &image;
    // The preview flag selects the target: the image when set, the picture box otherwise. Both are
    // attached, and reading and comparing follow the same flag.
    gPreviewing = surface;
    gLineState.PenScale = 1;
    const auto colour = [&](int x, int y) { return surface ? image.PixelColor(x, y) : box.Point(x, y); };
    const QImage before = surface ? image.Picture() : box.Picture();
    f.SetZone(90, 100, 200, 100, width);
    f.Zone()[kLineRed] = 255;
    f.Zone()[kLineGreen] = 255;
    int16_t x1, y1, x2, y2;
    CalcHighlightEnds(f.dc, int16_t(width), x1, y1, x2, y2);
    traceHighlightLine(f.dc, x1, y1, x2, y2);
    for (int x = 90; x <= 200; ++x)
        QVERIFY2(colour(x, 100) == 0x00FFFF, qPrintable(QString("the axis at x %1 is not covered").arg(x)));
    // The band reaches 7.5 beyond each click, or half its width from the
    // axis middle where it is wider than long.
    const int reach = std::max(8, width / 2 - 55) + 2;
    QCOMPARE(colour(90 - reach, 100), 0xFFFFFF);
    QCOMPARE(colour(200 + reach, 100), 0xFFFFFF);
    // Tested one pixel inside the edge and, further down, two pixels outside it, which leaves
    // rounding of the edge itself free. For width 40 that is 19 and 22 from the axis.
    const int half = width / 2 - 1;
    QCOMPARE(colour(145, 100 - half), 0x00FFFF);
    QCOMPARE(colour(145, 100 + half), 0x00FFFF);
    QCOMPARE(colour(145, 100 - width / 2 - 2), 0xFFFFFF);
    QCOMPARE(colour(145, 100 + width / 2 + 2), 0xFFFFFF);
    traceHighlightLine(f.dc, x1, y1, x2, y2);
    QCOMPARE(surface ? image.Picture() : box.Picture(), before);
}

// For code 1 the goal belongs at (24, 96), and the first rows sit on either side of the limit: 6
// sideways is pulled in, 7 is not, nor is 5 downwards. The last row moves in both directions and
// shows that the place depends on the surface code, since 44 is not twice 24.
void TestTextsZonesGoals::goalSnapping_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("after");
    QTest::newRow("6 right of its place snaps") << "1" << 1.0f << QPoint(30, 96) << QPoint(24, 96);
    QTest::newRow("7 right does not") << "1" << 1.0f << QPoint(31, 96) << QPoint(31, 96);
    QTest::newRow("5 below does not") << "1" << 1.0f << QPoint(24, 101) << QPoint(24, 101);
    QTest::newRow("code 3 never moves") << "3" << 1.0f << QPoint(25, 96) << QPoint(25, 96);
    QTest::newRow("scale 0 never moves") << "1" << 0.0f << QPoint(1, 1) << QPoint(1, 1);
    QTest::newRow("scale 2 on code 50") << "50" << 2.0f << QPoint(50, 188) << QPoint(44, 190);
}

void TestTextsZonesGoals::goalSnapping() {
    QFETCH(QString, code);
    QFETCH(float, scale);
    QFETCH(QPoint, at);
    QFETCH(QPoint, after);
    SlotDrawing d;
    d.rinkInfo[kRiSurfaceCode] = code;
    d.objects[1][kObjType] = 12;
    d.objects[1][kObjX] = int16_t(at.x());
    d.objects[1][kObjY] = int16_t(at.y());
    checkGoalLocation(d.View(), scale);
    QCOMPARE(QPoint(d.objects[1][kObjX], d.objects[1][kObjY]), after);
}

void TestTextsZonesGoals::missingGoalPictureReportedOnce() {
    test::ScratchStores stores;
    test::ScriptedDialogs dialogs;
    // Clearing before and after keeps goal pictures held from other tests from hiding the failed
    // load, and keeps this one from affecting later tests.
    ClearGoalPictures();
    Fixture f;
    RasterBox box(447, 212);
    f.dc.box = &box;
    f.drawing.rinkInfo[kRiOptions] = "SmallRink=0/xReScale=1/";
    f.drawing.objects[1] = {};
    f.drawing.objects[1][kObjType] = 12;
    f.drawing.objects[1][kObjX] = 24;
    f.drawing.objects[1][kObjY] = 96;
    DoAllGoalObj(f.dc, true);
    // The second pass meets the same missing picture and must stay silent, so one message is
    // expected for both.
    DoAllGoalObj(f.dc, false);
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown()[0].contains("GoalLeft.bmp"));
    QCOMPARE(box.Point(24, 96), 0x0000FF);  // the frame without its net
    // Drawing also writes the goal's right edge into its record: 13 x 0.9 = 11.7, rounded to 12,
    // to the right of x 24.
    QCOMPARE(f.drawing.objects[1][kObjRight], int16_t(24 + 12));  // 13 x 0.9 rounded
    ClearGoalPictures();
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it. The macro supplies main and the application object Qt needs before fonts can be used.
QTEST_MAIN(TestTextsZonesGoals)
#include "test_texts_zones_goals.moc"
