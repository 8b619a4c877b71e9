#pragma once
// The unsaved-change guard: asked before a command replaces or discards what
// the user is working on.
#include <cstdint>

namespace pf {

// answer := 1 (go on) or 2 (Cancel). slot 0 with scope 2 or 3 examines the
// practice first; scope 1 examines the slot's nine-slot block (slot 0: all
// five work areas, as scope 3 does after the practice).
void CheckDrillChanged(int16_t& answer, int16_t slot, int16_t scope);

}  // namespace pf
