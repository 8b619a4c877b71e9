/*
 * Holds the single sheet record that the drill code shares, and works out the scroll bar's range
 * and steps from the heights of the sheet and the drill box.
 */
#include "drills/sheet_record.h"

#include "core/main_window_state.h"
#include "model/drill_sequences.h"
#include "model/number_text.h"
#include "workarea/work_area_procedures.h"
#include "workarea/work_area_state.h"

#include <algorithm>

namespace pf {

SheetRecord& TheSheetRecord() {
    static SheetRecord record;
    return record;
}

void SetUpVScrollBar(ScrollBarState& bar, bool show, int16_t& maximum, int16_t position,
                     double drillBoxHeight) {
    // A sheet of 1000 in a box of 400 gives 600, with steps of 20 and 60; the lower limit of 30
    // keeps the small step from falling to 0.
    maximum = std::max<int16_t>(ToInt16(maximum - drillBoxHeight), 30);
    if (show) {
        bar.max = maximum;
        bar.min = 0;
        bar.smallChange = ToInt16(maximum / 30.0);
        bar.largeChange = ToInt16(maximum / 10.0);
        bar.value = std::clamp<int16_t>(position, bar.min, bar.max);
        bar.visible = bar.enabled = true;
    } else {
        bar.visible = bar.enabled = false;
        gSheetScrollTop = 0;
        SetDrillBoxOffset();
    }
}

}  // namespace pf
