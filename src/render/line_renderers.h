#pragma once
// Which renderer draws which line type, and the drawing of one line record.
#include "render/line_state.h"

#include <cstdint>

namespace pf {

struct LineKindRow {
    int16_t lineType;
    const char* renderer;  // the renderer's name, as the trace shows it
    void (*draw)();
};

// The renderer row of a line type, nullptr for the types that draw nothing
// (0 empty, 8 highlight zone, 55, 57, 58 and any other).
const LineKindRow* LineKindOf(int16_t lineType);
// Draws the line on the current target (the surface while previewing).
void DrawOneLine(LineRecord& line);

}  // namespace pf
