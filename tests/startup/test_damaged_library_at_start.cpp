// A bank catalogue cut short or a practice index whose lines do not hold
// together, found at the start: each is refused with its message, never read
// as fewer drills or practices; no file it names goes into Recovered, and no
// later save writes over it.
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "drills/drill_save.h"
#include "model/bank_tables.h"
#include "model/practice_tables.h"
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

const char* const kReadingError = "Une erreur s'est produite pendant le chargement de la banque de séances.";

}  // namespace

class TestDamagedLibraryAtStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetPracticeWaits(false); }
    void init() { ForgetReportedBanks(); }  // each start of a program reports a bank once
    void bankCatalogueCutShort_data();
    void bankCatalogueCutShort();
    void practiceIndexThatDoesNotHoldTogether_data();
    void practiceIndexThatDoesNotHoldTogether();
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

// Two practices, PInf1.tth and PInf2.tth, and their index changed line by line.
void TestDamagedLibraryAtStart::practiceIndexThatDoesNotHoldTogether_data() {
    QTest::addColumn<int>("line");  // 0-based; -1 appends
    QTest::addColumn<QString>("text");
    QTest::newRow("the count is no number") << 4 << "x";
    QTest::newRow("the count asks for more practices") << 4 << "3";
    QTest::newRow("the count asks for fewer practices") << 4 << "1";
    QTest::newRow("the counter is no number") << 5 << "un";
    QTest::newRow("the second line is not empty") << 1 << "x";
    QTest::newRow("a practice names another file") << 12 << "notes.txt";
    QTest::newRow("two practices name one file") << 12 << "PInf1.tth";
    QTest::newRow("a line after the last practice") << -1 << "Mercredi";
}

void TestDamagedLibraryAtStart::practiceIndexThatDoesNotHoldTogether() {
    QFETCH(int, line);
    QFETCH(QString, text);
    RepeatedStarts starts;
    starts.Again();
    QVERIFY(test::SavePracticeTitled("Lundi"));
    QVERIFY(test::SavePracticeTitled("Mardi"));
    const QString index = starts.Home() + "/practFil.tth";
    QList<QByteArray> lines = Bytes(index).split('\n');
    lines.removeLast();
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines[12], QByteArray("PInf2.tth\r"));
    if (line < 0) lines << text.toUtf8() + "\r";
    else lines[line] = text.toUtf8() + "\r";
    const QByteArray damaged = lines.join('\n') + '\n';
    PutBytes(index, damaged);

    ScriptAnswer(vbOK);  // go on without the practices
    starts.Again();
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY2(MessagesShown()[0].startsWith(QString::fromUtf8(kReadingError)), qPrintable(MessagesShown()[0]));
    QCOMPARE(int(gPracticeCount), 0);
    QCOMPARE(Recovered(starts.Home()), QStringList{});
    for (const char* file : {"PInf1.tth", "PInf2.tth"}) QVERIFY(QFile::exists(starts.Home() + "/" + file));
    QCOMPARE(Bytes(index), damaged);
    // A save would list the new practice alone: it is refused, the index left as it is.
    ClearDialogsShown();
    QVERIFY(!test::SavePracticeTitled("Mercredi"));
    QCOMPARE(MessagesShown(),
             QStringList{QString::fromUtf8("L'index des séances (practFil.tth) ne peut être utilisé : la séance n'est pas "
                                           "enregistrée, pour que les séances qu'il nomme restent les siennes.")});
    QCOMPARE(Bytes(index), damaged);
    QCOMPARE(QDir(starts.Home()).entryList({"PInf*.tth"}), (QStringList{"PInf1.tth", "PInf2.tth"}));
}

QTEST_MAIN(TestDamagedLibraryAtStart)
#include "test_damaged_library_at_start.moc"
