#pragma once
// What is left of the program-wide scratch values: the answers of the small
// dialogs, two values the error report prints, and what the start-up learns of
// the previous run and of a handed-over file. The language is in
// core/language.h, the program's folders and file names in
// core/program_files.h, the busy gate in core/busy.h.
#include <QString>
#include <cstdint>

namespace pf {

extern QString gTempStr;   // status of the last registry write, among other scratch uses
extern double gTmpVarA;    // two scratch values the error report prints
extern double gTmpVarB;

// Values that start-up leaves for the rest of the program.
extern float gLastRunVersion;    // version of the previous run, 0 on a first run
extern bool gImportPending;   // 1 while a handed-over file waits for its import

// The file the import command imports next: its content kind (1 drills,
// 2 practice, 3 drill template, 4 practice template, 5 drill collection, 0 none)
// and its path. Written by the import command from the import browser's choice
// and by the hand-off of a second start, which may queue a file during a review.
extern int16_t gDialogCode;
extern QString gDialogText;

}  // namespace pf
