#pragma once
// The rules of the rink release that the drops share (RinkBox_MouseUp itself
// is declared with the editor's shared state).
#include "model/drill_store.h"

#include <array>
#include <cstdint>

namespace pf {

// A pointer position inside the rink's drawable part: x > 0, y > 10 and 2
// units from the right and bottom edges, all strict.
bool InsideRink(float x, float y);

// The angle of a goal's own side: 270 left, 90 right, 180 top, 0 bottom.
int16_t GoalBaseAngle(int16_t goalKind);
// The angle stored for a goal rotated to the running angle (its base angle
// included): one correction into -360..360, and 0 within 10 degrees of its side.
int16_t StoredGoalAngle(int16_t runningAngle, int16_t goalKind);

// An object of the shown slot dropped with its anchor at (px, py): its place
// and its box for its kind (a text measured on the rink box).
void PlaceDroppedObject(std::array<int16_t, kObjectCols>& object, float px, float py);

// The release of a text or goal dragged with the editor's own box (states 4, 15).
void DropDraggedObject(float x, float y);

}  // namespace pf
