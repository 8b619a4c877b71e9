#include "core/call_trace.h"

#include "core/main_window_services.h"
#include "core/run_time_error.h"

#include <array>
#include <cstdint>
#include <exception>

namespace pf {

int16_t gDebugMode = 0;
ReportValues gReportValues;

namespace {
QString gStepMarker;
QString gLastProc;
CallTraceState trace;
auto& gTraceStack = trace.gTraceStack;
auto& gTraceDepth = trace.gTraceDepth;
auto& gTraceLog = trace.gTraceLog;
auto& gTraceLogCount = trace.gTraceLogCount;
QStringList traceAtError;

// The names given as string literals, by their address, each made into a
// string once: the drawing enters some procedures by the thousand a page.
const QString& LiteralName(const char* literal) {
    struct Entry {
        const char* literal = nullptr;
        QString name;
    };
    static std::array<Entry, 4096> names;  // far more than the program's procedures
    const size_t mask = names.size() - 1;
    for (size_t i = (reinterpret_cast<uintptr_t>(literal) >> 3) & mask, probes = 0; probes < names.size();
         i = (i + 1) & mask, ++probes) {
        Entry& e = names[i];
        if (e.literal == literal) return e.name;
        if (e.literal == nullptr) {
            e = {literal, QString::fromUtf8(literal)};
            return e.name;
        }
    }
    static QString overflow;
    overflow = QString::fromUtf8(literal);
    return overflow;
}
}  // namespace

const CallTraceState& CallTrace() { return trace; }

void MarkStep(const QString& marker) { gStepMarker = marker; }
const QString& StepMarker() { return gStepMarker; }
void NoteProc(const QString& name) { gLastProc = name; }
void NoteProc(const char* literal) { gLastProc = LiteralName(literal); }
const QString& LastProc() { return gLastProc; }
void ResetTraceDepth() { gTraceDepth = 0; }

void ClearTraceLog() {
    for (QString& line : gTraceLog) line.clear();
    gTraceLogCount = 0;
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

ProcTrace::ProcTrace(const char* literal) : ProcTrace(LiteralName(literal)) {}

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

void AddDebugLine(EditState editState, int workAreaSlot, int currentSection, int vScroll,
                  int sheetScrollTop) {
    MainWindow().AppendDebugLine(DebugStateLine(int(editState), workAreaSlot, currentSection, vScroll, sheetScrollTop));
}

}  // namespace pf
