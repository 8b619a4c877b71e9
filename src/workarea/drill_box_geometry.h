#pragma once
// Where the sheet lies: the drill box below the toolbar, its top shade and its
// scroll bar, and how the sheet scrolls by moving the drill box's origin.
#include "core/edit_state_fwd.h"

#include <cstdint>

namespace pf {

struct BoxRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const BoxRect&) const = default;
};
struct DrillBoxScale {
    double scaleLeft = 0, scaleTop = 0, scaleWidth = 792, scaleHeight = 340;
    bool operator==(const DrillBoxScale&) const = default;
};
struct DrillBoxLayout {
    double formScaleTop = 0;  // the main window's ScaleTop: minus the toolbar's height
    BoxRect drillBox;
    DrillBoxScale drillBoxScale;
    BoxRect topShade;
    uint32_t topShadeBackColor = 0;
    uint32_t topShadeBorderColor = 0;
    BoxRect vScroll;
};

constexpr int kSheetWidth = 792;   // sheet units across the drill box
constexpr int kSheetHeight = 340;  // sheet units down its visible part in a window of the standard size
constexpr uint32_t kTopShadeColor = 0xE0E0E0;

// The places SetDrillBoxOffset gives, for a toolbar height, a scroll offset and
// the height of the sheet's visible part (kSheetHeight, or more in a window
// taller than the standard size).
DrillBoxLayout DrillBoxPlaces(double toolbarHeight, int16_t sheetScrollTop, double sheetHeight = kSheetHeight);

// The zoomed layout applies in the drill modes, not in practice mode or import review.
bool ZoomAllowed(EditState editState);

}  // namespace pf
