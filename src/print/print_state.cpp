#include "print/print_state.h"

namespace pf {

PrintRunState& PrintRun() {
    static PrintRunState state;
    return state;
}

QString gPrintRequest;
int16_t gPrintItem = 0;

}  // namespace pf
