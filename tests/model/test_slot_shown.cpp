// The temporary switches of the current slot and section: however the stretch
// ends, what was current before comes back, unless the switched slot is kept
// once the stretch went through.
#include "core/run_time_error.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "model/slot_shown.h"

#include <QtTest>

using namespace pf;

namespace {

enum class Exit { Through, Error, Kept, ErrorBeforeKept };

// A stretch of work on preview slots 103 and 104 and on section 7.
void Stretch(Exit exit) {
    SlotSwitch preview(103);
    const SectionSwitch section(7);
    preview.To(104);
    if (exit == Exit::Error || exit == Exit::ErrorBeforeKept) throw RunTimeError::SubscriptOutOfRange();
    if (exit == Exit::Kept) preview.KeepSwitchedSlot();
}

}  // namespace

class TestSlotShown : public QObject {
    Q_OBJECT
private slots:
    void switchesComeBackOnEveryExit_data();
    void switchesComeBackOnEveryExit();
};

void TestSlotShown::switchesComeBackOnEveryExit_data() {
    QTest::addColumn<int>("exit");
    QTest::addColumn<int>("slotAfter");
    QTest::newRow("through") << int(Exit::Through) << 31;
    QTest::newRow("an error") << int(Exit::Error) << 31;
    QTest::newRow("kept") << int(Exit::Kept) << 104;
    QTest::newRow("an error before it is kept") << int(Exit::ErrorBeforeKept) << 31;
}

void TestSlotShown::switchesComeBackOnEveryExit() {
    QFETCH(int, exit);
    SelectSlot(31);
    SelectSection(2);
    bool raised = false;
    try {
        Stretch(Exit(exit));
    } catch (const RunTimeError&) {
        raised = true;
    }
    QCOMPARE(raised, Exit(exit) == Exit::Error || Exit(exit) == Exit::ErrorBeforeKept);
    QTEST(int(gCurrentSlot), "slotAfter");
    QCOMPARE(int(gCurrentSection), 2);
}

QTEST_MAIN(TestSlotShown)
#include "test_slot_shown.moc"
