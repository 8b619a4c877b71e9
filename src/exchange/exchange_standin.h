#pragma once
// Stand-in for the import review's global the error report prints, until the
// import of exchange files is built.
#include <cstdint>

namespace pf::standin {

extern int16_t gImportSlot;  // slot shown while an import is reviewed

}  // namespace pf::standin
