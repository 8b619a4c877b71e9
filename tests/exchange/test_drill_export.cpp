// The drill exports: drills chosen from several banks, a drill collection and
// the chosen drills again as a template, written as exchange files that the zip
// tool lists in the format's order and the program reads back entry by entry;
// a drill that cannot be read and a file that cannot be written stop the
// export with a message and without the success beep.
#include "exchange/drill_export.h"
#include "core/program_files.h"
#include "exchange/exchange_archive.h"
#include "exchange/exchange_header.h"
#include "exchange_fixture.h"
#include "model/drill_text.h"
#include "platform/beep.h"
#include "platform/folders.h"
#include "small_file_system.h"

#include <QRegularExpression>

using namespace pf;
using namespace pf::test;

namespace {

void Select(const std::vector<std::array<int16_t, 2>>& rows, int special = 0) {
    ResetExportSelection(int(rows.size()));
    gExportSelection[0] = {int16_t(rows.size() - special), int16_t(special)};
    for (size_t i = 0; i < rows.size(); ++i) gExportSelection[i + 1] = rows[i];
}

// Two banks: three drills in the first (one of three sequences), two in the second.
void TwoBanks(ExchangeLibrary& lib) {
    lib.Banks({"Banque 1", "Autre"});
    lib.Save("Attaque", "Passes", "Triangle");
    lib.Save("Attaque", "Sortie de zone", "Trois couloirs", 3);
    lib.Save("Patinage", "Virages", "Huit");
    lib.Use(2);
    lib.Save("Gardiens", "Angles", "Poteau");
    lib.Save("Patinage", "Virages", "Slalom", 2);
    lib.Use(1);
}

// The drill of a bank row, every sequence, with its category names, as the
// export is to carry it.
std::vector<SlotSnapshot> BankDrill(int16_t bank, int16_t row) {
    gCurrentBank = bank;
    GetDBDrillInfo(bank, 0);
    ClearArrays(76, 84, true);
    ReadDrill(row, 76, ReadProgress::Hidden, 0);
    auto& strs = gFieldStrs[76];
    const int c1 = int(ReadNumber(strs[kRowCategory1][kFieldText])), c2 = int(ReadNumber(strs[kRowCategory2][kFieldText]));
    strs[kRowCategory2][kFieldText] = CategoryName(c1, c2);
    strs[kRowCategory1][kFieldText] = CategoryName(c1, 0);
    std::vector<SlotSnapshot> drill;
    for (int q = 0; q < gFieldInts[76][0][kHeaderSequences]; ++q) drill.push_back(Snapshot(76 + q));
    return drill;
}

// Member i of an exchange file as the program's reader takes it.
std::vector<SlotSnapshot> ExportedDrill(int16_t i) {
    ClearArrays(85, 93, true);
    if (!ReadDrill(i, 85, ReadProgress::Hidden, i)) return {};
    std::vector<SlotSnapshot> drill;
    for (int q = 0; q < gFieldInts[85][0][kHeaderSequences]; ++q) drill.push_back(Snapshot(85 + q));
    return drill;
}

QString MemberHeader(const QString& archive, const QString& member) {
    const QString file = ScratchFolder() + "/member.tth";
    WriteBytes(file, ZipToolEntry(archive, member));
    QString header;
    ReadExchangeHeader(file, header);
    return header;
}

const QString kDate = "Date=[0-9-]+@\\?@Time=[0-9:]+@\\?@$";

}  // namespace

class DrillExportTest : public QObject {
    Q_OBJECT
private slots:
    void drillsOfTwoBanksComeBackEntryByEntry();
    void cancelledDialogWritesNothing();
    void aDrillThatCannotBeReadStopsTheExport();
    void aFileThatCannotBeWrittenIsReported();
    void templateExportWritesTheChosenDrillsAgain();
    void aFullScratchFolderStopsTheTemplateExport();
    void collectionWritesItsSpecialSectionsLast();
    void collectionWithoutOrdinaryDrillsWritesNothing();
};

void DrillExportTest::drillsOfTwoBanksComeBackEntryByEntry() {
    ExchangeLibrary lib;
    TwoBanks(lib);
    const QByteArray bankFile = FileBytes(lib.BankFile(1, "PFDR2.tth"));
    Select({{2, 1}, {2, 2}, {1, 1}});
    const int beeps = BeepCount();
    ScriptAnswer(lib.Out("mes exercices"));
    ExpDrill(DrillExport::Selection);
    const QString file = lib.Out("MES EXERCICES.PFE");
    QVERIFY(QFile::exists(file));
    QCOMPARE(BeepCount(), beeps + 1);
    QVERIFY(MessagesShown().isEmpty());
    // The format's entries, in order, under the password.
    QCOMPARE(ZipToolEntries(file), QStringList({"data", "Dr1.tth", "Dr2.tth", "Dr3.tth"}));
    const QString header = QString::fromUtf8(ZipToolEntry(file, "data"));
    QVERIFY2(QRegularExpression("^Content=1@\\?@ExportVer=4@\\?@NumOf=3@\\?@PractName= @\\?@ProgVerNum=4.17@\\?@" + kDate)
                 .match(header)
                 .hasMatch(),
             qPrintable(header));
    QVERIFY(!ZipToolReadsWithoutPassword(file, "Dr1.tth"));
    // Each member is the bank's drill with its category names, every sequence.
    const auto expected1 = BankDrill(1, 2), expected2 = BankDrill(2, 2), expected3 = BankDrill(1, 1);
    QCOMPARE(int(expected1.size()), 3);
    QCOMPARE(expected1[0].strs[kRowCategory2][kFieldText], QString("Sortie de zone"));
    QCOMPARE(ExtractDrillMembers(file, 3), 3);
    QCOMPARE(ExportedDrill(1), expected1);
    QCOMPARE(ExportedDrill(2), expected2);
    QCOMPARE(ExportedDrill(3), expected3);
    // The banks keep their own files; the main window's bank is current again.
    QCOMPARE(FileBytes(lib.BankFile(1, "PFDR2.tth")), bankFile);
    QCOMPARE(int(gCurrentBank), 1);
    QCOMPARE(int(gDrillCount), 3);
    QCOMPARE(int(ExportSelectionCount()), 3);
    QString password;
    GZP(password);
    QVERIFY(FileBytes(ExportLogPath()).contains("<Result>Success</Result>"));
    QVERIFY(!FileBytes(ExportLogPath()).contains(password.toUtf8()));
}

void DrillExportTest::cancelledDialogWritesNothing() {
    ExchangeLibrary lib;
    TwoBanks(lib);
    Select({{1, 1}});
    const int beeps = BeepCount();
    ExpDrill(DrillExport::Selection);  // no answer: the dialog is cancelled
    QCOMPARE(DialogsShown().size(), 1);
    QCOMPARE(DialogsShown()[0].kind, QString("Save"));
    QCOMPARE(DialogsShown()[0].title, QString("Choisissez l'endroit et le nom à donner au fichier d'exportation"));
    QVERIFY(QDir(gPaths.DocumentsDir + "/Puckforge Export").entryList(QDir::Files).isEmpty());
    QCOMPARE(BeepCount(), beeps);
    // Nothing chosen: no dialog at all.
    ClearDialogsShown();
    Select({});
    ExpDrill(DrillExport::Selection);
    QVERIFY(DialogsShown().isEmpty());
}

void DrillExportTest::aDrillThatCannotBeReadStopsTheExport() {
    ExchangeLibrary lib;
    TwoBanks(lib);
    QVERIFY(QFile::remove(lib.BankFile(2, "PFDR1.tth")));
    Select({{1, 1}, {1, 2}, {2, 1}});
    const int beeps = BeepCount();
    ScriptAnswer(lib.Out("perdu"));
    ExpDrill(DrillExport::Selection);
    QVERIFY(!QFile::exists(lib.Out("PERDU.PFE")));
    QCOMPARE(BeepCount(), beeps);
    const QStringList messages = MessagesShown();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0], QString("Erreur, fichier introuvable !"));
    QCOMPARE(messages[1], QString::fromUtf8("L'exercice « Poteau » de la banque « Autre » n'a pu être lu.\r"
                                            "L'exportation est annulée; aucun fichier n'a été écrit."));
    QCOMPARE(DialogsShown().last().title, QString::fromUtf8("Exportation annulée"));
    QCOMPARE(int(gCurrentBank), 1);
}

void DrillExportTest::aFileThatCannotBeWrittenIsReported() {
    ExchangeLibrary lib;
    TwoBanks(lib);
    gLanguage = 2;
    // A folder that is a file: nothing can be written under it, even as root.
    WriteBytes(lib.Out("blocked"), "x");
    Select({{1, 1}});
    const int beeps = BeepCount();
    ScriptAnswer(lib.Out("blocked/drills"));
    ExpDrill(DrillExport::Selection);
    QCOMPARE(BeepCount(), beeps);
    QVERIFY(!QFileInfo::exists(lib.Out("blocked/DRILLS.PFE")));
    QCOMPARE(MessagesShown().size(), 1);
    // The path quoted as every name from outside: short, on one line.
    QVERIFY2(MessagesShown()[0].startsWith("The file " + Quoted(lib.Out("blocked/DRILLS.PFE")) + " could not be written:\r"),
             qPrintable(MessagesShown()[0]));
    QCOMPARE(DialogsShown().last().title, QString("Export cancelled"));
    const QByteArray log = FileBytes(ExportLogPath());
    QVERIFY(log.contains("<Result>") && !log.contains("<Result>Success"));
    QString password;
    GZP(password);
    QVERIFY(!log.contains(password.toUtf8()));
}

// The drills go through the scratch folder on their way out: a full one stops
// the export with its message that the disk is full, never with the error
// report, and no file is written.
void DrillExportTest::aFullScratchFolderStopsTheTemplateExport() {
    ExchangeLibrary lib;
    TwoBanks(lib);
    gLanguage = 2;
    test::ErrorReportCatcher errors;
    Select({{2, 1}, {2, 2}});
    test::SmallFileSystem scratch(ScratchFolder(), "2m");
    if (!scratch.Mounted()) QSKIP("no small file system can be mounted here");
    scratch.Fill();
    ScriptAnswer(lib.Out("patron"));
    ExpDrill(DrillExport::SelectionAsTemplate);
    QCOMPARE(MessagesShown(), QStringList{ExportDiskFullMessage(ScratchFolder() + "/PFDBEx")});
    QVERIFY(MessagesShown()[0].startsWith("The disk is full (61 Disk full): no room is left in the folder " +
                                          QDir::toNativeSeparators(ScratchFolder()) + " to prepare the export."));
    QVERIFY(errors.reports.isEmpty());
    QVERIFY(!QFileInfo::exists(lib.Out("PATRON.PFE")));
}

// After a drill export the same drills go out again as a template: named
// after the second drill's title, both drills written whole, without their
// categories and titles. Before any choice nothing is written or asked.
void DrillExportTest::templateExportWritesTheChosenDrillsAgain() {
    ExchangeLibrary lib;
    TwoBanks(lib);
    Select({});
    ExpDrill(DrillExport::SelectionAsTemplate);
    QVERIFY(DialogsShown().isEmpty());
    QVERIFY(QDir(gPaths.DocumentsDir + "/Puckforge Export").entryList(QDir::Files).isEmpty());
    const auto first = BankDrill(1, 2), second = BankDrill(2, 2);
    const QString title1 = first[0].strs[kRowTitle][kFieldText], title2 = second[0].strs[kRowTitle][kFieldText];
    QVERIFY(!title1.isEmpty() && !title2.isEmpty() && title1 != title2);
    Select({{2, 1}, {2, 2}});
    ScriptAnswer(lib.Out("exercices"));
    ExpDrill(DrillExport::Selection);
    ScriptAnswer(lib.Out("patron"));
    ExpDrill(DrillExport::SelectionAsTemplate);
    const QString file = lib.Out("PATRON.PFE");
    QCOMPARE(ZipToolEntries(file), QStringList({"data", "Dr1.tth", "Dr2.tth"}));
    const QString header = QString::fromUtf8(ZipToolEntry(file, "data"));
    QVERIFY2(QRegularExpression("^Content=3@\\?@ExportVer=4.1@\\?@NumOf=2@\\?@PractName=" +
                                QRegularExpression::escape(title2) + "@\\?@ProgVerNum=4.17@\\?@" + kDate)
                 .match(header)
                 .hasMatch(),
             qPrintable(header));
    // Each member is the template variant of its drill, without categories or title.
    QCOMPARE(ExtractDrillMembers(file, 2), 2);
    for (int16_t i = 1; i <= 2; ++i) {
        QVERIFY(MemberHeader(file, QString("Dr%1.tth").arg(i)).endsWith("Content=3@?@"));
        ZipArchive member;
        OpenContainer(member, ExchangeDrillFile(i));
        const QString text = member.EntryText(member.GetEntryByIndex(1));
        member.CloseZip();
        QVERIFY(text.startsWith("Puckforge Drills\r\n4.17\r\n4.1\r\n"));
        for (const QString& word : {title1, title2, QString("Attaque"), QString("Patinage"), QString("Virages")})
            QVERIFY2(!text.contains(word), qPrintable(QString("member %1 holds %2").arg(i).arg(word)));
    }
    // The banks keep their drills as they were; the main window's bank is current again.
    QCOMPARE(BankDrill(1, 2), first);
    QCOMPARE(BankDrill(2, 2), second);
    QCOMPARE(int(ExportSelectionCount()), 2);
}

void DrillExportTest::collectionWritesItsSpecialSectionsLast() {
    ExchangeLibrary lib;
    TwoBanks(lib);
    Select({{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {1, 1}}, 2);  // the last one also ordinary
    ScriptAnswer(lib.Out("collection"));
    ExpCollection("Ma collection", 999);
    QCOMPARE(DialogsShown()[0].title, QString("Choisissez l'endroit et le nom à donner au fichier."));
    const QString file = lib.Out("COLLECTION.PFE");
    QCOMPARE(ZipToolEntries(file), QStringList({"data", "Dr1.tth", "Dr2.tth", "Dr3.tth", "Dr4.tth", "Dr5.tth", "Dr6.tth"}));
    const QString header = QString::fromUtf8(ZipToolEntry(file, "data"));
    QVERIFY2(QRegularExpression("^Content=5@\\?@ExportVer=4@\\?@NumOf=4@\\?@NumSpcl=2@\\?@PractName=Ma collection@\\?@"
                                "CollectNumber=999@\\?@ProgVerNum=4.17@\\?@" + kDate)
                 .match(header)
                 .hasMatch(),
             qPrintable(header));
    for (int i = 1; i <= 6; ++i)
        QVERIFY2(MemberHeader(file, QString("Dr%1.tth").arg(i)).endsWith(i > 4 ? "Content=1@?@" : "Content=0@?@"),
                 qPrintable(QString::number(i)));
    int16_t content = 0, count = 0, special = 0, number = 0;
    float version = 0;
    QString name, date;
    GetCollectFileInfo(header, content, version, count, special, name, number, date);
    QCOMPARE(int(special), 2);
    QCOMPARE(int(number), 999);
    QCOMPARE(name, QString("Ma collection"));
    // The drill that is both ordinary and special is written twice.
    ExtractDrillMembers(file, 6);
    QCOMPARE(ExportedDrill(6), BankDrill(1, 1));
    QCOMPARE(ExportedDrill(1), BankDrill(1, 1));
    QCOMPARE(int(gCurrentBank), 1);
}

void DrillExportTest::collectionWithoutOrdinaryDrillsWritesNothing() {
    ExchangeLibrary lib;
    TwoBanks(lib);
    Select({{1, 1}, {2, 1}}, 2);
    ExpCollection("Vide", 1);
    QVERIFY(DialogsShown().isEmpty());
    QVERIFY(QDir(gPaths.DocumentsDir + "/Puckforge Export").entryList(QDir::Files).isEmpty());
}

QTEST_MAIN(DrillExportTest)
#include "test_drill_export.moc"
