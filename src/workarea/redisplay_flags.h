#pragma once
// How a redisplay of the work area ends: whether the sheet box stays covered
// (the caller shows it itself), and whether the rink's playing surface is
// drawn anew or the one made before is kept; which way the rink zooms.
namespace pf {

enum class DrillBoxAfter { Shown, KeptCovered };
enum class RinkSurface { Kept, Rebuilt };
enum class RinkZoom { Out, In };

}  // namespace pf
