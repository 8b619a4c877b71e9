// Practice files saved before version 2.5: a bare text of the older layout.
#include "core/globals.h"
#include "model/user_pref_values.h"
#include "practice/practice_save_load.h"
#include "practice/practice_table_block.h"
#include "practice_fixture.h"

#include <QTest>

using namespace pf;
using namespace pf::test;

namespace {

// An old practice text of `sections` sections; the second section's surface is
// `picture`, its lines given as values.
QString OldText(const QString& version, int sections, const QString& picture, const QStringList& lines = {}) {
    QStringList l{version, "a", "b", "c", "d", "e", QString::number(sections)};
    for (int b = 1; b <= 36; ++b) {
        for (int c = 1; c <= 14; ++c) l << QString::number(b == 3 ? 9 : 0);
        l << "Arial" << (b == 3 ? "Équipe" : "");
        for (int c = 1; c <= 5; ++c) l << "0";
    }
    for (int i = 1; i <= 10; ++i) l << (i == 5 ? "Yes" : QString::number(i * 10));
    for (int s = 1; s <= sections; ++s) {
        for (int row = 0; row <= 25; ++row) {
            for (int c = 0; c <= 30; ++c) l << QString::number(row == 0 && c == 0 ? 5 : row);
            for (int i = 0; i <= 6; ++i) {
                if (i == 4) l << QString::number(row == 21 ? 6 : 0) << (row == 21 ? "10 min" : "");
                else l << (row == 21 && i == 2 ? "Temps" : "");
            }
            for (int c = 1; c <= 5; ++c) l << "0";
        }
        if (s == 2) l << lines;
        l << "9999";
        l << "0" << "8";  // a cone
        for (int c = 2; c <= 20; ++c) l << "0";
        l << "9999";
        l << "20" << "30" << "400" << "200" << (s == 2 ? picture : "RinkColor.bmp");
    }
    return l.join("\r\n") + "\r\n";
}

void Index(const QString& fileName) {
    gPracticeCount = 1;
    PractListAt(1) = {"", "Ancienne", fileName, "2001/01/01", "01:00 AM", " 2"};
}

}  // namespace

class OldPracticeFileTest : public QObject {
    Q_OBJECT
private slots:
    void olderLayoutIsRead() {
        PracticeWorkspace ws;
        gPractFilePath = ProgramFolder() + "/practFil.tth";
        QStringList line{"0", "1", "1", "2", "0", "0", "0"};
        for (int c = 7; c <= 75; ++c) line << QString::number(c);  // no end mark among the 75 columns
        WriteBytes(ProgramFolder() + "/PInf2.tth", OldText("2.3", 3, "RinkBW2.bmp", line).toUtf8());
        Index("PInf2.tth");
        int16_t conversion = 0;
        QVERIFY(PractLoadPract(1, conversion, QString(), 0, 0));
        QCOMPARE(gPracticeName, QString("Ancienne"));
        QCOMPARE(int(gPractHeaderOn), 1);
        QCOMPARE(gHeaderBoxStrs[3][2], QString("Équipe"));
        QCOMPARE(gHeaderPictures[5], QString("Yes"));
        QCOMPARE(int(gFieldInts[1][0][kHeaderContent]), 1);
        QCOMPARE(int(gFieldInts[2][0][kHeaderContent]), 5);
        // The goals of a half rink, boxes 14 wide and 30 high, and the cone from object 5 on.
        QCOMPARE(gRinkInfo[2][16], QString("2"));
        QCOMPARE((QList<int>{gObjects[2][1][kObjType], gObjects[2][1][kObjX], gObjects[2][1][kObjBoxRight]}),
                 (QList<int>{kObjGoalLeft, 22, 36}));
        QCOMPARE(int(gObjects[2][2][kObjBoxBottom]), 126);
        QCOMPARE(int(gObjects[2][5][kObjType]), int(kObjCone));
        QCOMPARE(gRinkInfo[2][6], QString("401"));
        QCOMPARE(int(gLines[2][1][75]), 75);
        QCOMPARE(int(gLines[2][2][kLineType]), 0);
        // Sections behind the last take its section-header rows, without their texts.
        QCOMPARE(gFieldStrs[3][21][kFieldText], QString("10 min"));
        QCOMPARE(gFieldStrs[17][21][kLabelCaption], QString("Temps"));
        QCOMPARE(gFieldStrs[17][21][kFieldText], QString());
        QCOMPARE(int(gPracticeChanged), 0);
    }

    // The older layout has no table: the practice shown before leaves its own
    // table behind.
    void olderLayoutTakesTheDefaultTable() {
        PracticeWorkspace ws;
        gPractFilePath = ProgramFolder() + "/practFil.tth";
        UseDefaultTable();
        const PracticeTableBlock byDefault = TableBlockOfPractice();
        PracticeTableBlock before = byDefault;
        before.Resize(3, 2);
        before.Cell(1, 1).strs[0] = "Previous practice";
        UseTableBlock(before);
        WriteBytes(ProgramFolder() + "/PInf2.tth", OldText("2.3", 3, "RinkBW2.bmp").toUtf8());
        Index("PInf2.tth");
        int16_t conversion = 0;
        QVERIFY(PractLoadPract(1, conversion, QString(), 0, 0));
        const PracticeTableBlock after = TableBlockOfPractice();
        QCOMPARE(after.rows, byDefault.rows);
        QCOMPARE(after.cols, byDefault.cols);
        for (const TableCellRecord& cell : after.cells) QVERIFY(cell.strs[0] != "Previous practice");
    }

    void versionTwoIsRefused() {
        PracticeWorkspace ws;
        gTemplatesDir = ProgramFolder() + "/Templates";
        gLastPractTemplate = "Pract Templ #1_Color.pft";
        WriteBytes(ProgramFolder() + "/PInf2.tth", OldText("2", 2, "RinkColor.bmp").toUtf8());
        Index("PInf2.tth");
        int16_t conversion = 0;
        QVERIFY(!PractLoadPract(1, conversion, QString(), 0, 0));
        QCOMPARE(MessagesShown().value(0), QString("The practice can't be loaded. "));
        // A new untitled practice stands in its place: saving it never replaces the refused file.
        QCOMPARE(gPracticeName, QString());
    }

    void damagedOldFileLeavesANewPractice() {
        PracticeWorkspace ws;
        gTemplatesDir = ProgramFolder() + "/Templates";
        gLastPractTemplate = "Pract Templ #1_Color.pft";
        WriteBytes(ProgramFolder() + "/PInf2.tth", OldText("2.4", 2, "RinkColor.bmp").left(3000).toUtf8());
        Index("PInf2.tth");
        int16_t conversion = 0;
        QVERIFY(!PractLoadPract(1, conversion, QString(), 0, 0));
        QCOMPARE(MessagesShown().value(0),
                 QString("An error has occured while loading the practice from disk. The practice can't be loaded. "));
        QCOMPARE(gPracticeName, QString());
        QCOMPARE(int(gPractHeaderOn), 1);
    }
};

QTEST_MAIN(OldPracticeFileTest)
#include "test_old_practice_file.moc"
