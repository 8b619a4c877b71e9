#pragma once
// Stand-in for what the drill model uses of the import of exchange files: the
// import review's category names.
#include <QString>

namespace pf {

extern QString gImportCat1, gImportCat2;

}  // namespace pf
