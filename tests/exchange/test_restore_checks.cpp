// What a restore asks of the members of a backup before it changes the
// library: only those its catalogues and practice index name are unpacked,
// however many others it holds; they must fit on the disk with a margin, told
// as a full disk before any is unpacked; and each must be what its name says:
// drill files that read as drills, practice files as practices, catalogues and
// an index that the start reads and that hold together. A backup refused
// leaves the library byte for byte as it was.
#include "backup_fixture.h"
#include "core/program_files.h"
#include "exchange/backup_restore.h"
#include "platform/file_save.h"

using namespace pf;
using namespace pf::test;

class RestoreChecksTest : public QObject, public BackupFixture {
    Q_OBJECT
private slots:
    void initTestCase() { Make(); }
    void onlyTheMembersTheCataloguesNameAreRestored_data();
    void onlyTheMembersTheCataloguesNameAreRestored();
    void membersThatAreNotWhatTheyClaimAreRefused_data();
    void membersThatAreNotWhatTheyClaimAreRefused();
    void aBankThatCannotBeReadWholeIsLeftOut_data();
    void aBankThatCannotBeReadWholeIsLeftOut();
    void aBackupBeyondTheFreeSpaceIsRefusedBeforeUnpacking_data();
    void aBackupBeyondTheFreeSpaceIsRefusedBeforeUnpacking();
    void anOlderLibrarysCataloguesRestoreAsTheStartReadsThem();
    void namesTheCategoryTableHoldsAreRestored_data();
    void namesTheCategoryTableHoldsAreRestored();
    void aBackupWithoutTheCataloguesCopyLeavesNoOlderCopy_data();
    void aBackupWithoutTheCataloguesCopyLeavesNoOlderCopy();

private:
    // The backup of the library with one member changed as `craft` says, written in lib's export folder.
    QString Craft(ExchangeLibrary& lib, const QString& craft);
};

// Members that neither the backup's catalogues nor its practice index name,
// each under its kind's cap, however many and however large: none is written,
// the library is the backup's, and the user is told how many were passed over.
void RestoreChecksTest::onlyTheMembersTheCataloguesNameAreRestored_data() {
    QTest::addColumn<QString>("craft");
    QTest::addColumn<int>("passedOver");
    QTest::addColumn<int>("language");
    QTest::newRow("20 drills of 63 MB of zeros") << "zeros" << 20 << 2;
    QTest::newRow("3000 members of every kind") << "many" << 3000 << 2;
    QTest::newRow("a drill past the file numbers") << "PFDB1Fld/PFDR99999.tth" << 1 << 1;
    QTest::newRow("a bank folder no catalogue names") << "PFDB9Fld" << 2 << 1;
    QTest::newRow("a file of another kind") << "Thumbs.db" << 1 << 2;
}

void RestoreChecksTest::onlyTheMembersTheCataloguesNameAreRestored() {
    QFETCH(QString, craft);
    QFETCH(int, passedOver);
    QFETCH(int, language);
    ExchangeLibrary lib;
    gLanguage = int16_t(language);
    std::vector<Entry> entries = entries_;
    QStringList zeros;
    if (craft == "zeros")
        for (int i = 1; i <= 20; ++i) {
            zeros << QString("PFDB1Fld/PFDR%1.tth").arg(10 + i);
            entries.push_back({zeros.last(), QByteArray(1024, '\0')});
        }
    if (craft == "many")
        for (int i = 1; i <= 3000; ++i) {
            const QString name = i % 3 == 0   ? QString("PInf%1.tth").arg(100 + i)
                                 : i % 3 == 1 ? QString("PFDB2Fld/PFDR%1.tth").arg(100 + i)
                                              : QString("PFDB%1Fld/PFDBInfo.tth").arg(100 + i);
            entries.push_back({name, "not named"});
        }
    if (craft == "PFDB9Fld") {
        entries.push_back({"PFDB9Fld/PFDBInfo.tth", EntryNamed(entries, "PFDB2Fld/PFDBInfo.tth").data});
        entries.push_back({"PFDB9Fld/PFDR1.tth", EntryNamed(entries, "PFDB2Fld/PFDR1.tth").data});
    }
    if (craft.contains('.')) entries.push_back({craft, "not named"});
    const QString file = lib.Out("A.PFA");
    MakeArchive(file, Header(3, 2), entries);
    for (const QString& name : zeros) LieAboutSize(file, name, 63 * 1024 * 1024);  // as 63 MB of zeros state it
    QTemporaryDir other;
    UseEmptyProgramFolder(other);
    const RestoreOutcome outcome = RestoreBackupArchive(file);
    QVERIFY2(outcome.changed, qPrintable(outcome.refusal));
    QCOMPARE(Comparable(LibraryFiles()), Comparable(BackedUpFiles(library_)));
    QCOMPARE(QDir(ProgramFolder()).entryList({"Thumbs.db", "PInf*.tth"}, QDir::Files).size(), 2);
    QCOMPARE(outcome.note,
             language == 1 ? QString::fromUtf8("L'archive a été restaurée. %1 de ses fichiers ont été laissés de côté : "
                                               "ni ses catalogues ni son index des séances ne les nomment.")
                                 .arg(passedOver)
                           : QString("The backup was restored. %1 of its files were passed over: neither its "
                                     "catalogues nor its practice index name them.")
                                 .arg(passedOver));
    qputenv("PUCKFORGE_HOME", lib.ws.stores.home().toUtf8());
}

// Members that are not what their name says, catalogues and an index that the
// start would refuse or that do not hold together: the restore names the
// member and why, and the library stays byte for byte as it was.
void RestoreChecksTest::membersThatAreNotWhatTheyClaimAreRefused_data() {
    QTest::addColumn<QString>("craft");
    QTest::addColumn<QString>("reason");
    const QString drill = "the member \"PFDB1Fld/PFDR1.tth\" does not read as a drill file";
    QTest::newRow("a drill holding text") << "drill text" << drill;
    QTest::newRow("an empty drill") << "drill empty" << drill;
    QTest::newRow("a practice file as a drill") << "drill practice" << drill;
    QTest::newRow("a drill of 60 MB of zeros") << "drill zeros" << drill;
    QTest::newRow("a drill of a newer version") << "drill newer"
                                                << "the member \"PFDB1Fld/PFDR1.tth\" was created by a more recent version";
    const QString practice = "does not read as a practice file";
    QTest::newRow("a drill as a practice") << "practice drill" << practice;
    QTest::newRow("a practice holding text") << "practice text" << practice;
    QTest::newRow("an empty practice") << "practice empty" << practice;
    QTest::newRow("a blank line before an end mark, the copy without it")
        << "all blank" << "the list of category #1 number 1 is damaged";
    QTest::newRow("a drill under an emptied category")
        << "all emptied" << "the drill \"Trois couloirs\" of the bank \"Banque 1\" is filed under a category";
    QTest::newRow("the folder counter below a folder") << "all counter"
                                                       << "the folder counter (2) is below the number of the folder PFDB3Fld";
    QTest::newRow("a damaged copy of the catalogue")
        << "copy" << "the copy of the catalogue of the drill banks (DBAutoBack.tth) cannot be read";
    const QString index = "the practice index cannot be read: ";
    QTest::newRow("an index version that is no number") << "index 0 quatre" << index + "its first line is not a version number";
    QTest::newRow("an index of a newer version") << "index 0 9.17" << index + "it was created by a more recent version";
    QTest::newRow("an index whose second line is not empty") << "index 1 x" << index + "its second line is not empty";
    QTest::newRow("a practice file named twice") << "index 12 PInf1.tth" << index + "two practices name the file PInf1.tth";
    QTest::newRow("bytes where a practice file is named")
        << "index 7 PK\x03\x04\x14 \x01\x08" << index + "practice 1 names a file that is not a practice file.";
    QTest::newRow("a counter that is no number") << "index 5 trois" << index + "the counter of the practice files is not";
    QTest::newRow("a line after the last practice") << "index 16 more" << index + "the file goes on after its last practice";
    QTest::newRow("a practice count that is no number") << "index 4 2x" << index + "the number of practices is not a valid";
    QTest::newRow("the last line of the index twice") << "index-twice 15" << index + "the file goes on after its last practice";
}

void RestoreChecksTest::membersThatAreNotWhatTheyClaimAreRefused() {
    QFETCH(QString, craft);
    QFETCH(QString, reason);
    ExchangeLibrary lib;
    gLanguage = 2;
    UseTheLibrary(lib);
    const QString crafted = Craft(lib, craft);
    lib.SavePractice("Vendredi");  // later work the restore must not touch
    CheckRefused(crafted, reason);
}

// A bank of the backup whose catalogue cannot be read whole: the restore
// brings back the other banks and the practices, names the bank it left out
// and why, and the next start reads the library restored without a word.
void RestoreChecksTest::aBankThatCannotBeReadWholeIsLeftOut_data() {
    QTest::addColumn<QString>("craft");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("reason");
    QTest::newRow("an empty bank catalogue")
        << "bank empty" << "Autre"
        << "the catalogue of the bank \"Autre\" cannot be read: it is shorter than its records (the header and 1 drill(s))";
    QTest::newRow("a drill past the bank's file numbers")
        << "bank PFDR7.tth" << "Banque 1"
        << "drill 2 names the file PFDR7.tth, beyond the last file number of the bank (2)";
    QTest::newRow("a drill file named twice") << "bank PFDR1.tth" << "Banque 1" << "two drills name the file PFDR1.tth";
    QTest::newRow("a drill record left blank") << "bank blank" << "Banque 1" << "drill 2 names no drill file";
    // Named by what the member is, never by the bytes that stand where a name should be.
    QTest::newRow("a drill file as a bank catalogue")
        << "bank drill" << "Autre"
        << "the catalogue of the bank \"Autre\" cannot be read: drill 1 names a file that is not a drill file";
}

void RestoreChecksTest::aBankThatCannotBeReadWholeIsLeftOut() {
    QFETCH(QString, craft);
    QFETCH(QString, bank);
    QFETCH(QString, reason);
    ExchangeLibrary lib;
    gLanguage = 2;
    UseTheLibrary(lib);
    const QString crafted = Craft(lib, craft);
    const RestoreOutcome outcome = RestoreBackupArchive(crafted);
    QCOMPARE(outcome.refusal, QString());
    QVERIFY(outcome.changed);
    QVERIFY2(outcome.note.startsWith("The backup was restored without 1 drill bank(s) it cannot bring back whole; the "
                                     "other banks and the practices are restored:\r"),
             qPrintable(outcome.note));
    QVERIFY2(outcome.note.contains(reason), qPrintable(outcome.note));
    // As the next start reads it: the two other banks and their drills, the practices.
    ClearDialogsShown();
    lib.ReadAgain();
    PractReadFileInfo();
    QCOMPARE(MessagesShown(), QStringList());
    QStringList banks;
    for (int16_t b = 1; b <= gDBCount; ++b)
        if (!gBanks[b][kBankName].isEmpty()) banks << gBanks[b][kBankName];
    QStringList expected{"Banque 1", "Autre", "Collection du club"};
    expected.removeAll(bank);
    QCOMPARE(banks, expected);
    for (int16_t b = 1; b <= gDBCount; ++b) {
        if (gBanks[b][kBankName].isEmpty()) continue;
        BankIndex index;
        QCOMPARE(ReadBankIndex(b, index), QString());
        QVERIFY(index.drillCount >= 1);
    }
    QCOMPARE(int(gPracticeCount), 2);
    // A backup made now restores whole.
    const QString again = lib.Out("AGAIN.PFA");
    QCOMPARE(WriteBackupFile(again, BackupChoice::DrillsAndPractices), QString());
    const RestoreOutcome second = RestoreBackupArchive(again);
    QCOMPARE(second.refusal, QString());
    QCOMPARE(second.note, QString());
}

QString RestoreChecksTest::Craft(ExchangeLibrary& lib, const QString& craft) {
    std::vector<Entry> entries = entries_;
    const QStringList words = craft.split(' ');
    const QString practice = PractListAt(2)[2];
    QByteArray& drill = EntryNamed(entries, "PFDB1Fld/PFDR1.tth").data;
    if (craft == "drill text") drill = "A drill, it says.\r\n";
    if (craft == "drill empty") drill.clear();
    if (craft == "drill practice") drill = EntryNamed(entries, practice).data;
    if (craft == "drill zeros") drill = QByteArray(60 * 1024 * 1024, '\0');
    if (craft == "drill newer") drill = DrillOfANewerVersion(drill, lib.Out("NEWER.TTH"));
    QByteArray& practiceFile = EntryNamed(entries, practice).data;
    if (craft == "practice drill") practiceFile = EntryNamed(entries, "PFDB2Fld/PFDR1.tth").data;
    if (craft == "practice text") practiceFile = "A practice, it says.\r\n";
    if (craft == "practice empty") practiceFile.clear();
    if (craft == "bank empty") EntryNamed(entries, "PFDB2Fld/PFDBInfo.tth").data.clear();
    if (craft == "bank drill") EntryNamed(entries, "PFDB2Fld/PFDBInfo.tth").data = EntryNamed(entries, "PFDB2Fld/PFDR1.tth").data;
    QByteArray& bank1 = EntryNamed(entries, "PFDB1Fld/PFDBInfo.tth").data;
    if (words[0] == "bank" && words[1].startsWith("PFDR")) {
        EditRecord(bank1, 3, 3, words[1]);
        if (words[1] != "PFDR1.tth") EntryNamed(entries, "PFDB1Fld/PFDR2.tth").name = "PFDB1Fld/" + words[1];
    }
    if (craft == "bank blank") bank1.replace(2 * kCatalogueRecordBytes, kCatalogueRecordBytes, QByteArray(kCatalogueRecordBytes, ' '));
    QByteArray& all = EntryNamed(entries, "PFDBAll.tth").data;
    EditLines(all, [&](QList<QByteArray>& lines) {
        if (craft == "all emptied") {  // Attaque: Sortie de zone emptied, a later one kept
            lines[8].clear();
            lines.insert(9, "Repli");
        }
        if (craft == "all counter") lines[3] = "2";
        if (craft == "all blank") lines.insert(9, "");  // before the end mark of Attaque's list
    });
    if (craft == "copy") EntryNamed(entries, "DBAutoBack.tth").data = "4.17\r\n";
    if (words[0].startsWith("index")) {
        EditLines(EntryNamed(entries, "practFil.tth").data, [&](QList<QByteArray>& lines) {
            QCOMPARE(lines.size(), 16);
            const int line = words[1].toInt();
            if (words[0] == "index-twice") lines.insert(line, lines[line]);
            else if (line == lines.size()) lines << words.value(2).toUtf8();
            else lines[line] = craft.section(' ', 2).toUtf8();
        });
    }
    const QString crafted = lib.Out("CRAFTED.PFA");
    MakeArchive(crafted, Header(3, 2), entries);
    return crafted;
}

// The members a backup's catalogues name take, by the sizes they state, more
// than the disk of the program folder has free: the restore is refused as a
// full disk before it unpacks any, and changes nothing. With room for them and
// a margin, it goes through.
void RestoreChecksTest::aBackupBeyondTheFreeSpaceIsRefusedBeforeUnpacking_data() {
    QTest::addColumn<QString>("craft");
    QTest::addColumn<qint64>("free");
    QTest::addColumn<bool>("restored");
    constexpr qint64 MB = 1024 * 1024;
    // A drill whose logo takes 3 MB.
    QTest::newRow("1 MB free") << "logo" << 1 * MB << false;
    QTest::newRow("as much free as the backup states") << "logo" << 4 * MB << false;
    QTest::newRow("room for it and a margin") << "logo" << 64 * MB << true;
    // 20 drill files of zeros that the catalogue of bank 1 names: they would
    // be refused as no drills, but only once unpacked.
    QTest::newRow("20 named drills of 63 MB, 1 GB free") << "zeros" << 1024 * MB << false;
}

void RestoreChecksTest::aBackupBeyondTheFreeSpaceIsRefusedBeforeUnpacking() {
    QFETCH(QString, craft);
    QFETCH(qint64, free);
    QFETCH(bool, restored);
    ExchangeLibrary lib;
    gLanguage = 2;
    UseTheLibrary(lib);
    std::vector<Entry> entries = entries_;
    if (craft == "logo") {
        static QByteArray withLogo;
        QByteArray& drill = EntryNamed(entries, "PFDB1Fld/PFDR2.tth").data;
        if (withLogo.isEmpty()) withLogo = DrillWithALargeLogo(drill, lib.Out("LOGO.TTH"), 3);
        drill = withLogo;
        QVERIFY(drill.size() > 3 * 1024 * 1024);
    }
    QStringList zeros;
    if (craft == "zeros") {
        QByteArray& catalogue = EntryNamed(entries, "PFDB1Fld/PFDBInfo.tth").data;
        EditRecord(catalogue, 1, 3, "22");
        for (int k = 1; k <= 20; ++k) {
            const QString name = QString("PFDR%1.tth").arg(2 + k);
            EditRecord(catalogue, 3 + k, 0, "1");
            EditRecord(catalogue, 3 + k, 1, "1");
            EditRecord(catalogue, 3 + k, 2, QString("Zéros %1").arg(k));
            EditRecord(catalogue, 3 + k, 3, name);
            EditRecord(catalogue, 3 + k, 4, "1");
            zeros << "PFDB1Fld/" + name;
        }
        for (const QString& name : zeros) entries.push_back({name, QByteArray(1024, '\0')});
        EditLines(EntryNamed(entries, "PFDBAll.tth").data, [](QList<QByteArray>& lines) {
            const qsizetype bank1 = lines.indexOf("Banque 1");
            lines[bank1 + 2] = " 22";
        });
        EntryNamed(entries, "DBAutoBack.tth").data = EntryNamed(entries, "PFDBAll.tth").data;
    }
    const QString file = lib.Out("A.PFA");
    MakeArchive(file, Header(3, 2), entries);
    for (const QString& name : zeros) LieAboutSize(file, name, 63 * 1024 * 1024);  // as 63 MB of zeros state it
    QStringList asked;
    SetFreeBytesProbe([&](const QString& folder) {
        asked << folder;
        return free;
    });
    if (restored) {
        const RestoreOutcome outcome = RestoreBackupArchive(file);
        SetFreeBytesProbe(nullptr);
        QVERIFY2(outcome.changed, qPrintable(outcome.refusal));
        QCOMPARE(FileBytes(lib.BankFile(1, "PFDR2.tth")), EntryNamed(entries, "PFDB1Fld/PFDR2.tth").data);
    } else {
        CheckRefused(file, "Disk full: there is not enough room left on the disk of the program folder to restore "
                           "this backup. Nothing was restored.");
        SetFreeBytesProbe(nullptr);
    }
    QCOMPARE(asked, QStringList{ProgramFolder()});
}

// An older version left an emptied category #2 as a blank line before the
// end mark of its list, in the catalogue and in its copy alike: the start uses
// such a catalogue as it is, and so a restore takes it.
void RestoreChecksTest::anOlderLibrarysCataloguesRestoreAsTheStartReadsThem() {
    ExchangeLibrary lib;
    gLanguage = 2;
    std::vector<Entry> entries = entries_;
    QByteArray& all = EntryNamed(entries, "PFDBAll.tth").data;
    EditLines(all, [](QList<QByteArray>& lines) {
        QCOMPARE(lines[9], QByteArray("99999"));  // the end of Attaque's list
        lines.insert(9, "");
    });
    EntryNamed(entries, "DBAutoBack.tth").data = all;
    const QString file = lib.Out("A.PFA");
    MakeArchive(file, Header(3, 2), entries);
    QTemporaryDir other;
    UseEmptyProgramFolder(other);
    const RestoreOutcome outcome = RestoreBackupArchive(file);
    QVERIFY2(outcome.changed, qPrintable(outcome.refusal));
    QCOMPARE(FileBytes(DrillDBFolder() + "/PFDBAll.tth"), all);
    qputenv("PUCKFORGE_HOME", lib.ws.stores.home().toUtf8());
}

// Names the category editor and the Save window give: a category #2 named as
// its category #1 in other letters, a first category #1 named as the count of
// categories #1. The backup restores, and the next start reads its catalogue
// without a word.
void RestoreChecksTest::namesTheCategoryTableHoldsAreRestored_data() {
    QTest::addColumn<int>("line");  // of the catalogue, from 0
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("list");  // category #1 number 1 and its first category #2 ("count": the count line)
    QTest::newRow("a category #2 named as its category #1") << 7 << "attaque"
                                                             << QStringList{"Attaque", "attaque"};
    QTest::newRow("the first category #1 named as the count") << 6 << "count" << QStringList{"count", "Passes"};
}

void RestoreChecksTest::namesTheCategoryTableHoldsAreRestored() {
    QFETCH(int, line);
    QFETCH(QString, name);
    QFETCH(QStringList, list);
    ExchangeLibrary lib;
    gLanguage = 2;
    UseTheLibrary(lib);
    std::vector<Entry> entries = entries_;
    EditLines(EntryNamed(entries, "PFDBAll.tth").data, [&](QList<QByteArray>& lines) {
        QCOMPARE(lines[6], QByteArray("Attaque"));
        lines[line] = name == "count" ? lines[5] : name.toUtf8();
        if (list[0] == "count") list[0] = QString::fromUtf8(lines[5]);
    });
    const QString file = lib.Out("NAMES.PFA");
    MakeArchive(file, Header(3, 2), entries);
    const RestoreOutcome outcome = RestoreBackupArchive(file);
    QVERIFY2(outcome.changed, qPrintable(outcome.refusal));
    ClearDialogsShown();
    CreateBankTables();
    GetDbAllInfo();
    QCOMPARE(MessagesShown(), QStringList());
    QCOMPARE((QStringList{gCategories[1][0], gCategories[1][1]}), list);
}

// A backup that holds no copy of the banks' catalogue, restored over a
// library that has one: the copy left in place would be the replaced
// library's, which the start reads instead of a catalogue that does not hold
// together. The restored library is the backup's, read without a word.
void RestoreChecksTest::aBackupWithoutTheCataloguesCopyLeavesNoOlderCopy_data() {
    QTest::addColumn<QString>("craft");
    QTest::newRow("a catalogue as the program writes it") << "";
    QTest::newRow("a blank line before an end mark") << "blank";
    QTest::newRow("the count of categories #1 twice") << "count";
}

void RestoreChecksTest::aBackupWithoutTheCataloguesCopyLeavesNoOlderCopy() {
    QFETCH(QString, craft);
    ExchangeLibrary lib;
    gLanguage = 2;
    UseTheLibrary(lib);
    std::vector<Entry> entries = entries_;
    std::erase_if(entries, [](const Entry& e) { return e.name == "DBAutoBack.tth"; });
    QByteArray& all = EntryNamed(entries, "PFDBAll.tth").data;
    EditLines(all, [&](QList<QByteArray>& lines) {
        lines[lines.indexOf("Autre")] = "Ailleurs";  // the backup's library is not the one in place
        if (craft == "blank") lines.insert(9, "");  // before the end mark of Attaque's list
        if (craft == "count") lines.insert(6, lines[5]);
    });
    const QString file = lib.Out("A.PFA");
    MakeArchive(file, Header(3, 2), entries);
    const RestoreOutcome outcome = RestoreBackupArchive(file);
    QVERIFY2(outcome.changed, qPrintable(outcome.refusal));
    ClearDialogsShown();
    ReadLibraryAgain();
    QCOMPARE(MessagesShown(), QStringList());
    QCOMPARE(int(gDBCount), 3);
    QCOMPARE(BankName(2), QString("Ailleurs"));
    QCOMPARE(FileBytes(DrillDBFolder() + "/PFDBAll.tth"), all);
    QCOMPARE(FileBytes(DrillDBFolder() + "/DBAutoBack.tth"), all);
}

QTEST_MAIN(RestoreChecksTest)
#include "test_restore_checks.moc"
