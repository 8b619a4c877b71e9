/*
 * Defines the two print box indexes, both starting at 0.
 */
#include "print/print_standin.h"

namespace pf::standin {

int16_t gPrintRinkBoxIndex = 0, gPrintRTFIndex = 0;

}  // namespace pf::standin
