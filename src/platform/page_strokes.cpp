#include "platform/page_strokes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace pf {

namespace {

// Page coordinates are far from overflowing a square: plain square roots
// (std::hypot guards against what cannot happen here, at many times the cost).
double Length(const QPointF& v) { return std::sqrt(v.x() * v.x() + v.y() * v.y()); }

double Distance(const QPointF& a, const QPointF& b) { return Length(a - b); }

// The square of the distance from p to the segment ab.
double SquaredDistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return QPointF::dotProduct(d, d);
}

// The run with its points in the order that faces the other run's.
QPolygonF Facing(const QPolygonF& run, const QPolygonF& other) {
    double same = 0, reversed = 0;
    const qsizetype n = run.size();
    for (qsizetype i = 0; i < n; ++i) {
        same += Distance(run[i], other[i]);
        reversed += Distance(run[n - 1 - i], other[i]);
    }
    if (reversed >= same) return run;
    QPolygonF turned(run.rbegin(), run.rend());
    return turned;
}

// Keeps the runs of a fan that show: runs of as many points, each point
// near the one before's, as the strokes that fill a head are. `anchor` is
// the last run drawn, `skipped` those left out since, the newest of them still
// `candidate` to be drawn when the fan turns or ends.
class FanThinner {
public:
    FanThinner(double reach, double tolerance, std::vector<QPolygonF>& out)
        : reach_(reach), tolerance_(tolerance), out_(out) {}

    void Add(const QPolygonF& run) {
        if (anchor_ && anchor_->size() == run.size()) {
            const QPolygonF r = Facing(run, *anchor_);
            // A long fan keeps a stroke now and then: each stroke is checked
            // against the few left out since the last kept one, not against all.
            if (Near(r) && skipped_.size() < kMostSkipped && SkippedLieBetween(r)) {
                if (candidate_) skipped_.push_back(*candidate_);
                candidate_ = r;
                return;
            }
            if (candidate_) {
                const QPolygonF last = *candidate_;
                Draw(last);
                const QPolygonF t = Facing(run, last);
                if (Near(t)) {
                    candidate_ = t;
                    return;
                }
            }
        }
        End();
        Draw(run);
    }

    void End() {
        if (candidate_) Draw(*candidate_);
        anchor_.reset();
        candidate_.reset();
        skipped_.clear();
    }

private:
    bool Near(const QPolygonF& r) const {
        for (qsizetype i = 0; i < r.size(); ++i)
            if (Distance(r[i], (*anchor_)[i]) > reach_) return false;
        return true;
    }

    // Every run left out, and the candidate, between the anchor and `r`:
    // each of their points within the tolerance of the anchor's and r's.
    bool SkippedLieBetween(const QPolygonF& r) const {
        const auto between = [&](const QPolygonF& k) {
            for (qsizetype i = 0; i < k.size(); ++i)
                if (SquaredDistanceToSegment(k[i], (*anchor_)[i], r[i]) > tolerance_ * tolerance_) return false;
            return true;
        };
        if (candidate_ && !between(*candidate_)) return false;
        return std::all_of(skipped_.begin(), skipped_.end(), between);
    }

    void Draw(const QPolygonF& run) {
        out_.push_back(run);
        anchor_ = run;
        candidate_.reset();
        skipped_.clear();
    }

    static constexpr size_t kMostSkipped = 8;
    double reach_, tolerance_;
    std::vector<QPolygonF>& out_;
    std::optional<QPolygonF> anchor_, candidate_;
    std::vector<QPolygonF> skipped_;
};

}  // namespace

QPolygonF SimplifiedRun(const QPolygonF& run, double tolerance) {
    if (run.size() <= 2) return run;
    std::vector<bool> keep(size_t(run.size()), false);
    keep.front() = keep.back() = true;
    std::vector<std::pair<qsizetype, qsizetype>> spans{{0, run.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        // The point farthest from the chord (from its start when it has no length).
        const QPointF a = run[first], chord = run[last] - a;
        const double length = Length(chord);
        double farthest = -1;
        qsizetype at = -1;
        for (qsizetype i = first + 1; i < last; ++i) {
            const QPointF v = run[i] - a;
            const double d = length == 0 ? Length(v) : std::abs(chord.x() * v.y() - chord.y() * v.x()) / length;
            if (d > farthest) farthest = d, at = i;
        }
        if (at < 0 || farthest <= tolerance) continue;
        keep[size_t(at)] = true;
        spans.push_back({first, at});
        spans.push_back({at, last});
    }
    QPolygonF kept;
    kept.reserve(run.size());
    for (qsizetype i = 0; i < run.size(); ++i)
        if (keep[size_t(i)]) kept << run[i];
    return kept;
}

namespace {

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
int StripTurn(const QPolygonF& a, const QPolygonF& b) {
    const QPointF q[4] = {a[0], b[0], b[1], a[1]};
    bool left = false, right = false;
    for (int k = 0; k < 4; ++k) {
        const double c = Cross(q[k], q[(k + 1) % 4], q[(k + 2) % 4]);
        left |= c > 0;
        right |= c < 0;
    }
    return left == right ? 0 : left ? 1 : -1;
}

double SignedArea(const QPolygonF& p) {
    double twice = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QPointF& a = p[i];
        const QPointF& b = p[(i + 1) % p.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

// The ground a fan covers: one side along the strokes' first ends, back along
// their last ends, each side without the points within the tolerance of it.
QPolygonF OutlineOf(const std::vector<QPolygonF>& fan, double tolerance) {
    QPolygonF first, last;
    for (const QPolygonF& stroke : fan) first << stroke.first(), last << stroke.last();
    QPolygonF outline = SimplifiedRun(first, tolerance);
    const QPolygonF back = SimplifiedRun(last, tolerance);
    for (qsizetype i = back.size() - 1; i >= 0; --i) outline << back[i];
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

}  // namespace

DevicePieces PiecesForDevice(const std::vector<QPolygonF>& runs, double penWidth, double tolerance) {
    DevicePieces out;
    const std::vector<QPolygonF> thinned = ThinnedRuns(runs, penWidth, tolerance);
    const double reach = ReachOf(penWidth, tolerance);
    if (reach < tolerance) {
        out.strokes = thinned;
        return out;
    }
    const auto near = [&](const QPolygonF& a, const QPolygonF& b) {
        return Distance(a[0], b[0]) <= reach && Distance(a[1], b[1]) <= reach;
    };
    // A fan: strokes each within reach of the one before, the strips between
    // them all convex and turning one way. Two are followed at once, for the
    // heads filled left and right of their axis by turns; the strokes of one
    // pen may reach the device in any order.
    struct Fan {
        std::vector<QPolygonF> strokes;
        int turn = 0;
        size_t begun = 0;
    };
    Fan fans[2];
    const auto close = [&](Fan& fan) {
        if (fan.strokes.size() >= 3) out.outlines.push_back(OutlineOf(fan.strokes, tolerance));
        else out.strokes.insert(out.strokes.end(), fan.strokes.begin(), fan.strokes.end());
        fan = Fan{};
    };
    const auto extend = [&](Fan& fan, const QPolygonF& stroke) {
        if (fan.strokes.empty()) return false;
        const QPolygonF next = Facing(stroke, fan.strokes.back());
        const int t = near(next, fan.strokes.back()) ? StripTurn(fan.strokes.back(), next) : 0;
        if (t == 0 || (fan.turn != 0 && t != fan.turn)) return false;
        fan.turn = t;
        fan.strokes.push_back(next);
        return true;
    };
    for (size_t i = 0; i < thinned.size(); ++i) {
        const QPolygonF& stroke = thinned[i];
        if (stroke.size() != 2) {
            out.strokes.push_back(stroke);
            continue;
        }
        if (extend(fans[0], stroke) || extend(fans[1], stroke)) continue;
        // A new fan in a free place, or in the place of the older one.
        Fan& place = fans[0].strokes.empty() ? fans[0]
                     : fans[1].strokes.empty() ? fans[1]
                     : fans[0].begun < fans[1].begun ? fans[0] : fans[1];
        close(place);
        place.strokes.push_back(stroke);
        place.begun = i;
    }
    close(fans[0]);
    close(fans[1]);
    return out;
}

std::vector<QPolygonF> ThinnedRuns(const std::vector<QPolygonF>& runs, double penWidth, double tolerance) {
    const double reach = ReachOf(penWidth, tolerance);
    std::vector<QPolygonF> out;
    out.reserve(runs.size());
    FanThinner fan(reach, tolerance, out);
    for (const QPolygonF& run : runs) {
        const QPolygonF simplified = SimplifiedRun(run, tolerance);
        // A dot, and every run of a pen too thin to leave any out, as it is.
        if (reach < tolerance || simplified.size() < 2 || Distance(simplified.first(), simplified.last()) <= tolerance) {
            fan.End();
            out.push_back(simplified);
            continue;
        }
        fan.Add(simplified);
    }
    fan.End();
    return out;
}

namespace {
size_t Slot(uint64_t key, size_t mask) {
    const uint64_t h = key * 0x9E3779B97F4A7C15ull;
    return size_t(h ^ (h >> 32)) & mask;
}
}  // namespace

bool StrokeSet::Insert(uint64_t key) {
    if ((count_ + 1) * 2 > keys_.size()) Grow();
    const size_t mask = keys_.size() - 1;
    for (size_t i = Slot(key, mask);; i = (i + 1) & mask) {
        if (stamps_[i] != stamp_) {
            stamps_[i] = stamp_;
            keys_[i] = key;
            ++count_;
            return true;
        }
        if (keys_[i] == key) return false;
    }
}

void StrokeSet::Clear() {
    count_ = 0;
    if (++stamp_ == 0) {  // every stamp used: the slots are marked free again
        std::fill(stamps_.begin(), stamps_.end(), 0u);
        stamp_ = 1;
    }
}

void StrokeSet::Grow() {
    std::vector<uint64_t> keys;
    for (size_t i = 0; i < keys_.size(); ++i)
        if (stamps_[i] == stamp_) keys.push_back(keys_[i]);
    const size_t size = std::max<size_t>(64, keys_.size() * 2);
    keys_.assign(size, 0);
    stamps_.assign(size, 0u);
    stamp_ = 1;
    count_ = 0;
    for (uint64_t key : keys) Insert(key);
}

}  // namespace pf
