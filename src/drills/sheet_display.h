#pragma once
// Small services that prepare the main window's sheet for a new drawing or
// hide it.
#include <cstdint>

namespace pf {

// Empties and hides every control of the sheet, with neutral fonts and places.
void ClearDisplay();
// Hides and disables the sheet's controls, keeping their content.
void HideDisplay();
// Hides the rink picture box and the label under it.
void HideRinkThings();
// Places the rink picture box from items 1..4 of the current slot (only while
// the main window is active).
void ResizeRink();
// Shows the sheet's scroll bar for the sheet height `maximum` (written back as
// the scroll range) at `value`.
void ShowVScrollBar(int16_t& maximum, int16_t value);
// Hides it; the sheet is back at its top.
void HideVScrollBar();
// The main window at its normal state, 800 x 557 pixels.
void ForceMainTo800();
// Shows on the sheet's controls what the sheet record says (drills/sheet_record.h).
void ShowSheetRecord();

}  // namespace pf
