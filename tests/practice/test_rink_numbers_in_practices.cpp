// Practice files, practice templates and practices of the older layout whose
// sections give rink numbers no layout or redraw can carry: each is refused by
// its reader with its own message before any of them is used, and what was
// shown stays.
#include "core/program_files.h"
#include "drills/drill_template.h"
#include "model/practice_file.h"
#include "model/user_pref_values.h"
#include "platform/folders.h"
#include "practice/practice_save_load.h"
#include "practice/practice_templates.h"
#include "practice/practice_text.h"
#include "old_practice_text.h"
#include "practice_fixture.h"

#include <QRegularExpression>
#include <QTest>

using namespace pf;
using namespace pf::test;

namespace {

// The section that receives the drill when the practice is built is also the one whose rink
// information WithRinkNumber searches for, so both steps must use this constant.
constexpr int kDrillSection = 4;
const QString kLoadError =
    "An error has occurred while loading the practice from disk. The practice can't be loaded. ";

// 1e308 as a file spells it out: the reader takes no exponent.
QString HugeNumber() { return "1" + QString(308, '0'); }

// Points the practice list and the templates folder below ProgramFolder(). gLastPractTemplate is
// the template that SavedShippedPractice opens, so this has to run first.
void SetUpFolders() {
    gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
    gPaths.TemplatesDir = ProgramFolder() + "/Templates";
    gLastPractTemplate = "Pract Templ #1_Color.pft";
}

// The shipped practice template with the shipped drill template laid into
// its fourth section, saved as the first practice of the list; its text.
QString SavedShippedPractice() {
    // Returns an empty string when the drill template can't be opened or the save fails; callers
    // check for that, directly or through WithRinkNumber, before going on.
    SetUpFolders();
    QString name = gLastPractTemplate;
    OpenPractTempl(name, PractTemplUse::Full);
    // Code 1, size class 1 and one sequence mark the section as a complete one-section drill
    // before the drill template is opened into it.
    gFieldInts[kDrillSection][0][kHeaderContent] = 1;
    gFieldInts[kDrillSection][0][kHeaderSize] = 1;
    gFieldInts[kDrillSection][0][kHeaderSequences] = 1;
    if (!OpenDrillTempl(kDrillSection, "Drill Template #2_Color.pft", TemplateUse::NewSheet, false)) return {};
    // The template test later compares gPracticeName with this name to show that a refused
    // template left the loaded practice alone.
    gPracticeName = "Hostile";
    // The list is emptied so that the save makes practice 1, the number the tests pass to
    // PractLoadPract.
    ResetPractList(50);
    gPracticeCount = 0;
    if (!PractSavePractice()) return {};
    return QString::fromUtf8(ReadBytes(PractTextPath()));
}

// The practice text with item `item` of the drill section's rink information
// set to `value` (for the options item, the scale in it).
QString WithRinkNumber(const QString& text, int item, const QString& value) {
    // Finds the section's lines by content: the run of kRinkInfoItems lines equal to what
    // gRinkInfo holds now. It must therefore follow SavedShippedPractice directly, while the
    // globals still match the saved text. No match gives an empty string.
    QStringList lines = text.split("\r\n");
    QStringList block;
    for (int i = 1; i <= kRinkInfoItems; ++i) block << gRinkInfo[kDrillSection][i];
    for (qsizetype at = 0; at + block.size() <= lines.size(); ++at) {
        if (lines.mid(at, block.size()) != block) continue;
        QString& line = lines[at + item - 1];
        // The options line packs several settings. Only the value between "xReScale=" and the next
        // slash is exchanged, so the other settings stay valid and can't cause the refusal.
        if (item == kInfoOptions) line.replace(QRegularExpression("xReScale=[^/]*/"), "xReScale=" + value + "/");
        else line = value;
        return lines.join("\r\n");
    }
    return {};
}

// Writes the text to the working text file first, because the packing call is given only the
// target and two numbers. A failed QVERIFY marks the test as failed but leaves this helper only;
// the caller runs on.
void PackInto(const QString& target, const QString& text, int16_t sections, int16_t content) {
    WriteBytes(PractTextPath(), text.toUtf8());
    QVERIFY(Zip_CreatePractFile(target, sections, content));
}

// Rows shared by the practice file and template tests. 2147483648 and -2147483649 lie one past
// either end of a 32-bit int, -5 is a size or scale below zero, and 1e308 is still a finite
// double, so a check for infinity alone would let it through.
void AddRows() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("value");
    QTest::newRow("box width 99999999") << int(kInfoBoxWidth) << "99999999";
    QTest::newRow("box height -5") << int(kInfoBoxHeight) << "-5";
    QTest::newRow("laid-out width -5") << int(kInfoRescaleWidth) << "-5";
    QTest::newRow("left goal 2147483648") << int(kInfoLeftGoalX) << "2147483648";
    QTest::newRow("box left -2147483649") << int(kInfoBoxLeft) << "-2147483649";
    QTest::newRow("logo 1e308") << int(kInfoLogoY) << HugeNumber();
    QTest::newRow("rink kind 99999999") << 16 << "99999999";
    QTest::newRow("sheet height 2147483648") << int(kInfoTemplateHeight) << "2147483648";
    QTest::newRow("scale 1e308") << int(kInfoOptions) << HugeNumber();
    QTest::newRow("scale -5") << int(kInfoOptions) << "-5";
}

}  // namespace

// Every test expects the error catcher to stay empty: a refusal has to come as a message to the
// user, not as an error report.
class RinkNumbersInPracticesTest : public QObject {
    Q_OBJECT
private slots:
    // The control for the refusals below: the same practice with its numbers untouched must load,
    // and its options must hold the xReScale entry that WithRinkNumber exchanges.
    void theShippedPracticeWithItsDrillLoads() {
        PracticeWorkspace ws;
        ErrorReportCatcher errors;
        QVERIFY(!SavedShippedPractice().isEmpty());
        const QString options = gRinkInfo[kDrillSection][kInfoOptions];
        QVERIFY(options.contains("xReScale="));
        ClearDialogsShown();
        int16_t conversion = 0;
        QVERIFY(PractLoadPract(1, conversion, QString()));
        QCOMPARE(gRinkInfo[kDrillSection][kInfoOptions], options);
        QCOMPARE(errors.Descriptions(), QStringList());
    }

    void practiceFileOutOfRangeIsRefused_data() { AddRows(); }
    void practiceFileOutOfRangeIsRefused() {
        QFETCH(int, item);
        QFETCH(QString, value);
        PracticeWorkspace ws;
        ErrorReportCatcher errors;
        const QString hostile = WithRinkNumber(SavedShippedPractice(), item, value);
        QVERIFY(!hostile.isEmpty());
        const QString file = ProgramFolder() + "/PInf1.tth";
        // Overwrites the file of practice 1, so the load below meets the changed number.
        PackInto(file, hostile, SectionRecordCount(), 0);
        // Compared again after the load, since a refused file must not be rewritten.
        const QByteArray before = ReadBytes(file);
        ClearDialogsShown();
        int16_t conversion = 0;
        QVERIFY(!PractLoadPract(1, conversion, QString()));
        QCOMPARE(MessagesShown(), QStringList{kLoadError});
        QCOMPARE(errors.Descriptions(), QStringList());
        QCOMPARE(ReadBytes(file), before);
        // A refused practice file leaves no practice name, unlike a refused template, after which
        // the earlier name is still there.
        QCOMPARE(gPracticeName, QString());
    }

    void practiceTemplateOutOfRangeIsRefused_data() { AddRows(); }
    // The expected wording is not spelled out: a template with plainly damaged text is opened
    // first, and its messages, with the file name exchanged, are what the out-of-range template
    // must produce.
    void practiceTemplateOutOfRangeIsRefused() {
        QFETCH(int, item);
        QFETCH(QString, value);
        PracticeWorkspace ws;
        ErrorReportCatcher errors;
        const QString hostile = WithRinkNumber(SavedShippedPractice(), item, value);
        QVERIFY(!hostile.isEmpty());
        const int16_t sections = SectionRecordCount();
        PackInto(gPaths.TemplatesDir + "/Hostile.pft", hostile, sections, 4);
        // What the reader says of a template whose text is damaged.
        PackInto(gPaths.TemplatesDir + "/Damaged.pft", "4.1\r\nnothing more\r\n", sections, 4);
        QString damaged = "Damaged.pft";
        ClearDialogsShown();
        OpenPractTempl(damaged, PractTemplUse::Full);
        const QStringList damagedMessages = MessagesShown();
        // Without this, two empty message lists would compare as equal and prove nothing.
        QVERIFY(!damagedMessages.isEmpty());

        int16_t conversion = 0;
        // Loads the sound practice again after the damaged opening, so the comparisons below start
        // from a known state.
        QVERIFY(PractLoadPract(1, conversion, QString()));
        // Indexed from 1 like gRinkInfo; element 0 stays unused.
        std::array<QString, 31> shown;
        for (int i = 1; i <= kRinkInfoItems; ++i) shown[i] = gRinkInfo[kDrillSection][i];
        // The check the pickers make changes nothing; the opening says what
        // it says of a damaged template.
        ClearDialogsShown();
        QVERIFY(!PractTemplateReadable("Hostile.pft"));
        QCOMPARE(MessagesShown().join('\n').replace("Hostile", "Damaged"), damagedMessages.join('\n'));
        QCOMPARE(gPracticeName, QString("Hostile"));
        for (int i = 1; i <= kRinkInfoItems; ++i) QCOMPARE(gRinkInfo[kDrillSection][i], shown[i]);
        // Both ways of using a template must refuse it. Messages are cleared on every pass so that
        // those of the first don't count for the second.
        for (PractTemplUse use : {PractTemplUse::Full, PractTemplUse::Transfer}) {
            QString name = "Hostile.pft";
            ClearDialogsShown();
            OpenPractTempl(name, use);
            QCOMPARE(MessagesShown().join('\n').replace("Hostile", "Damaged"), damagedMessages.join('\n'));
        }
        QCOMPARE(errors.Descriptions(), QStringList());
    }

    void olderLayoutOutOfRangeIsRefused_data() {
        // Box left, top, width and height, joined by bars. The first row repeats the original
        // numbers and must load, which shows that the rewriting itself does no harm.
        QTest::addColumn<QString>("numbers");
        QTest::newRow("as written") << "20|30|400|200";
        QTest::newRow("box width 99999999") << "20|30|99999999|200";
        QTest::newRow("box height -5") << "20|30|400|-5";
        QTest::newRow("box left 2147483648") << "2147483648|30|400|200";
        QTest::newRow("box top -2147483649") << "20|-2147483649|400|200";
        QTest::newRow("box width 1e308") << "20|30|" + HugeNumber() + "|200";
    }
    void olderLayoutOutOfRangeIsRefused() {
        QFETCH(QString, numbers);
        PracticeWorkspace ws;
        ErrorReportCatcher errors;
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        QString text = OldPracticeText("2.3", 3, "RinkBW2.bmp");
        const QString written = "\r\n20\r\n30\r\n400\r\n200\r\nRinkBW2.bmp\r\n";
        // The box numbers must occur exactly once, otherwise the replacement would miss or would
        // change more than one section.
        QCOMPARE(text.count(written), 1);
        text.replace(written, "\r\n" + numbers.split('|').join("\r\n") + "\r\nRinkBW2.bmp\r\n");
        WriteBytes(ProgramFolder() + "/PInf2.tth", text.toUtf8());
        IndexOldPractice("PInf2.tth");
        ClearDialogsShown();
        int16_t conversion = 0;
        const bool asWritten = numbers == "20|30|400|200";
        QCOMPARE(PractLoadPract(1, conversion, QString()), asWritten);
        // value(0) gives an empty string when no message was shown, so a silent refusal fails the
        // comparison instead of reading past the list.
        if (!asWritten) QCOMPARE(MessagesShown().value(0), kLoadError);
        QCOMPARE(errors.Descriptions(), QStringList());
    }
};

QTEST_MAIN(RinkNumbersInPracticesTest)
#include "test_rink_numbers_in_practices.moc"
