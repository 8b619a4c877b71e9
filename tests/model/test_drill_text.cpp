// The drill text: what the writer puts on each line, what the reader takes
// back, and the texts it refuses.
#include "core/error_report.h"
#include "core/language.h"
#include "model/bank_tables.h"
#include "model/drill_file.h"
#include "model/drill_fixture.h"
#include "model/drill_text.h"
#include "model/container_password.h"
#include "model/number_text.h"
#include "platform/progress_window.h"
#include "platform/zip_archive.h"

#include <QTest>

#include <optional>

using namespace pf;
using namespace pf::test;

namespace {

// Compared with the shown message as a whole, including the blank before the line end.
const QString kReadingErrorEnglish =
    "An error has occurred while reading the Drill. The Drill can not be loaded. \r\n"
    "Click OK to continue with Puckforge anyway or click Cancel to end Puckforge.";
const QString kReadingErrorFrench =
    "Une erreur s'est produite pendant le chargement de l'exercice. L'exercice ne peut être chargé. \r\n"
    "Cliquez OK pour continuer quand même avec Puckforge ou cliquez Annuler pour terminer Puckforge.";

// Splitting leaves an empty piece after the final CR LF; it is dropped, so the list has one entry
// per line. The list counts from 0, and so do the line positions used in the tests below.
QStringList TextLines(const QString& text) {
    QStringList lines = text.split("\r\n");
    lines.removeLast();  // the text ends with CR LF
    return lines;
}

// Row 0 with an export number of 1 or more addresses a file of the export folder. Tests of bank
// files call WriteDrill themselves, with a row and export number 0.
void Write(int first, int exportNo = 1, DrillTextForm form = DrillTextForm::Drill) {
    WriteDrill(int16_t(first), 0, int16_t(exportNo), form);
}

void Read(int first, int exportNo = 1) { ReadDrill(0, int16_t(first), ReadProgress::Hidden, int16_t(exportNo)); }

// Packs a drill text as it stands into Dr1.tth of the export folder.
void PackTextBytes(const QByteArray& bytes) {
    // Goes around WriteDrill so that damaged texts can reach the reader. The bytes are placed in
    // slot 31's working file and packed from there, which replaces a text written earlier for that
    // slot.
    WriteBytes(SlotWorkingFile(31, "Dr"), bytes);
    int16_t slot = 31, logo = 0, content = 1;
    Zip_CreateDrillFile(slot, logo, false, false, DrillFilePath(0, 1), content);
}

void PackText(const QString& text) { PackTextBytes(text.toUtf8()); }

// Evens out two differences that a round trip may make: item 0 is left out, and the logo state,
// written as "0" and read back as " 0", is reduced to its number.
SlotSnapshot Comparable(int s) {
    SlotSnapshot snap = Snapshot(s);
    snap.info[0].clear();
    snap.info[kInfoLogoState] = QString::number(ReadNumber(snap.info[kInfoLogoState]));
    return snap;
}

}  // namespace

class TestDrillText : public QObject {
    Q_OBJECT

private slots:
    // The workspace comes first, then the catcher that collects error reports. Language 2 selects
    // the English messages.
    void init() {
        workspace_ = std::make_unique<DrillWorkspace>();
        errors_.emplace();
        gLanguage = 2;
    }
    void cleanup() {
        // Taken down in the opposite order of init, the catcher before the workspace.
        errors_.reset();
        workspace_.reset();
        gLanguage = 1;
    }

    // Writes three sequences from slots 31 to 33 and reads them into 103 to 105. Each pair of
    // slots must then be equal in everything Comparable keeps; the checks after the loop pin down
    // what the comparison hides, such as the new record numbers.
    void everyRecordRoundTrips() {
        FillDrill(31, 3);
        Write(31);
        QVERIFY(errors_->reports.isEmpty());
        // Fills nine slots although only three are read into, so there is something to lose in the
        // six behind them.
        FillDrill(103, 9);    // 106..111 must stay as they were
        const SlotSnapshot untouched = Snapshot(106, true);
        int16_t first = 103, last = 105;
        // Only the three target slots are emptied, so whatever is found in them later came from
        // the file.
        ClearArrays(first, last, true);
        Read(103);
        QVERIFY2(errors_->reports.isEmpty(), qPrintable(errors_->Descriptions().join("; ")));
        QVERIFY(MessagesShown().isEmpty());
        for (int q = 1; q <= 3; ++q) {
            const int s = 102 + q;
            QVERIFY2(Comparable(s) == Comparable(30 + q), qPrintable(QString("sequence %1").arg(q)));
            QCOMPARE(gFieldInts[s][0][kHeaderContent], int16_t(q));
            QCOMPARE(gFieldInts[s][0][kHeaderSequences], int16_t(3));
            QCOMPARE(gFieldInts[s][0][kHeaderSize], int16_t(4));
            QCOMPARE(gRinkInfo[s][kInfoLogoState], QString(" 0"));
        }
        // Objects from record 5 on are renumbered in their order.
        QCOMPARE(gObjects[103][5][kObjType], int16_t(kObjText));
        QCOMPARE(gObjects[103][5][kObjTextNo], int16_t(2));
        QCOMPARE(gObjects[103][7][kObjType], int16_t(kObjCone));
        // The three objects from record 7 on now fill 5 to 7, so record 8 must be free.
        QCOMPARE(gObjects[103][8][kObjType], int16_t(0));
        QCOMPARE(gLines[103][3][kLineType], int16_t(51));
        QCOMPARE(gFreeLinePoints[103][3], QString("10,20,30,40,55.5,60,"));
        QCOMPARE(gFreeLinePoints[103][5], QString("1,2,3,4,"));
        QCOMPARE(gFieldStrs[104][kRowDescription][kFieldText], gFieldStrs[32][kRowDescription][kFieldText]);
        QVERIFY(Snapshot(106, true) == untouched);
    }

    // Opens the written archive directly and checks its two entries in order: the header line,
    // then the drill text. The text entry is named after its slot and must match slot 31's working
    // file byte for byte.
    void drillFileStartsWithItsHeader() {
        FillDrill(31, 1);
        Write(31);
        ZipArchive zip;
        QString password;
        GZP(password);
        zip.SetPassword(password);
        zip.OpenZip(DrillFilePath(0, 1));
        QCOMPARE(zip.NumEntries(), 2);
        // A drill prepared for an exchange file carries its package content
        // kind: 0 for an ordinary drill.
        QCOMPARE(zip.EntryText(zip.GetEntryByIndex(0)),
                 QString("Logo=0TemplL=0-RinkImag=0@?@VersionNum=4@?@Content=0@?@"));
        QCOMPARE(zip.GetEntryByIndex(1).name, QString("Ar31Dr.tth"));
        QCOMPARE(zip.EntryData(zip.GetEntryByIndex(1)), ReadBytes(SlotWorkingFile(31, "Dr")));
    }

    void emptySequenceLines() {
        gFieldInts[31][0][kHeaderSequences] = 1;
        const QStringList lines = TextLines(ComposeDrillText(31, false, false));
        QCOMPARE(lines.value(0), QString("4"));
        QCOMPARE(lines.value(1), QString("4.17"));
        QCOMPARE(lines.value(4), QString("1"));
        QCOMPARE(lines.size(), 5 + 30 + 25 * 45 + 1 + 100 + 84 + 1 + 150);
        QCOMPARE(lines.value(1160), QString("9999"));          // part C: no lines
        for (int i = 0; i < 50; ++i) {                         // part D: 50 empty long texts
            QCOMPARE(lines.value(1161 + 2 * i), QString("0"));
            QCOMPARE(lines.value(1162 + 2 * i), QString());
        }
        for (int i = 1261; i < 1261 + 84; ++i) QCOMPARE(lines.value(i), QString("0"));  // objects 1..4
        QCOMPARE(lines.value(1345), QString("9999"));
    }

    void lineRecordsEndAtTheirMark_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("columns");
        QTest::newRow("34 pairs") << 1 << 34 << 76;
        QTest::newRow("free hand") << 51 << 0 << 8;
        QTest::newRow("curve") << 7 << 3 << 14;
    }
    // A record is written up to and including its mark: 7 fixed columns, the coordinates and the
    // 9999. That makes 7 + 68 + 1 = 76 lines for 34 pairs, 14 for a curve and 8 for a free-hand
    // line, which has no coordinates of its own.
    void lineRecordsEndAtTheirMark() {
        QFETCH(int, type);
        QFETCH(int, pairs);
        QFETCH(int, columns);
        gFieldInts[31][0][kHeaderSequences] = 1;
        std::vector<int16_t> points;
        for (int i = 0; i < 2 * pairs; ++i) points.push_back(int16_t(100 + i));
        SetLine(31, 2, int16_t(type), 1, points);
        // Types above 50 keep their points in the separate list, so this entry is filled for them
        // only.
        gFreeLinePoints[31][2] = type > 50 ? "5,6,7,8," : "";
        const QStringList lines = TextLines(ComposeDrillText(31, false, false));
        QCOMPARE(lines.value(1160 + kLineType), QString::number(type));
        QCOMPARE(lines.value(1160 + columns - 1), QString("9999"));
        QCOMPARE(lines.value(1160 + columns), QString("9999"));   // end of part C
        const QString pointsLength = type > 50 ? "8" : "0";
        // The first point list follows the end of the line records and starts with its length:
        // "5,6,7,8," has 8 characters. It belongs to record 2, the first line that is written.
        QCOMPARE(lines.value(1161 + columns), pointsLength);
    }

    void aRecordWithoutItsMarkIsClosedAtColumn75() {
        gFieldInts[31][0][kHeaderSequences] = 1;
        // Leaves no end mark anywhere in the record. Column 74 is then the last value written, the
        // 9999 takes the place of column 75, and the one after it closes the list of lines.
        gLines[31][1].fill(300);
        gLines[31][1][kLineType] = 1;
        gLines[31][1][kLineEndType] = 1;
        const QStringList lines = TextLines(ComposeDrillText(31, false, false));
        QCOMPARE(lines.value(1160 + 74), QString("300"));
        QCOMPARE(lines.value(1160 + 75), QString("9999"));
        QCOMPARE(lines.value(1160 + 76), QString("9999"));
    }

    // In a bank the names become positions, found without regard to case: "attaque" matches entry
    // 2 and "PASSES" the second name under it, each written with a leading blank. An unknown first
    // category gives 0 for both, since the second is looked up under the first. An export keeps
    // the names as they are.
    void categoriesAreWrittenAsNumbersIntoBanks_data() {
        QTest::addColumn<QString>("category1");
        QTest::addColumn<bool>("bank");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::newRow("bank, known") << "attaque" << true << " 2" << " 2";
        QTest::newRow("bank, unknown") << "Unknown" << true << " 0" << " 0";
        QTest::newRow("export") << "attaque" << false << "attaque" << "PASSES";
    }
    void categoriesAreWrittenAsNumbersIntoBanks() {
        QFETCH(QString, category1);
        QFETCH(bool, bank);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        gCat1Count = 2;
        gCategories[1][0] = "Défense";
        gCategories[2][0] = "ATTAQUE";
        gCategories[2][1] = "Tirs";
        gCategories[2][2] = "passes";
        // Ends the list of names under this category.
        gCategories[2][3] = "99999";
        gFieldInts[31][0][kHeaderSequences] = 1;
        gFieldStrs[31][kRowCategory1][kFieldText] = category1;
        gFieldStrs[31][kRowCategory2][kFieldText] = "PASSES";
        const QStringList lines = TextLines(ComposeDrillText(31, bank, false));
        QCOMPARE(lines.value(35 + 31 + 4), QString::number(line1.size()));
        QCOMPARE(lines.value(35 + 31 + 5), line1);
        QCOMPARE(lines.value(35 + 45 + 31 + 5), line2);
        // cleanup does not reset the categories, so the test takes them back itself.
        gCat1Count = 0;
    }

    void bankDrillRoundTrip() {
        gDBCount = 1;
        gBanks[1][kBankFolder] = "PFDB1Fld";
        gCurrentBank = 1;
        // The blanks around the name must be ignored: the file is expected as PFDR4.tth.
        gDrillIndex[4][kIndexFileName] = " PFDR4.tth ";
        QDir().mkpath(DrillDBFolder() + "/PFDB1Fld");
        gCat1Count = 1;
        gCategories[1][0] = "Attaque";
        gCategories[1][1] = "Passes";
        gCategories[1][2] = "99999";
        FillDrill(31, 1);
        // Export number 0 makes the row count: the file name comes from row 4 of the index and the
        // folder from the current bank.
        int16_t first = 31, row = 4, exportNo = 0;
        WriteDrill(first, row, exportNo, DrillTextForm::Drill);
        QVERIFY(QFile::exists(DrillDBFolder() + "/PFDB1Fld/PFDR4.tth"));
        first = 76;
        ReadDrill(row, first, ReadProgress::Shown, exportNo);
        QVERIFY(errors_->reports.isEmpty());
        // The reader leaves the category as the number stored in the bank and does not turn it
        // back into the name.
        QCOMPARE(gFieldStrs[76][kRowCategory1][kFieldText], QString(" 1"));
        QCOMPARE(gFieldStrs[76][kRowCategory2][kFieldText], QString(" 1"));
        QCOMPARE(gFieldStrs[76][kRowTitle][kFieldText], QString("Triangle 1"));
        QCOMPARE(ProgressValue(), -1);   // the progress window was closed again
        gCat1Count = 0;
    }

    // This form has three lines in front and then, for each sequence, only the rink items and the
    // sheet: 30 + 1125 lines, and 3 more for the line ends inside the description.
    void templateVariantHasOnlyTheSheet() {
        FillDrill(31, 2);
        const QStringList lines = TextLines(ComposeDrillText(31, false, true));
        QCOMPARE(lines.mid(0, 3), QStringList({"Puckforge Drills", "4.17", "4.1"}));
        QCOMPARE(lines.value(3), gRinkInfo[31][1]);
        // Two sequences of parts A and B; the description holds two line breaks.
        QCOMPARE(lines.size(), 3 + 2 * (30 + 25 * 45 + 3));
        // Sequence 2 starts at 3 + 1158 = 1161 with its first rink item.
        QCOMPARE(lines.value(3 + 30 + 25 * 45 + 3), gRinkInfo[32][1]);
    }

    // The header marks a template with content 3, where an ordinary drill has 0, and the text
    // starts with its own first line in place of the number 4.
    void templateExportIsMarkedAsTemplate() {
        FillDrill(31, 1);
        Write(31, 2, DrillTextForm::Template);
        ZipArchive zip;
        QString password;
        GZP(password);
        zip.SetPassword(password);
        zip.OpenZip(DrillFilePath(0, 2));
        QVERIFY(zip.EntryText(zip.GetEntryByIndex(0)).endsWith("Content=3@?@"));
        QVERIFY(zip.EntryText(zip.GetEntryByIndex(1)).startsWith("Puckforge Drills\r\n"));
    }

    void missingDrillFileIsReported_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("exportNo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("bank, English") << 2 << 0 << "File not found !" << "Loading drill file";
        QTest::newRow("bank, French") << 1 << 0 << "Erreur, fichier introuvable !" << "Chargement d'un exercice";
        QTest::newRow("export, English") << 2 << 3 << "File not found !" << "Exporting drill file";
        QTest::newRow("export, French") << 1 << 3 << "Erreur, fichier introuvable !" << "Exportation d'un exercice";
    }
    // No file is created for either target. The text depends on the language alone, the title also
    // on the export number: 0 speaks of loading a drill, any other number here of exporting one.
    // The filled target slot must not change.
    void missingDrillFileIsReported() {
        QFETCH(int, language);
        QFETCH(int, exportNo);
        QFETCH(QString, text);
        QFETCH(QString, title);
        gLanguage = int16_t(language);
        gDBCount = 1;
        gBanks[1][kBankFolder] = "PFDB1Fld";
        gCurrentBank = 1;
        gDrillIndex[2][kIndexFileName] = "PFDR2.tth";
        FillDrill(76, 1);
        const SlotSnapshot before = Snapshot(76, true);
        int16_t row = 2, first = 76, e = int16_t(exportNo);
        ReadDrill(row, first, ReadProgress::Hidden, e);
        QCOMPARE(DialogsShown().size(), 1);
        QCOMPARE(DialogsShown()[0].text, text);
        QCOMPARE(DialogsShown()[0].title, title);
        QVERIFY(Snapshot(76, true) == before);
    }

    void damagedTextIsRefusedAndChangesNothing_data() {
        QTest::addColumn<int>("line");      // line to replace, or -1 to cut the text there
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("language");
        // A work area has nine slots, so ten sequences would not fit.
        QTest::newRow("ten sequences") << 4 << "10" << 2;
        QTest::newRow("ten sequences, French") << 4 << "10" << 1;
        QTest::newRow("negative sequence count") << 4 << "-1" << 2;
        // The only line record starts at 1160 and has 68 coordinates, so its own mark is at 1160 +
        // 75 = 1235 and the mark closing all lines at 1236.
        QTest::newRow("line without its 9999") << 1235 << "500" << 2;
        QTest::newRow("lines not ended by 9999") << 1236 << "0" << 2;
        QTest::newRow("number out of range") << 40 << "40000" << 2;
        QTest::newRow("text longer than the file") << 70 << "999999" << 2;
        QTest::newRow("negative text length") << 70 << "-3" << 2;
        QTest::newRow("unknown line type") << 1161 << "77" << 2;
        // Object 5 starts at 1421, after the closing mark at 1236, 100 lines of point lists and 84
        // lines of objects; 16 columns on, at 1437, is the number of its text.
        QTest::newRow("text object without its text") << 1437 << "60" << 2;
        QTest::newRow("sheet height out of range") << 24 << "99999" << 2;
        // Rink information items (item k on line 5 + k): the numbers the
        // layout, the rescale and the redraw take are held to their ranges.
        QTest::newRow("rink box wider than 32 bits") << 4 + 3 << "2147483648" << 2;
        QTest::newRow("negative rink box height") << 4 + 4 << "-5" << 2;
        QTest::newRow("rescale width beyond 16 bits") << 4 + 6 << "70000" << 2;
        QTest::newRow("goal beyond 16 bits") << 4 + 8 << "40000" << 2;
        QTest::newRow("rink kind beyond 16 bits") << 4 + 16 << "70000" << 2;
        QTest::newRow("scale beyond its range")
            << 4 + 27 << "SmallRink=1/ShowBlue=1/xReScale=9/SurfaceColor=16777215/" << 2;
        QTest::newRow("surface colour beyond its range")
            << 4 + 27 << "SmallRink=1/ShowBlue=1/xReScale=1.5/SurfaceColor=99999999999/" << 2;
        QTest::newRow("line distance beyond 16 bits")
            << 4 + 27 << "SmallRink=1/ShowBlue=1/LignesAntiJeuDistanc=-999999/xReScale=1/" << 2;
        // With -1 the value tells how many lines are kept. 700 ends among the sheet rows, 1500
        // among the last texts and 0 keeps nothing.
        QTest::newRow("truncated in the sheet") << -1 << "700" << 2;
        QTest::newRow("truncated in the texts") << -1 << "1500" << 2;
        QTest::newRow("empty text") << -1 << "0" << 2;
    }
    // Builds a sound text with one sequence, damages one line or cuts the rest off, and reads it
    // into slots that already hold a drill. The reader must show the one error message and leave
    // those slots and their logo exactly as they were.
    void damagedTextIsRefusedAndChangesNothing() {
        QFETCH(int, line);
        QFETCH(QString, value);
        QFETCH(int, language);
        gFieldInts[31][0][kHeaderSequences] = 1;
        gRinkInfo[31][kInfoTemplateHeight] = "970";
        std::vector<int16_t> points;
        for (int i = 0; i < 68; ++i) points.push_back(int16_t(i));
        SetLine(31, 1, 1, 1, points);
        SetObject(31, 5, kObjText, 10, 10, 1);
        QStringList lines = TextLines(ComposeDrillText(31, false, false));
        // Makes sure the fixed positions in the table still point at the closing mark and the text
        // number. If the layout moved, the rows would damage other lines and could pass for the
        // wrong reason.
        QCOMPARE(lines.value(1236), QString("9999"));
        QCOMPARE(lines.value(1437), QString("1"));
        if (line >= 0)
            lines[line] = value;
        else
            lines = lines.mid(0, value.toInt());
        // No lines must give an empty text; joining an empty list and adding CR LF would still
        // leave one blank line.
        PackText(lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n");

        FillDrill(76, 3);
        // The snapshots hold no picture, so the logo gets a colour and is checked by itself at the
        // end.
        gLogoImages[76] = QImage(3, 3, QImage::Format_RGB32);
        gLogoImages[76].fill(Qt::green);
        std::vector<SlotSnapshot> before;
        for (int s = 76; s <= 78; ++s) before.push_back(Snapshot(s, true));
        gLanguage = int16_t(language);
        Read(76);
        QCOMPARE(MessagesShown(), QStringList{language == 1 ? kReadingErrorFrench : kReadingErrorEnglish});
        QCOMPARE(DialogsShown()[0].title, QString(language == 1 ? "Erreur de chargement" : "Reading error"));
        QCOMPARE(DialogsShown()[0].style, int(vbCritical | vbOKCancel));
        for (int s = 76; s <= 78; ++s) QVERIFY2(Snapshot(s, true) == before[s - 76], qPrintable(QString::number(s)));
        QCOMPARE(gLogoImages[76].pixelColor(1, 1), QColor(Qt::green));
    }

    void freeHandLineWithoutPointsTakesTheNextList() {
        // An older writer left the points of line 2 one entry later.
        gFieldInts[31][0][kHeaderSequences] = 1;
        SetLine(31, 1, 1, 0, {1, 2});
        SetLine(31, 2, 52, 0, {});
        SetLine(31, 3, 51, 0, {});
        gFreeLinePoints[31][3] = "7,8,";
        QStringList lines = TextLines(ComposeDrillText(31, false, false));
        const int partD = 1160 + 10 + 8 + 8 + 1;
        QCOMPARE(lines.value(partD + 4), QString("4"));    // entry 3: "7,8,"
        lines[partD + 4] = "0";
        lines[partD + 5] = "";
        lines[partD + 6] = "6";
        lines[partD + 7] = "9,9,9,";
        PackText(lines.join("\r\n") + "\r\n");
        Read(76);
        QVERIFY(MessagesShown().isEmpty());
        QCOMPARE(gFreeLinePoints[76][2], QString("9,9,9,"));
        QCOMPARE(gFreeLinePoints[76][3], QString());
    }

    // Each number must be followed by a comma, the last one included. A sign, a decimal point or
    // an exponent needs digits with it, though the point may stand before or after them. Blanks
    // and line ends may surround a number, but behind the final comma only a single line end is
    // allowed.
    void pointListsMustBeNumbers_data() {
        QTest::addColumn<QString>("points");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("whole") << "10,20,30,40," << true;
        QTest::newRow("rescaled") << "10.5,.25,-3,7.," << true;
        QTest::newRow("words") << "10,abc," << false;
        QTest::newRow("no final comma") << "10,20" << false;
        QTest::newRow("empty item") << "10,,20," << false;
        QTest::newRow("exponents") << "1e5,2.5E-3,+4e+1," << true;
        QTest::newRow("exponent without digits") << "1e,2," << false;
        QTest::newRow("blanks around numbers") << " 1 ,\t2\r\n, 3 ," << true;
        QTest::newRow("point alone") << "1,.,2," << false;
        QTest::newRow("sign alone") << "1,-,2," << false;
        QTest::newRow("two points") << "1..5,2," << false;
        QTest::newRow("line end after the last") << "1,2,\n" << true;
        QTest::newRow("blank after the last") << "1,2, " << false;
        QTest::newRow("two line ends after the last") << "1,2,\n\n" << false;
    }
    void pointListsMustBeNumbers() {
        QFETCH(QString, points);
        QFETCH(bool, accepted);
        gFieldInts[31][0][kHeaderSequences] = 1;
        SetLine(31, 1, 51, 0, {});
        gFreeLinePoints[31][1] = points;
        PackText(ComposeDrillText(31, false, false));
        Read(76);
        QCOMPARE(MessagesShown().isEmpty(), accepted);
        // An accepted list is kept exactly as written, blanks included. A refused one keeps the
        // whole drill out, so the target slot still has no points.
        QCOMPARE(gFreeLinePoints[76][1], accepted ? points : QString());
    }

    void olderTextsInWindows1252AreRead() {
        FillDrill(31, 1);
        gFieldStrs[31][kRowTitle][kFieldText] = "Défense à 3";
        gFieldStrs[31][kRowDescription][kFieldText] = "Élan\r\nrapide";
        // The accented letters used here have the same single bytes in Latin-1 and Windows-1252.
        // Such a byte followed by a plain letter is not valid UTF-8, so the reader has to
        // recognise the older encoding by itself.
        PackTextBytes(ComposeDrillText(31, false, false).toLatin1());
        Read(76);
        QVERIFY(MessagesShown().isEmpty());
        QCOMPARE(gFieldStrs[76][kRowTitle][kFieldText], QString("Défense à 3"));
        QCOMPARE(gFieldStrs[76][kRowDescription][kFieldText], QString("Élan\r\nrapide"));
    }

    // Line breaks inside a caption or an object text, CR LF as well as a lone LF, come back as one
    // blank. The text is read by counting lines, so the title further on is checked to show that
    // nothing has shifted.
    void plainTextsKeepToOneLine() {
        FillDrill(31, 1);
        gFieldStrs[31][4][kLabelCaption] = "Two\r\nlines";
        gObjectTexts[31][2][1] = "Go\nnow";
        Write(31);
        Read(76);
        QVERIFY(MessagesShown().isEmpty());
        QCOMPARE(gFieldStrs[76][4][kLabelCaption], QString("Two lines"));
        QCOMPARE(gObjectTexts[76][2][1], QString("Go now"));
        QCOMPARE(gFieldStrs[76][kRowTitle][kFieldText], QString("Triangle 1"));
    }

    // A bank folder has to look like PFDB1Fld and a drill file like PFDR1.tth. The rows try names
    // that lead out of the folder, an empty name, and names that stay inside but do not have this
    // form or number.
    void catalogueNamesStayInsideTheBanks_data() {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("file");
        QTest::newRow("climbing bank") << ".." << "PFDR1.tth";
        QTest::newRow("bank with folders") << "a/../../x" << "PFDR1.tth";
        QTest::newRow("climbing file") << "PFDB1Fld" << "../../PFDR1.tth";
        QTest::newRow("backslash file") << "PFDB1Fld" << "..\\PFDR1.tth";
        // Blanks around a name are dropped, so this one counts as empty.
        QTest::newRow("empty file") << "PFDB1Fld" << "  ";
        QTest::newRow("bank not in the program's form") << "Bank One" << "PFDR1.tth";
        QTest::newRow("bank number with a leading zero") << "PFDB01Fld" << "PFDR1.tth";
        QTest::newRow("file not in the drill form") << "PFDB1Fld" << "notes.tth";
        QTest::newRow("file number beyond the counter") << "PFDB1Fld" << "PFDR70000.tth";
    }
    void catalogueNamesStayInsideTheBanks() {
        QFETCH(QString, bank);
        QFETCH(QString, file);
        gDBCount = 1;
        gBanks[1][kBankFolder] = bank;
        gCurrentBank = 1;
        gDrillIndex[1][kIndexFileName] = file;
        FillDrill(31, 1);
        int16_t first = 31, row = 1, exportNo = 0;
        WriteDrill(first, row, exportNo, DrillTextForm::Drill);
        // Writing and reading each end in one error report, with no message box, and the write
        // must not leave a file in the folders above the bank.
        QCOMPARE(errors_->reports.size(), 1);
        QVERIFY(!QFile::exists(ProgramFolder() + "/PFDR1.tth"));
        QVERIFY(!QFile::exists(stores().root() + "/PFDR1.tth"));
        first = 76;
        ReadDrill(row, first, ReadProgress::Hidden, exportNo);
        QCOMPARE(errors_->reports.size(), 2);
        QVERIFY(MessagesShown().isEmpty());
    }

private:
    // Reaches into the current workspace, so it may be used only between init and cleanup.
    ScratchStores& stores() { return workspace_->stores; }
    std::unique_ptr<DrillWorkspace> workspace_;
    // Optional, so that each test gets a new catcher with an empty list of reports.
    std::optional<ErrorReportCatcher> errors_;
};

QTEST_MAIN(TestDrillText)
#include "test_drill_text.moc"
