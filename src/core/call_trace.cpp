#include "core/call_trace.h"

#include "core/main_window_services.h"
#include "core/run_time_error.h"

#include <exception>

namespace pf {

std::array<QString, kTraceStackSize> gTraceStack;
int16_t gTraceDepth = 0;
QString gStepMarker;
QString gLastProc;
int16_t gDebugMode = 0;
std::array<QString, kTraceLogSize + 1> gTraceLog;
int16_t gTraceLogCount = 0;

namespace {
QStringList traceAtError;
}

void dbgProcIn(const QString& name) {
    // Markers of the program's text: set without making a string each time.
    gStepMarker = QStringLiteral("dbgProcIn 1");
    if (gTraceDepth >= kTraceStackSize || gTraceDepth < 0) throw RunTimeError::SubscriptOutOfRange();
    gTraceStack[gTraceDepth] = name;
    gStepMarker = QStringLiteral("dbgProcIn 2");
    ++gTraceDepth;
    gStepMarker = QStringLiteral("dbgProcIn 3");
}

void dbgProcOut() {
    if (gTraceDepth <= 0) return;  // nothing pushed: the depth never goes below 0
    --gTraceDepth;
    if (gDebugMode != 0) {
        if (gTraceLogCount >= kTraceLogSize) {
            for (int i = 1; i < kTraceLogSize; ++i) gTraceLog[i] = gTraceLog[i + 1];
            gTraceLogCount = kTraceLogSize;
        } else {
            ++gTraceLogCount;
        }
        gTraceLog[gTraceLogCount] = "Out-" + gTraceStack[gTraceDepth] + "-" + SignPlace(gTraceDepth);
    }
    gTraceStack[gTraceDepth].clear();
}

QString SignPlace(int value) {
    return value >= 0 ? " " + QString::number(value) : QString::number(value);
}

QStringList CurrentTrace() {
    QStringList names;
    for (int i = 0; i < gTraceDepth && i < kTraceStackSize; ++i) names << gTraceStack[i];
    return names;
}

const QStringList& TraceAtError() { return traceAtError; }
void ClearTraceAtError() { traceAtError.clear(); }

ProcTrace::ProcTrace(const QString& name) : uncaughtAtEntry_(std::uncaught_exceptions()) {
    dbgProcIn(name);
}

ProcTrace::~ProcTrace() {
    // The innermost guard that an error unwinds keeps the whole trace, so the
    // report still names the procedure in which the error arose.
    if (std::uncaught_exceptions() > uncaughtAtEntry_ && traceAtError.isEmpty())
        traceAtError = CurrentTrace();
    dbgProcOut();
}

QString DebugStateLine(int editState, int workAreaSlot, int currentSection, int vScroll,
                       int sheetScrollTop) {
    return SignPlace(editState) + "," + SignPlace(workAreaSlot) + "," + SignPlace(currentSection) +
           SignPlace(vScroll) + SignPlace(sheetScrollTop) + "\r\n";
}

void AddDebugLine(int editState, int workAreaSlot, int currentSection, int vScroll,
                  int sheetScrollTop) {
    MainWindow().AppendDebugLine(DebugStateLine(editState, workAreaSlot, currentSection, vScroll, sheetScrollTop));
}

}  // namespace pf
