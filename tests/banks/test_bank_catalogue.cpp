// The two catalogue files: their exact bytes, what a fresh start reads back
// after drills are saved, changed, moved and deleted, the reading rules, and
// catalogues that are damaged, too big or left half-written by a crash.
#include "bank_fixture.h"
#include "banks/drill_identity.h"
#include "core/error_report.h"
#include "core/run_time_error.h"
#include "platform/dialogs.h"
#include "test_support.h"

#include <QDir>
#include <QtTest>
#include <optional>

using namespace pf;
using namespace pf::test;

class TestBankCatalogue : public QObject {
    Q_OBJECT
private slots:
    void init() { errors_.emplace(); }
    void cleanup() { errors_.reset(); }
    void newLibraryHasTheExactBytes();
    void freshStartReadsBackWhatTheWorkLeft();
    void savingADrillRewritesOnlyItsRecord();
    void deletionKeepsTheFileLengthAndItsRows();
    void titlesAndNamesKeepTheirBytes();
    void fullCategoryListsRoundTrip();
    void olderCatalogueListsAreCutAt51Lines();
    void deletedBankIsEightEmptyLines();
    void damagedCatalogueFallsBackOnItsCopy_data();
    void damagedCatalogueFallsBackOnItsCopy();
    void damagedCatalogueWithoutCopyListsTheBanksAgain();
    void newerCatalogueIsNeitherReadNorWritten();
    void damagedBankCatalogueIsReportedAndNeverWritten_data();
    void damagedBankCatalogueIsReportedAndNeverWritten();
    void crashBetweenTheTwoWritesLeavesAReadableLibrary();
    void bankSwitchGivesBackTheBankWithItsDrills_data();
    void bankSwitchGivesBackTheBankWithItsDrills();

private:
    std::optional<ErrorReportCatcher> errors_;
};

void TestBankCatalogue::newLibraryHasTheExactBytes() {
    BankLibrary lib;
    GetDbAllInfo();  // no catalogue at all: a new library with one empty bank
    QCOMPARE(int(gDBCount), 1);
    QCOMPARE(BankName(1), QString("Mes exercices"));
    const QByteArray info = FileBytes(DrillDBFolder() + "/PFDB1Fld/PFDBInfo.tth");
    const QByteArray header = Field("4.17") + Field("2026-03-14") + Field("09:26:53") + Field("0") + Field("-") +
                              Field("-") + Field("-");
    QByteArray empty;
    for (int f = 0; f < 7; ++f) empty += Field("-");
    QCOMPARE(info.size(), 840);
    QCOMPARE(info, header + empty);
    QCOMPARE(FileBytes(AllBanksCataloguePath()),
             QByteArray("4.17\r\n2026-03-14\r\n09:26:53\r\n1\r\n1\r\n0\r\n"
                        "PFDB1Fld\r\nMes exercices\r\n\r\n 0\r\n\r\n\r\n\r\n\r\n"));

    // A second bank made in the manager: the next folder, its own empty catalogue.
    QDir().mkpath(DrillDBFolder() + "/PFDB2Fld");  // left on disk by an older bank
    QCOMPARE(int(CreateBank("Gardiens")), 2);
    QCOMPARE(gBanks[2][kBankFolder], QString("PFDB3Fld"));
    QCOMPARE(int(gLastDBNum), 3);
    QCOMPARE(FileBytes(DrillDBFolder() + "/PFDB3Fld/PFDBInfo.tth"), header + empty);
    QVERIFY(FileBytes(AllBanksCataloguePath()).startsWith("4.17\r\n2026-03-14\r\n09:26:53\r\n3\r\n2\r\n0\r\n"));
}

void TestBankCatalogue::freshStartReadsBackWhatTheWorkLeft() {
    BankLibrary lib;
    lib.Banks({"Attaque", "Défense"});
    lib.Save("Patinage", "Virages", "Huit");
    lib.Save("Patinage", "Arrêts", "Arrêts en T", 3);
    lib.Save("Passes", "Une touche", "Triangle", 9);
    lib.Save("Passes", "Une touche", "Losange");
    // Changed: a drill saved again with more sequences overwrites its row.
    lib.Save("PASSES", "une touche", " triangle ", 2);
    // Re-categorised: saved under other categories, the old row deleted.
    lib.Save("Patinage", "Virages", "Losange");
    QVERIFY(DeleteBankDrill(1, 4));
    // Moved to the other bank: saved there, deleted here.
    lib.Use(2);
    lib.Save("Patinage", "Arrêts", "Arrêts en T", 3);
    QVERIFY(DeleteBankDrill(1, 2));
    // A category renamed: no drill or catalogue row changes, only the table.
    gCategories[FindCategory1("Passes")][0] = "Passes courtes";
    WriteDbAllInfo();
    QVERIFY(errors_->reports.isEmpty());

    const LibrarySnapshot before = SnapshotLibrary();
    const QByteArray allBefore = FileBytes(AllBanksCataloguePath());
    QCOMPARE(int(before.indexes[0].size()) - 1, 3);
    QCOMPARE(before.indexes[0][1][kIndexTitle], QString("Huit"));
    QCOMPARE(before.indexes[0][2][kIndexTitle], QString("Triangle"));
    QCOMPARE(before.indexes[0][2][kIndexSequences], QString("2"));
    QCOMPARE(before.indexes[0][3][kIndexTitle], QString("Losange"));
    QCOMPARE(before.indexes[1][1][kIndexTitle], QString("Arrêts en T"));

    lib.ReadAgain();
    QVERIFY(SnapshotLibrary() == before);
    QCOMPARE(FileBytes(AllBanksBackupPath()), allBefore);  // the copy of a catalogue read whole
    QCOMPARE(int(gDrillCount), 3);
    QCOMPARE(DrillCategory1Name(2), QString("Passes courtes"));
    // Writing the tables read back gives the same bytes again.
    WriteDbAllInfo();
    QCOMPARE(FileBytes(AllBanksCataloguePath()), allBefore);
    const QByteArray infoBefore = FileBytes(lib.BankFile(1, "PFDBInfo.tth"));
    SaveDBInfo(1, 0, 0, gLastDrillNum);
    QCOMPARE(FileBytes(lib.BankFile(1, "PFDBInfo.tth")), infoBefore);
    // The moved and deleted drills' files are gone; the others open.
    QVERIFY(!QFile::exists(lib.BankFile(1, "PFDR2.tth")));
    QVERIFY(!QFile::exists(lib.BankFile(1, "PFDR4.tth")));
    QVERIFY(QFile::exists(lib.BankFile(1, gDrillIndex[3][kIndexFileName])));
    QCOMPARE(gDrillIndex[3][kIndexFileName], QString("PFDR5.tth"));  // file numbers are never reused
}

void TestBankCatalogue::savingADrillRewritesOnlyItsRecord() {
    BankLibrary lib;
    lib.Banks({"Banque"});
    for (int k = 1; k <= 4; ++k) lib.Save("A", "B", QString("Drill %1").arg(k));
    const QByteArray before = FileBytes(lib.BankFile(1, "PFDBInfo.tth"));
    SetCatalogueClock([] { return CatalogueMoment().addSecs(61); });
    lib.Save("A", "B", "Drill 3", 4);
    const QByteArray after = FileBytes(lib.BankFile(1, "PFDBInfo.tth"));
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.mid(420 + 420 * 2, 420), ComposeRecord({" 1", " 1", "Drill 3", "PFDR3.tth", " 4", "-", "-"}));
    QCOMPARE(after.mid(120, 60), Field("09:27:54"));
    for (int r : {2, 3, 5}) QCOMPARE(after.mid(420 * (r - 1), 420), before.mid(420 * (r - 1), 420));
}

void TestBankCatalogue::deletionKeepsTheFileLengthAndItsRows() {
    BankLibrary lib;
    lib.Banks({"Banque"});
    for (int k = 1; k <= 3; ++k) lib.Save("A", "B", QString("Drill %1").arg(k));
    const QByteArray before = FileBytes(lib.BankFile(1, "PFDBInfo.tth"));
    QVERIFY(DeleteBankDrill(1, 1));
    const QByteArray after = FileBytes(lib.BankFile(1, "PFDBInfo.tth"));
    QCOMPARE(after.size(), before.size());  // never shortened
    // The rows as read moved up (a reader drops the blanks the save wrote).
    QCOMPARE(ReadRecord(after, 2), ReadRecord(before, 3));
    QCOMPARE(ReadRecord(after, 3), ReadRecord(before, 4));
    // The deleted drill's record goes last, beyond the new count: a crash before the
    // count is written lists every drill once.
    QCOMPARE(ReadRecord(after, 4), ReadRecord(before, 2));
    QCOMPARE(gBanks[1][kBankDrillCount], QString(" 2"));
    lib.ReadAgain();
    QCOMPARE(int(gDrillCount), 2);
    QCOMPARE(gDrillIndex[1][kIndexTitle], QString("Drill 2"));
    QCOMPARE(gDrillIndex[2][kIndexTitle], QString("Drill 3"));
    QVERIFY(gDrillIndex[3][kIndexTitle].isEmpty());
}

void TestBankCatalogue::titlesAndNamesKeepTheirBytes() {
    // A field longer than 60 bytes is cut at a character boundary.
    const QString accented = QString(59, 'a') + QString::fromUtf8("é") + "z";
    const QByteArray record = ComposeRecord({accented, "", "", "", "", "", ""});
    QCOMPARE(record.size(), 420);
    QCOMPARE(record.left(60), QByteArray(59, 'a') + ' ');
    QCOMPARE(ReadRecord(record, 1)[0], QString(59, 'a'));
    // A field of an older catalogue is Windows-1252; each field is decoded by itself.
    QByteArray old = Field("Arr\xeats") + Field(QString::fromUtf8("Arrêts").toUtf8());
    QCOMPARE(ReadRecord(old, 1)[0], QString::fromUtf8("Arrêts"));
    QCOMPARE(ReadRecord(old, 1)[1], QString::fromUtf8("Arrêts"));
    // Beyond the end of a short file the fields are empty.
    QCOMPARE(ReadRecord(old, 2)[0], QString());
    // A full field of an older catalogue takes more than 60 bytes in UTF-8: it is
    // written back in its own code page, whole.
    const QByteArray fullOld = QByteArray(20, 'a') + QByteArray(40, '\xe9');
    const QByteArray rewritten = ComposeRecord(ReadRecord(Field(fullOld) + Field("b"), 1));
    QCOMPARE(rewritten.left(120), fullOld + Field("b"));
    QCOMPARE(ReadRecord(rewritten, 1)[0], QString(20, 'a') + QString(40, QChar(0xe9)));
    // An older field read in Windows-1252 only for the no-break space at its
    // end: its other bytes read as UTF-8 ("Ã‰" is c3 89), yet it reads back as
    // it was read.
    const QByteArray mixed = QByteArray("\xc3\x89").repeated(8) + QByteArray(40, 'x') + " \xa0";
    const CatalogueRecord readMixed = ReadRecord(Field(mixed), 1);
    QCOMPARE(readMixed[0].size(), 56);
    QCOMPARE(ReadRecord(ComposeRecord(readMixed), 1)[0], readMixed[0]);

    // The save refuses a title the catalogue could not keep whole.
    BankLibrary lib;
    lib.Banks({"Banque"});
    const QString longTitle = QString(58, 'x') + QString::fromUtf8("éé");
    lib.Save("A", "B", longTitle);
    QCOMPARE(int(gDrillCount), 0);
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown()[0].startsWith("Le titre de l'exercice est trop long : la banque d'exercices en garde 60 "));
    QCOMPARE(int(gSlotModified[31]), 1);
    lib.Save("A", "B", QString(57, 'x') + QString::fromUtf8("é"));  // 59 bytes
    QCOMPARE(int(gDrillCount), 1);
    lib.ReadAgain();
    QCOMPARE(gDrillIndex[1][kIndexTitle], QString(57, 'x') + QString::fromUtf8("é"));
}

void TestBankCatalogue::fullCategoryListsRoundTrip() {
    BankLibrary lib;
    lib.Banks({"Banque"});
    gCat1Count = 2;
    gCategories[1][0] = "Full";
    gCategories[2][0] = "Last";
    for (int j = 1; j <= 200; ++j) gCategories[1][j] = gCategories[2][j] = QString("C%1").arg(j);
    gCategories[1][201] = gCategories[2][201] = kCategoryEnd;
    gCategories[3][0] = kCategoryEnd;
    WriteDbAllInfo();
    const QStringList lines = QString::fromUtf8(FileBytes(AllBanksCataloguePath())).split("\r\n");
    QCOMPARE(lines[6], QString("Full"));
    QCOMPARE(lines[6 + 200], QString("C200"));
    QCOMPARE(lines[6 + 201], QString("Last"));  // 201 lines and no end mark
    QVERIFY(!lines.contains(kCategoryEnd));
    lib.ReadAgain();
    QCOMPARE(gCategories[1][200], QString("C200"));
    QCOMPARE(gCategories[2][200], QString("C200"));
    QCOMPARE(gCategories[2][201], kCategoryEnd);
    QCOMPARE(gCategories[1][201], kCategoryEnd);
    QCOMPARE(gCategories[3][0], kCategoryEnd);
    // No category #2 can join a full list, and nothing is filed under number 0.
    int16_t row = 0, status = 0, n1 = 0, n2 = 0;
    CheckDrillExist("Full", "C201", "T", true, row, status, n1, n2);
    QCOMPARE(int(n1), 1);
    QCOMPARE(int(n2), 0);
    QCOMPARE(gCategories[1][201], kCategoryEnd);
    lib.Save("Full", "C201", "T");
    QCOMPARE(int(gDrillCount), 0);
    QVERIFY(MessagesShown().last().startsWith("Le tableau des catégories est plein"));
}

void TestBankCatalogue::olderCatalogueListsAreCutAt51Lines() {
    BankLibrary lib;
    QDir().mkpath(DrillDBFolder() + "/PFDB1Fld");
    QStringList lines = {"4,0", "d", "t", "1", "1", "60"};  // a version written with a comma reads 4
    for (int i = 1; i <= 60; ++i) {
        lines << QString("Cat %1").arg(i);
        if (i == 1)
            for (int j = 1; j <= 50; ++j) lines << QString("S%1").arg(j);  // 51 lines, no mark
        else
            lines << "Sub" << "99999";
    }
    lines << "PFDB1Fld" << QString::fromUtf8("Banque d'été") << "" << " 0" << "" << "" << "" << "";
    // An older catalogue is Windows-1252 text.
    PutFileBytes(AllBanksCataloguePath(), lines.join("\r\n").toLatin1() + "\r\n");
    GetDbAllInfo();
    QVERIFY(MessagesShown().isEmpty());
    QCOMPARE(int(gCat1Count), 60);
    QCOMPARE(gCategories[1][50], QString("S50"));
    QCOMPARE(gCategories[1][51], kCategoryEnd);
    QCOMPARE(gCategories[2][0], QString("Cat 2"));
    QCOMPARE(gCategories[49][0], QString("Cat 49"));
    QCOMPARE(gCategories[50][0], kCategoryEnd);  // 49 categories #1 stay usable
    QCOMPARE(BankName(1), QString::fromUtf8("Banque d'été"));
}

void TestBankCatalogue::deletedBankIsEightEmptyLines() {
    BankLibrary lib;
    lib.Banks({"Un", "Deux", "trois", "Quatre"});
    gBanks[4][kBankName] = "TROIS";  // as an older catalogue may name two banks
    DeleteBank(2);
    QVERIFY(!QFileInfo::exists(DrillDBFolder() + "/PFDB2Fld"));
    const QStringList lines = QString::fromUtf8(FileBytes(AllBanksCataloguePath())).split("\r\n");
    QCOMPARE(lines.mid(6 + 8, 8), QStringList(8, QString()));
    lib.ReadAgain();
    QCOMPARE(int(gDBCount), 4);
    QVERIFY(BankName(2).isEmpty());
    // The next bank takes the deleted row and a new folder.
    QCOMPARE(int(CreateBank("Cinq")), 2);
    QCOMPARE(gBanks[2][kBankFolder], QString("PFDB5Fld"));
    // Names that differ only by case are told apart when the current bank is chosen.
    gBankListText = "TROIS";
    ChangeDefaultDB();
    QCOMPARE(int(gCurrentBank), 4);
    gBankListText = "trois";
    ChangeDefaultDB();
    QCOMPARE(int(gMainBank), 3);
}

void TestBankCatalogue::damagedCatalogueFallsBackOnItsCopy_data() {
    QTest::addColumn<QByteArray>("replace");  // the line to change ("" = cut the file)
    QTest::addColumn<QByteArray>("with");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a folder outside the banks") << QByteArray("PFDB1Fld") << QByteArray("..\\..") << "la banque 1 nomme un dossier";
    QTest::newRow("a folder of another form") << QByteArray("PFDB1Fld") << QByteArray("PFDB01Fld") << "la banque 1 nomme un dossier";
    QTest::newRow("too many banks") << QByteArray("09:26:53\r\n1\r\n1\r\n") << QByteArray("09:26:53\r\n1\r\n1000\r\n")
                                    << "il compte plus de banques";
    QTest::newRow("too many categories") << QByteArray("\r\n1\r\nA\r\n") << QByteArray("\r\n201\r\nA\r\n")
                                         << "il compte plus de catégories #1";
    QTest::newRow("too many drills") << QByteArray("\r\n 1\r\n") << QByteArray("\r\n 10000\r\n")
                                     << "la banque 1 compte plus d'exercices";
    QTest::newRow("cut short") << QByteArray() << QByteArray() << "le fichier s'arrête à la ligne";
}

void TestBankCatalogue::damagedCatalogueFallsBackOnItsCopy() {
    QFETCH(QByteArray, replace);
    QFETCH(QByteArray, with);
    QFETCH(QString, problem);
    BankLibrary lib;
    lib.Banks({"Banque"});
    lib.Save("A", "B", "Kept");
    lib.ReadAgain();  // a good read leaves its copy
    const QByteArray good = FileBytes(AllBanksCataloguePath());
    QByteArray damaged = good;
    if (replace.isEmpty()) damaged.chop(10);
    else damaged.replace(replace, with);
    PutFileBytes(AllBanksCataloguePath(), damaged);
    ClearDialogsShown();
    lib.ReadAgain();
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY2(MessagesShown()[0].startsWith("Le catalogue des banques d'exercices (PFDBAll.tth) ne peut être utilisé : " + problem),
             qPrintable(MessagesShown()[0]));
    QVERIFY(MessagesShown()[0].endsWith("Sa dernière copie (DBAutoBack.tth) a été lue à sa place."));
    QCOMPARE(BankName(1), QString("Banque"));
    QCOMPARE(gDrillIndex[1][kIndexTitle], QString("Kept"));
    // The damaged file is kept aside, the catalogue is whole again and its copy untouched.
    QCOMPARE(FileBytes(DrillDBFolder() + "/PFDBAll-2026-03-14.damaged"), damaged);
    QCOMPARE(FileBytes(AllBanksCataloguePath()), good);
    QCOMPARE(FileBytes(AllBanksBackupPath()), good);
}

void TestBankCatalogue::damagedCatalogueWithoutCopyListsTheBanksAgain() {
    BankLibrary lib;
    lib.Banks({"Banque"});
    lib.Save("A", "B", "Kept");
    QFile::remove(AllBanksBackupPath());
    PutFileBytes(AllBanksCataloguePath(), "4.17\r\n");
    gLanguage = 2;
    lib.ReadAgain();
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown()[0].startsWith("The catalogue of the drill banks (PFDBAll.tth) cannot be used: the file ends"));
    QVERIFY(MessagesShown()[0].contains("Its copy (DBAutoBack.tth) cannot be read either."));
    // The bank its folder holds, under the folder's name, with its drill.
    QCOMPARE(int(gDBCount), 1);
    QCOMPARE(BankName(1), QString("PFDB1Fld"));
    QCOMPARE(gDrillIndex[1][kIndexTitle], QString("Kept"));
    QCOMPARE(FileBytes(DrillDBFolder() + "/PFDBAll-2026-03-14.damaged"), QByteArray("4.17\r\n"));
    // The damaged file was never copied over its backup.
    QVERIFY(!QFile::exists(AllBanksBackupPath()));
    // With no bank folder left, a new bank to put drills in.
    QDir(DrillDBFolder() + "/PFDB1Fld").removeRecursively();
    PutFileBytes(AllBanksCataloguePath(), "4.17\r\n");
    ClearDialogsShown();
    lib.ReadAgain();
    QVERIFY(MessagesShown()[0].endsWith("A new drill bank is created."));
    QCOMPARE(int(gDBCount), 1);
    QCOMPARE(BankName(1), QString("My drills"));
    QCOMPARE(FileBytes(DrillDBFolder() + "/PFDBAll-2026-03-14-2.damaged"), QByteArray("4.17\r\n"));
}

void TestBankCatalogue::newerCatalogueIsNeitherReadNorWritten() {
    BankLibrary lib;
    lib.Banks({"Banque"});
    QByteArray newer = FileBytes(AllBanksCataloguePath());
    newer.replace(0, 4, "5.2");
    PutFileBytes(AllBanksCataloguePath(), newer);
    lib.ReadAgain();
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown()[0].contains("il a été créé par une version plus récente de Puckforge"));
    QCOMPARE(int(gDBCount), 0);
    QCOMPARE(FileBytes(AllBanksCataloguePath()), newer);
}

void TestBankCatalogue::damagedBankCatalogueIsReportedAndNeverWritten_data() {
    QTest::addColumn<int>("field");  // field of drill record 2 (0-based)
    QTest::addColumn<QByteArray>("with");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a file outside the bank") << 3 << QByteArray("..\\PFDBAll.tth") << "l'exercice 2 nomme un fichier";
    QTest::newRow("a file of another form") << 3 << QByteArray("PFDBInfo.tth") << "l'exercice 2 nomme un fichier";
    QTest::newRow("a category beyond the table") << 0 << QByteArray("250") << "l'exercice 2 porte un numéro";
    QTest::newRow("ten sequences") << 4 << QByteArray("10") << "l'exercice 2 porte un numéro";
    QTest::newRow("a file counter beyond its range") << -1 << QByteArray("70000") << "son dernier numéro de fichier";
}

void TestBankCatalogue::damagedBankCatalogueIsReportedAndNeverWritten() {
    QFETCH(int, field);
    QFETCH(QByteArray, with);
    QFETCH(QString, problem);
    BankLibrary lib;
    lib.Banks({"Banque"});
    lib.Save("A", "B", "One");
    lib.Save("A", "B", "Two");
    QByteArray info = FileBytes(lib.BankFile(1, "PFDBInfo.tth"));
    const int at = field < 0 ? 180 : 840 + 60 * field;
    info.replace(at, 60, Field(with));
    PutFileBytes(lib.BankFile(1, "PFDBInfo.tth"), info);
    ClearDialogsShown();
    lib.Use(1);
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY2(MessagesShown()[0].startsWith(QString::fromUtf8("Le catalogue de la banque d'exercices « Banque » ne peut être utilisé : ") + problem),
             qPrintable(MessagesShown()[0]));
    QCOMPARE(int(gDrillCount), 0);
    // Once a bank: the next reads say nothing more.
    lib.Use(1);
    QCOMPARE(MessagesShown().size(), 1);
    // Nothing is saved or deleted into it: its catalogue and files stay as they are.
    lib.Save("A", "B", "Three");
    QVERIFY(MessagesShown().last().startsWith("Le catalogue de cette banque d'exercices ne peut être utilisé"));
    QVERIFY(!DeleteBankDrill(1, 1));
    QCOMPARE(FileBytes(lib.BankFile(1, "PFDBInfo.tth")), info);
    QVERIFY(QFile::exists(lib.BankFile(1, "PFDR1.tth")));
    QVERIFY(!QFile::exists(lib.BankFile(1, "PFDR3.tth")));
    QVERIFY(QFile::exists(DrillDBFolder() + "/PFDBAll.tth"));
    QVERIFY(!QFile::exists(DrillDBFolder() + "/PFDBInfo.tth"));
}

// Each state a crash between the two writes can leave reads as a whole
// catalogue, and no later deletion loses a drill through it.
void TestBankCatalogue::crashBetweenTheTwoWritesLeavesAReadableLibrary() {
    BankLibrary lib;
    lib.Banks({"Banque"});
    for (int k = 1; k <= 3; ++k) lib.Save("A", "B", QString("Drill %1").arg(k));
    const QByteArray allWithThree = FileBytes(AllBanksCataloguePath());
    // A fourth drill whose bank catalogue was written, but not the drill count.
    lib.Save("A", "B", "Drill 4");
    PutFileBytes(AllBanksCataloguePath(), allWithThree);
    lib.ReadAgain();
    QVERIFY(MessagesShown().isEmpty());
    QCOMPARE(int(gDrillCount), 3);
    QCOMPARE(gDrillIndex[3][kIndexTitle], QString("Drill 3"));
    // Saved again: a new file number, the one left behind is not written over.
    const QByteArray leftBehind = FileBytes(lib.BankFile(1, "PFDR4.tth"));
    lib.Save("A", "B", "Drill 5");
    QCOMPARE(gDrillIndex[4][kIndexFileName], QString("PFDR5.tth"));
    QCOMPARE(FileBytes(lib.BankFile(1, "PFDR4.tth")), leftBehind);

    // Drill 1 deleted: the bank catalogue moved its rows up, the count was not written.
    const QByteArray allWithFour = FileBytes(AllBanksCataloguePath());
    QVERIFY(DeleteBankDrill(1, 1));
    PutFileBytes(AllBanksCataloguePath(), allWithFour);
    lib.ReadAgain();
    QVERIFY(MessagesShown().isEmpty());
    // Every drill once, the one being deleted last.
    QCOMPARE(int(gDrillCount), 4);
    QCOMPARE(gDrillIndex[3][kIndexFileName], QString("PFDR5.tth"));
    QCOMPARE(gDrillIndex[4][kIndexFileName], QString("PFDR1.tth"));
    // Deleted again (here its file went already: the deletion above ran to its end).
    QVERIFY(DeleteBankDrill(1, 4));
    QVERIFY(QFile::exists(lib.BankFile(1, "PFDR5.tth")));
    QCOMPARE(int(gDrillCount), 3);
    QVERIFY(errors_->reports.isEmpty());
}

void TestBankCatalogue::bankSwitchGivesBackTheBankWithItsDrills_data() {
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("backTo");  // 0: the bank current before
    QTest::addColumn<QStringList>("titlesAfter");
    const QStringList first{"Huit", "Virages"}, third{"Poteau"};
    QTest::newRow("through") << false << 0 << first;
    QTest::newRow("an error") << true << 0 << first;
    QTest::newRow("a bank named to come back to") << false << 3 << third;
    QTest::newRow("an error, a bank named") << true << 3 << third;
}

void TestBankCatalogue::bankSwitchGivesBackTheBankWithItsDrills() {
    QFETCH(bool, error);
    QFETCH(int, backTo);
    BankLibrary lib;
    lib.Banks({"Un", "Deux", "Trois"});
    lib.Save("A", "B", "Huit");
    lib.Save("A", "B", "Virages");
    lib.Use(2);
    lib.Save("A", "B", "Triangle");
    lib.Use(3);
    lib.Save("A", "B", "Poteau");
    lib.Use(1);
    try {
        std::optional<BankSwitch> other;
        if (backTo != 0) other.emplace(int16_t(2), int16_t(backTo));
        else other.emplace(int16_t(2));
        QCOMPARE(int(gCurrentBank), 2);
        QCOMPARE(gDrillIndex[1][kIndexTitle].trimmed(), QString("Triangle"));
        if (error) throw RunTimeError::SubscriptOutOfRange();
    } catch (const RunTimeError&) {
    }
    QCOMPARE(int(gCurrentBank), backTo != 0 ? backTo : 1);
    QStringList titles;
    for (int row = 1; row <= gDrillCount; ++row) titles << gDrillIndex[row][kIndexTitle].trimmed();
    QTEST(titles, "titlesAfter");
    QVERIFY(errors_->reports.isEmpty());
}

QTEST_MAIN(TestBankCatalogue)
#include "test_bank_catalogue.moc"
