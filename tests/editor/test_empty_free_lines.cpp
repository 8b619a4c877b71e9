// A free-hand line without points draws nothing and cannot be picked. The
// hit test leaves it alone; it is withdrawn when the drill is shown and when
// the editor changes the drill, and the drill then counts as changed.
#include "rink_slot_fixture.h"

#include "drills/drill_display.h"
#include "model/drill_fixture.h"

#include <QTest>

using namespace pf;
using namespace pf::test;

class TestEmptyFreeLines : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateDrillStore();
        ClearShownSlot();
    }

    void withdrawn_when_the_drill_is_shown() {
        DrillWorkspace workspace;
        const int16_t reading = kFirstReadingSlot;
        gFieldInts[reading][0][kHeaderSequences] = 1;
        SetLine(reading, 1, 51, 0, {kEndMark});
        gFreeLinePoints[reading][1] = "10,10,20,20,30,30,";
        SetLine(reading, 2, 52, 0, {kEndMark});
        SetLine(reading, 3, 1, 0, {10, 10, 50, 50});
        gCurrentSlot = 31;
        DisplayDrill(0, kAllSequences, {.alreadyRead = true});
        QCOMPARE(int(gLines[31][1][kLineType]), 51);
        QCOMPARE(int(gLines[31][2][kLineType]), 0);
        QCOMPARE(int(gLines[31][3][kLineType]), 1);
        QCOMPARE(int(gSlotModified[31]), 1);
        // A drill without such a line opens unchanged.
        gLines[reading][2].fill(0);
        DisplayDrill(0, kAllSequences, {.alreadyRead = true});
        QCOMPARE(int(gSlotModified[31]), 0);
    }

    void withdrawn_when_the_editor_changes_the_drill() {
        PutFreeLine(1, 51, "");
        PutFreeLine(2, 53, "5,5,6,6,7,7,");
        PutFreeLine(3, 54, "");
        EditState kind = c_ModeNone;
        int16_t number = 0;
        CheckSomethingClicked(5, 5, kind, number);
        QCOMPARE(int(gLines[kTestSlot][1][kLineType]), 51);  // the test only reads
        // While a stroke is drawn its own line has no points yet: it stays.
        gEditState = c_ModeDrawingFree;
        gLineNo = 3;
        MarkSlotModified();
        QCOMPARE(int(gLines[kTestSlot][1][kLineType]), 0);
        QCOMPARE(int(gLines[kTestSlot][2][kLineType]), 53);
        QCOMPARE(int(gLines[kTestSlot][3][kLineType]), 54);
        gEditState = c_ModeIdle;
        MarkSlotModified();
        QCOMPARE(int(gLines[kTestSlot][3][kLineType]), 0);
        QCOMPARE(int(gSlotModified[kTestSlot]), 1);
    }
};

QTEST_MAIN(TestEmptyFreeLines)
#include "test_empty_free_lines.moc"
