/*
 * Works out the tutorial box's geometry from plain numbers, without widgets or any state kept
 * between calls. One function places text and buttons, two give the arrow heads and opening sizes,
 * and one finds the link at a pointer height.
 */
#include "tutorial/tutorial_box_layout.h"

#include "tutorial/tutorial_step.h"

#include <algorithm>
#include <cmath>

namespace pf {

TutBoxLayout LayOutTutBox(const TutorialStep& s) {
    TutBoxLayout layout;
    const double W = s.GBLarg, H = s.GBHaut, w = s.BTLarg, h = s.BTHaut;
    const double right = W - w - kTutTextInset, bottom = H - h - kTutTextInset;
    switch (s.Position) {
    case 1: layout.text = QRectF(kTutTextInset, kTutTextInset, w, h); break;
    case 2: layout.text = QRectF(right, kTutTextInset, w, h); break;
    case 3: layout.text = QRectF(kTutTextInset, bottom, w, h); break;
    case 4: layout.text = QRectF(right, bottom, w, h); break;
    // One inset is already taken off: with W 200 and w 150, right is 47 and the text starts at
    // 23.5.
    case 5: layout.text = QRectF(right / 2, bottom / 2, w, h); break;
    default: break;
    }
    const bool shown[4] = {s.ButBack, s.ButCancel, s.ButCont, s.ButMenu};
    const int n = int(std::count(std::begin(shown), std::end(shown), true));
    // Hidden buttons leave no gap. Two buttons under a text 220 wide, with no offset, start at 56
    // and 110.
    int x = s.ButOffset + int(std::nearbyint((w - kTutButtonPitch * n) / 2.0));
    for (int b = 0; b < 4; ++b) {
        if (!shown[b]) continue;
        layout.buttonLeft[size_t(b)] = x;
        x += kTutButtonPitch;
    }
    return layout;
}

std::array<QLineF, 2> ArrowHead(double x1, double y1, double x2, double y2) {
    const double dx = x1 - x2, dy = y1 - y2;
    double a = 0;
    // A vertical shaft would divide by zero. Drawn downward it gets 90, so the strokes at 120 and
    // 60 degrees point back up.
    if (dx == 0) a = dy < 0 ? 90 : 270;
    else a = std::atan((y2 - y1) / dx) * 180 / 3.14159265359;
    const double b1 = dx >= 0 ? a + 30 : a + 210;
    const double b2 = dx >= 0 ? a - 30 : a + 150;
    std::array<QLineF, 2> strokes;
    int k = 0;
    for (double b : {b1, b2}) {
        const double r = b * 0.0174533;
        strokes[size_t(k++)] = QLineF(x2, y2, std::floor(x2 + kTutHeadLength * std::cos(r)),
                                      std::floor(y2 - kTutHeadLength * std::sin(r)));
    }
    return strokes;
}

std::vector<QSize> OpeningFrames(int width, int height) {
    int dx = int(std::nearbyint((width - 10) / 5.0));
    const int dy = int(std::nearbyint((height - 10) / 5.0));
    // A box a few pixels from 10 wide would never grow: it grows one pixel a frame.
    if (dx == 0) dx = width >= 10 ? 1 : -1;
    std::vector<QSize> frames;
    int h = 10;
    // Width alone ends the loop. For 103 by 60 the widths are 10, 29, 48, 67 and 86.
    for (int x = 10; dx > 0 ? x <= width : x >= width; x += dx) {
        h += dy;
        frames.push_back(QSize(std::max(x, 2), std::max(h, 1)));
    }
    return frames;
}

std::optional<int> LinkAt(const TutorialStep& s, double y) {
    std::optional<int> found;
    for (int k = 0; k < 5; ++k) {
        if (s.MenuButVisi[size_t(k)] == 0) continue;
        const double line = s.MenuButLine[size_t(k)];
        // Both limits are exclusive, and a later match replaces an earlier one.
        if (line - kTutLinkBand < y && y < line + kTutLinkBand) found = k;
    }
    return found;
}

}  // namespace pf
