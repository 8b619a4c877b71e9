#pragma once
// The layouts of the playing surfaces: each an ordered table of draw steps with
// conditions on the options, walked by one procedure.
#include "render/rink_options.h"

#include <vector>

namespace pf {

// Ice hockey.
void DrawLargeRink(const RinkOptions& options);
void DrawLeftRink(const RinkOptions& options);
void DrawRightRink(const RinkOptions& options);
void DrawSmallRink(const RinkOptions& options);
// Rink hockey (the full surface also serves for the left half).
void DrawLargeRinkHockey(const RinkOptions& options);
void DrawRightRinkHockey(const RinkOptions& options);
void DrawSmallRinkHockey(const RinkOptions& options);

// The colours a surface lays over areas: the white around the boards, the ice
// and the creases, or the floor when it is coloured.
std::vector<int32_t> SurfaceFillColours(const RinkOptions& options);

}  // namespace pf
