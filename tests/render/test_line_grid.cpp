// Every line kind with every end symbol on real pictures of both targets, and
// pixel probes of a few worked examples.
#include "line_fixture.h"
#include "core/edit_state.h"
#include "platform/box_canvas.h"
#include "platform/image_box.h"
#include "platform/raster_ops.h"
#include "render/line_canvas.h"
#include "render/free_hand_aids.h"
#include "render/line_geometry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace pf;

namespace {

// The grid has one row per kind and one column per end symbol 0 to 6, so the pictures are 7 * 140
// = 980 by 16 * 56 = 896 pixels.
constexpr int kCellW = 140, kCellH = 56;
// The position of a kind in this list is its grid row: kind 7, the curve, stands in row 8. Adding
// a kind makes the pictures taller, since their height is taken from the list's size.
const int16_t kKinds[] = {1, 2, 3, 9, 4, 10, 5, 6, 7, 51, 52, 53, 59, 54, 60, 56};

// None of the colours may be white, because HasInk counts white pixels as blank.
int32_t RowColor(int row) {
    static const int32_t colors[] = {RGB(0, 0, 0), RGB(200, 0, 0), RGB(0, 0, 200), RGB(0, 120, 0)};
    return colors[row % 4];
}

LineRecord GridLine(int16_t kind, int16_t endType, int row, int col, int16_t width) {
    // The strokes run 100 pixels to the right of x, so 28 pixels of the cell stay free for end
    // symbols that reach past the last point. For example, row 2, column 3 starts from (432, 122).
    const int x = col * kCellW + 12, y = row * kCellH + 10;
    const int32_t c = RowColor(row);
    // Red sits in the low byte of the packed colour and blue in the third: RGB(200, 0, 0) gives r
    // = 200 and zeros for the rest.
    const int16_t r = int16_t(c & 255), g = int16_t((c >> 8) & 255), b = int16_t((c >> 16) & 255);
    // The curve lists its right-hand point second and the point half way across third, unlike the
    // kinds below, whose three points run from left to right.
    if (kind == 7)
        return MakeLineRecord(kind, endType, width, r, g, b,
                              {int16_t(x), int16_t(y + 34), int16_t(x + 100), int16_t(y + 30),
                               int16_t(x + 50), int16_t(y + 6)});
    // Kinds below 50 carry their points as numbers in the record. The others carry them as text in
    // freePoints.
    if (kind < 50)
        return MakeLineRecord(kind, endType, width, r, g, b,
                              {int16_t(x), int16_t(y + 34), int16_t(x + 45), int16_t(y + 14),
                               int16_t(x + 100), int16_t(y + 22)});
    // A gentle S stroke, one point every 5 pixels or so.
    LineRecord line = MakeFreeLineRecord(kind, endType, width, r, g, b, {});
    // There are 21 points, from x to x + 100. The sine swings 10 pixels about y + 22: k = 5 gives
    // y + 32 and k = 15 gives y + 12, so the stroke keeps well inside its cell.
    for (int k = 0; k <= 20; ++k) {
        const int px = x + k * 5, py = y + 22 + int(std::lround(10 * std::sin(k / 3.2)));
        // A comma follows every number, the last one too, which is the form the move and transfer
        // tests below also use.
        line.freePoints += QString::number(px) + "," + QString::number(py) + ",";
    }
    return line;
}

// Draws the whole grid on the current targets; returns the records as drawn.
std::vector<LineRecord> DrawGrid(int16_t width) {
    // All records are built first and drawn in a second pass, so the drawing runs over a vector
    // that no longer grows.
    std::vector<LineRecord> lines;
    for (int row = 0; row < int(std::size(kKinds)); ++row)
        for (int16_t end = 0; end <= 6; ++end) {
            lines.push_back(GridLine(kKinds[row], end, row, end, width));
            if (kKinds[row] == 7) {
                // CalcCurveThird takes no argument, so the curve reaches it through this global.
                // The address is taken after the push and used at once, because a later push_back
                // may move the records.
                gDrawnLine = &lines.back();
                CalcCurveThird();
            }
        }
    // The records are passed by reference and can be changed by the drawing. That is why the
    // caller gets them back and looks at them again afterwards.
    for (LineRecord& line : lines) DrawOneLine(line);
    return lines;
}

// Cells of one row have the same shape and colour relative to their own corner, so two cells can
// be compared directly and only the end symbol should make them differ.
QImage Cell(const QImage& img, int row, int col) {
    return img.copy(col * kCellW, row * kCellH, kCellW, kCellH);
}

// The mask drops the alpha byte, so only the colour decides, and the search ends at the first
// pixel that isn't white.
bool HasInk(const QImage& cell) {
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if ((cell.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
    return false;
}

// Saves a picture where PUCKFORGE_LINE_PICTURES asks for it.
void Keep(const QImage& img, const QString& name) {
    // With the variable unset or empty nothing is written. The directory has to exist already,
    // since saving an image doesn't create one.
    const QString dir = qEnvironmentVariable("PUCKFORGE_LINE_PICTURES");
    if (!dir.isEmpty()) img.save(QDir(dir).filePath(name));
}

}  // namespace

// The tests drive the drawing through globals: init installs the two canvases, DrawOneLine draws,
// and the pictures behind the canvases are then read back.
class TestLineGrid : public QObject {
    Q_OBJECT
private slots:
    void init();
    void everyKindWithEveryEndOnBothTargets_data();
    void everyKindWithEveryEndOnBothTargets();
    void arrowHeadFillProbe();
    void shotCoreProbe();
    void dropPuckAndPivotProbe();
    void headFillStaysInsideTheHead_data();
    void headFillStaysInsideTheHead();
    void thinTraceTwiceRestoresThePicture();
    void movesAndCarriesFreeHandText_data();
    void movesAndCarriesFreeHandText();

private:
    // The canvases are constructed from these two members, which are declared first and therefore
    // destroyed last.
    RasterBox box_;
    ImageBox surface_;
    std::unique_ptr<BoxLineCanvas> boxTarget_;
    std::unique_ptr<SurfaceLineCanvas> surfaceTarget_;
};

// QtTest calls this before every test function and every data row, so settings changed by one test
// don't reach the next.
void TestLineGrid::init() {
    ResetLineSizes();
    gRinkScale = 1.0f;
    gLineState.PenScale = 1.0f;
    gPreviewing = false;
    gQuickPreview = 0;
    gEditState = c_ModeNone;
    gLineEnds.PuckRing = 1;
    const int w = 7 * kCellW, h = int(std::size(kKinds)) * kCellH;
    box_.Resize(w, h);
    // The brush colour has to be set before NewImage, which fills the new picture with it. HasInk
    // relies on that white ground.
    surface_.SetBrushColor(0xFFFFFF);
    surface_.NewImage(w, h);
    boxTarget_ = std::make_unique<BoxLineCanvas>(box_);
    surfaceTarget_ = std::make_unique<SurfaceLineCanvas>(surface_);
    // These globals hold plain pointers. Each init replaces the canvases, so the pointers have to
    // be set again after the new ones are made.
    LineDrawing().gRinkBoxCanvas = boxTarget_.get();
    LineDrawing().gSurfaceCanvas = surfaceTarget_.get();
}

void TestLineGrid::everyKindWithEveryEndOnBothTargets_data() {
    QTest::addColumn<int>("previewing");
    QTest::addColumn<int>("quick");
    QTest::addColumn<int>("width");
    QTest::addColumn<float>("scale");
    QTest::newRow("rink box") << 0 << 0 << 1 << 1.0f;
    QTest::newRow("rink box, wide pen, zoomed") << 0 << 0 << 3 << 1.4f;
    QTest::newRow("print preview") << 1 << 0 << 1 << 1.0f;
    QTest::newRow("quick preview, ring") << 1 << 1 << 2 << 1.0f;
}

void TestLineGrid::everyKindWithEveryEndOnBothTargets() {
    QFETCH(int, previewing);
    QFETCH(int, quick);
    QFETCH(int, width);
    QFETCH(float, scale);
    gPreviewing = previewing != 0;
    gQuickPreview = int16_t(quick);
    gRinkScale = scale;
    // The ring setting is changed only for the quick preview row; the other rows keep the 1 from
    // init.
    if (quick) gLineEnds.PuckRing = 2;
    const std::vector<LineRecord> lines = DrawGrid(int16_t(width));
    for (const LineRecord& line : lines) QVERIFY(line.col[1] != 0);  // no stroke was emptied
    const QImage img = previewing ? surface_.Picture() : box_.Picture();
    QVERIFY(!HasInk(previewing ? box_.Picture() : surface_.Picture()));  // the other target stays blank
    for (int row = 0; row < int(std::size(kKinds)); ++row) {
        QList<QImage> cells;
        for (int col = 0; col <= 6; ++col) {
            const QImage cell = Cell(img, row, col);
            // Checking for ink first matters, because a blank cell would still differ from its
            // neighbours and could pass the comparison below.
            QVERIFY2(HasInk(cell), qPrintable(QString("kind %1 end %2").arg(kKinds[row]).arg(col)));
            cells << cell;
        }
        // Each end symbol looks different from every other on the same line kind
        // (the curve draws no puck drop: its cell matches the plain curve).
        for (int a = 0; a <= 6; ++a)
            for (int b = a + 1; b <= 6; ++b) {
                if (kKinds[row] == 7 && a == 0 && b == 6) {
                    QCOMPARE(cells[a], cells[b]);
                    continue;
                }
                QVERIFY2(cells[a] != cells[b],
                         qPrintable(QString("kind %1: ends %2 and %3 look alike").arg(kKinds[row]).arg(a).arg(b)));
            }
    }
    // Blanks become underscores and commas go: "rink box, wide pen, zoomed" is kept as
    // line_grid_rink_box_wide_pen_zoomed.png.
    Keep(img, QString("line_grid_%1.png").arg(QTest::currentDataTag()).replace(' ', '_').replace(',', ""));
}

void TestLineGrid::arrowHeadFillProbe() {
    LineRecord line = MakeLineRecord(1, 1, 1, 200, 0, 0, {100, 100, 140, 100});
    DrawOneLine(line);
    // Inside the head, off the line's own axis: filled on the rink box.
    QCOMPARE(GetPixel(box_.Image(), 134, 101), RGB(200, 0, 0));
    // The head is narrow here: six pixels behind the tip, one pixel below the axis is filled but
    // four pixels below is already background.
    QCOMPARE(GetPixel(box_.Image(), 134, 104), 0xFFFFFF);
    QCOMPARE(GetPixel(box_.Image(), 140, 100), RGB(200, 0, 0));  // the tip
    // On the surface only the quick preview fills it.
    gPreviewing = true;
    // The same record now goes to the surface, because gPreviewing selects the target. The surface
    // isn't cleared between the two draws, so the quick preview paints over the outlined head.
    DrawOneLine(line);
    QCOMPARE(GetPixel(surface_.Image(), 134, 101), 0xFFFFFF);
    QCOMPARE(GetPixel(surface_.Image(), 131, 103), RGB(200, 0, 0));  // the outline
    gQuickPreview = 1;
    DrawOneLine(line);
    QCOMPARE(GetPixel(surface_.Image(), 134, 101), RGB(200, 0, 0));
}

void TestLineGrid::shotCoreProbe() {
    gLineEnds.ArrowAngle = 20;
    gLineEnds.ArrowHeadLength = 8;
    // All probes are at x = 150, the middle of the stroke and far from both ends. Going down they
    // should read rail at 198, white at 200 and 201, rail at 202 and background at 204.
    LineRecord line = MakeLineRecord(5, 0, 1, 0, 0, 200, {100, 200, 200, 200});
    DrawOneLine(line);
    QCOMPARE(GetPixel(box_.Image(), 150, 200), 0xFFFFFF);  // white core, 3 wide
    QCOMPARE(GetPixel(box_.Image(), 150, 201), 0xFFFFFF);
    QCOMPARE(GetPixel(box_.Image(), 150, 202), RGB(0, 0, 200));  // the rail
    QCOMPARE(GetPixel(box_.Image(), 150, 198), RGB(0, 0, 200));
    QCOMPARE(GetPixel(box_.Image(), 150, 204), 0xFFFFFF);
}

void TestLineGrid::dropPuckAndPivotProbe() {
    box_.SetDrawWidth(2);
    LineRecord drop = MakeLineRecord(1, 6, 2, 0, 150, 0, {0, 50, 100, 50});
    DrawOneLine(drop);
    // The line ends at x = 100, yet this symbol reaches past it: the puck sits 2 pixels before the
    // end and the head is still filled at x = 112.
    QCOMPARE(GetPixel(box_.Image(), 98, 50), 0);  // the black puck at (98, 50)
    QCOMPARE(GetPixel(box_.Image(), 112, 51), RGB(0, 150, 0));  // the filled head
    // The second line lies 100 pixels lower, so the two symbols can't touch each other's probes.
    LineRecord pivot = MakeLineRecord(1, 4, 1, 0, 0, 200, {0, 150, 100, 150});
    DrawOneLine(pivot);
    QCOMPARE(GetPixel(box_.Image(), 100, 152), RGB(0, 0, 200));  // a loop vertex
    QCOMPARE(GetPixel(box_.Image(), 105, 150), RGB(0, 0, 200));  // the stub beyond the loop
}

void TestLineGrid::headFillStaysInsideTheHead_data() {
    QTest::addColumn<QList<int>>("seg");
    QTest::addColumn<float>("scale");
    // The rows go from a normal head to cases where little room is left for a seed: a segment 3
    // pixels long at scale 0.2, and one with equal ends, which has no direction at all.
    QTest::newRow("ordinary") << QList<int>{100, 100, 160, 120} << 1.0f;
    QTest::newRow("tiny head") << QList<int>{100, 100, 103, 101} << 0.2f;
    QTest::newRow("steep, small") << QList<int>{100, 100, 101, 160} << 0.3f;
    QTest::newRow("empty segment") << QList<int>{100, 100, 100, 100} << 1.0f;
}

void TestLineGrid::headFillStaysInsideTheHead() {
    QFETCH(QList<int>, seg);
    QFETCH(float, scale);
    gRinkScale = scale;
    // Nothing away from the line may change, as a fill running out of its head would.
    LineRecord line = MakeLineRecord(1, 1, 1, 0, 160, 0,
                                     {int16_t(seg[0]), int16_t(seg[1]), int16_t(seg[2]), int16_t(seg[3])});
    DrawOneLine(line);
    const QImage& img = box_.Image();
    // Counting the stray pixels instead of stopping at the first lets a failure show how far the
    // fill ran.
    int outside = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // The margin is 12 pixels round the segment's bounding box: the ordinary row allows x
            // from 88 to 172 and y from 88 to 132.
            const bool near = x >= std::min(seg[0], seg[2]) - 12 && x <= std::max(seg[0], seg[2]) + 12 &&
                              y >= std::min(seg[1], seg[3]) - 12 && y <= std::max(seg[1], seg[3]) + 12;
            if (!near && (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++outside;
        }
    QCOMPARE(outside, 0);
}

void TestLineGrid::thinTraceTwiceRestoresThePicture() {
    // The trace crosses this line near (85, 53), so the restore is tested over existing ink and
    // not only over white.
    LineRecord base = MakeLineRecord(1, 1, 2, 0, 0, 200, {10, 10, 200, 120});
    DrawOneLine(base);
    const QImage before = box_.Picture();
    LineRecord free = MakeFreeLineRecord(51, 0, 1, 0, 0, 0, {20, 100, 40, 90, 60, 60, 80, 60, 100, 30});
    drawThinFreeLine(free);
    QVERIFY(box_.Picture() != before);
    drawThinFreeLine(free);
    QCOMPARE(box_.Picture(), before);
    // The trace has to be erased before the points move, since a second pass cancels the first
    // only along the same points. Its first point goes from (20, 100) to (25, 105).
    moveFreeLine(free, 5, 5);
    drawThinFreeLine(free);
    QCOMPARE(GetPixel(box_.Image(), 25, 105), 0);  // white inverted to black at the new place
}

void TestLineGrid::movesAndCarriesFreeHandText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");  // -1 move by (5, -3) or (0, 0) with r = 0
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("kept");
    QTest::newRow("move") << "10,20,30,40," << -1 << 5 << 0 << "15,17,35,37," << -1;
    QTest::newRow("move negatives") << "0,0,-2,7," << -1 << 5 << 0 << "5,-3,3,4," << -1;
    QTest::newRow("move rounds") << "12.6,20,3,4," << -1 << 0 << 0 << "13,20,3,4," << -1;
    // Mode 1 takes r from each x: 100 - 171 = -71 and 200 - 171 = 29. One point still at or above
    // zero is enough to be kept; in the next row both end up negative.
    QTest::newRow("shift kept") << "100,50,200,60," << 1 << 171 << 0 << "-71,50,29,60," << 1;
    QTest::newRow("shift dropped") << "100,50,150,60," << 1 << 171 << 0 << "-71,50,-21,60," << 0;
    // Mode 0 leaves the text alone and only reports whether a point lies left of r: 300 and 400
    // don't with r = 215, while 100 in the next row does.
    QTest::newRow("keep none") << "300,50,400,60," << 0 << 215 << 0 << "300,50,400,60," << 0;
    QTest::newRow("keep some") << "100,50,400,60," << 0 << 215 << 0 << "100,50,400,60," << 1;
    // Mode 2 mirrors x as width + r - x: 200 + 10 - 30 = 180 and 200 + 10 - 60 = 150.
    QTest::newRow("mirror") << "30,5,60,6," << 2 << 10 << 200 << "180,5,150,6," << 0;
    QTest::newRow("one point") << "7,8," << 1 << 2 << 0 << "5,8," << 1;
}

void TestLineGrid::movesAndCarriesFreeHandText() {
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(int, r);
    QFETCH(int, width);
    QFETCH(QString, result);
    QFETCH(int, kept);
    LineRecord line = MakeFreeLineRecord(51, 0, 1, 0, 0, 0, {});
    line.freePoints = text;
    if (mode < 0) {
        // The vertical step follows from r, so the table needs no column for it: r = 5 goes with
        // -3 and r = 0 with 0.
        moveFreeLine(line, int16_t(r), int16_t(r == 5 ? -3 : 0));
    } else {
        // No row expects 7, so a transfer that fails to write its result is noticed.
        int16_t k = 7;
        transferFreeLine(line, int16_t(r), k, int16_t(mode), int16_t(width));
        QCOMPARE(int(k), kept);
    }
    QCOMPARE(line.freePoints, result);
}

// The test class is declared in this source file, so its generated moc code has to be included at
// the end.
QTEST_MAIN(TestLineGrid)
#include "test_line_grid.moc"
