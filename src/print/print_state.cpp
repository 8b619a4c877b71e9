#include "print/print_state.h"

namespace pf {

PrintOptionsState gPrintOptions;
float gPrintPageWidth = kPicturePageWidth, gPrintPageHeight = kPicturePageHeight;
QString gPrintRequest;
int16_t gPrintItem = 0;
int16_t gPrintRinkBoxIndex = 0, gPrintRTFIndex = 0;
int16_t gPrevBkMode = 0;

}  // namespace pf
