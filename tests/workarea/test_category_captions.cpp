// The compact categories and title of a later sequence.
#include "core/language.h"
#include "exchange/import_review.h"
#include "workarea/category_captions.h"
#include "workarea/work_area_procedures.h"
#include "workarea/work_area_redisplay.h"
#include "workarea/work_area_state.h"
#include "workarea/work_area_store.h"
#include "model/drill_store.h"
#include "model/number_text.h"

#include <QFontMetricsF>
#include <QtTest>

using namespace pf;

namespace {

// Makes the slot a first sequence: number 1 in record 0, label captions in strs[2] and the texts
// in strs[4] of fields 1 to 3. The records are read first and written back whole, so values not
// set here stay as the store had them.
void FillFirst(int16_t slot) {
    FieldRecords r = ReadFieldRecords(slot);
    r[1].strs[2] = "Cat1";
    r[1].strs[4] = "Offence";
    r[2].strs[2] = "Cat2";
    r[2].strs[4] = "Breakouts";
    r[3].strs[2] = "Title";
    r[3].strs[4] = "Breakout";
    r[0].ints[0] = 1;
    WriteFieldRecords(slot, r);
}

// The width of a text as the sheet shows it in bold Arial (or the screen's
// stand-in for it) of the size, rounded to whole sheet units.
int16_t Measured(const QString& text, int size) {
    return ToInt16(QFontMetricsF(SheetQtFont("Arial", size, true, false, false)).horizontalAdvance(text));
}

}  // namespace

// Each test builds a fresh store, fills a first sequence, gives a later slot its sequence number
// and calls CheckCatTitlPosi on that slot, then reads the slot back. The store, language and
// editing state are globals shared by all the tests, so a test has to set them before the call.
class TestCategoryCaptions : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test and every data row, so a language or editing state set
    // by one row does not reach the next.
    void init() {
        gLanguage = 2;
        gEditState = c_ModeIdle;
        gQuickPreview = 0;
        gPractImportReview = false;
    }
    void laterSequenceLayout();
    void titleSuffix_data();
    void titleSuffix();
    void laidOutInEveryEditingState_data();
    void laidOutInEveryEditingState();
    void untouched_data();
    void untouched();
    void practiceFindsFirstSection();
};

// Slot 31 holds sequence 1 and slot 33 sequence 3. Slot 33 gets no texts of its own, so the ones
// found there afterwards must come from slot 31.
void TestCategoryCaptions::laterSequenceLayout() {
    CreateDrillStore();
    FillFirst(31);
    gFieldInts[33][0][0] = 3;
    gFieldInts[33][1][23] = 140;
    // Set to 1 beforehand so that the 0 expected below can only come from the call.
    gFieldRules[33][3][1] = 1;
    CheckCatTitlPosi(33);
    const FieldRecords r = ReadFieldRecords(33);
    QCOMPARE(r[1].ints[3], int16_t(5));
    QCOMPARE(r[1].ints[4], int16_t(8));
    QCOMPARE(r[1].ints[14], int16_t(5 + Measured("Cat1", 10) + 5));  // the box right after its label
    QCOMPARE(r[1].ints[15], int16_t(5));
    QCOMPARE(r[1].ints[16], int16_t(8));
    QCOMPARE(r[1].ints[23], int16_t(140));  // width unchanged
    // The second label starts 225 units after the first box's left edge, not after its right one:
    // with the width of 140 set above, 85 units stay free between them.
    QCOMPARE(r[2].ints[3], int16_t(r[1].ints[14] + 225));
    QCOMPARE(r[2].ints[14], int16_t(r[2].ints[3] + Measured("Cat2", 10) + 5));
    QCOMPARE(r[1].strs[4], QString("Offence"));
    QCOMPARE(r[2].strs[4], QString("Breakouts"));
    QCOMPARE(r[2].strs[2], QString("Cat2"));
    // The title's label and its box share the top 34, below the categories at 8.
    QCOMPARE(r[3].ints[4], int16_t(34));
    QCOMPARE(r[3].ints[15], int16_t(34));
    QCOMPARE(r[3].ints[16], int16_t(10));
    QCOMPARE(r[3].ints[17], int16_t(-1));
    QCOMPARE(r[3].strs[4], QString("Breakout - Seq#3"));
    QCOMPARE(r[3].ints[23], int16_t(Measured("Breakout - Seq#3", 10) + 10));  // wide enough for its text
    QCOMPARE(r[3].rule[1], int16_t(0));
    // The positions above were worked out with Arial widths, so they fit only if both font names
    // of each field come out as Arial.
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
    // Set after init, which puts the language back to 2 before each row.
    gLanguage = static_cast<int16_t>(language);
    CreateDrillStore();
    FillFirst(31);
    gFieldInts[33][0][0] = 3;
    CheckCatTitlPosi(33);
    QTEST(gFieldStrs[33][3][4], "title");
}

// The modes are plain numbers cast to EditState in the test. Modes 0 and 12, where nothing may be
// laid out, have their rows in untouched_data.
void TestCategoryCaptions::laidOutInEveryEditingState_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("idle") << 1;
    QTest::newRow("line selected") << 2;
    QTest::newRow("line tool armed") << 8;
    QTest::newRow("drawing") << 9;
    QTest::newRow("object tool armed") << 10;
    QTest::newRow("import review") << 13;
}

// A later sequence gets its compact form whatever tool is armed or element
// selected: a sequence pasted with a line tool armed shows it at once.
void TestCategoryCaptions::laidOutInEveryEditingState() {
    QFETCH(int, mode);
    CreateDrillStore();
    FillFirst(31);
    gFieldInts[33][0][0] = 3;
    gEditState = EditState(mode);
    CheckCatTitlPosi(33);
    QCOMPARE(gFieldStrs[33][3][4], QString("Breakout - Seq#3"));
    // The left edge 5 shows that the places were set as well, not just the title's text.
    QCOMPARE(gFieldInts[33][1][3], int16_t(5));
}

// Each row has one reason to be left alone: the first three pair an unsuitable sequence number
// with mode 1, the last two pair sequence 3 with a mode that blocks the layout.
void TestCategoryCaptions::untouched_data() {
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("mode");
    QTest::newRow("sequence 1") << 1 << 1;
    QTest::newRow("empty slot") << 0 << 1;
    QTest::newRow("header code 99") << 99 << 1;
    QTest::newRow("before the first mode") << 3 << 0;
    QTest::newRow("a page printing") << 3 << 12;
}

void TestCategoryCaptions::untouched() {
    QFETCH(int, sequence);
    QFETCH(int, mode);
    CreateDrillStore();
    FillFirst(31);
    gFieldInts[33][0][0] = static_cast<int16_t>(sequence);
    // Neither value is one the layout would write (it gives a title ending in the sequence number
    // and a left edge of 5), so any change shows.
    gFieldStrs[33][3][4] = "own";
    gFieldInts[33][1][3] = 123;
    gEditState = EditState(mode);
    CheckCatTitlPosi(33);
    QCOMPARE(gFieldStrs[33][3][4], QString("own"));
    QCOMPARE(gFieldInts[33][1][3], int16_t(123));
}

// Slots 4, 5 and 6 hold sequences 1, 2 and 3. Slot 5 has a number but no texts, so the result for
// slot 6 shows that the texts are taken from slot 4 and not from the slot just before.
void TestCategoryCaptions::practiceFindsFirstSection() {
    CreateDrillStore();
    FillFirst(4);
    // Replaces the title from FillFirst, so the expected text can be traced to this slot.
    gFieldStrs[4][3][4] = "Section four drill";
    gFieldInts[5][0][0] = 2;
    gFieldInts[6][0][0] = 3;
    gEditState = c_ModePractice;
    CheckCatTitlPosi(6);
    QCOMPARE(gFieldStrs[6][3][4], QString("Section four drill - Seq#3"));
    QCOMPARE(gFieldStrs[6][1][4], QString("Offence"));
}

// Supplies main() with an application object, which Qt needs before fonts can be measured.
QTEST_MAIN(TestCategoryCaptions)
#include "test_category_captions.moc"
