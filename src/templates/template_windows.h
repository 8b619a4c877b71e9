#pragma once
// The template imports the main window's import command runs, and the
// template manager.
#include <QString>

namespace pf {

// The drill template of the exchange file at `path` (an exchange container of
// any version, or the older text form) brought into the templates folder under
// a name the user chooses, and opened in the work area.
void ImpImportTempl(const QString& path);
// The older text form of the exchange file at `path`.
void ImpImportTempl_v3(const QString& path);
// The practice template of the exchange file at `path` brought into the
// templates folder under a name the user chooses.
void ImpPractTempl(const QString& path);
// The template manager, modal.
void ShowTemplates();

}  // namespace pf
