// The practice exports: a saved practice plan (or template) packed with its
// practice file byte for byte, chosen in the practice list by the user's
// clicks; the refusal of practices saved by too old a version; and the older
// text form, whose blocks are checked line by line against hand-made practice
// texts of the versions it converts.
#include "exchange/exchange_archive.h"
#include "exchange/exchange_text.h"
#include "exchange/practice_export.h"
#include "app/help_key.h"
#include "app/help_window.h"
#include "exchange_fixture.h"
#include "platform/file_save.h"
#include "model/text_lines.h"
#include "model/text_out.h"
#include "platform/beep.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>

using namespace pf;
using namespace pf::test;

namespace {

// Repacks a container with one member's bytes replaced.
void ReplaceMember(const QString& path, const QString& member, const QByteArray& bytes) {
    ZipArchive in;
    OpenContainer(in, path);
    QString header;
    std::vector<std::pair<QString, QByteArray>> entries;
    for (int i = 0; i < in.NumEntries(); ++i) {
        const ZipEntry e = in.GetEntryByIndex(i);
        entries.emplace_back(e.name, e.name == member ? bytes : in.EntryData(e));
    }
    in.CloseZip();
    ZipArchive out;
    out.NewZip(path);
    for (auto& [name, data] : entries) out.AppendData(name, data);
    QString password;
    GZP(password);
    out.SetEncryption(1);
    out.SetPassword(password);
    out.WriteZip();
}

QByteArray PracticeTextOf(const QString& practiceFile) {
    ZipArchive zip;
    OpenContainer(zip, practiceFile);
    return zip.EntryData(zip.GetEntryByIndex(1));
}

// --- A hand-made practice text of an older format ---

// Section s of a source text: its description, its line records, its point
// lists, its object records and texts and its rink information, as written.
struct SourceSection {
    QString description;
    std::vector<std::vector<int>> lines;
    QStringList points;       // 50 (from 3.1)
    std::vector<std::vector<int>> objects;
    QStringList objectTexts;  // 150 (from 2.5)
    QStringList rinkInfo;     // 5, 20 or 30
};

SourceSection MakeSection(int s, float v) {
    SourceSection section;
    section.description = QString("{\\rtf1 Section %1\\par\r\nSecond paragraph\\par\r\n}").arg(s);
    section.lines = {{0, 1, 1, 2, 200, 10, 5, 100, 110, 120, 130, 9999}, {0, 51, 0, 2, 0, 0, 0, 9999}};
    if (v >= 3.1f) {
        section.points << "" << "10,20,30,40,";
        while (section.points.size() < 50) section.points << "";
    }
    const int first = v < 2.6f ? 5 : 1;
    for (int o = first; o < first + 3; ++o) {
        std::vector<int> record{0};
        for (int c = 1; c <= 20; ++c) record.push_back(o * 100 + c);
        section.objects.push_back(record);
    }
    if (v >= 2.5f)
        for (int t = 1; t <= 150; ++t) section.objectTexts << QString("text %1.%2").arg(s).arg(t);
    const int info = v < 2.5f ? 5 : v < 4.0f ? 20 : 30;
    for (int i = 1; i <= info; ++i) section.rinkInfo << (i == 5 ? QString("RinkColor2.bmp") : QString("r%1").arg(i));
    return section;
}

QString SourcePracticeText(float v, const QString& versionLine, int sections) {
    TextOut out;
    out.Plain(versionLine);
    for (const char* line : {"4.17", "2024-01-01", "10:00:00", "Mardi soir"}) out.Plain(line);
    out.Int(7);
    out.Int(sections);
    if (v == 4.0f || v >= 4.02f)
        for (int i = 0; i < 6; ++i) out.Plain("setting");
    for (int b = 1; b <= 36; ++b) {
        for (int c = 1; c <= 14; ++c) out.Int(b * 100 + c);
        out.Plain("Arial");
        out.Plain(QString("Box %1").arg(b));
        for (int c = 1; c <= 5; ++c) out.Int(c);
    }
    for (int i = 1; i <= (v < 4.0f ? 10 : 20); ++i) out.Plain(QString("picture %1").arg(i));
    for (int s = 1; s <= sections; ++s) {
        const SourceSection section = MakeSection(s, v);
        for (int row = 0; row <= 25; ++row) {
            for (int c = 0; c <= 30; ++c) out.Int(row * 1000 + c);
            for (int i = 0; i <= 6; ++i) {
                if (i == 4) out.Long(row == 10 ? section.description : QString("field %1").arg(row));
                else out.Plain(QString("s%1.%2").arg(row).arg(i));
            }
            for (int c = 1; c <= 5; ++c) out.Int(c);
        }
        for (const auto& record : section.lines)
            for (int value : record) out.Int(value);
        out.Int(9999);
        for (const QString& p : section.points) out.Long(p);
        for (const auto& record : section.objects) {
            out.Int(record[0]);
            for (size_t c = 1; c < record.size(); ++c) out.Plain(QString::number(record[c]));
        }
        out.Int(9999);
        for (const QString& t : section.objectTexts) out.Plain(t);
        for (const QString& r : section.rinkInfo) out.Plain(r);
    }
    if (v >= 4.1f)
        for (int i = 0; i < 90; ++i) out.Plain("table");
    return out.Text();
}

// --- The exchange text as the text form's readers take it ---

struct ExchangeSection {
    QString description;
    std::vector<std::vector<int>> lines;
    QStringList points;
    int objects = 0;
    QStringList objectTexts, rinkInfo;
};

struct ExchangeText {
    QStringList header;  // lines 1..9
    QStringList boxes, pictures;
    std::vector<ExchangeSection> sections;
    bool atEnd = false;
};

ExchangeText ReadExchange(const QString& text) {
    ExchangeText x;
    TextLines in(text);
    for (int i = 0; i < 9; ++i) x.header << in.ReadLine();
    for (int i = 0; i < 36 * 21; ++i) x.boxes << in.ReadLine();
    for (int i = 0; i < 10; ++i) x.pictures << in.ReadLine();
    for (int s = 0; s < x.header[5].toInt(); ++s) {
        ExchangeSection section;
        for (int row = 0; row <= 25; ++row) {
            for (int c = 0; c < 31; ++c) in.ReadLine();
            for (int i = 0; i <= 6; ++i) {
                const QString value = i == 4 ? in.ReadLongText() : in.ReadLine();
                if (row == 10 && i == 4) section.description = value;
            }
            for (int c = 0; c < 5; ++c) in.ReadLine();
        }
        for (int first = in.ReadInt16Line(); first != 9999; first = in.ReadInt16Line()) {
            std::vector<int> record{first};
            do record.push_back(in.ReadInt16Line());
            while (record.back() != 9999 && record.size() < 76);
            section.lines.push_back(record);
        }
        for (int p = 0; p < 50; ++p) section.points << in.ReadLongText();
        for (int first = in.ReadInt16Line(); first != 9999; first = in.ReadInt16Line()) {
            for (int c = 0; c < 20; ++c) in.ReadLine();
            ++section.objects;
        }
        for (int t = 0; t < 150; ++t) section.objectTexts << in.ReadLine();
        for (int r = 0; r < 20; ++r) section.rinkInfo << in.ReadLine();
        x.sections.push_back(section);
    }
    x.atEnd = in.AtEnd();
    return x;
}

QStringList Repeat(const QString& value, int n) {
    QStringList list;
    for (int i = 0; i < n; ++i) list << value;
    return list;
}

}  // namespace

class PracticeExportTest : public QObject {
    Q_OBJECT
private slots:
    void practiceAndTemplateCarryTheSavedFile();
    void unsavedChangesAreNoticed();
    void practicesOfOlderVersionsAreRefused();
    void textFormOfASavedPractice();
    void textFormOfOlderPracticeTexts_data();
    void textFormOfOlderPracticeTexts();
    void textFormOfAShortPracticeTextWritesNothing();
    void textFormThatCannotBeWrittenSaysWhy_data();
    void textFormThatCannotBeWrittenSaysWhy();
    void helpKeyInTheExportList_data();
    void helpKeyInTheExportList();
};

void PracticeExportTest::practiceAndTemplateCarryTheSavedFile() {
    ExchangeLibrary lib;
    lib.SavePractice("Mardi", 2);
    const QString jeudi = lib.SavePractice("Jeudi", 3);
    const QByteArray saved = FileBytes(ProgramFolder() + "/" + jeudi);
    const int beeps = BeepCount();
    QStringList captions;
    ChooseInList("Jeudi", false, &captions);
    ScriptAnswer(lib.Out("jeudi"));
    ExpPract(false);
    QCOMPARE(captions, QStringList({QString::fromUtf8("EXPORTER une séance d'entraînement"), "EXPORTER",
                                    QString::fromUtf8("Cliquez sur la séance que vous désirez exporter puis cliquez "
                                                      "sur EXPORTER."),
                                    "Exporter format v3"}));
    const QString file = lib.Out("JEUDI.PFE");
    QCOMPARE(ZipToolEntries(file), QStringList({"data", jeudi}));
    QCOMPARE(ZipToolEntry(file, jeudi), saved);
    const QString header = QString::fromUtf8(ZipToolEntry(file, "data"));
    const QByteArray line6 = PracticeTextOf(ProgramFolder() + "/" + jeudi).split('\n').value(5).trimmed();
    QVERIFY2(QRegularExpression("^Content=2@\\?@ExportVer=4.1@\\?@NumOf=" + QString::fromLatin1(line6) +
                                "@\\?@PractName=Jeudi@\\?@ProgVerNum=4.17@\\?@Date=[0-9-]+@\\?@Time=[0-9:]+@\\?@$")
                 .match(header)
                 .hasMatch(),
             qPrintable(header));
    QCOMPARE(BeepCount(), beeps + 1);
    // "Export as template" in practice mode: the same file as a practice template.
    ChooseInList("Mardi", false);
    ScriptAnswer(lib.Out("patron"));
    ExpPract(true);
    QVERIFY(QString::fromUtf8(ZipToolEntry(lib.Out("PATRON.PFE"), "data")).startsWith("Content=4@?@ExportVer=4.1@?@"));
    // Cancelled in the list: nothing at all.
    ClearDialogsShown();
    WhenShown<OuvrirPractList>(OpenPracticeList, [](OuvrirPractList& list) { ClickAt(list.CancelBut); });
    ExpPract(false);
    QVERIFY(DialogsShown().isEmpty());
}

void PracticeExportTest::unsavedChangesAreNoticed() {
    ExchangeLibrary lib;
    lib.SavePractice("Mardi");
    lib.SavePractice("Jeudi");
    gPracticeName = "Jeudi";
    gPracticeChanged = 1;
    ChooseInList("Mardi", false);
    ScriptAnswer(lib.Out("a"));
    ExpPract(false);
    QVERIFY(MessagesShown().isEmpty());  // another practice: no notice
    ClearDialogsShown();
    ChooseInList("Jeudi", false);
    ScriptAnswer(int(vbOK));  // the notice
    ScriptAnswer(lib.Out("b"));
    ExpPract(false);
    QCOMPARE(MessagesShown(), QStringList({QString::fromUtf8(
                                  "La séance affichée porte le même nom  que la séance choisie et la séance affichée a "
                                  "été modifiée.Les modifications non enregistrées ne seront pas exportées.")}));
    QCOMPARE(DialogsShown()[0].title, QString("Information"));
    QVERIFY(QFile::exists(lib.Out("B.PFE")));
}

void PracticeExportTest::practicesOfOlderVersionsAreRefused() {
    ExchangeLibrary lib;
    const QString name = lib.SavePractice("Ancienne");
    const QString path = ProgramFolder() + "/" + name;
    QByteArray text = PracticeTextOf(path);
    text.replace(0, text.indexOf('\r'), "2.0");
    ReplaceMember(path, "PrTmp.tth", text);
    gLanguage = 2;
    ChooseInList("Ancienne", false);
    ExpPract(false);
    QCOMPARE(MessagesShown(), QStringList({"This practice has been saved with an older version of the program and "
                                           "can't be exported. \rYou must first open this practice and save it back "
                                           "again so that you will be able to export it."}));
    QCOMPARE(DialogsShown().size(), 1);  // the save dialog is not shown
    QCOMPARE(DialogsShown()[0].title, QString("Export cancelled"));
    // 2.1 is old enough.
    text.replace(0, 3, "2.1");
    ReplaceMember(path, "PrTmp.tth", text);
    ClearDialogsShown();
    ChooseInList("Ancienne", false);
    ScriptAnswer(lib.Out("ancienne"));
    ExpPract(false);
    QVERIFY(MessagesShown().isEmpty());
    QCOMPARE(ZipToolEntry(lib.Out("ANCIENNE.PFE"), name), FileBytes(path));
    // A bare practice text of the oldest versions is no container to export.
    WriteBytes(path, "2.4\r\n4.17\r\n");
    ClearDialogsShown();
    ChooseInList("Ancienne", false);
    ExpPract(false);
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown()[0].startsWith("This practice has been saved with an older version"));
}

void PracticeExportTest::textFormOfASavedPractice() {
    ExchangeLibrary lib;
    const QString name = lib.SavePractice("Samedi", 2);
    const QString source = QString::fromUtf8(PracticeTextOf(ProgramFolder() + "/" + name));
    ChooseInList("Samedi", true);
    ScriptAnswer(lib.Out("samedi"));
    ExpPract(true);  // "Export as template" followed by the text-format button: the text form
    const QString file = lib.Out("SAMEDI.PFE");
    const QString text = QString::fromUtf8(FileBytes(file));
    const ExchangeText x = ReadExchange(text);
    const QStringList sourceLines = source.split("\r\n");
    QCOMPARE(x.header.mid(0, 7),
             QStringList({"Puckforge - Export", "PRACTICE", "3.1", sourceLines[5], "Samedi", sourceLines[6], "4.17"}));
    QVERIFY(x.atEnd);  // the table and the further items are not carried
    QCOMPARE(int(x.sections.size()), sourceLines[6].toInt());
    // Section 2's drill: its description whole, its drawing and its texts.
    const ExchangeSection& drill = x.sections[1];
    QCOMPARE(drill.description, QString("{\\rtf1\\ansi Skate hard\\par\r\n\\b Then pass\\b0\\par\r\n}\r\n"));
    QCOMPARE(drill.lines.size(), size_t(5));
    QCOMPARE(drill.lines[0], std::vector<int>({0, 1, 1, 2, 200, 10, 1, 100, 100, 200, 150, 300, 100, 9999}));
    QCOMPARE(drill.points[2], QString("10,20,30,40,55.5,60,"));
    QCOMPARE(drill.objects, 7);  // records 1 to 4 always, then the used ones
    QCOMPARE(drill.objectTexts[3], QString("Arial"));
    QCOMPARE(drill.rinkInfo[5], QString("61"));  // item 6 of the first sequence
    QVERIFY(MessagesShown().isEmpty());
}

// A full disk is told as that, not as a refused access.
void PracticeExportTest::textFormThatCannotBeWrittenSaysWhy_data() {
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << int(SaveFailure::NoSpace) << QString::fromUtf8("disque plein");
    QTest::newRow("no access") << int(SaveFailure::NoAccess) << QString::fromUtf8("accès refusé");
}

void PracticeExportTest::textFormThatCannotBeWrittenSaysWhy() {
    QFETCH(int, failure);
    QFETCH(QString, reason);
    ExchangeLibrary lib;
    lib.SavePractice("Samedi", 2);
    ChooseInList("Samedi", true);
    ScriptAnswer(lib.Out("samedi"));
    const QString file = lib.Out("SAMEDI.PFE");
    SetSaveFault([&](const QString& target) { return target == file ? SaveFailure(failure) : SaveFailure::None; });
    ExpPract(true);
    SetSaveFault(nullptr);
    QCOMPARE(MessagesShown(), QStringList{QString::fromUtf8("Le fichier « %1 » n'a pu être écrit :\r").arg(file) + reason});
    QVERIFY(!QFile::exists(file));
}

void PracticeExportTest::textFormOfOlderPracticeTexts_data() {
    QTest::addColumn<float>("version");
    QTest::addColumn<QString>("versionLine");
    QTest::newRow("2.4") << 2.4f << "2.4";
    QTest::newRow("3.0") << 3.0f << "3";
    QTest::newRow("3.1") << 3.1f << "3.1";
    QTest::newRow("4.0") << 4.0f << "4";
    QTest::newRow("4.1") << 4.1f << "4.1";
}

void PracticeExportTest::textFormOfOlderPracticeTexts() {
    ExchangeLibrary lib;
    QFETCH(float, version);
    QFETCH(QString, versionLine);
    const QString source = SourcePracticeText(version, versionLine, 2);
    const ExchangeText x = ReadExchange(PracticeExchangeText(source, version, QDateTime(QDate(2025, 2, 3), QTime(8, 5))));
    QCOMPARE(x.header, QStringList({"Puckforge - Export", "PRACTICE", "3.1", "7", "Mardi soir", "2", "4.17",
                                    "2025-02-03", "08:05:00"}));
    QVERIFY(x.atEnd);
    QCOMPARE(x.boxes[14], QString("Arial"));
    QCOMPARE(x.boxes[21 + 15], QString("Box 2"));
    QCOMPARE(x.pictures.last(), QString("picture 10"));  // items 11 to 20 are not carried
    for (int s = 1; s <= 2; ++s) {
        const SourceSection expected = MakeSection(s, version);
        const ExchangeSection& got = x.sections[size_t(s - 1)];
        QCOMPARE(got.description, expected.description);
        QCOMPARE(got.lines, expected.lines);
        QCOMPARE(got.objects, 3);
        if (version < 3.1f) QCOMPARE(got.points, Repeat("", 50));  // "0" and an empty line each
        else QCOMPARE(got.points, expected.points);
        if (version < 2.5f) QCOMPARE(got.objectTexts, Repeat("", 150));
        else QCOMPARE(got.objectTexts, expected.objectTexts);
        if (version < 2.5f)
            QCOMPARE(got.rinkInfo, expected.rinkInfo + QStringList({"401", "212", "0", "0", "0", "0", "0", "0", "0",
                                                                    "0", "1", "0", "0", "0", "0"}));
        else QCOMPARE(got.rinkInfo, expected.rinkInfo.mid(0, 20));  // items 21 to 30 are not carried
    }
}

void PracticeExportTest::textFormOfAShortPracticeTextWritesNothing() {
    ExchangeLibrary lib;
    QString source = SourcePracticeText(3.1f, "3.1", 2);
    source.chop(400);
    bool refused = false;
    try {
        PracticeExchangeText(source, 3.1f, QDateTime::currentDateTime());
    } catch (const RunTimeError& error) {
        refused = error.number() == 62;
    }
    QVERIFY(refused);
}

void PracticeExportTest::helpKeyInTheExportList_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("French") << 1;
    QTest::newRow("English") << 2;
}

// F1 in the practice list opened for an export shows the help's part on
// exporting a practice, in the program's language.
void PracticeExportTest::helpKeyInTheExportList() {
    QFETCH(int, language);
    ExchangeLibrary lib;
    lib.SavePractice("Mardi");
    gLanguage = int16_t(language);
    InstallHelpKey();
    QUrl shown;
    WhenShown<OuvrirPractList>(OpenPracticeList, [&](OuvrirPractList& list) {
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTest::keyClick(list.focusWidget() ? list.focusWidget() : &list, Qt::Key_F1);
        if (HelpWindow* help = ShownHelpWindow()) {
            shown = help->Page->source();
            help->close();
        }
        ClickAt(list.CancelBut);
    });
    ExpPract(false);
    QCOMPARE(QFileInfo(shown.toLocalFile()).fileName(), QString("exchange.html"));
    QVERIFY2(shown.toLocalFile().contains(language == 1 ? "/help/fr/" : "/help/en/"), qPrintable(shown.toString()));
    QCOMPARE(shown.fragment(), QString("export-practice"));
    QFile page(shown.toLocalFile());
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().contains("id=\"export-practice\""));
}

QTEST_MAIN(PracticeExportTest)
#include "test_practice_export.moc"
