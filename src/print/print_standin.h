#pragma once
// Stand-in for the printing globals the error report prints, until printing is built.
#include <cstdint>

namespace pf::standin {

extern int16_t gPreviewing, gQuickPreview;        // non-zero while a preview draws
extern int16_t gPrintRinkBoxIndex, gPrintRTFIndex;  // page place 1..3 being drawn

}  // namespace pf::standin
