// Stand-in for the drill transfer window and the drill-collection composer
// until they are built: each call is recorded, nothing is shown.
#include "banks/drill_transfer.h"

#include "core/standin_log.h"

namespace pf {

void ShowDrillDBTransfer() { LogStandIn("DrillDBTransfer"); }
void ShowCreatePackage() { LogStandIn("CreatePackage"); }

}  // namespace pf
