// Drawing the lines of a busy drill: 50 lines of every kind and end symbol,
// the free-hand ones with 200 points each, on a full ice rink, on the rink
// box and on the off-screen surface of the print preview.
#include "platform/box_canvas.h"
#include "platform/image_box.h"
#include "render/line_canvas.h"
#include "render/line_geometry.h"
#include "render/line_renderers.h"
#include "render/rink_image.h"
#include "render/surface_services.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace pf;

namespace {

// Sixteen kinds for fifty lines: DrillLines goes round the table three times, and the first two
// kinds come a fourth time. The end symbol goes round in sevens, so a kind meets a new end on each
// pass: kind 1 gets ends 0, 2, 4 and 6 at k = 0, 16, 32 and 48.
const int16_t kKinds[] = {1, 2, 3, 9, 4, 10, 5, 6, 7, 51, 52, 53, 59, 54, 60, 56};

std::vector<LineRecord> DrillLines(int width, int height) {
    std::vector<LineRecord> lines;
    for (int k = 0; k < 50; ++k) {
        const int16_t kind = kKinds[k % std::size(kKinds)];
        const int16_t end = int16_t(k % 7);
        const int16_t w = int16_t(1 + k % 3);
        // The remainder needs a picture higher than 60 pixels. y0 then runs from 20 to height -
        // 41, which keeps the points of every kind on the picture, from y0 - 12 (a free-hand wave)
        // to y0 + 30 (the curve).
        const int y0 = 20 + (k * 37) % (height - 60);
        const int16_t r = int16_t((k * 53) % 200), b = int16_t((k * 97) % 200);
        if (kind == 7) {
            lines.push_back(MakeLineRecord(kind, end, w, r, 0, b,
                                           {int16_t(40), int16_t(y0 + 30), int16_t(width - 40),
                                            int16_t(y0 + 20), int16_t(width / 2), int16_t(y0)}));
            // CalcCurveThird takes no argument and finds its line through gDrawnLine, so the
            // record must be in the vector first. The pointer is set anew for each curve, because
            // a later push_back may move the records.
            gDrawnLine = &lines.back();
            CalcCurveThird();
        } else if (kind < 50) {
            lines.push_back(MakeLineRecord(kind, end, w, r, 0, b,
                                           {int16_t(30), int16_t(y0), int16_t(width / 3), int16_t(y0 + 25),
                                            int16_t(2 * width / 3), int16_t(y0 - 10), int16_t(width - 30),
                                            int16_t(y0 + 15)}));
        } else {
            LineRecord line = MakeFreeLineRecord(kind, end, w, r, 0, b, {});
            for (int i = 0; i < 200; ++i) {
                // Multiplied before divided, or the stroke would stop short: at a width of 804 the
                // last point is 30 + 199 * 744 / 200 = 770, where a rounded step of 3 would end at
                // 627.
                const int x = 30 + i * (width - 60) / 200;
                const int y = y0 + int(std::lround(12 * std::sin(i / 15.0)));
                // Each point adds "x,y," to one string, with a comma after the last number too.
                line.freePoints += QString::number(x) + "," + QString::number(y) + ",";
            }
            lines.push_back(line);
        }
    }
    return lines;
}

struct Rink {
    QImage picture;
    Rink() {
        SurfaceSource src;
        src.Options.PlayingSurface = 1;
        src.Options.SmallRink = 0;
        src.Options.FullRightLeft = 1;
        src.Box = RinkBox{0, 0, 402, 220};
        int16_t slot = 0, fromCache = 0;
        // Drawn at scale 2, the same scale DrawDrill sets in gRinkScale, so that lines and rink
        // match.
        DrawSurface(src, slot, 2.0f, fromCache, true, 0, 1);
        picture = Surface().Picture();
    }
};

const Rink& TheRink() {
    // Drawn at the first call and shared by the three benchmarks. That call comes from a running
    // benchmark, after main has made the application object.
    static const Rink rink;
    return rink;
}

void DrawDrill(benchmark::State& state, int previewing, int quick) {
    const QImage rink = TheRink().picture;
    RasterBox box;
    ImageBox surface;
    BoxLineCanvas boxTarget(box);
    SurfaceLineCanvas surfaceTarget(surface);
    // The line code reaches its targets and its mode through globals, so all of them are set
    // before the first line is drawn.
    LineDrawing().gRinkBoxCanvas = &boxTarget;
    LineDrawing().gSurfaceCanvas = &surfaceTarget;
    gRinkScale = 2.0f;
    gPreviewing = previewing != 0;
    gQuickPreview = int16_t(quick);
    std::vector<LineRecord> lines = DrillLines(rink.width(), rink.height());
    for (auto _ : state) {
        state.PauseTiming();
        // Outside the timing, both targets get an unmarked rink and the lines are copied afresh,
        // so that each iteration draws the same records on the same picture.
        box.SetPicture(rink);
        surface.SetPicture(rink);
        std::vector<LineRecord> drawn = lines;
        state.ResumeTiming();
        for (LineRecord& line : drawn) DrawOneLine(line);
    }
    // Typed in by hand: it must follow the loop count in DrillLines.
    state.counters["lines"] = 50;
    state.counters["picture_px"] = double(rink.width()) * rink.height();
    gPreviewing = false;
    gQuickPreview = 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Set before the application object, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ResetLineSizes();
    // The two numbers are previewing and quick. A reported time is for all fifty lines, not for
    // one.
    benchmark::RegisterBenchmark("lines/rink_box", DrawDrill, 0, 0)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("lines/print_preview", DrawDrill, 1, 0)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("lines/quick_preview", DrawDrill, 1, 1)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
