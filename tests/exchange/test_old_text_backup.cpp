// Backups of the versions before 4.0 (hand-made fixtures of every format in
// tests/fixtures/old_backups, see make_old_backups.py): their drills become
// a bank added to the user's, with the values the older formats lack; their
// practices replace the practice plans and are converted to the current
// format; a file that does not read whole, counts beyond the format and
// practice names of another form are refused and change nothing.
#include "banks/drill_identity.h"
#include "exchange/backup_listing.h"
#include "core/program_files.h"
#include "exchange/exchange_archive.h"
#include "exchange/exchange_text.h"
#include "exchange/old_text_backup.h"
#include "exchange_fixture.h"
#include "model/drill_text.h"
#include "small_file_system.h"

using namespace pf;
using namespace pf::test;

namespace {

QString Fixture(const QString& name) { return QString(PUCKFORGE_FIXTURES_DIR) + "/old_backups/" + name; }

// The user's own library before the restore: one bank and one practice.
void OwnLibrary(ExchangeLibrary& lib) {
    lib.Banks({"Ma banque"});
    lib.Save("Attaque", "Passes", "Le mien");
    lib.SavePractice("Ma séance");
}

int16_t BankNamed(const QString& name) {
    for (int b = 1; b <= gDBCount; ++b)
        if (BankName(b) == name) return int16_t(b);
    return 0;
}

// Drill `row` of bank `bank` read into slot 76, its categories by name.
void ReadBankDrill(int16_t bank, int16_t row, QString& cat1, QString& cat2) {
    gCurrentBank = bank;
    GetDBDrillInfo(bank, 0);
    ClearArrays(76, 84, true);
    QVERIFY(ReadDrill(row, 76, ReadProgress::Hidden, 0));
    const int c1 = int(ReadNumber(gFieldStrs[76][kRowCategory1][kFieldText]));
    const int c2 = int(ReadNumber(gFieldStrs[76][kRowCategory2][kFieldText]));
    cat1 = CategoryName(c1, 0);
    cat2 = CategoryName(c1, c2);
}

QStringList InfoItems(int slot, int from, int to) {
    QStringList items;
    for (int i = from; i <= to; ++i) items << gRinkInfo[slot][i];
    return items;
}

// A restore of the backup's bytes refused for the reason, the library as it was.
void ExpectRefused(const QByteArray& bytes, const QString& reason) {
    const QString file = ProgramFolder() + "/damaged.pfa";
    WriteBytes(file, bytes);
    const auto library = FolderFiles(DrillDBFolder());
    const QByteArray index = FileBytes(gPaths.PractFilePath);
    const QByteArray practice = FileBytes(ProgramFolder() + "/" + PractListAt(1)[2]);
    const int16_t banks = gDBCount;
    const OldRestoreOutcome outcome = RestoreBackup_Pre40(file);
    QVERIFY(!outcome.changed);
    QVERIFY2(outcome.message.contains(reason), qPrintable(outcome.message));
    QVERIFY(outcome.message.endsWith("Nothing was restored."));
    QCOMPARE(FolderFiles(DrillDBFolder()), library);
    QCOMPARE(FileBytes(gPaths.PractFilePath), index);
    QCOMPARE(gDBCount, banks);
    QCOMPARE(FileBytes(ProgramFolder() + "/" + PractListAt(1)[2]), practice);
}

}  // namespace

class OldTextBackupTest : public QObject {
    Q_OBJECT
private slots:
    void everyFormatRestoresAndConverts_data();
    void everyFormatRestoresAndConverts();
    void drillsOnlyLeavesThePracticesAlone();
    void practicesOnlyAddsAnEmptyBank();
    void theRestoreListDescribesThem();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void aCategoryNamedAsItsCategory1IsRestored();
    void rinkNumbersOutOfRangeAreRefused_data();
    void rinkNumbersOutOfRangeAreRefused();
    void aFullDiskIsToldAsAFullDisk();
    void theIndexIsWrittenAsASaveWritesIt_data();
    void theIndexIsWrittenAsASaveWritesIt();
};

void OldTextBackupTest::everyFormatRestoresAndConverts_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<float>("version");
    for (const auto& [file, version] : std::vector<std::pair<const char*, float>>{
             {"v2.4.pfa", 2.4f}, {"v2.55.pfa", 2.55f}, {"v2.6.pfa", 2.6f}, {"v3.0.pfa", 3.0f}, {"v3.1.pfa", 3.1f},
             {"v4.pfa", 4.0f}})
        QTest::newRow(file) << QString(file) << version;
}

void OldTextBackupTest::everyFormatRestoresAndConverts() {
    QFETCH(QString, file);
    QFETCH(float, version);
    ExchangeLibrary lib;
    gLanguage = 2;
    OwnLibrary(lib);
    const QByteArray mine = FileBytes(lib.BankFile(1, "PFDR1.tth"));
    QVERIFY(IsOldTextBackup(Fixture(file)));
    const OldRestoreOutcome outcome = RestoreBackup_Pre40(Fixture(file));
    QVERIFY(outcome.changed);
    QCOMPARE(outcome.message, QString());
    // The bank is added: the user's stays as it was.
    QCOMPARE(BankName(1), QString("Ma banque"));
    QCOMPARE(FileBytes(lib.BankFile(1, "PFDR1.tth")), mine);
    const int16_t added = BankNamed("Original drill bank");
    QVERIFY(added > 1);
    GetDBDrillInfo(added, 0);
    QCOMPARE(int(gDrillCount), 2);
    QString cat1, cat2;
    ReadBankDrill(added, 1, cat1, cat2);
    QCOMPARE(cat1, QString("Attaque"));
    QCOMPARE(cat2, QString("Sortie de zone"));
    QCOMPARE(gFieldStrs[76][kRowTitle][kFieldText], QString("Triangle"));
    QCOMPARE(gFieldStrs[76][kRowDescription][kFieldText], QString("{\\rtf1 Patiner\\par\r\nPasser\\par\r\n}"));
    QCOMPARE(gLines[76][1][kLineType], int16_t(1));
    QCOMPARE(gLines[76][1][kLineFirstPoint + 3], int16_t(150));
    if (version < 2.5f) {
        QCOMPARE(InfoItems(76, 6, 11), QStringList({"401", "212", "22", "96", "371", "96"}));
        QCOMPARE(gRinkInfo[76][16], QString("2"));  // RinkColor2.bmp
    } else if (version < 2.6f) {
        QCOMPARE(InfoItems(76, 6, 11), QStringList({"401", "212", "22", "96", "371", "96"}));
    } else {
        QCOMPARE(InfoItems(76, 6, 11), QStringList({"401", "212", "30", "100", "370", "100"}));
    }
    // The goals: made from the rink information before 2.6, read after.
    QCOMPARE(gObjects[76][1][kObjType], int16_t(kObjGoalLeft));
    QCOMPARE(gObjects[76][2][kObjType], int16_t(kObjGoalRight));
    if (version < 2.6f) {
        QCOMPARE(gObjects[76][1][kObjX], int16_t(22));
        QCOMPARE(gObjects[76][1][kObjBoxRight], int16_t(36));
        QCOMPARE(gObjects[76][1][kObjBoxBottom], int16_t(126));
    }
    // The file's first object is object 5 before 2.6, after the four kept for the goals.
    QCOMPARE(gObjects[76][5][kObjType], int16_t(kObjCircle));
    QCOMPARE(gObjectTexts[76][1][1], version < 2.5f ? QString() : QString("Go!"));
    QCOMPARE(gFreeLinePoints[76][2], version < 3.1f ? QString() : QString("10,20,30,40,"));
    // The second drill: a full category list without its end mark, and a
    // free-hand line that takes the next point text holding points.
    ReadBankDrill(added, 2, cat1, cat2);
    QCOMPARE(cat1, QString("Patinage"));
    QCOMPARE(cat2, QString("Virage 50"));
    if (version >= 3.1f) {
        QCOMPARE(gFreeLinePoints[76][2], QString("15,25,35,45,"));
        QCOMPARE(gFreeLinePoints[76][4], QString());
    }
    // The practices: the one the file does not hold is dropped from the index,
    // a name with a folder keeps its name part, and each is a current practice file.
    QCOMPARE(int(gPracticeCount), 2);
    QCOMPARE(PractListAt(1)[1], QString("Mardi"));
    QCOMPARE(PractListAt(2)[1], QString("Jeudi"));
    QCOMPARE(PractListAt(2)[2], QString("PInf2.tth"));
    QVERIFY(!QFile::exists(ProgramFolder() + "/PInf3.tth"));
    QString header;
    QVERIFY(ReadExchangeHeader(ProgramFolder() + "/PInf2.tth", header));
    int16_t conversion = 0;
    QVERIFY(PractLoadPract(2, conversion, QString()));
    QCOMPARE(gFieldStrs[2][kRowTitle][kFieldText], QString("Jeudi, section 2"));
    QCOMPARE(gFieldStrs[2][kRowDescription][kFieldText], QString("{\\rtf1 Section 2\\par\r\n}"));
    QCOMPARE(gLines[2][1][kLineFirstPoint + 2], int16_t(200));
    QCOMPARE(gHeaderBoxStrs[36][2], QString("Box 36"));
    // What the program folder held first is kept aside.
    QVERIFY(QFile::exists(ProgramFolder() + "/BackupV3V4/practFil.tth"));
}

void OldTextBackupTest::drillsOnlyLeavesThePracticesAlone() {
    ExchangeLibrary lib;
    OwnLibrary(lib);
    const QByteArray index = FileBytes(gPaths.PractFilePath);
    const OldRestoreOutcome outcome = RestoreBackup_Pre40(Fixture("drills_only.pfa"));
    QVERIFY(outcome.changed);
    QCOMPARE(FileBytes(gPaths.PractFilePath), index);
    QVERIFY(BankNamed("Banque originale") > 1);
}

void OldTextBackupTest::practicesOnlyAddsAnEmptyBank() {
    ExchangeLibrary lib;
    OwnLibrary(lib);
    QVERIFY(RestoreBackup_Pre40(Fixture("practices_only.pfa")).changed);
    const int16_t added = BankNamed("Banque originale");
    QVERIFY(added > 1);
    GetDBDrillInfo(added, 0);
    QCOMPARE(int(gDrillCount), 0);
    PractReadFileInfo();
    QCOMPARE(int(gPracticeCount), 2);
}

void OldTextBackupTest::theRestoreListDescribesThem() {
    const BackupFileEntry both = DescribeBackupFile(Fixture("v3.1.pfa"));
    QVERIFY(both.readable);
    QCOMPARE(int(both.banks), 2);  // the drills of the older format
    QCOMPARE(int(both.practices), 3);
    const BackupFileEntry drills = DescribeBackupFile(Fixture("drills_only.pfa"));
    QCOMPARE(int(drills.practices), 0);
    ExchangeLibrary lib;
    QByteArray bytes = FileBytes(Fixture("v3.1.pfa"));
    bytes.replace("\r\nBOTH\r\n", "\r\nTEMPLATE\r\n");
    WriteBytes(ProgramFolder() + "/template.pfa", bytes);
    const BackupFileEntry wrongKind = DescribeBackupFile(ProgramFolder() + "/template.pfa");
    QVERIFY(!wrongKind.readable);
    QCOMPARE(int(wrongKind.banks), 0);
}

void OldTextBackupTest::damagedFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("cut");
    QTest::addColumn<QString>("reason");
    QTest::newRow("ends early") << QByteArray() << QByteArray() << 5000 << "the file ends too early";
    QTest::newRow("more records than the index") << QByteArray("\r\n10:00\r\n3\r\n4\r\nMardi")
                                                 << QByteArray("\r\n10:00\r\n2\r\n4\r\nMardi") << 0
                                                 << "it holds more practices than its index lists";
    QTest::newRow("a practice named elsewhere") << QByteArray("C:\\Puckforge\\PInf2.tth") << QByteArray("..\\..\\evil.tth")
                                                << 0 << "which is no practice file name";
    QTest::newRow("too many categories") << QByteArray("10:00\r\n3\r\nAttaque") << QByteArray("10:00\r\n201\r\nAttaque")
                                         << 0 << "beyond the format's limits";
    QTest::newRow("a length beyond the file") << QByteArray("\r\n33\r\n{\\rtf1 Patiner")
                                              << QByteArray("\r\n9999999\r\n{\\rtf1 Patiner") << 0
                                              << "the file ends too early";
    // The practices read as drills give a rink box out of range before the
    // file ends.
    QTest::newRow("a drill count beyond the file") << QByteArray("\r\nBOTH\r\n3.1\r\n2\r\n")
                                                   << QByteArray("\r\nBOTH\r\n3.1\r\n30000\r\n") << 0
                                                   << "a value is beyond the format's limits (error 6)";
}

void OldTextBackupTest::damagedFilesAreRefused() {
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, cut);
    QFETCH(QString, reason);
    ExchangeLibrary lib;
    gLanguage = 2;
    OwnLibrary(lib);
    QByteArray bytes = FileBytes(Fixture("v3.1.pfa"));
    if (cut != 0) bytes.chop(cut);
    if (!from.isEmpty()) {
        QVERIFY2(bytes.contains(from), from.constData());
        bytes.replace(bytes.indexOf(from), from.size(), to);
    }
    ExpectRefused(bytes, reason);
    QVERIFY(!QFileInfo::exists(ProgramFolder() + "/../../evil.tth"));
}

// A category #2 named as its category #1 in other letters is a name like any
// other: the backup restores, and the next start reads the catalogue it made
// without a word.
void OldTextBackupTest::aCategoryNamedAsItsCategory1IsRestored() {
    ExchangeLibrary lib;
    gLanguage = 2;
    OwnLibrary(lib);
    QByteArray bytes = FileBytes(Fixture("v3.1.pfa"));
    const QByteArray from("\r\nAttaque\r\nPasses\r\n");
    QVERIFY(bytes.contains(from));
    bytes.replace(bytes.indexOf(from), from.size(), "\r\nAttaque\r\nattaque\r\n");
    const QString file = ProgramFolder() + "/named.pfa";
    WriteBytes(file, bytes);
    const OldRestoreOutcome outcome = RestoreBackup_Pre40(file);
    QVERIFY2(outcome.changed, qPrintable(outcome.message));
    const LibrarySnapshot restored = SnapshotLibrary();
    ClearDialogsShown();
    lib.ReadAgain();
    QCOMPARE(MessagesShown(), QStringList());
    QVERIFY(FindCategory2(FindCategory1("Attaque"), "attaque") != 0);
    QVERIFY(SnapshotLibrary() == restored);
}

void OldTextBackupTest::rinkNumbersOutOfRangeAreRefused_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("value");
    const QString huge = "1" + QString(308, '0');  // 1e308 spelt out, as the reader takes it
    QTest::newRow("drill box width 99999999") << "v3.1.pfa" << 3 << "99999999";
    QTest::newRow("drill box height -5") << "v3.1.pfa" << 4 << "-5";
    QTest::newRow("drill goal 2147483648") << "v3.1.pfa" << 8 << "2147483648";
    QTest::newRow("drill box left -2147483649") << "v3.1.pfa" << 1 << "-2147483649";
    QTest::newRow("drill sheet height 1e308") << "v3.1.pfa" << 20 << huge;
    QTest::newRow("older drill box width 99999999") << "v2.4.pfa" << 3 << "99999999";
    QTest::newRow("older drill box top 1e308") << "v2.4.pfa" << 2 << huge;
    QTest::newRow("section box width 2147483648") << "practices_only.pfa" << 3 << "2147483648";
    QTest::newRow("section box height -5") << "practices_only.pfa" << 4 << "-5";
    QTest::newRow("section goal -2147483649") << "practices_only.pfa" << 10 << "-2147483649";
    QTest::newRow("section rink kind 99999999") << "practices_only.pfa" << 16 << "99999999";
    QTest::newRow("section logo 1e308") << "practices_only.pfa" << 13 << huge;
}

// The first drill or section of a shipped-form backup with one number of its
// rink information out of range.
void OldTextBackupTest::rinkNumbersOutOfRangeAreRefused() {
    QFETCH(QString, fixture);
    QFETCH(int, item);
    QFETCH(QString, value);
    ExchangeLibrary lib;
    gLanguage = 2;
    OwnLibrary(lib);
    QList<QByteArray> lines = FileBytes(Fixture(fixture)).split('\n');
    const QList<QByteArray> box{"10\r", "20\r", "400\r", "210\r"};
    qsizetype first = 0;
    while (first < lines.size() && lines.mid(first, box.size()) != box) ++first;
    QVERIFY(first < lines.size());
    lines[first + item - 1] = value.toLatin1() + "\r";
    ExpectRefused(lines.join('\n'), "a value is beyond the format's limits (error 6)");
}

// Practices that do not fit on the disk: the error report says the disk is
// full (not that the file may not be written) and no drill is added.
void OldTextBackupTest::aFullDiskIsToldAsAFullDisk() {
    ExchangeLibrary lib;
    const QString home = lib.ws.stores.root() + "/small";
    test::SmallFileSystem disk(home, "8m");
    if (!disk.Mounted()) QSKIP("no small file system can be mounted here");
    QVERIFY(UseProgramFolderAt(home));
    lib.ReadAgain();
    const int16_t banks = gDBCount;
    test::ErrorReportCatcher errors;
    disk.Fill();
    const OldRestoreOutcome outcome = RestoreBackup_Pre40(Fixture("v3.1.pfa"));
    disk.Free();
    QCOMPARE(outcome.message, QString::fromUtf8("Les séances de l'archive n'ont pu être écrites; ses exercices n'ont "
                                                "pas été ajoutés."));
    QVERIFY(!errors.reports.isEmpty());
    QCOMPARE(errors.reports[0].number, 61);
    QVERIFY2(errors.reports[0].description.startsWith("Disk full: "), qPrintable(errors.reports[0].description));
    QCOMPARE(int(gDBCount), int(banks));
    qputenv("PUCKFORGE_HOME", lib.ws.stores.home().toUtf8());
}

// The practice index the restore writes holds its rows in the forms a save
// writes them in: each date as yyyy/mm/dd, as an older index's date is read,
// each number of drills behind its blank.
void OldTextBackupTest::theIndexIsWrittenAsASaveWritesIt_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("written");
    QTest::newRow("year first") << "2001/02/03" << "2001/02/03";
    QTest::newRow("with dashes") << "2001-02-03" << "2001/02/03";
    QTest::newRow("day first") << "3/2/2001" << "2001/02/03";
    QTest::newRow("no date") << QString::fromUtf8("mardi passé") << QString::fromUtf8("mardi passé");
}

void OldTextBackupTest::theIndexIsWrittenAsASaveWritesIt() {
    QFETCH(QString, date);
    QFETCH(QString, written);
    ExchangeLibrary lib;
    gLanguage = 2;
    OwnLibrary(lib);
    QByteArray bytes = FileBytes(Fixture("v3.1.pfa"));
    const QByteArray row = "\r\nMardi\r\nPInf1.tth\r\n2001/02/03\r\n10:00\r\n1\r\n";
    QVERIFY(bytes.contains(row));
    bytes.replace(row, "\r\nMardi\r\nPInf1.tth\r\n" + EncodeOlderText(date) + "\r\n10:00\r\n1\r\n");
    const QString file = ProgramFolder() + "/dated.pfa";
    WriteBytes(file, bytes);
    QVERIFY(RestoreBackup_Pre40(file).changed);
    const QStringList lines = QString::fromUtf8(FileBytes(gPaths.PractFilePath)).split("\r\n");
    QCOMPARE(lines.mid(4, 2), (QStringList{"2", "4"}));
    QCOMPARE(lines.mid(6, 10), (QStringList{"Mardi", "PInf1.tth", written, "10:00", " 1", "Jeudi", "PInf2.tth",
                                            "2001/02/03", "10:00", " 1"}));
}

QTEST_MAIN(OldTextBackupTest)
#include "test_old_text_backup.moc"
