#pragma once
// Stand-in for the drill and practice templates until they are built.
#include <QString>
#include <cstdint>

namespace pf {

void ImpImportTempl();
void ImpPractTempl();
// The template picker: "Drill" or "Pract" in gDialogText; the chosen name, or
// "" when cancelled, comes back there.
void ShowTemplTransfer();
void ShowTemplates();

}  // namespace pf
