#pragma once
// Stand-in for the playing-surface cache keys and the rink defaults that
// start-up uses, until the renderers are built.
#include "render/render_mainwindow_standin.h"

#include <QVariant>
#include <cstdint>
#include <vector>

namespace pf::standin {

// Keys of the cached surfaces, 0..21 x 0..50, created empty by start-up.
extern std::vector<std::vector<QVariant>> gSurfaceCache;
void CreateSurfaceCache();
// The rink defaults: render/render_mainwindow_standin.h.
using pf::ApplyRinkDefaults;

}  // namespace pf::standin
