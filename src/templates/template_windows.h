#pragma once
// The template imports the main window's import command runs, and the
// template manager.
#include <QString>

namespace pf {

// The drill template of the exchange file named by gDialogText (an exchange
// container of any version, or the older text form) brought into the templates
// folder under a name the user chooses, and opened in the work area.
void ImpImportTempl();
// The older text form of the exchange file of gDialogText.
void ImpImportTempl_v3();
// The practice template of the exchange file named by gDialogText brought into
// the templates folder under a name the user chooses.
void ImpPractTempl();
// The template manager, modal.
void ShowTemplates();

}  // namespace pf
