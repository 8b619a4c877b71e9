// The header of an exchange file: the items every kind carries in its order,
// and their reading, drill collections' items included.
#include "exchange/exchange_header.h"

#include <QtTest>

using namespace pf;

// Qt Test runs each private slot that has a matching _data slot once per row of that table. Two
// tests give literal header text to the two readers, the plain one and the collection one. The
// third composes a header from a struct, compares the whole text, then reads it back.
class ExchangeHeaderTest : public QObject {
    Q_OBJECT
private slots:
    void items_data();
    void items();
    void collectionItems_data();
    void collectionItems();
    void writtenInTheKindsOrder_data();
    void writtenInTheKindsOrder();
};

void ExchangeHeaderTest::items_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("content");
    QTest::addColumn<float>("exportVersion");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    // A value runs up to the next @?@ and isn't trimmed, so the lone blank after PractName= comes
    // back as a one-blank name.
    QTest::newRow("drill export") << "Content=1@?@ExportVer=4@?@NumOf=3@?@PractName= @?@ProgVerNum=4.17@?@"
                                     "Date=2026-12-15@?@Time=09:00:00@?@"
                                  << 1 << 4.0f << 3 << " " << "2026-12-15";
    // Missing items get defaults: version 4, zero for the numbers, empty text for name and date.
    QTest::newRow("empty header") << "" << 0 << 4.0f << 0 << "" << "";
    QTest::newRow("empty name") << "Content=2@?@ExportVer=4.1@?@PractName=@?@" << 2 << 4.1f << 0 << "" << "";
    // A comma is no decimal point here: 4,1 gives 4.0, the same result as a missing version.
    QTest::newRow("decimal comma") << "ExportVer=4,1@?@" << 0 << 4.0f << 0 << "" << "";
    // A tie goes to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    QTest::newRow("halves to even") << "NumOf=2.5@?@Content=3.5@?@" << 4 << 4.0f << 2 << "" << "";
    // Date=hier has no @?@ after it, so it counts as missing and the date is empty.
    QTest::newRow("last item unclosed") << "Content=5@?@Date=hier" << 5 << 4.0f << 0 << "" << "";
    // The first occurrence of a key wins, even inside another item's value.
    QTest::newRow("key inside a title") << "PractName=Date=lundi@?@Date=mardi@?@"
                                        << 0 << 4.0f << 0 << "Date=lundi" << "lundi";
    QTest::newRow("word reads 0") << "Content=deux@?@NumOf= 12@?@" << 0 << 4.0f << 12 << "" << "";
    // Blanks inside a number are skipped, not taken as its end: "1 2" gives 12 and " 4 .1" gives
    // 4.1.
    QTest::newRow("blanks inside a number") << "NumOf=1 2@?@ExportVer= 4 .1@?@" << 0 << 4.1f << 12 << "" << "";
}

void ExchangeHeaderTest::items() {
    QFETCH(QString, header);
    // Starting values that no row expects show that the reader sets every output, even for an
    // empty header.
    int16_t content = -1, count = -1;
    float exportVersion = -1;
    QString name = "old", date = "old";
    GetImportFileInfo(header, content, exportVersion, count, name, date);
    // QTEST needs the value to have exactly the column's type, hence the int16_t results cast to
    // int.
    QTEST(int(content), "content");
    QTEST(exportVersion, "exportVersion");
    QTEST(int(count), "count");
    QTEST(name, "name");
    QTEST(date, "date");
}

void ExchangeHeaderTest::collectionItems_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("special");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("written") << "Content=5@?@ExportVer=4@?@NumOf=4@?@NumSpcl=2@?@PractName=Club@?@CollectNumber=999@?@"
                                "ProgVerNum=4.17@?@Date=d@?@Time=t@?@"
                             << 4 << 2 << 999 << "Club";
    QTest::newRow("special items missing") << "Content=5@?@NumOf=3@?@PractName=Club@?@" << 3 << 0 << 0 << "Club";
}

void ExchangeHeaderTest::collectionItems() {
    QFETCH(QString, header);
    // Both start at -1 so that the row without NumSpcl and CollectNumber proves they are set to 0.
    int16_t content = 0, count = 0, special = -1, number = -1;
    float version = 0;
    QString name, date;
    GetCollectFileInfo(header, content, version, count, special, name, number, date);
    QCOMPARE(int(content), 5);
    QTEST(int(count), "count");
    QTEST(int(special), "special");
    QTEST(int(number), "number");
    QTEST(name, "name");
}

void ExchangeHeaderTest::writtenInTheKindsOrder_data() {
    QTest::addColumn<int>("content");
    QTest::addColumn<QString>("expected");
    // The hour, minute and second are single digits in the test's time, so 09:05:03 also checks
    // the zero padding.
    const QString tail = "ProgVerNum=4.17@?@Date=2026-12-15@?@Time=09:05:03@?@";
    QTest::newRow("drills") << 1 << "Content=1@?@ExportVer=4@?@NumOf=3@?@PractName= @?@" + tail;
    QTest::newRow("practice") << 2 << "Content=2@?@ExportVer=4.1@?@NumOf=3@?@PractName= @?@" + tail;
    QTest::newRow("drill template") << 3 << "Content=3@?@ExportVer=4.1@?@NumOf=3@?@PractName= @?@" + tail;
    QTest::newRow("practice template") << 4 << "Content=4@?@ExportVer=4.1@?@NumOf=3@?@PractName= @?@" + tail;
    QTest::newRow("collection") << 5 << "Content=5@?@ExportVer=4@?@NumOf=3@?@NumSpcl=2@?@PractName= @?@"
                                        "CollectNumber=999@?@" + tail;
}

void ExchangeHeaderTest::writtenInTheKindsOrder() {
    QFETCH(int, content);
    ExchangeHeader h;
    h.content = int16_t(content);
    h.numOf = 3;
    // Set for every kind, though only the text expected for kind 5 carries NumSpcl and
    // CollectNumber; the other rows show they are left out.
    h.numSpcl = 2;
    h.practName = " ";
    h.collectNumber = 999;
    h.when = QDateTime(QDate(2026, 12, 15), QTime(9, 5, 3));
    const QString text = ComposeExchangeHeader(h);
    QTEST(text, "expected");
    // And it reads back as written.
    int16_t readContent = 0, count = 0, special = 0, number = 0;
    float version = 0;
    QString name, date;
    // The collection reader also takes headers of the other four kinds.
    GetCollectFileInfo(text, readContent, version, count, special, name, number, date);
    QCOMPARE(int(readContent), content);
    QCOMPARE(version, content == 1 || content == 5 ? 4.0f : 4.1f);
    QCOMPARE(name, QString(" "));
    QCOMPARE(date, QString("2026-12-15"));
}

// The test class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(ExchangeHeaderTest)
#include "test_exchange_header.moc"
