#pragma once
// Stand-in for the drill and practice templates until they are built.
#include <QString>
#include <cstdint>

namespace pf {

void ImpImportTempl();
void ImpPractTempl();
void ShowTemplates();

}  // namespace pf
