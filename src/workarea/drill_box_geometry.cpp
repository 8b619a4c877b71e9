/*
 * Works out, as plain values, where the sheet's parts lie for a toolbar height and scroll offset,
 * and which edit modes may zoom.
 */
#include "workarea/drill_box_geometry.h"

#include "core/edit_state.h"
#include "workarea/work_area_state.h"

#include <algorithm>

namespace pf {

DrillBoxLayout DrillBoxPlaces(double toolbarHeight, int16_t sheetScrollTop, double sheetHeight) {
    DrillBoxLayout layout;
    layout.formScaleTop = -toolbarHeight;
    layout.drillBox = {0, 0, kSheetWidth, sheetHeight};
    // With sheetScrollTop 50 the box's top edge shows sheet coordinate 50; the minimum of 2 keeps
    // the scale from being empty or negative.
    layout.drillBoxScale = {0, static_cast<double>(sheetScrollTop),
                            static_cast<double>(std::max(kSheetWidth, 2)), std::max(sheetHeight, 2.0)};
    layout.topShade = {-5, -8, 810, 40};
    layout.topShadeBackColor = kTopShadeColor;
    layout.topShadeBorderColor = 0;
    layout.vScroll = {780, static_cast<double>(sheetScrollTop), 12, sheetHeight};
    return layout;
}

bool ZoomAllowed(EditState editState) {
    return editState != c_ModePractice && editState != c_ModeImport;
}

}  // namespace pf
