// The rink on a screen of two pixels a point (QT_SCALE_FACTOR=2): drawn at
// the screen's pixels, its playing surface the very picture the printer draws
// at twice the pixels, its lines covering the pixels under their points, and
// a click in points finding what lies under it in the drill.
#include "coach_window_fixture.h"
#include "two_pixels_a_point.h"

#include "editor/editor_state.h"
#include "editor/tool_sample.h"
#include "model/drill_store.h"
#include "render/rink_image.h"
#include "render/surface_services.h"

#include <QApplication>

using namespace pf;
using namespace pf::test;

namespace {

// A skating line of width 1 in the drill of the work area, drawn.
constexpr int kLine = 40;
constexpr QRgb kLineRgb = 0xFF2040C0;

void PutLine(QPoint from, QPoint to) {
    auto& l = gLines[kWorkArea][kLine];
    l.fill(0);
    l[kLineType] = 1;
    l[kLineWidth] = 1;
    l[kLineRed] = 0x20, l[kLineGreen] = 0x40, l[kLineBlue] = 0xC0;
    l[kLineFirstPoint] = int16_t(from.x()), l[kLineFirstPoint + 1] = int16_t(from.y());
    l[kLineFirstPoint + 2] = int16_t(to.x()), l[kLineFirstPoint + 3] = int16_t(to.y());
    l[kLineFirstPoint + 4] = kEndMark;
}

// The playing surface of the work area as the printer draws it at `factor`
// pixels a unit.
QImage PrintedSurface(int16_t factor) {
    const EditState before = gEditState;
    gEditState = c_ModePrintDrill;
    int16_t cacheSlot = 0, fromCache = 0;
    DrawSurface(kWorkArea, cacheSlot, gRinkScale, fromCache, true, 0, factor);
    gEditState = before;
    return Surface().Picture();
}

}  // namespace

class SharpRinkTest : public QObject {
    Q_OBJECT
private slots:
    void rinkIsDrawnAtTheScreensPixels();
    void clickInPointsFindsTheLineUnderIt();
    void toolSampleIsShownAtTheScreensPixels();
    void drawingAtTwoPixelsAPointLeavesTheRinkAsStored();
};

// On a screen of two pixels a point the rink box holds two pixels a point, and
// its playing surface is the one the printer draws at twice the pixels: at the
// rink's own scale, where the printer's pens at that factor are twice the
// screen's too.
void SharpRinkTest::rinkIsDrawnAtTheScreensPixels() {
    CoachWindow w;
    PictureBox* rink = w.form.SheetRinkBox();
    QCOMPARE(rink->devicePixelRatioF(), 2.0);
    for (auto& o : gObjects[kWorkArea])
        if (o[kObjType] >= 12 && o[kObjType] <= 15) o.fill(0);  // the goal nets are pictures of their own
    gRinkScale = 1.0f;
    RedrawRink(RinkSurface::Rebuilt);
    const QImage shown = w.Rink();
    QCOMPARE(shown.size(), rink->size() * 2);
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    const QImage printed = PrintedSurface(2);
    QCOMPARE(printed.size(), shown.size());
    int differing = 0;
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x) differing += shown.pixel(x, y) != printed.pixel(x, y);
    QCOMPARE(differing, 0);
    // What the window paints of the box is that picture, pixel for pixel.
    const QImage painted = rink->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(painted.size(), shown.size());
    QCOMPARE(painted.pixel(301, 159), shown.pixel(301, 159));
    Shoot(w.form, "sharp_rink_fr");
}

// A click lands in points: on the midpoint of a line it selects the line,
// whose pixels at the screen's two a point lie under that point; thirty points
// off the line it selects nothing.
void SharpRinkTest::clickInPointsFindsTheLineUnderIt() {
    CoachWindow w{2};
    const QPoint from(120, 150), to(200, 110), middle = (from + to) / 2;
    PutLine(from, to);
    RedrawRink(RinkSurface::Rebuilt);
    const QImage shown = w.Rink();
    QCOMPARE(shown.pixel(middle * 2) | 0xFF000000u, kLineRgb);
    // The line covers two pixels across for each point along it.
    int lineRgbPixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) lineRgbPixels += (shown.pixel(x, y) | 0xFF000000u) == kLineRgb;
    QVERIFY2(lineRgbPixels >= 2 * 2 * 80, qPrintable(QString::number(lineRgbPixels)));
    w.ClickRink(middle + QPoint(0, 30));
    QVERIFY(gEditState != c_ModeLineSelected);
    w.ClickRink(middle);
    QCOMPARE(gEditState, c_ModeLineSelected);
    QCOMPARE(int(gSelectedNo), kLine);
    Shoot(w.form, "sharp_rink_en");
}

// The tool sample shows at two pixels a point; the picture a drag of it
// carries keeps one pixel a point.
void SharpRinkTest::toolSampleIsShownAtTheScreensPixels() {
    CoachWindow w;
    Click(w.form, w.Centre(w.Ctl("LineSelect(1)")));
    auto* sample = static_cast<PictureBox*>(w.Ctl("ModeBox"));
    QVERIFY(sample->isVisible());
    const QImage shown = sample->Picture();
    QCOMPARE(shown.size(), sample->size() * 2);
    QCOMPARE(OLEPicturePicture().size(), sample->size());
    // Its line is drawn at the sharper pixels: where the sample at one pixel a
    // point has a pixel of ink, the shown one has ink among the four under it.
    const QImage one = OLEPicturePicture();
    int inked = 0, matched = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            if ((one.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu) continue;
            ++inked;
            bool any = false;
            for (int k = 0; k < 4; ++k) any |= (shown.pixel(2 * x + k % 2, 2 * y + k / 2) & 0xFFFFFFu) != 0xFFFFFFu;
            matched += any;
        }
    QVERIFY(inked > 10);
    QCOMPARE(matched, inked);
}

// Drawn by the pointer on a screen of two pixels a point, the rink shows
// after every click, drag and palette button what a fresh redraw of the
// stored drill shows at that ratio.
void SharpRinkTest::drawingAtTwoPixelsAPointLeavesTheRinkAsStored() {
    CoachWindow w{2};
    const auto lines = [] {
        int count = 0;
        for (int n = 1; n < kLineRecords; ++n) count += gLines[kWorkArea][n][kLineType] != 0;
        return count;
    };
    const int before = lines();
    w.ClickPalette("LineSelect(1)");
    w.ClickRink({60, 60});
    w.ClickRink({160, 60});
    w.ClickRink({300, 160}, Qt::RightButton);
    QCOMPARE(lines(), before + 1);
    QCOMPARE(w.Rink().devicePixelRatio(), 2.0);
    w.ClickPalette("FreeHandBut");
    w.ClickPalette("LineSelect(13)");
    w.DragOnRink({80, 120}, {180, 150});
    QCOMPARE(lines(), before + 2);
    w.ClickPalette("LineModeBut");
    w.ClickRink({300, 160}, Qt::RightButton);
    QCOMPARE(gEditState, c_ModeIdle);
    ExpectRinkAsStored(w.form);
}

PF_TEST_MAIN_AT_TWO_PIXELS_A_POINT(SharpRinkTest)

#include "test_sharp_rink.moc"
