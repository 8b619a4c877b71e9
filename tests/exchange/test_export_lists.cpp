// The rows of the drill export chooser's lists: the fixed columns of the bank,
// chosen and export rows, the sort keys of the three orders, and the drill
// and bank numbers read back from the end of any row.
#include "banks/drill_list_rows.h"
#include "exchange/export_lists.h"
#include "model/bank_tables.h"

#include <QtTest>

using namespace pf;

namespace {

// Drill rows 1.. of the loaded bank: category #1 number, category #2 number, title.
void Drills(const std::vector<std::tuple<int, int, QString>>& rows) {
    // The tables are globals refilled on each call. Row texts built before a second call stay
    // usable, but their drill numbers then point into the new bank.
    CreateBankTables();
    EmptyCategoryTable();
    // Slot 0 holds the name of category #1 and the slots after it its category #2 names, so the
    // numbers {1, 2} read "Attaque" and "Sortie de zone".
    gCategories[1][0] = "Attaque";
    gCategories[1][1] = "Passes";
    gCategories[1][2] = "Sortie de zone";
    gCategories[1][3] = kCategoryEnd;
    // 51 characters, well over the 30 of its column; the long-name test depends on that.
    gCategories[2][0] = QString::fromUtf8("Une catégorie au nom bien trop long pour sa colonne");
    gCategories[2][1] = "Angles";
    gCategories[2][2] = kCategoryEnd;
    // Must match the category #1 groups filled above.
    gCat1Count = 2;
    CreateDrillIndex(int(rows.size()));
    gDrillCount = int16_t(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        // Drill numbers start at 1, so the first tuple goes to row 1.
        auto& row = gDrillIndex[k + 1];
        row[kIndexCategory1] = QString::number(std::get<0>(rows[k]));
        row[kIndexCategory2] = QString::number(std::get<1>(rows[k]));
        row[kIndexTitle] = std::get<2>(rows[k]);
        row[kIndexFileName] = DrillFileName(int32_t(k + 1));
    }
}

// Rebuilds the rows from the sorted keys alone, so a key that lost a field, such as the bank name,
// would show up in the result.
QStringList SortedExportRows(const QStringList& chosen, int order) {
    QStringList keys;
    for (const QString& row : chosen) keys << ExportSortKey(CutChosenRow(row), order);
    SortAsListBox(keys);
    QStringList rows;
    for (const QString& key : keys) rows << ExportRow(FieldsOfExportSortKey(key, order));
    return rows;
}

}  // namespace

// Tests that look up drills call Drills() first and so do not depend on the tables another test
// left.
class ExportListsTest : public QObject {
    Q_OBJECT
private slots:
    void rowsInTheirColumns();
    void numbersAtTheEnd_data();
    void numbersAtTheEnd();
    void bankListOrders();
    void exportListOrders();
    void longNamesPushAndExportRowsCut();
};

// Follows one drill through the three layouts. The bank row puts its numbers at 30 + 30 + 100 =
// 160; the chosen row sets 20 characters of bank name before it; the export row is 20 + 3 x 30 +
// 50 blanks + a tail of 10 = 170.
void ExportListsTest::rowsInTheirColumns() {
    Drills({{1, 2, "  Trois couloirs "}});
    const QString bank = ExportBankRow(1, 7);
    QCOMPARE(bank, QString("Attaque").leftJustified(30) + QString("Sortie de zone").leftJustified(30) +
                       QString("Trois couloirs").leftJustified(100) + "1-7");
    const QString chosen = ChosenRow("Une banque de vingt-cinq c", bank);
    QCOMPARE(chosen.left(20), QString("Une banque de vingt "));  // 19 characters, padded to 20
    QCOMPARE(chosen.mid(20), bank);
    const QString exported = ExportRow(CutChosenRow(chosen));
    QCOMPARE(exported.size(), 170);
    QCOMPARE(exported.mid(20, 30).trimmed(), QString("Attaque"));
    QCOMPARE(exported.mid(80, 30).trimmed(), QString("Trois couloirs"));
    QCOMPARE(exported.mid(110, 50), QString(50, ' '));
    QCOMPARE(exported.right(10), QString("       1-7"));
}

void ExportListsTest::numbersAtTheEnd_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("drill");
    QTest::addColumn<int>("bank");
    QTest::newRow("bank row") << QString(160, ' ') + "12-3" << 12 << 3;
    QTest::newRow("export row tail") << QString(160, ' ') + "     9-101" << 9 << 101;
    QTest::newRow("a dash in the title") << "Aller-retour" + QString(148, ' ') + "4-2" << 4 << 2;
    QTest::newRow("no dash") << "nothing" << 0 << 0;
}

void ExportListsTest::numbersAtTheEnd() {
    QFETCH(QString, row);
    // Starting from -1 proves that a row without a dash sets both numbers to 0 rather than leaving
    // them alone.
    int drill = -1, bank = -1;
    RowNumbers(row, drill, bank);
    QTEST(drill, "drill");
    QTEST(bank, "bank");
}

void ExportListsTest::bankListOrders() {
    Drills({{1, 1, QString::fromUtf8("Zèbre")}, {1, 2, "Alpha"}, {2, 1, "Beta"}, {1, 1, "Alpha"}});
    // Indexed by order, hence the empty first entry. Order 1 goes by category #1, category #2,
    // then title; order 2 starts with category #2, order 3 with the title. In order 3 the two
    // "Alpha" drills tie, and 4 comes before 2 because "Passes" sorts before "Sortie de zone".
    const QStringList expected[4] = {{}, {"4", "1", "2", "3"}, {"3", "4", "1", "2"}, {"4", "2", "3", "1"}};
    QStringList keys;
    for (int order : {1, 2, 3}) {
        keys.clear();
        for (int n = 1; n <= 4; ++n) keys << ExportBankSortKey(n, 1, order);
        SortAsListBox(keys);
        QStringList drills;
        for (const QString& key : keys) {
            int drill = 0, bank = 0;
            RowNumbers(key, drill, bank);
            drills << QString::number(drill);
        }
        QCOMPARE(drills, expected[order]);
    }
    // Equal texts follow the numbers as text: drill 12 before drill 3.
    std::vector<std::tuple<int, int, QString>> same(12, {1, 1, "Pareil"});
    Drills(same);
    // Both keys differ only in their tail, where "1" sorts before "3".
    keys = {ExportBankSortKey(3, 1, 1), ExportBankSortKey(12, 1, 1)};
    SortAsListBox(keys);
    QVERIFY(keys[0].endsWith("12-1"));
}

void ExportListsTest::exportListOrders() {
    Drills({{1, 2, QString::fromUtf8("Zèbre")}, {1, 1, "Alpha"}, {1, 1, "Beta"}});
    std::vector<std::tuple<int, int, QString>> same(12, {1, 1, "Pareil"});
    // Given in neither of the orders tested, with the "Banque B" row first, so the sort has to
    // move it last.
    QStringList chosen = {ChosenRow("Banque B", ExportBankRow(1, 2)), ChosenRow("Banque A", ExportBankRow(2, 1)),
                          ChosenRow("Banque A", ExportBankRow(3, 1))};
    QStringList rows = SortedExportRows(chosen, 3);
    QVERIFY(rows[0].mid(80, 30).startsWith("Alpha"));
    QVERIFY(rows[2].mid(80, 30).startsWith(QString::fromUtf8("Zèbre")));
    QCOMPARE(rows[2].left(20).trimmed(), QString("Banque B"));  // each row keeps its bank
    rows = SortedExportRows(chosen, 2);
    QVERIFY(rows[0].mid(50, 30).startsWith("Passes"));
    QVERIFY(rows[2].mid(50, 30).startsWith("Sortie de zone"));
    // In the export list the tail is right-aligned: drill 3 before drill 12.
    Drills(same);
    // The blank padding decides: in a tail of 10, "3-1" has a blank where "12-1" has its "1", and
    // a blank sorts first.
    rows = SortedExportRows({ChosenRow("A", ExportBankRow(12, 1)), ChosenRow("A", ExportBankRow(3, 1))}, 1);
    QVERIFY(rows[0].endsWith("3-1"));
    QVERIFY(rows[1].endsWith("12-1"));
}

void ExportListsTest::longNamesPushAndExportRowsCut() {
    Drills({{2, 1, QString::fromUtf8("Un titre de plus de trente caractères, coupé dans la liste du bas")}});
    const QString bank = ExportBankRow(1, 1);
    // The long category #1 is followed by as many blanks as it is too long,
    // which pushes the later columns to the right.
    const int length = int(gCategories[2][0].size());
    // With 51 characters, "Angles" starts at 51 + 21 = 72 instead of 30.
    QCOMPARE(bank.indexOf("Angles"), length + (length - 30));
    const ExportRowFields f = CutChosenRow(ChosenRow("A", bank));
    QCOMPARE(f.category1.size(), 30);
    QCOMPARE(f.title.size(), 30);
    // The numbers survive the shifted columns, as the export row still ends in its tail of 10.
    QCOMPARE(ExportRow(f).right(10), QString("       1-1"));
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(ExportListsTest)
#include "test_export_lists.moc"
