// The import review panel's buttons: the decision each hands to the waiting
// import, the sequence steps, and the end of an imported practice's review.
#include "exchange/import_files.h"
#include "edit_state_names.h"
#include "tutorial_gate_fixture.h"
#include "mainwindow/main_form_fixture.h"
#include "platform/beep.h"
#include "practice/import_review_buttons.h"
#include "practice/practice_save_load.h"
#include "practice_fixture.h"

#include <QTest>

using namespace pf;

// Presses the import review's buttons by calling their handlers directly, then reads
// gImportAction, the number each one leaves for the waiting import. The tests that look at this
// number first set it to -1, which none of the expected decisions uses, so a -1 still there means
// that no decision was handed over. The last two tests end a review instead and check which
// practice is on the sheet afterwards.
class ImportReviewButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void decisions_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("action");
        QTest::newRow("save drill") << 0 << 1;
        QTest::newRow("skip") << 1 << 2;
        QTest::newRow("stop") << 2 << 0;
        QTest::newRow("previous drill") << 3 << 3;
        QTest::newRow("first special section") << 4 << 20;
        QTest::newRow("special list without a choice") << 5 << 19;
        QTest::newRow("end of the collection page") << 6 << 30;
    }
    void decisions() {
        QFETCH(int, button);
        QFETCH(int, action);
        test::PracticeWorkspace ws;
        // The button column indexes this array, so its order must match the data rows. Entries 4
        // and 5 press the same list and differ only in the row passed: row 0 hands over 20, and
        // -1, no choice, hands over 19.
        const std::function<void()> press[] = {ImpSaveDrill_Click, ImpSkip_Click, ImpStop_Click, ImpPrev_Click,
                                               [] { CollectSpclList_MouseDown(0); },
                                               [] { CollectSpclList_MouseDown(-1); }, ImpConflitText_Click};
        gImportAction = -1;
        press[button]();
        QCOMPARE(int(gImportAction), action);
    }

    void refusedByTheTutorialGate() {
        test::PracticeWorkspace ws;
        gImportAction = -1;
        {
            // The tutorial step exists only around this one click, and the check after the block
            // reads what the click left behind.
            const test::TutorialStepOnShow tutorial({13, 0}, {14, 0});
            ImpSaveDrill_Click();
        }
        QCOMPARE(int(gImportAction), -1);
    }

    void sequenceSteps() {
        test::PracticeWorkspace ws;
        gEditState = c_ModeImport;
        // With two sequences and the first one current, both ends of the range are one step away:
        // down is refused at 1, up works once and is refused at 2.
        gFieldInts[85][0][kHeaderSequences] = 2;
        gCurrentSlot = 85;
        gCurrentSequence = 1;
        gImportAction = -1;
        const int beeps = BeepCount();
        ImpSeqUpDown_DownClick();
        QCOMPARE(BeepCount(), beeps + 1);
        QCOMPARE(int(gImportAction), -1);
        ImpSeqUpDown_UpClick();
        // A step that is taken moves gCurrentSequence and hands over 4 for up or 5 for down; a
        // refused one only beeps.
        QCOMPARE(int(gImportAction), 4);
        QCOMPARE(int(gCurrentSequence), 2);
        gImportAction = -1;
        ImpSeqUpDown_UpClick();
        QCOMPARE(BeepCount(), beeps + 2);
        QCOMPARE(int(gImportAction), -1);
        ImpSeqUpDown_DownClick();
        QCOMPARE(int(gImportAction), 5);
        QCOMPARE(int(gCurrentSequence), 1);
    }

    void stoppingWithNoKeptPracticeKeepsTheImportedOne() {
        test::FormFixture f(2);
        SetPracticeWaits(false);
        gPaths.TemplatesDir = ProgramFolder() + "/Templates";
        test::Layout("1/1 1/1");
        gSavedPracticeName = kNoPracticeCopy;
        gModeBeforeImport = c_ModePractice;
        // Set to 1 beforehand, so the 0 checked below must come from the stop.
        gPracticeChanged = 1;
        ImpPractStop_Click();
        QCOMPARE(gEditState, c_ModePractice);
        QCOMPARE(int(gCurrentSection), 1);
        QCOMPARE(int(gPracticeChanged), 0);
        QCOMPARE(test::TitleAt(2), QString("drill at 2"));
        QVERIFY(!gBusy);
        SetPracticeWaits(true);
    }

    void savingCancelledStillBringsTheKeptPracticeBack() {
        test::FormFixture f(2);
        SetPracticeWaits(false);
        gPaths.TemplatesDir = ProgramFolder() + "/Templates";
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        test::Layout("1/1 1/1");
        test::FillSequence(2, 1, 1);
        gPracticeName = "Kept";
        // The stash has to be written before the next Layout replaces the sections, because the
        // kept practice is brought back from it.
        QVERIFY(PractStashPractice());
        gSavedPracticeName = "Kept";
        test::Layout("1/1 1/1 1/1 1/1");  // the imported practice under review
        gPracticeName = "Imported";
        gPractNeedsTitle = 1;
        gModeBeforeImport = c_ModePractice;
        ScriptAnswer(QVariant());  // the title prompt cancelled
        ImpSavePractBut_Click();
        QCOMPARE(gPracticeName, QString("Kept"));
        // The kept practice has two sections, so the third and fourth of the imported one must
        // read 0 again.
        QCOMPARE(test::Codes(4), QString("1/1 1/1 0 0"));
        QCOMPARE(int(gPracticeCount), 0);
        SetPracticeWaits(true);
    }
};

QTEST_MAIN(ImportReviewButtonsTest)
#include "test_import_review_buttons.moc"
