#pragma once
// Practice files saved before version 2.5: a bare practice text of an older
// layout, named in the practice index.
#include <cstdint>

namespace pf {

// Reads practice `row` of the index into memory; formats below 2.1 are
// refused. A practice that cannot be read leaves a new untitled practice;
// while the practices are converted to the current format it leaves the
// practice in memory as read, and the window untouched. Answers whether the
// practice was loaded.
bool PractLoadPract_Pre2_50(int16_t row, bool converting = false);

}  // namespace pf
