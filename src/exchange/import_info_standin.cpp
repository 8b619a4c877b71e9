/*
 * Holds the single definition of the two shared category names the header declares.
 */
#include "exchange/import_info_standin.h"

namespace pf::exchange_standin {

QString gImportCat1, gImportCat2;

}  // namespace pf::exchange_standin
