// A full redraw of a fully loaded drill sequence (50 lines of mixed kinds,
// free-hand strokes of 200 points, 100 objects, 46 text objects, zones),
// against a baseline that paints the same number of antialiased segments and
// ellipses straight onto an image; both at one pixel a point and at two (a
// high-resolution screen).
#include "../tests/render/drill_scene.h"
#include "../tests/test_support.h"
#include "platform/box_canvas.h"
#include "platform/recording_canvas.h"
#include "render/rink_image.h"
#include "render/rink_redraw.h"
#include "render/surface_services.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace pf;
using namespace pf::cols;

namespace {

SlotDrawing LoadedScene() {
    SlotDrawing d = test::BreakoutScene();
    for (auto& l : d.lines) l = {};
    for (auto& t : d.freeLinePoints) t.clear();
    // Starts at 3, so the records below it stay as the breakout scene has them.
    for (int n = 3; n < kObjectRecords; ++n) d.objects[n] = {};
    for (auto& t : d.objectTexts) t = {};
    const int straight[] = {1, 2, 3, 4, 5, 6, 7, 9, 10};
    const int freeHand[] = {51, 52, 53, 54, 56, 59, 60};
    int n = 1;
    for (int z = 0; z < 4; ++z, ++n) test::SceneLine(d, n, 8, 0, 20 + 5 * z, 0x80FFFF, {40 + 90 * z, 30, 90 + 90 * z, 40});
    for (int k = 0; k < 12; ++k, ++n) {
        d.lines[n][kLineType] = int16_t(freeHand[k % 7]);
        d.lines[n][kLineEnd] = 1;
        d.lines[n][kLineWidth] = 2;
        // The record's own point list is ended at once; the 200 points go into freeLinePoints
        // under the same line number.
        d.lines[n][kLinePoints] = kPointEnd;
        d.freeLinePoints[n] = test::WavyPoints(30 + 8 * k, 20 + 14 * k, 200, 1.5f, 8.0f);
    }
    for (int k = 0; n <= 50; ++k, ++n)
        test::SceneLine(d, n, straight[k % 9], 1, 1 + k % 3, 0x000000 + 0x101010 * (k % 8),
                        {20 + 11 * k, 190, 60 + 11 * k, 150, 40 + 11 * k, 110, 80 + 11 * k, 70});
    const int kinds[] = {1, 3, 4, 5, 7, 8, 9, 10, 17};
    int o = 3;
    // The remainders spread the symbols over x 25 to 424 and y 25 to 194, within the 447 by 212
    // box. Odd k gives colour 0x0000FF and a second character, even k gives 0xFF0000 and none.
    for (int k = 0; o <= 54; ++k, ++o)
        test::SceneObject(d, o, kinds[k % 9], 25 + (k * 37) % 400, 25 + (k * 23) % 170, 1 + k % 3,
                          0x0000FF * (k % 2) + 0xFF0000 * ((k + 1) % 2), 'A' + k % 26, k % 2 ? '1' + k % 9 : 0);
    // Text numbers start at 5 and reach 50 as o reaches 100, one text to each object.
    for (int t = 5; o <= 100; ++t, ++o) test::SceneText(d, o, t, 10 + (t * 53) % 380, 10 + (t * 29) % 190, "Text " + QString::number(t));
    RinkDraw dc;
    dc.slot = d.View();
    // The highlight lines are generated last, since zones 1 to 4 must already be in the drawing
    // that dc views.
    for (int z = 1; z <= 4; ++z) {
        dc.lineNo = int16_t(z);
        GenHighlightLines(dc);
    }
    return d;
}

// Everything a timed redraw needs, set up once. Members are built in the order they are declared,
// so the scratch stores exist before the scene is made. The object must stay where it is, as dc
// and the rink info link point into it.
struct Loaded {
    test::ScratchStores stores;
    SlotDrawing drawing = LoadedScene();
    RasterBox box;
    RinkDraw dc;
    explicit Loaded(int ratio) : box(447, 212, ratio) {
        test::WriteGoalPictures(stores.home());
        ClearGoalPictures();
        gRinkScale = 1.0f;
        // Both functions ignore the section number and use this drawing's own rink info.
        SetRinkInfoLink([this](int16_t, int16_t col) { return drawing.rinkInfo[col]; },
                        [this](int16_t, int16_t col, const QString& t) { drawing.rinkInfo[col] = t; });
        // Emptied first, so that the redraw below does not take a surface left by an earlier run,
        // perhaps at another ratio.
        ClearSurfaceCache();
        dc.slot = drawing.View();
        dc.box = &box;
        DisplayRinkThings(dc, test::kSceneSlot, false, RinkSurface::Rebuilt, 1.0f);  // the surface into the cache
    }
    // The link holds this object's address, so it is taken off before the members go.
    ~Loaded() { SetRinkInfoLink({}, {}); }
};

// The segments and ellipses one redraw of the scene paints.
void CountShapes(int& segments, int& ellipses) {
    // Draws the same scene once onto a recording canvas and counts the calls by name, so the
    // baseline follows the scene when that changes. Texts and other drawings are not counted.
    test::ScratchStores stores;
    test::WriteGoalPictures(stores.home());
    ClearGoalPictures();
    SlotDrawing drawing = LoadedScene();
    RecordingCanvas rec;
    QImage white(447, 212, QImage::Format_RGB32);
    white.fill(Qt::white);
    rec.Box().SetPicture(white);
    SetSurfaceCanvas(&rec.Image());
    RinkDraw dc;
    dc.slot = drawing.View();
    dc.box = &rec.Box();
    RedrawHooks hooks;
    // Puts a blank picture in place of the rink surface, so that the surface's own lines stay out
    // of the count.
    hooks.drawSurface = [](int16_t& slot, int16_t& hit) { Surface().NewImage(447, 212); slot = 21; hit = 0; };
    DisplayRinkThings(dc, test::kSceneSlot, false, RinkSurface::Rebuilt, 1.0f, hooks);
    // The recorder is local, so the global pointer to it is cleared before it goes.
    SetSurfaceCanvas(nullptr);
    segments = ellipses = 0;
    for (const CanvasCall& c : rec.Drawings()) {
        segments += c.name == "Line" || c.name == "DrawLine";
        ellipses += c.name == "Circle" || c.name == "Ellipse";
    }
}

// Pixels a point: the benchmark's argument.
void BM_FullRedraw(benchmark::State& state) {
    Loaded loaded(int(state.range(0)));
    for (auto _ : state) {
        // Kept instead of Rebuilt: Loaded has already drawn the surface, so the loop times the
        // redraw over it.
        DisplayRinkThings(loaded.dc, test::kSceneSlot, false, RinkSurface::Kept, 1.0f);
        benchmark::DoNotOptimize(loaded.box.Image().constBits());
    }
}
BENCHMARK(BM_FullRedraw)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_BaselineSegmentsAndEllipses(benchmark::State& state) {
    int segments = 0, ellipses = 0;
    CountShapes(segments, ellipses);
    state.counters["segments"] = segments;
    state.counters["ellipses"] = ellipses;
    const int ratio = int(state.range(0));
    QImage img(447 * ratio, 212 * ratio, QImage::Format_RGB32);
    // Lets the painter go on counting in points: at ratio 2 the same shapes cover an image of 894
    // by 424 pixels.
    img.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(20, 40, 200), 2));
        p.setBrush(Qt::white);
        // Short strokes, 6 points across and 4 down, whose places wrap round so that any number of
        // them stays on the image.
        for (int k = 0; k < segments; ++k)
            p.drawLine(QPointF(20 + (k * 7) % 400, 20 + (k * 3) % 170), QPointF(26 + (k * 7) % 400, 24 + (k * 3) % 170));
        for (int k = 0; k < ellipses; ++k)
            p.drawEllipse(QPointF(20 + (k * 13) % 400, 20 + (k * 11) % 170), 5.0, 5.0);
        // The painter is ended before the pixels are read, so that all its drawing is done within
        // the timed iteration.
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_BaselineSegmentsAndEllipses)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // A platform already chosen in the environment is kept; otherwise no display is needed. This
    // has to come before the application object.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    test::ScriptedDialogs dialogs;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
