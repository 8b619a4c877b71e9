// The compact categories and title of a later sequence.
#include "app/globals.h"
#include "mainwindow/category_captions.h"
#include "mainwindow/work_area_state.h"
#include "model/slot_store_standin.h"

#include <QtTest>

using namespace pf;
using pf::standin::SlotStoreStandIn;

namespace {

// Gives a slot the three rows a first sequence has: label text in strs[2], typed text in strs[4],
// and sequence number 1 in the header. A later slot's captions are expected to be taken from
// these.
void FillFirst(SlotStoreStandIn& store, int16_t slot) {
    FieldRecords& r = store.Slot(slot).fields;
    r[1].strs[2] = "Cat1";
    r[1].strs[4] = "Offence";
    r[2].strs[2] = "Cat2";
    r[2].strs[4] = "Breakouts";
    r[3].strs[2] = "Title";
    r[3].strs[4] = "Breakout";
    store.SetHeader(slot, 0, 1);
}

// The callbacks hold the store by reference, so it must outlive the returned context.
CaptionContext Context(SlotStoreStandIn& store, int16_t mode = c_ModeIdle) {
    CaptionContext c;
    c.editState = mode;
    c.sequenceNumber = [&store](int16_t s) { return store.Header(s, 0); };
    // The explicit reference return type matters: without it the lambda would return a copy, and
    // the captions written would never reach the store.
    c.rows = [&store](int16_t s) -> FieldRecords& { return store.Slot(s).fields; };
    c.firstDrillSection = [](int16_t) { return int16_t(4); };
    // Labels measure 60 units, box texts 6 units a character.
    c.textWidth = [](const SheetFont& f, const QString& text) {
        // The fraction in 60.4 makes the layout test show that a width ends up as a whole number
        // of units.
        return f.size == 10 && f.bold && text.size() <= 5 ? 60.4 : 6.0 * text.size();
    };
    return c;
}

}  // namespace

class TestCategoryCaptions : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and data row, so the French row of titleSuffix does not carry over
    // into a later test.
    void init() { gLanguage = 2; }
    void laterSequenceLayout();
    void titleSuffix_data();
    void titleSuffix();
    void untouched_data();
    void untouched();
    void practiceFindsFirstSection();
};

void TestCategoryCaptions::laterSequenceLayout() {
    SlotStoreStandIn store;
    // Slot 33 is sequence 3, so its first sequence lies two slots back, in 31.
    FillFirst(store, 31);
    store.SetHeader(33, 0, 3);
    // A width and a rule set beforehand: the layout has to keep the first and clear the second.
    store.Slot(33).fields[1].ints[23] = 140;
    store.Slot(33).fields[3].rule[1] = 1;
    CheckCatTitlPosi(33, Context(store));
    const FieldRecords& r = store.Slot(33).fields;
    QCOMPARE(r[1].ints[3], int16_t(5));
    QCOMPARE(r[1].ints[4], int16_t(8));
    // Label left 5, plus its width 60.4 cut to 60, plus a gap of 5 gives 70.
    QCOMPARE(r[1].ints[14], int16_t(70));
    QCOMPARE(r[1].ints[15], int16_t(5));
    QCOMPARE(r[1].ints[16], int16_t(8));
    QCOMPARE(r[1].ints[23], int16_t(140));  // width unchanged
    QCOMPARE(r[2].ints[3], int16_t(295));
    QCOMPARE(r[2].ints[14], int16_t(295 + 60 + 5));
    // Slot 33 was given no texts here, so these can only have come from slot 31.
    QCOMPARE(r[1].strs[4], QString("Offence"));
    QCOMPARE(r[2].strs[4], QString("Breakouts"));
    QCOMPARE(r[2].strs[2], QString("Cat2"));
    QCOMPARE(r[3].ints[4], int16_t(34));
    QCOMPARE(r[3].ints[15], int16_t(34));
    QCOMPARE(r[3].ints[16], int16_t(10));
    QCOMPARE(r[3].ints[17], int16_t(-1));
    QCOMPARE(r[3].strs[4], QString("Breakout - Seq#3"));
    // "Breakout - Seq#3" has 16 characters of 6 units, 96, and 10 more make 106.
    QCOMPARE(r[3].ints[23], int16_t(6 * 16 + 10));
    QCOMPARE(r[3].rule[1], int16_t(0));
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(r[n].ints[1], int16_t(-1));
        QCOMPARE(r[n].ints[6], int16_t(-1));
        QCOMPARE(r[n].ints[12], int16_t(-1));
        QCOMPARE(r[n].strs[1], QString("Arial"));
        QCOMPARE(r[n].strs[3], QString("Arial"));
    }
}

void TestCategoryCaptions::titleSuffix_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << 2 << "Breakout - Seq#3";
    QTest::newRow("French") << 1 << QString::fromUtf8("Breakout - Séq#3");
}

void TestCategoryCaptions::titleSuffix() {
    QFETCH(int, language);
    gLanguage = static_cast<int16_t>(language);
    SlotStoreStandIn store;
    FillFirst(store, 31);
    store.SetHeader(33, 0, 3);
    CheckCatTitlPosi(33, Context(store));
    QTEST(store.Slot(33).fields[3].strs[4], "title");
}

// The first three rows vary the sequence number in mode 1; the last two keep sequence 3 and vary
// the mode, so each group tests one condition.
void TestCategoryCaptions::untouched_data() {
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("mode");
    QTest::newRow("sequence 1") << 1 << 1;
    QTest::newRow("empty slot") << 0 << 1;
    QTest::newRow("header code 99") << 99 << 1;
    QTest::newRow("line selected") << 3 << 2;
    QTest::newRow("tool armed") << 3 << 8;
}

void TestCategoryCaptions::untouched() {
    QFETCH(int, sequence);
    QFETCH(int, mode);
    SlotStoreStandIn store;
    FillFirst(store, 31);
    store.SetHeader(33, 0, static_cast<int16_t>(sequence));
    // Marker values that a layout would overwrite, as laterSequenceLayout shows with its suffixed
    // title and left position 5.
    store.Slot(33).fields[3].strs[4] = "own";
    store.Slot(33).fields[1].ints[3] = 123;
    CheckCatTitlPosi(33, Context(store, static_cast<int16_t>(mode)));
    QCOMPARE(store.Slot(33).fields[3].strs[4], QString("own"));
    QCOMPARE(store.Slot(33).fields[1].ints[3], int16_t(123));
}

void TestCategoryCaptions::practiceFindsFirstSection() {
    SlotStoreStandIn store;
    FillFirst(store, 4);
    // Replaces the title from FillFirst, so the expected text is particular to slot 4, the section
    // the context's callback returns.
    store.Slot(4).fields[3].strs[4] = "Section four drill";
    store.SetHeader(6, 0, 3);
    CheckCatTitlPosi(6, Context(store, c_ModePractice));
    QCOMPARE(store.Slot(6).fields[3].strs[4], QString("Section four drill - Seq#3"));
    QCOMPARE(store.Slot(6).fields[1].strs[4], QString("Offence"));
}

QTEST_MAIN(TestCategoryCaptions)
#include "test_category_captions.moc"
