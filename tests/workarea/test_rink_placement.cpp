// The rink box on the sheet: old sizes, the slot's scale, the zoomed layout,
// and what a full and a quick redisplay do to the box, the label, the slot's
// rink information and drawing, and the rink the window shows.
#include "workarea/drill_box_geometry.h"
#include "workarea/rink_placement.h"
#include "workarea/rink_zoom.h"
#include "workarea/work_area_procedures.h"
#include "workarea/work_area_state.h"
#include "workarea/work_area_store.h"
#include "core/language.h"
#include "core/views.h"
#include "model/drill_changes.h"
#include "model/drill_fixture.h"
#include "model/drill_store.h"

#include <QtTest>

using namespace pf;

namespace {

constexpr int16_t kSlot = 31;
constexpr int16_t kConeType = 9;

// The rink information of slot 31, with a cone at (100, 40) on its drawing.
RinkInfoTexts& Info(const QString& w, const QString& h, const QString& refW, const QString& refH,
                    const QString& options = "xReScale=1.5/Surface=1/Colour=1/Logo=0/") {
    // The returned reference points into the store, so a test sees what the layout step writes
    // back to the slot. A test asks for a rescale by giving w or h a value that differs from refW
    // or refH; matching sizes leave the drawing as it is.
    test::SetObject(kSlot, 1, kConeType, 100, 40);
    RinkInfoTexts& info = SlotRinkInfo(kSlot);
    // Left and top of the rink box, the same in each test, so expected positions are counted from
    // 20 and 60.
    info[1] = "20";
    info[2] = "60";
    info[3] = w;
    info[4] = h;
    info[6] = refW;
    info[7] = refH;
    // The default options are 39 characters long, so a size above 40 afterwards shows that the
    // step wrote them out again.
    info[27] = options;
    return info;
}

// Reads the store at each call, so it shows whether the drawing has been scaled since Info placed
// the cone.
QPoint Cone() { return {gObjects[kSlot][1][kObjX], gObjects[kSlot][1][kObjY]}; }

// The window as the rink step reaches it: the zoom factors the rink was drawn
// at, and how often events were let through.
class WatchedWindow : public MainFormSide {
public:
    void DrawSheetRink(RinkSurface, float zoomFactor) override { drawFactors << zoomFactor; }
    void ProcessEvents() override { ++events; }
    QList<float> drawFactors;
    int events = 0;
};

}  // namespace

// The window is shared by the tests and the globals outlive each of them, so init has to bring
// both back to a known state before every test function and data row.
class TestRinkPlacement : public QObject {
    Q_OBJECT
    WatchedWindow window_;

private slots:
    // The view is installed by address. The window is a member and lives as long as the test
    // object, and cleanupTestCase takes the pointer out again before that object goes.
    void initTestCase() { InstallView<MainFormSide>(&window_); }
    void cleanupTestCase() { InstallView<MainFormSide>(nullptr); }
    void init() {
        CreateDrillStore();
        // Assigning in place keeps the installed pointer valid while the draw factors and the
        // event count start again from empty.
        window_ = WatchedWindow{};
        gZoomedIn = 0;
        // A pending return left over from another test would be settled by the next full layout
        // and disturb its result.
        ZoomState().gRescalePending = 0;
        gRinkScale = gRescaleFactor = 1.0f;
        gLanguage = 1;
    }
    void slotScale_data();
    void slotScale();
    void oldSizes_data();
    void oldSizes();
    void shownHeight_data();
    void shownHeight();
    void zoomedBox();
    void unchangedSizeNeverRescales();
    void changedSizeRescalesOnce();
    void shortOptionsNormalised();
    void madeWithUnderTheRink();
    void quickFormOnlyMoves();
    void noRinkDrawsNothing();
    void zoomAllowed_data();
    void zoomAllowed();
    void drillBoxPlaces();
};

void TestRinkPlacement::slotScale_data() {
    QTest::addColumn<QString>("options");
    QTest::addColumn<float>("scale");
    QTest::newRow("stored") << "Surface=1/xReScale=1.5/" << 1.5f;
    QTest::newRow("small") << "xReScale=.75/" << 0.75f;
    QTest::newRow("missing item") << "Surface=1/Colour=1/Logo=0/" << 1.0f;
    // A stored zero reads as 1, because a scale of 0 would bring all points of a drawing together
    // in one place.
    QTest::newRow("zero") << "xReScale=0/Surface=1/" << 1.0f;
    // An item counts only when a slash closes it, so this 2 is not taken and the scale falls back
    // to 1.
    QTest::newRow("no slash") << "xReScale=2" << 1.0f;
    QTest::newRow("not a number") << "xReScale=abc/" << 1.0f;
}

void TestRinkPlacement::slotScale() {
    QFETCH(QString, options);
    RinkInfoTexts info;
    info[27] = options;
    QTEST(SlotRinkScale(info), "scale");
}

void TestRinkPlacement::oldSizes_data() {
    QTest::addColumn<QString>("w");
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("newW");
    QTest::addColumn<QString>("newH");
    QTest::newRow("446 wide") << "446" << "212" << "447" << "212";
    // Fractions are accepted: 445.6 is treated like 446 and becomes 447.
    QTest::newRow("445.6 wide") << "445.6" << "212" << "447" << "212";
    QTest::newRow("401 x 209") << "401" << "209" << "401" << "212";
    // 209.8 is corrected although 210 in the next row is kept, so the height must not be rounded
    // to a whole number before it is tested.
    QTest::newRow("401 x 209.8") << "401" << "209.8" << "401" << "212";
    QTest::newRow("401 x 210") << "401" << "210" << "401" << "210";
    QTest::newRow("usual") << "447" << "212" << "447" << "212";
}

void TestRinkPlacement::oldSizes() {
    QFETCH(QString, w);
    QFETCH(QString, h);
    // A copy, not a reference: the correction is checked on these texts alone and the store keeps
    // the sizes that Info wrote.
    RinkInfoTexts info = Info(w, h, w, h);
    CorrectOldRinkSize(info);
    QTEST(info[3], "newW");
    QTEST(info[4], "newH");
}

void TestRinkPlacement::shownHeight_data() {
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("shown");
    // At width 401 the heights 208 to 213 are shown as 212, while 207 and 214 just outside pass
    // through. The last row shows that another width is left alone even with a height inside that
    // range.
    QTest::newRow("401 x 208") << 401.0 << 208.0 << 212.0;
    QTest::newRow("401 x 213") << 401.0 << 213.0 << 212.0;
    QTest::newRow("401 x 207") << 401.0 << 207.0 << 207.0;
    QTest::newRow("401 x 214") << 401.0 << 214.0 << 214.0;
    QTest::newRow("447 x 210") << 447.0 << 210.0 << 210.0;
}

void TestRinkPlacement::shownHeight() {
    QFETCH(double, w);
    QFETCH(double, h);
    QTEST(ShownRinkHeight(w, h), "shown");
}

void TestRinkPlacement::zoomedBox() {
    const ZoomedBox box = ZoomedRinkBox(Info("447", "212", "447", "212"), 792, 340);
    QCOMPARE(box.height, 340.0);
    QCOMPARE(box.top, 0.0);
    // The height fills the sheet and the width keeps the proportions: 340 * 447 / 212 is about
    // 716.9, which leaves (792 - 716.9) / 2, about 37.6, on each side.
    QVERIFY(std::abs(box.width - 340.0 * 447 / 212) < 0.01);  // about 717
    QVERIFY(std::abs(box.left - (792 - box.width) / 2) < 1e-9);
    QVERIFY(box.left > 37 && box.left < 38);
    // In a sheet taller than it is wide for the rink, the zoomed rink fills the
    // sheet's width and no more.
    const ZoomedBox tall = ZoomedRinkBox(Info("447", "212", "447", "212"), 792, 933);
    // The full width of 792 would allow a height of 375.6. The whole number below it is used,
    // giving a width of 375 * 447 / 212, about 790.7; 376 would need 792.8 and run over the sheet.
    QCOMPARE(tall.height, 375.0);
    QVERIFY(tall.width <= 792 && tall.width > 790);
    QVERIFY(tall.left >= 0 && tall.left < 1);
}

void TestRinkPlacement::unchangedSizeNeverRescales() {
    // The sizes differ by only 0.2, which must count as unchanged.
    RinkInfoTexts& info = Info("447", "212", "447.2", "211.8");
    const QString options = info[27];
    RinkBoxView box;
    MadeWithView made;
    // Several passes, because a wrong rescale would build up: at 1.5 the cone's x would go from
    // 100 to 150 and then 225.
    for (int i = 0; i < 3; ++i) LayOutRink(info, RinkStepInput{}, box, made);
    QCOMPARE(Cone(), QPoint(100, 40));
    QCOMPARE(info[27], options);
    QCOMPARE(gRinkScale, 1.5f);
    QCOMPARE(window_.drawFactors, QList<float>({1.5f, 1.5f, 1.5f}));
    QCOMPARE(box.width, 447.0);
    QCOMPARE(box.height, 212.0);
    QVERIFY(box.visible && box.enabled && box.fontTransparent);
}

void TestRinkPlacement::changedSizeRescalesOnce() {
    RinkInfoTexts& info = Info("446", "212", "300", "150");
    RinkBoxView box;
    MadeWithView made;
    // The old width 446 is corrected to 447 first, and the corrected size is then stored as the
    // reference in texts 6 and 7. That makes the sizes equal, so the second call below finds
    // nothing to rescale.
    LayOutRink(info, RinkStepInput{}, box, made);
    QCOMPARE(info[3], QString("447"));
    QCOMPARE(info[6], QString("447"));
    QCOMPARE(info[7], QString("212"));
    QVERIFY(info[27].size() > 40);  // every option item written out
    QCOMPARE(OptionsItem(info[27], "xReScale="), QString("1.5"));
    // 100 * 1.5 and 40 * 1.5. The ratio of the two widths, 447 / 300, would give 149 instead, so
    // the size change only triggers the rescale and does not set its factor.
    QCOMPARE(Cone(), QPoint(150, 60));  // the drawing at the slot's scale
    LayOutRink(info, RinkStepInput{}, box, made);
    QCOMPARE(Cone(), QPoint(150, 60));

    // A pending return from the zoom is settled once by the next full redisplay.
    ZoomState().gRescalePending = 1;
    // The flag was set by hand and the drawing is already at the slot's scale, so settling it
    // clears the flag and moves no point.
    LayOutRink(info, RinkStepInput{}, box, made);
    QCOMPARE(ZoomState().gRescalePending, int16_t(0));
    QCOMPARE(Cone(), QPoint(150, 60));
}

void TestRinkPlacement::shortOptionsNormalised() {
    // Shorter than every item written out, as some older versions left it.
    RinkInfoTexts& info = Info("447", "212", "447", "212", "xReScale=2/Logo=0/");
    RinkBoxView box;
    MadeWithView made;
    LayOutRink(info, RinkStepInput{}, box, made);
    QVERIFY(info[27].size() > 40);
    QCOMPARE(OptionsItem(info[27], "xReScale="), QString("2"));
    // Writing the options out in full is not a rescale: the scale of 2 is used for drawing the
    // rink, but the cone stays put because the sizes match.
    QCOMPARE(Cone(), QPoint(100, 40));
    QCOMPARE(gRinkScale, 2.0f);
}

void TestRinkPlacement::madeWithUnderTheRink() {
    RinkInfoTexts& info = Info("447", "212", "447", "212");
    RinkBoxView box;
    MadeWithView made;
    RinkStepInput in;
    in.formScale = 2.0f;
    in.madeWithWidth = 120;
    LayOutRink(info, in, box, made);
    // The label ends flush with the rink's right edge, 20 + 447 - 120 = 347, and starts one unit
    // below its bottom edge at 273. The form scale of 2 affects the font size but not these
    // positions.
    QCOMPARE(made.left, 20.0 + 447 - 120);
    QCOMPARE(made.top, 60.0 + 212 + 1);
    QCOMPARE(made.fontSize, 14.0);
    QCOMPARE(made.fontName, QString("Arial"));
    QVERIFY(!made.bold);
    QVERIFY(made.visible);
    QCOMPARE(made.caption, QString("** Fait avec Puckforge **"));
    gLanguage = 2;
    // The caption is chosen at each layout, so a change of language shows at the next redisplay
    // without a new view.
    LayOutRink(info, in, box, made);
    QCOMPARE(made.caption, QString("** Made with Puckforge **"));
}

void TestRinkPlacement::quickFormOnlyMoves() {
    RinkInfoTexts& info = Info("447", "212", "300", "150");
    RinkBoxView box;
    box.width = 100;
    box.height = 50;
    MadeWithView made;
    RinkStepInput in;
    in.full = false;
    LayOutRink(info, in, box, made);
    QCOMPARE(box.left, 20.0);
    QCOMPARE(box.top, 60.0);
    // The quick form puts the label at 271, two units higher than the full form would. It counts
    // from the stored height of 212, not from the box's present height of 50.
    QCOMPARE(made.top, 60.0 + 212 - 1);
    QCOMPARE(box.width, 100.0);
    QCOMPARE(window_.events, 1);
    QVERIFY(window_.drawFactors.isEmpty());
    QCOMPARE(Cone(), QPoint(100, 40));
    // The reference size keeps its old value, so the next full redisplay still sees the change and
    // rescales the drawing then.
    QCOMPARE(info[6], QString("300"));
}

void TestRinkPlacement::noRinkDrawsNothing() {
    // A width of 2 stands for a slot without a rink. Both views start visible below, so the step
    // has to hide them itself.
    RinkInfoTexts& info = Info("2", "212", "2", "212");
    RinkBoxView box;
    box.visible = true;
    MadeWithView made;
    made.visible = true;
    LayOutRink(info, RinkStepInput{}, box, made);
    QVERIFY(!box.visible && !made.visible);
    QVERIFY(window_.drawFactors.isEmpty());
}

void TestRinkPlacement::zoomAllowed_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("idle") << 1 << true;
    QTest::newRow("line selected") << 2 << true;
    QTest::newRow("drawing") << 9 << true;
    // Practice and import are the two modes here that refuse the zoom.
    QTest::newRow("practice") << 11 << false;
    QTest::newRow("import") << 13 << false;
}

void TestRinkPlacement::zoomAllowed() {
    QFETCH(int, mode);
    QTEST(ZoomAllowed(EditState(mode)), "allowed");
}

void TestRinkPlacement::drillBoxPlaces() {
    const DrillBoxLayout l = DrillBoxPlaces(28, 100);
    // Scrolling by 100 leaves the drill box at top 0 and moves the origin of its scale instead.
    // The scroll bar gets top 100 in that scale, which keeps it at the visible upper edge, and its
    // left is 792 - 12 = 780.
    QCOMPARE(l.formScaleTop, -28.0);
    QCOMPARE(l.drillBox, (BoxRect{0, 0, 792, 340}));
    QCOMPARE(l.drillBoxScale, (DrillBoxScale{0, 100, 792, 340}));
    QCOMPARE(l.topShade, (BoxRect{-5, -8, 810, 40}));
    QCOMPARE(l.topShadeBackColor, 0xE0E0E0u);
    QCOMPARE(l.vScroll, (BoxRect{780, 100, 12, 340}));
    // The shade (top -8, 40 high) lies above a sheet scrolled by 100.
    QVERIFY(l.topShade.top + l.topShade.height < l.drillBoxScale.scaleTop);
    // A taller sheet: the drill box, its scale and the bar take its height.
    const DrillBoxLayout tall = DrillBoxPlaces(28, 0, 933);
    // Without a third argument the height is 340, as in the first layout; the widths and the bar's
    // left do not depend on it.
    QCOMPARE(tall.drillBox, (BoxRect{0, 0, 792, 933}));
    QCOMPARE(tall.drillBoxScale, (DrillBoxScale{0, 0, 792, 933}));
    QCOMPARE(tall.vScroll, (BoxRect{780, 0, 12, 933}));
}

QTEST_MAIN(TestRinkPlacement)
#include "test_rink_placement.moc"
