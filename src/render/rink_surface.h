#pragma once
// Whether a redraw of the rink draws its playing surface anew or keeps the
// one made before.
namespace pf {

enum class RinkSurface { Kept, Rebuilt };

}  // namespace pf
