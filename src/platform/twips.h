#pragma once
// The windows' places and sizes are given in twips; 15 twips a pixel at 96 dpi.
#include <QRect>

namespace pf {

inline QRect Twips(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

}  // namespace pf
