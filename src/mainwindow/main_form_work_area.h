#pragma once
// The main window's side of the work-area layout: the layout works out where
// the sheet, its fields and the sequence controls go, and the main window
// shows them.
#include "model/drill_sequences.h"
#include "banks/open_drill_windows.h"
#include "mainwindow/work_area_procedures.h"
#include "mainwindow/work_area_redisplay.h"
#include "core/work_area_state.h"
#include "practice/practice_header_box.h"

#include <cstdint>

namespace pf {

extern int16_t gRedisplayCount;  // how often the main window showed a laid-out sheet

// Shows the sheet the layout has just worked out for the current slot: the
// sheet records of the drill model, and the main window when it exists.
void ShowSheetOnMainForm();

// Brings the redisplay's state up to date from the program's globals (the
// redisplay does so at entry unless a test installed its own state).
void ReadRedisplayState();

// The main window's side of the work-area procedures (main_form_side.cpp).
MainFormSide& MainFormWorkAreaSide();

// Connects the layout to the main window once it exists.
void ConnectWorkAreaToMainForm();

// Keeps the drill's count of sequences at least the sequence of slot.
void SetNumberOfSeqs(int16_t slot);

}  // namespace pf
