#pragma once
// Places of the logo manager's controls: its designed twips in pixels, rounded.
#include "logos/picture_ops.h"

#include <QRect>

namespace pf {

inline int Px(int twips) { return RoundHalfEven(twips / 15.0); }

inline QRect TwipRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace pf
