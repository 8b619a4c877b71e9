#pragma once
// Stand-in for the printing globals the error report prints, until printing is built.
#include "print/print_mainwindow_standin.h"
#include "render/surface_services.h"

#include <cstdint>

namespace pf::standin {

using pf::gPreviewing;                            // non-zero while a preview draws
using pf::gQuickPreview;                          // 1 or 2 while a quick drill preview shows
extern int16_t gPrintRinkBoxIndex, gPrintRTFIndex;  // page place 1..3 being drawn

}  // namespace pf::standin
