// Readers of the single-file drill banks of versions before 4 (HD.tth), both
// layouts, built here line by line.
#include "core/edit_state.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "banks/bank_conversion.h"
#include "model/bank_tables.h"
#include "model/bank_tables.h"
#include "drill_fixture.h"
#include "drills/sheet_record.h"
#include "drills/drill_display.h"
#include "model/old_drill_bank.h"
#include "child_process.h"
#include "old_bank_text.h"
#include "test_support.h"

#include <QDir>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

using namespace pf;
using pf::test::ReadBytes;
using pf::test::WriteBytes;

namespace {

using Drill = test::OldBankTextDrill;
using test::OldBankText;

// Builds old single-file drill banks as text, has them read into bank tables or converted to the
// folder form, and compares the result value by value. Drill rows are plain number lists, with an
// object's type in column 1 and its position in column 10. Most tests write the same file in one
// temporary folder and then read it back. Where a read is meant to fail, the dialog answer is
// scripted first, because the message appears during the read. The memory test runs in a child
// process, since its limit holds for a whole process.
QList<int> Object(int type, int x) {
    QList<int> o(21, 0);
    o[1] = type;
    o[10] = x;
    return o;
}

// The child part: reads a bank under an address-space limit of 300 MB, as
// a computer short of memory would. Exit code 0 when the reading-error
// message was shown (and the process did not abort).
int ReadBankUnderMemoryLimit(int argc, char** argv, const QStringList& arguments) {
    // 300 shifted left by 20 bits is 314572800 bytes, that is 300 MB.
    const rlim_t limit = 300u << 20;
    const rlimit memory{limit, limit};
    // The limit is set before the application object exists, so what Qt allocates counts against
    // it too. Exit code 4 keeps a limit that could not be set apart from a read that went wrong,
    // which gives 1.
    if (setrlimit(RLIMIT_AS, &memory) != 0) return 4;
    QCoreApplication app(argc, argv);
    StartDialogScript();
    ScriptAnswer(int(vbOK));
    OldDrillBank bank;
    const bool read = GetDrills_Pre4(arguments.value(0), bank);
    // Messages go to standard output because that is how the parent process gets to see their
    // text.
    for (const QString& message : MessagesShown()) std::printf("%s\n", qUtf8Printable(message));
    return !read && MessagesShown().size() == 1 ? 0 : 1;
}
// An object at namespace scope is constructed before main runs, so the child part is registered by
// the time it is asked for. The name must match the one given to StartChild.
const test::RegisterChild kMemoryLimitChild("bank-under-memory-limit", ReadBankUnderMemoryLimit);

}  // namespace

class TestOldDrillBank : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and every data row, so the message counts below start
    // from zero.
    void init() { ClearDialogsShown(); }
    void layoutByVersion_data();
    void layoutByVersion();
    void currentLayoutRecords();
    void olderLayoutGoalsAndObjects();
    void freeHandEntrySkipsAhead();
    void longListWithoutEndMark();
    void emptyBank();
    void truncatedFileFails();
    void hugeCountInATinyFileUnderMemoryLimit_data();
    void hugeCountInATinyFileUnderMemoryLimit();
    void tooManyLinesFails();
    void unclosedLineFails();
    void conversion_data();
    void conversion();
    void failedReadConvertsNothing();

private:
    QString Write(const QByteArray& bytes) {
        const QString path = dir_.path() + "/HD.tth";
        QFile file(path);
        // The path is the same on each call, so Truncate is needed: a shorter bank would otherwise
        // keep the tail of the longer one before it. The file is closed when the function returns,
        // before the caller reads it.
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir_;
    test::ScriptedDialogs dialogs_;
};

void TestOldDrillBank::layoutByVersion_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("freeTexts");
    QTest::newRow("3.1") << "3.1" << true;
    QTest::newRow("3.5") << "3.5" << true;
    QTest::newRow("3") << "3" << false;
    QTest::newRow("2.9") << "2.9" << false;
    // The comma ends the number, so this version counts as 3, which is below 3.1 and selects the
    // older layout.
    QTest::newRow("3,1 reads 3") << "3,1" << false;
}

void TestOldDrillBank::layoutByVersion() {
    QFETCH(QString, version);
    QFETCH(bool, freeTexts);
    Drill d;
    // The line has no values between its seven leading columns and the closing 9999; its points
    // come from the separate free-hand text.
    d.lines = {{0, 51, 0, 2, 0, 0, 0, 9999}};
    d.freeTexts = {"1,2,3,4,"};
    d.item20 = "635";
    d.objects = {Object(1, 40)};
    OldDrillBank bank;
    // Written in the layout the version names: read back whole.
    QByteArray bytes = OldBankText(version, {{"Cat A", "Sub 1"}}, {d});
    QVERIFY(GetDrills_Pre4(Write(bytes), bank));
    QVERIFY(MessagesShown().isEmpty());
    QCOMPARE(int(bank.drillCount), 1);
    const OldBankDrill& drill = bank.drills.at(0);
    // The older layout has no free-hand texts, so there the slot must stay empty rather than take
    // up the next value in the file.
    QCOMPARE(drill.freeLinePoints[1], freeTexts ? QString("1,2,3,4,") : QString());
    // 635 becomes 970 only in the newer layout
    QCOMPARE(drill.rinkInfo[20], freeTexts ? QString("970") : QString("635"));
    QCOMPARE(int(drill.objects[1][10]), 40);
    QCOMPARE(drill.objectTexts[1][1], QString("Hello"));
}

void TestOldDrillBank::currentLayoutRecords() {
    Drill a;
    a.cat1 = "2";
    a.cat2 = "1";
    a.title = "Breakout";
    a.lines = {{0, 1, 1, 2, 0, 0, 0, 10, 20, 30, 40, 9999}, {0, 2, 0, 1, 0, 0, 0, 5, 6, 9999}};
    // The two empty objects hold records 3 and 4, so the object of type 8 must arrive as record 5
    // and not move up.
    a.objects = {Object(12, 22), Object(13, 371), Object(0, 0), Object(0, 0), Object(8, 100)};
    Drill b;
    b.title = "Second";
    const QList<QStringList> cats = {{"Power skating", "Edges", "Crossovers"}, {"Passing", "Tape to tape"}};
    OldDrillBank bank;
    QVERIFY(GetDrills_Pre4(Write(OldBankText("3.1", cats, {a, b})), bank));
    QCOMPARE(int(bank.cat1Count), 2);
    // Categories, lines, objects and free-hand texts count from 1, while the list of drills counts
    // from 0. Column 0 of a category row is its own name and the names under it start at column 1.
    QCOMPARE(bank.categories[1][0], QString("Power skating"));
    QCOMPARE(bank.categories[1][2], QString("Crossovers"));
    // The text 99999 follows the last name in use: two names fill columns 1 and 2, so the mark is
    // in column 3. The row after the last category carries it in column 0.
    QCOMPARE(bank.categories[1][3], QString("99999"));
    QCOMPARE(bank.categories[2][1], QString("Tape to tape"));
    QCOMPARE(bank.categories[3][0], QString("99999"));
    QCOMPARE(int(bank.drills.size()), 2);
    const OldBankDrill& d = bank.drills[0];
    QCOMPARE(d.fieldStrs[1][4], QString("2"));
    QCOMPARE(d.fieldStrs[3][4], QString("Breakout"));
    QCOMPARE(d.fieldStrs[10][4], QString("Line one\r\nline two"));
    // This text and the 2530 below spell out their own row and column, so a reader that takes one
    // value too many or too few shows up here.
    QCOMPARE(d.fieldStrs[7][6], QString("s7.6"));
    QCOMPARE(int(d.fieldInts[25][30]), 2530);
    QCOMPARE(int(d.fieldRules[4][5]), 5);
    QCOMPARE(int(d.lines[1][10]), 40);
    // The closing 9999 is stored with the line, directly after its last value: column 11 for the
    // first line and column 9 for the shorter second one.
    QCOMPARE(int(d.lines[1][11]), 9999);
    QCOMPARE(int(d.lines[2][9]), 9999);
    QCOMPARE(int(d.objects[5][1]), 8);
    QCOMPARE(d.rinkInfo[8], QString("30"));  // as the file holds it
    QCOMPARE(bank.drills[1].fieldStrs[3][4], QString("Second"));
    QCOMPARE(bank.lastSurfacePicture, QString("RinkColor.bmp"));
}

void TestOldDrillBank::olderLayoutGoalsAndObjects() {
    Drill d;
    d.goalX = "5";
    d.objects = {Object(8, 77)};
    d.item20 = "635";
    OldDrillBank bank;
    QVERIFY(GetDrills_Pre4(Write(OldBankText("2.5", {{"A"}}, {d})), bank));
    const OldBankDrill& drill = bank.drills[0];
    // The file says 5, but for version 2.5 the reader puts in fixed goal positions, 22 and 371.
    QCOMPARE(drill.rinkInfo[8], QString("22"));
    QCOMPARE(drill.rinkInfo[10], QString("371"));
    QCOMPARE(drill.rinkInfo[20], QString("635"));
    // Records 1 and 2 are goals supplied by the reader, of types 12 and 13. The file holds a
    // single object, and it lands in record 5 behind them.
    QCOMPARE(int(drill.objects[1][1]), 12);
    QCOMPARE(int(drill.objects[1][10]), 22);
    QCOMPARE(int(drill.objects[1][11]), 96);
    QCOMPARE(int(drill.objects[1][14]), 36);
    QCOMPARE(int(drill.objects[1][15]), 126);
    QCOMPARE(int(drill.objects[2][1]), 13);
    QCOMPARE(int(drill.objects[2][14]), 385);
    QCOMPARE(int(drill.objects[5][1]), 8);  // the file's first object
    QCOMPARE(int(drill.objects[5][10]), 77);

    // 2.6 keeps the file's goal positions and starts at record 1
    QVERIFY(GetDrills_Pre4(Write(OldBankText("2.6", {{"A"}}, {d})), bank));
    // The same bank variable is read into twice, so this also shows that the second read replaces
    // the drill of the first.
    QCOMPARE(bank.drills[0].rinkInfo[8], QString("5"));
    QCOMPARE(int(bank.drills[0].objects[1][1]), 8);
}

void TestOldDrillBank::freeHandEntrySkipsAhead() {
    Drill d;
    d.lines = {{0, 1, 0, 1, 0, 0, 0, 1, 1, 9999}, {0, 52, 0, 1, 0, 0, 0, 9999},
               {0, 51, 0, 1, 0, 0, 0, 9999}, {0, 1, 0, 1, 0, 0, 0, 2, 2, 9999},
               {0, 1, 0, 1, 0, 0, 0, 2, 2, 9999}, {0, 1, 0, 1, 0, 0, 0, 2, 2, 9999},
               {0, 1, 0, 1, 0, 0, 0, 2, 2, 9999}, {0, 51, 0, 1, 0, 0, 0, 9999}};
    d.freeTexts = {"", "", "", "", "", "", "7,7,", "8,8,"};
    OldDrillBank bank;
    QVERIFY(GetDrills_Pre4(Write(OldBankText("3.1", {{"A"}}, {d})), bank));
    const OldBankDrill& drill = bank.drills[0];
    QCOMPARE(drill.freeLinePoints[2], QString("7,7,"));
    for (int k = 3; k <= 7; ++k) QCOMPARE(drill.freeLinePoints[k], QString());
    QCOMPARE(drill.freeLinePoints[8], QString("8,8,"));
}

void TestOldDrillBank::longListWithoutEndMark() {
    QStringList names;
    // N0 is the category's own name and N1 to N50 fill columns 1 to 50, so the row is as long as
    // the test needs to do without an end mark.
    for (int i = 0; i < 51; ++i) names << QString("N%1").arg(i);
    OldDrillBank bank;
    Drill d;
    d.title = "After list";
    QVERIFY(GetDrills_Pre4(Write(OldBankText("3.1", {names}, {d}, false)), bank));
    QCOMPARE(bank.categories[1][50], QString("N50"));
    // The file was written without the mark, so the reader itself must add it in column 51.
    QCOMPARE(bank.categories[1][51], QString("99999"));
    // A correct title proves that reading stopped right after the 51st name and did not swallow
    // values that follow the list.
    QCOMPARE(bank.drills[0].fieldStrs[3][4], QString("After list"));
}

void TestOldDrillBank::emptyBank() {
    OldDrillBank bank;
    QVERIFY(GetDrills_Pre4(Write(OldBankText("3.1", {{"Only", "One"}}, {})), bank));
    QCOMPARE(int(bank.drillCount), 0);
    QVERIFY(bank.drills.empty());
    QCOMPARE(bank.categories[1][1], QString("One"));
}

void TestOldDrillBank::truncatedFileFails() {
    Drill d;
    QByteArray bytes = OldBankText("3.1", {{"A"}}, {d, d});
    // The drill count stands near the head of the file, so the shortened bank still promises two
    // drills and the reader runs out of text on the way.
    bytes.chop(bytes.size() / 3);
    ScriptAnswer(int(vbOK));
    OldDrillBank bank;
    QVERIFY(!GetDrills_Pre4(Write(bytes), bank));
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown().at(0).startsWith(
        "Une erreur s'est produite pendant le chargement des exercices. Les exercices ne peuvent "
        "être chargés. \r\nCliquez OK pour continuer"));
    QCOMPARE(DialogsShown().at(0).title, QString("Erreur de chargement"));
    QCOMPARE(DialogsShown().at(0).style, int(vbOKCancel | vbCritical));

    // The list of shown dialogs is emptied so that the next count covers the missing file alone,
    // which must end in one message as well.
    ClearDialogsShown();
    ScriptAnswer(int(vbOK));
    QVERIFY(!GetDrills_Pre4(dir_.path() + "/missing.tth", bank));
    QCOMPARE(MessagesShown().size(), 1);
}

// A count of 32000 drills in a 30-byte file: the reader asks for no memory the
// file cannot fill, and whatever runs out becomes the reading-error message.
void TestOldDrillBank::hugeCountInATinyFileUnderMemoryLimit_data() {
    QTest::addColumn<QString>("version");
    QTest::newRow("3.1 and later") << "3.10";
    QTest::newRow("before 3.1") << "2.60";
}

void TestOldDrillBank::hugeCountInATinyFileUnderMemoryLimit() {
    QFETCH(QString, version);
    const QByteArray bytes = version.toLatin1() + "\r\nHD\r\nbank\r\n10\r\n32000\r\n0\r\n";
    // Versions of four characters give both rows the same size. With CR and LF the six lines take
    // 6 + 4 + 6 + 4 + 7 + 3 = 30 bytes.
    QCOMPARE(bytes.size(), 30);
    QProcess child;
    test::StartChild(child, "bank-under-memory-limit", {Write(bytes)});
    QVERIFY(child.waitForFinished(30000));
    const QString output = QString::fromUtf8(child.readAll());
    // An abort, for instance from an uncaught failed allocation, would show here as a crash; the
    // exit code is meaningful after a normal exit.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY2(output.startsWith("Une erreur s'est produite pendant le chargement des exercices."), qPrintable(output));
}

void TestOldDrillBank::unclosedLineFails() {
    Drill d;
    QList<int> line = {0, 1, 0, 1, 0, 0, 0};
    for (int c = 7; c <= 75; ++c) line << 5;  // 75 columns and no 9999
    d.lines = {line};
    ScriptAnswer(int(vbOK));
    OldDrillBank bank;
    // A line whose columns run out before a 9999 fails the whole bank; it is not cut short and
    // kept.
    QVERIFY(!GetDrills_Pre4(Write(OldBankText("3.1", {{"A"}}, {d})), bank));
    QCOMPARE(MessagesShown().size(), 1);
}

void TestOldDrillBank::tooManyLinesFails() {
    Drill d;
    // Every line is properly closed, so the number of lines, 51, is the one thing left for the
    // reader to refuse.
    for (int i = 0; i < 51; ++i) d.lines.append({0, 1, 0, 1, 0, 0, 0, 3, 3, 9999});
    ScriptAnswer(int(vbOK));
    OldDrillBank bank;
    QVERIFY(!GetDrills_Pre4(Write(OldBankText("3.1", {{"A"}}, {d})), bank));
    QCOMPARE(MessagesShown().size(), 1);
}

void TestOldDrillBank::conversion_data() {
    QTest::addColumn<QString>("version");
    QTest::newRow("3.1 with free-hand texts") << "3.1";
    QTest::newRow("2.5, the older layout") << "2.5";
}

void TestOldDrillBank::conversion() {
    QFETCH(QString, version);
    test::DrillWorkspace ws;
    Drill a;
    a.cat1 = "2";
    a.cat2 = "1";
    a.title = "Breakout";
    a.item20 = "635";
    // The 40 in column 10 is followed through to the display, where the scale of 0.5 turns it into
    // 20.
    a.lines = {{0, 1, 1, 2, 0, 0, 0, 10, 20, 30, 40, 9999}};
    Drill b;
    b.cat1 = "1";
    b.cat2 = "2";
    b.title = "Second";
    const QList<QStringList> cats = {{"Power skating", "Edges", "Crossovers"}, {"Passing", "Tape to tape"}};
    const QByteArray bytes = OldBankText(version, cats, {a, b});
    WriteBytes(HDFilePath(), bytes);
    // One bank is already in the catalogue, so the converted one must become number 2 and the
    // current bank.
    gDBCount = 1;
    gBanks[1][kBankFolder] = "PFDB1Fld";
    gBanks[1][kBankName] = "Existing";
    gBanks[1][kBankDrillCount] = " 0";  // as a catalogue holds it: every bank has its count
    QVERIFY(ConvertDBtoV4(OldBankSource::ProgramFile, true, false));
    QVERIFY(MessagesShown().isEmpty());
    QCOMPARE(int(gCurrentBank), 2);
    QCOMPARE(int(gDrillCount), 2);
    // Counts are stored as text with a leading blank for a number that is not negative.
    QCOMPARE(gBanks[2][kBankDrillCount], QString(" 2"));
    QCOMPARE(gDrillIndex[1][kIndexTitle], QString("Breakout"));
    QCOMPARE(gDrillIndex[1][kIndexCategory1], QString(" 2"));
    QCOMPARE(gDrillIndex[2][kIndexFileName], QString("PFDR2.tth"));
    QVERIFY(QFile::exists(BankFolderPath(2) + "/PFDR1.tth"));
    QVERIFY(QFile::exists(ProgramFolder() + "/BackupV3V4/HD.tth"));
    QCOMPARE(ReadBytes(HDFilePath()), bytes);  // the old bank stays

    // Each drill opens with its category names.
    using namespace pf;
    gEditState = c_ModeIdle;
    gCurrentSlot = 31;
    DisplayDrill(1, kAllSequences);
    // A drill stores category numbers, not names: 2 and 1 select the second category and its first
    // name. The second drill, with 1 and 2, gives Power skating and Crossovers.
    QCOMPARE(gFieldStrs[31][kRowCategory1][kFieldText], QString("Passing"));
    QCOMPARE(gFieldStrs[31][kRowCategory2][kFieldText], QString("Tape to tape"));
    QCOMPARE(gFieldStrs[31][kRowTitle][kFieldText], QString("Breakout"));
    // Both versions must show 970 here. The reader leaves 635 alone in a 2.5 bank, so for that row
    // the change comes after reading.
    QCOMPARE(gRinkInfo[31][kInfoTemplateHeight], QString("970"));
    QCOMPARE(int(gFieldInts[31][0][kHeaderSize]), 4);
    // A converted drill was drawn before rinks had a scale: the first display
    // brings its drawing to the sheet's scale (0.5 here) and records the size
    // it now fits, so later displays leave it alone.
    QCOMPARE(int(gLines[31][1][10]), 20);
    QCOMPARE(gRinkInfo[31][kInfoRescaleWidth], gRinkInfo[31][kInfoBoxWidth]);
    QCOMPARE(gRinkInfo[31][kInfoRescaleHeight], gRinkInfo[31][kInfoBoxHeight]);
    if (version == "2.5") QCOMPARE(int(gObjects[31][1][kObjType]), int(kObjGoalLeft));
    // The second drill opens in the same slot, so its names must replace those of the first.
    DisplayDrill(2, kAllSequences);
    QCOMPARE(gFieldStrs[31][kRowCategory1][kFieldText], QString("Power skating"));
    QCOMPARE(gFieldStrs[31][kRowCategory2][kFieldText], QString("Crossovers"));
}

void TestOldDrillBank::failedReadConvertsNothing() {
    test::DrillWorkspace ws;
    Drill d;
    QByteArray bytes = OldBankText("3.1", {{"A", "B"}}, {d, d});
    bytes.chop(2000);
    WriteBytes(HDFilePath(), bytes);
    gDBCount = 1;
    gBanks[1][kBankFolder] = "PFDB1Fld";
    gBanks[1][kBankName] = "Existing";
    gCurrentBank = 1;
    // Taken before the call, so the comparison below shows whether a failed conversion touched the
    // categories in memory.
    const auto categoriesBefore = gCategories;
    ScriptAnswer(int(vbOK));
    QVERIFY(!ConvertDBtoV4(OldBankSource::ProgramFile, true, false));
    QCOMPARE(MessagesShown().size(), 1);
    QCOMPARE(int(gDBCount), 1);
    QCOMPARE(int(gCurrentBank), 1);
    QVERIFY(gCategories == categoriesBefore);
    // Bank 1 exists here as a catalogue entry without a folder on disk, so an empty list means
    // that the failed conversion left no folder behind.
    QCOMPARE(QDir(DrillDBFolder()).entryList({"PFDB*Fld"}, QDir::Dirs), QStringList());
    QCOMPARE(ReadBytes(HDFilePath()), bytes);
}

PF_TEST_MAIN_WITH_CHILDREN(TestOldDrillBank)
#include "test_old_drill_bank.moc"
