#pragma once
// The selection marks of the rink (HighlightSelected and RemoveHighlight are
// declared with the editor's shared state) and the rotation handle they place
// for a selected goal, which the hit test looks for.
#include <cstdint>

namespace pf {

// gRotHandleOn is -1 while the handle of the selected goal may be grabbed, 0
// otherwise; the rest is its pick rectangle in rink units.
struct RotationHandle {
    int16_t gRotHandleOn = 0;
    int16_t gRotHandleLeft = 0, gRotHandleTop = 0, gRotHandleRight = 0, gRotHandleBottom = 0;

    // The handle may be grabbed and (x, y) is strictly inside its rectangle.
    bool Hit(int16_t x, int16_t y) const {
        return gRotHandleOn == -1 && gRotHandleLeft < x && x < gRotHandleRight && gRotHandleTop < y &&
               y < gRotHandleBottom;
    }
};
RotationHandle& RotHandle();

}  // namespace pf
