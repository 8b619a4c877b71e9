// The program's loops that wait for the coach: without a harness they sleep
// until an event comes; with one, each turn takes the harness's next action,
// and the loop ends when it has none left.
#include "core/coach_wait.h"

#include <QTimer>
#include <QtTest>

using namespace pf;

class TestCoachWait : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetCoachTurns({}); }

    void withoutTurnsTheLoopWaitsForAnEvent() {
        QEventLoop loop;
        bool clicked = false;
        QTimer::singleShot(0, [&clicked] { clicked = true; });
        QVERIFY(!CoachTurnsGiven());
        QVERIFY(AwaitCoach(loop));
        QVERIFY(clicked);
    }

    // Each turn is the harness's action, then the events it caused; the
    // turn after the last one ends the wait.
    void turnsAreTakenUntilNoneIsLeft() {
        QEventLoop loop;
        int actions = 0, handled = 0;
        SetCoachTurns([&] {
            if (actions == 3) return false;
            ++actions;
            QTimer::singleShot(0, [&handled] { ++handled; });
            return true;
        });
        int turns = 0;
        while (AwaitCoach(loop)) ++turns;
        QCOMPARE(turns, 3);
        QCOMPARE(actions, 3);
        QCOMPARE(handled, 3);
    }
};

QTEST_MAIN(TestCoachWait)
#include "test_coach_wait.moc"
