// Opening, removing and deleting sections and laying drills into them keep
// every sequence on one page and never write past section 30.
#include "model/bank_tables.h"
#include "model/slot_shown.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "practice/practice_change.h"
#include "practice/practice_sections.h"
#include "practice/section_editing.h"
#include "practice/section_layout.h"
#include "practice/section_table.h"
#include "banks/drill_opening.h"
#include "practice_fixture.h"

#include <QTest>

using namespace pf;
using test::Codes;
using test::Layout;
using test::TitleAt;

namespace {

// Sequence k of a drill in the scratch slots: its code and size class.
void Scratch(int k, int16_t code, int16_t size, int16_t sequences) {
    // Sequence 0 goes to slot 76, the slot the tests hand to InsertCurrentDrill as the drill's
    // first. Codes count from 1, so callers pass k + 1, while the title keeps k and lets a test
    // recognise the drill once it is placed.
    const int s = 76 + k;
    gFieldInts[s][0][kHeaderContent] = code;
    gFieldInts[s][0][kHeaderSize] = size;
    gFieldInts[s][0][kHeaderSequences] = sequences;
    gFieldStrs[s][kRowTitle][kFieldText] = QString("new %1").arg(k);
    gFieldStrs[s][kRowCategory1][kFieldText] = "Attaque";
    gFieldStrs[s][kRowCategory2][kFieldText] = "Passes";
}

}  // namespace

// Layouts are written as one entry per section from section 1: a sequence as code/size class, 0
// for empty, 91 for covered by the sequence before, 92 for a filler and 99 for a blank. Three
// sections make a page, so pages start at 1, 4, 7 and so on up to 28. Class 1 takes one section,
// classes 2 and 3 take two, class 4 a whole page, and a sequence may not cross a page's end.
class SectionEditingTest : public QObject {
    Q_OBJECT
private slots:
    void insertPushesContentIntoFreeRoom_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("after");
        // The drills of sections 1 to 3 move to 2 to 4. The empty section 4 takes up the push, so
        // section 5 stays where it is.
        QTest::newRow("three drills before a free page start")
            << "1/1 1/1 1/1 0 1/1" << 1 << "0 1/1 1/1 1/1 1/1";
        // A whole page fits only at a page start, so the drill goes from section 1 to 4 and the
        // rest of the first page, sections 2 and 3, turns into blanks. Section 7 is not reached.
        QTest::newRow("a page-sized sequence behind opens a page")
            << "1/4 91 91 0 0 0 1/1" << 1 << "0 99 99 1/4 91 91 1/1";
        // The filler in section 2 gives way to the pushed drill, so section 3 does not move.
        QTest::newRow("covered and filler sections are room")
            << "1/1 92 1/1" << 1 << "0 1/1 1/1";
        QTest::newRow("a section-header text is no room")
            << "1/1 0* 0 1/1" << 1 << "0 1/1 0 1/1";
    }
    void insertPushesContentIntoFreeRoom() {
        QFETCH(QString, layout);
        QFETCH(int, current);
        QFETCH(QString, after);
        test::PracticeWorkspace ws;
        Layout(QString(layout).remove('*'));
        // The star is the test's own mark and is taken out before Layout reads the string. It puts
        // a text into row 22 of section 2, wherever the star stands.
        if (layout.contains('*')) gFieldStrs[2][22][kFieldText] = "10 min";
        gCurrentSection = int16_t(current);
        // With false no question is asked, so no answer is scripted; the tests that pass true and
        // get as far as the question script one.
        QVERIFY(PractInsertSect(false));
        // Reads as many sections as the expected string has entries: "0 1/1 1/1" has two spaces,
        // so three sections.
        QCOMPARE(Codes(after.count(' ') + 1), after);
        QCOMPARE(int(gPracticeChanged), 1);
    }

    // Layout titles each drill after the section it was laid in. The titles therefore show that
    // the contents moved along with the codes, and that the drill at 5 was left alone.
    void insertMovesTheDrillsThemselves() {
        test::PracticeWorkspace ws;
        Layout("1/1 1/1 1/1 0 1/1");
        PractInsertSect(false);
        QCOMPARE(TitleAt(1), QString());
        QCOMPARE(TitleAt(2), QString("drill at 1"));
        QCOMPARE(TitleAt(4), QString("drill at 3"));
        QCOMPARE(TitleAt(5), QString("drill at 5"));
    }

    // Section 2 is covered by the sequence of section 1, so an empty section there would split its
    // block. The refusal comes before the question, which is why no answer is scripted.
    void insertRefusedBetweenSequencesOfOneDrill() {
        test::PracticeWorkspace ws;
        Layout("1/2 91 0");
        gCurrentSection = 2;
        QVERIFY(!PractInsertSect(true));
        QCOMPARE(MessagesShown(), QStringList{"You can't insert a new section between 2 sequences of the same drill."});
        QCOMPARE(Codes(3), QString("1/2 91 0"));
        QCOMPARE(int(gPracticeChanged), 0);
    }

    void insertAsksAboutTheLastSection() {
        test::PracticeWorkspace ws;
        Layout("1/1 0");
        // Section 30 is filled by hand because the layout string reaches only section 2.
        gFieldInts[30][0][kHeaderContent] = 1;
        gFieldInts[30][0][kHeaderSize] = 1;
        gFieldStrs[30][kRowTitle][kFieldText] = "last";
        ScriptAnswer(vbOK);
        // Two questions are expected, the insertion itself and the warning about section 30, and
        // each takes one scripted answer.
        ScriptAnswer(vbOK);
        QVERIFY(PractInsertSect(true));
        QCOMPARE(MessagesShown().size(), 2);
        QVERIFY(MessagesShown()[1].startsWith("The last section of this practice is not empty.\r"));
        // The push ends in the free section 2, so the last section keeps its drill although the
        // warning was shown.
        QCOMPARE(TitleAt(30), QString("last"));
        QCOMPARE(Codes(3), QString("0 1/1 0"));
    }

    void insertCancelledChangesNothing() {
        test::PracticeWorkspace ws;
        Layout("1/1 0");
        ScriptAnswer(vbCancel);
        QVERIFY(!PractInsertSect(true));
        QCOMPARE(Codes(2), QString("1/1 0"));
        QCOMPARE(int(gPracticeChanged), 0);
    }

    void insertAtSectionThirtyOnlyBeeps() {
        test::PracticeWorkspace ws;
        Layout("1/1");
        gCurrentSection = 30;
        // The beep counter is compared with its value before the call, so earlier beeps don't
        // matter.
        const int beeps = BeepCount();
        QVERIFY(!PractInsertSect(true));
        QCOMPARE(BeepCount(), beeps + 1);
    }

    void removeMovesOnlyWhatStillFitsOnAPage_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("after");
        // Section 3 closes the gap at 2, but the two-section drill would run from 3 to 4 across
        // the page's end. It stays at 4, and so does what follows it.
        QTest::newRow("two-section drill at the next page's start stays")
            << "1/1 1/1 1/1 1/2 91 1/1" << 2 << 1 << "1/1 1/1 0 1/2 91 1/1";
        // With sections 2 and 3 both gone, the drill fits at 2 and 3 on the first page, and the
        // last drill moves from 6 to 4.
        QTest::newRow("two sections out, the block moves to position 2")
            << "1/1 1/1 1/1 1/2 91 1/1" << 2 << 2 << "1/1 1/2 91 1/1 0 0";
        QTest::newRow("a page-sized sequence moves by a page")
            << "1/1 1/1 1/1 1/4 91 91 1/1" << 1 << 3 << "1/4 91 91 1/1 0 0 0";
        QTest::newRow("nothing removed")
            << "1/1 1/1" << 1 << 0 << "1/1 1/1";
    }
    void removeMovesOnlyWhatStillFitsOnAPage() {
        QFETCH(QString, layout);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QString, after);
        test::PracticeWorkspace ws;
        Layout(layout);
        PracticeChange change({});
        SectionLayout& blocks = change.Layout();
        // Remove takes the first and last block of the range, looked up by section number. With a
        // count of 0 the last section would lie before the first, so the call is skipped.
        if (count > 0) QVERIFY(blocks.Remove(blocks.BlockAt(int16_t(first)), blocks.BlockAt(int16_t(first + count - 1))));
        // The removal changes the layout held by the change. Write has to bring it into the
        // sections before Keep checks them and Codes reads them.
        change.Write();
        QVERIFY(change.Keep());
        QCOMPARE(Codes(after.count(' ') + 1), after);
    }

    // The practice header stands in section 1, so deleting that section must also clear both
    // header flags; otherwise the drill that moves up would be taken for a header.
    void removingSectionOneEndsTheHeader() {
        test::PracticeWorkspace ws;
        Layout("1/1 1/1");
        gPractHeaderOn = gPractHeaderBoxes = 1;
        PracticeChange change({});
        QCOMPARE(int(DeleteCurrentSection(change, 1)), 1);
        change.Write();
        QVERIFY(change.Keep());
        QCOMPARE(int(gPractHeaderOn), 0);
        QCOMPARE(int(gPractHeaderBoxes), 0);
        QCOMPARE(TitleAt(1), QString("drill at 2"));
    }

    void deleteTakesTheItemWithWhatItOwns_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("first");
        // Section 3 is covered by the sequence at 2, and section 4 holds sequence 2 of the same
        // drill. Sections 2 to 4 go together, and the result names 2, the drill's first section.
        QTest::newRow("covered section deletes the whole drill")
            << "1/1 1/2 91 2/1 0" << 3 << "1/1 0 0 0 0" << 2;
        // The page-sized sequence comes to where the page began, not under the section removed.
        QTest::newRow("a page of fillers before a page-sized sequence")
            << "1/1 0 0 92 92 92 1/4 91 91 1/1" << 5 << "1/1 0 0 1/4 91 91 1/1 0 0 0" << 4;
        // The blank in section 5 belongs to the page that starts at 4. That whole page goes, and
        // the drill moves from 7 to 4, again a page start.
        QTest::newRow("a blank page before a page-sized sequence")
            << "1/1 0 0 0 99 99 1/4 91 91" << 5 << "1/1 0 0 1/4 91 91 0 0 0" << 4;
        QTest::newRow("a half-page drill at position 2")
            << "1/1 1/2 91 1/1 0" << 2 << "1/1 1/1 0 0 0" << 2;
        // Deleting at sequence 2 takes the drill from its first sequence in section 1, with the
        // filler and the blank behind it. The 1/1 left in section 1 is the drill that stood in
        // section 5.
        QTest::newRow("a drill with fillers and blanks behind")
            << "1/1 2/1 92 99 1/1" << 2 << "1/1 0 0 0 0" << 1;
    }
    void deleteTakesTheItemWithWhatItOwns() {
        QFETCH(QString, layout);
        QFETCH(int, current);
        QFETCH(QString, after);
        QFETCH(int, first);
        test::PracticeWorkspace ws;
        Layout(layout);
        PracticeChange change({});
        QCOMPARE(int(DeleteCurrentSection(change, int16_t(current))), first);
        change.Write();
        QCOMPARE(Codes(after.count(' ') + 1), after);
    }

    // Sections 2 and 3 are fillers that only bring the page-sized sequence to its page start, so
    // they go with it and the result is 2, not 4. The last sequence moves up from 7 and keeps its
    // code 3.
    void deleteSequenceTakesItsFillersBefore() {
        test::PracticeWorkspace ws;
        Layout("1/1 92 92 2/4 91 91 3/1");
        PracticeChange change({});
        QCOMPARE(int(PractDelSeq(change, 4)), 2);
        change.Write();
        QCOMPARE(Codes(4), QString("1/1 3/1 0 0"));
    }

    void drillSequencesTakeTheirSections_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("sizes");
        QTest::addColumn<int>("blankFillers");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("behind");
        // Sequence 1 takes section 2. Sequence 2 needs a page start, so section 3 becomes a filler
        // and it covers 4 to 6. Sequence 3 takes 7, which leaves 8 as the section behind.
        QTest::newRow("classes 1, 4, 1 from section 2") << 2 << "1 4 1" << 0 << "0 1/1 92 2/4 91 91 3/1" << 2 << 8;
        // Two sections from 3 would cross the page's end, so the drill starts at 4. With
        // blankFillers the skipped section gets 99 instead of 92.
        QTest::newRow("half page at position 3, blank filler") << 3 << "2" << 1 << "0 0 99 1/2 91" << 4 << 6;
        QTest::newRow("page at position 2, fillers") << 2 << "4" << 0 << "0 92 92 1/4 91 91" << 4 << 7;
        QTest::newRow("one-section drill") << 1 << "1" << 1 << "1/1 0" << 1 << 2;
    }
    void drillSequencesTakeTheirSections() {
        QFETCH(int, current);
        QFETCH(QString, sizes);
        QFETCH(int, blankFillers);
        QFETCH(QString, after);
        QFETCH(int, first);
        QFETCH(int, behind);
        test::PracticeWorkspace ws;
        Layout("");
        const QStringList classes = sizes.split(' ');
        for (int k = 0; k < classes.size(); ++k)
            Scratch(k, int16_t(k + 1), int16_t(classes[k].toInt()), int16_t(classes.size()));
        // The number of sequences stands in the drill index as text, here with a space in front.
        gDrillIndex[7][5] = QString(" %1").arg(classes.size());
        PracticeChange change({});
        // Starts at a value that is no section, so the comparison below passes only if the call
        // sets it.
        int16_t placed = -1;
        // The call brings the drill into the sections itself; unlike the removals, no Write is
        // needed before Keep.
        QVERIFY(InsertCurrentDrill(change, 76, 7, int16_t(current), placed,
                                   {.blankFillers = blankFillers == 1, .namesInCells = true}));
        QVERIFY(change.Keep());
        QCOMPARE(Codes(after.count(' ') + 1), after);
        QCOMPARE(int(placed), first);
        // After the placing, the section behind the drill is the current one, ready for the next
        // drill.
        QCOMPARE(int(gCurrentSection), behind);
        QCOMPARE(TitleAt(first), QString("new 0"));
        QCOMPARE(int(gPracticeChanged), 1);
    }

    // Nothing stands behind the last section to push back: a drill of one
    // section goes into it when it holds nothing, without a beep.
    void lastSectionTakesADrillOfOneSection_data() {
        QTest::addColumn<QString>("last");
        QTest::newRow("empty") << "0";
        QTest::newRow("a filler") << "92";
        QTest::newRow("a blank") << "99";
    }
    void lastSectionTakesADrillOfOneSection() {
        QFETCH(QString, last);
        test::PracticeWorkspace ws;
        // One drill, 28 empty sections and the tested entry make exactly 30.
        Layout("1/1 " + QString("0 ").repeated(28) + last);
        Scratch(0, 1, 1, 1);
        gDrillIndex[3][5] = "1";
        const int beeps = BeepCount();
        PracticeChange change({});
        int16_t placed = -1;
        QVERIFY(InsertCurrentDrill(change, 76, 3, 30, placed, {.namesInCells = true}));
        QVERIFY(change.Keep());
        QCOMPARE(int(placed), 30);
        // Entries count from 0 here, so this picks sections 29 and 30: the drill went into 30 and
        // pushed nothing forward.
        QCOMPARE(Codes(30).section(' ', 28), QString("0 1/1"));
        QCOMPARE(TitleAt(30), QString("new 0"));
        // There is no section behind 30, so the current section stays on the drill.
        QCOMPARE(int(gCurrentSection), 30);
        QCOMPARE(BeepCount(), beeps);
        QCOMPARE(MessagesShown(), QStringList());
    }

    void drillThatDoesNotFitIsRefused_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("sizes");
        // The next page start after 29 would be 31, which is past the last section.
        QTest::newRow("page-sized sequence at section 29") << "" << 29 << "4";
        // Nine one-section sequences from 25 would need sections 25 to 33.
        QTest::newRow("nine sequences from section 25") << "" << 25 << "1 1 1 1 1 1 1 1 1";
        QTest::newRow("two sequences from section 30") << "" << 30 << "1 1";
        // The drill would fit by its own length at 5 and 6, but with 30 sections taken nothing can
        // be pushed back to make room.
        QTest::newRow("no free room left")
            << "1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1 "
               "1/1 1/1 1/1 1/1 1/1 1/1 1/1"
            << 5 << "1 1";
    }
    // A refusal has to come before the first section is written, so codes, title, current section
    // and changed mark are compared with their state before the call.
    void drillThatDoesNotFitIsRefused() {
        QFETCH(QString, layout);
        QFETCH(int, current);
        QFETCH(QString, sizes);
        test::PracticeWorkspace ws;
        Layout(layout);
        const QString before = Codes(30);
        const QStringList classes = sizes.split(' ');
        for (int k = 0; k < classes.size(); ++k)
            Scratch(k, int16_t(k + 1), int16_t(classes[k].toInt()), int16_t(classes.size()));
        gDrillIndex[3][5] = QString::number(classes.size());
        gCurrentSection = int16_t(current);
        const QString title = TitleAt(current);
        PlaceReadDrillInSection(3);
        QCOMPARE(MessagesShown(), QStringList{"This drill can't be placed here: its sequences would go past the last "
                                              "section of the practice (section 30)."});
        QCOMPARE(Codes(30), before);
        QCOMPARE(TitleAt(current), title);
        QCOMPARE(int(gCurrentSection), current);
        QCOMPARE(int(gPracticeChanged), 0);
    }

    // Commands one after the other keep every sequence's block whole: a load
    // takes free sections only, what is pushed starts the next page whole, a
    // removal takes every sequence of its drill. The last column is the rule
    // the sections broke, empty when they keep them all.
    void commandsKeepEveryBlockWhole_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("command");  // "load <sizes>", "replace <sizes>", "insert", "remove", "read"
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("shown");
        // Section 5 lies inside the block of 4 to 6. Placing the drill there would split that
        // block, so it goes to 7.
        QTest::newRow("a load at a covered section goes behind its block")
            << "0 0 99 1/4 91 91 0" << 5 << "load 1" << "0 0 99 1/4 91 91 1/1" << 7;
        QTest::newRow("a load into the blanks before a page-sized drill")
            << "0 0 0 0 99 99 1/4 91 91" << 5 << "replace 1" << "0 0 0 0 1/1 99 1/4 91 91" << 5;
        // The new page-sized drill can't start at 5, so it takes the page at 7 and the drill there
        // moves to 10. The blanks in 5 and 6 stay.
        QTest::newRow("a page-sized load into the blanks pushes the drill a page")
            << "0 0 0 0 99 99 1/4 91 91" << 5 << "replace 4" << "0 0 0 0 99 99 1/4 91 91 1/4 91 91" << 7;
        // The new drill takes 7 and 8. The old one can't start at 9 without crossing the page's
        // end, so 9 becomes a blank and it starts at 10.
        QTest::newRow("a load ahead of a two-thirds drill pushes it whole")
            << "0 0 0 0 0 1/1 0 1/3 91" << 7 << "replace 3" << "0 0 0 0 0 1/1 1/3 91 99 1/3 91" << 7;
        QTest::newRow("a load of several sequences ahead of a half-page drill")
            << "0 0 0 0 0 1/1 0 1/2 91" << 7 << "replace 1 2" << "0 0 0 0 0 1/1 1/1 2/2 91 1/2 91" << 7;
        // Sections 5 and 6 could hold the drill, but it goes from the top of its page to the top
        // of the next, 7, and the two sections it leaves free become blanks.
        QTest::newRow("insert on a two-thirds drill at the top of its page")
            << "0 0 0 1/3 91 0" << 4 << "insert" << "0 0 0 0 99 99 1/3 91 0" << 4;
        QTest::newRow("removing a drill whose later sequences start later pages")
            << "0 0 0 1/1 2/2 91 3/2 91 92 4/2 91" << 4 << "remove" << "0 0 0 0 0 0 0 0 0 0 0" << 4;
        // The command is given at sequence 2, in section 5, yet the new drill comes to section 4,
        // where the old one began.
        QTest::newRow("replacing it") << "0 0 0 1/1 2/2 91 3/2 91 92 4/2 91" << 5 << "replace 1"
                                      << "0 0 0 1/1 0 0 0 0 0 0 0" << 4;
        // Class 3 at section 3 would reach into section 4. The drill moves to 4 and 5, and the one
        // that stood at 5 gives way to 6.
        QTest::newRow("a sequence read across a page's end starts the next page")
            << "0 0 1/3 91 1/1" << 1 << "read" << "0 0 0 1/3 91 1/1" << 1;
        QTest::newRow("a filler read in the middle of a page becomes an empty section")
            << "1/1 92 1/1 0" << 1 << "read" << "1/1 0 1/1 0" << 1;
    }
    void commandsKeepEveryBlockWhole() {
        QFETCH(QString, layout);
        QFETCH(int, current);
        QFETCH(QString, command);
        QFETCH(QString, after);
        QFETCH(int, shown);
        test::PracticeWorkspace ws;
        Layout(layout);
        gCurrentSection = int16_t(current);
        const QStringList words = command.split(' ');
        // The first word names the command and the others are size classes, one for each sequence.
        // A command without sizes fills no scratch slot.
        for (int k = 1; k < words.size(); ++k) Scratch(k - 1, int16_t(k), int16_t(words[k].toInt()), int16_t(words.size() - 1));
        gDrillIndex[3][5] = QString::number(words.size() - 1);
        int16_t first = 0;
        if (words[0] == "replace") {
            ReplaceCurrentItem(3, {.blankFillers = true, .namesInCells = true}, {});
        } else if (words[0] == "load") {
            PracticeChange change({});
            QVERIFY(InsertCurrentDrill(change, 76, 3, gCurrentSection, first, {.blankFillers = true, .namesInCells = true}));
            // InsertCurrentDrill leaves the section behind the drill as the current one, so the
            // drill's first section is selected again before Keep.
            SelectSection(first);
            QVERIFY(change.Keep());
        } else if (words[0] == "insert") {
            ScriptAnswer(vbOK);
            QVERIFY(PractInsertSect(true));
        } else if (words[0] == "remove") {
            PracticeChange change({});
            // A deleted section may have been the one shown, so the section that the deletion
            // returns is selected before the change is written and checked.
            SelectSection(DeleteCurrentSection(change, gCurrentSection));
            change.Write();
            QVERIFY(change.Keep());
        } else if (words[0] == "read") {
            LayOutReadPractice();
        }
        QCOMPARE(Codes(after.count(' ') + 1), after);
        QCOMPARE(int(gCurrentSection), shown);
        // An empty text means that no rule is broken, whatever the command did.
        QCOMPARE(SectionRuleBreak(StoreSections{}, false), QString());
    }

    // What the rule check names in sections that break a rule, and in the
    // section shown when it is not one the coach may be shown.
    void brokenRulesAreNamed_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("broken");
        // Completed in the rows below with the section number in front and the code in place of
        // %1.
        const QString shown = ": the section shown holds code %1, not a sequence's first section, an empty or a blank section";
        // With 0 as the current section, the rule about the section shown is left out, so these
        // rows test the blocks alone.
        QTest::newRow("sound") << "1/1 1/2 91 1/4 91 91 1/1 92 92 2/4 91 91" << false << 0 << "";
        QTest::newRow("across a page's end") << "0 0 1/3 91" << false << 0 << "section 3: a sequence of size class 3 runs across the end of its page";
        QTest::newRow("a whole page across a page's end")
            << "0 1/4 91 91" << false << 0 << "section 2: a sequence of size class 4 runs across the end of its page";
        QTest::newRow("a whole page from the third place")
            << "1/1 1/1 1/4 91 91" << false << 0 << "section 3: a sequence of size class 4 runs across the end of its page";
        // A page-sized sequence in section 1 has to cover 2 and 3. Section 2 holds a sequence
        // instead, and the check names that first break.
        QTest::newRow("a sequence over a cover") << "1/4 1/1 91" << false << 0 << "section 2: the sequence of section 1 should cover it";
        QTest::newRow("a cover of nothing") << "0 91" << false << 0 << "section 2: a covered section below no sequence";
        QTest::newRow("a later sequence alone") << "1/1 0 0 2/2 91" << false << 0 << "section 4: sequence 2 follows no earlier sequence of its drill";
        QTest::newRow("a filler in the middle") << "1/1 92 1/1" << false << 0 << "section 2: a filler that does not reach the end of its page";
        QTest::newRow("a cover past section 30")
            << QString("0 ").repeated(29) + "1/2" << false << 0 << "section 30: a sequence of size class 2 runs across the end of its page";
        QTest::newRow("a cover missing") << "1/4 91 0" << false << 0 << "section 3: the sequence of section 1 should cover it";
        // The filler does reach the end of its page; what breaks the rule is the size class, which
        // belongs only to a sequence.
        QTest::newRow("a filler with a size class") << "1/1 1/1 92/1" << false << 0 << "section 3: size class 1 without a sequence";
        QTest::newRow("a covered section shown") << "1/2 91" << false << 2 << "section 2" + shown.arg(91);
        QTest::newRow("a filler shown") << "1/1 92 92" << false << 3 << "section 3" + shown.arg(92);
        // The first section of a later sequence may be shown, not just that of a drill's first
        // sequence.
        QTest::newRow("a later sequence shown") << "1/1 2/2 91" << false << 2 << "";
        QTest::newRow("an empty section shown") << "1/1 0" << false << 2 << "";
        QTest::newRow("a blank section shown") << "1/1 99 99 1/4 91 91" << false << 2 << "";
        // With the header on, the page-sized entry in section 1 is followed by fillers instead of
        // covered sections, and that is sound.
        QTest::newRow("the practice header shown") << "1/4 92 92" << true << 1 << "";
        QTest::newRow("a filler under the header shown") << "1/4 92 92" << true << 2 << "section 2" + shown.arg(92);
    }
    void brokenRulesAreNamed() {
        QFETCH(QString, layout);
        QFETCH(bool, header);
        QFETCH(int, current);
        QFETCH(QString, broken);
        test::PracticeWorkspace ws;
        Layout(layout);
        QCOMPARE(SectionRuleBreak(StoreSections{}, header, int16_t(current)), broken);
    }

    // A command whose change breaks a rule does not keep it: the sections, the
    // section shown, the header flags and the changed mark come back, and the
    // coach is told which rule, in the command's words.
    void changeThatBreaksARuleIsPutBack_data() {
        // The text after "section 2:" comes from the same rules as the rows above; here it must
        // reach the coach inside the message of the command.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("rule");
        QTest::newRow("a filler short of its page's end")
            << "1/1 0 0 1/1" << false << "filler at 2" << "section 2: a filler that does not reach the end of its page";
        QTest::newRow("a covered section shown")
            << "1/2 91 0 1/1" << false << "show 2"
            << "section 2: the section shown holds code 91, not a sequence's first section, an empty or a blank "
               "section";
        QTest::newRow("the header put off over its fillers")
            << "1/4 92 92 1/1" << true << "header off" << "section 2: the sequence of section 1 should cover it";
    }
    void changeThatBreaksARuleIsPutBack() {
        QFETCH(QString, layout);
        QFETCH(bool, header);
        QFETCH(QString, change);
        QFETCH(QString, rule);
        test::PracticeWorkspace ws;
        Layout(layout);
        gPractHeaderOn = header ? 1 : 0;
        // Shows a valid section first, so there is a known section to come back to.
        ShowSection(1);
        const QString before = Codes(layout.count(' ') + 1);
        ClearDialogsShown();
        {
            // The second text opens the message that Keep shows when it refuses the change; the
            // broken rule follows in brackets.
            PracticeChange edit({"Remove a section", "The section can't be removed.", {}});
            // Marks the practice as changed inside the change, so the 0 expected at the end shows
            // that the mark was put back too.
            MarkPracticeChanged();
            // Writes straight to the sections, past the layout of the change, because the check in
            // Keep has to meet a rule that is really broken.
            if (change == "filler at 2") StoreSections{}.SetCode(2, kSectFiller);
            else if (change == "show 2") ShowSection(2);
            else gPractHeaderOn = 0;
            QVERIFY(!edit.Keep());
        }
        QCOMPARE(MessagesShown(), QStringList{"The section can't be removed.\rThe practice's sections would not keep "
                                              "their places (" + rule + ")."});
        QCOMPARE(Codes(layout.count(' ') + 1), before);
        QCOMPARE(int(gCurrentSection), 1);
        QCOMPARE(int(gPractHeaderOn), header ? 1 : 0);
        QCOMPARE(int(gPracticeChanged), 0);
    }

    // A practice read from a file keeps every drill on its page and place; a
    // layout the rules do not allow is laid out with the least change. The
    // first rows are the layouts that removing sections the older way left
    // (Remove section, the removal of empty sections).
    void readPracticeKeepsItsDrillsInPlace_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("mended");
        // The filler in section 2 is followed by an empty section and so does not reach the page's
        // end. It becomes empty itself, and the drill at 4 keeps its page.
        QTest::newRow("as the removal of empty sections left it")  // from 1/1 0 92 1/1
            << "1/1 92 0 1/1" << "1/1 0 0 1/1" << true;
        QTest::newRow("as Remove section on section 1 left it")  // from 1/1 0 92 1/1
            << "0 92 0 1/1" << "0 0 0 1/1" << true;
        QTest::newRow("as Remove section before the fillers of a whole-page drill left it")  // from 1/1 92 92 1/4
            << "92 92 0 1/4 91 91" << "0 0 0 1/4 91 91" << true;
        QTest::newRow("a filler short of its page's end before a later page")
            << "1/1 0 0 1/1 92 0 1/1" << "1/1 0 0 1/1 0 0 1/1" << true;
        QTest::newRow("a filler short of its page's end before a half-page drill")
            << "1/1 92 0 1/2 91" << "1/1 0 0 1/2 91" << true;
        QTest::newRow("a sound practice") << "1/1 0 92 1/2 91 1/1 1/4 91 91" << "1/1 0 92 1/2 91 1/1 1/4 91 91" << false;
        // The sequence at 3 crosses into section 4 and moves to 4 and 5. The empty section 5 takes
        // up the shift, so the drill at 6 stays.
        QTest::newRow("a sequence across a page's end takes the free room behind")
            << "0 1/1 1/2 91 0 1/1" << "0 1/1 0 1/2 91 1/1" << true;
        // Class 2 needs section 2 as its cover. The drill found there moves to the free section 3,
        // and section 4 is not touched.
        QTest::newRow("a cover missing") << "1/2 1/1 0 1/1" << "1/2 91 1/1 1/1" << true;
        QTest::newRow("a covered section of nothing") << "1/1 91 1/1" << "1/1 0 1/1" << true;
        // Code 57 lies in the range of sequence codes, 1 to 90, and is kept. 95 is neither a
        // sequence nor one of the special codes and becomes an empty section.
        QTest::newRow("an unknown code") << "1/1 57/0 95 1/1" << "1/1 57 0 1/1" << true;
        QTest::newRow("a later sequence alone becomes a first")
            << "1/1 0 0 2/2 91" << "1/1 0 0 1/2 91" << true;
        // A two-section sequence at 30 has no later page to move to, so the section is left empty.
        QTest::newRow("past section 30") << QString("0 ").repeated(29) + "1/2" << QString("0 ").repeated(29) + "0" << true;
    }
    void readPracticeKeepsItsDrillsInPlace() {
        QFETCH(QString, layout);
        QFETCH(QString, after);
        QFETCH(bool, mended);
        test::PracticeWorkspace ws;
        Layout(layout);
        // Only a layout that needed no mending may be reported as AsSaved, so the result must
        // differ from it exactly in the rows marked as mended.
        QCOMPARE(LayOutReadPractice() != ReadLayout::AsSaved, mended);
        QCOMPARE(Codes(after.count(' ') + 1), after);
        QCOMPARE(SectionRuleBreak(StoreSections{}, false), QString());
        // Checks that each section with a sequence code also holds a title from Layout, which
        // shows that a moved code took its drill along.
        for (int s = 1; s <= after.count(' ') + 1; ++s)
            if (gFieldInts[s][0][kHeaderContent] >= 1 && gFieldInts[s][0][kHeaderContent] <= 90)
                QVERIFY2(TitleAt(s).startsWith("drill at "), qPrintable(QString("section %1").arg(s)));
    }

    void sectionHeaderRowsTravelThroughTheClipboard() {
        test::PracticeWorkspace ws;
        // Gives the five rows distinct texts and positions, so a row pasted into the wrong place
        // would show: row 25 gets 25 * 3 = 75, the number expected in section 9.
        for (int r = 21; r <= 25; ++r) {
            gFieldStrs[4][r][kFieldText] = QString("row %1").arg(r);
            gFieldInts[4][r][kLabelLeft] = int16_t(r * 3);
        }
        SaveSectHeader(4, false);
        PasteSectHeader(9);
        QCOMPARE(gFieldStrs[9][23][kFieldText], QString("row 23"));
        QCOMPARE(int(gFieldInts[9][25][kLabelLeft]), 75);
    }
};

QTEST_MAIN(SectionEditingTest)
#include "test_section_editing.moc"
