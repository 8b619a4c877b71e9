#pragma once
// Stand-in for the print window until printing is built.
#include <QString>
#include <cstdint>

namespace pf {

extern int16_t gPrintItem;
extern QString gPrintRequest;
extern int16_t gPreviewing;
extern int16_t gPrintRinkBoxIndex, gPrintRTFIndex;  // page place 1..3 being drawn

// Prints or previews gPrintItem; with "DrillPicture" or "RinkPicture" it saves
// the page picture to gDialogText.
void ShowPrintOptions();

}  // namespace pf
