#pragma once
// Stand-in for the drill model's ShowVScrollBar until the main window's scroll
// bar exists: the same arithmetic on a plain record of the bar.
#include <cstdint>
#include <functional>

namespace pf::model_standin {

struct ScrollBarState {
    bool visible = false, enabled = false;
    int16_t max = 0, min = 0, smallChange = 1, largeChange = 1, value = 0;
};

// The maximum becomes maximum - drillBoxHeight, at least 30 (written back). With
// show -1 the bar is set up at position and shown; otherwise it is hidden, the
// sheet's offset goes to 0 and the drill box is placed again.
void ShowVScrollBar(ScrollBarState& bar, int16_t show, int16_t& maximum, int16_t position,
                    double drillBoxHeight, const std::function<void()>& setDrillBoxOffset);

}  // namespace pf::model_standin
