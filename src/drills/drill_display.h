#pragma once
// Showing a drill of the active bank on the sheet: into the current work area,
// into the current sequence, or into the current practice section.
#include <cstdint>

namespace pf {

// How DisplayDrill shows a drill.
struct DrillDisplay {
    bool keepCover = false;     // the sheet box stays covered after the redisplay
    bool alreadyRead = false;   // the drill is in slots 76.. already: no bank file is read
    bool namesInCells = false;  // the category cells hold names, not category numbers
    bool intoSequence = false;  // the sequence goes into the current slot, the work area kept
};

// The sequence argument that takes every sequence of the drill.
constexpr int16_t kAllSequences = -1;

// Shows drill row `row` of the active bank: kAllSequences takes every sequence
// from slot 76, k only slot 76 + k.
void DisplayDrill(int16_t row, int16_t sequence, DrillDisplay how = {});

}  // namespace pf
