// Slot arithmetic of work areas and sequences, the sequence indicator, the count
// of sequences and the clearing of a work area.
#include "core/edit_state.h"
#include "core/language.h"
#include "core/main_window_state.h"
#include "model/drill_sequences.h"
#include "workarea/work_area_state.h"
#include "workarea/work_area_store.h"
#include "model/drill_store.h"
#include "platform/folders.h"
#include "test_support.h"

#include <QtTest>

using namespace pf;

// Tests the slot arithmetic on plain numbers and the rest on the global drill store. Tests that
// need the store create it themselves, since init only resets the globals.
class TestDrillSequences : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test and before each data row, so a row cannot inherit the
    // position left by the one before. Slot 31 is sequence 1 of work area 1, and language 2 is the
    // one that gives English captions.
    void init() {
        gCurrentWorkArea = 1;
        gCurrentSequence = 1;
        gWorkAreaSlot = 31;
        gLanguage = 2;
    }
    void goToSeq1_data();
    void goToSeq1();
    void workAreaSlots();
    void indicator_data();
    void indicator();
    void displayWorkSeqReadsFirstSlot();
    void setNumberOfSeqs_data();
    void setNumberOfSeqs();
    void clearWorkArea_data();
    void clearWorkArea();
    void sequenceStateRule_data();
    void sequenceStateRule();
};

void TestDrillSequences::goToSeq1_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("first");
    // Work areas take nine slots each, from 31, 40, 49, 58 and 67. Slot 75 is the last of the
    // fifth, so its first is 67; 76 to 84 and 103 to 111 are groups of nine in the same way.
    const int cases[][2] = {{31, 31}, {39, 31}, {40, 40}, {52, 49}, {75, 67},  {76, 76}, {84, 76},
                            {85, 85}, {94, 94}, {103, 103}, {111, 103}, {112, 112},
                            // practice sections give no first sequence, but stay inside the store
                            {1, 4},   {5, 13},  {30, 31}};
    for (const auto& c : cases) QTest::addRow("slot %d", c[0]) << c[0] << c[1];
}

void TestDrillSequences::goToSeq1() {
    QFETCH(int, slot);
    // Starts at a value no row expects, so a call that leaves its output parameter alone fails.
    int16_t first = -1;
    GoToSeq1(static_cast<int16_t>(slot), first);
    QTEST(int(first), "first");
}

// The first slot of area n is 9 * n + 22: area 3 starts at 49, its sequence 4 sits in slot 52 and
// its ninth in 57. FirstSequenceSlot has to lead from each of these back to 49.
void TestDrillSequences::workAreaSlots() {
    QCOMPARE(WorkAreaSequenceSlot(3, 4), int16_t(52));
    QCOMPARE(FirstSequenceSlot(52), int16_t(49));
    for (int16_t n = 1; n <= 5; ++n) {
        QCOMPARE(WorkAreaSequenceSlot(n, 1), int16_t(9 * n + 22));
        QCOMPARE(WorkAreaSequenceSlot(n, 9), int16_t(9 * n + 30));
        QCOMPARE(FirstSequenceSlot(WorkAreaSequenceSlot(n, 9)), WorkAreaSequenceSlot(n, 1));
    }
}

// A picture normally carries its own number; the current area's picture has 5 added, so area 2
// shows 7 and area 5 shows 10. Area 0 and area 6 highlight nothing, and a language other than 1 or
// 2 leaves the caption empty in the row that tries it.
void TestDrillSequences::indicator_data() {
    QTest::addColumn<int>("workArea");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<int>>("pictures");
    QTest::newRow("area 2 English") << 2 << 2 << "Seq #" << QList<int>{1, 7, 3, 4, 5};
    QTest::newRow("area 5 French") << 5 << 1 << QString::fromUtf8("Séq #") << QList<int>{1, 2, 3, 4, 10};
    QTest::newRow("no area, other language") << 0 << 3 << "" << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("area 6") << 6 << 2 << "Seq #" << QList<int>{1, 2, 3, 4, 5};
}

void TestDrillSequences::indicator() {
    QFETCH(int, workArea);
    QFETCH(int, language);
    QFETCH(QList<int>, pictures);
    const WorkSeqView v = WorkSeqIndicator(workArea, 2, 3, language);
    QTEST(v.caption, "caption");
    QCOMPARE(v.count, QString("2 / 3"));
    // The view counts its pictures from 1, the expected list from 0.
    for (int a = 1; a <= 5; ++a) QCOMPARE(int(v.workImgPicture[a]), pictures[a - 1]);
}

void TestDrillSequences::displayWorkSeqReadsFirstSlot() {
    CreateDrillStore();
    DrillStoreAccess& store = TheDrillStore();
    store.SetHeader(40, 1, 3);
    store.SetHeader(41, 1, 7);  // a later slot's count is not read
    gCurrentWorkArea = 2;
    gCurrentSequence = 2;
    WorkSeqView shown;
    // Called with slot 41, yet the total must come from slot 40, the first of the area. The 2 in
    // "2 / 3" is the current sequence, and the callback keeps the view for the checks below.
    DisplayWorkSeq(store, 41, [&](const WorkSeqView& v) { shown = v; });
    QCOMPARE(shown.caption, QString("Seq #"));
    QCOMPARE(shown.count, QString("2 / 3"));
    QCOMPARE(shown.workImgPicture[2], int16_t(7));
}

void TestDrillSequences::setNumberOfSeqs_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("countBefore");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<int>("slotCol0");
    QTest::addColumn<int>("slotCol1");
    // Sequence 1 of an empty work area becomes a drill of one sequence.
    QTest::newRow("first of empty") << 31 << 1 << 0 << 1 << 1 << 1;
    // A new drill on an empty work area counts one sequence and holds none yet:
    // the sequence filled there is sequence 1.
    QTest::newRow("first of a new drill") << 31 << 1 << 1 << 1 << 1 << 1;
    QTest::newRow("first of four") << 31 << 1 << 4 << 4 << 1 << 4;
    // The count grows to the sequence number when that is higher: sequence 4 of a drill counting 2
    // makes it 4, and slot 34 holds 4 in both columns.
    QTest::newRow("fourth of two") << 34 << 4 << 2 << 4 << 4 << 4;
    // The count is already high enough and stays 5; slot 32 gets its number 2, and its column 1 is
    // expected to hold 0.
    QTest::newRow("second of five") << 32 << 2 << 5 << 5 << 2 << 0;
}

void TestDrillSequences::setNumberOfSeqs() {
    QFETCH(int, slot);
    QFETCH(int, sequence);
    QFETCH(int, countBefore);
    CreateDrillStore();
    DrillStoreAccess& store = TheDrillStore();
    store.SetHeader(31, 1, static_cast<int16_t>(countBefore));
    // Slots 32 and 33 get their numbers beforehand, so the row for slot 34 can tell whether the
    // sequences in between were rewritten.
    store.SetHeader(32, 0, 2);
    store.SetHeader(33, 0, 3);
    int painted = 0;
    SetNumberOfSeqs(static_cast<int16_t>(slot), store, static_cast<int16_t>(sequence), 31,
                    [&](const WorkSeqView&) { ++painted; });
    QTEST(int(store.Header(31, 1)), "countAfter");
    // In slot 31 column 1 is the drill's count, which was compared just above, so only column 0 is
    // left to check there.
    if (slot != 31) {
        QTEST(int(store.Header(static_cast<int16_t>(slot), 0)), "slotCol0");
        QTEST(int(store.Header(static_cast<int16_t>(slot), 1)), "slotCol1");
    } else {
        QTEST(int(store.Header(31, 0)), "slotCol0");
    }
    if (slot == 34) {  // sequences in between untouched
        QCOMPARE(store.Header(32, 0), int16_t(2));
        QCOMPARE(store.Header(33, 0), int16_t(3));
        QCOMPARE(store.Header(33, 1), int16_t(0));
    }
    // The indicator is painted exactly once per call, also when the count did not change.
    QCOMPARE(painted, 1);
}

void TestDrillSequences::clearWorkArea_data() {
    QTest::addColumn<ClearedSequences>("cleared");
    QTest::addColumn<bool>("firstKept");
    QTest::newRow("keep sequence 1") << ClearedSequences::AllButFirst << true;
    QTest::newRow("all nine") << ClearedSequences::AllNine << false;
}

void TestDrillSequences::clearWorkArea() {
    QFETCH(ClearedSequences, cleared);
    test::ScratchStores stores;
    QVERIFY(InstallProgramFolder());
    CreateDrillStore();
    DrillStoreAccess& store = TheDrillStore();
    // Work area 2 is 40 to 48. One slot on each side is filled as well, so a range that is one too
    // long at either end is noticed.
    for (int16_t s = 39; s <= 49; ++s) {
        store.SetHeader(s, 0, 1);
        store.SetSlotModified(s, 1);
        gFieldStrs[s][3][4] = "Title";
    }
    int16_t currentSlot = 43;
    gCurrentSequence = 4;
    gWorkAreaSlot = 43;
    int idle = 0;
    // The slot variable goes in as 43 and is expected back as 40: after either kind of clearing
    // the area stands on its first sequence. The first callback is counted and must run once; the
    // second does nothing.
    ClearWA(cleared, store, currentSlot, [&] { ++idle; }, [] {});
    QTEST(store.Header(40, 0) == 1, "firstKept");
    for (int16_t s = 41; s <= 48; ++s) QCOMPARE(store.Header(s, 0), int16_t(0));
    // Slot 40 is included on purpose: its modified flag is reset even when sequence 1 itself is
    // kept.
    for (int16_t s = 40; s <= 48; ++s) QCOMPARE(gSlotModified[s], int16_t(0));
    QCOMPARE(store.Header(39, 0), int16_t(1));  // other work areas untouched
    QCOMPARE(store.Header(49, 0), int16_t(1));
    QCOMPARE(gSlotModified[49], int16_t(1));
    QCOMPARE(gFieldStrs[41][3][4], QString());
    QCOMPARE(currentSlot, int16_t(40));
    QCOMPARE(gWorkAreaSlot, int16_t(40));
    QCOMPARE(gCurrentSequence, int16_t(1));
    QCOMPARE(idle, 1);
}

void TestDrillSequences::sequenceStateRule_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("broken");  // the start of what breaks, empty when the state holds
    QTest::newRow("as shown") << "" << "";
    QTest::newRow("a line tool armed") << "line armed" << "";
    // A valid state: slot 43 is sequence 4 of area 2 and carries no number yet, while the drill
    // still counts three.
    QTest::newRow("a new empty sequence shown") << "empty fourth" << "";
    // In practice and import mode the current sequence may differ from the one behind the slot,
    // but as the row for practice with slot 31 shows, the slot must still lie in the work area.
    QTest::newRow("practice mode keeps a sequence of its own") << "practice, sequence 1" << "";
    QTest::newRow("the import review keeps a sequence of its own") << "import, sequence 1" << "";
    QTest::newRow("the sequence behind the slot") << "sequence 1" << "sequence 1 is current, the work area shows sequence 2";
    QTest::newRow("the slot outside the work area") << "slot 31" << "slot 31 is not a slot of work area 2";
    QTest::newRow("practice mode, the slot outside") << "practice, slot 31" << "slot 31 is not a slot of work area 2";
    QTest::newRow("no such work area") << "work area 6" << "work area 6 is not one of the five";
    QTest::newRow("the box not shown again") << "fourth added" << "the sequence box shows 2 / 3 of work area 2, not 2 / 4";
    QTest::newRow("the box of another work area") << "box of area 1" << "the sequence box shows 2 / 3 of work area 1";
    QTest::newRow("a sequence without its number") << "third numbered 0" << "sequence 3 of 3 carries the number 0";
    QTest::newRow("a count beyond nine") << "count 10" << "the drill counts 10 sequences";
}

// A drill of three sequences in work area 2, its second shown in drill
// editing; each row changes one thing and the rule names what broke.
void TestDrillSequences::sequenceStateRule() {
    QFETCH(QString, change);
    QFETCH(QString, broken);
    CreateDrillStore();
    DrillStoreAccess& store = TheDrillStore();
    // Puts the numbers 1 to 3 into slots 40 to 42.
    for (int16_t q = 1; q <= 3; ++q) store.SetHeader(int16_t(39 + q), 0, q);
    store.SetHeader(40, 1, 3);
    gCurrentWorkArea = 2;
    gWorkAreaSlot = 41;
    gCurrentSequence = 2;
    gEditState = c_ModeIdle;
    gPractImportReview = false;
    // Reads the globals when it is called, so a change made before paint() reaches the indicator
    // and one made after it does not. The empty callback means nothing is drawn.
    const auto paint = [&] { DisplayWorkSeq(store, gWorkAreaSlot, {}); };
    paint();
    if (change == "line armed") gEditState = c_ModeLineArmed;
    if (change == "empty fourth") gWorkAreaSlot = 43, gCurrentSequence = 4, paint();
    if (change.startsWith("practice")) gEditState = c_ModePractice;
    if (change.startsWith("import")) gEditState = c_ModeImport;
    // Changes are matched by their start and their end, so "practice, sequence 1" sets the mode
    // above and the sequence here.
    if (change.endsWith("sequence 1")) gCurrentSequence = 1;
    if (change.endsWith("slot 31")) gWorkAreaSlot = 31;
    if (change == "work area 6") gCurrentWorkArea = 6;
    // No paint() follows, so the box still shows "2 / 3" while the header now counts 4.
    if (change == "fourth added") store.SetHeader(43, 0, 4), store.SetHeader(40, 1, 4);
    // Paints as area 1 and then switches back, which leaves only the box out of step.
    if (change == "box of area 1") gCurrentWorkArea = 1, paint(), gCurrentWorkArea = 2;
    if (change == "third numbered 0") store.SetHeader(42, 0, 0);
    // Painted again, so that the box agrees and the count itself is what breaks the rule.
    if (change == "count 10") store.SetHeader(40, 1, 10), paint();
    const QString found = SequenceStateBreak(store);
    // An empty expectation needs its own test, because every string starts with the empty string.
    // Otherwise only the start is compared, as the table gives only the beginning of some
    // messages.
    QVERIFY2(broken.isEmpty() ? found.isEmpty() : found.startsWith(broken), qPrintable(found));
    // init does not reset this mode, so it must not be left set for the next test.
    gEditState = c_ModeNone;
}

QTEST_MAIN(TestDrillSequences)
#include "test_drill_sequences.moc"
