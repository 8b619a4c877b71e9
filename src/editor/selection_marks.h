#pragma once
// The selection marks of the rink (HighlightSelected and RemoveHighlight are
// declared with the editor's shared state) and the rotation handle they place
// for a selected goal, which the hit test looks for.
#include <cstdint>

namespace pf {

// -1 while the handle of the selected goal may be grabbed, 0 otherwise; its
// pick rectangle in rink units (tested strictly inside).
extern int16_t gRotHandleOn;
extern int16_t gRotHandleLeft, gRotHandleTop, gRotHandleRight, gRotHandleBottom;

}  // namespace pf
