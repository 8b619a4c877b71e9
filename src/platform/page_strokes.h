#pragma once
// What a page sends its device of the lines of one pen: the renderers draw
// curves a page unit at a time and fill heads with a stroke a page unit, far
// finer than a printer's pixel; the device gets the same picture in the
// pieces it can show.
#include <QPolygonF>
#include <cstdint>
#include <vector>

namespace pf {

// The run without the points that lie within `tolerance` of the chord between
// the points kept around them.
QPolygonF SimplifiedRun(const QPolygonF& run, double tolerance);

// The runs drawn one after another with a pen of `penWidth`, for a device
// that shows no difference below `tolerance` (both in page units). Polylines
// are simplified; separate strokes laid side by side (the cross strokes and
// rays that fill a head) keep the first and last of each such fan and those
// far enough apart that the pen leaves no gap or visible ripple between them.
// A stroke is left out only when it lies between two that are drawn.
std::vector<QPolygonF> ThinnedRuns(const std::vector<QPolygonF>& runs, double penWidth, double tolerance);

// What the device draws of the runs: the thinned runs stroked with the pen,
// and the fans of side-by-side strokes (a filled head) as the outline of the
// ground they cover, filled and stroked with the pen: the same picture but for
// the ripple of reach² / 8r the strokes leave along the fan's edge. The
// outlines all turn one way, so that together they fill with the winding rule.
struct DevicePieces {
    std::vector<QPolygonF> strokes, outlines;
};
DevicePieces PiecesForDevice(const std::vector<QPolygonF>& runs, double penWidth, double tolerance);

// A set of strokes by a 64-bit key of their ends, emptied after each batch a
// page sends its device: emptying it costs nothing and keeps its memory.
class StrokeSet {
public:
    // False when the key is in the set already.
    bool Insert(uint64_t key);
    void Clear();

private:
    void Grow();
    std::vector<uint64_t> keys_;
    std::vector<uint32_t> stamps_;  // a slot holds a key of this batch when it bears its stamp
    uint32_t stamp_ = 1;
    size_t count_ = 0;
};

}  // namespace pf
