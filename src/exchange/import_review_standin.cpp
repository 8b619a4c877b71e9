#include "exchange/import_review.h"

namespace pf {

QString gImportCat1, gImportCat2;

// No import runs yet, so no imported drill can conflict.
void ImpCheckConflit(int16_t& bankDrill, int16_t) { bankDrill = 0; }

}  // namespace pf
