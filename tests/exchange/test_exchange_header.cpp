// Reading the items of an exchange file's header.
#include "exchange/exchange_header.h"

#include <QtTest>

using namespace pf;

class ExchangeHeaderTest : public QObject {
    Q_OBJECT
private slots:
    void items_data();
    void items();
};

void ExchangeHeaderTest::items_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("content");
    QTest::addColumn<float>("exportVersion");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    QTest::newRow("drill export") << "Content=1@?@ExportVer=4@?@NumOf=3@?@PractName= @?@ProgVerNum=4.17@?@"
                                     "Date=2026-12-15@?@Time=09:00:00@?@"
                                  << 1 << 4.0f << 3 << " " << "2026-12-15";
    QTest::newRow("empty header") << "" << 0 << 4.0f << 0 << "" << "";
    QTest::newRow("empty name") << "Content=2@?@ExportVer=4.1@?@PractName=@?@" << 2 << 4.1f << 0 << "" << "";
    QTest::newRow("decimal comma") << "ExportVer=4,1@?@" << 0 << 4.0f << 0 << "" << "";
    QTest::newRow("halves to even") << "NumOf=2.5@?@Content=3.5@?@" << 4 << 4.0f << 2 << "" << "";
    QTest::newRow("last item unclosed") << "Content=5@?@Date=hier" << 5 << 4.0f << 0 << "" << "";
    // The first occurrence of a key wins, even inside another item's value.
    QTest::newRow("key inside a title") << "PractName=Date=lundi@?@Date=mardi@?@"
                                        << 0 << 4.0f << 0 << "Date=lundi" << "lundi";
    QTest::newRow("word reads 0") << "Content=deux@?@NumOf= 12@?@" << 0 << 4.0f << 12 << "" << "";
}

void ExchangeHeaderTest::items() {
    QFETCH(QString, header);
    int16_t content = -1, count = -1;
    float exportVersion = -1;
    QString name = "old", date = "old";
    GetImportFileInfo(header, content, exportVersion, count, name, date);
    QTEST(int(content), "content");
    QTEST(exportVersion, "exportVersion");
    QTEST(int(count), "count");
    QTEST(name, "name");
    QTEST(date, "date");
}

QTEST_MAIN(ExchangeHeaderTest)
#include "test_exchange_header.moc"
