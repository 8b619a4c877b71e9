/*
 * Turns exceptions into reports at step boundaries. GuardedStep runs a step, and an error either
 * goes to the innermost living FullDiskLeftToCaller that takes it or becomes an ErrorInfo for
 * ReportError, which calls the installed handler or else the fallback. MakeErrorInfo must come
 * before ReportError, because reporting clears the trace the information is built from.
 */
#include "core/error_report.h"

#include "core/call_trace.h"
#include "core/busy.h"

#include <QtGlobal>
#include <cstdlib>
#include <exception>

namespace pf {

namespace {

ErrorChoice PrintReport(const ErrorInfo& info) {
    qWarning("Error %d: %s (%s)", info.number, qUtf8Printable(info.description),
             qUtf8Printable(info.trace.join(" > ")));
    return ErrorChoice::Continue;
}

// Function-local, so the dialogs layer may register its fallback while the
// program's statics are still being made.
ErrorReportHandler& FallbackHandler() {
    static ErrorReportHandler fallback = PrintReport;
    return fallback;
}
ErrorReportHandler& ReportHandler() {
    // Empty until a handler is set, and empty again after a null one; ReportError reads that as
    // the fallback.
    static ErrorReportHandler handler;
    return handler;
}

}  // namespace

void SetErrorReportHandler(ErrorReportHandler handler) { ReportHandler() = std::move(handler); }

bool SetFallbackErrorReport(ErrorReportHandler handler) {
    FallbackHandler() = handler ? std::move(handler) : ErrorReportHandler(PrintReport);
    return true;
}

ErrorInfo MakeErrorInfo(int number, const QString& description) {
    ErrorInfo info;
    info.number = number;
    info.description = description;
    // The trace recorded at the error is preferred; the current one serves only when none was
    // recorded.
    info.trace = TraceAtError().isEmpty() ? CurrentTrace() : TraceAtError();
    info.lastProc = LastProc();
    info.stepMarker = StepMarker();
    return info;
}

void ReportError(const ErrorInfo& info) {
    // Cleared before the handler runs, so an error raised later does not pick up this one's trace;
    // info already holds its own.
    ClearTraceAtError();
    const ErrorReportHandler& handler = ReportHandler() ? ReportHandler() : FallbackHandler();
    // Stop ends the program at once, on purpose: after a failed step no window
    // is asked to close and no exit step (preferences, temporary folder) runs.
    if (handler(info) == ErrorChoice::Stop) std::_Exit(1);
}

namespace {
// Head of a chain linked through outer_, from the innermost living object outwards.
FullDiskLeftToCaller* innermostFullDiskCaller = nullptr;
}  // namespace

FullDiskLeftToCaller::FullDiskLeftToCaller(Refusals taken) : outer_(innermostFullDiskCaller), taken_(taken) {
    innermostFullDiskCaller = this;
}
// Unlinking assumes the objects end in the reverse order of their making, as locals do.
FullDiskLeftToCaller::~FullDiskLeftToCaller() { innermostFullDiskCaller = outer_; }
FullDiskLeftToCaller* FullDiskLeftToCaller::Current() { return innermostFullDiskCaller; }

bool FullDiskLeftToCaller::Takes(const RunTimeError& error) const {
    return error.IsDiskFull() || (taken_ == Refusals::AnyRefusedWrite && error.IsPermissionDenied());
}

bool FullDiskLeftToCaller::Run(const std::function<void()>& stretch) {
    try {
        stretch();
    } catch (const RunTimeError& error) {
        // Other errors go on to the caller's own step boundary, unreported here.
        if (!Takes(error)) throw;
        Keep(error);
    }
    // Answers for the object's whole life: after one full disk, a later stretch that succeeds
    // still gives false.
    return !met_;
}

void FullDiskLeftToCaller::Keep(const RunTimeError& error) {
    // The first failure wins, so Path() names the first file refused.
    if (met_) return;
    met_ = true;
    path_ = error.path();
}

bool GuardedStep(const std::function<void()>& step) {
    const bool busyBefore = gBusy;
    ErrorInfo info;
    try {
        step();
        return true;
    } catch (const RunTimeError& error) {
        // Only the innermost object is asked; when it does not take the error, outer ones are
        // passed over and the error is reported.
        if (FullDiskLeftToCaller* caller = FullDiskLeftToCaller::Current(); caller && caller->Takes(error)) {
            ClearTraceAtError();
            RestoreBusy(busyBefore);
            caller->Keep(error);
            return false;
        }
        info = MakeErrorInfo(error.number(), error.description());
    } catch (const std::bad_alloc&) {
        info = MakeErrorInfo(7, "Out of memory");
    } catch (const std::exception& error) {
        info = MakeErrorInfo(51, QString("Internal error: %1").arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        info = MakeErrorInfo(51, "Internal error");
    }
    // Restored before the report is shown, so the handler runs with the busy state from before the
    // step.
    RestoreBusy(busyBefore);
    ReportError(info);
    return false;
}

}  // namespace pf
