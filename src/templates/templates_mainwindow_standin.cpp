#include "templates/templates_mainwindow_standin.h"

#include "app/call_trace.h"
#include "app/globals.h"
#include "app/standin_log.h"
#include "platform/dialogs.h"

namespace pf {

void ImpImportTempl() { LogStandIn("ImpImportTempl " + gDialogText); }
void ImpPractTempl() { LogStandIn("ImpPractTempl " + gDialogText); }

void ShowTemplTransfer() {
    LogStandIn("TemplTransfer " + gDialogText);
    gDialogText = InputBox(Tr("Nom du patron :", "Template name:"), "Puckforge");
}

void ShowTemplates() { LogStandIn("Templates"); }

}  // namespace pf
