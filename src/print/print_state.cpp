/*
 * Holds the run's print state in one object built on first use, plus the chosen item slot.
 */
#include "print/print_state.h"

namespace pf {

PrintRunState& PrintRun() {
    static PrintRunState state;
    return state;
}

int16_t gPrintItem = 0;

void ChoosePrintRequest(const QString& request) { PrintRun().gPrintRequest = request; }
void ChoosePrintItem(int16_t slot) { gPrintItem = slot; }

}  // namespace pf
