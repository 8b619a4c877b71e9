// Thin inverting strokes as the feedback of a dragged line paints them: a
// few hundred strokes of up to 128 pixels each way, all inside the rink
// picture, combined from each stroke's kept pixels (the program's way)
// against Bresenham's steps taken every time.
#include "platform/raster_ops.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <vector>

using namespace pf;

namespace {

// The strokes of a drag: short and long, in every direction, from starts
// spread over the picture.
std::vector<QLine> DragStrokes() {
    std::vector<QLine> strokes;
    for (int k = 0; k < 400; ++k) {
        const int dx = (k * 37) % 257 - 128, dy = (k * 91) % 257 - 128;
        const int x = 140 + (k * 13) % 160, y = 140 + (k * 7) % 120;
        strokes.emplace_back(x, y, x + dx / (1 + k % 4), y + dy / (1 + k % 3));
    }
    return strokes;
}

void ThinStrokes(benchmark::State& state, bool kept) {
    KeepThinStrokes(kept);
    const std::vector<QLine> strokes = DragStrokes();
    RasterImage img;
    img = BlankPicture(447, 412, 0xFFF0E6);
    PenState pen;
    pen.color = 0xFFFFFF;
    pen.mode = RasterMode::Xor;
    for (auto _ : state) {
        for (const QLine& s : strokes) PaintLine(img, pen, s.x1(), s.y1(), s.x2(), s.y2());
        benchmark::DoNotOptimize(img.Pixels().constBits());
    }
    KeepThinStrokes(true);
    state.counters["per_stroke"] = benchmark::Counter(double(state.iterations() * strokes.size()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ThinStrokeKept(benchmark::State& state) { ThinStrokes(state, true); }
BENCHMARK(BM_ThinStrokeKept)->Unit(benchmark::kMicrosecond);

void BM_ThinStrokeStepped(benchmark::State& state) { ThinStrokes(state, false); }
BENCHMARK(BM_ThinStrokeStepped)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
