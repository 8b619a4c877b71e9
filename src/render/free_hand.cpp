/*
 * Turns raw captured positions into the point text of a free-hand line. A stroke is gathered by
 * Capture, then ConvertFreeHand thins it coarsely, doubles its points twice with smoothing, thins
 * it finely and resamples it by line type. All passes rewrite the same buffer from index 1, so the
 * raw stroke is gone afterwards. While capturing, pointNo is one past the last point; after the
 * coarse pass it is the index of the last point.
 */
#include "render/free_hand.h"

#include "core/call_trace.h"
#include "platform/box_canvas.h"
#include "model/number_text.h"

#include <cmath>

namespace pf {
namespace {

// The two doublings make four points of each point the coarse pass keeps.
constexpr int kMaxBeforeDoubling = kFreeHandCapacity / 4;

float Distance(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

// One thinning pass: a point is kept when it lies at least `threshold` from
// the last kept one; point `forcedLast` is kept whatever its distance.
void CleanLine(FreeHandBuffer& b, float threshold, int lastIndex, int forcedLast) {
    std::vector<std::array<int16_t, 2>> kept;
    kept.reserve(std::min(lastIndex, kCleanCapacity) + 1);
    kept.push_back(b.points[1]);
    std::array<int16_t, 2> c = b.points[1];
    // The pass ends once kCleanCapacity points are kept, so on a longer stroke the rest is
    // dropped, the forced point included.
    for (int j = 2; j <= lastIndex && int(kept.size()) < kCleanCapacity; ++j) {
        const auto& p = b.points[j];
        if (Distance(c[0], c[1], p[0], p[1]) >= threshold) {
            kept.push_back(p);
            c = p;
        } else if (j == forcedLast) {
            // The reference point c stays where it was, so a point after the forced one is still
            // measured from the last point kept by distance.
            kept.push_back(p);
        }
    }
    for (size_t i = 0; i < kept.size(); ++i) b.points[i + 1] = kept[i];
    b.pointNo = int(kept.size());
}

QString PointText(float x, float y) { return PlainSingle(x) + u',' + PlainSingle(y); }

}  // namespace

void FreeHandBuffer::Capture(int16_t x, int16_t y) {
    if (pointNo > kFreeHandCapacity) return;
    points[pointNo] = {x, y};
    ++pointNo;
}

int FreeHandSpacing(int16_t lineType, bool& exactSpacing) {
    exactSpacing = true;
    switch (lineType) {
        case 51: exactSpacing = false; return 3;
        case 52: return 2;
        case 53: case 59: return 8;
        case 54: case 60: case 56: return 6;
        default: exactSpacing = false; return 0;
    }
}

void CleanLine_coarse(FreeHandBuffer& b) {
    ProcTrace trace("CleanLine_coarse");
    // Converts the capture's one-past-the-end count into a last index; an empty capture leaves
    // pointNo at 0.
    const int last = std::min(b.pointNo - 1, kFreeHandCapacity);
    if (last < 1) { b.pointNo = 0; return; }
    CleanLine(b, 10.0f, last, last);
}

void CleanLine_fine(FreeHandBuffer& b) {
    ProcTrace trace("CleanLine_fine");
    if (b.pointNo < 1) return;
    CleanLine(b, 2.0f, b.pointNo, b.pointNo - 1);
}

void Subdivise_line(FreeHandBuffer& b) {
    // The loop below reads index 2 * n + 1, so that slot must exist even though it holds no point
    // of the stroke.
    ProcTrace trace("Subdivise_line");
    const int n = b.pointNo;
    if (n < 2 || 2 * n + 1 >= int(b.points.size())) return;
    const float w = 0.999f;
    const auto qn = b.points[n];
    // Running downwards lets the doubling work in place: slots 2 * bi and 2 * bi - 1 lie above the
    // points still to be read.
    for (int bi = n; bi >= 2; --bi) {
        const auto qb = b.points[bi];
        const auto qprev = b.points[bi - 1];
        b.points[2 * bi] = qb;
        for (int k = 0; k < 2; ++k)
            b.points[2 * bi - 1][k] = int16_t(std::floor((float(qprev[k]) + float(qb[k])) / 2.0f));
        for (int k = 0; k < 2; ++k) {
            const float sum = float(b.points[2 * bi + 1][k]) + float(b.points[2 * bi - 1][k]);
            // Pulls the old point almost wholly to the mean of the midpoints on either side: x
            // values 0, 10, 30 become 0, 5, 5, 12, 20, 30.
            b.points[2 * bi][k] = ToInt16(sum * w / 2.0f + float(qb[k]) * (1.0f - w));
        }
    }
    b.pointNo = 2 * n;
    // The loop mixed the last point with the unused slot beyond it, so its saved value is put
    // back.
    b.points[2 * n] = qn;
    b.points[2] = b.points[3];
}

int16_t ConvertFreeHand(FreeHandBuffer& b, int16_t lineType, float rinkScale, QString& pointText) {
    ProcTrace trace("ConvertFreeHand");
    CleanLine_coarse(b);
    // A click without movement is no stroke.
    if (b.pointNo < 2) {
        pointText.clear();
        return 0;
    }
    // Keep the two doublings inside the buffer: the stroke is cut to what it holds.
    if (b.pointNo > kMaxBeforeDoubling) b.pointNo = kMaxBeforeDoubling;
    Subdivise_line(b);
    Subdivise_line(b);
    CleanLine_fine(b);

    bool exact = false;
    // The spacing is cut to a whole number. If it becomes 0, the s > 0 test below keeps the exact
    // branch from stepping by nothing on the same k forever.
    const float s = float(ToInt16(float(FreeHandSpacing(lineType, exact)) * rinkScale));
    float lx = b.points[1][0];
    float ly = b.points[1][1];
    QString text = PointText(lx, ly);
    int count = 1;
    for (int k = 2; k <= b.pointNo; ++k) {
        const float px = b.points[k][0];
        const float py = b.points[k][1];
        const float d = Distance(lx, ly, px, py);
        if (!exact) {
            if (d >= s) {
                text += u',' + PointText(px, py);
                lx = px; ly = py; ++count;
            }
        } else if (d == s) {
            text += u',' + PointText(px, py);
            lx = px; ly = py; ++count;
        } else if (d > s && s > 0.0f) {
            // The point at exactly s from the last one, towards point k;
            // point k is then examined again.
            NoteProc("XYfromLineStartFree");
            // With s = 6, last point (0, 0) and point k at (20, 0), this adds x = 6, 12 and 18;
            // the remaining 2 carries over to the next k, and is dropped at the end of the stroke.
            lx = lx + s * (px - lx) / d;
            ly = ly + s * (py - ly) / d;
            text += u',' + PointText(lx, ly);
            ++count;
            --k;
        }
    }
    pointText = text + u',';
    return count >= 3 ? 1 : 0;
}

// Relies on pointNo being one past the last point, so it belongs before ConvertFreeHand, which
// also replaces the captured positions.
void EraseTempFreeHand(const FreeHandBuffer& buffer, BoxCanvas& box) {
    NoteProc("EraseTempFreeHand");
    box.SetForeColor(0x00FF00);
    for (int n = 1; n < buffer.pointNo; ++n) box.PSet(buffer.points[n][0], buffer.points[n][1]);
}

}  // namespace pf
