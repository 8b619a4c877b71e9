#pragma once
// What a page sends its device of the lines of one pen: the renderers draw
// curves a page unit at a time and fill heads with a stroke a page unit, far
// finer than a printer's pixel; the device gets the same picture in the
// pieces it can show.
#include <QPolygonF>
#include <cstdint>
#include <span>
#include <vector>

namespace pf {

// Runs of points kept end to end in one list, so that the thousands of
// strokes of a page cost no list each: run k holds the points from its start
// to the next run's.
class PointRuns {
public:
    size_t Size() const { return starts_.size(); }
    bool Empty() const { return starts_.empty(); }
    // The points of all the runs.
    size_t PointCount() const { return points_.size(); }
    std::span<const QPointF> Run(size_t k) const {
        const size_t end = k + 1 < starts_.size() ? starts_[k + 1] : points_.size();
        return {points_.data() + starts_[k], end - starts_[k]};
    }
    std::span<const QPointF> Last() const { return Run(starts_.size() - 1); }
    // A new run of one point; Add puts the next points on the last run. Each
    // page's strokes pass through these by the thousand: they are inlined.
    [[gnu::always_inline]] void Begin(const QPointF& p) {
        starts_.push_back(uint32_t(points_.size()));
        points_.push_back(p);
    }
    [[gnu::always_inline]] void Add(const QPointF& p) { points_.push_back(p); }
    [[gnu::always_inline]] void AddRun(std::span<const QPointF> run) {
        starts_.push_back(uint32_t(points_.size()));
        // Most runs are a stroke of two points: a push each costs less than an insertion.
        for (const QPointF& p : run) points_.push_back(p);
    }
    // The last point of the last run.
    const QPointF& Back() const { return points_.back(); }
    // Emptied, its memory kept.
    void Clear() {
        points_.clear();
        starts_.clear();
    }

private:
    std::vector<QPointF> points_;
    std::vector<uint32_t> starts_;
};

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

// The same for a page's runs, into pieces it keeps from batch to batch: the
// work of its thousands of strokes asks for no memory once it has some.
class PieceMaker {
public:
    // The segment from a to a + ab, ready for the distances of many points to
    // it (0 over the square of its length when it has none).
    struct Segment {
        QPointF a, ab;
        double inverseLength2 = 0;
    };
    struct Pieces {
        PointRuns strokes, outlines;
    };
    const Pieces& Make(const PointRuns& runs, double penWidth, double tolerance);
    // The thinned runs alone (ThinnedRuns).
    const PointRuns& Thin(const PointRuns& runs, double penWidth, double tolerance);
    // Strokes laid side by side, each from first[k] to last[k], as the outline
    // of the ground they cover, the way Make draws a fan: added to `outlines`
    // when they are three or more and each end lies within reach of the same
    // end of the stroke before (the pen leaves no gap between them). False,
    // and nothing added, when they are not.
    bool AddFanOutline(std::span<const QPointF> first, std::span<const QPointF> last, double penWidth,
                       double tolerance, PointRuns& outlines);

private:
    struct Fan {
        PointRuns strokes;
        int turn = 0;
        size_t begun = 0;
    };
    // The fans of side-by-side strokes, as ThinnedRuns keeps what shows of them.
    void ThinAdd(std::span<const QPointF> run, double reach, double tolerance);
    void ThinEnd();
    void Draw(std::span<const QPointF> run);
    bool Near(std::span<const QPointF> run, double reach) const;
    bool SkippedLieBetween(std::span<const QPointF> run, double tolerance);
    template <size_t N>
    bool LieBetween(std::span<const QPointF> run, double tolerance);
    // The fans of PiecesForDevice.
    bool Extend(Fan& fan, std::span<const QPointF> stroke, double reach);
    void Close(Fan& fan, double tolerance);
    // The outline along the first ends and back along the last ends, each side
    // without the points within the tolerance of it.
    void AddOutline(std::span<const QPointF> first, std::span<const QPointF> last, double tolerance, PointRuns& outlines);

    Pieces pieces_;
    PointRuns thinned_, skipped_;
    Fan fans_[2];
    // Room for the work, kept: the anchor, the candidate and the runs turned
    // or simplified of the fan being thinned, the ends of a fan's outline.
    std::vector<QPointF> anchor_, candidate_, drawn_, faced_, simplified_, first_, last_, outline_;
    // The segments between the anchor's points and a long candidate's.
    std::vector<Segment> segments_;
    bool hasAnchor_ = false, hasCandidate_ = false;
};

}  // namespace pf
