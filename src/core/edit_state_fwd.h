#pragma once
// The editor's state by name alone, for headers that only pass it on: the
// states and the globals that hold them are in core/edit_state.h.
#include <cstdint>

namespace pf {

enum class EditState : int16_t;

}  // namespace pf
