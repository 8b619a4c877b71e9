#pragma once
// The import review's global the error report prints; it lives in the import
// stand-in.
#include "exchange/exchange_mainwindow_standin.h"

namespace pf::standin {

using pf::gImportSlot;  // slot shown while an import is reviewed

}  // namespace pf::standin
