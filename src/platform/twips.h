#pragma once
// The windows' places and sizes are given in twips; 15 twips a pixel at 96 dpi.
#include <QRect>

namespace pf {

constexpr int kTwipsPerPixel = 15;
// A window's designed height is its outer height, the title bar included;
// its inside, which Qt sizes, is this many pixels lower.
constexpr int kTitleBarPixels = 20;

inline QRect Twips(int left, int top, int width, int height) {
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

}  // namespace pf
