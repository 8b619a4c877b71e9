#include "exchange/import_review.h"

namespace pf {

QString gImportCat1, gImportCat2;

}  // namespace pf
