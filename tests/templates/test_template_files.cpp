// The template files the imports write and read: the name rule, the drill
// template's text form read back as written whatever the locale, the older
// exchange members read into a slot, the practice member copied line by line,
// and the member of a container taken out under its own name only.
#include "core/run_time_error.h"
#include "drills/drill_template.h"
#include "exchange/exchange_archive.h"
#include "exchange/import_archive.h"
#include "model/container_password.h"
#include "model/drill_fixture.h"
#include "model/number_text.h"
#include "model/text_lines.h"
#include "platform/zip_archive.h"
#include "templates/template_check.h"
#include "templates/template_files.h"

#include <QDir>
#include <QLocale>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

// Checks how template files are written, read and imported, by building older inputs in memory,
// passing them to the import and comparing the work-area slot or the file that results. Drill data
// goes from text into the global arrays of a slot, mostly 31, then through WriteDrillTemplateFile
// to a file that FileLines splits at each CR LF. FileLines drops the empty piece after the last
// line end, so list sizes equal line counts, and it gives an empty list for a file that cannot be
// opened. Practice members go from file to file without a slot, and container members go from an
// archive to a folder. DrillWorkspace comes first in each test that touches slots or files.
QStringList FileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Replaces whatever the file held and creates its folder if needed. The file is opened without
// text mode, so the line ends land on disk exactly as given.
void PutText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// A field text of 250 characters on three lines.
QString LongDescription() {
    // The size is 100 + 2 + 100 + 2 + 46 = 250: each line break counts as two characters. A reader
    // must go by that count, since the text runs over three lines.
    return QString(100, 'a') + "\r\n" + QString(100, 'b') + "\r\n" + QString(46, 'c');
}

// An older drill-template member: 30 rink lines, then 25 fields of 30 integers,
// strings 1 to 3, the counted text, strings 5 and 6 and five rule values.
QString OlderMember(int fields = 25) {
    // Laid out at its own size, so that its reader takes it.
    QStringList lines = {"12.5", "30", "602", "318", "RinkColor.bmp", "602", "318"};
    // Seven values above plus items 8 to 30 make the 30 rink lines that come before the first
    // field.
    for (int i = 8; i <= 30; ++i) lines << QString("info %1").arg(i);
    QString text = lines.join("\r\n") + "\r\n";
    for (int n = 1; n <= fields; ++n) {
        // Each integer encodes its place as field * 100 + column, so 730 can only be field 7,
        // column 30.
        for (int c = 1; c <= 30; ++c) text += QString::number(n * 100 + c) + "\r\n";
        text += "Arial\r\n" + QString("Caption %1").arg(n) + "\r\nTimes New Roman\r\n";
        // Field 10 is the description row, the one field here whose text spans several lines.
        const QString body = n == 10 ? LongDescription() : QString("text %1").arg(n);
        text += QString::number(body.size()) + "\r\n" + body + "\r\n";
        text += "five\r\nsix\r\n1\r\n2\r\n3\r\n4\r\n5\r\n";
    }
    return text;
}

// An older text exchange file of a drill template at `version`.
QString TextExchangeTemplate(const QString& version, const QString& picture) {
    // From 2.5 on, the form has rink items 6 to 20 and a length before each text. Only the part
    // before a comma counts, so "3,1" is taken as 3 and gets both.
    const bool counted = QLocale::c().toFloat(version.section(',', 0, 0)) >= 2.5f;
    // The first nine entries are the exchange header, which the test reads off itself before it
    // calls the template reader. "0012" and "30.0" are there to be normalised to 12 and 30.
    QStringList lines = {"Puckforge - Export", "TEMPLATE", version, "1", "Offert", "4", "4.17", "d", "t",
                         "s1", "s2", "s3", "0012", "30.0", "602", "318", picture};
    if (counted)
        for (int i = 6; i <= 20; ++i) lines << QString::number(i * 10);
    QString text = lines.join("\r\n") + "\r\n";
    for (int n = 1; n <= 25; ++n) {
        // 27 columns per field, not the 30 of the older member. Column 5, the label's font size,
        // is fixed at 11 instead of following the field * 100 + column pattern.
        for (int c = 1; c <= 27; ++c) text += QString::number(c == 5 ? 11 : n * 100 + c) + "\r\n";
        text += "Arial\r\nCaption\r\nTimes New Roman\r\n";
        const QString body = QString("box %1").arg(n);
        if (counted) text += QString::number(body.size()) + "\r\n";
        text += body + "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n";
    }
    return text;
}

// Entries keep the order of the list, and the extraction test picks one by its position, counted
// from 0. Encryption and password are set before WriteZip, which produces the file.
void WriteContainer(const QString& path, const QList<QPair<QString, QByteArray>>& entries) {
    ZipArchive zip;
    zip.NewZip(path);
    for (const auto& [name, data] : entries) zip.AppendData(name, data);
    QString password;
    GZP(password);
    zip.SetEncryption(1);
    zip.SetEncryptKeyLength(128);
    zip.SetPassword(password);
    zip.WriteZip();
    zip.CloseZip();
}

}  // namespace

// Slots whose name ends in _data supply the rows for their namesake; the other tests run once.
class TemplateFilesTest : public QObject {
    Q_OBJECT
private slots:
    void nameRule_data();
    void nameRule();
    void textFormReadsBackAsWritten();
    void olderMemberIntoSlot();
    void textExchangeTemplate_data();
    void textExchangeTemplate();
    void practiceMemberCopy();
    void memberExtraction();
};

// A template name becomes a file name, so anything that could point to another folder or drive is
// refused, along with wildcards, control characters and names with nothing visible in them. Blanks
// around a real name are allowed.
void TemplateFilesTest::nameRule_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("plain") << "My Sheet" << true;
    QTest::newRow("blanks kept") << " Mine " << true;
    QTest::newRow("accents") << QString::fromUtf8("Séance été") << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks only") << "   " << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("backslash") << "..\\Autre" << false;
    QTest::newRow("slash") << "../Autre" << false;
    QTest::newRow("drive") << "C:Autre" << false;
    QTest::newRow("star") << "Patron*" << false;
    QTest::newRow("question mark") << "Patron?" << false;
    QTest::newRow("tab") << "Pa\ttron" << false;
    QTest::newRow("line break") << "Pa\ntron" << false;
    QTest::newRow("angle") << "a<b" << false;
}

void TemplateFilesTest::nameRule() {
    QFETCH(QString, name);
    QTEST(TemplateNameAllowed(name), "allowed");
}

void TemplateFilesTest::textFormReadsBackAsWritten() {
    DrillWorkspace ws;
    // Stays in force for both the write and the read below, so a number formatted or parsed with
    // the default locale would produce a comma or lose its fraction.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));  // a decimal comma
    OpenDrillTempl(31, "Patron Exerc #2_Couleur.pft", TemplateUse::NewSheet, false);
    gFieldInts[31][1][kLabelFontSize] = 10;
    gFieldInts[31][2][kLabelFontSize] = 11;
    gFieldInts[31][2][kBoxFontSize] = 11;
    gFieldStrs[31][kRowDescription][kFieldText] = LongDescription();
    // An empty text is the edge case of the counted form: the length 0 must still be followed by a
    // line, or all later fields would shift.
    gFieldStrs[31][4][kFieldText].clear();
    // Columns 28 to 30 and string 5 have no place in the written form; these marks would give them
    // away if they were written.
    for (int c = 28; c <= 30; ++c) gFieldInts[31][3][c] = 77;
    gFieldStrs[31][3][5] = "not kept";
    const QString path = TemplateFilePath("Rond");
    QCOMPARE(WriteDrillTemplateFile(31, path), TemplateEntry::Written);
    const QStringList lines = FileLines(path);
    QCOMPARE(lines.mid(0, 3), QStringList({"Puckforge Drills", "4.17", "4.1"}));
    QCOMPARE(lines[3], gRinkInfo[31][1]);
    // Field 1 starts at line 34 (index 33): its fifth column is the label's size.
    QCOMPARE(lines[33 + 4], QString("10.5"));
    // A field takes 37 lines: 27 integers, 3 strings, the text's length, the text and 5 rule
    // values. Field 2 thus starts at index 33 + 37 = 70. A label size of 11 is written as 11.5,
    // with a point despite the French locale.
    QCOMPARE(lines[33 + 37 + 4], QString("11.5"));
    QCOMPARE(lines[33 + 37 + 15], QString("11"));  // the box's font size stays whole
    // Field 4: a length of 0 then an empty line.
    const int field4Text = 33 + 3 * 37 + 30;
    // Index 33 + 3 * 37 + 30 = 174: three whole fields are skipped, then the 27 integers and 3
    // strings of field 4.
    QCOMPARE(lines[field4Text], QString("0"));
    QCOMPARE(lines[field4Text + 1], QString());
    QVERIFY(!lines.contains("not kept"));
    // QStringList::contains compares whole lines, so a longer value that merely includes 77 does
    // not trip this.
    QVERIFY(!lines.contains("77"));
    // 958 lines, and two more for the description's two line breaks.
    QCOMPARE(lines.size(), 958 + 2);
    // Field 10 still starts at its regular place, because the two extra lines come from its own
    // text and shift only the fields after it.
    QCOMPARE(lines[33 + 9 * 37 + 30], QString("250"));
    // Read back by the template loader: the same sheet.
    gFieldInts[40][1][28] = 1;
    // Loading into another slot leaves 31 untouched as the reference for the comparisons below.
    OpenDrillTempl(40, "Rond.pft", TemplateUse::NewSheet, false);
    QLocale::setDefault(QLocale::c());
    // The half added to a label size in the file must not reach the slot: 10.5 comes back as 10,
    // and 11.5 below as 11.
    QCOMPARE(int(gFieldInts[40][1][kLabelFontSize]), 10);
    QCOMPARE(int(gFieldInts[40][2][kLabelFontSize]), 11);
    for (int n = 1; n <= kFieldRows; ++n) {
        for (int c = 1; c <= 26; ++c) QCOMPARE(gFieldInts[40][n][c], gFieldInts[31][n][c]);
        for (int s = 1; s <= 4; ++s) QCOMPARE(gFieldStrs[40][n][s], gFieldStrs[31][n][s]);
        for (int c = 1; c <= 5; ++c) QCOMPARE(gFieldRules[40][n][c], gFieldRules[31][n][c]);
    }
    // The logo state is the one rink item not required to survive the round trip.
    for (int i = 1; i <= kRinkInfoItems; ++i)
        if (i != kInfoLogoState) QCOMPARE(gRinkInfo[40][i], gRinkInfo[31][i]);
}

void TemplateFilesTest::olderMemberIntoSlot() {
    DrillWorkspace ws;
    // A line and a cone are put on the sheet first, so that the checks for an erased drawing have
    // something to erase.
    SetLine(31, 1, 1, 1, {10, 10, 50, 50});
    SetObject(31, 3, kObjCone, 100, 100);
    TextLines in(OlderMember());
    // Fills the slot from the current position of the reader. It raises a run-time error if the
    // text ends too soon, which the second half of this test relies on.
    ReadOlderTemplateMember(in, 4.0f, 31);
    QCOMPARE(gRinkInfo[31][1], QString("12.5"));
    QCOMPARE(gRinkInfo[31][30], QString("info 30"));
    QCOMPARE(int(gFieldInts[31][7][30]), 730);
    QCOMPARE(gFieldStrs[31][kRowDescription][kFieldText], LongDescription());
    QCOMPARE(gFieldStrs[31][25][6], QString("six"));
    QCOMPARE(int(gFieldRules[31][25][kRuleY2]), 5);
    QCOMPARE(int(gLines[31][1][kLineType]), 0);  // the drawing is erased
    QCOMPARE(int(gObjects[31][3][kObjType]), 0);
    // Written out: the 250 characters on three lines, columns 28 to 30 and strings 5, 6 left out.
    QCOMPARE(WriteDrillTemplateFile(31, TemplateFilePath("Ancien")), TemplateEntry::Written);
    const QStringList lines = FileLines(TemplateFilePath("Ancien"));
    QCOMPARE(lines.size(), 958 + 2);
    QCOMPARE(lines[33 + 9 * 37 + 30], QString("250"));
    // 1028 is column 28 of field 10 (10 * 100 + 28), and "six" is string 6 of every field in the
    // member; both were read into the slot but must not be written.
    QVERIFY(!lines.contains("1028") && !lines.contains("six"));
    // A member that ends early leaves the slot as it was.
    const auto fieldsBefore = gFieldStrs[32];
    SetObject(32, 3, kObjCone, 100, 100);
    // Twelve of the 25 fields are present, so the reader runs out only after it has taken in
    // plenty of valid data. A reader that stored fields as it went would leave a half-filled slot.
    TextLines shortMember(OlderMember(12));
    bool raised = false;
    try {
        ReadOlderTemplateMember(shortMember, 4.0f, 32);
    } catch (const RunTimeError&) {
        raised = true;
    }
    QVERIFY(raised);
    QCOMPARE(gFieldStrs[32], fieldsBefore);
    // The cone is still there, so the old drawing may be erased only once the whole member has
    // been read.
    QCOMPARE(int(gObjects[32][3][kObjType]), int(kObjCone));
}

void TemplateFilesTest::textExchangeTemplate_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("picture");
    // The eight expected values stand in the order of the items array in the test. Values k8 to
    // k16 are the marks the test puts in the slot beforehand, so they mean that the item was left
    // alone.
    QTest::addColumn<QStringList>("info");  // items 6, 7, 8, 9, 10, 11, 16, 20
    QTest::addColumn<QString>("boxText");
    // Format 2.4 carries no items 6 to 20, so none of these values come from the file. With this
    // picture, items 8 to 11 and 16 are set; with the other picture of the next row they keep what
    // the slot had.
    QTest::newRow("2.4 half rink picture") << "2.4" << "RinkColor2.bmp"
                                           << QStringList{"401", "212", "22", "96", "371", "96", "2", "0"} << "box 3";
    QTest::newRow("2.4 other picture") << "2.4" << "Autre.bmp"
                                       << QStringList{"401", "212", "k8", "k9", "k10", "k11", "k16", "0"} << "box 3";
    // The file gives 80, 90, 100 and 110 for items 8 to 11, yet fixed goal values replace them.
    // Items 6, 7, 16 and 20 are taken as read.
    QTest::newRow("2.55 default goals") << "2.55" << "RinkColor.bmp"
                                        << QStringList{"60", "70", "22", "96", "371", "96", "160", "200"} << "box 3";
    QTest::newRow("4.1 as read") << "4.1" << "RinkColor.bmp"
                                 << QStringList{"60", "70", "80", "90", "100", "110", "160", "200"} << "box 3";
    // Taken as 3, the version is high enough for the file's own goal values 80 to 110 to be kept,
    // unlike 2.55.
    QTest::newRow("3,1 reads as 3") << "3,1" << "RinkColor.bmp"
                                    << QStringList{"60", "70", "80", "90", "100", "110", "160", "200"} << "box 3";
}

void TemplateFilesTest::textExchangeTemplate() {
    QFETCH(QString, version);
    QFETCH(QString, picture);
    QFETCH(QStringList, info);
    DrillWorkspace ws;
    for (int i : {8, 9, 10, 11, 16}) gRinkInfo[31][i] = QString("k%1").arg(i);
    // Item 25 lies beyond the 20 items this form can carry, so reading must not touch it.
    gRinkInfo[31][25] = "kept";
    TextLines in(TextExchangeTemplate(version, picture));
    // Moves past the nine header lines; ReadTextExchangeTemplate expects to start at "s1".
    for (int line = 1; line <= 9; ++line) in.ReadLine();
    ReadTextExchangeTemplate(in, float(ReadNumber(version)), 31);
    QCOMPARE(gRinkInfo[31][1], QString("12"));
    QCOMPARE(gRinkInfo[31][2], QString("30"));
    QCOMPARE(gRinkInfo[31][5], picture);
    const int items[] = {6, 7, 8, 9, 10, 11, 16, 20};
    for (int k = 0; k < 8; ++k) QCOMPARE(gRinkInfo[31][items[k]], info[k]);
    QCOMPARE(gRinkInfo[31][25], QString("kept"));
    QCOMPARE(int(gFieldInts[31][3][27]), 327);
    QCOMPARE(int(gFieldInts[31][3][kLabelFontSize]), 11);
    QTEST(gFieldStrs[31][3][kFieldText], "boxText");
    QCOMPARE(int(gFieldRules[31][25][kRuleY2]), 5);
}

void TemplateFilesTest::practiceMemberCopy() {
    DrillWorkspace ws;
    const QString member = ScratchFolder() + "/member.tth";
    QString text;
    // Five lines more than the copy takes, to show that the surplus is dropped.
    for (int k = 1; k <= 2015; ++k) text += QString("line %1\r\n").arg(k);
    PutText(member, text);
    const QString target = TemplateFilePath("Seance");
    QCOMPARE(ImpPract_pre41(member, target), TemplateEntry::Written);
    const QStringList lines = FileLines(target);
    // Three new header lines plus the first 2010 lines of the member.
    QCOMPARE(lines.size(), 2013);
    QCOMPARE(lines.mid(0, 4), QStringList({"Puckforge Practice", "4.17", "4.02", "line 1"}));
    QCOMPARE(lines.last(), QString("line 2010"));
    // A member the practice loader would refuse (a number beyond its 16
    // bits), or one too short, leaves the template that was there.
    PutText(member, text.replace("line 30\r\n", "99999\r\n"));
    QCOMPARE(ImpPract_pre41(member, target), TemplateEntry::Unreadable);
    QCOMPARE(FileLines(target).last(), QString("line 2010"));
    PutText(member, "line 1\r\nline 2\r\n");
    // A member that is too short gives the same result as a missing one below, and differs from
    // Unreadable, which means that the content was refused. In each case the 2013 lines written
    // earlier remain.
    QCOMPARE(ImpPract_pre41(member, target), TemplateEntry::SourceUnread);
    QCOMPARE(FileLines(target).size(), 2013);
    QCOMPARE(ImpPract_pre41(ScratchFolder() + "/missing.tth", target), TemplateEntry::SourceUnread);
}

// A template's member comes out through the import's extraction: under the last
// part of its name, and only when every part of that name stays in the folder.
void TemplateFilesTest::memberExtraction() {
    DrillWorkspace ws;
    const QString file = ScratchFolder() + "/exchange.pfe";
    QString extracted;
    // Opens the container afresh on each call, since the test rewrites the same path between
    // calls. The output is cleared first, so a name found afterwards was set by this call. Index 1
    // is the entry right after "data".
    const auto extract = [&] {
        extracted.clear();
        ImportArchive archive;
        if (!archive.Open(file)) return ImportFault::Unreadable;
        return archive.ExtractMember(1, ExchangeFolder(), MemberKind::Text, extracted);
    };
    WriteContainer(file, {{"data", "Content=3@?@"}, {"Dossier/TPL.tth", "Puckforge Drills\r\n"}, {"x", "y"}});
    QCOMPARE(extract(), ImportFault::None);
    // The folder part "Dossier" is dropped and the file lands directly in the exchange folder.
    QCOMPARE(extracted, ExchangeFolder() + "/TPL.tth");
    QCOMPARE(FileLines(extracted), QStringList({"Puckforge Drills"}));
    WriteContainer(file, {{"data", "Content=3@?@"}, {"../../Dossier/TPL.tth", "Puckforge Drills\r\n"}});
    QCOMPARE(extract(), ImportFault::UnsafeName);
    // The fault code alone is not enough: the refused member must not have been written outside
    // the folder either.
    QVERIFY(!QFile::exists(ScratchFolder() + "/../Dossier/TPL.tth"));
    WriteContainer(file, {{"data", "Content=3@?@"}, {"..", "x"}});
    QCOMPARE(extract(), ImportFault::UnsafeName);
    // With "data" as the only entry, at index 0, there is nothing at index 1.
    WriteContainer(file, {{"data", "Content=3@?@"}});
    QCOMPARE(extract(), ImportFault::MissingMember);
    PutText(file, "not an archive");
    QCOMPARE(extract(), ImportFault::Unreadable);
    QCOMPARE(extracted, QString());
}

QTEST_MAIN(TemplateFilesTest)
#include "test_template_files.moc"
