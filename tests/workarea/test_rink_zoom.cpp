// Zooming the rink in and back: the zoom state, the scroll position restored,
// and a drawing that comes back to exactly where it was.
#include "core/language.h"
#include "workarea/rink_placement.h"
#include "workarea/rink_zoom.h"
#include "workarea/work_area_state.h"
#include "workarea/rink_services.h"
#include "workarea/work_area_store.h"
#include "model/drill_store.h"

#include <QtTest>

using namespace pf;

namespace {

constexpr int16_t kSlot = 31;

// A drill with a few lines, a free-hand stroke, objects, goals and a logo, at
// odd coordinates so that any double rounding shows.
void FillDrill(float scale) {
    // A new store for each call, so nothing drawn by an earlier test or data row remains in the
    // slot.
    CreateDrillStore();
    gFieldInts[kSlot][0][0] = gFieldInts[kSlot][0][1] = 1;
    gRinkInfo[kSlot][1] = "20";
    gRinkInfo[kSlot][2] = "60";
    // Texts 3 and 4 hold the rink's size and 6 and 7 the size the drawing was fitted to. They
    // start equal, so the first layout takes the points as already being at the slot's scale.
    gRinkInfo[kSlot][3] = "447";
    gRinkInfo[kSlot][4] = "212";
    gRinkInfo[kSlot][6] = "447";
    gRinkInfo[kSlot][7] = "212";
    gRinkInfo[kSlot][8] = "23";
    gRinkInfo[kSlot][9] = "105";
    gRinkInfo[kSlot][10] = "423";
    gRinkInfo[kSlot][11] = "107";
    gRinkInfo[kSlot][12] = "201";
    gRinkInfo[kSlot][13] = "77";
    gRinkInfo[kSlot][21] = "1";
    gRinkInfo[kSlot][27] = QString("xReScale=%1/Surface=1/Colour=1/Logo=1/").arg(scale);
    // The points come from a fixed recurrence, so each run gets the same scattered values: 13
    // gives y = 91 + 3 = 94, and the next x is 176 % 430 + 1 = 177. x stays within 1 to 430 and y
    // within 3 to 202.
    int16_t x = 13;
    for (int l = 1; l <= 12; ++l) {
        auto& line = gLines[kSlot][l];
        line[1] = static_cast<int16_t>(1 + l % 10);
        // Coordinates are stored in pairs from index 7 on. Five points fill 7 to 16, and the 9999
        // written after the loop at index 17 ends the list.
        int c = 7;
        for (int k = 0; k < 5; ++k, c += 2) {
            line[c] = x;
            line[c + 1] = static_cast<int16_t>((x * 7) % 200 + 3);
            x = static_cast<int16_t>((x * 13 + 7) % 430 + 1);
        }
        line[c] = 9999;
    }
    // The free-hand stroke keeps its points as text in a separate table, so its line record holds
    // just the end mark at the first coordinate.
    gLines[kSlot][13][1] = 51;
    gLines[kSlot][13][7] = 9999;
    gFreeLinePoints[kSlot][13] = "101,33,117,41,133,57,149,61,";
    for (int o = 3; o <= 20; ++o) {
        auto& obj = gObjects[kSlot][o];
        obj[1] = static_cast<int16_t>(o % 9 + 1);
        obj[10] = static_cast<int16_t>(o * 19 % 440);
        obj[11] = static_cast<int16_t>(o * 23 % 205);
        // Elements 12 to 15 are a box reaching 7 to each side of the point in 10 and 11. Object 9
        // has y = 207 % 205 = 2, so its box begins at -5 and the round trip covers a negative
        // coordinate too.
        obj[12] = static_cast<int16_t>(obj[10] - 7);
        obj[13] = static_cast<int16_t>(obj[11] - 7);
        obj[14] = static_cast<int16_t>(obj[10] + 7);
        obj[15] = static_cast<int16_t>(obj[11] + 7);
    }
}

// The main window's side, recorded.
class FakeZoomWindow : public ZoomWindow {
public:
    FakeZoomWindow() = default;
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
    void RedisplayWorkArea(SheetRefill refill, DrillBoxAfter drillBox, RinkSurface surface) override {
        // Recorded as scroll position, drill box action and surface, with 0 in first place for a
        // redisplay that is not full. The rink step then runs for real, because the tests check
        // the points in the store as well as the calls.
        const int full = refill.full ? refill.scrollPosition : 0;
        redisplays << QString("%1,%2,%3").arg(full).arg(int(drillBox)).arg(int(surface));
        RedisplayRink();
    }
    // Passed on to the real zoom memory instead of being logged, since the tests compare the
    // drawing after zooming out with the one before.
    void LeaveZoomGeometry() override { ZoomState().gRinkZoomMemory.Leave(TheDrillStore()); }

    // The rink step of a full redisplay of the slot.
    void RedisplayRink() {
        RinkBoxView box;
        MadeWithView made;
        RinkStepInput in;
        in.slot = kSlot;
        LayOutRink(SlotRinkInfo(kSlot), in, box, made);
        // The box is local to this call, so a copy is kept for the tests to inspect.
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
};

}  // namespace

class TestRinkZoom : public QObject {
    Q_OBJECT
private slots:
    void init() {
        gZoomedIn = 0;
        ZoomState().gRescalePending = 0;
        gSheetScrollTop = 0;
        gRinkScale = gRescaleFactor = 1.0f;
        gLanguage = 2;
        // Geometry remembered from one test's drill must not be brought back into the next one's.
        ZoomState().gRinkZoomMemory.Forget();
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
    // Fractional scales make rounding errors likely, which a scale of 1 could hide.
    QTest::newRow("scale 0.83") << 0.83f << "447" << "212";
    QTest::newRow("scale 1.37") << 1.37f << "447" << "212";
    // A rink taller than the sheet shrinks when zoomed: dividing back would lose points.
    QTest::newRow("tall rink shrinks") << 1.0f << "600" << "410";
    QTest::newRow("tall rink, scale 1.37") << 1.37f << "600" << "410";
}

void TestRinkZoom::roundTripMovesNoPoint() {
    QFETCH(float, scale);
    QFETCH(QString, width);
    QFETCH(QString, height);
    FillDrill(scale);
    // Size and reference size change together; otherwise the first layout would rescale the
    // drawing before the snapshot is taken.
    gRinkInfo[kSlot][3] = gRinkInfo[kSlot][6] = width;
    gRinkInfo[kSlot][4] = gRinkInfo[kSlot][7] = height;
    FakeZoomWindow window;
    // The first layout sets the rink scale from the slot's options, and the geometry read after it
    // is what each round must restore.
    window.RedisplayRink();
    const RinkGeometry before = TheDrillStore().ReadGeometry(kSlot);
    const QString freeHand = gFreeLinePoints[kSlot][13];
    // Repeated because an error of one unit could cancel out in a single round but drift over ten.
    for (int round = 0; round < 10; ++round) {
        ZoomInOutRink(RinkZoom::In, true, window);
        // Without this check the comparison after zooming out would also pass if the zoom did
        // nothing at all.
        QVERIFY(TheDrillStore().ReadGeometry(kSlot) != before);
        ZoomInOutRink(RinkZoom::Out, true, window);
        QCOMPARE(TheDrillStore().ReadGeometry(kSlot), before);
    }
    QCOMPARE(gFreeLinePoints[kSlot][13], freeHand);
    QCOMPARE(gRinkScale, scale);
    QCOMPARE(ZoomState().gRescalePending, int16_t(0));
}

void TestRinkZoom::editsWhileZoomedAreKept() {
    FillDrill(1.0f);
    FakeZoomWindow window;
    window.RedisplayRink();
    ZoomInOutRink(RinkZoom::In, true, window);
    // With a slot scale of 1 the rink scale is the magnification itself, 340 / 212 or about 1.604.
    const float magnify = gRinkScale;  // slot scale 1
    // An object moved and a line drawn while zoomed come back at normal size.
    gObjects[kSlot][5][10] = 321;
    auto& line = gLines[kSlot][30];
    line[1] = 1;
    line[7] = 160;
    line[8] = 80;
    line[9] = 9999;
    // Read while zoomed, so this is the magnified value: 114 * 1.604 gives 183.
    const int16_t untouched = gObjects[kSlot][6][10];
    ZoomInOutRink(RinkZoom::Out, true, window);
    // Edited points are divided by the magnification and rounded, since no earlier value fits
    // them: 321 becomes 200, and the line's 160 and 80 become 100 and 50.
    QCOMPARE(gObjects[kSlot][5][10], int16_t(std::nearbyint(321 / magnify)));
    QCOMPARE(gLines[kSlot][30][7], int16_t(std::nearbyint(160 / magnify)));
    QCOMPARE(gLines[kSlot][30][8], int16_t(std::nearbyint(80 / magnify)));
    QVERIFY(gObjects[kSlot][6][10] != untouched);  // back to its own value
}

void TestRinkZoom::zoomedDrawingIsMagnified() {
    FillDrill(1.5f);
    FakeZoomWindow window;
    window.RedisplayRink();
    const int16_t x = gObjects[kSlot][3][10];
    ZoomInOutRink(RinkZoom::In, true, window);
    QCOMPARE(window.lastBox.height, 340.0);
    QCOMPARE(window.lastBox.top, 0.0);
    // The magnification follows from the box shown and the stored rink width of 447.
    const float magnify = static_cast<float>(window.lastBox.width / 447);
    // The rink is drawn at the slot's scale times the magnification, about 2.41. The points are
    // multiplied by the magnification alone because they already include the 1.5: x goes from 57
    // to 91.
    QCOMPARE(gRinkScale, 1.5f * magnify);
    QCOMPARE(gObjects[kSlot][3][10], int16_t(std::nearbyint(x * magnify)));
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
    // The zoom state also remembers the scroll bar: 1 means zoomed in with no bar, and a larger
    // value is the position to return to.
    QTest::newRow("hidden") << false << 0 << 1 << false << 0 << "1,0,1";
    QTest::newRow("at 120") << true << 120 << 120 << true << 120 << "120,0,1";
    // Positions 0 and 1 are stored as 2, so that they can't be mistaken for "off" or "no bar". The
    // sheet therefore comes back at 2 in these rows, not at its exact old position.
    QTest::newRow("at 0") << true << 0 << 2 << true << 2 << "2,0,1";
    QTest::newRow("at 1") << true << 1 << 2 << true << 2 << "2,0,1";
}

void TestRinkZoom::scrollPositionRestored() {
    QFETCH(bool, visible);
    QFETCH(int, value);
    FillDrill(1.0f);
    FakeZoomWindow window;
    window.scrollVisible = visible;
    window.scrollValue = static_cast<int16_t>(value);
    gSheetScrollTop = static_cast<int16_t>(value);
    ZoomInOutRink(RinkZoom::In, false, window);
    QTEST(int(gZoomedIn), "zoomed");
    // The zoomed rink starts at the top of the sheet, so the bar goes away and the scroll offset
    // drops to 0 until the zoom ends.
    QVERIFY(!window.scrollVisible);
    QCOMPARE(gSheetScrollTop, int16_t(0));
    ZoomInOutRink(RinkZoom::Out, true, window);
    QCOMPARE(gZoomedIn, int16_t(0));
    QTEST(window.scrollVisible, "visibleAfter");
    QTEST(int(gSheetScrollTop), "scrollTop");
    QTEST(window.redisplays.last(), "redisplay");
}

void TestRinkZoom::buttonAndBackground() {
    FillDrill(1.0f);
    FakeZoomWindow window;
    ZoomInOutRink(RinkZoom::In, false, window);
    QCOMPARE(window.buttonPicture, int16_t(21));
    QVERIFY(window.pressed);
    QCOMPARE(window.toolTip, QString("View rink normal size."));
    QCOMPARE(window.backColor, 0xE0E0E0u);
    // With the second argument false the zoom changes state and button only and leaves the
    // redisplay to its caller.
    QVERIFY(window.redisplays.isEmpty());
    ZoomInOutRink(RinkZoom::Out, false, window);
    QCOMPARE(window.buttonPicture, int16_t(20));
    QVERIFY(!window.pressed);
    QCOMPARE(window.toolTip, QString("Zoom in on rink"));
    QCOMPARE(window.backColor, 0xFFFFFFu);
    // No redisplay has run, so the drawing's return is still due and the flag has to stay set.
    QCOMPARE(ZoomState().gRescalePending, int16_t(1));  // until the caller's redisplay
    gLanguage = 1;
    // The tip names what the next click does, so the argument true, for a zoomed rink, gives the
    // text for going back to normal size.
    QCOMPARE(ZoomButtonTip(false), QString("Zoom sur la patinoire"));
    QCOMPARE(ZoomButtonTip(true), QString("Patinoire largeur normale"));
}

void TestRinkZoom::zeroScaleIsShownAtOne() {
    FillDrill(1.0f);
    gRinkInfo[kSlot][27] = "xReScale=0/Surface=1/Colour=1/Logo=1/";
    FakeZoomWindow window;
    window.RedisplayRink();
    QCOMPARE(gRinkScale, 1.0f);
    const RinkGeometry before = TheDrillStore().ReadGeometry(kSlot);
    ZoomInOutRink(RinkZoom::In, true, window);
    // The zero must be replaced before the magnification is worked in; otherwise the combined
    // scale would be 0 and dividing by it on the way back would fail.
    QVERIFY(std::isfinite(gRinkScale) && gRinkScale > 1.0f);
    ZoomInOutRink(RinkZoom::Out, true, window);
    QCOMPARE(TheDrillStore().ReadGeometry(kSlot), before);
    QCOMPARE(gRinkScale, 1.0f);
}

QTEST_MAIN(TestRinkZoom)
#include "test_rink_zoom.moc"
