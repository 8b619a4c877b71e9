#pragma once
// Run-time errors caught at a step boundary: the report is shown and the
// procedure goes on with its next step (Continue), or the program ends (Stop).
#include "core/run_time_error.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace pf {

struct ErrorInfo {
    int number = 0;
    QString description;
    QStringList trace;    // outermost first, the procedure that failed last
    QString lastProc;
    QString stepMarker;
};

enum class ErrorChoice { Continue, Stop };

// Shows the report of one error and answers what the user chose. The program
// installs its report window; null puts the fallback back: a message box once
// the dialogs layer is linked in (it registers itself), the report printed
// otherwise, and the program continues.
using ErrorReportHandler = std::function<ErrorChoice(const ErrorInfo&)>;
void SetErrorReportHandler(ErrorReportHandler handler);
bool SetFallbackErrorReport(ErrorReportHandler handler);

// The report for an error that is being handled now.
ErrorInfo MakeErrorInfo(int number, const QString& description);
// Shows the report; Stop ends the program at once, without the exit steps.
void ReportError(const ErrorInfo& info);

// Runs one step of a procedure that traps errors: a run-time error raised
// inside is reported and the caller goes on with its next step. gBusy gets back
// the value it had before the step. Answers whether the step ran through.
bool GuardedStep(const std::function<void()>& step);

// While one lives, a step that fails because a disk has no room left (61 Disk
// full) is not reported: the operation that made it tells the full disk once,
// in its own words, and ends, where each of its many saves would report it.
// An operation whose own message fits any refused write (the drill could not
// be saved) also takes a folder it has no right to write in (70).
class FullDiskLeftToCaller {
public:
    enum class Refusals { FullDisk, AnyRefusedWrite };
    explicit FullDiskLeftToCaller(Refusals taken = Refusals::FullDisk);
    ~FullDiskLeftToCaller();
    FullDiskLeftToCaller(const FullDiskLeftToCaller&) = delete;
    FullDiskLeftToCaller& operator=(const FullDiskLeftToCaller&) = delete;
    // True once a step failed so; the file it could not write.
    bool Met() const { return met_; }
    const QString& Path() const { return path_; }
    // Runs a stretch of the operation outside any step: a full disk it raises
    // is kept as a step's would be. False once a full disk was met.
    bool Run(const std::function<void()>& stretch);
    void Keep(const RunTimeError& error);
    // The innermost one living, when there is one.
    static FullDiskLeftToCaller* Current();
    // Whether this error is one it tells rather than the error report.
    bool Takes(const RunTimeError& error) const;

private:
    FullDiskLeftToCaller* outer_;
    Refusals taken_;
    bool met_ = false;
    QString path_;
};

}  // namespace pf
