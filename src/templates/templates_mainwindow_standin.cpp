/*
 * Answers the template commands with one log entry each, two of them adding the current
 * gDialogText.
 */
#include "templates/templates_mainwindow_standin.h"

#include "app/call_trace.h"
#include "app/globals.h"
#include "app/standin_log.h"

namespace pf {

void ImpImportTempl() { LogStandIn("ImpImportTempl " + gDialogText); }
void ImpPractTempl() { LogStandIn("ImpPractTempl " + gDialogText); }

void ShowTemplates() { LogStandIn("Templates"); }

}  // namespace pf
