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
extern double gTmpVar;    // scratch: the last answer of a message box, the line type of an arrow head

// Values that start-up leaves for the rest of the program.
extern float gLastRunVersion;    // version of the previous run, 0 on a first run
extern int16_t gImportPending;   // 1 while a handed-over file waits for its import

// Shared results of small dialogs.
extern int16_t gDialogCode;
extern QString gDialogText;

}  // namespace pf
