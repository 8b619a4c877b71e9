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

// Draws a line kept by the drill store as its row of columns (column c at
// columns[c], 1..75 read) and its point text; writes back the one column a
// renderer changes, the type of an emptied free-hand line. While printing the
// geometry reads printColumns, the print item's line, when given.
void DrawStoreLine(int16_t* columns, const QString& freePoints,
                   const int16_t* printColumns = nullptr);

}  // namespace pf
