#pragma once
// Free-hand strokes: the raw mouse positions of a stroke are thinned,
// smoothed and resampled into the point text of a free-hand line.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pf {

class BoxCanvas;

constexpr int kFreeHandCapacity = 6000;  // gFreeHandPoints 1..6000
constexpr int kCleanCapacity = 3000;     // scratch buffer of a cleaning pass

// gFreeHandPoints with gPointNo: points 1..pointNo (index 0 unused).
struct FreeHandBuffer {
    std::vector<std::array<int16_t, 2>> points =
        std::vector<std::array<int16_t, 2>>(kFreeHandCapacity + 2);
    int pointNo = 1;  // after a capture: one past the last point

    void Clear() { pointNo = 1; }
    // The capture: appends one raw point; a point past the buffer is ignored.
    void Capture(int16_t x, int16_t y);
};

void CleanLine_coarse(FreeHandBuffer& buffer);
void Subdivise_line(FreeHandBuffer& buffer);
void CleanLine_fine(FreeHandBuffer& buffer);

// Spacing of the resampled points of a free-hand line type, and whether the
// points are placed at exactly that spacing (else the stroke is thinned).
int FreeHandSpacing(int16_t lineType, bool& exactSpacing);

// Converts the captured stroke into point text "x1,y1,...,xn,yn,"; answers 1
// when the text holds at least three points, else 0. A stroke of one point
// gives an empty text and 0.
int16_t ConvertFreeHand(FreeHandBuffer& buffer, int16_t lineType, float rinkScale,
                        QString& pointText);

// Takes the dots the capture left on the rink box away: each captured point is
// set once more in green, in the box's draw mode (the capture's inverting pen).
void EraseTempFreeHand(const FreeHandBuffer& buffer, BoxCanvas& box);

}  // namespace pf
