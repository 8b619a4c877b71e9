// The drill-editing sequence commands on the main window: stepping through a
// drill's sequences, inserting, deleting, copying and pasting sequences,
// choosing and clearing work areas.
#include "exchange/import_files.h"
#include "workarea/work_area_redisplay.h"
#include "mainwindow/main_form_fixture.h"
#include "platform/beep.h"
#include "practice/sequence_commands.h"
#include "practice_fixture.h"

#include <QTest>

using namespace pf;

namespace {

// Runs the sequence commands against the global slot arrays and reads the outcome from those same
// arrays. A test builds a DrillWindow, which puts sequence q of the first work area in slot 30 + q
// and the number of sequences in the header of slot 31, then moves with Show and calls a command.
// The header content of a slot tells its position, while the drawing's "Go q!" tells where it came
// from, so a moved sequence shows in the difference. Practice waits are off for the window's
// lifetime and come back on in the destructor.
struct DrillWindow {
    test::FormFixture f{2};
    explicit DrillWindow(int sequences) {
        SetPracticeWaits(false);
        f.Request(c_ModeIdle);
        // The clipboard slot is global and outlives a test, so it is emptied here; copyAndPaste
        // needs a first paste that finds nothing.
        ClearArrays(kSequenceClipboard, kSequenceClipboard, true);
        ClearArrays(31, 39, true);
        test::FillDrill(31, sequences);
        for (int q = 1; q <= sequences; ++q) gFieldInts[30 + q][0][kHeaderContent] = int16_t(q);
        gFieldInts[31][0][kHeaderSequences] = int16_t(sequences);
        Show(1);
    }
    ~DrillWindow() { SetPracticeWaits(true); }
    void Show(int16_t sequence) {
        // The redisplay gets no slot as an argument, so the sequence and both slot globals are set
        // before it. Show(3) means slot 33.
        gCurrentSequence = sequence;
        gWorkAreaSlot = gCurrentSlot = int16_t(30 + sequence);
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    }
};

int Code(int slot) { return gFieldInts[slot][0][kHeaderContent]; }
// Each sequence's drawing carries a text object "Go q!" naming the sequence it was made for.

}  // namespace

class SequenceCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void insertBeforeTheThirdOfFive() {
        DrillWindow w(5);
        w.Show(3);
        // The surface is remembered before the insert, because the empty sequence put in slot 33
        // has to keep it.
        const QString surface = gRinkInfo[33][kInfoSurfacePicture];
        mnuSeqInsert_Click();
        QCOMPARE(int(gFieldInts[31][0][kHeaderSequences]), 6);
        // Sequences 3, 4 and 5 move up one slot and are renumbered: slot 34 now has content 4,
        // though its drawing still reads "Go 3!".
        QCOMPARE((QList<int>{Code(33), Code(34), Code(35), Code(36)}), (QList<int>{3, 4, 5, 6}));
        QCOMPARE(gObjectTexts[34][2][1], QString("Go 3!"));
        QCOMPARE(int(gLines[33][1][kLineType]), 0);
        QCOMPARE(gObjectTexts[33][2][1], QString());
        QCOMPARE(gFieldStrs[33][5][kFieldText], QString());
        QCOMPARE(gRinkInfo[33][kInfoSurfacePicture], surface);
        // The change is flagged on slot 31, the drill's first, and not on slot 33 where the insert
        // took place.
        QCOMPARE(int(gSlotModified[31]), 1);
    }

    void limitsOfTheSequences_data() {
        QTest::addColumn<int>("sequences");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("remove");
        // Nine sequences fill slots 31 to 39, which leaves no room for a tenth. An empty remove
        // text means that the row does not try the delete.
        QTest::newRow("nine sequences") << 9 << 9 << "You can't add any more sequences to this drill." << "";
        QTest::newRow("first sequence") << 3 << 1 << "You can't insert a sequence before the first sequence."
                                        << "You can't delete the first sequence of a drill.";
        // With two sequences, number 3 is the empty slot 33 just after the last.
        QTest::newRow("empty sequence") << 2 << 3 << "The sequence is empty!" << "The sequence is empty!";
    }
    void limitsOfTheSequences() {
        QFETCH(int, sequences);
        QFETCH(int, shown);
        QFETCH(QString, insert);
        QFETCH(QString, remove);
        DrillWindow w(sequences);
        w.Show(int16_t(shown));
        ClearDialogsShown();
        mnuSeqInsert_Click();
        // value(0) gives an empty string when no message came, so the comparison fails instead of
        // reading past the list. The list is not cleared in between, hence value(1) for the second
        // command.
        QCOMPARE(MessagesShown().value(0), insert);
        if (!remove.isEmpty()) {
            mnuSeqClear_Click();
            QCOMPARE(MessagesShown().value(1), remove);
        }
        QCOMPARE(int(gFieldInts[31][0][kHeaderSequences]), sequences);
    }

    void arrowsBeepAtTheEnds() {
        DrillWindow w(9);
        // Beeps are compared with a count taken just before, since the counter is not reset here.
        int beeps = BeepCount();
        DrillSequenceUpDown_DownClick();
        QCOMPARE(BeepCount(), beeps + 1);
        DrillSequenceUpDown_UpClick();
        QCOMPARE(int(gCurrentSequence), 2);
        QCOMPARE(int(gCurrentSlot), 32);
        w.Show(9);
        beeps = BeepCount();
        DrillSequenceUpDown_UpClick();
        QCOMPARE(BeepCount(), beeps + 1);
        QCOMPARE(int(gCurrentSlot), 39);
    }

    void nextOnAnEmptySequenceAsksToLoadItFirst() {
        DrillWindow w(2);
        w.Show(3);
        const int beeps = BeepCount();
        DrillSequenceUpDown_UpClick();
        QCOMPARE(BeepCount(), beeps + 1);
        QCOMPARE(int(gCurrentSlot), 33);
        QCOMPARE(w.f.form->DrillBoxTexts(),
                 (QStringList{"Sequence #3 of work area # 1 is empty.",
                              "(You must load this sequence before going to the next one.)"}));
        QVERIFY(w.f.Shown("LoadDrillInSeq"));
        QCOMPARE(w.f.form->Ctl("LoadTemplInSeq")->pos(), QPoint(410, 200));
    }

    void deleteTheLastOfFive() {
        DrillWindow w(5);
        w.Show(5);
        mnuSeqClear_Click();
        QCOMPARE(int(gFieldInts[31][0][kHeaderSequences]), 4);
        QCOMPARE(Code(35), 0);
        // The display stays on slot 35, now the empty sequence after the four that remain.
        QCOMPARE(int(gCurrentSlot), 35);
        QCOMPARE(int(gSlotModified[31]), 1);
    }

    void deleteAMiddleSequence() {
        DrillWindow w(4);
        w.Show(2);
        mnuSeqClear_Click();
        QCOMPARE(gObjectTexts[32][2][1], QString("Go 3!"));
        // Sequences 3 and 4 close the gap and become 2 and 3, and slot 34, the old last one, is
        // emptied.
        QCOMPARE((QList<int>{Code(32), Code(33), Code(34)}), (QList<int>{2, 3, 0}));
    }

    void copyAndPaste() {
        DrillWindow w(2);
        ClearDialogsShown();
        mnuPasteSeq_Click();
        QCOMPARE(MessagesShown(), QStringList{"There is no drill sequence to paste."});
        w.Show(3);
        mnuCopySeq_Click();
        QCOMPARE(MessagesShown().last(), QString("The sequence is empty!"));
        w.Show(2);
        mnuCopySeq_Click();
        // Onto the empty sequence after the last, the one the arrows reach.
        w.Show(3);
        mnuPasteSeq_Click();
        QCOMPARE(gObjectTexts[33][2][1], QString("Go 2!"));
        // Pasting just after the last sequence lengthens the drill from 2 to 3, and the pasted
        // copy takes content 3 from its new place.
        QCOMPARE(int(gFieldInts[31][0][kHeaderSequences]), 3);
        QCOMPARE(Code(33), 3);
    }

    void choosingAWorkArea() {
        DrillWindow w(2);
        w.Show(2);
        QTest::mouseClick(w.f.form->Ctl("WorkImg(3)"), Qt::LeftButton);
        QCOMPARE(int(gCurrentWorkArea), 3);
        // Work areas are nine slots apart: the third starts at 31 + 2 * 9 = 49.
        QCOMPARE(int(gCurrentSlot), 49);
        QCOMPARE(int(gCurrentSequence), 1);
        QCOMPARE(int(gFieldInts[31][0][kHeaderSequences]), 2);
    }

    void clearingAWorkAreaAsksAboutChanges() {
        DrillWindow w(3);
        gSlotModified[31] = 1;
        // The question comes up during the command, so its answer has to be scripted first. Cancel
        // must leave all three sequences as they were.
        ScriptAnswer(vbCancel);
        mnuWAClear_Click();
        QCOMPARE(Code(32), 2);
        ScriptAnswer(vbOK);
        mnuWAClear_Click();
        QCOMPARE(Code(31), 0);
        QCOMPARE(Code(32), 0);
        QCOMPARE(int(gCurrentSequence), 1);
    }

    void sequenceMenuItemsReachTheirCommands() {
        DrillWindow w(2);
        w.Show(2);
        w.f.form->Menu("mnuCopySeq")->trigger();
        w.Show(3);
        w.f.form->Menu("mnuPasteSeq")->trigger();
        QCOMPARE(gObjectTexts[33][2][1], QString("Go 2!"));
    }
};

QTEST_MAIN(SequenceCommandsTest)
#include "test_sequence_commands.moc"
