// The call trace behind the error report.
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/main_window_services.h"
#include "core/run_time_error.h"

#include <QtTest>

using namespace pf;

namespace {

// The main window's debug box as the trace writes to it.
struct DebugBox : MainWindowServices {
    QString text = "earlier\r\n";
    void AppendDebugLine(const QString& line) override { text += line; }
};
// Pops first and clears the log afterwards, because with the debug mode still on each pop writes
// an exit line of its own.
void ResetTrace() {
    while (CallTrace().gTraceDepth > 0) dbgProcOut();
    gDebugMode = 0;
    ClearTraceLog();
    ClearTraceAtError();
}
}  // namespace

// The trace is one process-wide state reached through CallTrace(), so the tests share it and are
// reset on both sides. ProcTrace pushes a name when built and pops it when its scope ends; tests
// that call dbgProcIn directly leave their names for ResetTrace to pop.
class TestCallTrace : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetTrace(); }
    void cleanup() { ResetTrace(); }

    void nestedCallsStackTheirNames() {
        QStringList whileInnermost;
        {
            ProcTrace a("A");
            {
                ProcTrace b("B");
                {
                    ProcTrace c("C");
                    QCOMPARE(int(CallTrace().gTraceDepth), 3);
                    // Copied while all three are pushed, since a pop empties the slot it leaves.
                    whileInnermost = {CallTrace().gTraceStack[0], CallTrace().gTraceStack[1], CallTrace().gTraceStack[2]};
                }
                QCOMPARE(int(CallTrace().gTraceDepth), 2);
                QVERIFY(CallTrace().gTraceStack[2].isEmpty());
            }
        }
        QCOMPARE(whileInnermost, QStringList({"A", "B", "C"}));
        QCOMPARE(int(CallTrace().gTraceDepth), 0);
        QVERIFY(CallTrace().gTraceStack[0].isEmpty());
    }

    void exitsAreNotLoggedWithTheSwitchOff() {
        { ProcTrace a("A"); }
        QCOMPARE(int(CallTrace().gTraceLogCount), 0);
        // Log entries count from 1, so the first exit would have landed here.
        QVERIFY(CallTrace().gTraceLog[1].isEmpty());
    }

    void exitLineNamesProcedureAndNewDepth() {
        gDebugMode = 1;
        {
            ProcTrace outer("Outer");
            ProcTrace mid("Mid");
            ProcTrace inner("Inner");
            { ProcTrace save("SaveDrill"); }
        }
        QCOMPARE(int(CallTrace().gTraceLogCount), 4);
        // The number is the depth after the pop: four names were pushed, so leaving SaveDrill
        // gives 3. The others leave in reverse order, which makes Outer the fourth entry, at 0.
        QCOMPARE(CallTrace().gTraceLog[1], QString("Out-SaveDrill- 3"));
        QCOMPARE(CallTrace().gTraceLog[4], QString("Out-Outer- 0"));
    }

    void ringKeepsTheLast200Exits() {
        gDebugMode = 1;
        for (int i = 1; i <= 200; ++i) { ProcTrace p(QString("P%1").arg(i)); }
        QCOMPARE(int(CallTrace().gTraceLogCount), 200);
        QCOMPARE(CallTrace().gTraceLog[1], QString("Out-P1- 0"));
        { ProcTrace p("Newest"); }
        // The 201st exit drops the oldest line and moves the rest down one: P2 goes to entry 1,
        // P200 to 199, and the newest stands at 200.
        QCOMPARE(int(CallTrace().gTraceLogCount), 200);
        QCOMPARE(CallTrace().gTraceLog[1], QString("Out-P2- 0"));
        QCOMPARE(CallTrace().gTraceLog[199], QString("Out-P200- 0"));
        QCOMPARE(CallTrace().gTraceLog[200], QString("Out-Newest- 0"));
    }

    void pushBeyond21NamesIsError9AndChangesNothing() {
        // L0 to L20 fill slots 0 to 20.
        for (int i = 0; i < kTraceStackSize; ++i) dbgProcIn(QString("L%1").arg(i));
        QCOMPARE(int(CallTrace().gTraceDepth), 21);
        try {
            dbgProcIn("TooDeep");
            QFAIL("no error raised");
        } catch (const RunTimeError& error) {
            QCOMPARE(error.number(), 9);
        }
        QCOMPARE(int(CallTrace().gTraceDepth), 21);
        QCOMPARE(CallTrace().gTraceStack[20], QString("L20"));
        // The refused push leaves its own step marker behind.
        QCOMPARE(StepMarker(), QString("dbgProcIn 1"));
    }

    void errorUnwindPopsButKeepsTheFailingProcedure() {
        try {
            ProcTrace outer("Outer");
            ProcTrace inner("Inner");
            throw RunTimeError(53, "File not found");
        } catch (const RunTimeError&) {
        }
        QCOMPARE(int(CallTrace().gTraceDepth), 0);
        // Both destructors have popped by now, yet the stack as it stood at the throw is kept,
        // outermost first.
        QCOMPARE(TraceAtError(), QStringList({"Outer", "Inner"}));
    }

    void popWithNothingPushedKeepsDepthAtZero() {
        dbgProcOut();
        QCOMPARE(int(CallTrace().gTraceDepth), 0);
    }

    void debugStateLineUsesSignPlaceNumbers() {
        // Each number brings its own sign place, a blank or a minus, and commas follow just the
        // first two: " 2", " 15" and "-3" join to " 2 15-3".
        QCOMPARE(DebugStateLine(1, 31, 1, 0, 0), QString(" 1, 31, 1 0 0\r\n"));
        QCOMPARE(DebugStateLine(-1, 40, 2, 15, -3), QString("-1, 40, 2 15-3\r\n"));
        DebugBox box;
        InstallMainWindowServices(&box);
        AddDebugLine(c_ModeIdle, 31, 1, 0, 0);
        // Taken out before the comparison, because a failing QCOMPARE returns at once and would
        // leave a pointer to the dead local box.
        InstallMainWindowServices(nullptr);
        QCOMPARE(box.text, QString("earlier\r\n 1, 31, 1 0 0\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestCallTrace)
#include "test_call_trace.moc"
