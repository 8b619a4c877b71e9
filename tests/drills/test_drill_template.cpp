// Loading drill templates: format versions, new sheets and transfers, the
// half-rink warning, practice rows, the container form, the older form, a
// missing template, and the check before a load.
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "core/language.h"
#include "core/program_files.h"
#include "model/preference_store.h"
#include "model/drill_fixture.h"
#include "drills/sheet_record.h"
#include "model/container_password.h"
#include "app/user_prefs.h"
#include "drills/drill_template.h"
#include "core/run_time_error.h"
#include "model/file_container.h"
#include "platform/zip_archive.h"
#include "render/store_slots.h"
#include "render/rink_draw.h"
#include "sheet/description.h"
#include "editor/editor_state.h"
#include "templates/template_check.h"
#include "templates/half_rink_form.h"
#include "templates/templ_transfer_form.h"
#include "templates/template_pickers.h"
#include "window_clicks.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <QDir>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

// Input of the text builders below. A test changes the one field it is about and leaves the rest,
// so the defaults have to stay a template that loads cleanly as format 4.1.
struct Templ {
    QString version = "4.1";
    QString picture = "RinkColor.bmp";
    QString kind = "1";
    // These become rink items 8 to 11. The third is the x of the right goal:
    // newSheetEmptiesTheDrawing expects object 2 at 70.
    QString goals[4] = {"50", "60", "70", "80"};
    QString options = "SmallRink=1/ShowBlue=1/xReScale=1.5/PlayingSurface=1/";
    QString height = "970";
    int16_t shownRow = 1;     // column 12 of every row
    int16_t alignment = 1;    // column 27 of every row
    QString fieldText = "from template";
};

// Rink items are numbered from 1, and the five written here at once are items 1 to 5, so the loop
// index further down is the item number itself. The text ends with a line end because the rows are
// appended directly to it.
QString RinkLines(const Templ& t) {
    QStringList lines = {"0012", "30", "602", "318", t.picture};
    const float v = t.version.toFloat();
    // The version decides how many items follow the picture: none below 2.5, items 6 to 20 from
    // 2.5, items 6 to 30 from 4. Items 21 and 27 therefore exist only in templates of version 4
    // and up.
    const int count = v < 2.5f ? 0 : (v < 4.0f ? 15 : 25);
    for (int i = 6; i < 6 + count; ++i) {
        // The value tells which item it came from, so a reader that is one line off gives a
        // visibly wrong result: item 6 is 600, item 7 is 700.
        QString item = QString::number(i * 100);
        if (i >= 8 && i <= 11) item = t.goals[i - 8];
        if (i == 16) item = t.kind;
        if (i == 20) item = t.height;
        if (i == 21) item = "5";   // a logo state that a transfer must not take
        if (i == 27) item = t.options;
        lines << item;
    }
    return lines.join("\r\n") + "\r\n";
}

// Writes the 25 text rows. A plain row takes 37 lines when texts are counted (27 numbers, two
// fonts and a caption, the length, the text, 5 rules), 38 for row 19 with its line break, and 36
// when they are not counted. The container form adds 8 lines to a row.
QString Rows(const Templ& t, bool container) {
    // From version 2.5 a text is preceded by its length, which is what lets it hold line breaks.
    // The limit must match the one in RinkLines, or the two halves would describe different
    // formats.
    const bool counted = t.version.toFloat() >= 2.5f;
    QString out;
    auto line = [&out](const QString& s) { out += s + "\r\n"; };
    for (int row = 1; row <= 25; ++row) {
        // Container rows begin with an extra number. It lands in element 0 of the row's numbers,
        // where containerForm looks for the 7.
        if (container) line("7");
        for (int c = 1; c <= 27; ++c) {
            // Row and column can be worked back from the number: row 25, column 23 gives 273, the
            // box width formatVersions expects.
            int v = row * 10 + c;
            if (c == 12) v = t.shownRow;
            if (c == 27) v = t.alignment;
            line(QString::number(v));
        }
        if (container) {
            line("1");
            line("2");
            line("3");
            // The leading zeros show that this line is read as a number and kept as text:
            // containerForm expects "42".
            line("0042");
        }
        line("Arial");
        line(QString("Caption %1").arg(row));
        line("Times New Roman");
        // Only row 19 has a second line. Its length is 26, that is 13 characters, a line break of
        // 2 and 11 more. A reader that stopped at the line end would lose the second line and read
        // every following row from the wrong place.
        const QString text = row == 19 ? t.fieldText + "\r\nsecond line" : t.fieldText;
        if (counted) {
            line(QString::number(text.size()));
            line(text);
        } else {
            // Without a length a text can only be one line, so the second line of row 19 is left
            // out here; it would shift everything after it.
            line(t.fieldText);
        }
        if (container) {
            line("s5");
            line("s6");
            line("9");
        }
        // The rules of a row are row + 1 to row + 5, so the last one of row 4 is 9, as
        // formatVersions checks.
        for (int c = 1; c <= 5; ++c) line(QString::number(row + c));
    }
    return out;
}

// Three heading lines come first, and the third is the format version the loader goes by. Rink
// item n is therefore on line n + 3, a sum the cut templates further down depend on.
QByteArray TextTemplate(const Templ& t) {
    return ("Puckforge Drills\r\n4.17\r\n" + t.version + "\r\n" + RinkLines(t) + Rows(t, false)).toUtf8();
}

// A row of the older form: 32 lines.
QByteArray OldTemplate(const QString& version, const QString& picture) {
    // After the same three heading lines the older form has only five rink lines, ending with the
    // picture. It holds no goals, kind, height or options, so those have to come from the picture,
    // from the slot or from defaults.
    QString out = "Puckforge Drills\r\n2.0\r\n" + version + "\r\n10\r\n20\r\n401\r\n212\r\n" + picture + "\r\n";
    for (int row = 1; row <= 25; ++row) {
        for (int i = 1; i <= 23; ++i) out += QString::number(i == 1 || i == 2 ? -1 : row + i) + "\r\n";
        out += "Arial\r\nCaption " + QString::number(row) + "\r\nCourier New\r\nold text\r\n";
        for (int i = 1; i <= 5; ++i) out += QString::number(i) + "\r\n";
    }
    return out.toUtf8();
}

}  // namespace

// Each test writes a template into the templates folder, loads it into a slot, and then reads the
// global slot arrays and the recorded messages. Slot 31 stands for an ordinary sheet and slot 76
// for practice mode.
class TestDrillTemplate : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and again before every data row, so a row never
    // starts from the slots the previous row left.
    void init();
    // Runs after a failed check too, so the workspace is released even when a test returns early.
    void cleanup() { ws_.reset(); }
    void formatVersions_data();
    void formatVersions();
    void newSheetEmptiesTheDrawing();
    void practiceModeReadsTwentyRows();
    void halfRinkWarning_data();
    void halfRinkWarning();
    void transferRescalesAndKeepsTexts_data();
    void transferRescalesAndKeepsTexts();
    void unsetAlignmentIsReplaced();
    void checkReadsAsTheLoadWill_data();
    void checkReadsAsTheLoadWill();
    void containerForm();
    void olderForm_data();
    void olderForm();
    void olderFormTransferAndPractice();
    void damagedTemplateChangesNothing_data();
    void damagedTemplateChangesNothing();
    void everyDamageIsAMessageNeverAnErrorReport();
    void newerTemplateIsRefused();
    void missingTemplateAsksAgain();
    void noUsableTemplateOpensAnEmptySheet();
    void shippedTemplateLoads();

private:
    void Write(const QString& name, const QByteArray& bytes) { WriteBytes(folder_ + "/" + name, bytes); }
    // Shortens the call for tests that judge a load by its effects. The result is dropped;
    // checkReadsAsTheLoadWill calls OpenDrillTempl itself because it needs it.
    void Open(int16_t slot, const QString& name, int16_t transfer) {
        OpenDrillTempl(slot, name, transfer != 0 ? TemplateUse::Transfer : TemplateUse::NewSheet, false);
    }
    std::unique_ptr<DrillWorkspace> ws_;
    QString folder_;
};

void TestDrillTemplate::init() {
    ws_ = std::make_unique<DrillWorkspace>();
    folder_ = TemplatesFolder();
    QDir().mkpath(folder_);
    // Two tests switch to practice mode. Setting idle here keeps a test that stopped halfway from
    // changing how the next one loads.
    gEditState = c_ModeIdle;
    // The messages these tests compare are the French ones, shown under language 1.
    gLanguage = 1;
    TheSheetRecord().RinkBox.height = 318;
    // A transfer copies the sheet's text boxes into the slot, so text left in them by an earlier
    // test would turn up in a later one.
    TheSheetRecord().tbText = {};
}

void TestDrillTemplate::formatVersions_data() {
    // The rows sit on both sides of the version limits 2.5, 2.6 and 4.
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("items");  // 6, 7, 8, 9, 10, 11, 16, 27-has-options
    QTest::addColumn<QString>("text19");
    const QStringList ownGoals = {"600", "700", "50", "60", "70", "80", "1"};
    const QStringList defaultGoals = {"600", "700", "22", "96", "371", "96", "1"};
    // 600, 700 and the kind 1 come from the file, while the goals are the built-in ones: a 2.5
    // template does contain goal lines, but they are not used before 2.6.
    QTest::newRow("2.14 known picture") << "2.14" << "RinkColor2.bmp"
        << QStringList({"401", "212", "22", "96", "371", "96", "2", "0"}) << "from template";
    // With a picture that is not recognised, a template without items 6 and up gets 0 for its
    // goals and its kind. Items 6 and 7 still get 401 and 212.
    QTest::newRow("2.3 other picture") << "2.3" << "Other.bmp"
        << QStringList({"401", "212", "0", "0", "0", "0", "0", "0"}) << "from template";
    QTest::newRow("2.5 default goals") << "2.5" << "Other.bmp" << (defaultGoals + QStringList({"0"}))
                                       << "from template\r\nsecond line";
    // Single precision steps by about 0.00000024 near 2.6, so both texts become the same number
    // and the file's own goals are used. Comparing in double precision would give this row the
    // default goals.
    QTest::newRow("2.5999999 is 2.6 in single precision") << "2.5999999" << "Other.bmp"
        << (ownGoals + QStringList({"0"})) << "from template\r\nsecond line";
    QTest::newRow("2.6 own goals") << "2.6" << "Other.bmp" << (ownGoals + QStringList({"0"}))
                                   << "from template\r\nsecond line";
    QTest::newRow("4 reads 25 lines") << "4" << "Other.bmp" << (ownGoals + QStringList({"1"}))
                                      << "from template\r\nsecond line";
}

void TestDrillTemplate::formatVersions() {
    QFETCH(QString, version);
    QFETCH(QString, picture);
    QFETCH(QStringList, items);
    QFETCH(QString, text19);
    Templ t;
    t.version = version;
    t.picture = picture;
    Write("T.pft", TextTemplate(t));
    Open(31, "T.pft", 0);
    QVERIFY(MessagesShown().isEmpty());
    QCOMPARE(gRinkInfo[31][1], QString("12"));  // numeric text of "0012"
    QCOMPARE(gRinkInfo[31][5], picture);
    // The first seven expected values pair up with these item numbers. The eighth is a flag for
    // item 27 and is checked on its own.
    const int itemNumbers[] = {6, 7, 8, 9, 10, 11, 16};
    for (int i = 0; i < 7; ++i) QCOMPARE(gRinkInfo[31][itemNumbers[i]], items[i]);
    // Compares two truths: below version 4 the slot must not hold the template's options, from
    // version 4 it must.
    QCOMPARE(gRinkInfo[31][27] == t.options, items[7] == "1");
    QCOMPARE(gFieldStrs[31][19][kFieldText], text19);
    QCOMPARE(gFieldStrs[31][3][kFieldText], QString("from template"));
    QCOMPARE(gFieldStrs[31][25][kLabelCaption], QString("Caption 25"));
    // 25 * 10 + 23: the last row is read from the right place only if every row before it took the
    // right number of lines.
    QCOMPARE(int(gFieldInts[31][25][kBoxWidth]), 273);
    QCOMPARE(int(gFieldRules[31][4][kRuleY2]), 9);
    // Goals placed from items 8..11 when item 8 is above 0.
    const bool leftGoal = items[2] != "0";
    QCOMPARE(int(gObjects[31][1][kObjType]), leftGoal ? int(kObjGoalLeft) : 0);
    if (leftGoal) {
        QCOMPARE(int(gObjects[31][1][kObjX]), items[2].toInt());
        // A goal's box is derived from its position, 14 wide and 30 high. With the file's own
        // goals the left one ends at 50 + 14 = 64 and the right one at 80 + 30 = 110.
        QCOMPARE(int(gObjects[31][1][kObjBoxRight]), items[2].toInt() + 14);
        QCOMPARE(int(gObjects[31][2][kObjBoxBottom]), items[5].toInt() + 30);
    }
    // The staging slot holds the rink information as read.
    QCOMPARE(gRinkInfo[kStagingSlot][0], QString("0"));
    QCOMPARE(gRinkInfo[kStagingSlot][5], picture);
}

void TestDrillTemplate::newSheetEmptiesTheDrawing() {
    // Starts from a filled and modified slot, so that an empty drawing and a cleared flag
    // afterwards are the work of the load.
    FillDrill(31, 1);
    gSlotModified[31] = 1;
    gLineNo = 4;  // the editor's line: emptying the drawing walks the lines with a counter of its own
    Templ t;
    t.goals[0] = "0";  // no left goal
    Write("New.pft", TextTemplate(t));
    Open(31, "New.pft", 0);
    QCOMPARE(gLastDrillTemplate, QString("New.pft"));
    QCOMPARE(int(gObjects[31][1][kObjType]), 0);
    // The right goal keeps object number 2 although there is no left goal; it does not move up
    // into the free first place.
    QCOMPARE(int(gObjects[31][2][kObjType]), int(kObjGoalRight));
    QCOMPARE(int(gObjects[31][2][kObjX]), 70);
    QCOMPARE(int(gObjects[31][3][kObjType]), 0);
    QCOMPARE(int(gObjects[31][100][kObjType]), 0);
    for (int k = 1; k <= 50; ++k) QCOMPARE(int(gLines[31][k][kLineType]), 0);
    QCOMPARE(gFreeLinePoints[31][4], QString());
    QCOMPARE(int(gSlotModified[31]), 0);
    QCOMPARE(int(gFieldInts[31][0][kHeaderSize]), 4);  // height 970
    QCOMPARE(gRinkInfo[31][21], QString("5"));        // a new sheet takes every item
    QCOMPARE(int(gLineNo), 4);
}

void TestDrillTemplate::practiceModeReadsTwentyRows() {
    gEditState = c_ModePractice;
    // The template has 25 rows, so rows 21 and 22 would be overwritten if practice mode read them
    // all. The 555 cannot come from the file, whose largest number in row 22 is 247.
    gFieldStrs[76][21][kFieldText] = "header kept";
    gFieldInts[76][22][kBoxLeft] = 555;
    Write("P.pft", TextTemplate(Templ{}));
    Open(76, "P.pft", 0);
    // Set back before the checks, because a failing QCOMPARE leaves the function at once.
    gEditState = c_ModeIdle;
    QCOMPARE(gFieldStrs[76][20][kLabelCaption], QString("Caption 20"));
    QCOMPARE(gFieldStrs[76][21][kFieldText], QString("header kept"));
    QCOMPARE(int(gFieldInts[76][22][kBoxLeft]), 555);
}

void TestDrillTemplate::halfRinkWarning_data() {
    // The template's kind is 5 in all these rows; only the kind already in the slot and the stored
    // preference differ. The answer matters only where the warning is expected.
    QTest::addColumn<QString>("previousKind");
    QTest::addColumn<int>("dontShow");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("full onto half, Cancel") << "1" << 0 << int(vbCancel) << true << false;
    QTest::newRow("full onto half, OK") << "1" << 0 << int(vbOK) << true << true;
    QTest::newRow("not shown again") << "1" << 1 << 0 << false << true;
    QTest::newRow("54 counts as 4") << "54" << 0 << 0 << false << true;
    QTest::newRow("no previous kind") << "0" << 0 << 0 << false << true;
}

void TestDrillTemplate::halfRinkWarning() {
    QFETCH(QString, previousKind);
    QFETCH(int, dontShow);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, loaded);
    SaveOnePref("DontShowHalfMess", int16_t(dontShow));
    FillDrill(31, 1);
    // Has to follow FillDrill, which fills the whole slot and would replace the kind.
    gRinkInfo[31][16] = previousKind;
    gRinkInfo[31][kInfoOptions] = "SmallRink=1/ShowBlue=1/xReScale=1.5/PlayingSurface=1/";
    Templ t;
    t.kind = "5";
    Write("Half.pft", TextTemplate(t));
    QString warning;
    // The script is queued before the load because the warning window is modal: the load does not
    // return until the script has clicked.
    if (asked) {
        ScriptWindow([&](QDialog& window) {
            auto& w = static_cast<HalfRinkTransForm&>(window);
            warning = w.windowTitle() + " | " + w.Label1->text();
            ClickAt(answer == vbOK ? w.Command1 : w.Cancel);
        });
    }
    Open(31, "Half.pft", 1);
    // Zero means the queued script was used, so the warning really appeared.
    QCOMPARE(PendingScriptWindows(), 0);
    QCOMPARE(warning.isEmpty(), !asked);
    if (asked)
        QCOMPARE(warning, QString::fromUtf8("Transfert à demi-patinoire. | Seulement les éléments (lignes, cercles, "
                                            "texte etc...) à la DROITE de la ligne rouge vont être transférés sur "
                                            "la nouvelle surface de jeu. Tous les autres éléments (s'il y en a) "
                                            "vont être effacés. Voulez-vous continuer ?"));
    QVERIFY(MessagesShown().isEmpty());
    QCOMPARE(gRinkInfo[31][16], loaded ? QString("5") : previousKind);
    // The staging slot holds the template's kind even after Cancel: the template is read there
    // first, and slot 31 takes it only once the user agrees.
    QCOMPARE(gRinkInfo[kStagingSlot][16], QString("5"));
}

void TestDrillTemplate::transferRescalesAndKeepsTexts_data() {
    QTest::addColumn<QString>("slotScale");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("expectedFont");
    QTest::addColumn<int>("expectedSize");
    QTest::addColumn<int>("expectedX");
    // The ratio is the template's scale over the slot's: 1.5 / 1 = 1.5, and 1.5 / 2 = 0.75. A font
    // size of 12 becomes 18 and is stored as 1800, in hundredths, while 1000 counts as hundredths
    // already and becomes 750. The object size ends as 18, or as 7.5 rounded to 8. The position
    // 100 becomes 150 or 75.
    QTest::newRow("ratio 1.5") << "1" << 12 << 1800 << 18 << 150;
    QTest::newRow("ratio 0.75") << "2" << 1000 << 750 << 8 << 75;
}

void TestDrillTemplate::transferRescalesAndKeepsTexts() {
    QFETCH(QString, slotScale);
    QFETCH(int, fontSize);
    QFETCH(int, expectedFont);
    QFETCH(int, expectedSize);
    QFETCH(int, expectedX);
    FillDrill(31, 1);
    gRinkInfo[31][16] = "1";
    // The template's item 21 is 5, so a transfer that copied every item would be noticed. The
    // leading space shows that the slot's text is left exactly as it was.
    gRinkInfo[31][21] = " 1";
    gRinkInfo[31][kInfoOptions] = "SmallRink=1/ShowBlue=1/xReScale=" + slotScale + "/PlayingSurface=1/";
    gObjects[31][7][kObjFontSize] = int16_t(fontSize);
    gObjects[31][7][kObjSize] = int16_t(fontSize);
    gObjects[31][7][kObjX] = 100;
    // Rows 1 and 2 differ only in whether they were visible before. The template shows both, so
    // row 1 goes from hidden to shown and loses its text, while row 2 keeps it.
    gFieldInts[31][1][kBoxVisible] = 0;  // hidden category #1 that the template shows
    gFieldInts[31][2][kBoxVisible] = -1;
    gFieldInts[31][1][28] = 1;
    // What is typed on the sheet wins over the slot's text. An empty box counts as well: row 5
    // ends up empty instead of keeping its old text.
    TheSheetRecord().tbText[4].text = "typed on the sheet";
    TheSheetRecord().tbText[5].text = "";
    TheSheetRecord().RTF1.textRTF = "{\\rtf1 changed}";
    // Marks the description on the sheet as changed, so the transfer stores it in row 10 and
    // clears the flag. olderFormTransferAndPractice covers the other case.
    gDescChanged = 1;
    Templ t;
    t.shownRow = -1;
    Write("Move.pft", TextTemplate(t));
    Open(31, "Move.pft", 1);
    QVERIFY(MessagesShown().isEmpty());
    QCOMPARE(int(gObjects[31][7][kObjFontSize]), expectedFont);
    QCOMPARE(int(gObjects[31][7][kObjSize]), expectedSize);
    QCOMPARE(int(gObjects[31][7][kObjX]), expectedX);
    // The scale in use is the template's own 1.5 for both rows, not the ratio the drawing was
    // multiplied by.
    QCOMPARE(gRinkScale, 1.5f);
    QCOMPARE(gFieldStrs[31][4][kFieldText], QString("typed on the sheet"));
    QCOMPARE(gFieldStrs[31][5][kFieldText], QString());
    QCOMPARE(gFieldStrs[31][1][kFieldText], QString());      // made visible: emptied
    QCOMPARE(gFieldStrs[31][2][kFieldText], QString("Passes"));
    QCOMPARE(gFieldStrs[31][10][kFieldText], QString("{\\rtf1 changed}"));
    QCOMPARE(int(gDescChanged), 0);
    QCOMPARE(gRinkInfo[31][21], QString(" 1"));  // the logo state stays
    // The file says 600 for item 6, so 602 can only come from the box size in item 3.
    QCOMPARE(gRinkInfo[31][6], QString("602"));  // rescale reference := box size
    // A transfer leaves the drill modified, whereas a new sheet clears the flag.
    QCOMPARE(int(gSlotModified[31]), 1);
    QCOMPARE(gObjectTexts[31][2][1], QString("Go 1!"));  // the drawing stays
}

void TestDrillTemplate::checkReadsAsTheLoadWill_data() {
    QTest::addColumn<int>("transfer");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("usable");
    const QString sound = Templ{}.options;
    const QString farScale = "SmallRink=1/ShowBlue=1/xReScale=99999/PlayingSurface=1/";
    QTest::newRow("sound, new sheet") << 0 << sound << "1" << true;
    QTest::newRow("sound, transfer") << 1 << sound << "1" << true;
    // A scale beyond the range a rink's scale takes is refused for either
    // use, before the drawing is moved onto it or the sheet laid out at it.
    QTest::newRow("scale beyond the drawing's reach, new sheet") << 0 << farScale << "1" << false;
    QTest::newRow("scale beyond the drawing's reach, transfer") << 1 << farScale << "1" << false;
    // 70000 is above 32767, the largest 16-bit number.
    QTest::newRow("rink kind beyond 16 bits, new sheet") << 0 << sound << "70000" << false;
    QTest::newRow("rink kind beyond 16 bits, transfer") << 1 << sound << "70000" << false;
}

// The check before a load says what the load will do with the template for
// that use and that drill: it changes nothing itself; a template it passes
// loads without a word, one it refuses is refused by the load too.
void TestDrillTemplate::checkReadsAsTheLoadWill() {
    QFETCH(int, transfer);
    QFETCH(QString, options);
    QFETCH(QString, kind);
    QFETCH(bool, usable);
    ErrorReportCatcher errors;
    FillDrill(31, 1);
    // The slot and the sound template are both of kind 1, so the half-rink warning stays out of
    // this test.
    gRinkInfo[31][16] = "1";
    gRinkInfo[31][kInfoOptions] = "SmallRink=1/ShowBlue=1/xReScale=1/PlayingSurface=1/";
    Templ t;
    t.options = options;
    t.kind = kind;
    Write("T.pft", TextTemplate(t));
    // Taken before the check and compared after both the check and the load, so a change made by
    // either one shows.
    const SlotSnapshot before = Snapshot(31, true);
    const float scale = gRinkScale;
    // Messages name a template without its extension.
    const QStringList refusal{QString::fromUtf8("« T » n'est pas un patron d'exercice lisible. Rien n'a été changé.")};
    const TemplateUse use = transfer != 0 ? TemplateUse::Transfer : TemplateUse::NewSheet;
    QCOMPARE(DrillTemplateUsable("T.pft", use, 31), usable);
    QCOMPARE(MessagesShown(), usable ? QStringList() : refusal);
    QVERIFY(Snapshot(31, true) == before);
    QCOMPARE(gRinkScale, scale);
    // Clears the check's own message, so the next comparison counts only what the load shows.
    ClearDialogsShown();
    QCOMPARE(OpenDrillTempl(31, "T.pft", use, false), usable);
    QCOMPARE(MessagesShown(), usable ? QStringList() : refusal);
    // Works both ways: a refused load leaves the slot identical, and an accepted one must have
    // changed it.
    QCOMPARE(Snapshot(31, true) == before, !usable);
    if (!usable) QCOMPARE(gRinkScale, scale);
    QCOMPARE(errors.Descriptions(), QStringList{});
}

void TestDrillTemplate::unsetAlignmentIsReplaced() {
    Templ t;
    // An alignment of 1 differs from both replacement values, 2 and 0, so a kept value cannot be
    // mistaken for a replaced one.
    t.alignment = 1;
    Write("Align.pft", TextTemplate(t));
    // Only the flag of row 1 is set here, yet all 25 rows are expected to get the replacement
    // alignment and a flag of 1.
    gFieldInts[31][1][28] = 0;
    Open(31, "Align.pft", 0);
    for (int n = 1; n <= 25; ++n) {
        const bool centred = n == 1 || n == 2 || (n >= 5 && n <= 8);
        QCOMPARE(int(gFieldInts[31][n][kTextAlignment]), centred ? 2 : 0);
        QCOMPARE(int(gFieldInts[31][n][28]), 1);
    }
    Open(31, "Align.pft", 0);  // the flag is now set: the template's alignment is kept
    QCOMPARE(int(gFieldInts[31][3][kTextAlignment]), 1);
}

void TestDrillTemplate::containerForm() {
    Templ t;
    const QString text = "Puckforge Drills\r\n4.17\r\n4.1\r\n" + RinkLines(t) + Rows(t, true);
    // The text goes into the container under the name of the slot's working file, so it has to be
    // on disk before AppendFiles.
    const QString member = SlotWorkingFile(31, "Dr");
    WriteBytes(member, text.toUtf8());
    ZipArchive zip;
    zip.NewZip(folder_ + "/Boxed.pft");
    zip.AppendString("data", "Logo=0TemplL=0-RinkImag=0@?@VersionNum=4@?@Content=3@?@");
    zip.AppendFiles(member);
    zip.SetEncryption(1);
    QString password;
    GZP(password);
    zip.SetPassword(password);
    zip.WriteZip();
    zip.CloseZip();
    // The check before a load reads the container's text in memory: it
    // writes nothing, the unpacked copy included.
    QFile::remove(ScratchFolder() + "/TempTemp.tth");
    QVERIFY(DrillTemplateUsable("Boxed.pft", TemplateUse::NewSheet, 31));
    QVERIFY(!QFile::exists(ScratchFolder() + "/TempTemp.tth"));
    Open(31, "Boxed.pft", 0);
    QVERIFY(MessagesShown().isEmpty());
    QVERIFY(QFile::exists(ScratchFolder() + "/TempTemp.tth"));
    QVERIFY(!QFile::exists(folder_ + "/TempTemp.tth"));  // nothing of it in the shared templates folder
    QCOMPARE(int(gFieldInts[31][3][0]), 7);
    QCOMPARE(gFieldStrs[31][3][0], QString("42"));
    QCOMPARE(int(gFieldRules[31][3][0]), 9);
    QCOMPARE(gFieldStrs[31][19][kFieldText], QString("from template\r\nsecond line"));
    QCOMPARE(gFieldStrs[31][3][5], QString());  // passed over
    const QByteArray unpacked = ReadBytes(ScratchFolder() + "/TempTemp.tth");
    Write("Plain.pft", TextTemplate(Templ{}));
    Open(31, "Plain.pft", 0);
    // Loading a plain template must not touch the unpacked copy, so its bytes are still those of
    // the container loaded before.
    QCOMPARE(ReadBytes(ScratchFolder() + "/TempTemp.tth"), unpacked);
}

void TestDrillTemplate::olderForm_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("goalX");
    QTest::newRow("RinkBW2") << "RinkBW2.bmp" << "2" << 22;
    // The older form has no kind or goals. A known picture supplies them (kind 2, left goal at
    // 22); for any other picture the slot keeps the 3 and 44 set in the test.
    QTest::newRow("other keeps the slot's") << "Mine.bmp" << "3" << 44;
}

void TestDrillTemplate::olderForm() {
    QFETCH(QString, picture);
    QFETCH(QString, kind);
    QFETCH(int, goalX);
    FillDrill(31, 1);
    gRinkInfo[31][16] = "3";
    gRinkInfo[31][8] = "44";
    Write("Old.pft", OldTemplate("2.1", picture));
    Open(31, "Old.pft", 0);
    QVERIFY(MessagesShown().isEmpty());
    QCOMPARE(gRinkInfo[31][16], kind);
    QCOMPARE(gRinkInfo[31][6], QString("401"));
    QCOMPARE(gRinkInfo[31][20], QString("0"));
    // A height of 0 gives header size 1, where the 970 of the newer form gives 4.
    QCOMPARE(int(gFieldInts[31][0][kHeaderSize]), 1);
    QCOMPARE(gFieldStrs[31][10][kLabelCaption], QString("Caption 10"));
    // The file has captions for 25 rows, but only the first ten are taken from the older form.
    QCOMPARE(gFieldStrs[31][11][kLabelCaption], QString());
    // The file has "old text" in every row; a new sheet from the older form starts with empty
    // texts.
    QCOMPARE(gFieldStrs[31][3][kFieldText], QString());
    QCOMPARE(int(gFieldInts[31][4][kBoxVisible]), -1);  // line 1 goes to both columns
    QCOMPARE(int(gFieldInts[31][4][kBoxLeft]), 4 + 12);
    // The older form brings no usable alignment, so row 6 gets the centred default, as in
    // unsetAlignmentIsReplaced.
    QCOMPARE(int(gFieldInts[31][6][kTextAlignment]), 2);
    QCOMPARE(int(gObjects[31][1][kObjType]), int(kObjGoalLeft));
    QCOMPARE(int(gObjects[31][1][kObjX]), goalX);
    QCOMPARE(int(gObjects[31][3][kObjType]), 0);
    QCOMPARE(int(gLines[31][1][kLineType]), 0);
    QCOMPARE(int(gSlotModified[31]), 0);
}

void TestDrillTemplate::olderFormTransferAndPractice() {
    FillDrill(31, 1);
    gRinkInfo[31][kInfoOptions] = "SmallRink=1/xReScale=2/PlayingSurface=1/";
    gObjects[31][3][kObjX] = 100;
    TheSheetRecord().tbText[4].text = "typed";
    TheSheetRecord().tbText[5].text = "";
    // With the description not marked as changed, the slot keeps its own text in that row and the
    // sheet's is not copied.
    gDescChanged = 0;
    Write("Old.pft", OldTemplate("2.0", "RinkColor.bmp"));
    Open(31, "Old.pft", 1);
    QCOMPARE(gFieldStrs[31][kRowCategory1][kFieldText], QString("Attaque"));
    QCOMPARE(gFieldStrs[31][4][kFieldText], QString("typed"));
    QCOMPARE(gFieldStrs[31][5][kFieldText], QString());
    QVERIFY(gFieldStrs[31][kRowDescription][kFieldText].startsWith("{\\rtf1"));  // not changed on the sheet
    QCOMPARE(int(gSlotModified[31]), 1);
    // The older form has no options: they get their defaults (scale 1), the drawing halves.
    QVERIFY(gRinkInfo[31][kInfoOptions].contains("xReScale=1/"));
    QCOMPARE(int(gObjects[31][3][kObjX]), 50);
    QCOMPARE(gObjectTexts[31][2][1], QString("Go 1!"));

    gEditState = c_ModePractice;
    gFieldStrs[76][23][kLabelCaption] = "section header";
    Open(76, "Old.pft", 0);
    gEditState = c_ModeIdle;
    // In practice mode the older form still fills rows 1 to 10, row 20 ends empty, and rows above
    // 20 are left alone.
    QCOMPARE(gFieldStrs[76][20][kLabelCaption], QString());
    QCOMPARE(gFieldStrs[76][23][kLabelCaption], QString("section header"));
    QCOMPARE(gFieldStrs[76][10][kLabelCaption], QString("Caption 10"));
}

void TestDrillTemplate::damagedTemplateChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray text = TextTemplate(Templ{});
    const QList<QByteArray> lines = text.split('\n');
    // Splitting at the line feed leaves the carriage return on each line, so joining again
    // restores the original line ends.
    const auto firstLines = [&lines](int n) { return lines.mid(0, n).join('\n') + '\n'; };
    QTest::newRow("cut in half") << text.left(text.size() / 2);
    QTest::newRow("cut before its sheet height") << firstLines(20);
    // 3 + 30 lines: the rink is complete and not a single row follows.
    QTest::newRow("cut after its rink") << firstLines(33);
    // The file ends with the rules 26 to 30 at 4 bytes a line, so 12 bytes less removes the last
    // three.
    QTest::newRow("cut in its last field") << text.chopped(12);
    QByteArray huge = text;
    // The pattern matches whole lines only, so item 1, "0012", stays as it is. It changes column 2
    // of row 1 (10 + 2) and also one rule in each of rows 7 to 11.
    huge.replace("\r\n12\r\n", "\r\n123456789\r\n");  // a column beyond a 16-bit number
    QTest::newRow("number out of range") << huge;
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("not a template") << QByteArray("PK\x03\x04 cut short");
    QTest::newRow("container cut short") << QByteArray();  // written in the test
    // Refused on its size field, before it is unpacked, as a drill's text is.
    QTest::newRow("container larger than a drill can be") << QByteArray();
}

// A damaged template is named in a message and the slot stays as it was: no
// error report, whatever the damage.
void TestDrillTemplate::damagedTemplateChangesNothing() {
    QFETCH(QByteArray, bytes);
    ErrorReportCatcher errors;
    FillDrill(31, 1);
    const SlotSnapshot before = Snapshot(31, true);
    const QString tag = QTest::currentDataTag();
    // These rows carry no bytes; their tag selects how the container is built here, so renaming a
    // row changes what it tests.
    if (tag.startsWith("container")) {
        Templ t;
        const QString member = SlotWorkingFile(31, "Dr");
        const QByteArray whole = ("Puckforge Drills\r\n4.17\r\n4.1\r\n" + RinkLines(t) + Rows(t, true)).toUtf8();
        // The container itself is complete; it is the text inside that stops after a third.
        if (tag == "container cut short") WriteBytes(member, whole.left(whole.size() / 3));
        else WriteBytes(member, whole + QByteArray(kMaxTextMemberBytes + 1, ' '));
        ZipArchive zip;
        zip.NewZip(folder_ + "/Short.pft");
        zip.AppendString("data", "Logo=0TemplL=0-RinkImag=0@?@VersionNum=4@?@Content=3@?@");
        zip.AppendFiles(member);
        zip.SetEncryption(1);
        QString password;
        GZP(password);
        zip.SetPassword(password);
        zip.WriteZip();
        zip.CloseZip();
        // The slot's working file must not be left behind, because its size is checked after the
        // load.
        QFile::remove(member);
    } else {
        Write("Short.pft", bytes);
    }
    Open(31, "Short.pft", 0);
    QCOMPARE(MessagesShown(), QStringList{QString::fromUtf8("« Short » n'est pas un patron d'exercice lisible. Rien n'a "
                                                            "été changé.")});
    QCOMPARE(DialogsShown().at(0).title, QString("Erreur patron"));
    QCOMPARE(errors.Descriptions(), QStringList{});
    QVERIFY(Snapshot(31, true) == before);
    // The oversized text must not have been unpacked to disk. A file that does not exist has size
    // 0 and passes.
    QVERIFY(QFileInfo(ScratchFolder() + "/PFDBEx/" + QFileInfo(SlotWorkingFile(31, "Dr")).fileName()).size() < 1024 * 1024);
    // The same template checked before a sheet is cleared for it: a message at most.
    ClearDialogsShown();
    TemplateReadyForSheet("Short.pft", TemplateUse::NewSheet, 31);
    QVERIFY(MessagesShown().size() <= 1);
    QCOMPARE(errors.Descriptions(), QStringList{});
}

// A template cut at the end of any of its lines, or with any line made "x"
// or a number beyond 16 bits: it reads, or a message names it; never the
// error report of a run-time error ("62 Input past end of file").
void TestDrillTemplate::everyDamageIsAMessageNeverAnErrorReport() {
    ErrorReportCatcher errors;
    const QString named = QString::fromUtf8("« Bad » n'est pas un patron d'exercice lisible. Rien n'a été changé.");
    const QByteArray text = TextTemplate(Templ{});
    QList<QByteArray> lines = text.split('\n');
    // The text ends with a line feed, so the split gives an empty last element that is not a line.
    lines.removeLast();  // after the last line end
    std::vector<std::pair<QString, QByteArray>> damaged;
    // Runs from an empty file up to all lines but the last. The complete template is never among
    // them, so every cut has to be refused.
    for (int n = 0; n < lines.size(); ++n) damaged.push_back({QString("cut after line %1").arg(n), lines.mid(0, n).join('\n') + (n ? "\n" : "")});
    // Begins after the three heading lines, so that the damage falls on rink items and rows. With
    // 959 lines this makes 959 cuts and 2 * 956 changed lines, 2871 loads in all.
    for (int i = 3; i < lines.size(); ++i)
        for (const QByteArray& value : {QByteArray("x\r"), QByteArray("123456789\r")}) {
            QList<QByteArray> changed = lines;
            changed[i] = value;
            damaged.push_back({QString("line %1 set to %2").arg(i + 1).arg(QString::fromUtf8(value.trimmed())), changed.join('\n') + '\n'});
        }
    QStringList wrong;
    int refused = 0;
    for (const auto& [where, bytes] : damaged) {
        // Filled again each time, since a changed line may still load and replace the slot.
        FillDrill(31, 1);
        Write("Bad.pft", bytes);
        ClearDialogsShown();
        errors.reports.clear();
        Open(31, "Bad.pft", 0);
        const bool cut = where.startsWith("cut");
        if (!errors.Descriptions().isEmpty()) wrong << where + ": " + errors.Descriptions().join("; ");
        else if (cut && MessagesShown() != QStringList{named}) wrong << where + ": " + MessagesShown().join("; ");
        refused += MessagesShown().contains(named);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join("\n")));
    // The cuts alone account for at most one refusal per line, so a larger count shows that
    // changed lines are refused too.
    QVERIFY(refused > lines.size());
}

void TestDrillTemplate::newerTemplateIsRefused() {
    Templ t;
    // From version 4 the layout is the same as for 4.1, so the refusal rests on the version number
    // and not on damaged contents.
    t.version = "4.2";
    Write("Newer.pft", TextTemplate(t));
    gFieldStrs[31][3][kFieldText] = "unchanged";
    Open(31, "Newer.pft", 0);
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown().at(0).startsWith("Ce patron d'exercice a été créé par une version plus récente"));
    QCOMPARE(DialogsShown().at(0).title, QString("Erreur de compatibilité"));
    QCOMPARE(gFieldStrs[31][3][kFieldText], QString("unchanged"));
}

// The picker's rows as shown, whether its cancel button shows, and a click on
// the row of `choice` and its load button (or on cancel when `choice` is empty).
static std::function<void(QDialog&)> Pick(const QString& choice, QStringList& seen) {
    // The script runs later, while the picker is open, so the choice is copied into it. The list
    // is held by reference and must outlive the load.
    return [choice, &seen](QDialog& window) {
        auto& picker = static_cast<TemplTransferForm&>(window);
        seen << Rows(picker.List1).join(",") + (picker.Cancel->isVisible() ? " +cancel" : "");
        if (choice.isEmpty()) {
            ClickAt(picker.Cancel);
            return;
        }
        ClickRow(picker.List1, int(Rows(picker.List1).indexOf(choice)));
        ClickAt(picker.Transfer);
    };
}

void TestDrillTemplate::missingTemplateAsksAgain() {
    Write("Good.pft", TextTemplate(Templ{}));
    Templ newer;
    newer.version = "4.2";
    Write("Newer.pft", TextTemplate(newer));
    QStringList seen;
    // The first choice is made by a newer version: the picker comes again.
    ScriptWindow(Pick("Newer", seen));
    ScriptWindow(Pick("Good", seen));
    Open(31, "Missing.pft", 0);
    const QStringList shown = MessagesShown();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0),
             QString("Le dernier patron d'exercice utilisé est introuvable, cliquez sur OK pour choisir un "
                     "nouveau patron."));
    QVERIFY(shown.at(1).startsWith(QString::fromUtf8("Ce patron d'exercice a été créé par une version plus récente")));
    // Chosen by force the first time; once a choice was refused, cancelling is offered.
    QCOMPARE(seen.size(), 2);
    QVERIFY(seen.at(0).contains("Good") && seen.at(0).contains("Newer") && !seen.at(0).endsWith("+cancel"));
    QVERIFY(seen.at(1).endsWith("+cancel"));
    // The remembered template is the one that finally loaded, neither the one asked for nor the
    // refused one.
    QCOMPARE(gLastDrillTemplate, QString("Good.pft"));
    QCOMPARE(gFieldStrs[31][3][kFieldText], QString("from template"));
}

void TestDrillTemplate::noUsableTemplateOpensAnEmptySheet() {
    // The folder has to hold no template at all, or the picker would open with no script to answer
    // it.
    for (const QString& name : QDir(folder_).entryList({"*.pft"})) QFile::remove(folder_ + "/" + name);
    FillDrill(31, 1);
    Open(31, "Missing.pft", 0);  // no drill template at all: the picker is not shown
    QCOMPARE(MessagesShown().size(), 2);
    QCOMPARE(DialogsShown().size(), 2);  // no picker without a drill template
    QCOMPARE(MessagesShown().at(1),
             QString("Aucun patron d'exercice utilisable n'a été choisi. Une feuille vide est ouverte."));
    // The slot was filled beforehand, so an empty text shows that the old drill was cleared and
    // not just left in place.
    QCOMPARE(gFieldStrs[31][3][kFieldText], QString());
    QCOMPARE(int(gLines[31][1][kLineType]), 0);

    // Only a template of a newer version: refused, then the user leaves the picker.
    Templ newer;
    newer.version = "4.2";
    Write("Newer.pft", TextTemplate(newer));
    ClearDialogsShown();
    QStringList seen;
    ScriptWindow(Pick("Newer", seen));
    ScriptWindow(Pick(QString(), seen));
    Open(31, "Missing.pft", 0);
    QCOMPARE(seen, QStringList({"Newer", "Newer +cancel"}));
    // One for the template not found, one for the newer version, one for the empty sheet.
    QCOMPARE(MessagesShown().size(), 3);
    QCOMPARE(MessagesShown().at(2),
             QString("Aucun patron d'exercice utilisable n'a été choisi. Une feuille vide est ouverte."));

    // With the default template still there, it is opened instead.
    Write("Good.pft", TextTemplate(Templ{}));
    // Leaving the picker now has something to fall back on: the default is loaded and the empty
    // sheet is not used.
    gPaths.DefDrillTemplate = "Good.pft";
    ClearDialogsShown();
    ScriptWindow(Pick("Newer", seen));
    ScriptWindow(Pick(QString(), seen));
    Open(31, "Missing.pft", 0);
    // Cleared before the checks, because a failing one returns at once and would leave the default
    // set for later tests.
    gPaths.DefDrillTemplate.clear();
    QCOMPARE(MessagesShown().last(),
             QString("Aucun patron d'exercice n'a été choisi. Le patron d'exercice par défaut est ouvert."));
    QCOMPARE(gFieldStrs[31][3][kFieldText], QString("from template"));
    QCOMPARE(PendingScriptWindows(), 0);
}

void TestDrillTemplate::shippedTemplateLoads() {
    for (const QString name : {"Patron Exerc #2_Couleur.pft", "Drill Template #2_Color.pft"}) {
        // QFile::copy does not overwrite and fails when the target exists, so an earlier copy has
        // to go first.
        QFile::remove(folder_ + "/" + name);
        QVERIFY(QFile::copy(QString(PUCKFORGE_SOURCE_DATA_DIR) + "/Templates/" + name, folder_ + "/" + name));
        Open(31, name, 0);
        QVERIFY(MessagesShown().isEmpty());
        QCOMPARE(gRinkInfo[31][3], QString("602"));
        QCOMPARE(int(gObjects[31][1][kObjType]), int(kObjGoalLeft));
        QCOMPARE(int(gObjects[31][1][kObjX]), 33);
        QCOMPARE(int(gObjects[31][2][kObjX]), 556);
        QCOMPARE(int(gFieldInts[31][0][kHeaderSize]), 4);
        QCOMPARE(int(gFieldInts[31][kRowTitle][kBoxVisible]), -1);
        QCOMPARE(int(gFieldInts[31][kRowDescription][kBoxMultiLine]), -1);
    }
    // Checks the template loaded last, the English one: the caption comes from the template even
    // though the language is set to 1.
    QCOMPARE(gFieldStrs[31][kRowTitle][kLabelCaption], QString("Title:"));
}

// Supplies main with an application object, which the windows in these tests need. The moc file is
// included because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_MAIN(TestDrillTemplate)
#include "test_drill_template.moc"
