#pragma once
// Stand-in for the playing-surface cache keys and the rink defaults that
// start-up uses, until the renderers are built.
#include <QVariant>
#include <cstdint>
#include <vector>

namespace pf::standin {

// Keys of the cached surfaces, 0..21 x 0..50, created empty by start-up.
extern std::vector<std::vector<QVariant>> gSurfaceCache;
void CreateSurfaceCache();
// Applies the user's rink options to a slot and makes it current.
void ApplyRinkDefaults(int16_t slot, int16_t redisplay);

}  // namespace pf::standin
