#pragma once
// Stand-in for the printing globals the error report prints, until printing is built.
#include "print/print_mainwindow_standin.h"

#include <cstdint>

namespace pf::standin {

using pf::gPreviewing;                            // non-zero while a preview draws
extern int16_t gQuickPreview;
extern int16_t gPrintRinkBoxIndex, gPrintRTFIndex;  // page place 1..3 being drawn

}  // namespace pf::standin
