// A bank catalogue cut short, found at the start: it is refused with its
// message, never read as fewer drills; no file it names goes into Recovered,
// and no later save writes over it.
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "drills/drill_save.h"
#include "model/bank_tables.h"
#include "repeated_starts.h"
#include "titled_saves.h"

#include <QDirIterator>

using namespace pf;

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PutBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The files under Recovered, by their path there.
QStringList Recovered(const QString& home) {
    QStringList files;
    QDirIterator it(home + "/Recovered", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next().mid(home.size() + 1);
    return files;
}

}  // namespace

class TestDamagedLibraryAtStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetPracticeWaits(false); }
    void init() { ForgetReportedBanks(); }  // each start of a program reports a bank once
    void bankCatalogueCutShort_data();
    void bankCatalogueCutShort();
};

// Three drills in the first bank: a catalogue of 4 records of 420 bytes.
void TestDamagedLibraryAtStart::bankCatalogueCutShort_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("emptied") << 0;
    QTest::newRow("the header alone") << 420;
    QTest::newRow("the header and two drills") << 1260;
    QTest::newRow("half a record short") << 1470;
    QTest::newRow("a byte short") << 1679;
}

void TestDamagedLibraryAtStart::bankCatalogueCutShort() {
    QFETCH(int, length);
    RepeatedStarts starts;
    starts.Again();  // a new library: one empty bank
    for (const QString& title : {"Triangle", "Losange", "Huit"}) {
        test::FillDrillTitled(title);
        QVERIFY(SaveDrill(31));
    }
    const QString bank = starts.Home() + "/DrillDB/PFDB1Fld";
    QByteArray catalogue = Bytes(bank + "/PFDBInfo.tth");
    QCOMPARE(catalogue.size(), 4 * 420);
    catalogue.truncate(length);
    PutBytes(bank + "/PFDBInfo.tth", catalogue);

    starts.Again();
    QCOMPARE(MessagesShown(), QStringList{QString::fromUtf8(
                                  "Le catalogue de la banque d'exercices « Mes exercices » ne peut être utilisé : il est plus "
                                  "court que ses fiches (l'en-tête et 3 exercice(s)).\r\nSes exercices ne sont pas "
                                  "affichés et rien n'y sera enregistré.")});
    QCOMPARE(int(gDrillCount), 0);  // no blank row in the lists
    QCOMPARE(Recovered(starts.Home()), QStringList{});
    for (const char* file : {"PFDR1.tth", "PFDR2.tth", "PFDR3.tth"}) QVERIFY(QFile::exists(bank + "/" + file));
    QCOMPARE(Bytes(bank + "/PFDBInfo.tth"), catalogue);
    QCOMPARE(gBanks[1][kBankDrillCount].trimmed(), QString("3"));
    // Nothing is saved into it.
    test::FillDrillTitled("Carré");
    QVERIFY(!SaveDrill(31));
    QCOMPARE(Bytes(bank + "/PFDBInfo.tth"), catalogue);
}

QTEST_MAIN(TestDamagedLibraryAtStart)
#include "test_damaged_library_at_start.moc"
