#pragma once
// The ranges the numbers of a slot's rink information can take, held before
// any of them is used: a drill file or a template whose rink information
// holds a number outside them is refused by its reader, so that no layout,
// rescale or redraw ever meets a size, position, scale or colour that its
// arithmetic cannot carry.
#include <QString>
#include <array>

namespace pf {

// Sizes and positions on the sheet and its rink, in pixels (the sheet is 792
// across): a box, a goal or a logo lies within this many of the origin.
constexpr double kRinkCoordinateLimit = 4000;
// The drawing scale of a rink ("xReScale="); 0 reads as unset. Scaled by it, a
// coordinate within the limit above still fits the drawing's 16 bits.
constexpr double kRinkScaleLimit = 8;

// Items 1..30 of a rink information record (item 0 unused). Empty when every
// number lies in its range; else the item that does not, for the reader's note.
QString RinkInfoOutOfRange(const std::array<QString, 31>& info);
// Whether every number lies in its range and a record of the older form
// without a scale of its own (item 27 not an options text and 0) has one
// within range from its box and layout widths, as the options reader derives
// it: the check of a template and of every record an exchange file, an older
// file or a practice gives, before any of its numbers is used (a stored drill
// of the older form is kept as it was written). The second raises the
// overflow error (6) when it does not.
bool RinkInfoInRange(const std::array<QString, 31>& info);
void RequireRinkInfoInRange(const std::array<QString, 31>& info);

}  // namespace pf
