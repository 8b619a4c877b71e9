#pragma once
// The main window's side of the work-area layout (src/workarea): the layout
// works out where the sheet, its fields and the sequence controls go, and the
// main window shows them.
#include "banks/open_drill_windows.h"
#include "practice/practice_header_box.h"
#include "workarea/work_area_procedures.h"
#include "workarea/work_area_redisplay.h"
#include "workarea/work_area_state.h"

namespace pf {

// The main window's side of the work-area procedures (main_form_side.cpp).
MainFormSide& MainFormWorkAreaSide();
// The given name of a control the layout names, as the window calls it.
const char* LayoutControlName(LayoutControl control);

// Connects the layout to the main window once it exists.
void ConnectWorkAreaToMainForm();

}  // namespace pf
