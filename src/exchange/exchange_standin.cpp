/*
 * Defines one 16-bit global that starts at 0.
 */
#include "exchange/exchange_standin.h"

namespace pf::standin {

int16_t gImportSlot = 0;

}  // namespace pf::standin
