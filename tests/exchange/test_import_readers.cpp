// The imports without the window: drills of an exchange file saved into the
// current bank by the automatic options, drills of every older text version
// read into the current layout, crafted and damaged files refused with nothing
// changed in the program folder, a drill collection turned into its bank, and
// practices of the archive and text forms loaded for review.
#include "exchange/drill_export.h"
#include "exchange/drill_import.h"
#include "core/main_window_state.h"
#include "exchange/exchange_archive.h"
#include "exchange/exchange_header.h"
#include "exchange/import_archive.h"
#include "exchange/import_files.h"
#include "exchange/import_list.h"
#include "exchange/import_review.h"
#include "exchange/practice_export.h"
#include "exchange/practice_import.h"
#include "exchange/text_drill_records.h"
#include "import_fixture.h"
#include "zip_forms.h"
#include "model/drill_text.h"
#include "model/text_lines.h"
#include "model/user_pref_values.h"

using namespace pf;
using namespace pf::test;

namespace {

// The imports' pauses take no real time here.
struct ImportLibrary : ExchangeLibrary {
    InstantTimedWaits waits;
};

void Select(const std::vector<std::array<int16_t, 2>>& rows, int special = 0) {
    ResetExportSelection(int(rows.size()));
    gExportSelection[0] = {int16_t(rows.size() - special), int16_t(special)};
    for (size_t i = 0; i < rows.size(); ++i) gExportSelection[i + 1] = rows[i];
}

// Bank 1 with three drills, an empty bank 2.
void SaveThree(ImportLibrary& lib) {
    lib.Banks({"Banque 1", "Cible"});
    lib.Save("Attaque", "Passes", "Triangle");
    lib.Save("Attaque", "Sortie de zone", "Trois couloirs", 3);
    lib.Save("Patinage", "Virages", "Huit");
}

// Bank 1 with three drills, an empty bank 2; an export of bank 1's drills.
QString ExportThree(ImportLibrary& lib) {
    SaveThree(lib);
    Select({{1, 1}, {2, 1}, {3, 1}});
    ScriptAnswer(lib.Out("trois"));
    ExpDrill(DrillExport::Selection);
    ClearDialogsShown();
    return lib.Out("TROIS.PFE");
}

QByteArray MemberOf(const QString& archive, const QString& entry) { return ZipToolEntry(archive, entry); }

// The export of the three drills, made once for the whole program (the rows
// only read it): the file's bytes and its entries as the zip tool extracts
// them.
struct ThreeDrillExport {
    QByteArray file;
    std::map<QString, QByteArray> members;
};
ThreeDrillExport gThreeExported;

void MakeThreeDrillExport() {
    ImportLibrary lib;
    const QString file = ExportThree(lib);
    gThreeExported.file = FileBytes(file);
    for (const QString member : {"data", "Dr1.tth", "Dr2.tth", "Dr3.tth"}) {
        gThreeExported.members[member] = MemberOf(file, member);
        QVERIFY2(!gThreeExported.members[member].isEmpty(), qPrintable(member));
    }
}

// The library of `SaveThree` in this row's own program folder, with the
// program's export of its three drills where the export puts it.
QString WithThreeExported(ImportLibrary& lib) {
    SaveThree(lib);
    const QString file = lib.Out("TROIS.PFE");
    WriteBytes(file, gThreeExported.file);
    return file;
}

QByteArray ExportedMember(const QString& member) { return gThreeExported.members.at(member); }

QStringList BankDrills(int16_t bank) {
    gCurrentBank = bank;
    GetDBDrillInfo(bank, 0);
    QStringList drills;
    for (int r = 1; r <= gDrillCount; ++r)
        drills << DrillCategory1Name(r) + " / " + DrillCategory2Name(r) + " / " + gDrillIndex[r][kIndexTitle] + " / " +
                      gDrillIndex[r][kIndexSequences];
    return drills;
}

const QString kDrillHeader = "Content=1@?@ExportVer=4@?@NumOf=%1@?@PractName= @?@";

// Each automatic option refuses the file with the one message and changes
// nothing in the program folder.
void RefusedByEveryOption(const QString& file, const QString& message) {
    const auto before = ProgramFiles();
    for (int option : {2, 4, 5}) {
        ClearDialogsShown();
        RunDrillImport(int16_t(option), file);
        QCOMPARE(MessagesShown(), QStringList{message});
        QCOMPARE(ProgramFiles(), before);
    }
}

quint32 Le(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | quint8(bytes[at + i]);
    return value;
}

// Zeroes the stored data of one member of a zip file (all of it, or its middle
// third), the archive's directory left whole.
void ZeroMemberData(const QString& path, const QString& member, bool middleOnly) {
    QByteArray bytes = FileBytes(path);
    const qsizetype end = bytes.lastIndexOf(QByteArray("PK\x05\x06", 4));
    QVERIFY(end >= 0);
    qsizetype entry = Le(bytes, end + 16, 4);
    for (quint32 n = Le(bytes, end + 10, 2); n > 0; --n) {
        const quint32 stored = Le(bytes, entry + 20, 4);
        const int nameLength = int(Le(bytes, entry + 28, 2));
        const qsizetype local = Le(bytes, entry + 42, 4);
        if (bytes.mid(entry + 46, nameLength) == member.toUtf8()) {
            qsizetype data = local + 30 + Le(bytes, local + 26, 2) + Le(bytes, local + 28, 2);
            qsizetype length = stored;
            if (middleOnly) {
                data += stored / 3;
                length = stored / 3;
            }
            QVERIFY(length > 0);
            bytes.replace(data, length, QByteArray(length, '\0'));
            WriteBytes(path, bytes);
            return;
        }
        entry += 46 + nameLength + Le(bytes, entry + 30, 2) + Le(bytes, entry + 32, 2);
    }
    QFAIL(qPrintable("no member " + member));
}

}  // namespace

class ImportReadersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { MakeThreeDrillExport(); }
    void automaticOptionsSaveIntoTheBank_data();
    void automaticOptionsSaveIntoTheBank();
    void craftedArchivesAreRefused_data();
    void craftedArchivesAreRefused();
    void aMemberMissingIsNeverReadFromAnEarlierImport();
    void damagedMemberIsNotTakenForAnOversizedOne_data();
    void damagedMemberIsNotTakenForAnOversizedOne();
    void unreadableDrillIsNamedAndTheOthersTaken_data();
    void unreadableDrillIsNamedAndTheOthersTaken();
    void eitherAesFormImports_data();
    void eitherAesFormImports();
    void reorderedExchangeFileImports_data();
    void reorderedExchangeFileImports();
    void reorderedArchiveMissingADrillIsRefused_data();
    void reorderedArchiveMissingADrillIsRefused();
    void headerAnnouncingNoDrillOverDrillsIsRefused_data();
    void headerAnnouncingNoDrillOverDrillsIsRefused();
    void collectionAnnouncingNoDrillOverDrillsIsRefused();
    void textDrillsOfEveryVersion_data();
    void textDrillsOfEveryVersion();
    void twoZeroRecordMovesIntoTheCurrentLayout();
    void textRecordsBeyondTheirTablesAreRefused();
    void collectionBecomesABank();
    void collectionReplacesOnlyACollection();
    void unreadableCollectionIsRefused();
    void practiceOfAnArchiveIsLoaded();
    void practiceRepackedBySevenZipIsLoaded();
    void refusedPracticeGivesTheShownOneBack();
    void practiceOfTheTextForm();
    void practiceOfTheTwoZeroForm();
};

void ImportReadersTest::automaticOptionsSaveIntoTheBank_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("conflicting");
    QTest::addColumn<QStringList>("expected");
    const QStringList all{"Attaque / Passes / Triangle / 1", "Attaque / Sortie de zone / Trois couloirs / 3",
                          "Patinage / Virages / Huit / 1"};
    QTest::newRow("conflicts shown, none there") << 2 << false << all;
    QTest::newRow("never overwrite, none there") << 4 << false << all;
    QTest::newRow("overwrite, none there") << 5 << false << all;
    // Bank 2 already holds "Huit" with two sequences.
    QTest::newRow("never overwrite keeps the bank's drill")
        << 4 << true << QStringList{"Patinage / Virages / Huit / 2", all[0], all[1]};
    QTest::newRow("overwrite replaces it")
        << 5 << true << QStringList{"Patinage / Virages / Huit / 1", all[0], all[1]};
}

void ImportReadersTest::automaticOptionsSaveIntoTheBank() {
    QFETCH(int, option);
    QFETCH(bool, conflicting);
    QFETCH(QStringList, expected);
    ImportLibrary lib;
    const QString file = WithThreeExported(lib);
    if (conflicting) {
        lib.Use(2);
        lib.Save("Patinage", "Virages", "Huit", 2);
    }
    lib.Use(2);
    if (option >= 4) ScriptAnswer(int(vbOK));  // the completion notice
    RunDrillImport(int16_t(option), file);
    QCOMPARE(BankDrills(2).size(), expected.size());
    for (const QString& drill : expected) QVERIFY2(BankDrills(2).contains(drill, Qt::CaseInsensitive), qPrintable(drill));
    const QStringList messages = MessagesShown();
    QCOMPARE(messages, option >= 4 ? QStringList{"       Importation terminée!       "} : QStringList{});
    // The import's drills come back whole after a new start.
    lib.ReadAgain();
    QCOMPARE(BankDrills(2).size(), expected.size());
    QCOMPARE(BankDrills(1).size(), 3);
}

void ImportReadersTest::craftedArchivesAreRefused_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("cut");  // bytes left of the file, 0 all
    QTest::addColumn<QString>("message");
    const QString missing = QString::fromUtf8("Ce fichier d'importation est incomplet : il lui manque des exercices "
                                              "annoncés. Rien n'a été importé.");
    const QString unsafe = QString::fromUtf8("Ce fichier d'importation contient un nom de fichier non valide. Rien "
                                             "n'a été importé.");
    const QString limits = QString::fromUtf8("Ce fichier d'importation dépasse les limites de Puckforge. Rien n'a "
                                             "été importé.");
    const QString invalid = QString::fromUtf8("Ce fichier n'est pas un fichier compatible à l'importation Puckforge");
    QTest::newRow("zip-slip name") << kDrillHeader.arg(2) << QStringList{"Dr1.tth", "../../Dr2.tth"} << 0 << unsafe;
    QTest::newRow("absolute name") << kDrillHeader.arg(1) << QStringList{"/tmp/Dr1.tth"} << 0 << unsafe;
    QTest::newRow("drive name") << kDrillHeader.arg(1) << QStringList{"C:Dr1.tth"} << 0 << unsafe;
    QTest::newRow("member missing") << kDrillHeader.arg(3) << QStringList{"Dr1.tth", "Dr2.tth"} << 0 << missing;
    QTest::newRow("member misnamed") << kDrillHeader.arg(2) << QStringList{"Dr1.tth", "Dr3.tth"} << 0 << missing;
    QTest::newRow("huge count") << kDrillHeader.arg(30000) << QStringList{"Dr1.tth"} << 0 << limits;
    QTest::newRow("count beyond 16 bits") << kDrillHeader.arg(99999) << QStringList{"Dr1.tth"} << 0 << limits;
    QTest::newRow("truncated archive") << kDrillHeader.arg(2) << QStringList{"Dr1.tth", "Dr2.tth"} << 400 << invalid;
    QTest::newRow("too new")
        << "Content=1@?@ExportVer=4.1@?@NumOf=1@?@" << QStringList{"Dr1.tth"} << 0
        << QString::fromUtf8("Ce fichier d'importation Puckforge a été créé par une version plus récente du logiciel. "
                             "Il est donc impossible pour la version utilisée présentement d'importer ces exercices.\r"
                             "Vous devez vous procurer une version plus récente de Puckforge pour être en mesure "
                             "d'importer ces exercices.");
}

void ImportReadersTest::craftedArchivesAreRefused() {
    QFETCH(QString, header);
    QFETCH(QStringList, names);
    QFETCH(int, cut);
    QFETCH(QString, message);
    ImportLibrary lib;
    SaveThree(lib);
    const QByteArray drill = ExportedMember("Dr1.tth");
    std::vector<CraftedMember> members;
    for (const QString& name : names) members.push_back({name, drill});
    const QString file = lib.Out("crafted.pfe");
    WriteCraftedArchive(file, header, members);
    if (cut > 0) WriteBytes(file, FileBytes(file).left(cut));
    lib.Use(2);
    RefusedByEveryOption(file, message);
    QVERIFY(!QFile::exists(ScratchFolder() + "/Dr2.tth"));
    QVERIFY(!QFile::exists(QDir::cleanPath(ExchangeFolder() + "/../../Dr2.tth")));
    QVERIFY(BankDrills(2).isEmpty());
}

void ImportReadersTest::aMemberMissingIsNeverReadFromAnEarlierImport() {
    ImportLibrary lib;
    const QString good = WithThreeExported(lib);
    lib.Use(2);
    ScriptAnswer(int(vbOK));
    RunDrillImport(4, good);
    QCOMPARE(BankDrills(2).size(), 3);
    // Dr2.tth and Dr3.tth of that import were left behind; this file has Dr1 only.
    const QString file = lib.Out("short.pfe");
    WriteCraftedArchive(file, kDrillHeader.arg(3), {{"Dr1.tth", ExportedMember("Dr1.tth")}});
    lib.Banks({"Vide"});
    lib.Use(3);
    const auto before = ProgramFiles();
    ClearDialogsShown();
    RunDrillImport(5, file);
    QCOMPARE(ProgramFiles(), before);
    QVERIFY(BankDrills(3).isEmpty());
    QVERIFY(!QFile::exists(ExchangeDrillFile(2)));
}

void ImportReadersTest::damagedMemberIsNotTakenForAnOversizedOne_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    const QString limits = QString::fromUtf8("Ce fichier d'importation dépasse les limites de Puckforge. Rien n'a "
                                             "été importé.");
    const QString invalid = QString::fromUtf8("Ce fichier n'est pas un fichier compatible à l'importation Puckforge");
    QTest::newRow("member beyond the size cap") << "oversized" << limits;
    QTest::newRow("member's data zeroed") << "zeroed" << invalid;
    QTest::newRow("middle of the member's data zeroed") << "middle" << invalid;
}

// The second member of a file whose directory is whole: a member beyond the
// cap is refused as too large, damaged data as an incompatible file; the banks
// stay as they were.
void ImportReadersTest::damagedMemberIsNotTakenForAnOversizedOne() {
    QFETCH(QString, damage);
    QFETCH(QString, message);
    ImportLibrary lib;
    SaveThree(lib);
    const QByteArray first = ExportedMember("Dr1.tth");
    const QByteArray second = damage == "oversized" ? QByteArray(kMaxTextMemberBytes + 1, '\n') : ExportedMember("Dr2.tth");
    const QString file = lib.Out("damaged.pfe");
    WriteCraftedArchive(file, kDrillHeader.arg(2), {{"Dr1.tth", first}, {"Dr2.tth", second}});
    if (damage != "oversized") ZeroMemberData(file, "Dr2.tth", damage == "middle");
    lib.Use(2);
    RefusedByEveryOption(file, message);
    QVERIFY(BankDrills(2).isEmpty());
    QCOMPARE(BankDrills(1).size(), 3);
}

void ImportReadersTest::unreadableDrillIsNamedAndTheOthersTaken_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("damage");
    for (int option : {2, 4, 5}) {
        QTest::addRow("option %d, not a drill file", option) << option << "not a drill file";
        QTest::addRow("option %d, drill text cut short", option) << option << "drill text cut short";
        QTest::addRow("option %d, two drills", option) << option << "two drills";
    }
}

// An exchange file whose archive is whole but one of whose drill files does
// not read: the other drills are saved, and the end of the import names the
// drill that was not, in place of the completion notice; no drill is refused
// for its empty categories and no error report shows.
void ImportReadersTest::unreadableDrillIsNamedAndTheOthersTaken() {
    QFETCH(int, option);
    QFETCH(QString, damage);
    ImportLibrary lib;
    ErrorReportCatcher errors;
    SaveThree(lib);
    const QString cut = lib.Out("cut.tth");
    WriteCraftedArchive(cut, "Logo=0TemplL=0-RinkImag=0@?@VersionNum=4@?@Content=1@?@",
                        {{"Ar85Dr.tth", "4\r\n4.17\r\n01/01/2026\r\n10:00\r\n1\r\n0012\r\n"}});
    const QByteArray unreadable = damage == "drill text cut short" ? FileBytes(cut) : QByteArray("not a drill file");
    const QString file = lib.Out("partly.pfe");
    WriteCraftedArchive(file, kDrillHeader.arg(3),
                        {{"Dr1.tth", damage == "two drills" ? unreadable : ExportedMember("Dr1.tth")},
                         {"Dr2.tth", unreadable},
                         {"Dr3.tth", ExportedMember("Dr3.tth")}});
    lib.Use(2);
    RunDrillImport(int16_t(option), file);
    const bool two = damage == "two drills";
    QCOMPARE(MessagesShown(),
             QStringList{two ? QString::fromUtf8("Les exercices 1, 2 (sur 3) du fichier d'importation sont illisibles : "
                                                 "ils n'ont pas été importés.")
                             : QString::fromUtf8("L'exercice 2 (sur 3) du fichier d'importation est illisible : il n'a "
                                                 "pas été importé.")});
    QCOMPARE(DialogsShown().at(0).title, QString("Erreur d'importation"));
    QCOMPARE(errors.Descriptions(), QStringList{});
    QStringList expected{"Patinage / Virages / Huit / 1"};
    if (!two) expected.prepend("Attaque / Passes / Triangle / 1");
    QCOMPARE(BankDrills(2), expected);
    gLanguage = 2;
    ClearDialogsShown();
    lib.Banks({"Encore"});
    lib.Use(3);
    RunDrillImport(int16_t(option), file);
    gLanguage = 1;
    QCOMPARE(MessagesShown(), QStringList{two ? "Drills 1, 2 (of 3) of the import file cannot be read: they were not imported."
                                              : "Drill 2 (of 3) of the import file cannot be read: it was not imported."});
    QCOMPARE(DialogsShown().at(0).title, QString("Import error"));
}

// An exchange file re-packed by another zip tool, its members in the AE-2
// form of AES (CRC 0, the authentication code alone), imports as the AE-1
// form the program writes; under another password it is refused.
void ImportReadersTest::eitherAesFormImports_data() {
    QTest::addColumn<bool>("ae2");
    QTest::addColumn<bool>("otherPassword");
    QTest::newRow("AE-1") << false << false;
    QTest::newRow("AE-2") << true << false;
    QTest::newRow("AE-1, another password") << false << true;
    QTest::newRow("AE-2, another password") << true << true;
}

void ImportReadersTest::eitherAesFormImports() {
    QFETCH(bool, ae2);
    QFETCH(bool, otherPassword);
    ImportLibrary lib;
    QString file = ExportThree(lib);
    if (otherPassword) {
        std::vector<CraftedMember> members;
        for (const QString& name : {"Dr1.tth", "Dr2.tth", "Dr3.tth"}) members.push_back({name, MemberOf(file, name)});
        const QString header = QString::fromUtf8(MemberOf(file, "data"));
        file = lib.Out("repacked.pfe");
        WriteCraftedArchive(file, header, members, "another password");
    }
    if (ae2) QVERIFY(RewriteAsAe2(file));
    lib.Use(2);
    if (otherPassword) {
        RefusedByEveryOption(file, QString::fromUtf8("Ce fichier n'est pas un fichier compatible à l'importation "
                                                     "Puckforge"));
        QVERIFY(BankDrills(2).isEmpty());
        return;
    }
    ScriptAnswer(int(vbOK));  // the completion notice
    RunDrillImport(4, file);
    QCOMPARE(MessagesShown(), QStringList{"       Importation terminée!       "});
    QCOMPARE(BankDrills(2), BankDrills(1));
    QCOMPARE(BankDrills(2).size(), 3);
}

namespace {

// The entries of the program's export of three drills in this order, "data"
// among them where it stands.
std::vector<CraftedMember> ExportedEntries(const QStringList& order) {
    std::vector<CraftedMember> entries;
    for (const QString& name : order) entries.push_back({name, ExportedMember(name)});
    return entries;
}

}  // namespace

// An exchange file re-packed by 7-Zip (its entries sorted by name, "data"
// after the drills), in its AES form or as a plain zip, or whose entries
// another tool put in any order, imports as the program's own file does.
void ImportReadersTest::reorderedExchangeFileImports_data() {
    QTest::addColumn<QString>("repack");
    QTest::addColumn<QStringList>("order");  // of the crafted ones
    QTest::newRow("7-Zip, AE-2") << "7z AES" << QStringList{};
    QTest::newRow("7-Zip, plain") << "7z plain" << QStringList{};
    QTest::newRow("7-Zip's order, the program's AES") << "" << QStringList{"Dr1.tth", "Dr2.tth", "Dr3.tth", "data"};
    QTest::newRow("header between the drills") << "" << QStringList{"Dr3.tth", "data", "Dr1.tth", "Dr2.tth"};
    QTest::newRow("header first, drills shuffled") << "" << QStringList{"data", "Dr2.tth", "Dr3.tth", "Dr1.tth"};
}

void ImportReadersTest::reorderedExchangeFileImports() {
    QFETCH(QString, repack);
    QFETCH(QStringList, order);
    ImportLibrary lib;
    const QString file = WithThreeExported(lib);
    if (repack.isEmpty()) {
        WriteCraftedEntries(file, ExportedEntries(order));
    } else {
        QString password;
        GZP(password);
        QCOMPARE(RepackWithSevenZip(file, password, repack == "7z AES"),
                 QStringList({"Dr1.tth", "Dr2.tth", "Dr3.tth", "data"}));
    }
    // The import browser and the hand-off of a second start tell its kind by its header too.
    QCOMPARE(RecogniseExchangeFile(file), int16_t(kExchangeDrills));
    int listed = 0;
    for (const ImportFileRow& row : DescribeImportFolder(QFileInfo(file).absolutePath()))
        if (row.path == file && row.kind == kExchangeDrills) listed = row.drills;
    QCOMPARE(listed, 3);
    lib.Use(2);
    ScriptAnswer(int(vbOK));  // the completion notice
    RunDrillImport(kImportNeverOverwrite, file);
    QCOMPARE(MessagesShown(), QStringList{"       Importation terminée!       "});
    lib.ReadAgain();
    QCOMPARE(BankDrills(2), BankDrills(1));
    QCOMPARE(BankDrills(2).size(), 3);
    QCOMPARE(QDir(BankFolderPath(2)).entryList({"PFDR*.tth"}, QDir::Files).size(), 3);
}

// A file whose entries were re-ordered and of which one drill is missing, or
// the header, is refused with its message: never reported as imported.
void ImportReadersTest::reorderedArchiveMissingADrillIsRefused_data() {
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("message");
    const QString missing = QString::fromUtf8("Ce fichier d'importation est incomplet : il lui manque des exercices "
                                              "annoncés. Rien n'a été importé.");
    const QString invalid = QString::fromUtf8("Ce fichier n'est pas un fichier compatible à l'importation Puckforge");
    QTest::newRow("7-Zip's order, the second drill missing") << QStringList{"Dr1.tth", "Dr3.tth", "data"} << missing;
    QTest::newRow("header between, the third missing") << QStringList{"Dr2.tth", "data", "Dr1.tth"} << missing;
    QTest::newRow("header first, the first missing") << QStringList{"data", "Dr3.tth", "Dr2.tth"} << missing;
    QTest::newRow("a drill twice, another missing") << QStringList{"Dr1.tth", "Dr1.tth", "Dr3.tth", "data"} << missing;
    QTest::newRow("no header") << QStringList{"Dr2.tth", "Dr1.tth", "Dr3.tth"} << invalid;
}

void ImportReadersTest::reorderedArchiveMissingADrillIsRefused() {
    QFETCH(QStringList, order);
    QFETCH(QString, message);
    ImportLibrary lib;
    const QString file = WithThreeExported(lib);
    WriteCraftedEntries(file, ExportedEntries(order));
    lib.Use(2);
    RefusedByEveryOption(file, message);
    QVERIFY(BankDrills(2).isEmpty());
    QCOMPARE(BankDrills(1).size(), 3);
}

// A header that announces no drill (a count of 0, one that is no number, or
// none that reads) over a file that holds two is damaged: the file is refused
// with that said, and nothing is imported. The same header over a file of no
// drill imports nothing, as a count of 0 does.
void ImportReadersTest::headerAnnouncingNoDrillOverDrillsIsRefused_data() {
    QTest::addColumn<QString>("header");
    QTest::newRow("NumOf=0") << "Content=1@?@ExportVer=4@?@NumOf=0@?@PractName= @?@";
    QTest::newRow("NumOf=abc") << "Content=1@?@ExportVer=4@?@NumOf=abc@?@PractName= @?@";
    QTest::newRow("NumOf last, without its end mark") << "Content=1@?@ExportVer=4@?@PractName= @?@NumOf=2";
    QTest::newRow("no NumOf") << "Content=1@?@ExportVer=4@?@PractName= @?@";
}

void ImportReadersTest::headerAnnouncingNoDrillOverDrillsIsRefused() {
    QFETCH(QString, header);
    ImportLibrary lib;
    SaveThree(lib);
    const QString file = lib.Out("sans nombre.pfe");
    WriteCraftedArchive(file, header, {{"Dr1.tth", ExportedMember("Dr1.tth")}, {"Dr2.tth", ExportedMember("Dr2.tth")}});
    lib.Use(2);
    RefusedByEveryOption(file, QString::fromUtf8("Ce fichier d'importation est endommagé : son en-tête n'annonce "
                                                 "aucun exercice, mais il en contient. Rien n'a été importé."));
    gLanguage = 2;
    ClearDialogsShown();
    RunDrillImport(kImportOverwrite, file);
    gLanguage = 1;
    QCOMPARE(MessagesShown(), QStringList{"This import file is damaged: its header announces no drill, yet it holds "
                                          "drills. Nothing was imported."});
    QVERIFY(BankDrills(2).isEmpty());
    // Over no drill at all: the run ends at once.
    WriteCraftedArchive(file, header, {});
    const auto before = ProgramFiles();
    ClearDialogsShown();
    ScriptAnswer(int(vbOK));
    RunDrillImport(kImportNeverOverwrite, file);
    QCOMPARE(MessagesShown(), QStringList{"       Importation terminée!       "});
    QCOMPARE(ProgramFiles(), before);
}

void ImportReadersTest::textDrillsOfEveryVersion_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("kind");     // RinkInfo 16 after the read
    QTest::addColumn<int>("goalY");
    QTest::addColumn<int>("size");
    QTest::newRow("4") << "4" << "Puckforge - Export" << "2" << 90 << 2;
    QTest::newRow("3.1 of the other product") << "3.1" << "Volunder - Export" << "2" << 90 << 2;
    QTest::newRow("2.5, old goals") << "2.5" << "Puckforge - Export" << "2" << 96 << 2;
    QTest::newRow("2.4, second rink") << "2.4" << "Puckforge - Export" << "2" << 96 << 1;
    QTest::newRow("2.05") << "2.05" << "Puckforge - Export" << "1" << 96 << 0;
}

void ImportReadersTest::textDrillsOfEveryVersion() {
    QFETCH(QString, version);
    QFETCH(QString, signature);
    QFETCH(QString, kind);
    QFETCH(int, goalY);
    QFETCH(int, size);
    ImportLibrary lib;
    lib.Banks({"Banque 1"});
    TextDrill a{"Attaque", "Passes", "Triangle", "RinkColor2.bmp", 2, {{1, 1, 1, 2, 0, 0, 0, 450, 250, 470, 260}},
                {{0, 3, 0, 0, 48, 48, 0, 0, 0, 0, 500, 300, 500, 300, 520, 320, 0, 0, 0, 0, 0}}};
    TextDrill b{"Attaque", "Passes", "Losange"};
    const QString file = lib.Out("texte.pfe");
    WriteBytes(file, TextDrillFile(version, {a, b}, signature));
    const auto bankBefore = BankDrills(1);
    RunDrillImport(kImportNeverOverwrite, file);
    QCOMPARE(MessagesShown(), QStringList{});
    QCOMPARE(BankDrills(1), QStringList({"Attaque / Passes / Triangle / 1", "Attaque / Passes / Losange / 1"}));
    // The first drill as its bank file holds it.
    ClearArrays(76, 84, true);
    QVERIFY(ReadDrill(1, 76, ReadProgress::Hidden, 0));
    QCOMPARE(gRinkInfo[76][16], kind);
    QCOMPARE(int(gObjects[76][1][1]), 12);
    QCOMPARE(int(gObjects[76][1][11]), goalY);
    QCOMPARE(int(gObjects[76][2][1]), 13);
    if (size) QCOMPARE(int(gFieldInts[76][0][kHeaderSize]), size);
    const bool old = version.toFloat() < 2.1f;
    // The line's first point, moved in the 2.0x form.
    QCOMPARE(int(gLines[76][1][7]), old ? 450 - 387 : 450);
    QCOMPARE(int(gLines[76][1][8]), old ? 250 - 129 : 250);
    const int record = version.toFloat() < 2.6f ? 5 : 3;
    QCOMPARE(int(gObjects[76][record][1]), 3);
    QCOMPARE(int(gObjects[76][record][10]), old ? 108 : 500);
    QCOMPARE(int(gObjects[76][record][4]), old ? 0 : 48);
    // A second import of the same file conflicts with both: option 4 saves nothing.
    const auto before = ProgramFiles();
    RunDrillImport(kImportNeverOverwrite, file);
    QCOMPARE(ProgramFiles(), before);
    Q_UNUSED(bankBefore);
}

void ImportReadersTest::twoZeroRecordMovesIntoTheCurrentLayout() {
    ImportLibrary lib;
    TextDrill d{"A", "B", "C", "", 0, {{1, 2, 1, 3, 0, 0, 0, 400, 200, 450, 250}},
                {{0, 1, 0, 0, 48, 65, 0, 0, 0, 0, 500, 300, 500, 300, 520, 320, 0, 0, 0, 0, 0}}};
    QStringList lines = TextDrillRecord20x(d, "Premier\nSecond");
    lines << "next";
    TextLines in(QString::fromLatin1(TextFile(lines)));
    ClearArrays(85, 93, true);
    ImportOneDrillFrom20x(85, in);
    QCOMPARE(in.ReadLine(), QString("next"));
    const auto& ints = gFieldInts[85];
    // Field 7 has code 0: hidden, but placed.
    QCOMPARE(int(ints[7][1]), 0);
    QCOMPARE(int(ints[7][12]), 0);
    QCOMPARE(int(ints[4][25]), 1);                   // code 4: bordered
    QCOMPARE(int(ints[5][5]), 8);                    // label size 6 becomes 8
    QCOMPARE(int(ints[1][4]), 90);                   // label top 100 - 10
    QCOMPARE(int(ints[4][14]), 530);                 // box left 500 + 30
    QCOMPARE(int(ints[10][15]), 270);                // box top 300 - 30
    QCOMPARE(gFieldStrs[85][10][kFieldText], QString("Premier\r\nSecond\r\n"));
    QCOMPARE(gFieldStrs[85][3][kBoxFontName], QString("courier new"));
    QCOMPARE(int(gFieldRules[85][3][3]), 285 + 15 + 5);  // under field 3's box: top 285, height 15
    QCOMPARE(int(gLines[85][1][7]), 13);
    QCOMPARE(int(gLines[85][1][8]), 71);
    QCOMPARE(int(gLines[85][1][9]), 63);
    QCOMPARE(int(gLines[85][1][10]), 121);
    QCOMPARE(int(gLines[85][1][11]), 9999);
    QCOMPARE(int(gObjects[85][5][10]), 113);  // a circle: 500 - 387
    QCOMPARE(int(gObjects[85][5][4]), 0);
    QCOMPARE(int(gObjects[85][5][5]), 65);
    QCOMPARE(int(gObjects[85][5][6]), 1);
    QCOMPARE(gRinkInfo[85][5], QString("RinkColor.bmp"));
    QCOMPARE(int(gObjects[85][2][14]), 385);
    QCOMPARE(int(gFieldInts[85][0][kHeaderSequences]), 1);
}

void ImportReadersTest::textRecordsBeyondTheirTablesAreRefused() {
    ImportLibrary lib;
    lib.Banks({"Banque 1"});
    TextDrill many{"A", "B", "C"};
    for (int k = 0; k < 51; ++k) many.lines.push_back({1, 1, 1, 0, 0, 0, 0, 10, 10});
    const QString file = lib.Out("texte.pfe");
    // 51 line records in a 2.0x file, a count beyond the format, a record that ends early.
    const std::vector<QByteArray> files = {
        TextDrillFile("2.05", {many}),
        QByteArray("Puckforge - Export\r\nDRILL\r\n3.1\r\n20000\r\n\r\n\r\n\r\n\r\n\r\n"),
        TextDrillFile("3.1", {TextDrill{"A", "B", "C"}}).left(3000),
    };
    for (const QByteArray& bytes : files) {
        WriteBytes(file, bytes);
        const auto before = ProgramFiles();
        ClearDialogsShown();
        RunDrillImport(kImportOverwrite, file);
        QCOMPARE(MessagesShown().size(), 1);
        QVERIFY(MessagesShown()[0] != "       Importation terminée!       ");
        QCOMPARE(ProgramFiles(), before);
    }
}

namespace {

// A collection of the bank's drills 1 and 2, drill 3 as its special section.
QString ExportCollection(ImportLibrary& lib, const QString& name) {
    Select({{1, 1}, {2, 1}, {3, 1}}, 1);
    ScriptAnswer(lib.Out("collection"));
    ExpCollection(name, 12);
    ClearDialogsShown();
    return lib.Out("COLLECTION.PFE");
}

// The information page waits for its Return: pressed as soon as it shows.
struct PressReturn {
    QTimer timer;
    PressReturn() {
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (gCollectInfoShown) gImportAction = kImportConflictLine;
        });
        timer.start(1);
    }
};

}  // namespace

void ImportReadersTest::collectionBecomesABank() {
    ImportLibrary lib;
    ExportThree(lib);  // leaves the export's Dr files; the collection extracts its own
    const QString file = ExportCollection(lib, "Hiver");
    ScriptAnswer(int(vbOK));  // continue
    ScriptAnswer(int(vbOK));  // the first collection's notice
    PressReturn press;
    ImpDrillCollection(file);
    const int16_t b = 3;
    QCOMPARE(BankName(b), QString("*Hiver*"));
    QVERIFY(IsDrillCollection(b));
    QCOMPARE(gBanks[b][kBankSpecialCount], QString(" 1"));
    QCOMPARE(gBanks[b][kBankCollectionNo], QString(" 12"));
    QCOMPARE(BankDrills(b), QStringList({"Attaque / Passes / Triangle / 1", "Attaque / Sortie de zone / Trois couloirs / 3"}));
    QCOMPARE(gDrillIndex[3][kIndexTitle], QString("Huit"));  // the special section after the drills
    QCOMPARE(MessagesShown().size(), 2);
    QVERIFY(MessagesShown()[0].startsWith("Importation de la collection d'exercices :Hiver\rCette collection "
                                          "d'exercices contient : 2 exercices."));
    lib.ReadAgain();
    QCOMPARE(BankName(b), QString("*Hiver*"));
    QVERIFY(IsDrillCollection(b));
}

void ImportReadersTest::collectionReplacesOnlyACollection() {
    ImportLibrary lib;
    ExportThree(lib);
    const QString file = ExportCollection(lib, "Hiver");
    PressReturn press;
    ScriptAnswer(int(vbOK));
    ScriptAnswer(int(vbOK));
    ImpDrillCollection(file);
    const QString oldFolder = BankFolderPath(3);
    // Again: the installed collection is replaced, its folder removed.
    ScriptAnswer(int(vbOK));  // continue
    ScriptAnswer(int(vbOK));  // overwrite
    ScriptAnswer(int(vbOK));  // the notice (again the only collection)
    ImpDrillCollection(file);
    int named = 0;
    for (int bank = 1; bank <= gDBCount; ++bank) named += BankName(bank) == "*Hiver*";
    QCOMPARE(named, 1);
    QVERIFY(!QDir(oldFolder).exists());
    // An ordinary bank that carries the name is never replaced.
    for (int bank = 1; bank <= gDBCount; ++bank)
        if (BankName(bank) == "*Hiver*") DeleteBank(int16_t(bank));
    CreateBank("*Hiver*");
    const auto before = ProgramFiles();
    ClearDialogsShown();
    ScriptAnswer(int(vbOK));
    ImpDrillCollection(file);
    QCOMPARE(ProgramFiles(), before);
    QCOMPARE(MessagesShown().size(), 2);
    QVERIFY(MessagesShown()[1].contains("Renommez-la"));
}

void ImportReadersTest::unreadableCollectionIsRefused() {
    ImportLibrary lib;
    lib.Banks({"Banque 1"});
    const QString file = lib.Out("collection.pfe");
    for (const QByteArray& bytes : {QByteArray("not an archive"), QByteArray()}) {
        WriteBytes(file, bytes);
        const auto before = ProgramFiles();
        ClearDialogsShown();
        ImpDrillCollection(file);
        QCOMPARE(MessagesShown(), QStringList{QString::fromUtf8("Ce fichier n'est pas un fichier compatible à "
                                                                "l'importation Puckforge")});
        QCOMPARE(ProgramFiles(), before);
        QCOMPARE(int(gDBCount), 1);
    }
    // A collection whose second drill is missing creates no bank either.
    WriteCraftedArchive(file, "Content=5@?@ExportVer=4@?@NumOf=2@?@NumSpcl=0@?@PractName=X@?@CollectNumber=3@?@",
                        {{"Dr1.tth", QByteArray("x")}});
    const auto before = ProgramFiles();
    ScriptAnswer(int(vbOK));
    ImpDrillCollection(file);
    QCOMPARE(ProgramFiles(), before);
    QCOMPARE(int(gDBCount), 1);
}

// A collection whose header announces neither drills nor special sections
// over a file that holds drills makes no bank.
void ImportReadersTest::collectionAnnouncingNoDrillOverDrillsIsRefused() {
    ImportLibrary lib;
    SaveThree(lib);
    const QString file = lib.Out("collection.pfe");
    WriteCraftedArchive(file, "Content=5@?@ExportVer=4@?@NumOf=abc@?@PractName=Hiver@?@CollectNumber=3@?@",
                        {{"Dr1.tth", ExportedMember("Dr1.tth")}, {"Dr2.tth", ExportedMember("Dr2.tth")}});
    const auto before = ProgramFiles();
    ScriptAnswer(int(vbOK));  // continue
    ImpDrillCollection(file);
    QCOMPARE(MessagesShown().size(), 2);
    QCOMPARE(MessagesShown()[1], QString::fromUtf8("Ce fichier d'importation est endommagé : son en-tête n'annonce "
                                                   "aucun exercice, mais il en contient. Rien n'a été importé."));
    QCOMPARE(ProgramFiles(), before);
    QCOMPARE(int(gDBCount), 2);
}

void ImportReadersTest::practiceOfAnArchiveIsLoaded() {
    ImportLibrary lib;
    lib.SavePractice("Jeudi", 3);
    ChooseInList("Jeudi", false);
    ScriptAnswer(lib.Out("jeudi"));
    ExpPract(false);
    ClearArrays(1, 30, true);
    gPracticeName.clear();
    ClearDialogsShown();
    const QString path = lib.Out("JEUDI.PFE");
    ImpImportPract(path);
    QCOMPARE(MessagesShown(), QStringList{QString::fromUtf8("La séance d'entraînement a été importée avec "
                                                            "succès.\r(Elle n'a pas été enregistrée)")});
    QCOMPARE(gPracticeName, QString("Jeudi"));
    QCOMPARE(TitleAt(3), QString("Jeudi, section 3"));
    QCOMPARE(int(gPractNeedsTitle), 1);
    QCOMPARE(int(gCurrentSection), 1);
    QCOMPARE(int(gPracticeCount), 1);  // not saved
}

// A practice's exchange file re-packed by 7-Zip ("PInf1.tth" before "data")
// loads as the program's own.
void ImportReadersTest::practiceRepackedBySevenZipIsLoaded() {
    ImportLibrary lib;
    const QString saved = lib.SavePractice("Jeudi", 3);
    ChooseInList("Jeudi", false);
    ScriptAnswer(lib.Out("jeudi"));
    ExpPract(false);
    const QString path = lib.Out("JEUDI.PFE");
    QString password;
    GZP(password);
    QCOMPARE(RepackWithSevenZip(path, password, true), QStringList({saved, "data"}));
    ClearArrays(1, 30, true);
    gPracticeName.clear();
    ClearDialogsShown();
    ImpImportPract(path);
    QCOMPARE(MessagesShown(), QStringList{QString::fromUtf8("La séance d'entraînement a été importée avec "
                                                            "succès.\r(Elle n'a pas été enregistrée)")});
    QCOMPARE(gPracticeName, QString("Jeudi"));
    QCOMPARE(TitleAt(3), QString("Jeudi, section 3"));
    QCOMPARE(TitleAt(4), QString("Jeudi, section 4"));
}

void ImportReadersTest::refusedPracticeGivesTheShownOneBack() {
    ImportLibrary lib;
    lib.SavePractice("Mardi", 2);
    const QString file = lib.Out("neuve.pfe");
    WriteCraftedArchive(file, "Content=2@?@ExportVer=4.2@?@NumOf=1@?@PractName=Neuve@?@", {{"PInf9.tth", "x"}});
    // The practice on display was held back by the import command.
    gEditState = c_ModePractice;
    gCurrentSection = 2;
    gPracticeName = "Mardi";
    gSavedPracticeName = "Mardi";
    PractStashPractice();
    gModeBeforeImport = c_ModePractice;
    ClearArrays(1, 30, true);
    const auto before = ProgramFiles();
    ClearDialogsShown();
    ImpImportPract(file);
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown()[0].startsWith(QString::fromUtf8("Ce fichier d'importation Puckforge a été créé par une "
                                                            "version plus récente")));
    QVERIFY(MessagesShown()[0].endsWith(QString::fromUtf8("cette séance d'entraînement.")));
    QCOMPARE(gPracticeName, QString("Mardi"));
    QCOMPARE(TitleAt(2), QString("Mardi, section 2"));
    QVERIFY(!gPractImportReview);
    QCOMPARE(ProgramFiles(), before);
    // A practice file that is not a practice: refused, never reported as imported.
    WriteCraftedArchive(file, "Content=2@?@ExportVer=4.1@?@NumOf=1@?@PractName=Neuve@?@", {{"PInf9.tth", "x"}});
    PractStashPractice();
    ClearDialogsShown();
    ImpImportPract(file);
    QVERIFY(!MessagesShown().join("|").contains(QString::fromUtf8("importée avec succès")));
    QCOMPARE(gPracticeName, QString("Mardi"));
    QCOMPARE(TitleAt(2), QString("Mardi, section 2"));
}

void ImportReadersTest::practiceOfTheTextForm() {
    ImportLibrary lib;
    lib.SavePractice("Samedi", 2);
    ChooseInList("Samedi", true);  // the text-format button
    ScriptAnswer(lib.Out("samedi"));
    ExpPract(true);  // "Export as template" followed by the text-format button: the text form
    ClearArrays(1, 30, true);
    gPracticeName.clear();
    ClearDialogsShown();
    const QString path = lib.Out("SAMEDI.PFE");
    QVERIFY(IsTextExchangeSignature(FirstLineOf(path)));
    ImpImportPract(path);
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown()[0].contains(QString::fromUtf8("importée avec succès")));
    QCOMPARE(gPracticeName, QString("Samedi"));
    QCOMPARE(TitleAt(2), QString("Samedi, section 2"));
    QCOMPARE(TitleAt(3), QString("Samedi, section 3"));
    QCOMPARE(int(gPracticeChanged), 1);
    QCOMPARE(int(gPractNeedsTitle), 1);
    // A file that declares more sections than a practice holds is refused.
    QByteArray text = FileBytes(path);
    QList<QByteArray> lines = text.split('\n');
    lines[5] = "31\r";
    WriteBytes(path, lines.join('\n'));
    ClearDialogsShown();
    ImpImportPract(path);
    QVERIFY(MessagesShown().value(0).startsWith(QString::fromUtf8("Une erreur s'est produite pendant la lecture")));
    QVERIFY(!MessagesShown().join("|").contains(QString::fromUtf8("importée avec succès")));
}

void ImportReadersTest::practiceOfTheTwoZeroForm() {
    ImportLibrary lib;
    QStringList out{"Puckforge - Export", "PRACTICE", "2.05", "0", "Vieille"};
    for (int i = 6; i <= 14; ++i) out << "";
    out << "2";
    for (int r = 0; r <= 100; ++r) Field20x(out, 1, 0, 10, 0, 0, "", QString("Boite %1").arg(r));
    for (int j = 1; j <= 2; ++j) {
        for (int k = 1; k <= 25; ++k)
            Field20x(out, k == 7 ? 99 : 1, 100, 6, 500, 300, QString("Champ %1").arg(k),
                     k == 3 ? QString("Titre %1").arg(j) : (j == 1 && k == 18) || (j > 1 && k == 10) ? "Desc" : "");
        out << "1" << "2" << "1" << "3" << "0" << "0" << "0" << "400" << "200" << "99999" << "99999";
        for (int v : {0, 3, 0, 0, 48, 48, 0, 0, 0, 0, 400, 300, 400, 300, 420, 320, 0, 0, 0, 0, 0}) out << QString::number(v);
        out << "99999";
    }
    const QString file = lib.Out("vieille.pfe");
    WriteBytes(file, TextFile(out));
    gLastPractTemplate = "absent";
    ScriptAnswer(QVariant());  // the template picker that the missing template opens: cancelled
    ImpImportPract(file);
    QVERIFY2(MessagesShown().join("|").contains(QString::fromUtf8("importée avec succès")), qPrintable(MessagesShown().join("|")));
    QCOMPARE(gPracticeName, QString("Vieille"));
    QCOMPARE(gHeaderBoxStrs[36][2], QString("Boite 36"));
    QCOMPARE(TitleAt(2), QString("Titre 2"));
    QCOMPARE(gFieldStrs[2][22][kLabelCaption], QString::fromUtf8("Durée :              Minutes"));
    QCOMPARE(gFieldStrs[1][10][kFieldText], QString("Desc\r\n"));
    QCOMPARE(int(gFieldInts[1][5][1]), 0);  // section 1 never shows its labels
    QCOMPARE(int(gFieldInts[2][7][12]), 0); // code 99 hides
    QCOMPARE(int(gFieldInts[2][5][5]), 8);
    QCOMPARE(int(gLines[2][1][7]), 13);
    QCOMPARE(int(gLines[2][1][8]), 71);
    QCOMPARE(int(gObjects[2][5][10]), 8);
    QCOMPARE(int(gObjects[2][1][1]), 12);
}

QTEST_MAIN(ImportReadersTest)
#include "test_import_readers.moc"
