// Drawing each playing surface anew and taking it from the cache, at the
// scale of a full-width rink box.
#include "render/rink_image.h"
#include "render/surface_services.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace pf;

namespace {

struct Surface_ {
    const char* name;
    int16_t playing, small, fullRightLeft, bw;
};
constexpr Surface_ kSurfaces[] = {
    {"ice_full", 1, 0, 1, 0},   {"ice_full_bw", 1, 0, 1, 1}, {"ice_right", 1, 0, 2, 0},
    {"ice_left", 1, 0, 3, 0},   {"ice_small", 1, 1, 1, 0},   {"rink_full", 2, 0, 1, 0},
    {"rink_right", 2, 0, 2, 0}, {"rink_small", 2, 1, 1, 0},
};

SurfaceSource SourceOf(const Surface_& s) {
    SurfaceSource src;
    src.Options.PlayingSurface = s.playing;
    src.Options.SmallRink = s.small;
    src.Options.FullRightLeft = s.fullRightLeft;
    src.Options.RinkBandW = s.bw;
    src.Options.LignesAntiJeu = 1;
    src.Box = RinkBox{0, 0, 402, 220};
    return src;
}

// The cache emptied first each time, so that every run draws the surface
// (and keeps it in the first slot); the surface drawn just before outside the
// cache is reused by the cache-bypassing drawing, so that road measures no
// drawing after its first.
void Drawn(benchmark::State& state, Surface_ s) {
    const SurfaceSource src = SourceOf(s);
    int16_t slot = 0, fromCache = 0;
    for (auto _ : state) {
        ClearSurfaceCache();
        DrawSurface(src, slot, 2.0f, fromCache, false, 0, 1);
        if (fromCache != 0) state.SkipWithError("taken from the cache");
    }
}

void Cached(benchmark::State& state, Surface_ s) {
    ClearSurfaceCache();
    const SurfaceSource src = SourceOf(s);
    int16_t slot = 0, fromCache = 0;
    DrawSurface(src, slot, 2.0f, fromCache, false, 0, 1);
    for (auto _ : state) {
        DrawSurface(src, slot, 2.0f, fromCache, false, 0, 1);
        CopyCachedSurface(slot);
        if (fromCache != -1) state.SkipWithError("not from the cache");
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const Surface_& s : kSurfaces) {
        benchmark::RegisterBenchmark((std::string("drawn/") + s.name).c_str(), Drawn, s)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("cached/") + s.name).c_str(), Cached, s)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
