#pragma once
// The windows of the imports, as the imports open them. Each lives in a file
// of its own (*_form.cpp); this header names only what opens them, so that the
// procedures calling them stay free of window code.
#include "exchange/drill_import.h"

namespace pf {

// ImportDrill, the drill import options: modal. Answers the option chosen
// (kImportCancelled when cancelled or refused); with the automatic save the
// bank chosen there is the current bank and the main window's.
DrillImportOption ShowImportDrillOptions();

}  // namespace pf
