// Free-hand stroke aids: the drag trace, moving a stroke, carrying it over.
#include "render/free_hand_aids.h"

#include "core/call_trace.h"
#include "core/run_time_error.h"
#include "render/line_canvas.h"
#include "render/line_geometry.h"

namespace pf {

namespace {
// Takes the sum as an int, where two int16_t values cannot overflow, and raises the overflow error
// instead of wrapping round.
int16_t Checked16(int v) {
    if (v < -32768 || v > 32767) throw RunTimeError::Overflow();
    return int16_t(v);
}

// Rewrites every point of the text through map(x, y).
template <typename Map>
QString Rewritten(const QString& text, Map map) {
    // The new text is built apart from the source, so an overflow thrown by map leaves the line's
    // own text as it was.
    QString scratch;
    int32_t p = 0;
    while (p < text.size()) {
        int16_t x = 0, y = 0;
        NextPointOf(text, p, x, y);
        const auto [nx, ny] = map(x, y);
        scratch += QString::number(nx) + "," + QString::number(ny) + ",";
    }
    return scratch;
}
}  // namespace

void drawThinFreeLine(const LineRecord& line) {
    ProcTrace trace("drawThinFreeLine");
    LineCanvas& box = *LineDrawing().gRinkBoxCanvas;
    box.DrawMode = vbXorPen;
    box.ForeColor = 0xFFFFFF;
    box.DrawWidth = 1;
    const QString& text = line.freePoints;
    int32_t p = 0;
    int16_t x = 0, y = 0;
    // The first point is read before the loop; a text holding a single point therefore draws
    // nothing.
    NextPointOf(text, p, x, y);
    while (p < text.size()) {
        const int16_t px = x, py = y;
        NextPointOf(text, p, x, y);
        box.Line(px, py, x, y);
    }
}

void moveFreeLine(LineRecord& line, int16_t dx, int16_t dy) {
    ProcTrace trace("moveFreeLine");
    line.freePoints = Rewritten(line.freePoints, [&](int16_t x, int16_t y) {
        return std::pair{Checked16(x + dx), Checked16(y + dy)};
    });
}

void transferFreeLine(LineRecord& line, int16_t r, int16_t& kept, int16_t mode, int16_t width) {
    ProcTrace trace("transferFreeLine");
    // Mode 2 never sets kept, so it reports 0. A point exactly at r does not count in mode 0 or
    // mode 1.
    kept = 0;
    QString scratch = Rewritten(line.freePoints, [&](int16_t x, int16_t y) {
        int16_t nx = x;
        if (mode == 0 && x < r) kept = 1;
        if (mode == 1) {
            nx = Checked16(x - r);
            if (x > r) kept = 1;
        }
        // With width 400 and r 10, x = 100 becomes 310.
        if (mode == 2) nx = Checked16(width + r - x);
        return std::pair{nx, y};
    });
    // Mode 0 only tests the points: its rewritten text is thrown away and the line keeps the
    // original.
    if (mode != 0) line.freePoints = scratch;
}

}  // namespace pf
