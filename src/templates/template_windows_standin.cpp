/*
 * Writes a log entry for each template command instead of carrying it out; the import entries
 * append gDialogText.
 */
#include "templates/template_windows.h"

#include "core/call_trace.h"
#include "core/globals.h"
#include "core/standin_log.h"

namespace pf {

void ImpImportTempl() { LogStandIn("ImpImportTempl " + gDialogText); }
void ImpPractTempl() { LogStandIn("ImpPractTempl " + gDialogText); }

void ShowTemplates() { LogStandIn("Templates"); }

}  // namespace pf
