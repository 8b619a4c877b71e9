// Exchange files of the older text form and drill banks of the versions
// before 4 whose rink numbers no layout or redraw can carry: the text drill
// import, the text practice import and the bank conversion refuse them with
// their own reading error, and the banks and the program folder stay as they
// were.
#include "banks/bank_conversion.h"
#include "exchange/drill_import.h"
#include "exchange/import_files.h"
#include "exchange/practice_export.h"
#include "exchange/practice_import.h"
#include "import_fixture.h"
#include "model/bank_tables.h"
#include "../old_bank_text.h"

#include <QTest>

using namespace pf;
using namespace pf::test;

namespace {

struct ImportLibrary : ExchangeLibrary {
    InstantTimedWaits waits;
};

// 1e308 as a file spells it out: the reader takes no exponent.
QString HugeNumber() { return "1" + QString(308, '0'); }

// The lines of a text with line `at` (from 0) set to the value.
QByteArray WithLine(const QByteArray& text, qsizetype at, const QString& value) {
    QList<QByteArray> lines = text.split('\n');
    lines[at] = value.toLatin1() + "\r";
    return lines.join('\n');
}

// The first place the lines follow one another, from 0; -1 when nowhere.
qsizetype IndexOfLines(const QByteArray& text, const QList<QByteArray>& block) {
    const QList<QByteArray> lines = text.split('\n');
    QList<QByteArray> ended;
    for (const QByteArray& line : block) ended << line + "\r";
    for (qsizetype at = 0; at + ended.size() <= lines.size(); ++at)
        if (lines.mid(at, ended.size()) == ended) return at;
    return -1;
}

void AddRows(bool fiveItems) {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("value");
    QTest::newRow("box width 99999999") << 3 << "99999999";
    QTest::newRow("box height -5") << 4 << "-5";
    QTest::newRow("box left 2147483648") << 1 << "2147483648";
    QTest::newRow("box top -2147483649") << 2 << "-2147483649";
    QTest::newRow("box width 1e308") << 3 << HugeNumber();
    if (fiveItems) return;
    QTest::newRow("left goal 2147483648") << 8 << "2147483648";
    QTest::newRow("logo -2147483649") << 13 << "-2147483649";
    QTest::newRow("rink kind 99999999") << 16 << "99999999";
    QTest::newRow("sheet height 1e308") << 20 << HugeNumber();
}

// The drill import of the file by the option that saves every drill, and
// what it said.
QStringList ImportedWith(ImportLibrary& lib, const QByteArray& bytes) {
    const QString file = lib.Out("texte.pfe");
    WriteBytes(file, bytes);
    ClearDialogsShown();
    RunDrillImport(kImportNeverOverwrite, file);
    return MessagesShown();
}

const TextDrill kDrill{"Attaque", "Passes", "Triangle", "RinkColor2.bmp", 2, {{1, 1, 1, 2, 0, 0, 0, 450, 250, 470, 260}}};
// The first drill's rink information starts after the file's nine lines.
constexpr int kFirstItemLine = 9;

}  // namespace

class RinkNumbersInExchangeFilesTest : public QObject {
    Q_OBJECT
private slots:
    void textDrillImportOutOfRangeIsRefused_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("value");
        for (const QString version : {"4", "2.4"}) {
            const bool fiveItems = version == "2.4";
            const auto row = [&](const char* name, int item, const QString& value) {
                QTest::newRow(qPrintable(version + ", " + name)) << version << item << value;
            };
            row("box width 99999999", 3, "99999999");
            row("box height -5", 4, "-5");
            row("box left 2147483648", 1, "2147483648");
            row("box top -2147483649", 2, "-2147483649");
            row("box width 1e308", 3, HugeNumber());
            if (fiveItems) continue;
            row("left goal 2147483648", 8, "2147483648");
            row("laid-out width -5", 6, "-5");
            row("rink kind 99999999", 16, "99999999");
            row("sheet height 1e308", 20, HugeNumber());
        }
    }
    void textDrillImportOutOfRangeIsRefused() {
        QFETCH(QString, version);
        QFETCH(int, item);
        QFETCH(QString, value);
        ImportLibrary lib;
        lib.Banks({"Banque 1"});
        const QByteArray valid = TextDrillFile(version, {kDrill});
        // What the import says of a file cut short in its drill.
        const auto before = ProgramFiles();
        const QStringList damaged = ImportedWith(lib, valid.left(valid.indexOf("Triangle")));
        QVERIFY(!damaged.isEmpty());
        QCOMPARE(ProgramFiles(), before);
        QCOMPARE(ImportedWith(lib, WithLine(valid, kFirstItemLine + item - 1, value)), damaged);
        QCOMPARE(ProgramFiles(), before);
        QCOMPARE(int(gDrillCount), 0);
        // The file as written imports.
        ScriptAnswer(int(vbOK));
        ImportedWith(lib, valid);
        GetDBDrillInfo(1, 0);
        QCOMPARE(int(gDrillCount), 1);
    }

    void textPracticeImportOutOfRangeIsRefused_data() { AddRows(false); }
    void textPracticeImportOutOfRangeIsRefused() {
        QFETCH(int, item);
        QFETCH(QString, value);
        ImportLibrary lib;
        ErrorReportCatcher errors;
        lib.SavePractice("Samedi", 2);
        ChooseInList("Samedi", true);  // the text-format button
        ScriptAnswer(lib.Out("samedi"));
        ExpPract(true);
        const QString path = lib.Out("SAMEDI.PFE");
        const QByteArray valid = FileBytes(path);
        // The rink information of the first drill section, as the drill holds it.
        const qsizetype first = IndexOfLines(valid, {"11", "21", "31", "41", "51"});
        QVERIFY(first > 0);
        WriteBytes(path, WithLine(valid, first + item - 1, value));
        ClearArrays(1, 30, true);
        gPracticeName.clear();
        ClearDialogsShown();
        ImpImportPract(path);
        // The import's own reading error (what follows gives back the
        // practice shown before).
        QCOMPARE(MessagesShown().value(0), QString::fromUtf8("Une erreur s'est produite pendant la lecture de la "
                                                             "séance d'entraînement. Elle n'a pas été importée."));
        QVERIFY(!MessagesShown().join('|').contains(QString::fromUtf8("importée avec succès")));
        QCOMPARE(errors.Descriptions(), QStringList());
        // The file as written imports.
        WriteBytes(path, valid);
        ClearDialogsShown();
        ImpImportPract(path);
        QVERIFY(MessagesShown().value(0).contains(QString::fromUtf8("importée avec succès")));
    }

    void oldBankOutOfRangeIsRefused_data() { AddRows(false); }
    void oldBankOutOfRangeIsRefused() {
        QFETCH(int, item);
        QFETCH(QString, value);
        ImportLibrary lib;
        ErrorReportCatcher errors;
        lib.Banks({"Banque 1"});
        const QByteArray valid = OldBankText("3.1", {{"Cat A", "Sub 1"}}, {OldBankTextDrill{}});
        const qsizetype first = IndexOfLines(valid, {"10", "20", "30", "40", "RinkColor.bmp"});
        QVERIFY(first > 0);
        // What the conversion says of a bank cut short in its drill.
        WriteBytes(HDFilePath(), valid.left(valid.indexOf("RinkColor.bmp")));
        const auto library = FolderFiles(DrillDBFolder());
        const int16_t banks = gDBCount;
        ClearDialogsShown();
        QVERIFY(!ConvertDBtoV4(OldBankSource::ProgramFile, true, false));
        const QStringList damaged = MessagesShown();
        QVERIFY(!damaged.isEmpty());

        WriteBytes(HDFilePath(), WithLine(valid, first + item - 1, value));
        ClearDialogsShown();
        QVERIFY(!ConvertDBtoV4(OldBankSource::ProgramFile, true, false));
        QCOMPARE(MessagesShown(), damaged);
        QCOMPARE(FolderFiles(DrillDBFolder()), library);
        QCOMPARE(gDBCount, banks);
        QCOMPARE(errors.Descriptions(), QStringList());
    }
};

QTEST_MAIN(RinkNumbersInExchangeFilesTest)
#include "test_rink_numbers_in_exchange_files.moc"
