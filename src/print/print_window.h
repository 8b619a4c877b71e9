#pragma once
// Stand-in for the print window until it is built.
#include "print/print_state.h"

namespace pf {

// Prints or previews gPrintItem; with "DrillPicture" or "RinkPicture" it saves
// the page picture to gDialogText.
void ShowPrintOptions();

}  // namespace pf
