// The centre logo and the goal nets merged onto the surface.
#include "platform/raster_ops.h"
#include "platform/recording_canvas.h"
#include "render/logo_merge.h"
#include "render/rink_options.h"
#include "render/surface_services.h"

#include <QtTest>

using namespace pf;

namespace {

// A logo of the size: a white background (transparent when merged) with a
// red square in its middle.
QImage Logo(int w, int h) {
    QImage img = BlankPicture(w, h, 0xFFFFFF);
    // For a 40 by 20 logo the red part covers x from 10 to 29 and y from 5 to 14.
    for (int y = h / 4; y < 3 * h / 4; ++y)
        for (int x = w / 4; x < 3 * w / 4; ++x) img.setPixel(x, y, qRgb(255, 0, 0));
    return img;
}

// The place and state are stored as text in fields 12, 13 and 21 of the slot. State 0 means that
// no logo is drawn, as noLogoState checks.
void PlaceLogo(int16_t slot, int left, int top, int state = 1) {
    SetRinkInfoField(slot, 12, QString::number(left));
    SetRinkInfoField(slot, 13, QString::number(top));
    SetRinkInfoField(slot, 21, QString::number(state));
}

// The merges recorded: "left,top WxH".
QStringList Merges(const RecordingCanvas& rec) {
    // Left and top are recorded as separate calls ahead of the merge, so the latest value of each
    // is remembered and joined to the next MergeImage.
    QStringList out;
    int left = 0, top = 0;
    for (const CanvasCall& c : rec.Calls()) {
        if (c.name == "MergeLeft") left = int(c.args[0]);
        if (c.name == "MergeTop") top = int(c.args[0]);
        if (c.name == "MergeImage") out << QStringLiteral("%1,%2 %3x%4").arg(left).arg(top).arg(c.args[0]).arg(c.args[1]);
    }
    return out;
}

}  // namespace

// Each test calls a merge function and then reads the recorded calls, or the pixels, of the one
// canvas in rec_.
class TestLogoMerge : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The brush is set before NewImage so that the surface starts green, which shows where a
        // white logo pixel was left out. Clear comes after both, so the tests don't see these
        // setup calls.
        SetSurfaceCanvas(&rec_.Image());
        rec_.Image().SetBrushColor(0x00FF00);
        rec_.Image().NewImage(400, 220);
        rec_.Clear();
        gPreviewing = false;
    gQuickPreview = gZoomedIn = 0;
        // The slot is filled anew for each test because RescaleLogo changes the stored logo
        // itself.
        gLogoImages[35] = Logo(40, 20);
        PlaceLogo(35, 100, 50);
    }
    void cleanup() { SetSurfaceCanvas(nullptr); }

    void noLogoState() {
        PlaceLogo(35, 100, 50, 0);
        int16_t l = -1, t = -1;
        DrawLogoCutout(1, 35, 1.0f, 1.0f, l, t);
        QVERIFY(rec_.Calls().isEmpty());
    }

    void screenLogoAtItsPlace() {
        // The -1 can't be mistaken for a real position here, so the check below shows that the
        // outputs weren't written.
        int16_t l = -1, t = -1;
        DrawLogoCutout(1, 35, 1.0f, 1.0f, l, t);
        QCOMPARE(Merges(rec_), QStringList{"100,50 40x20"});
        QCOMPARE(l, int16_t(-1));  // outputs only on the zoomed path
        // Transparent where the logo is white, red in its middle.
        QCOMPARE(rec_.Image().PixelColor(101, 51), 0x00FF00);
        // This is logo pixel (20, 10), inside the red part. PixelColor has red in the low byte, so
        // red reads 0x0000FF.
        QCOMPARE(rec_.Image().PixelColor(120, 60), 0x0000FF);
    }

    void zoomedLogoKeepsItsCentre() {
        gZoomedIn = 1;
        int16_t l = 0, t = 0;
        DrawLogoCutout(1, 35, 1.0f, 2.0f, l, t);
        // The logo's centre is (100 + 20, 50 + 10) = (120, 60). At twice the size, 80 by 40, the
        // corner has to be (120 - 40, 60 - 20) = (80, 40).
        QCOMPARE(Merges(rec_), QStringList{"80,40 80x40"});
        QCOMPARE(l, int16_t(80));
        QCOMPARE(t, int16_t(40));
        QCOMPARE(gLogoImages[35].width(), 40);  // the slot's own logo is untouched
    }

    void pagePreviewScalesButKeepsThePlace() {
        gPreviewing = true;
        int16_t l = 0, t = 0;
        DrawLogoCutout(21, 35, 1.5f, 1.0f, l, t);
        // The factor 1.5 enlarges 40 by 20 to 60 by 30, but the corner stays put, so the centre
        // moves, unlike on the zoomed path.
        QCOMPARE(Merges(rec_), QStringList{"100,50 60x30"});
        // The first argument also names the storage slot that receives the finished surface
        // picture.
        QCOMPARE(RinkImagStorage()[21], rec_.Image().Picture());
    }

    void quickPreviewOutsideThePrintPreviewGetsNoLogo() {
        gQuickPreview = 1;
        gPreviewing = false;
        int16_t l = 0, t = 0;
        DrawLogoCutout(21, 35, 1.5f, 1.0f, l, t);
        QVERIFY(Merges(rec_).isEmpty());
        gPreviewing = true;
        DrawLogoCutout(21, 35, 1.5f, 1.0f, l, t);
        QCOMPARE(Merges(rec_), QStringList{"100,50 40x20"});  // unscaled
    }

    void printedLogoByTheFactor_data() {
        QTest::addColumn<int>("factor");
        QTest::addColumn<QString>("merge");
        QTest::newRow("1") << 1 << "100,50 40x20";
        // Here the factor applies to place and size alike: 3 * 100, 3 * 50 and 3 * 40 by 3 * 20.
        // The test reads the recorded call, so it doesn't matter that the logo reaches past the
        // 400 pixel wide surface.
        QTest::newRow("3") << 3 << "300,150 120x60";
    }
    void printedLogoByTheFactor() {
        QFETCH(int, factor);
        QFETCH(QString, merge);
        DrawLogoOnRink(21, 35, int16_t(factor));
        QCOMPARE(Merges(rec_), QStringList{merge});
    }

    void logoSizes() {
        int16_t w = 0, h = 0;
        GetLogoWidthHeight(35, w, h);
        QCOMPARE(w, int16_t(40));
        QCOMPARE(h, int16_t(20));
        // The second argument is a percentage: 50 halves both sides.
        RescaleLogo(35, 50.0f);
        GetLogoWidthHeight(35, w, h);
        QCOMPARE(w, int16_t(20));
        QCOMPARE(h, int16_t(10));
    }

    void goalNetTurnedAndMerged() {
        gGoalPrintPict = GoalNetPicture(2.0f);
        QCOMPARE(gGoalPrintPict.size(), QSize(16, 28));
        RecordingCanvas scratch;
        // The net is turned on this second canvas before it is merged onto the first, so the
        // rotation shows up in scratch and the merge in rec_.
        SetSurface2Canvas(&scratch.Image());
        AngleNetImage(1, 0.0f, 30, 40, 2);
        QVERIFY(scratch.DrawingTexts().contains("Rotate(0)"));
        // The factor 2 doubles the place, (30, 40) to (60, 80), but not the size, since the
        // picture was already made at 2.
        QCOMPARE(Merges(rec_), QStringList{"60,80 16x28"});
        // The white around the net stays out; the red posts are on the ice.
        QCOMPARE(rec_.Image().PixelColor(60, 80), 0x00FF00);
        bool red = false;
        // The loops cover just the merged 16 by 28 area. A pixel counts as red with a high red and
        // a low green part, which neither the green ground nor white can meet.
        for (int y = 80; y < 108; ++y)
            for (int x = 60; x < 76; ++x) red |= (rec_.Image().PixelColor(x, y) & 0xFF) > 0xB0 && ((rec_.Image().PixelColor(x, y) >> 8) & 0xFF) < 0x60;
        QVERIFY(red);
        // A quarter turn swaps the picture's sides.
        AngleNetImage(1, 90.0f, 0, 0, 1);
        // The turned picture is put back into gGoalPrintPict, so a further turn would start from
        // it.
        QCOMPARE(gGoalPrintPict.size(), QSize(28, 16));
        // scratch is local to this test, so the global must let go of it before it is destroyed.
        SetSurface2Canvas(nullptr);
    }

private:
    RecordingCanvas rec_;
};

QTEST_MAIN(TestLogoMerge)
#include "test_logo_merge.moc"
