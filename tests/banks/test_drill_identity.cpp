// A drill's identity: category names and title turned into numbers and a row
// of the current bank, and the categories added when asked.
#include "banks/drill_identity.h"
#include "model/bank_tables.h"

#include <QtTest>

using namespace pf;

namespace {

// Table: "Attaque" (Sortie, <emptied>, Tirs), <emptied category #1>, "Défense" (Zone).
void SetTable() {
    CreateBankTables();
    gCat1Count = 3;
    gCategories[1] = {};
    gCategories[1][0] = "Attaque";
    gCategories[1][1] = "Sortie";
    gCategories[1][2] = "";
    gCategories[1][3] = "Tirs";
    gCategories[1][4] = kCategoryEnd;
    gCategories[2][0] = "";
    gCategories[2][1] = kCategoryEnd;
    gCategories[3][0] = QString::fromUtf8("Défense");
    gCategories[3][1] = "Zone";
    gCategories[3][2] = kCategoryEnd;
    gCategories[4][0] = kCategoryEnd;
    CreateDrillIndex(3);
    gDrillCount = 2;
    gDrillIndex[1] = {"", " 1", " 3", "Breakout", "PFDR1.tth", " 1", ""};
    gDrillIndex[2] = {"", " 3", " 1", "Box", "PFDR2.tth", " 2", ""};
    // A special-section drill of a collection, after the ordinary ones.
    gDrillIndex[3] = {"", " 1", " 1", "Special", "PFDR3.tth", " 1", ""};
}

}  // namespace

class TestDrillIdentity : public QObject {
    Q_OBJECT
private slots:
    void lookUp_data();
    void lookUp();
    void titlesCompareInCapitals_data();
    void titlesCompareInCapitals();
    void addsWhereTheTableHasRoom();
    void fullTableAddsNothing();
};

void TestDrillIdentity::lookUp_data() {
    QTest::addColumn<QString>("cat1");
    QTest::addColumn<QString>("cat2");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("status");  // -5: left as the caller passed it
    QTest::addColumn<int>("n1");
    QTest::addColumn<int>("n2");
    QTest::newRow("same texts") << "Attaque" << "Tirs" << "Breakout" << 1 << -5 << 1 << 3;
    QTest::newRow("case and outer blanks of the title") << "ATTAQUE" << "tirs" << "  BREAKOUT " << 1 << -5 << 1 << 3;
    QTest::newRow("accented capitals") << QString::fromUtf8("DÉFENSE") << "zone" << "box" << 2 << -5 << 3 << 1;
    QTest::newRow("a trailing blank makes another category") << "Attaque " << "Tirs" << "Breakout" << 0 << 2 << 0 << 0;
    QTest::newRow("no such title") << "Attaque" << "Tirs" << "Other" << 0 << -5 << 1 << 3;
    QTest::newRow("category #2 missing") << "Attaque" << "Passes" << "Breakout" << 0 << 1 << 1 << 0;
    QTest::newRow("special-section drills are never found") << "Attaque" << "Sortie" << "Special" << 0 << -5 << 1 << 1;
}

void TestDrillIdentity::lookUp() {
    QFETCH(QString, cat1);
    QFETCH(QString, cat2);
    QFETCH(QString, title);
    SetTable();
    const auto before = gCategories;
    int16_t row = -1, status = -5, n1 = -1, n2 = -1;
    CheckDrillExist(cat1, cat2, title, false, row, status, n1, n2);
    QTEST(int(row), "row");
    QTEST(int(status), "status");
    QTEST(int(n1), "n1");
    QTEST(int(n2), "n2");
    QVERIFY(gCategories == before);  // without the add flag nothing is written
}

// A drill is found by its title in capitals, without its outer blanks,
// whatever letters it holds.
void TestDrillIdentity::titlesCompareInCapitals_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("found");
    QTest::newRow("plain letters") << "Breakout" << "bREAKOUT" << true;
    QTest::newRow("outer blanks of the stored title") << "  Breakout " << "breakout" << true;
    QTest::newRow("a longer title") << "Breakout" << "Breakouts" << false;
    QTest::newRow("accents") << QString::fromUtf8("Défense à 3") << QString::fromUtf8("DÉFENSE À 3") << true;
    QTest::newRow("accents differ") << QString::fromUtf8("Défense") << "DEFENSE" << false;
    QTest::newRow("sharp s stored") << QString::fromUtf8("Straße") << "strasse" << true;
    QTest::newRow("sharp s looked for") << "Strasse" << QString::fromUtf8("STRAßE") << true;
    QTest::newRow("a no-break space around it") << QString::fromUtf8("Passe ") << "passe" << true;
}

void TestDrillIdentity::titlesCompareInCapitals() {
    QFETCH(QString, stored);
    QFETCH(QString, title);
    QFETCH(bool, found);
    SetTable();
    gDrillIndex[2][kIndexTitle] = stored;
    int16_t row = -1, status = -5, n1 = -1, n2 = -1;
    CheckDrillExist(QString::fromUtf8("Défense"), "Zone", title, false, row, status, n1, n2);
    QCOMPARE(int(row), found ? 2 : 0);
}

void TestDrillIdentity::addsWhereTheTableHasRoom() {
    SetTable();
    int16_t row = 0, status = 0, n1 = 0, n2 = 0;
    // A category #2 takes the emptied place before the end mark.
    CheckDrillExist("Attaque", "Passes", "T", true, row, status, n1, n2);
    QCOMPARE(int(status), 1);
    QCOMPARE(int(n2), 2);
    QCOMPARE(gCategories[1][2], QString("Passes"));
    QCOMPARE(gCategories[1][4], kCategoryEnd);
    // Then the end mark's place, the mark one column on.
    CheckDrillExist("Attaque", "Replis", "T", true, row, status, n1, n2);
    QCOMPARE(int(n2), 4);
    QCOMPARE(gCategories[1][5], kCategoryEnd);
    // A category #1 takes the emptied row, names stored as typed.
    status = 0;
    CheckDrillExist("Gardiens ", "Angles", "T", true, row, status, n1, n2);
    QCOMPARE(int(status), 2);
    QCOMPARE(int(n1), 2);
    QCOMPARE(int(n2), 1);
    QCOMPARE(gCategories[2][0], QString("Gardiens "));
    QCOMPARE(gCategories[2][1], QString("Angles"));
    QCOMPARE(gCategories[2][2], kCategoryEnd);
    QCOMPARE(int(gCat1Count), 3);
    // Then after the last row, the end mark one row down.
    CheckDrillExist("Mise en jeu", "Gagner", "T", true, row, status, n1, n2);
    QCOMPARE(int(n1), 4);
    QCOMPARE(int(gCat1Count), 4);
    QCOMPARE(gCategories[5][0], kCategoryEnd);
}

void TestDrillIdentity::fullTableAddsNothing() {
    CreateBankTables();
    gCat1Count = kMaxCategory1Rows;
    for (int i = 1; i <= kMaxCategory1Rows; ++i) {
        gCategories[i][0] = QString("C%1").arg(i);
        gCategories[i][1] = kCategoryEnd;
    }
    gCategories[kMaxCategory1Rows + 1][0] = kCategoryEnd;
    const auto before = gCategories;
    int16_t row = 0, status = 0, n1 = 0, n2 = 0;
    CheckDrillExist("New", "One", "T", true, row, status, n1, n2);
    QCOMPARE(int(n1), 0);
    QCOMPARE(int(n2), 0);
    QCOMPARE(int(status), 2);
    QVERIFY(gCategories == before);
    // The end mark is never a name.
    CheckDrillExist("C1", kCategoryEnd, "T", true, row, status, n1, n2);
    QCOMPARE(int(n2), 0);
    QVERIFY(gCategories == before);
    // One row left after an emptied one: the add reuses it.
    gCategories[7][0].clear();
    CheckDrillExist("New", "One", "T", true, row, status, n1, n2);
    QCOMPARE(int(n1), 7);
    QCOMPARE(int(n2), 1);
}

QTEST_MAIN(TestDrillIdentity)
#include "test_drill_identity.moc"
