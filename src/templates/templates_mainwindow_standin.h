#pragma once
// Stand-in for the drill and practice templates until they are built.
#include <QString>
#include <cstdint>

namespace pf {

void ImpImportTempl();
void ImpPractTempl();
// OK when the file exists in the templates folder and its version is 4.1 or
// lower; otherwise the message is shown and the error flag set.
void CheckTemplate(const QString& fileName, int16_t& value, int16_t& ok, int16_t& error);
// The template picker: "Drill" or "Pract" in gDialogText; the chosen name, or
// "" when cancelled, comes back there.
void ShowTemplTransfer();
void ShowTemplates();

}  // namespace pf
