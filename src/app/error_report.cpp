/*
 * Turns exceptions into error reports. GuardedStep runs a step, describes what it throws with
 * MakeErrorInfo and passes that to ReportError, which calls the installed handler and ends the
 * program if it answers Stop.
 */
#include "app/error_report.h"

#include "app/call_trace.h"
#include "app/globals.h"
#include "platform/dialogs.h"

#include <cstdlib>
#include <exception>

namespace pf {

namespace {

ErrorChoice DefaultReport(const ErrorInfo& info) {
    // Both texts go into one arg() call, so a "%3" inside the description is not taken for a
    // marker.
    MsgBox(QString("Error %1: %2\n\n%3").arg(info.number).arg(info.description, info.trace.join(" > ")),
           vbCritical);
    return ErrorChoice::Continue;
}

ErrorReportHandler reportHandler = DefaultReport;

}  // namespace

void SetErrorReportHandler(ErrorReportHandler handler) {
    // An empty handler brings DefaultReport back, so reportHandler can be called unchecked.
    reportHandler = handler ? std::move(handler) : ErrorReportHandler(DefaultReport);
}

ErrorInfo MakeErrorInfo(int number, const QString& description) {
    ErrorInfo info;
    info.number = number;
    info.description = description;
    info.trace = TraceAtError().isEmpty() ? CurrentTrace() : TraceAtError();
    info.lastProc = gLastProc;
    info.stepMarker = gStepMarker;
    return info;
}

void ReportError(const ErrorInfo& info) {
    // Cleared so the next error does not show this one's trace; info was filled before.
    ClearTraceAtError();
    if (reportHandler(info) == ErrorChoice::Stop) std::_Exit(1);
}

bool GuardedStep(const std::function<void()>& step) {
    const bool busyBefore = gBusy;
    ErrorInfo info;
    try {
        step();
        return true;
    } catch (const RunTimeError& error) {
        info = MakeErrorInfo(error.number(), error.description());
    } catch (const std::bad_alloc&) {
        // Must precede std::exception, its base class.
        info = MakeErrorInfo(7, "Out of memory");
    } catch (const std::exception& error) {
        info = MakeErrorInfo(51, QString("Internal error: %1").arg(QString::fromLocal8Bit(error.what())));
    }
    // Undone before reporting, so the error window notes the value from before the step.
    gBusy = busyBefore;
    ReportError(info);
    return false;
}

}  // namespace pf
