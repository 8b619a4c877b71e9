// The full redraw: the order of its passes, what it skips, the busy flag, and
// a drill that redraws the same picture twice.
#include "core/busy.h"
#include "drill_scene.h"
#include "platform/recording_canvas.h"
#include "core/run_time_error.h"
#include "render/rink_image.h"
#include "render/rink_redraw.h"
#include "render/surface_services.h"
#include "test_support.h"

#include <QtTest>

using namespace pf;
using namespace pf::cols;

namespace {

// The pass a recorded call belongs to, by what it draws.
enum Phase { kSurface, kGoals, kBoxPicture, kZones, kArea, kTexts, kLines, kObjects };

// Holds what one redraw needs: a drill, a canvas that records the calls made on it, and hooks in
// place of the surface renderer. The hook captures this, so a Scene has to stay where it was built
// and must not be copied.
struct Scene {
    test::ScratchStores stores;
    test::ScriptedDialogs dialogs;
    SlotDrawing drawing = test::BreakoutScene();
    RecordingCanvas rec;
    RinkDraw dc;
    RedrawHooks hooks;
    int surfaceDrawn = 0;

    // Sets the global scale and preview switches itself, because a case before may have left other
    // values in them.
    Scene() {
        test::WriteGoalPictures(stores.home());
        ClearGoalPictures();
        gRinkScale = 1.0f;
        gPreviewing = false;
        gQuickPreview = 0;
        RinkRedrawn().gSurfaceSlot = 21;
        SetSurfaceCanvas(&rec.Image());
        rec.Box().SetPicture(WhiteImage(447, 212));
        dc.slot = drawing.View();
        dc.box = &rec.Box();
        // Does the least a surface renderer must do for the redraw: make a picture of the box's
        // size, report slot 21 as freshly drawn, and count the call so that cases can tell whether
        // the surface was asked for.
        hooks.drawSurface = [this](int16_t& cacheSlot, int16_t& fromCache) {
            ++surfaceDrawn;
            Surface().SetBrushColor(0xFFFFFF);
            Surface().NewImage(447, 212);
            cacheSlot = 21;
            fromCache = 0;
            RinkImagStorage()[21] = Surface().Picture();  // kept, as the surface renderer does
        };
        // Drops what the setup recorded, so that a case's list begins with the redraw itself.
        rec.Clear();
    }
    // The body runs before the members are destroyed, so the global surface lets go of the
    // recording canvas while that still exists.
    ~Scene() {
        SetSurfaceCanvas(nullptr);
        ClearGoalPictures();
    }
    static QImage WhiteImage(int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        // A QImage made from a size has undefined pixels until it is filled.
        img.fill(Qt::white);
        return img;
    }
};

}  // namespace

// Every case but redrawsIdenticallyTwice builds a Scene, calls DisplayRinkThings and judges the
// redraw by the recorded calls, the hook counters and the globals left behind. That one case runs
// without hooks on a raster box and compares finished pictures.
class TestRinkRedraw : public QObject {
    Q_OBJECT
private slots:
    void passesRunInOrder();
    void antialiasDrawsLinesAndObjectsTwice();
    void tinyBoxDrawsNothing();
    void busyFlagComesBackAfterAnError();
    void reusesCachedSurfaceWithoutZoomChange();
    void invisibleKindsStayInvisible();
    void redrawsIdenticallyTwice();
    void previewDrawsLettersOnlyInQuickPreview_data();
    void previewDrawsLettersOnlyInQuickPreview();
};

// Gives each recorded call the pass it belongs to and requires the passes to come in the order of
// the Phase values. Several passes use the same call, so the choice depends on what came before: a
// PaintPicture counts as a goal until the surface is in the box and as part of the box picture
// after that.
void TestRinkRedraw::passesRunInOrder() {
    Scene s;
    DisplayRinkThings(s.dc, test::kSceneSlot, false, RinkSurface::Rebuilt, 1.0f, s.hooks);
    QCOMPARE(s.surfaceDrawn, 1);
    // The pass counters live in the RinkDraw record and can be read after the redraw; 51 and 101
    // are what a finished one leaves.
    QCOMPARE(s.dc.lineNo, int16_t(51));
    QCOMPARE(s.dc.objectNo, int16_t(101));
    // The pen colours by which the second loop knows the drill's own lines.
    const QSet<int32_t> lineColours{0x000000, 0xC00000, 0x0000C0, 0x008000};
    QList<int> phases;
    QStringList seen;
    for (const CanvasCall& c : s.rec.Drawings()) {
        int phase = -1;
        if (c.name == "NewImage") phase = kSurface;
        // Unturned goals again once the surface is in the box.
        else if (c.name == "PaintPicture") phase = phases.contains(kBoxPicture) ? kBoxPicture : kGoals;
        // The surface put into the box, then each zone laid on the box's picture.
        else if (c.name == "SetPicture") phase = phases.contains(kBoxPicture) ? kZones : kBoxPicture;
        else if (c.name == "Line" && c.penMode == vbNotXorPen) phase = kZones;
        else if (c.name == "FloodFill" && c.args.value(2) == 0) phase = kArea;
        else if (c.name == "Print" && (c.text.startsWith("Breakout") || c.text == "Zone")) phase = kTexts;
        // Letters follow every index of the area pass and of the object pass.
        else if (c.name == "Print") phase = phases.contains(kTexts) ? kObjects : kArea;
        else if (c.name == "Circle" || (c.name == "FloodFill" && c.args.value(2) == 0x063DF7)) phase = kObjects;
        // Calls that fit no pass are left out of the order check. Lines drawn with the copy pen
        // are among them and are counted separately below.
        if (phase < 0) continue;
        phases << phase;
        seen << c.Text();
    }
    // The straight and free-hand lines sit between the texts and the objects.
    int firstText = phases.indexOf(kTexts), firstObject = phases.indexOf(kObjects);
    int lineCalls = 0;
    const QList<CanvasCall> all = s.rec.Drawings();
    int index = 0, textAt = -1, objectAt = -1;
    for (const CanvasCall& c : all) {
        // Moves on with each title printed, while objectAt keeps the first circle. A line counts
        // only when a title came before it and no circle has come yet.
        if (c.name == "Print" && c.text.startsWith("Breakout")) textAt = index;
        if (c.name == "Circle" && objectAt < 0) objectAt = index;
        if (c.name == "Line" && c.penMode == vbCopyPen && lineColours.contains(c.penColor) && c.penWidth >= 1 &&
            textAt >= 0 && objectAt < 0)
            ++lineCalls;
        ++index;
    }
    QVERIFY2(firstText > 0 && firstObject > firstText, qPrintable(seen.join(' ')));
    QVERIFY2(lineCalls > 200, qPrintable(QString::number(lineCalls)));  // the free-hand stroke's segments
    QVERIFY2(std::is_sorted(phases.begin(), phases.end()), qPrintable(seen.join(' ')));
    // kLines is absent from this list because the loop above gives that value to no call;
    // lineCalls covers the lines.
    for (int p : {kSurface, kGoals, kBoxPicture, kZones, kArea, kTexts, kObjects}) QVERIFY(phases.contains(p));
    QVERIFY(!gBusy);
}

// Runs the same scene with antialiasing off and then on. With it on, lines and objects get a plain
// pass and a smooth one, while the texts are still printed once.
void TestRinkRedraw::antialiasDrawsLinesAndObjectsTwice() {
    Scene s;
    int plain = 0, smooth = 0;
    // Counts instead of drawing, split by the state the surface is in when the hook is called.
    s.hooks.drawLine = [&](RinkDraw& dc, int16_t) { (dc.surface->Antialias() ? smooth : plain)++; };
    DisplayRinkThings(s.dc, test::kSceneSlot, false, RinkSurface::Rebuilt, 1.0f, s.hooks);
    const int once = plain;
    QCOMPARE(smooth, 0);
    const QList<CanvasCall> firstRun = s.rec.Drawings();
    const int circlesOnce = int(std::count_if(firstRun.begin(), firstRun.end(),
                                              [](const CanvasCall& c) { return c.name == "Circle"; }));
    // Only plain needs a new start, since smooth was just found to be 0.
    s.rec.Clear();
    plain = 0;
    s.rec.Image().SetAntialias(true);
    s.hooks.drawSurface = [](int16_t& slot, int16_t& hit) {
        Surface().NewImage(447, 212);
        slot = 21;
        hit = 0;
    };
    DisplayRinkThings(s.dc, test::kSceneSlot, false, RinkSurface::Rebuilt, 1.0f, s.hooks);
    QCOMPARE(smooth, once);
    QCOMPARE(plain, once);
    // The plain pass has to turn antialiasing off for a while, so this checks that the caller's
    // setting is back afterwards.
    QVERIFY(s.rec.Image().Antialias());
    int circles = 0, texts = 0;
    for (const CanvasCall& c : s.rec.Drawings()) {
        circles += c.name == "Circle";
        texts += c.name == "Print" && c.text.startsWith("Breakout");
    }
    QCOMPARE(circles, 2 * circlesOnce);
    QCOMPARE(texts, 1);
}

void TestRinkRedraw::tinyBoxDrawsNothing() {
    Scene s;
    // One side that is too small is enough: the height of 100 would do, the width of 2 does not.
    s.rec.Box().SetPicture(Scene::WhiteImage(2, 100));
    // Giving the box its picture may itself be recorded, and the list must be empty before the
    // redraw.
    s.rec.Clear();
    gBusy = false;
    DisplayRinkThings(s.dc, test::kSceneSlot, false, RinkSurface::Rebuilt, 1.0f, s.hooks);
    QVERIFY(s.rec.Drawings().isEmpty());
    QCOMPARE(s.surfaceDrawn, 0);
    QVERIFY(!gBusy);
}

void TestRinkRedraw::busyFlagComesBackAfterAnError() {
    Scene s;
    // Throws from the middle of the redraw, when the busy flag and the wait cursor may both be
    // set.
    s.hooks.drawLine = [](RinkDraw&, int16_t) { throw RunTimeError(9, "Subscript out of range"); };
    gBusy = false;
    QVERIFY_THROWS_EXCEPTION(RunTimeError, DisplayRinkThings(s.dc, test::kSceneSlot, false, RinkSurface::Rebuilt, 1.0f, s.hooks));
    QVERIFY(!gBusy);
    // Qt returns null here once each override cursor that was set has been taken back.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestRinkRedraw::reusesCachedSurfaceWithoutZoomChange() {
    Scene s;
    gRinkScale = 1.0f;
    DisplayRinkThings(s.dc, test::kSceneSlot, false, RinkSurface::Rebuilt, 2.0f, s.hooks);
    QCOMPARE(s.surfaceDrawn, 1);
    // The ratio is gRinkScale divided by the scale passed in: 1.0 / 2.0 = 0.5.
    QCOMPARE(RinkRedrawn().gZoomRatio, 0.5f);
    // A mark that these scales could not produce. If it is still 3.0 after the second redraw, the
    // Kept path did not work out the ratio again.
    RinkRedrawn().gZoomRatio = 3.0f;
    s.rec.Clear();
    DisplayRinkThings(s.dc, test::kSceneSlot, false, RinkSurface::Kept, 2.0f, s.hooks);
    QCOMPARE(s.surfaceDrawn, 1);
    QCOMPARE(RinkRedrawn().gZoomRatio, 3.0f);
    QCOMPARE(s.rec.Drawings().value(0).name, QString("SetPicture"));  // the kept surface put back
}

// Puts line and object types that must not show into an otherwise empty drawing. The rink
// information is copied from the scene so that the surface part still runs as usual.
void TestRinkRedraw::invisibleKindsStayInvisible() {
    Scene s;
    SlotDrawing empty;
    empty.rinkInfo = s.drawing.rinkInfo;
    for (int n = 1; n <= 6; ++n) {
        empty.lines[n][kLineType] = int16_t(QList<int>{55, 57, 58, 11, 50, 0}[n - 1]);
        empty.lines[n][kLinePoints] = 10;
        empty.lines[n][kLinePoints + 1] = 10;
        empty.lines[n][kLinePoints + 2] = 90;
        empty.lines[n][kLinePoints + 3] = 90;
        // Each line has two proper points, (10,10) and (90,90), before the end mark, so it is the
        // type that keeps it from being drawn and not a lack of points.
        empty.lines[n][kLinePoints + 4] = kPointEnd;
    }
    for (int n = 3; n <= 5; ++n) test::SceneObject(empty, n, QList<int>{2, 6, 16}[n - 3], 100, 100, 1, 0, 'A');
    s.dc.slot = empty.View();
    int lines = 0;
    s.hooks.drawLine = [&](RinkDraw&, int16_t) { ++lines; };
    DisplayRinkThings(s.dc, test::kSceneSlot, false, RinkSurface::Rebuilt, 1.0f, s.hooks);
    // The hook draws nothing, so a line that got through would not appear among the recorded
    // calls; the counter catches it.
    QCOMPARE(lines, 0);
    for (const CanvasCall& c : s.rec.Drawings())
        QVERIFY2(c.name == "NewImage" || c.name == "SetPicture", qPrintable(c.Text()));
}

// Passes no hooks, so surface, lines and objects are really drawn. The second redraw takes the
// kept surface, and its picture must equal the first pixel for pixel.
void TestRinkRedraw::redrawsIdenticallyTwice() {
    test::ScratchStores stores;
    test::ScriptedDialogs dialogs;
    test::WriteGoalPictures(stores.home());
    ClearGoalPictures();
    gRinkScale = 1.0f;
    gPreviewing = false;
    gQuickPreview = 0;
    SlotDrawing drawing = test::BreakoutScene();
    // Both callbacks ignore the slot and use this one drawing, whatever slot the redraw asks for.
    SetRinkInfoLink([&](int16_t, int16_t col) { return drawing.rinkInfo[col]; },
                    [&](int16_t, int16_t col, const QString& t) { drawing.rinkInfo[col] = t; });
    // Makes the first redraw draw its surface and not take one kept by a case before.
    ClearSurfaceCache();
    RasterBox box(447, 212);
    RinkDraw dc;
    dc.slot = drawing.View();
    dc.box = &box;
    DisplayRinkThings(dc, test::kSceneSlot, false, RinkSurface::Rebuilt, 1.0f);
    const QImage first = box.Picture();
    DisplayRinkThings(dc, test::kSceneSlot, false, RinkSurface::Kept, 1.0f);
    const QImage second = box.Picture();
    QCOMPARE(second, first);
    QVERIFY(DialogsShown().isEmpty());
    // The drawing shows: the cone's colour, the zone's yellow, a blue circle.
    QCOMPARE(box.Point(153, 97), 0x063DF7);
    QCOMPARE(box.Point(66, 147), 0x0000FF);
    const QString out = qEnvironmentVariable("PUCKFORGE_SHOT_DIR");
    if (!out.isEmpty()) first.scaled(first.size() * 2).save(out + "/drill_redraw.png");
    // The callbacks refer to the local drawing, so they are removed before it goes.
    SetRinkInfoLink({}, {});
    ClearGoalPictures();
}

void TestRinkRedraw::previewDrawsLettersOnlyInQuickPreview_data() {
    QTest::addColumn<int>("previewing");
    QTest::addColumn<int>("quick");
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("texts");
    // Five markers carry letters. A page preview leaves letters and text
    // objects to the printer; a quick preview draws the letters once after
    // each object, and twice when it runs on the screen.
    QTest::newRow("page preview") << 1 << 0 << 0 << 0;
    QTest::newRow("quick preview") << 1 << 1 << 5 << 2;
    // No texts are expected in this row because the count takes DrawText calls alone, and on the
    // screen the titles go out through Print.
    QTest::newRow("quick preview on the screen") << 0 << 1 << 10 << 0;
}

void TestRinkRedraw::previewDrawsLettersOnlyInQuickPreview() {
    QFETCH(int, previewing);
    QFETCH(int, quick);
    QFETCH(int, letters);
    QFETCH(int, texts);
    Scene s;
    // In a preview the surface hook is not called, so the case makes the picture that the redraw
    // draws on.
    s.rec.Image().NewImage(447, 212);
    s.rec.Clear();
    gPreviewing = previewing != 0;
    gQuickPreview = int16_t(quick);
    DisplayRinkThings(s.dc, test::kSceneSlot, false, RinkSurface::Rebuilt, 1.0f, s.hooks);
    // Put back before the comparisons, since a failing QCOMPARE leaves the function at once and
    // would pass the preview state on to later cases.
    gPreviewing = false;
    gQuickPreview = 0;
    QCOMPARE(s.surfaceDrawn, 1 - previewing);  // a preview has put its surface there already
    int letterCalls = 0, textCalls = 0, boxCalls = 0, pictures = 0;
    for (const CanvasCall& c : s.rec.Drawings()) {
        // Length tells the two kinds apart: one or two characters are a marker's letters, anything
        // longer is a text object.
        if (c.name == "DrawText") (c.text.size() <= 2 ? letterCalls : textCalls)++;
        if (c.name == "Line" || c.name == "Circle" || c.name == "Print") ++boxCalls;
        pictures += c.name == "SetPicture";
    }
    const int zones = 2;  // the scene's corner zone and its narrow one
    QCOMPARE(letterCalls, letters);
    QCOMPARE(textCalls, texts);
    if (previewing != 0) {
        QCOMPARE(boxCalls, 0);  // nothing goes to the rink box
        QCOMPARE(pictures, zones);  // but the zones, laid on the imaging control's picture
    }
}

QTEST_MAIN(TestRinkRedraw)
#include "test_rink_redraw.moc"
