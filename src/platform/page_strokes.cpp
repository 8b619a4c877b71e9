#include "platform/page_strokes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pf {

namespace {

using Points = std::span<const QPointF>;

// Page coordinates are far from overflowing a square: plain square roots
// (std::hypot guards against what cannot happen here, at many times the cost).
double Length(const QPointF& v) { return std::sqrt(v.x() * v.x() + v.y() * v.y()); }

double Distance(const QPointF& a, const QPointF& b) { return Length(a - b); }

// The square of the distance from p to the segment.
double SquaredDistanceTo(const PieceMaker::Segment& s, const QPointF& p) {
    const double t = std::clamp(QPointF::dotProduct(p - s.a, s.ab) * s.inverseLength2, 0.0, 1.0);
    const QPointF d = p - (s.a + t * s.ab);
    return QPointF::dotProduct(d, d);
}

double SquaredDistance(const QPointF& a, const QPointF& b) {
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

// `to` made a copy of the run, in the room it has (most runs are of two
// points: copied as two, not through a call to copy memory).
void CopyInto(std::vector<QPointF>& to, Points run) {
    to.resize(run.size());
    if (run.size() == 2) {
        to[0] = run[0];
        to[1] = run[1];
        return;
    }
    std::copy(run.begin(), run.end(), to.begin());
}

// Facing for runs of any length.
Points FacingRun(Points run, Points other, std::vector<QPointF>& faced) {
    const size_t n = run.size();
    // Each point nearer its own than the turned run's: the sums compare alike.
    bool nearer = true;
    for (size_t i = 0; i < n && nearer; ++i)
        nearer = SquaredDistance(run[i], other[i]) <= SquaredDistance(run[n - 1 - i], other[i]);
    if (nearer) return run;
    double same = 0, reversed = 0;
    for (size_t i = 0; i < n; ++i) {
        same += Distance(run[i], other[i]);
        reversed += Distance(run[n - 1 - i], other[i]);
    }
    if (reversed >= same) return run;
    faced.resize(n);
    std::reverse_copy(run.begin(), run.end(), faced.begin());
    return faced;
}

// The run with its points in the order that faces the other run's: the run
// itself, or turned into `faced`. A stroke of two points, the most of them, is
// worked out here by the same steps as FacingRun's.
[[gnu::always_inline]] inline Points Facing(Points run, Points other, std::vector<QPointF>& faced) {
    if (run.size() != 2) return FacingRun(run, other, faced);
    if (SquaredDistance(run[0], other[0]) <= SquaredDistance(run[1], other[0]) &&
        SquaredDistance(run[1], other[1]) <= SquaredDistance(run[0], other[1]))
        return run;
    const double same = Distance(run[0], other[0]) + Distance(run[1], other[1]);
    const double reversed = Distance(run[1], other[0]) + Distance(run[0], other[1]);
    if (reversed >= same) return run;
    faced.resize(2);
    faced[0] = run[1];
    faced[1] = run[0];
    return faced;
}

// The point strictly between `first` and `last` farthest from their chord (from
// the first when the chord has no length), and its distance; at 0 when there
// is none. Along a chord the distance is the cross product over the chord's
// length: the largest cross product is the farthest point, and divided alone
// it gives the very distance the division of each would.
std::pair<size_t, double> Farthest(Points run, size_t first, size_t last) {
    const QPointF a = run[first], chord = run[last] - a;
    const double length = Length(chord);
    double farthest = -1;
    size_t at = 0;
    if (length == 0) {
        // The farthest by the squares of the distances, the square root taken once.
        for (size_t i = first + 1; i < last; ++i)
            if (const double d = SquaredDistance(run[i], a); d > farthest) farthest = d, at = i;
        if (at != 0) farthest = std::sqrt(farthest);
    } else {
        for (size_t i = first + 1; i < last; ++i) {
            const QPointF v = run[i] - a;
            if (const double c = std::abs(chord.x() * v.y() - chord.y() * v.x()); c > farthest) farthest = c, at = i;
        }
        farthest /= length;
    }
    return {at, farthest};
}

// Simplify for a run with points between its ends.
Points SimplifyRun(Points run, double tolerance, std::vector<QPointF>& kept) {
    // A run that keeps no point between its ends (the corner of most
    // polylines cut, the side of a head) is told by one look at its chord.
    const auto [at, farthest] = Farthest(run, 0, run.size() - 1);
    if (at == 0 || farthest <= tolerance) {
        kept.assign({run.front(), run.back()});
        return kept;
    }
    if (run.size() == 3) return run;  // a corner kept
    kept.clear();
    thread_local std::vector<char> keep;
    thread_local std::vector<std::pair<size_t, size_t>> spans;
    keep.assign(run.size(), 0);
    keep.front() = keep.back() = keep[at] = 1;
    spans.assign({{0, at}, {at, run.size() - 1}});
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const auto [at, farthest] = Farthest(run, first, last);
        if (at == 0 || farthest <= tolerance) continue;
        keep[at] = 1;
        spans.push_back({first, at});
        spans.push_back({at, last});
    }
    for (size_t i = 0; i < run.size(); ++i)
        if (keep[i]) kept.push_back(run[i]);
    return kept;
}

// The run without the points within `tolerance` of the chord between the
// points kept around them: the run itself, or the points kept in `kept`.
[[gnu::always_inline]] inline Points Simplify(Points run, double tolerance, std::vector<QPointF>& kept) {
    if (run.size() <= 2) return run;  // nothing between its ends
    return SimplifyRun(run, tolerance, kept);
}

// Round-ended strokes of radius r whose ends lie `reach` apart cover what
// lies between them but for a ripple of reach² / 8r along the fan's edge:
// at most the tolerance, and the strokes at most a radius apart.
double ReachOf(double penWidth, double tolerance) {
    const double radius = penWidth / 2;
    return std::min(radius, std::sqrt(8 * radius * tolerance));
}

double Cross(const QPointF& a, const QPointF& b, const QPointF& c) {
    return (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
}

// The way the strip between two strokes (a1 a2, b1 b2 facing) turns: 1 or -1
// when it is convex, 0 when it folds or has no area.
int StripTurn(Points a, Points b) {
    const QPointF q[4] = {a[0], b[0], b[1], a[1]};
    bool left = false, right = false;
    for (int k = 0; k < 4; ++k) {
        const double c = Cross(q[k], q[(k + 1) % 4], q[(k + 2) % 4]);
        left |= c > 0;
        right |= c < 0;
    }
    return left == right ? 0 : left ? 1 : -1;
}

double SignedArea(const std::vector<QPointF>& p) {
    double twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const QPointF& a = p[i];
        const QPointF& b = p[(i + 1) % p.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

// A fan keeps a stroke now and then: each stroke is checked against the few
// left out since the last kept one, not against all.
constexpr size_t kMostSkipped = 8;

PointRuns RunsOf(const std::vector<QPolygonF>& polygons) {
    PointRuns runs;
    for (const QPolygonF& p : polygons) runs.AddRun(Points(p.constData(), size_t(p.size())));
    return runs;
}

std::vector<QPolygonF> PolygonsOf(const PointRuns& runs) {
    std::vector<QPolygonF> polygons;
    polygons.reserve(runs.Size());
    for (size_t k = 0; k < runs.Size(); ++k) {
        const Points run = runs.Run(k);
        polygons.emplace_back(QList<QPointF>(run.begin(), run.end()));
    }
    return polygons;
}

}  // namespace

QPolygonF SimplifiedRun(const QPolygonF& run, double tolerance) {
    std::vector<QPointF> room;
    const Points kept = Simplify(Points(run.constData(), size_t(run.size())), tolerance, room);
    return QPolygonF(QList<QPointF>(kept.begin(), kept.end()));
}

std::vector<QPolygonF> ThinnedRuns(const std::vector<QPolygonF>& runs, double penWidth, double tolerance) {
    PieceMaker maker;
    return PolygonsOf(maker.Thin(RunsOf(runs), penWidth, tolerance));
}

DevicePieces PiecesForDevice(const std::vector<QPolygonF>& runs, double penWidth, double tolerance) {
    PieceMaker maker;
    const PieceMaker::Pieces& pieces = maker.Make(RunsOf(runs), penWidth, tolerance);
    return {PolygonsOf(pieces.strokes), PolygonsOf(pieces.outlines)};
}

// ---- Thinning: the runs of a fan that show -------------------------------------------------

// The fans thinned are runs of as many points, each point near the one
// before's, as the strokes that fill a head are. The anchor is the last run
// drawn, the skipped ones those left out since, the candidate the newest of
// them, still to be drawn when the fan turns or ends.
bool PieceMaker::Near(Points r, double reach) const {
    const double most = reach * reach;
    for (size_t i = 0; i < r.size(); ++i)
        if (SquaredDistance(r[i], anchor_[i]) > most) return false;
    return true;
}

// Every run left out, and the candidate, between the anchor and `r`: each of
// their points within the tolerance of the anchor's and r's. Most fans are of
// strokes or corners: their segments are worked out once for all the runs.
bool PieceMaker::SkippedLieBetween(Points r, double tolerance) {
    switch (r.size()) {
    case 2: return LieBetween<2>(r, tolerance);
    case 3: return LieBetween<3>(r, tolerance);
    default: return LieBetween<0>(r, tolerance);
    }
}

// N points to a run, or any number when N is 0.
template <size_t N>
bool PieceMaker::LieBetween(Points r, double tolerance) {
    const size_t n = N ? N : r.size();
    Segment few[N ? N : 1];
    if (!N && segments_.size() < n) segments_.resize(n);
    Segment* segments = N ? few : segments_.data();
    for (size_t i = 0; i < n; ++i) {
        const QPointF ab = r[i] - anchor_[i];
        const double length2 = QPointF::dotProduct(ab, ab);
        segments[i] = {anchor_[i], ab, length2 > 0 ? 1 / length2 : 0.0};
    }
    const double most = tolerance * tolerance;
    // The candidate first (when there is one), then the runs left out.
    for (size_t k = hasCandidate_ ? 0 : 1; k <= skipped_.Size(); ++k) {
        const QPointF* run = k == 0 ? candidate_.data() : skipped_.Run(k - 1).data();
        for (size_t i = 0; i < n; ++i)
            if (SquaredDistanceTo(segments[i], run[i]) > most) return false;
    }
    return true;
}

void PieceMaker::Draw(Points run) {
    thinned_.AddRun(run);
    CopyInto(anchor_, run);
    hasAnchor_ = true;
    hasCandidate_ = false;
    skipped_.Clear();
}

void PieceMaker::ThinAdd(Points run, double reach, double tolerance) {
    if (hasAnchor_ && anchor_.size() == run.size()) {
        const Points r = Facing(run, anchor_, faced_);
        if (skipped_.Size() < kMostSkipped && Near(r, reach) && SkippedLieBetween(r, tolerance)) {
            if (hasCandidate_) skipped_.AddRun(candidate_);
            CopyInto(candidate_, r);
            hasCandidate_ = true;
            return;
        }
        if (hasCandidate_) {
            drawn_.swap(candidate_);
            Draw(drawn_);
            const Points t = Facing(run, drawn_, faced_);
            if (Near(t, reach)) {
                CopyInto(candidate_, t);
                hasCandidate_ = true;
                return;
            }
        }
    }
    ThinEnd();
    Draw(run);
}

void PieceMaker::ThinEnd() {
    if (hasCandidate_) {
        drawn_.swap(candidate_);
        Draw(drawn_);
    }
    hasAnchor_ = hasCandidate_ = false;
    skipped_.Clear();
}

const PointRuns& PieceMaker::Thin(const PointRuns& runs, double penWidth, double tolerance) {
    const double reach = ReachOf(penWidth, tolerance);
    thinned_.Clear();
    hasAnchor_ = hasCandidate_ = false;
    skipped_.Clear();
    for (size_t k = 0; k < runs.Size(); ++k) {
        const Points simplified = Simplify(runs.Run(k), tolerance, simplified_);
        // A dot, and every run of a pen too thin to leave any out, as it is.
        if (reach < tolerance || simplified.size() < 2 ||
            SquaredDistance(simplified.front(), simplified.back()) <= tolerance * tolerance) {
            ThinEnd();
            thinned_.AddRun(simplified);
            continue;
        }
        ThinAdd(simplified, reach, tolerance);
    }
    ThinEnd();
    return thinned_;
}

// ---- The pieces: fans of side-by-side strokes as the ground they cover ----------------------

// A fan: strokes each within reach of the one before, the strips between them
// all convex and turning one way.
bool PieceMaker::Extend(Fan& fan, Points stroke, double reach) {
    if (fan.strokes.Empty()) return false;
    const Points back = fan.strokes.Last();
    const Points next = Facing(stroke, back, faced_);
    const double most = reach * reach;
    const bool near = SquaredDistance(next[0], back[0]) <= most && SquaredDistance(next[1], back[1]) <= most;
    const int t = near ? StripTurn(back, next) : 0;
    if (t == 0 || (fan.turn != 0 && t != fan.turn)) return false;
    fan.turn = t;
    fan.strokes.AddRun(next);
    return true;
}

void PieceMaker::AddOutline(Points first, Points last, double tolerance, PointRuns& outlines) {
    const Points side = Simplify(first, tolerance, simplified_);
    outline_.assign(side.begin(), side.end());
    const Points back = Simplify(last, tolerance, simplified_);
    outline_.insert(outline_.end(), back.rbegin(), back.rend());
    if (SignedArea(outline_) < 0) std::reverse(outline_.begin(), outline_.end());
    outlines.AddRun(outline_);
}

// A fan of three strokes or more is drawn as its outline: one side along the
// strokes' first ends, back along their last ends.
void PieceMaker::Close(Fan& fan, double tolerance) {
    if (fan.strokes.Size() >= 3) {
        first_.clear();
        last_.clear();
        for (size_t k = 0; k < fan.strokes.Size(); ++k) {
            const Points stroke = fan.strokes.Run(k);
            first_.push_back(stroke.front());
            last_.push_back(stroke.back());
        }
        AddOutline(first_, last_, tolerance, pieces_.outlines);
    } else {
        for (size_t k = 0; k < fan.strokes.Size(); ++k) pieces_.strokes.AddRun(fan.strokes.Run(k));
    }
    fan.strokes.Clear();
    fan.turn = 0;
    fan.begun = 0;
}

bool PieceMaker::AddFanOutline(Points first, Points last, double penWidth, double tolerance, PointRuns& outlines) {
    const double reach = ReachOf(penWidth, tolerance);
    if (reach < tolerance || first.size() < 3 || first.size() != last.size()) return false;
    const double most = reach * reach;
    for (size_t k = 1; k < first.size(); ++k)
        if (SquaredDistance(first[k], first[k - 1]) > most || SquaredDistance(last[k], last[k - 1]) > most) return false;
    AddOutline(first, last, tolerance, outlines);
    return true;
}

const PieceMaker::Pieces& PieceMaker::Make(const PointRuns& runs, double penWidth, double tolerance) {
    pieces_.strokes.Clear();
    pieces_.outlines.Clear();
    const PointRuns& thinned = Thin(runs, penWidth, tolerance);
    const double reach = ReachOf(penWidth, tolerance);
    if (reach < tolerance) {
        for (size_t k = 0; k < thinned.Size(); ++k) pieces_.strokes.AddRun(thinned.Run(k));
        return pieces_;
    }
    // Two fans are followed at once, for the heads filled left and right of
    // their axis by turns; the strokes of one pen may reach the device in any order.
    for (size_t i = 0; i < thinned.Size(); ++i) {
        const Points stroke = thinned.Run(i);
        if (stroke.size() != 2) {
            pieces_.strokes.AddRun(stroke);
            continue;
        }
        if (Extend(fans_[0], stroke, reach) || Extend(fans_[1], stroke, reach)) continue;
        // A new fan in a free place, or in the place of the older one.
        Fan& place = fans_[0].strokes.Empty()   ? fans_[0]
                     : fans_[1].strokes.Empty() ? fans_[1]
                     : fans_[0].begun < fans_[1].begun ? fans_[0] : fans_[1];
        Close(place, tolerance);
        place.strokes.AddRun(stroke);
        place.begun = i;
    }
    Close(fans_[0], tolerance);
    Close(fans_[1], tolerance);
    return pieces_;
}

}  // namespace pf
