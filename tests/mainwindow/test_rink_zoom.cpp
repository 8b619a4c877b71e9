// Zooming the rink in and back: the zoom state, the scroll position restored,
// and a drawing that comes back to exactly where it was.
#include "app/globals.h"
#include "mainwindow/rink_placement.h"
#include "mainwindow/rink_zoom.h"
#include "mainwindow/work_area_state.h"
#include "model/slot_store_standin.h"

#include <QtTest>

using namespace pf;
using pf::standin::SlotStoreStandIn;

namespace {

constexpr int16_t kSlot = 31;

// A drill with a few lines, a free-hand stroke, objects, goals and a logo, at
// odd coordinates so that any double rounding shows.
void FillDrill(SlotStoreStandIn& store, float scale) {
    standin::SlotData& d = store.Slot(kSlot);
    d.header = {1, 1};
    d.rinkInfo[1] = "20";
    d.rinkInfo[2] = "60";
    // The rink's width is held in fields 3 and 6 and its height in 4 and 7. A test that changes
    // the size must change both fields of a pair, as roundTripMovesNoPoint does.
    d.rinkInfo[3] = "447";
    d.rinkInfo[4] = "212";
    d.rinkInfo[6] = "447";
    d.rinkInfo[7] = "212";
    d.rinkInfo[8] = "23";
    d.rinkInfo[9] = "105";
    d.rinkInfo[10] = "423";
    d.rinkInfo[11] = "107";
    d.rinkInfo[12] = "201";
    d.rinkInfo[13] = "77";
    d.rinkInfo[21] = "1";
    d.logoWidth = 41;
    d.logoHeight = 27;
    d.rinkInfo[27] = QString("xReScale=%1/Surface=1/Colour=1/Logo=1/").arg(scale);
    // Each x is computed from the one before, so the drill is irregular but the same on every run.
    // The first point is (13, 94), as 13 * 7 % 200 + 3 = 94, and the next x is (13 * 13 + 7) % 430
    // + 1 = 177. With x from 1 to 430 and y from 3 to 202, the points stay inside a rink of 447 by
    // 212.
    int16_t x = 13;
    for (int l = 1; l <= 12; ++l) {
        auto& line = d.lines[l];
        line[1] = static_cast<int16_t>(1 + l % 10);
        // Points are x, y pairs from index 7 on. Five pairs fill 7 to 16, and the end mark 9999
        // goes in 17.
        int c = 7;
        for (int k = 0; k < 5; ++k, c += 2) {
            line[c] = x;
            line[c + 1] = static_cast<int16_t>((x * 7) % 200 + 3);
            x = static_cast<int16_t>((x * 13 + 7) % 430 + 1);
        }
        line[c] = 9999;
    }
    // The free-hand stroke has its end mark where the first point would be, since its points are
    // in the text of freeLinePoints under the same line number.
    d.lines[13][1] = 51;
    d.lines[13][7] = 9999;
    d.freeLinePoints[13] = "101,33,117,41,133,57,149,61,";
    for (int o = 3; o <= 20; ++o) {
        // Fields 10 and 11 hold the object's position, and 12 to 15 the corners of a box 7 pixels
        // around it. Object 3 is at (57, 69), with its box from (50, 62) to (64, 76).
        auto& obj = d.objects[o];
        obj[1] = static_cast<int16_t>(o % 9 + 1);
        obj[10] = static_cast<int16_t>(o * 19 % 440);
        obj[11] = static_cast<int16_t>(o * 23 % 205);
        obj[12] = static_cast<int16_t>(obj[10] - 7);
        obj[13] = static_cast<int16_t>(obj[11] - 7);
        obj[14] = static_cast<int16_t>(obj[10] + 7);
        obj[15] = static_cast<int16_t>(obj[11] + 7);
    }
}

// The main window's side, recorded.
class FakeZoomWindow : public ZoomWindow {
public:
    explicit FakeZoomWindow(SlotStoreStandIn& store) : store_(store) {}
    void StoreDisplayedSheet() override { log << "store"; }
    bool ScrollBarVisible() override { return scrollVisible; }
    int16_t ScrollBarValue() override { return scrollValue; }
    void ShowScrollBarAt(int16_t v) override {
        scrollVisible = true;
        scrollValue = v;
    }
    void HideScrollBar() override { scrollVisible = false; }
    void SetZoomButton(int16_t picture, bool p, const QString& tip) override {
        buttonPicture = picture;
        pressed = p;
        toolTip = tip;
    }
    void HideTopShade() override { log << "hideShade"; }
    void SetDrillBoxOffset() override { log << "offset"; }
    void AreaSetupModeIdle() override { log << "idle"; }
    void SetDrillBoxBackColor(uint32_t c) override { backColor = c; }
    void HideDisplay() override { log << "hideDisplay"; }
    void HideDrillBox() override { log << "cover"; }
    void ProcessEvents() override {}
    // Records the request and then really lays out the rink, so a rescale left pending by the zoom
    // is carried out here, as part of the redisplay. Direct calls to RedisplayRink() are not
    // recorded.
    void RedisplayWorkArea(int16_t full, int16_t keep, int16_t rebuild) override {
        redisplays << QString("%1,%2,%3").arg(full).arg(keep).arg(rebuild);
        RedisplayRink();
    }
    // The geometry from before the zoom is held in a global, not in this window, and is put back
    // into the store given here.
    void LeaveZoomGeometry() override { gRinkZoomMemory.Leave(store_); }

    // The rink step of a full redisplay of the slot.
    void RedisplayRink() {
        RinkStepServices s;
        // The layout decides whether and by how much to rescale; this callback applies the factor
        // to the drawing in the store.
        s.rescale = [this](float f) { store_.RescaleRinkStuff(kSlot, f); };
        s.geometry = &store_;
        RinkBoxView box;
        MadeWithView made;
        RinkStepInput in;
        in.slot = kSlot;
        LayOutRink(store_.Slot(kSlot).rinkInfo, in, s, box, made);
        // Kept so that a test can read the size and place the rink was last given.
        lastBox = box;
    }

    QStringList log, redisplays;
    bool scrollVisible = false;
    int16_t scrollValue = 0;
    int16_t buttonPicture = 0;
    bool pressed = false;
    QString toolTip;
    uint32_t backColor = 0;
    RinkBoxView lastBox;

private:
    // Held by reference, so the store must outlive the window: the tests declare the store first.
    SlotStoreStandIn& store_;
};

}  // namespace

class TestRinkZoom : public QObject {
    Q_OBJECT
private slots:
    // The zoom state is in globals that outlast a test. Without Forget(), geometry remembered from
    // one test's store could be put back into the next one's. Language 2 gives the English button
    // tips.
    void init() {
        gZoomedIn = 0;
        gRescalePending = 0;
        gSheetScrollTop = 0;
        gRinkScale = gRescaleFactor = 1.0f;
        gLanguage = 2;
        gRinkZoomMemory.Forget();
    }
    void roundTripMovesNoPoint_data();
    void roundTripMovesNoPoint();
    void editsWhileZoomedAreKept();
    void zoomedDrawingIsMagnified();
    void scrollPositionRestored_data();
    void scrollPositionRestored();
    void buttonAndBackground();
    void zeroScaleIsShownAtOne();
};

void TestRinkZoom::roundTripMovesNoPoint_data() {
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::newRow("scale 1") << 1.0f << "447" << "212";
    QTest::newRow("scale 0.83") << 0.83f << "447" << "212";
    QTest::newRow("scale 1.37") << 1.37f << "447" << "212";
    // A rink taller than the sheet shrinks when zoomed: dividing back would lose points.
    QTest::newRow("tall rink shrinks") << 1.0f << "600" << "410";
    // With a factor below 1, neighbouring positions can round to the same pixel. At 0.8, both 2
    // and 3 become 2, and no division can tell them apart again, so the way back has to use the
    // remembered geometry.
    QTest::newRow("tall rink, scale 1.37") << 1.37f << "600" << "410";
}

void TestRinkZoom::roundTripMovesNoPoint() {
    QFETCH(float, scale);
    QFETCH(QString, width);
    QFETCH(QString, height);
    SlotStoreStandIn store;
    FillDrill(store, scale);
    store.Slot(kSlot).rinkInfo[3] = store.Slot(kSlot).rinkInfo[6] = width;
    store.Slot(kSlot).rinkInfo[4] = store.Slot(kSlot).rinkInfo[7] = height;
    FakeZoomWindow window(store);
    // The first layout brings the slot to its own scale. The reference geometry is read only after
    // it, so that a change made by this step is not taken for a zoom error.
    window.RedisplayRink();
    const RinkGeometry before = store.ReadGeometry(kSlot);
    const QString freeHand = store.Slot(kSlot).freeLinePoints[13];
    // Ten rounds make a rounding error that builds up slowly visible, even if a single round
    // happened to come out right.
    for (int round = 0; round < 10; ++round) {
        ZoomInOutRink(1, 1, window);
        // Makes sure that zooming in really moved something; otherwise the comparison after
        // zooming out would prove nothing.
        QVERIFY(store.ReadGeometry(kSlot) != before);
        ZoomInOutRink(0, 1, window);
        QCOMPARE(store.ReadGeometry(kSlot), before);
    }
    QCOMPARE(store.Slot(kSlot).freeLinePoints[13], freeHand);
    // The scale must be exactly the slot's own again, with no rescale left for a later redisplay
    // to apply a second time.
    QCOMPARE(gRinkScale, scale);
    QCOMPARE(gRescalePending, int16_t(0));
}

void TestRinkZoom::editsWhileZoomedAreKept() {
    SlotStoreStandIn store;
    FillDrill(store, 1.0f);
    FakeZoomWindow window(store);
    window.RedisplayRink();
    ZoomInOutRink(1, 1, window);
    const float magnify = gRinkScale;  // slot scale 1
    // An object moved and a line drawn while zoomed come back at normal size.
    store.Slot(kSlot).objects[5][10] = 321;
    auto& line = store.Slot(kSlot).lines[30];
    line[1] = 1;
    line[7] = 160;
    line[8] = 80;
    line[9] = 9999;
    const int16_t untouched = store.Slot(kSlot).objects[6][10];
    ZoomInOutRink(0, 1, window);
    // Edited values are divided by the magnification and rounded to the nearest pixel. At a
    // magnification of 1.6, for example, 321 would come back as 201, 160 as 100 and 80 as 50.
    QCOMPARE(store.Slot(kSlot).objects[5][10], int16_t(std::nearbyint(321 / magnify)));
    QCOMPARE(store.Slot(kSlot).lines[30][7], int16_t(std::nearbyint(160 / magnify)));
    QCOMPARE(store.Slot(kSlot).lines[30][8], int16_t(std::nearbyint(80 / magnify)));
    QVERIFY(store.Slot(kSlot).objects[6][10] != untouched);  // back to its own value
}

void TestRinkZoom::zoomedDrawingIsMagnified() {
    SlotStoreStandIn store;
    FillDrill(store, 1.5f);
    FakeZoomWindow window(store);
    window.RedisplayRink();
    // Read after the first layout, so x is already at the slot's scale of 1.5. Zooming then
    // multiplies it by the magnification alone, while gRinkScale becomes the product of both.
    const int16_t x = store.Slot(kSlot).objects[3][10];
    ZoomInOutRink(1, 1, window);
    QCOMPARE(window.lastBox.height, 340.0);
    QCOMPARE(window.lastBox.top, 0.0);
    const float magnify = static_cast<float>(window.lastBox.width / 447);
    QCOMPARE(gRinkScale, 1.5f * magnify);
    QCOMPARE(store.Slot(kSlot).objects[3][10], int16_t(std::nearbyint(x * magnify)));
    QCOMPARE(window.redisplays, QStringList({"1,0,1"}));
    QVERIFY(window.log.contains("hideDisplay"));
}

void TestRinkZoom::scrollPositionRestored_data() {
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("zoomed");
    QTest::addColumn<bool>("visibleAfter");
    QTest::addColumn<int>("scrollTop");
    QTest::addColumn<QString>("redisplay");
    // While zoomed, gZoomedIn also remembers the scroll position: 0 means not zoomed and 1 means
    // zoomed with no scroll bar. A visible bar is therefore remembered as 2 at least, and
    // positions 0 and 1 both come back as 2. The same number is the first argument of the
    // redisplay after zooming out.
    QTest::newRow("hidden") << false << 0 << 1 << false << 0 << "1,0,1";
    QTest::newRow("at 120") << true << 120 << 120 << true << 120 << "120,0,1";
    QTest::newRow("at 0") << true << 0 << 2 << true << 2 << "2,0,1";
    QTest::newRow("at 1") << true << 1 << 2 << true << 2 << "2,0,1";
}

void TestRinkZoom::scrollPositionRestored() {
    QFETCH(bool, visible);
    QFETCH(int, value);
    SlotStoreStandIn store;
    FillDrill(store, 1.0f);
    FakeZoomWindow window(store);
    window.scrollVisible = visible;
    window.scrollValue = static_cast<int16_t>(value);
    gSheetScrollTop = static_cast<int16_t>(value);
    // Zooming in hides the scroll bar and puts the sheet at the top, so from here until the zoom
    // ends the old position is known only from gZoomedIn.
    ZoomInOutRink(1, 0, window);
    QTEST(int(gZoomedIn), "zoomed");
    QVERIFY(!window.scrollVisible);
    QCOMPARE(gSheetScrollTop, int16_t(0));
    ZoomInOutRink(0, 1, window);
    QCOMPARE(gZoomedIn, int16_t(0));
    QTEST(window.scrollVisible, "visibleAfter");
    QTEST(int(gSheetScrollTop), "scrollTop");
    QTEST(window.redisplays.last(), "redisplay");
}

void TestRinkZoom::buttonAndBackground() {
    SlotStoreStandIn store;
    FillDrill(store, 1.0f);
    FakeZoomWindow window(store);
    // With 0 as the second argument the button and background change at once, but the redisplay is
    // left to the caller, so the list of redisplays stays empty.
    ZoomInOutRink(1, 0, window);
    QCOMPARE(window.buttonPicture, int16_t(21));
    QVERIFY(window.pressed);
    QCOMPARE(window.toolTip, QString("View rink normal size."));
    QCOMPARE(window.backColor, 0xE0E0E0u);
    QVERIFY(window.redisplays.isEmpty());
    ZoomInOutRink(0, 0, window);
    QCOMPARE(window.buttonPicture, int16_t(20));
    QVERIFY(!window.pressed);
    QCOMPARE(window.toolTip, QString("Zoom in on rink"));
    QCOMPARE(window.backColor, 0xFFFFFFu);
    QCOMPARE(gRescalePending, int16_t(1));  // until the caller's redisplay
    // ZoomButtonTip() reads the language at each call, so the change shows without another zoom.
    gLanguage = 1;
    QCOMPARE(ZoomButtonTip(false), QString("Zoom sur la patinoire"));
    QCOMPARE(ZoomButtonTip(true), QString("Patinoire largeur normale"));
}

void TestRinkZoom::zeroScaleIsShownAtOne() {
    SlotStoreStandIn store;
    FillDrill(store, 1.0f);
    // Replaces the text written by FillDrill with a scale of 0, which must be taken as 1. Dividing
    // by the 0 itself would give an infinite or undefined scale, which the isfinite check below
    // would catch.
    store.Slot(kSlot).rinkInfo[27] = "xReScale=0/Surface=1/Colour=1/Logo=1/";
    FakeZoomWindow window(store);
    window.RedisplayRink();
    QCOMPARE(gRinkScale, 1.0f);
    const RinkGeometry before = store.ReadGeometry(kSlot);
    ZoomInOutRink(1, 1, window);
    QVERIFY(std::isfinite(gRinkScale) && gRinkScale > 1.0f);
    ZoomInOutRink(0, 1, window);
    QCOMPARE(store.ReadGeometry(kSlot), before);
    QCOMPARE(gRinkScale, 1.0f);
}

QTEST_MAIN(TestRinkZoom)
#include "test_rink_zoom.moc"
