#pragma once
// The drill editor's position globals that the error report prints, under the
// names start-up's code reaches them by; they live in the editor's stand-in.
#include "editor/editor_mainwindow_standin.h"

namespace pf::standin {

using pf::gLineNo;
using pf::gObjectNo;
using pf::gTextNo;
using pf::gPointNo;
using pf::gSelectedNo;
using pf::gHandleNo;
using pf::gFreeHandMode;

}  // namespace pf::standin
