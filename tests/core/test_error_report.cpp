// A run-time error inside a guarded step is reported and the procedure goes on.
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/busy.h"
#include "test_support.h"

#include <QtTest>

using namespace pf;

// Checks that GuardedStep catches a RunTimeError, reports it and lets the caller carry on. The
// report goes to the installed handler, or to a message box when there is none. The ErrorInfo it
// carries combines the error with the call trace and the step marker as they stood at the throw.
// The handler and gBusy are global, so the tests put them back.
class TestErrorReport : public QObject {
    Q_OBJECT
private slots:
    // A handler may capture a test's locals by reference, so it must not outlive that test.
    void cleanup() { SetErrorReportHandler(nullptr); }

    void errorIsReportedAndTheNextStepRuns() {
        QList<ErrorInfo> reports;
        SetErrorReportHandler([&](const ErrorInfo& info) {
            reports << info;
            return ErrorChoice::Continue;
        });
        QStringList steps;
        gBusy = false;
        {
            ProcTrace trace("SaveDrill");
            const bool first = GuardedStep([&] {
                gBusy = true;
                ProcTrace inner("WriteDrill");
                MarkStep("doing arrays");
                throw RunTimeError(61, "Disk full");
            });
            steps << (first ? "first ran" : "first failed");
            GuardedStep([&] { steps << "second ran"; });
            // Unwinding popped WriteDrill; SaveDrill, outside the step, is still pushed.
            QCOMPARE(int(CallTrace().gTraceDepth), 1);
        }
        QCOMPARE(steps, QStringList({"first failed", "second ran"}));
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].number, 61);
        QCOMPARE(reports[0].description, QString("Disk full"));
        QCOMPARE(reports[0].trace, QStringList({"SaveDrill", "WriteDrill"}));
        QCOMPARE(reports[0].stepMarker, QString("doing arrays"));
        QCOMPARE(gBusy, false);  // back to what it was before the step
    }

    void busyFlagRaisedBeforeTheStepStaysRaised() {
        SetErrorReportHandler([](const ErrorInfo&) { return ErrorChoice::Continue; });
        gBusy = true;
        GuardedStep([] { throw RunTimeError::Overflow(); });
        QCOMPARE(gBusy, true);
        gBusy = false;
    }

    void defaultReportShowsTheErrorText() {
        // No handler is set here, so the error takes the default way, through a dialog that the
        // script intercepts.
        test::ScriptedDialogs dialogs;
        GuardedStep([] { throw RunTimeError(53, "File not found: x.tth"); });
        QCOMPARE(MessagesShown().size(), 1);
        QVERIFY(MessagesShown().front().startsWith("Error 53: File not found: x.tth"));
    }
};

QTEST_MAIN(TestErrorReport)
#include "test_error_report.moc"
