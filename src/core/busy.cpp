/*
 * Holds one shared flag; BusyScope notes its value before raising it, so an inner scope can leave
 * an outer one's intact.
 */
#include "core/busy.h"

namespace pf {

bool gBusy = false;

void BeginBusy() { gBusy = true; }
void EndBusy() { gBusy = false; }
void RestoreBusy(bool before) { gBusy = before; }

BusyScope::BusyScope(BusyAfter after) : before_(gBusy), after_(after) { BeginBusy(); }

BusyScope::~BusyScope() {
    if (after_ == BusyAfter::Lowered) EndBusy();
    else RestoreBusy(before_);
}

}  // namespace pf
