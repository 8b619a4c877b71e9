#pragma once
// Showing a drill of the active bank on the sheet: into the current work area,
// into the current sequence, or into the current practice section.
#include <cstdint>

namespace pf {

// sequence -1 takes every sequence from slot 76; k takes only slot 76 + k.
// namesFlag 1: the category cells already hold names.
void DisplayDrill(int16_t row, int16_t spare, int16_t keepCover, int16_t alreadyRead,
                  int16_t namesFlag, int16_t sequence, int16_t intoSequence);

}  // namespace pf
