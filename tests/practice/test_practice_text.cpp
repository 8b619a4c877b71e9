// The practice text: the lines it writes, and what each format version it
// reads gives back.
#include "platform/password_hash.h"
#include "practice/practice_text.h"
#include "practice_fixture.h"

#include <QTest>

using namespace pf;
using namespace pf::test;

namespace {

// The month, day, hour and second have one digit or carry a leading zero, so a preamble that drops
// the padding fails against "2024-03-07" and "14:05:09".
const QDateTime kWhen(QDate(2024, 3, 7), QTime(14, 5, 9));

// Splitting a text that ends in a line break gives one empty piece too many, and only that piece
// is dropped. An empty line that belongs to the text stays: "a\r\n\r\n" gives "a" and "", so
// indexes counted from the front or the size stay true.
QStringList LinesOf(const QString& text) {
    QStringList lines = text.split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The line where the first section record begins in a text of format 4.1:
// after the preamble, the header boxes and the header strings.
constexpr int kFirstRecord = 13 + 36 * 21 + 20;

// A practice text of an older format, written line by line: the preamble, the
// header boxes and strings, then `sections` bare section records.
QString OlderText(const QString& version, int sections, bool settings, int headerStrings, bool points,
                  int rinkInfo, const std::function<void(QStringList&, int)>& section = {}) {
    // Seven preamble lines come first. With the six settings lines below they make the 13 lines
    // that kFirstRecord counts on.
    QStringList l{version, "3.0", "2001-01-01", "10:00:00", "Old", "1", QString::number(sections)};
    if (settings) l << "0" << "0" << "0" << " 0" << " 0" << " 0";
    // Each box takes 14 numbers, two texts and 5 numbers, 21 lines in all. Only box 1 has values
    // that can be told apart, which lets a shifted read show up.
    for (int b = 1; b <= 36; ++b) {
        for (int c = 1; c <= 14; ++c) l << QString::number(b == 1 ? c : 0);
        l << "Arial" << (b == 1 ? "Title" : "");
        for (int c = 1; c <= 5; ++c) l << "0";
    }
    // "12.0" in place 3 checks that a number is read back in its short form, "12", and "Yes" in
    // place 5 that a text passes unchanged. The other places hold their own index.
    for (int i = 1; i <= headerStrings; ++i) l << (i == 3 ? "12.0" : i == 5 ? "Yes" : QString::number(i));
    for (int s = 1; s <= sections; ++s) {
        // A row is 31 numbers, seven texts and 5 numbers. Text 4 is a counted one and takes two
        // lines, its length and then its characters, so a row fills 31 + 8 + 5 = 44 lines.
        for (int row = 0; row <= 25; ++row) {
            for (int c = 0; c <= 30; ++c) l << QString::number(row == 0 && c == 0 ? 7 : 0);
            for (int i = 0; i <= 6; ++i) {
                if (i == 4) l << "0" << "";
                else l << (row == 21 && i == 2 ? "Time" : "");
            }
            for (int c = 1; c <= 5; ++c) l << "0";
        }
        // A callback writes the section's lines with their end mark and also the objects with
        // theirs, because the second "9999" further down is left out when one is given. Without it
        // both lists are empty and consist of their end marks alone.
        if (section) section(l, s);
        else l << "9999";
        if (points)
            for (int i = 0; i < 50; ++i) l << "0" << "";
        if (!section) l << "9999";
        for (int i = 0; i < 150; ++i) l << "";
        // Most items hold "3", and the few with a value of their own show which item a reader
        // took. Formats below 4 have 20 of these items, later ones 30.
        for (int i = 1; i <= rinkInfo; ++i)
            l << (i == 5 ? "RinkColor.bmp" : i == 16 ? "1" : i == 20 ? "500" : i == 8 ? "40" : i == 9 ? "90" : "3");
    }
    return l.join("\r\n") + "\r\n";
}

}  // namespace

class PracticeTextTest : public QObject {
    Q_OBJECT
private slots:
    void preambleOfFormat41() {
        PracticeWorkspace ws;
        Layout("1/1 0 0 1/1 2/1 99 92 3/1");
        gPracticeName = "Mardi";
        gPractHeaderOn = 1;
        gPractHeaderBoxes = 0;
        gHeadSectOn = 1;
        const QStringList lines = LinesOf(ComposePracticeText(PracticeTableBlock{}, kWhen));
        QCOMPARE(lines.mid(0, 13), (QStringList{"4.1", "4.17", "2024-03-07", "14:05:09", "Mardi", "3", "8", "1", "0",
                                                "1", " 0", " 0", " 0"}));
    }

    // A single used section is still written as two. The count on the seventh line and the number
    // of records must both say so, since a reader goes by that count to find what follows the
    // records.
    void onlySectionOneUsedWritesTwoRecords() {
        PracticeWorkspace ws;
        Layout("1/1");
        const QString text = ComposePracticeText(PracticeTableBlock{}, kWhen);
        QCOMPARE(LinesOf(text)[6], QString("2"));
        const PracticeText read = ParsePracticeText(text, true);
        QCOMPARE(int(read.records.size()), 2);
    }

    void sectionWithoutLinesAndWithSomeObjects() {
        PracticeWorkspace ws;
        Layout("1/1");
        SetObject(1, 1, kObjGoalLeft, 10, 20);
        SetObject(1, 7, kObjCone, 30, 40);
        SetObject(1, 12, kObjPuck, 50, 60);
        const QStringList lines = LinesOf(ComposePracticeText(PracticeTableBlock{}, kWhen));
        // The row texts end 26 * 44 = 1144 lines after the record begins, at index 789 + 1144 =
        // 1933. There the end mark of the empty line list stands, followed by 50 pairs of "0" and
        // an empty text.
        const int start = kFirstRecord + 26 * (31 + 8 + 5);  // rows 0..25, text 4 on two lines
        QCOMPARE(lines[start], QString("9999"));
        for (int i = 0; i < 50; ++i) {
            QCOMPARE(lines[start + 1 + 2 * i], QString("0"));
            QCOMPARE(lines[start + 2 + 2 * i], QString());
        }
        // Objects 1 to 4 always, then 7 and 12: six records of 21 values, then the end mark.
        QCOMPARE(lines[start + 101 + 6 * 21], QString("9999"));
        const PracticeText read = ParsePracticeText(ComposePracticeText(PracticeTableBlock{}, kWhen), false);
        QCOMPARE(int(read.records[0].objects.size()), 6);
        // A record is not tied to the section it came from: section 1's goes into slot 5 here. The
        // objects behind the first four close up on the way, so object 7 comes back as 5, object
        // 12 as 6, and place 7 is free.
        ApplySectionRecord(read.records[0], 5);
        QCOMPARE(int(gObjects[5][5][kObjType]), int(kObjCone));
        QCOMPARE(int(gObjects[5][6][kObjType]), int(kObjPuck));
        QCOMPARE(int(gObjects[5][7][kObjType]), 0);
    }

    void countedTextKeepsItsLineBreak() {
        PracticeWorkspace ws;
        Layout("1/1");
        // The break counts as two characters, so the length in front of the text is 4. The reader
        // has to take that many characters instead of stopping at the line end, or the "B" would
        // be read as the next value.
        gFieldStrs[1][kRowTitle][kFieldText] = "A\r\nB";
        const QString text = ComposePracticeText(PracticeTableBlock{}, kWhen);
        QVERIFY(text.contains("\r\n4\r\nA\r\nB\r\n"));
        QCOMPARE(ParsePracticeText(text, false).records[0].strs[kRowTitle][kFieldText], QString("A\r\nB"));
    }

    void wholeSectionsReadBackAsWritten() {
        PracticeWorkspace ws;
        FillDrill(1, 3);
        Layout("1/1 2/1 3/1");
        for (int s = 1; s <= 3; ++s) FillSequence(s, s, 3);
        // The content codes are set after FillSequence, so they hold whatever it put there, and
        // sections 2 and 3 are sequences 2 and 3 of one drill.
        gFieldInts[2][0][kHeaderContent] = 2;
        gFieldInts[3][0][kHeaderContent] = 3;
        // Rule value 0 is not part of the file.
        for (auto& rules : gFieldRules[2]) rules[0] = 0;
        // A lock's check value is written as it is once it is a hash.
        for (int s = 1; s <= 3; ++s) gRinkInfo[s][kInfoLogoLock] = MakePasswordVerifier("lock");
        const SlotSnapshot before = Snapshot(2, true);
        const PracticeText read = ParsePracticeText(ComposePracticeText(PracticeTableBlock{}, kWhen), false);
        CreateDrillStore();
        // Records count from 0 and sections from 1, so records[1] is section 2. It is the middle
        // one of three, which means a record of wrong length before it would shift its values.
        ApplySectionRecord(read.records[1], 2);
        const SlotSnapshot after = Snapshot(2, true);
        QCOMPARE(after.ints, before.ints);
        QCOMPARE(after.strs, before.strs);
        QCOMPARE(after.rules, before.rules);
        QCOMPARE(after.lines, before.lines);
        QCOMPARE(after.points, before.points);
        QCOMPARE(after.objects, before.objects);
        QCOMPARE(after.texts, before.texts);
        QCOMPARE(after.info, before.info);
    }

    void tableBlockOnlyWhenAsked() {
        PracticeWorkspace ws;
        Layout("1/4 92 92");
        PracticeTableBlock table;
        table.config[6] = 3;
        table.config[7] = 2;
        table.config[21] = 1;
        table.colors[1] = 0xFFFFFF;
        table.Resize(3, 2);
        table.Cell(1, 1).ints[8] = 8.25;
        table.Cell(1, 1).strs[1] = "Arial";
        table.Cell(1, 1).strs[2] = "Passes\r\ncourtes";
        const QString text = ComposePracticeText(table, kWhen);
        QVERIFY(text.contains("\r\n8.25\r\n"));
        const PracticeText with = ParsePracticeText(text, true);
        QVERIFY(with.hasTable);
        QCOMPARE(with.table.rows, 3);
        QCOMPARE(with.table.Cell(1, 1).strs[2], QString("Passes\r\ncourtes"));
        // The table's numbers are written with their fraction but read back whole: 8.25 stands in
        // the text and 8 comes out.
        QCOMPARE(with.table.Cell(1, 1).ints[8], 8.0);
        QCOMPARE(with.table.Cell(2, 0).strs[2], QString());
        // The same text, read without asking for the table, must leave it out although the block
        // is there.
        QVERIFY(!ParsePracticeText(text, false).hasTable);
    }

    void formatVersions_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<int>("strings");
        QTest::addColumn<bool>("points");
        QTest::addColumn<int>("rinkInfo");
        QTest::addColumn<int>("headerOn");  // the flag after reading: lines 8..10 hold 0
        QTest::newRow("2.5") << "2.5" << false << 10 << false << 20 << 1;
        QTest::newRow("2.6") << "2.6" << false << 10 << false << 20 << 1;
        // A decimal comma in the version has to be understood as a point, giving 3.1. This is also
        // the first row with the 50 point entries after the lines.
        QTest::newRow("3,1") << "3,1" << false << 10 << true << 20 << 1;
        // Format 4 has the six settings lines, but their flags do not count: the header flag reads
        // as 1 although the line holds 0. Format 4.01 has no such lines and gives 1 too, and from
        // 4.02 on the value in the text is taken.
        QTest::newRow("4") << "4" << true << 20 << true << 30 << 1;
        QTest::newRow("4.01") << "4.01" << false << 20 << true << 30 << 1;
        QTest::newRow("4.02") << "4.02" << true << 20 << true << 30 << 0;
        QTest::newRow("4.1") << "4.1" << true << 20 << true << 30 << 0;
    }
    void formatVersions() {
        QFETCH(QString, version);
        QFETCH(bool, settings);
        QFETCH(int, strings);
        QFETCH(bool, points);
        QFETCH(int, rinkInfo);
        QFETCH(int, headerOn);
        PracticeWorkspace ws;
        const PracticeText read =
            ParsePracticeText(OlderText(version, 2, settings, strings, points, rinkInfo), false);
        QCOMPARE(int(read.headerOn), headerOn);
        QCOMPARE(read.headerPictures[3], QString("12"));
        QCOMPARE(read.headerPictures[5], QString("Yes"));
        // The items a format of ten lacks read as empty ones do once saved:
        // numbers "0", the texts empty.
        QCOMPARE(read.headerPictures[11], strings == 20 ? QString("11") : QString("0"));
        QCOMPARE(read.headerPictures[13], strings == 20 ? QString("13") : QString());
        QCOMPARE(read.boxStrs[1][2], QString("Title"));
        const bool old = PracticeTextVersion(version) < 4.0f;
        // Below 4: section 1's rink information is all "0", every section gets one
        // sequence of its template height's class.
        QCOMPARE(read.records[0].rinkInfo[5], old ? QString("0") : QString("RinkColor.bmp"));
        // The older texts also carry a 7 in this place, yet below 4 it is replaced by 1, and the
        // size becomes 2. From 4 on the 7 and the 0 come through as written.
        QCOMPARE(int(read.records[1].ints[0][kHeaderContent]), old ? 1 : 7);
        QCOMPARE(int(read.records[1].ints[0][kHeaderSize]), old ? 2 : 0);
        QCOMPARE(read.records[1].rinkInfo[21], old ? QString() : QString("3"));
    }

    void format25HasNoGoalsOfItsOwn() {
        PracticeWorkspace ws;
        auto cone = [](QStringList& l, int) {
            l << "9999";  // no lines
            // One object record has 21 values: "0", the type "8" and 19 zeros.
            l << "0" << "8";
            for (int c = 2; c <= 20; ++c) l << "0";
            l << "9999";
        };
        const PracticeText read = ParsePracticeText(OlderText("2.5", 2, false, 10, false, 20, cone), false);
        // Numbers 1 to 4 are kept for the goals, which this format does not store, so the first
        // object of the text lands on 5.
        QCOMPARE(read.records[1].firstObject, 5);
        ApplySectionRecord(read.records[1], 2);
        QCOMPARE(int(gObjects[2][5][kObjType]), int(kObjCone));
        // Rink kind 1: the goals of the full rink, boxes 14 by 30.
        QCOMPARE(gRinkInfo[2][8], QString("22"));
        QCOMPARE(int(gObjects[2][1][kObjType]), int(kObjGoalLeft));
        QCOMPARE(int(gObjects[2][2][kObjX]), 371);
        QCOMPARE(int(gObjects[2][2][kObjBoxBottom]), 96 + 30);
    }

    void damagedTextsAreRefused_data() {
        QTest::addColumn<QString>("text");
        // 2000 characters end early in the thirtieth of the 36 header boxes: box 1 ends at 140,
        // and 28 more boxes of 66 characters each reach 1988.
        QTest::newRow("cut short") << OlderText("4.1", 2, true, 20, true, 30).left(2000);
        // The two zeros behind the 2 tie the match to the section count, as every other line "2"
        // is followed by something else. 31 is one more than a practice can have.
        QTest::newRow("too many sections") << OlderText("4.1", 2, true, 20, true, 30).replace("\r\n2\r\n0\r\n0", "\r\n31\r\n0\r\n0");
        // Only box 1 has the text "Title", so exactly one number changes, the first one after it.
        QTest::newRow("a number out of range") << QString(OlderText("4.1", 2, true, 20, true, 30)).replace("Title\r\n0", "Title\r\n99999");
        // 4.17 is above 4.1, the highest format read here. In a written text it may stand on the
        // second line, but not as the format on the first.
        QTest::newRow("newer") << OlderText("4.17", 2, true, 20, true, 30);
        auto fiftyOneLines = [](QStringList& l, int s) {
            for (int k = 0; k < (s == 2 ? 51 : 0); ++k) l << "0" << "1" << "9999";
            l << "9999";
        };
        QTest::newRow("more than fifty lines") << OlderText("4.1", 2, true, 20, true, 30, fiftyOneLines);
    }
    void damagedTextsAreRefused() {
        QFETCH(QString, text);
        PracticeWorkspace ws;
        // Only PracticeTextError counts as a refusal. An exception of another type is not caught
        // here and does not pass as one.
        bool refused = false;
        try {
            ParsePracticeText(text, false);
        } catch (const PracticeTextError&) {
            refused = true;
        }
        QVERIFY(refused);
    }

    void sectionHeaderDefaultsFile() {
        PracticeWorkspace ws;
        QFile file(ProgramFolder() + "/PractCorrectEn.tth");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QCOMPARE(LinesOf(text).size(), 205);
        // The captions go to the section given as the second argument, in rows 21 and 22 of its
        // texts.
        ParseSectionHeaderDefaults(text, 2);
        QCOMPARE(gFieldStrs[2][21][kLabelCaption], QString("Time:"));
        QCOMPARE(gFieldStrs[2][22][kLabelCaption], QString("Length:"));
    }
};

// The test class is declared in a source file, so its generated code has to be included below,
// after the class is complete.
QTEST_MAIN(PracticeTextTest)
#include "test_practice_text.moc"
