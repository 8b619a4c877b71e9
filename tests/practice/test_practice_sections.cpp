// The section arithmetic and queries every practice operation uses.
#include "practice/practice_sections.h"
#include "practice_fixture.h"

#include <QTest>

using namespace pf;

// The tests that need a practice describe it to Layout as one code per section, starting at
// section 1. "1/2" is sequence 1 with size 2, while 91, 92, 99 and 0 mark sections that hold no
// drawing of their own.
class PracticeSectionsTest : public QObject {
    Q_OBJECT
private slots:
    void pagesAndPositions_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("position");
        QTest::newRow("1") << 1 << 1 << 1;
        QTest::newRow("3") << 3 << 1 << 3;
        QTest::newRow("4") << 4 << 2 << 1;
        QTest::newRow("28") << 28 << 10 << 1;
        QTest::newRow("29") << 29 << 10 << 2;
        QTest::newRow("30") << 30 << 10 << 3;
        // Section 0 must continue the pattern backwards to page 0, position 3. With truncating
        // division, (s - 1) / 3 + 1 would give page 1 and (s - 1) % 3 + 1 position 0.
        QTest::newRow("0") << 0 << 0 << 3;
    }
    void pagesAndPositions() {
        QFETCH(int, section);
        QFETCH(int, page);
        QFETCH(int, position);
        QCOMPARE(int(CalcPageNum(int16_t(section))), page);
        QCOMPARE(int(CalcSectNum(int16_t(section))), position);
    }

    void firstSectionOfAnItem_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("first");
        // From section 4 the search passes the covered 91, the sequence 2 item in section 3 and
        // the filler, and ends at sequence 1 in section 1.
        QTest::newRow("covered behind sequence 2") << "1/1 92 2/3 91" << 4 << 1;
        QTest::newRow("filler reports the item before") << "0 1/1 92 2/2" << 3 << 2;
        QTest::newRow("blank reports none") << "1/1 99" << 2 << 0;
        QTest::newRow("empty reports none") << "1/1 0" << 2 << 0;
        // Here the result is the number of the blank section itself, 1, not 0.
        QTest::newRow("walk stops at a blank") << "99 2/1 91" << 3 << 1;
        QTest::newRow("nothing before but later codes") << "2/1 91 3/1" << 3 << 0;
    }
    void firstSectionOfAnItem() {
        QFETCH(QString, layout);
        QFETCH(int, section);
        QFETCH(int, first);
        test::PracticeWorkspace ws;
        test::Layout(layout);
        // Starting at -1 shows that an expected 0 was really written by the call.
        int16_t found = -1;
        GetFirstDrillSection(int16_t(section), found);
        QCOMPARE(int(found), first);
    }

    void sequenceOfASection() {
        test::PracticeWorkspace ws;
        test::Layout("1/2 91 2/1 99");
        int16_t first = -1, isFirst = -1;
        GetFirstSeqSection(2, first, isFirst);
        QCOMPARE(int(first), 2);
        QCOMPARE(int(isFirst), 0);
        GetFirstSeqSection(1, first, isFirst);
        QCOMPARE(int(first), 1);
        QCOMPARE(int(isFirst), 1);
        // For a blank section only first is set, to 0. The 7 must survive, so callers can't rely
        // on isFirst when first is 0.
        isFirst = 7;
        GetFirstSeqSection(4, first, isFirst);
        QCOMPARE(int(first), 0);
        QCOMPARE(int(isFirst), 7);
    }

    void freeSections() {
        test::PracticeWorkspace ws;
        test::Layout("1/1 91 92 99 0 5/1");
        // A filler (92) counts as free just like 99 and 0, but a section covered by its neighbour
        // (91) does not.
        const QList<bool> expected{false, false, true, true, true, false};
        for (int s = 1; s <= 6; ++s) QCOMPARE(PractSectEmpty(int16_t(s)), expected[s - 1]);
    }

    void sectionHeaderTexts() {
        test::PracticeWorkspace ws;
        for (int r = 21; r <= 25; ++r) gFieldStrs[4][r][kFieldText].clear();
        QVERIFY(SectHeaderEmpty(4));
        // A single space already makes the header non-empty, so texts are not trimmed before the
        // check.
        gFieldStrs[4][24][kFieldText] = " ";
        QVERIFY(!SectHeaderEmpty(4));
    }
};

QTEST_MAIN(PracticeSectionsTest)
#include "test_practice_sections.moc"
