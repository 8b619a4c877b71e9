// DrawSurface: choosing the layout, sizing the picture, and the cache of 20
// drawn surfaces with its key.
#include "core/edit_state.h"
#include "core/language.h"
#include "render/surface_fixture.h"

#include <QtTest>

using namespace pf;
using pf::test::RecordedSurface;

namespace {

// The full ice rink, from which cases change a single field. SmallRink=0 together with
// FullRightLeft=1 selects that layout.
SurfaceSource Source(int16_t width = 402, int16_t height = 220) {
    SurfaceSource s;
    s.Options.SmallRink = 0;
    s.Options.FullRightLeft = 1;
    s.Box = RinkBox{10, 20, width, height};
    return s;
}

// The two values DrawSurface hands back through references: the slot used, and -1 for a picture
// found in the cache or 0 for one drawn now.
struct Result {
    int16_t slot = 0;
    int16_t fromCache = 0;
};

// With its defaults this is an ordinary request on the screen: scale 1, cache in use, mode 0 and
// size factor 1.
Result Draw(const SurfaceSource& src, float scale = 1.0f, bool bypassCache = false, int16_t mode = 0,
            int16_t factor = 1) {
    Result r;
    DrawSurface(src, r.slot, scale, r.fromCache, bypassCache, mode, factor);
    return r;
}

}  // namespace

// Each request goes to DrawSurface, and the case checks the slot and hit flag it reports, the
// pictures in RinkImagStorage() and the recorded calls. Slots 1 to 20 keep surfaces by key; 21 is
// reported for a surface that found no room or bypassed the cache. All of this is global, so what
// one request leaves behind decides the next.
class TestSurfaceCache : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row, so every one starts with an
    // empty cache and its first kept surface gets slot 1.
    void init() {
        ClearSurfaceCache();
        // The pictures are emptied as well as the keys, so a null picture later means that nothing
        // was stored in this case.
        for (QImage& img : RinkImagStorage()) img = QImage();
        gEditState = c_ModeIdle;
    }

    void sameSurfaceComesFromTheCache() {
        RecordedSurface s;
        const Result first = Draw(Source());
        QCOMPARE(first.slot, int16_t(1));
        QCOMPARE(first.fromCache, int16_t(0));
        const QImage drawn = s.rec.Image().Picture();
        QCOMPARE(RinkImagStorage()[1], drawn);
        s.rec.Clear();
        const Result again = Draw(Source());
        QCOMPARE(again.slot, int16_t(1));
        QCOMPARE(again.fromCache, int16_t(-1));
        // Nothing drawn: only the blank picture of the slot's size.
        QCOMPARE(s.rec.DrawingTexts(), QStringList({"ScaleImage(100)", "NewImage(402,220)"}));
        // A hit leaves the image blank. The caller has to bring in the kept picture with this
        // call, or the surface stays empty.
        CopyCachedSurface(again.slot);
        QCOMPARE(s.rec.Image().Picture(), drawn);
    }

    void anyChangeOfKeyDrawsAgain_data() {
        QTest::addColumn<QString>("change");
        for (const char* c : {"SmallRink", "RinkBandW", "ShowBlue", "ColorBack", "FullRightLeft", "CntrCircOff",
                              "CenterLineOff", "RingetteLineOn", "RingetteFaceoff", "RingetteGoalCreast",
                              "PlayingSurface", "LignesAntiJeu", "LignesAntiJeuDistanc", "LignesColor",
                              "SurfaceColor", "scale", "mode", "width", "height"})
            QTest::newRow(c) << QString(c);
    }
    // Fills slot 1 with the base surface, changes the one thing the row names and asks again. Slot
    // 2 and a hit flag of 0 show that the change made a new key.
    void anyChangeOfKeyDrawsAgain() {
        QFETCH(QString, change);
        RecordedSurface s;
        QCOMPARE(Draw(Source()).slot, int16_t(1));
        SurfaceSource src = Source();
        RinkOptions& o = src.Options;
        float scale = 1.0f;
        int16_t mode = 0;
        // A row name without a line in this list would leave the key as it was, hit slot 1 and
        // fail the comparison with slot 2.
        if (change == "SmallRink") o.SmallRink = 1;
        if (change == "RinkBandW") o.RinkBandW = 1;
        if (change == "ShowBlue") o.ShowBlue = 0;
        if (change == "ColorBack") o.ColorBack = 1;
        if (change == "FullRightLeft") o.FullRightLeft = 3;
        if (change == "CntrCircOff") o.CntrCircOff = 1;
        if (change == "CenterLineOff") o.CenterLineOff = 1;
        if (change == "RingetteLineOn") o.RingetteLineOn = 1;
        if (change == "RingetteFaceoff") o.RingetteFaceoff = 1;
        if (change == "RingetteGoalCreast") o.RingetteGoalCreast = 1;
        if (change == "PlayingSurface") o.PlayingSurface = 2;
        if (change == "LignesAntiJeu") o.LignesAntiJeu = 1;
        if (change == "LignesAntiJeuDistanc") o.LignesAntiJeuDistanc = 22;
        if (change == "LignesColor") o.LignesColor = 255;
        if (change == "SurfaceColor") o.SurfaceColor = 0xF7F7F7;
        if (change == "scale") scale = 1.1f;
        if (change == "mode") mode = 2;
        if (change == "width") src.Box.Width = 300;
        if (change == "height") src.Box.Height = 221;
        const Result r = Draw(src, scale, false, mode);
        QCOMPARE(r.slot, int16_t(2));
        QCOMPARE(r.fromCache, int16_t(0));
        // xReScale is no part of the key.
        src.Options.xReScale = 3.5f;
        QCOMPARE(Draw(src, scale, false, mode).fromCache, int16_t(-1));
    }

    // As floats 1.2000001 and 1.2000002 are two different values, but to six decimals both are
    // 1.200000 and give one key. 1.20001 becomes 1.200010 and gets a slot of its own.
    void scalesEqualToSixDecimalsShareASlot() {
        RecordedSurface s;
        QCOMPARE(Draw(Source(), 1.2000001f).slot, int16_t(1));
        const Result same = Draw(Source(), 1.2000002f);
        QCOMPARE(same.slot, int16_t(1));
        QCOMPARE(same.fromCache, int16_t(-1));
        QCOMPARE(Draw(Source(), 1.20001f).slot, int16_t(2));
    }

    void twentyFirstSurfaceBypassesTheCache() {
        RecordedSurface s;
        for (int i = 1; i <= 20; ++i) {
            SurfaceSource src = Source();
            // One colour for each round gives twenty different keys, which take slots 1 to 20 in
            // order.
            src.Options.LignesColor = i;
            QCOMPARE(Draw(src).slot, int16_t(i));
        }
        SurfaceSource extra = Source();
        extra.Options.ShowBlue = 0;
        const Result r = Draw(extra);
        QCOMPARE(r.slot, int16_t(21));
        QCOMPARE(r.fromCache, int16_t(0));
        QCOMPARE(RinkImagStorage()[21], s.rec.Image().Picture());
        // The next request for it draws again.
        s.rec.Clear();
        const Result again = Draw(extra);
        QCOMPARE(again.slot, int16_t(21));
        QCOMPARE(again.fromCache, int16_t(0));
        // A hit records two calls, so more than twenty means the layout was really drawn again.
        QVERIFY(s.rec.DrawingTexts().size() > 20);
        // The kept ones still hit.
        SurfaceSource kept = Source();
        kept.Options.LignesColor = 7;
        QCOMPARE(Draw(kept).fromCache, int16_t(-1));
    }

    void bypassIgnoresAndKeepsNothing() {
        RecordedSurface s;
        QCOMPARE(Draw(Source()).slot, int16_t(1));
        const QImage kept = RinkImagStorage()[1];
        // The same key is already kept in slot 1, yet the bypass does not look it up and reports a
        // fresh drawing.
        const Result r = Draw(Source(), 1.0f, 1);
        QCOMPARE(r.slot, int16_t(21));
        QCOMPARE(r.fromCache, int16_t(0));
        // An overflowing surface leaves its picture in slot 21; a bypassed one leaves nothing even
        // there.
        QVERIFY(RinkImagStorage()[21].isNull());
        QCOMPARE(RinkImagStorage()[1], kept);
        SurfaceSource other = Source();
        other.Options.ShowBlue = 0;
        Draw(other, 1.0f, 1);
        // The key was new, so without the bypass it would have taken slot 2.
        QVERIFY(!SurfaceCacheSlotUsed(2));
    }

    void blankSurfaceIsCached() {
        RecordedSurface s;
        SurfaceSource src = Source();
        // With SmallRink=0 the value 0 selects no layout, so the picture stays white. It is kept
        // like any other, and the next request is a hit.
        src.Options.FullRightLeft = 0;
        const Result r = Draw(src);
        QCOMPARE(r.fromCache, int16_t(0));
        QCOMPARE(s.rec.DrawingTexts(), QStringList({"ScaleImage(100)", "NewImage(402,220)"}));
        QCOMPARE(RinkImagStorage()[1].pixel(200, 100), qRgb(255, 255, 255));
        QCOMPARE(Draw(src).fromCache, int16_t(-1));
    }

    void layoutByOptions_data() {
        QTest::addColumn<int>("surface");
        QTest::addColumn<int>("small");
        QTest::addColumn<int>("fullRightLeft");
        QTest::addColumn<QString>("layout");
        QTest::newRow("ice small") << 1 << 1 << 1 << "DrawSmallRink";
        QTest::newRow("ice full") << 1 << 0 << 1 << "DrawLargeRink";
        QTest::newRow("ice right") << 1 << 0 << 2 << "DrawRightRink";
        QTest::newRow("ice left") << 1 << 0 << 3 << "DrawLeftRink";
        QTest::newRow("rink small") << 2 << 1 << 2 << "DrawSmallRinkHockey";
        QTest::newRow("rink full") << 2 << 0 << 1 << "DrawLargeRinkHockey";
        QTest::newRow("rink left is full") << 2 << 0 << 3 << "DrawLargeRinkHockey";
        QTest::newRow("rink right") << 2 << 0 << 2 << "DrawRightRinkHockey";
    }
    // Finds out which layout DrawSurface chose by comparing its calls with those of the named
    // layout run directly.
    void layoutByOptions() {
        QFETCH(int, surface);
        QFETCH(int, small);
        QFETCH(int, fullRightLeft);
        QFETCH(QString, layout);
        SurfaceSource src = Source();
        src.Options.PlayingSurface = int16_t(surface);
        src.Options.SmallRink = int16_t(small);
        src.Options.FullRightLeft = int16_t(fullRightLeft);
        QStringList drawn, expected;
        {
            RecordedSurface s;
            Draw(src, 1.0f, true);
            // Drops ScaleImage and NewImage, with which DrawSurface prepares the picture before
            // the layout begins.
            drawn = s.rec.DrawingTexts().mid(2);
        }
        {
            RecordedSurface s;
            s.Run(layout, src.Options, 1.0f);
            expected = s.rec.DrawingTexts();
        }
        QCOMPARE(drawn, expected);
    }

    void printingSizesByTheFactor() {
        RecordedSurface s;
        gEditState = c_ModePrintDrill;
        Draw(Source(402, 220), 1.0f, true, 0, 3);
        // Three times the box in each direction: 402 * 3 = 1206 and 220 * 3 = 660.
        QCOMPARE(s.rec.DrawingTexts().at(1), QString("NewImage(1206,660)"));
        // The pen factor: 2 below scale 1.25; restored to 1 afterwards.
        QCOMPARE(s.rec.Drawings().at(2).penWidth, 2);
        // Both factors are global, so one left behind would change the pens or the size of the
        // next drawing on the screen.
        QCOMPARE(SurfDraw().gSurfPenFactor, int16_t(1));
        QCOMPARE(SurfDraw().gSurfSizeFactor, int16_t(1));
        s.rec.Clear();
        Draw(Source(402, 220), 1.5f, 1, 0, 3);
        // Call 2 is the boards, the first after the two that prepare the picture. Their pen of 1
        // becomes 4 at scale 1.5, where it became 2 at scale 1, with the size factor 3 both times.
        QCOMPARE(s.rec.Drawings().at(2).penWidth, 4);
        gEditState = c_ModeIdle;
    }

    void progressWindowInMode2() {
        RecordedSurface s;
        gLanguage = 2;
        Draw(Source(), 1.0f, 1, 2);
        QCOMPARE(ProgressTitle(), QString("One moment please..."));
        gLanguage = 1;
        Draw(Source(), 1.0f, 1, 2);
        QCOMPARE(ProgressTitle(), QString("Un instant s.v.p..."));
        // The step counter starts at 1, so after 39 steps it stands at 40.
        QCOMPARE(ProgressValue(), 40);  // 39 steps of the full rink
        // The counter passes 100 without error and stays there.
        SurfDraw().gSurfStepCount = 1;
        for (int i = 0; i < 120; ++i) {
            SurfStep st;
            // An empty step still counts. From 1, 120 of them would lead to 121 without the stop
            // at 100.
            DrawSurfStep(st);
        }
        QCOMPARE(ProgressValue(), 100);
        QCOMPARE(SurfDraw().gSurfStepCount, 100);
        CloseProgress();
        Draw(Source(), 1.0f, 1, 0);
        // In mode 0 the counter stays at 0 and there is no window, for which ProgressValue gives
        // -1.
        QCOMPARE(SurfDraw().gSurfStepCount, 0);
        QCOMPARE(ProgressValue(), -1);
    }

    void slotsReadTheirRinkInformation() {
        RecordedSurface s;
        // Columns 1 to 4 are left, top, width and height of the slot's box, stored as text.
        SetRinkInfoField(40, 1, "5");
        SetRinkInfoField(40, 2, "7");
        SetRinkInfoField(40, 3, "300");
        SetRinkInfoField(40, 4, "160");
        RinkOptions o;
        o.SmallRink = 0;
        o.FullRightLeft = 2;
        PutRinkInfo(40, o);
        int16_t slot = 0, fromCache = 0;
        DrawSurface(int16_t(40), slot, 1.0f, fromCache, false, 0, 1);
        QCOMPARE(s.rec.DrawingTexts().at(1), QString("NewImage(300,160)"));
        // The width is held fifteen times as large, 4500 for 300, while the left edge below stays
        // the plain 5.
        QCOMPARE(SurfDraw().gSurfaceControl.Width, 300 * 15);
        QCOMPARE(SurfDraw().gSurfaceControl.Left, 5);
        // FullRightLeft=2 is the right half, whose layout moves everything 171 units to the left
        // at scale 1.
        QCOMPARE(int(SurfDraw().gSurfOffsetX), 171);
    }
};

QTEST_MAIN(TestSurfaceCache)
#include "test_surface_cache.moc"
