#pragma once
// The call trace: every procedure pushes its name on entry and pops it on exit,
// so the error report can name the chain of procedures that led to an error.
#include "core/edit_state_fwd.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace pf {

constexpr int kTraceStackSize = 21;
constexpr int kTraceLogSize = 200;

extern int16_t gDebugMode;       // diagnostic switch: 0 off, 1 on

// Where the program is, for the error report: the marker a step sets as it
// goes, and the last small drawing procedure entered (it pushes nothing).
void MarkStep(const QString& marker);
const QString& StepMarker();
void NoteProc(const QString& name);
// The same for a name written in the program's text (a string literal).
void NoteProc(const char* literal);
const QString& LastProc();

// Two numbers a step leaves for the error report (where a layout or a
// placement stood), printed on the report's line after the trace.
struct ReportValues {
    double A = 0, B = 0;
};
extern ReportValues gReportValues;

// The trace itself, changed only by the procedures below.
struct CallTraceState {
    std::array<QString, kTraceStackSize> gTraceStack;  // the TraceStack, outermost at 0
    int16_t gTraceDepth = 0;
    std::array<QString, kTraceLogSize + 1> gTraceLog;  // exit lines, entries 1..200
    int16_t gTraceLogCount = 0;
};
const CallTraceState& CallTrace();
// The start-up, once the tables are made: the depth back to 0.
void ResetTraceDepth();
// The log of exit lines emptied.
void ClearTraceLog();

// Pushes name; with a full stack raises error 9 and changes nothing.
void dbgProcIn(const QString& name);
// Pops the innermost name; with the diagnostic mode on records the exit line.
void dbgProcOut();

// Sign-place form of a number: a blank in front when it is not negative.
QString SignPlace(int value);

// The trace as it stood when the last error unwound it, innermost last.
// Empty when no error is pending.
const QStringList& TraceAtError();
void ClearTraceAtError();
// The trace as it stands now, outermost first.
QStringList CurrentTrace();

// One guard at the top of each procedure: pushes on construction, pops on every
// way out. When an error unwinds it, the trace is kept for the report first.
class ProcTrace {
public:
    explicit ProcTrace(const QString& name);
    // A name written in the program's text (a string literal): made into a
    // string once, however often the procedure is entered.
    explicit ProcTrace(const char* literal);
    ~ProcTrace();
    ProcTrace(const ProcTrace&) = delete;
    ProcTrace& operator=(const ProcTrace&) = delete;

private:
    int uncaughtAtEntry_;
};

// The state line of AddDebugLine, without touching any window.
QString DebugStateLine(int editState, int workAreaSlot, int currentSection, int vScroll,
                       int sheetScrollTop);
// Appends the state line to the main window's diagnostic box `Debug1`
// (MainWindow().AppendDebugLine). Callers call it only with the diagnostic mode on.
void AddDebugLine(EditState editState, int workAreaSlot, int currentSection, int vScroll,
                  int sheetScrollTop);

}  // namespace pf
