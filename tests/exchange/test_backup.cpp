// Backups and their restore: a library of several banks, a drill collection
// and practices is backed up, listed by the zip tool in the format's order,
// and restored into an empty program folder as the same library, byte for
// byte; backups of one kind leave the other kind alone; crafted backups
// (names that lead elsewhere, a newer version, a truncated archive, a missing
// member, members beyond their kind's size or their own, header counts that
// do not hold, members that are no plain file or there twice) are refused with
// their reason and change nothing; a full disk is told as a full disk. The
// library and its backup are made once; each test puts its files in place.
#include "backup_fixture.h"
#include "core/program_files.h"
#include "exchange/backup_restore.h"
#include "exchange/restore_commit.h"
#include "small_file_system.h"
#include "zip_forms.h"

#include <QRegularExpression>
#include <sys/stat.h>

using namespace pf;
using namespace pf::test;

class BackupTest : public QObject, public BackupFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void backupListsTheLibraryInTheFormatsOrder();
    void restoreIntoAnEmptyProgramFolderGivesTheSameLibrary();
    void backupsOfOneKindLeaveTheOtherAlone();
    void emptyPracticeIndexAndNoNamedBank();
    void craftedBackupsAreRefused_data();
    void craftedBackupsAreRefused();
    void aCraftedNameIsShownShortAndOnOneLine();
    void aBackupOfNothingRestoresNothing();
    void aFailedPuttingInPlaceRestoresWhatWasThere();
    void aRecordThatDoesNotReadIsKeptForTheUser();
    void aFullDiskIsToldAsAFullDisk_data();
    void aFullDiskIsToldAsAFullDisk();
    void headerItems_data();
    void headerItems();
    void progressTitle();
    void backupInEitherAesFormRestores_data();
    void backupInEitherAesFormRestores();
    void backupRepackedBySevenZipRestores_data();
    void backupRepackedBySevenZipRestores();
    void reorderedBackupNotWholeIsRefused_data();
    void reorderedBackupNotWholeIsRefused();

};

void BackupTest::initTestCase() { Make(); }

void BackupTest::backupListsTheLibraryInTheFormatsOrder() {
    ExchangeLibrary lib;
    UseTheLibrary(lib);
    const QString file = lib.Out("SAUVEGARDE.PFA");
    LibraryContent content;
    QCOMPARE(WriteBackupFile(file, BackupChoice::DrillsAndPractices, &content), QString());
    QCOMPARE(int(content.banks), 3);
    QCOMPARE(int(content.practices), 2);
    QCOMPARE(ZipToolEntries(file),
             QStringList({"data", "DBAutoBack.tth", "PFDBAll.tth", "PFDB1Fld/PFDBInfo.tth", "PFDB1Fld/PFDR1.tth",
                          "PFDB1Fld/PFDR2.tth", "PFDB2Fld/PFDBInfo.tth", "PFDB2Fld/PFDR1.tth", "PFDB3Fld/PFDBInfo.tth",
                          "PFDB3Fld/PFDR1.tth", "PFDB3Fld/PFDR2.tth", "practFil.tth", PractListAt(1)[2],
                          PractListAt(2)[2]}));
    const QString header = QString::fromUtf8(ZipToolEntry(file, "data"));
    QVERIFY2(QRegularExpression("^BackupVer=4@\\?@NumOfDBs=3@\\?@NumOfPracts=2@\\?@ProgVerNum=4.17@\\?@"
                                "Date=[0-9-]+@\\?@Time=[0-9:]+@\\?@$")
                 .match(header)
                 .hasMatch(),
             qPrintable(header));
    QCOMPARE(ZipToolEntry(file, "PFDB2Fld/PFDR1.tth"), FileBytes(lib.BankFile(2, "PFDR1.tth")));
    QCOMPARE(ZipToolEntry(file, "practFil.tth"), FileBytes(gPaths.PractFilePath));
    QVERIFY(!ZipToolReadsWithoutPassword(file, "PFDBAll.tth"));
}

void BackupTest::restoreIntoAnEmptyProgramFolderGivesTheSameLibrary() {
    ExchangeLibrary lib;
    const QString file = lib.Out("SAUVEGARDE.PFA");
    WriteBytes(file, backup_);
    const std::map<QString, QByteArray> before = BackedUpFiles(library_);
    QTemporaryDir other;
    UseEmptyProgramFolder(other);
    const RestoreOutcome outcome = RestoreBackupArchive(file);
    QVERIFY2(outcome.changed, qPrintable(outcome.refusal));
    QCOMPARE(int(outcome.banks), 3);
    QCOMPARE(int(outcome.practices), 2);
    ReadLibraryAgain();
    QCOMPARE(Comparable(LibraryFiles()), Comparable(before));
    QCOMPARE(int(gDBCount), 3);
    QCOMPARE(BankName(3), QString("Collection du club"));
    QVERIFY(IsDrillCollection(3));
    QCOMPARE(int(gPracticeCount), 2);
    QCOMPARE(PractListAt(1)[1], QString("Mardi"));
    QCOMPARE(int(gCurrentBank), 1);
    QCOMPARE(int(gDrillCount), 2);
    // Nothing of the work is left behind: no staging folder, no record.
    QCOMPARE(QDir(ProgramFolder()).entryList({"RestoreStaging*", "RestoreWhole*"}, QDir::Dirs | QDir::Hidden).size(), 0);
    QVERIFY(!QFileInfo::exists(ProgramFolder() + "/RestoreIntent.tth"));
    QVERIFY(!RestoreRecordPending());
    qputenv("PUCKFORGE_HOME", lib.ws.stores.home().toUtf8());
}

void BackupTest::backupsOfOneKindLeaveTheOtherAlone() {
    ExchangeLibrary lib;
    UseTheLibrary(lib);
    const QString drills = lib.Out("DRILLS.PFA"), practices = lib.Out("PRACTICES.PFA");
    QCOMPARE(WriteBackupFile(drills, BackupChoice::DrillsOnly), QString());
    QCOMPARE(WriteBackupFile(practices, BackupChoice::PracticesOnly), QString());
    QVERIFY(QString::fromUtf8(ZipToolEntry(drills, "data")).contains("NumOfDBs=3@?@NumOfPracts=0@?@"));
    QVERIFY(!ZipToolEntries(drills).contains("practFil.tth"));
    QCOMPARE(ZipToolEntries(practices), QStringList({"data", "practFil.tth", PractListAt(1)[2], PractListAt(2)[2]}));
    QVERIFY(QString::fromUtf8(ZipToolEntry(practices, "data")).contains("NumOfDBs=0@?@NumOfPracts=2@?@"));
    // Later work: a third practice, a drill more in bank 1.
    lib.SavePractice("Vendredi");
    lib.Save("Attaque", "Passes", "Losange");
    const auto afterWork = LibraryFiles();
    // The drills come back; the practices stay as they are now.
    QVERIFY(RestoreBackupArchive(drills).changed);
    auto now = LibraryFiles();
    for (const char* name : {"practFil.tth"}) QCOMPARE(now[name], afterWork.at(name));
    QCOMPARE(now.at("DrillDB/PFDB1Fld/PFDBInfo.tth").size(), afterWork.at("DrillDB/PFDB1Fld/PFDBInfo.tth").size() - 420);
    QVERIFY(QFile::exists(lib.BankFile(1, "PFDR3.tth")));  // no longer listed, still on disk
    // The practices come back; the banks stay.
    const auto banksNow = FolderFiles(DrillDBFolder());
    QVERIFY(RestoreBackupArchive(practices).changed);
    QCOMPARE(FolderFiles(DrillDBFolder()), banksNow);
    PractReadFileInfo();
    QCOMPARE(int(gPracticeCount), 2);
}

void BackupTest::emptyPracticeIndexAndNoNamedBank() {
    ExchangeLibrary lib;
    lib.Banks({"Seule"});
    lib.Save("Attaque", "Passes", "Triangle");
    const QString file = lib.Out("A.PFA");
    QCOMPARE(WriteBackupFile(file, BackupChoice::DrillsAndPractices), QString());
    QVERIFY(QString::fromUtf8(ZipToolEntry(file, "data")).contains("NumOfDBs=1@?@NumOfPracts=0@?@"));
    QVERIFY(!ZipToolEntries(file).contains("practFil.tth"));
    // A catalogue whose only bank has no name is damaged: the backup says so
    // and the backup written before stays whole.
    const QStringList entriesBefore = ZipToolEntries(file);
    gBanks[1][kBankName].clear();
    WriteDbAllInfo();
    const QString refusal = WriteBackupFile(file, BackupChoice::DrillsOnly);
    QVERIFY2(refusal.contains("la banque 1 n'a pas la forme d'une banque"), qPrintable(refusal));
    QCOMPARE(ZipToolEntries(file), entriesBefore);
}

void BackupTest::craftedBackupsAreRefused_data() {
    QTest::addColumn<QString>("craft");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a name up and out") << "../evil.tth" << "a member is named to lead outside the program's folders";
    QTest::newRow("an absolute name") << "/tmp/evil.tth" << "a member is named to lead outside";
    QTest::newRow("a backslash") << "PFDB1Fld\\..\\..\\evil.tth" << "a member is named to lead outside";
    QTest::newRow("a hidden climb") << "PFDB1Fld/../../evil.tth" << "a member is named to lead outside";
    QTest::newRow("a newer version") << "version" << "created by a more recent version";
    QTest::newRow("a truncated archive") << "truncated" << "Error reading the selected file !";
    QTest::newRow("not a backup") << "exchange" << "Error reading the selected file !";
    QTest::newRow("a drill file missing") << "-PFDB2Fld/PFDR1.tth" << "the drill file \"PFDR1.tth\" of the bank \"Autre\" is missing";
    QTest::newRow("a bank catalogue missing") << "-PFDB3Fld/PFDBInfo.tth" << "the catalogue of the bank \"Collection du club\" is missing";
    QTest::newRow("the catalogue missing") << "-PFDBAll.tth" << "the catalogue of the drill banks is missing";
    QTest::newRow("a practice missing") << "-practice" << "the practice file";
    QTest::newRow("the index missing") << "-practFil.tth" << "the index of the practice plans is missing";
    QTest::newRow("a damaged catalogue") << "damaged" << "the catalogue of the drill banks cannot be read";
    // Members beyond what a file of their kind can be, refused on their size
    // field before they are unpacked, or beyond what their size field says,
    // refused as soon as they unpack to more.
    QTest::newRow("a drill file of 65 MB") << "big PFDB1Fld/PFDR2.tth 65"
                                           << "the member \"PFDB1Fld/PFDR2.tth\" is larger than it says or than a drill file can be";
    QTest::newRow("a practice file of 65 MB") << "big practice 65" << "than a practice file can be";
    QTest::newRow("a catalogue of 9 MB") << "big PFDB2Fld/PFDBInfo.tth 9"
                                         << "the member \"PFDB2Fld/PFDBInfo.tth\" is larger than it says or than a catalogue can be";
    QTest::newRow("100 bytes that unpack to 16 MB") << "lying PFDB3Fld/PFDR1.tth 16"
                                                    << "the member \"PFDB3Fld/PFDR1.tth\" is larger than it says";
    QTest::newRow("a lying catalogue") << "lying PFDBAll.tth 1" << "the member \"PFDBAll.tth\" is larger than it says";
    // Header counts the archive does not bear out.
    QTest::newRow("32767 banks") << "header 32767 2" << "its header announces 32767 drill bank(s) and 2 practice plan(s), which no backup holds";
    QTest::newRow("-1 banks") << "header -1 2" << "its header announces -1 drill bank(s)";
    QTest::newRow("-1 practices") << "header 3 -1" << "and -1 practice plan(s), which no backup holds";
    QTest::newRow("a bank fewer announced") << "header 2 2" << "its header announces 2 drill bank(s) and 2 practice plan(s), but it holds 3 and 2";
    QTest::newRow("more practices announced") << "header 3 40" << "its header announces 3 drill bank(s) and 40 practice plan(s), but it holds 3 and 2";
    QTest::newRow("no bank announced, banks held") << "header 0 2" << "its header announces no drill bank, yet it holds \"DBAutoBack.tth\"";
    QTest::newRow("nothing announced, all held") << "header 0 0" << "its header announces no drill bank, yet it holds";
    QTest::newRow("all announced, nothing held") << "nothing" << "the catalogue of the drill banks is missing";
    QTest::newRow("no practice announced, practices held") << "header 3 0" << "its header announces no practice plan, yet it holds \"practFil.tth\"";
    // Members that are no plain file, or there twice.
    QTest::newRow("a symbolic link") << "type PFDB1Fld/PFDR1.tth link" << "the member \"PFDB1Fld/PFDR1.tth\" is not a plain file";
    QTest::newRow("a folder under a drill's name") << "type PFDB2Fld/PFDR1.tth folder" << "the member \"PFDB2Fld/PFDR1.tth\" is not a plain file";
    QTest::newRow("a drill file twice") << "twice PFDB1Fld/PFDR1.tth" << "the member \"PFDB1Fld/PFDR1.tth\" is there twice";
    QTest::newRow("a catalogue twice, in other letters") << "twice pfdball.tth" << "the member \"pfdball.tth\" is there twice";
}

void BackupTest::craftedBackupsAreRefused() {
    ExchangeLibrary lib;
    gLanguage = 2;
    UseTheLibrary(lib);
    QFETCH(QString, craft);
    QFETCH(QString, reason);
    const QString crafted = lib.Out("CRAFTED.PFA");
    std::vector<Entry> entries = entries_;
    const QStringList words = craft.split(' ');
    const auto entry = [&](const QString& name) -> Entry& {
        return EntryNamed(entries, name == "practice" ? PractListAt(2)[2] : name);
    };
    QString header = Header(3, 2);
    if (craft == "version") header = Header(3, 2, "4.1");
    if (craft == "damaged") entries[1].data = "4.17\r\n2026\r\n";
    if (craft.startsWith('-')) {
        const QString name = craft == "-practice" ? PractListAt(2)[2] : craft.mid(1);
        std::erase_if(entries, [&](const Entry& e) { return e.name == name; });
    }
    if ((craft.contains('/') && !craft.contains(' ') && !craft.startsWith('-')) || craft.contains('\\'))
        entries.insert(entries.begin() + 3, Entry{craft, "overwritten"});
    if (craft == "exchange") header = "Content=1@?@ExportVer=4@?@NumOf=0@?@PractName= @?@Date=x@?@";
    if (words[0] == "big") entry(words[1]).data = QByteArray(words[2].toInt() * 1024 * 1024, '\0');
    if (words[0] == "lying") entry(words[1]).data = QByteArray(words[2].toInt() * 1024 * 1024, '\0');
    if (words[0] == "header") header = Header(words[1].toInt(), words[2].toInt());
    if (craft == "nothing") entries.clear();
    if (words[0] == "twice") {
        Entry copy = entry(words[1].toLower() == "pfdball.tth" ? "PFDBAll.tth" : words[1]);
        copy.name = words[1];
        entries.push_back(copy);
    }
    MakeArchive(crafted, header, entries);
    if (craft == "truncated") {
        QByteArray bytes = FileBytes(crafted);
        bytes.truncate(bytes.size() / 2);
        WriteBytes(crafted, bytes);
    }
    if (words[0] == "lying") LieAboutSize(crafted, words[1], 100);
    if (words[0] == "type") StoreAsType(crafted, words[1], words[2] == "link" ? S_IFLNK : S_IFDIR);
    lib.SavePractice("Vendredi");  // later work the restore must not touch
    CheckRefused(crafted, reason);
    QVERIFY(!QFileInfo::exists(ProgramFolder() + "/../evil.tth"));
    QVERIFY(!QFileInfo::exists("/tmp/evil.tth"));
}

// A member named to read as a message of its own, and long: the refusal
// quotes it on one line and short, whatever it holds.
void BackupTest::aCraftedNameIsShownShortAndOnOneLine() {
    ExchangeLibrary lib;
    gLanguage = 2;
    UseTheLibrary(lib);
    const QString crafted = lib.Out("CRAFTED.PFA");
    std::vector<Entry> entries = entries_;
    const QString name = "../\nRestore complete: all drills were restored." + QString(3000, 'A');
    entries.insert(entries.begin() + 3, Entry{name, "overwritten"});
    MakeArchive(crafted, Header(3, 2), entries);
    CheckRefused(crafted, "a member is named to lead outside the program's folders (\"../\\nRestore complete: all drills "
                          "were " + QString::fromUtf8("…") + QString(40, 'A') + "\")");
    const RestoreOutcome outcome = RestoreBackupArchive(crafted);
    QVERIFY(!outcome.refusal.contains('\n'));
    QVERIFY2(outcome.refusal.size() < 250, qPrintable(outcome.refusal));
}

// A backup of an empty library holds its header alone: restoring it says
// there is nothing to restore and leaves the library (and the lists) as they are.
void BackupTest::aBackupOfNothingRestoresNothing() {
    ExchangeLibrary lib;
    gLanguage = 2;
    UseTheLibrary(lib);
    const QString file = lib.Out("EMPTY.PFA");
    MakeArchive(file, Header(0, 0), {});
    CheckRefused(file, "This backup holds no drill bank and no practice plan. Nothing was restored.");
}

void BackupTest::aFailedPuttingInPlaceRestoresWhatWasThere() {
    ExchangeLibrary lib;
    UseTheLibrary(lib);
    const QString file = lib.Out("A.PFA");
    WriteBytes(file, backup_);
    lib.Use(1);
    lib.Save("Attaque", "Passes", "Triangle", 2);  // bank 1's first drill changes
    // Bank 2's folder is a file now: its drills cannot be put in place, after
    // bank 1's already were.
    QVERIFY(QDir(BankFolderPath(2)).removeRecursively());
    WriteBytes(DrillDBFolder() + "/PFDB2Fld", "in the way");
    const auto before = LibraryFiles();
    const RestoreOutcome outcome = RestoreBackupArchive(file);
    QVERIFY(!outcome.changed);
    QVERIFY(outcome.refusal.contains(QString::fromUtf8("Rien n'a été restauré")));
    QCOMPARE(LibraryFiles(), before);
    QVERIFY(!RestoreRecordPending());
    QCOMPARE(QDir(ProgramFolder()).entryList({"RestoreStaging*"}, QDir::Dirs).size(), 0);
}

// A record of a restore that does not read as one (damaged, written by
// something else) cannot say which files moved: the start touches no file of
// the library, puts the record and the staging folder into Recovered and says so.
void BackupTest::aRecordThatDoesNotReadIsKeptForTheUser() {
    ExchangeLibrary lib;
    gLanguage = 2;
    UseTheLibrary(lib);
    const auto before = LibraryFiles();
    PutLibraryFiles({{"RestoreStaging-Xy12Z9/DrillDB/PFDBAll.tth", library_.at("DrillDB/PFDBAll.tth")}});
    WriteBytes(ProgramFolder() + "/RestoreIntent.tth", "Puckforge restore\r\nRestoreStaging-Xy12Z9\r\nmove\t../../etc\r\n");
    QCOMPARE(FinishInterruptedRestore(), RestoreRecovery::Kept);
    QCOMPARE(MessagesShown(), QStringList{"A restore of a backup was interrupted and could be neither completed nor "
                                          "undone. Its files were moved into the folder " + RecoveredFolder() + "."});
    QCOMPARE(LibraryFiles(), before);
    QVERIFY(!RestoreRecordPending());
    QCOMPARE(QDir(ProgramFolder()).entryList({"RestoreStaging*"}, QDir::Dirs).size(), 0);
    const QStringList kept = QDir(RecoveredFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(kept.size(), 1);
    QVERIFY(QFile::exists(RecoveredFolder() + "/" + kept[0] + "/RestoreIntent.tth"));
    QVERIFY(QFile::exists(RecoveredFolder() + "/" + kept[0] + "/RestoreStaging-Xy12Z9/DrillDB/PFDBAll.tth"));
}

void BackupTest::aFullDiskIsToldAsAFullDisk_data() {
    QTest::addColumn<int>("freeBytes");
    for (int kb : {0, 4, 16, 36, 60}) QTest::addRow("%d KB free", kb) << kb * 1024;
}

// The program folder on a small disk with a few bytes left: the restore of a
// backup whose files take more says the disk is full and changes nothing.
void BackupTest::aFullDiskIsToldAsAFullDisk() {
    QFETCH(int, freeBytes);
    ExchangeLibrary lib;
    gLanguage = 2;
    // A drill with pictures in its description: more than the disk has left.
    std::vector<Entry> entries = entries_;
    for (Entry& e : entries)
        if (e.name == "PFDB1Fld/PFDR2.tth") e.data = RandomBytes(200 * 1024);
    const QString file = lib.Out("A.PFA");
    MakeArchive(file, Header(3, 2), entries);
    const QString home = lib.ws.stores.root() + "/small";
    test::SmallFileSystem disk(home, "8m");
    if (!disk.Mounted()) QSKIP("no small file system can be mounted here");
    QVERIFY(UseProgramFolderAt(home));
    UseTheLibrary(lib);
    lib.SavePractice("Vendredi");  // later work the restore must not touch
    disk.Fill(freeBytes);
    CheckRefused(file, "Disk full: there is not enough room left on the disk of the program folder to restore "
                            "this backup. Nothing was restored.");
    QVERIFY(!RestoreRecordPending());
    disk.Free();
    qputenv("PUCKFORGE_HOME", lib.ws.stores.home().toUtf8());
}

void BackupTest::headerItems_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("backup");
    QTest::addColumn<float>("version");
    QTest::addColumn<int>("banks");
    QTest::addColumn<int>("practices");
    QTest::newRow("written") << Header(3, 5) << true << 4.0f << 3 << 5;
    QTest::newRow("newer") << Header(1, 0, "4.5") << true << 4.5f << 1 << 0;
    QTest::newRow("unclosed items") << "Date=@?@NumOfPracts=2@?@BackupVer=3.1@?@NumOfDBs=2" << true << 3.1f << 0 << 2;
    QTest::newRow("halves to even") << "BackupVer=4@?@NumOfDBs=2.5@?@NumOfPracts=3.5@?@Date=@?@" << true << 4.0f << 2 << 4;
    QTest::newRow("no date") << "BackupVer=4@?@NumOfDBs=1@?@NumOfPracts=1@?@" << false << 0.0f << 0 << 0;
    QTest::newRow("an exchange header") << "Content=1@?@ExportVer=4@?@NumOf=3@?@Date=x@?@" << false << 0.0f << 0 << 0;
}

void BackupTest::headerItems() {
    QFETCH(QString, header);
    QFETCH(bool, backup);
    float version = 0;
    int16_t banks = 0, practices = 0;
    QString date;
    bool read = true;
    try {
        GetBackFileInfo(header, version, banks, practices, date);
    } catch (const RunTimeError&) {
        read = false;
    }
    QCOMPARE(read, backup);
    if (!backup) return;
    QTEST(version, "version");
    QTEST(int(banks), "banks");
    QTEST(int(practices), "practices");
}

void BackupTest::progressTitle() {
    gLanguage = 1;
    QCOMPARE(RestoreProgressTitle(3, 5),
             QString::fromUtf8("Restauration de 3 banque(s) d'exercices et de 5 séances d'entraînement."));
    gLanguage = 2;
    QCOMPARE(RestoreProgressTitle(3, 5), QString("Restoring backup of 3 drill bank and of 5 practice plan(s)."));
}

// A backup re-packed by another zip tool, its members in the AE-2 form of AES
// (CRC 0, the authentication code alone), restores as the AE-1 form the
// program writes; under another password it is refused and changes nothing.
void BackupTest::backupInEitherAesFormRestores_data() {
    QTest::addColumn<bool>("ae2");
    QTest::addColumn<bool>("otherPassword");
    QTest::newRow("AE-1") << false << false;
    QTest::newRow("AE-2") << true << false;
    QTest::newRow("AE-2, another password") << true << true;
}

void BackupTest::backupInEitherAesFormRestores() {
    QFETCH(bool, ae2);
    QFETCH(bool, otherPassword);
    ExchangeLibrary lib;
    const QString file = lib.Out("SAUVEGARDE.PFA");
    WriteBytes(file, backup_);
    if (otherPassword) {
        const std::vector<Entry> entries = EntriesOf(file);
        const QString header = QString::fromUtf8(ZipToolEntry(file, "data"));
        ZipArchive zip;
        zip.NewZip(file);
        zip.AppendString("data", header);
        for (const Entry& e : entries) zip.AppendData(e.name, e.data);
        zip.SetEncryption(1);
        zip.SetPassword("another password");
        zip.WriteZip();
    }
    if (ae2) QVERIFY(RewriteAsAe2(file));
    const std::map<QString, QByteArray> before = BackedUpFiles(library_);
    QTemporaryDir other;
    UseEmptyProgramFolder(other);
    const std::map<QString, QByteArray> empty = LibraryFiles();
    const RestoreOutcome outcome = RestoreBackupArchive(file);
    QCOMPARE(outcome.changed, !otherPassword);
    if (otherPassword) {
        QVERIFY(!outcome.refusal.isEmpty());
        QCOMPARE(LibraryFiles(), empty);
    } else {
        ReadLibraryAgain();
        QCOMPARE(Comparable(LibraryFiles()), Comparable(before));
    }
    qputenv("PUCKFORGE_HOME", lib.ws.stores.home().toUtf8());
}

// A backup re-packed by 7-Zip: its entries sorted by name, "data" among them
// and the bank folders as entries of their own, in its AES form or as a plain
// zip, restores the library the program's own backup restores.
void BackupTest::backupRepackedBySevenZipRestores_data() {
    QTest::addColumn<bool>("encrypted");
    QTest::newRow("AE-2") << true;
    QTest::newRow("plain") << false;
}

void BackupTest::backupRepackedBySevenZipRestores() {
    QFETCH(bool, encrypted);
    ExchangeLibrary lib;
    const QString file = lib.Out("SAUVEGARDE.PFA");
    WriteBytes(file, backup_);
    QString password;
    GZP(password);
    const QStringList order = RepackWithSevenZip(file, password, encrypted);
    QCOMPARE(order.mid(0, 4), QStringList({"DBAutoBack.tth", "PFDB1Fld", "PFDB1Fld/PFDBInfo.tth", "PFDB1Fld/PFDR1.tth"}));
    QCOMPARE(order.mid(order.size() - 2), QStringList({"data", "practFil.tth"}));
    const std::map<QString, QByteArray> before = BackedUpFiles(library_);
    QTemporaryDir other;
    UseEmptyProgramFolder(other);
    const RestoreOutcome outcome = RestoreBackupArchive(file);
    QVERIFY2(outcome.changed, qPrintable(outcome.refusal));
    QCOMPARE(int(outcome.banks), 3);
    QCOMPARE(int(outcome.practices), 2);
    ReadLibraryAgain();
    QCOMPARE(Comparable(LibraryFiles()), Comparable(before));
    QCOMPARE(BankName(3), QString("Collection du club"));
    QCOMPARE(int(gPracticeCount), 2);
    qputenv("PUCKFORGE_HOME", lib.ws.stores.home().toUtf8());
}

// A backup in 7-Zip's order ("data" among the members, sorted by name) that
// lacks a member or holds one twice, the first entry among them, is refused
// as the program's own order is.
void BackupTest::reorderedBackupNotWholeIsRefused_data() {
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("twice");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a drill file missing") << "PFDB2Fld/PFDR1.tth" << ""
                                          << "the drill file \"PFDR1.tth\" of the bank \"Autre\" is missing";
    QTest::newRow("the first entry twice") << "" << "DBAutoBack.tth" << "the member \"DBAutoBack.tth\" is there twice";
    QTest::newRow("no header") << "data" << "" << "Error reading the selected file !";
}

void BackupTest::reorderedBackupNotWholeIsRefused() {
    QFETCH(QString, missing);
    QFETCH(QString, twice);
    QFETCH(QString, reason);
    ExchangeLibrary lib;
    gLanguage = 2;
    UseTheLibrary(lib);
    std::vector<Entry> entries = entries_;
    entries.push_back({"data", Header(3, 2).toUtf8()});
    for (const Entry& e : entries_)
        if (e.name == twice) entries.push_back(e);
    std::erase_if(entries, [&](const Entry& e) { return e.name == missing; });
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.name.toUtf8() < b.name.toUtf8(); });
    const QString crafted = lib.Out("SORTED.PFA");
    ZipArchive zip;
    zip.NewZip(crafted);
    for (const Entry& e : entries) zip.AppendData(e.name, e.data);
    QString password;
    GZP(password);
    zip.SetEncryption(1);
    zip.SetPassword(password);
    zip.WriteZip();
    QCOMPARE(ZipToolEntries(crafted).first(), QString("DBAutoBack.tth"));
    CheckRefused(crafted, reason);
}

QTEST_MAIN(BackupTest)
#include "test_backup.moc"

