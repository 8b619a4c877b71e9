#include "prefs/prefs_mainwindow_standin.h"

#include "app/standin_log.h"
#include "app/startup_services_standin.h"

namespace pf {

void ShowOptions() { LogStandIn(QString("Options tab %1").arg(gDialogCode == 0 ? 1 : gDialogCode)); }
void ShowTipOfDay() { LogStandIn("TipOfDay"); }

}  // namespace pf
