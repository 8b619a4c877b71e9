// Practice files saved before version 2.5: a bare text of the older layout.
#include "core/program_files.h"
#include "model/practice_file.h"
#include "model/user_pref_values.h"
#include "practice/practice_save_load.h"
#include "practice/practice_table_block.h"
#include "old_practice_text.h"
#include "practice_fixture.h"

#include <QTest>

using namespace pf;
using namespace pf::test;

class OldPracticeFileTest : public QObject {
    Q_OBJECT
private slots:
    void olderLayoutIsRead() {
        PracticeWorkspace ws;
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        QStringList line{"0", "1", "1", "2", "0", "0", "0"};
        for (int c = 7; c <= 75; ++c) line << QString::number(c);  // no end mark among the 75 columns
        WriteBytes(ProgramFolder() + "/PInf2.tth", OldPracticeText("2.3", 3, "RinkBW2.bmp", line).toUtf8());
        IndexOldPractice("PInf2.tth");
        int16_t conversion = 0;
        QVERIFY(PractLoadPract(1, conversion, QString()));
        QCOMPARE(gPracticeName, QString("Ancienne"));
        QCOMPARE(int(gPractHeaderOn), 1);
        QCOMPARE(gHeaderBoxStrs[3][2], QString("Équipe"));
        QCOMPARE(int(gHeaderBoxInts[3][14]), 9);
        QCOMPARE(int(gHeaderBoxExtras[3][5]), 5);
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

    // An older practice whose second section has no caption in its
    // section-header rows takes their look from the default file, and every
    // section keeps the texts it holds there, opened and once saved opened again.
    void sectionHeaderTextsStayWithoutACaptionInTheSecondSection() {
        PracticeWorkspace ws;
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        WriteBytes(ProgramFolder() + "/PInf2.tth",
                   OldPracticeText("2.3", 4, "RinkColor.bmp", {}, OldSectionHeaders::NumberedSecondWithoutCaption).toUtf8());
        IndexOldPractice("PInf2.tth");
        for (int opening = 1; opening <= 2; ++opening) {
            int16_t conversion = 0;
            QVERIFY(PractLoadPract(1, conversion, QString()));
            for (int s = 2; s <= 4; ++s)
                QCOMPARE(gFieldStrs[s][21][kFieldText], QString("%1 min").arg(10 * s + 10));
            for (int s = 5; s <= kMaxSections; ++s) QCOMPARE(gFieldStrs[s][21][kFieldText], QString());
            QCOMPARE(gFieldStrs[2][21][kLabelCaption], QString("Time:"));
            QCOMPARE(gFieldStrs[4][21][kLabelCaption], QString("Time:"));
            QCOMPARE(gFieldStrs[17][21][kLabelCaption], QString("Time:"));
            // Saved, it is a practice of the current layout, opened by its own reader.
            if (opening == 1) QVERIFY(PractSavePractice(kContentPractice));
        }
        QVERIFY(!IsOldPracticeText(ProgramFolder() + "/PInf2.tth"));
    }

    // The older layout has no table: the practice shown before leaves its own
    // table behind.
    void olderLayoutTakesTheDefaultTable() {
        PracticeWorkspace ws;
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        UseDefaultTable();
        const PracticeTableBlock byDefault = TableBlockOfPractice();
        PracticeTableBlock before = byDefault;
        before.Resize(3, 2);
        before.Cell(1, 1).strs[0] = "Previous practice";
        UseTableBlock(before);
        WriteBytes(ProgramFolder() + "/PInf2.tth", OldPracticeText("2.3", 3, "RinkBW2.bmp").toUtf8());
        IndexOldPractice("PInf2.tth");
        int16_t conversion = 0;
        QVERIFY(PractLoadPract(1, conversion, QString()));
        const PracticeTableBlock after = TableBlockOfPractice();
        QCOMPARE(after.rows, byDefault.rows);
        QCOMPARE(after.cols, byDefault.cols);
        for (const TableCellRecord& cell : after.cells) QVERIFY(cell.strs[0] != "Previous practice");
    }

    void versionTwoIsRefused() {
        PracticeWorkspace ws;
        gPaths.TemplatesDir = ProgramFolder() + "/Templates";
        gLastPractTemplate = "Pract Templ #1_Color.pft";
        WriteBytes(ProgramFolder() + "/PInf2.tth", OldPracticeText("2", 2, "RinkColor.bmp").toUtf8());
        IndexOldPractice("PInf2.tth");
        int16_t conversion = 0;
        QVERIFY(!PractLoadPract(1, conversion, QString()));
        QCOMPARE(MessagesShown().value(0), QString("The practice can't be loaded. "));
        // A new untitled practice stands in its place: saving it never replaces the refused file.
        QCOMPARE(gPracticeName, QString());
    }

    void damagedOldFileLeavesANewPractice() {
        PracticeWorkspace ws;
        gPaths.TemplatesDir = ProgramFolder() + "/Templates";
        gLastPractTemplate = "Pract Templ #1_Color.pft";
        WriteBytes(ProgramFolder() + "/PInf2.tth", OldPracticeText("2.4", 2, "RinkColor.bmp").left(3000).toUtf8());
        IndexOldPractice("PInf2.tth");
        int16_t conversion = 0;
        QVERIFY(!PractLoadPract(1, conversion, QString()));
        QCOMPARE(MessagesShown().value(0),
                 QString("An error has occurred while loading the practice from disk. The practice can't be loaded. "));
        QCOMPARE(gPracticeName, QString());
        QCOMPARE(int(gPractHeaderOn), 1);
    }
};

QTEST_MAIN(OldPracticeFileTest)
#include "test_old_practice_file.moc"
