// The drill store's operations: clearing a range, copying a slot, erasing a drawing.
#include "model/drill_fixture.h"
#include "model/drill_store.h"
#include "core/run_time_error.h"
#include "platform/folders.h"

#include <QFile>

#include <QTest>

using namespace pf;
using namespace pf::test;

namespace {
// What a slot's picture copy holds before the slot is cleared.
enum class Before { None, Empty, Another, SameLength, FirstBytes, WithMore, Placeholder };
}  // namespace

// Checks which parts of a slot each operation empties, copies or leaves alone. The slots are
// filled with the fixture's computed values, so an expected leftover can be written down as a
// formula.
class TestDrillStore : public QObject {
    Q_OBJECT

private slots:
    // A new workspace for each test and each data row: the store is created again and the scratch
    // folder is emptied between them.
    void init() { workspace_ = std::make_unique<DrillWorkspace>(); }
    void cleanup() { workspace_.reset(); }

    // Clears three filled slots without the header flag. Contents must go, while fonts, positions,
    // the modified flag and the flags and rules of rows 21 to 25 must stay.
    void clearArraysEmptiesTheRange() {
        FillDrill(76, 3);
        gSlotModified[77] = 1;
        gFieldInts[77][22][kLabelVisible] = 1;
        gFieldInts[77][22][kBoxLeft] = 321;
        ClearArrays(76, 78, false);
        for (int s = 76; s <= 78; ++s) {
            // Rink items are reset to "0" and not to an empty string, item 0 included.
            for (int item = 0; item <= kRinkInfoItems; ++item) QCOMPARE(gRinkInfo[s][item], QString("0"));
            for (int k = 0; k <= kMaxLines; ++k) {
                QCOMPARE(gLines[s][k][kLineType], int16_t(0));
                QVERIFY(gFreeLinePoints[s][k].isEmpty());
            }
            for (int k = 0; k <= kMaxObjects; ++k) QCOMPARE(gObjects[s][k][kObjType], int16_t(0));
            QCOMPARE(gFieldInts[s][0][kHeaderSequences], int16_t(0));
            QVERIFY(gFieldStrs[s][kRowDescription][kFieldText].isEmpty());
            QCOMPARE(gFieldInts[s][3][kBoxVisible], int16_t(0));
            QCOMPARE(gFieldRules[s][3][kRuleX2], int16_t(0));
            // The object texts are emptied with the objects that use them.
            QVERIFY(gObjectTexts[s][2][1].isEmpty());
            // Fonts and positions stay.
            QCOMPARE(gFieldStrs[s][3][kBoxFontName], QString("r3i3 é"));
            // The fixture's own formula for row 3: the position is unchanged.
            QCOMPARE(gFieldInts[s][3][kBoxLeft], int16_t(3 * 100 + kBoxLeft - 1500));
            QVERIFY(QFile::exists(SlotWorkingFile(s, "RI")));
        }
        // Without the section header: rows 21..25 lose their texts but keep their flags and rules.
        QVERIFY(gFieldStrs[77][22][kFieldText].isEmpty());
        QCOMPARE(gFieldInts[77][22][kLabelVisible], int16_t(1));
        // FillSequence gives rules the value row + column * 7, and kRuleX1 is column 2, so row 22
        // still holds 22 + 14 = 36.
        QCOMPARE(gFieldRules[77][22][kRuleX1], int16_t(22 + 14));
        QCOMPARE(gSlotModified[77], int16_t(1));
        // Slot 79 was never filled, so its item is still an empty string; a "0" here would mean
        // the clearing ran one slot too far.
        QCOMPARE(gRinkInfo[79][5], QString());   // outside the range
    }

    // Whatever the slot's picture copy held before, it holds the placeholder
    // once the slot is cleared.
    void clearArraysLeavesThePlaceholderPicture_data() {
        // The rows are chosen against shortcuts. A size check alone would accept the copy of equal
        // length, a comparison of the first bytes would accept the one with more behind it, and a
        // check that the file exists would accept all but the first.
        QTest::addColumn<Before>("before");
        QTest::newRow("no copy") << Before::None;
        QTest::newRow("empty copy") << Before::Empty;
        QTest::newRow("another drill's picture") << Before::Another;
        QTest::newRow("as long, other bytes") << Before::SameLength;
        QTest::newRow("its first bytes") << Before::FirstBytes;
        QTest::newRow("the placeholder with more") << Before::WithMore;
        QTest::newRow("the placeholder") << Before::Placeholder;
    }
    void clearArraysLeavesThePlaceholderPicture() {
        QFETCH(Before, before);
        const QByteArray placeholder = ReadBytes(PathNoCase(ProgramFolder(), "EmptyRI.tth"));
        // ReadBytes also gives an empty array for a missing file. Without this check a missing
        // placeholder would equal a missing copy and the test would prove nothing.
        QVERIFY(!placeholder.isEmpty());
        const QString copy = SlotWorkingFile(77, "RI");
        // Makes sure that the row without a copy really starts without one.
        QFile::remove(copy);
        switch (before) {
        case Before::None: break;
        case Before::Empty: WriteBytes(copy, QByteArray()); break;
        case Before::Another: WriteBytes(copy, "a rink picture of another drill"); break;
        case Before::SameLength: WriteBytes(copy, QByteArray(placeholder.size(), 'x')); break;
        // One byte short of the placeholder.
        case Before::FirstBytes: WriteBytes(copy, placeholder.left(placeholder.size() - 1)); break;
        case Before::WithMore: WriteBytes(copy, placeholder + "more"); break;
        case Before::Placeholder: WriteBytes(copy, placeholder); break;
        }
        ClearArrays(76, 78, false);
        QCOMPARE(ReadBytes(copy), placeholder);
    }

    // The counterpart of the first test: with the flag set, the flags and rules of row 22 go too.
    void clearArraysWithHeaderFlagClearsRows21To25() {
        FillDrill(76, 1);
        ClearArrays(76, 76, true);
        QCOMPARE(gFieldInts[76][22][kLabelVisible], int16_t(0));
        QCOMPARE(gFieldRules[76][22][kRuleX1], int16_t(0));
    }

    // A bound of 0 or a range that runs backwards makes the call return without touching anything.
    void clearArraysNothingToDo_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("first 0") << 0 << 78;
        QTest::newRow("last 0") << 76 << 0;
        QTest::newRow("last below first") << 78 << 76;
    }
    void clearArraysNothingToDo() {
        QFETCH(int, first);
        QFETCH(int, last);
        FillDrill(76, 3);
        // Slot 77 lies within 0 to 78 and between 76 and 78, so a call that swapped the bounds or
        // took 0 as a real start would change it. The header row is compared as well.
        const SlotSnapshot before = Snapshot(77, true);
        ClearArrays(int16_t(first), int16_t(last), true);
        QVERIFY(Snapshot(77, true) == before);
    }

    // The error leaves the first slot already emptied and the second as it was: item 5 of slot 77
    // still holds 5 * 10 + 2 = 52. Callers cannot take a failed clearing as having changed
    // nothing.
    void clearArraysWithoutPlaceholderStopsAfterTheFirstSlot() {
        FillDrill(76, 2);
        QFile::remove(ProgramFolder() + "/EmptyRI.tth");
        QVERIFY_THROWS_EXCEPTION(RunTimeError, ClearArrays(76, 77, true));
        QCOMPARE(gRinkInfo[76][5], QString("0"));
        QCOMPARE(gRinkInfo[77][5], QString("52"));
    }

    void clearArraysRefusesASlotOutsideTheStore() {
        try {
            ClearArrays(120, 122, true);
            // Fails the test when the call returns normally; without it a missing error would pass
            // unnoticed.
            QFAIL("no error");
        } catch (const RunTimeError& error) {
            QCOMPARE(error.number(), 9);
        }
    }

    void moveCopiesTheSlot_data() {
        QTest::addColumn<bool>("allRows");
        QTest::addColumn<bool>("withHeader");
        QTest::newRow("all rows, header") << true << true;
        QTest::newRow("rows 0-20, no header") << false << false;
    }
    // Copies slot 31 to slot 5 after giving the target values of its own, so that each part the
    // options leave out can be recognised by what was there before.
    void moveCopiesTheSlot() {
        QFETCH(bool, allRows);
        QFETCH(bool, withHeader);
        FillDrill(31, 1);
        gFieldInts[31][0][kHeaderContent] = 1;
        gFieldInts[31][0][kHeaderSize] = 4;
        gFieldInts[5][0][kHeaderContent] = 99;
        gFieldInts[5][0][kHeaderSequences] = 7;
        // Row 23 belongs to the rows after 20, which are copied only with allRows.
        gFieldStrs[5][23][kFieldText] = "kept";
        gSlotModified[5] = 0;
        // Source and target flags differ, which shows that the modified flag does not travel with
        // the drill.
        gSlotModified[31] = 1;
        MoveDrillFromToArray(31, 5, {.allRows = allRows, .header = withHeader, .logo = false});
        QVERIFY(Snapshot(5).lines == Snapshot(31).lines);
        QVERIFY(Snapshot(5).objects == Snapshot(31).objects);
        QCOMPARE(gObjectTexts[5][2][1], QString("Go 1!"));
        QCOMPARE(gRinkInfo[5][kInfoOptions], gRinkInfo[31][kInfoOptions]);
        QCOMPARE(gFieldStrs[5][kRowDescription][kFieldText], gFieldStrs[31][kRowDescription][kFieldText]);
        // The size is copied in both rows; only the content and the sequence count depend on the
        // header option.
        QCOMPARE(gFieldInts[5][0][kHeaderSize], int16_t(4));
        QCOMPARE(gFieldInts[5][0][kHeaderContent], int16_t(withHeader ? 1 : 99));
        QCOMPARE(gFieldInts[5][0][kHeaderSequences], int16_t(withHeader ? 1 : 7));
        QCOMPARE(gFieldStrs[5][23][kFieldText], allRows ? gFieldStrs[31][23][kFieldText] : QString("kept"));
        QCOMPARE(gSlotModified[5], int16_t(0));
    }

    void moveCopiesTheLogoOnlyWhenTheSourceHasOne_data() {
        QTest::addColumn<QString>("logoState");
        QTest::addColumn<bool>("copied");
        // The state has a leading blank, the form in which it also comes back from a drill file,
        // so a plain comparison with "1" would miss this logo.
        QTest::newRow("logo") << " 1" << true;
        QTest::newRow("no logo") << "0" << false;
    }
    void moveCopiesTheLogoOnlyWhenTheSourceHasOne() {
        QFETCH(QString, logoState);
        QFETCH(bool, copied);
        gRinkInfo[31][kInfoLogoState] = logoState;
        gLogoImages[31] = QImage(4, 4, QImage::Format_RGB32);
        gLogoImages[31].fill(Qt::red);
        // The target has a picture of another colour, so "not copied" shows as blue and cannot be
        // confused with an empty image.
        gLogoImages[40] = QImage(2, 2, QImage::Format_RGB32);
        gLogoImages[40].fill(Qt::blue);
        MoveDrillFromToArray(31, 40, {.allRows = true, .header = true, .logo = true});
        QCOMPARE(gLogoImages[40].pixelColor(0, 0), copied ? QColor(Qt::red) : QColor(Qt::blue));
    }

    void eraseRinkErasesTheDrawingOfItsSlot() {
        FillDrill(76, 1);
        // The current slot is another one than the slot to erase. This proves that EraseRink works
        // on its argument and does not disturb the drill on screen.
        gCurrentSlot = 31;
        FillSequence(31, 1, 1);
        const SlotSnapshot current = Snapshot(31, true);
        gRinkInfo[76][kInfoLogoState] = " 1";
        gSlotModified[76] = 1;
        EraseRink(76);
        QCOMPARE(gRinkInfo[76][kInfoLogoState], QString("0"));
        for (int k = 1; k <= kMaxLines; ++k) QCOMPARE(gLines[76][k][kLineType], int16_t(0));
        QVERIFY(gFreeLinePoints[76][4].isEmpty());
        // Starts at 3 because records 1 and 2 receive the goals again.
        for (int k = 3; k <= kMaxObjects; ++k) QCOMPARE(gObjects[76][k][kObjType], int16_t(0));
        QVERIFY(gObjectTexts[76][2][1].isEmpty());
        // The goals are placed on the erased slot from its own goal positions.
        QCOMPARE(gObjects[76][1][kObjType], int16_t(kObjGoalLeft));
        QCOMPARE(gObjects[76][1][kObjX], int16_t(30));
        // The box reaches 14 to the right and 30 down from the goal's position: 30 + 14 = 44 and
        // 150 + 30 = 180.
        QCOMPARE(gObjects[76][1][kObjBoxRight], int16_t(44));
        QCOMPARE(gObjects[76][1][kObjBoxBottom], int16_t(180));
        QCOMPARE(gObjects[76][2][kObjType], int16_t(kObjGoalRight));
        QCOMPARE(gObjects[76][2][kObjY], int16_t(150));
        // The sheet, the modified flag and the slot on screen stay as they were.
        QCOMPARE(gFieldStrs[76][kRowTitle][kFieldText], QString("Triangle 1"));
        QCOMPARE(gSlotModified[76], int16_t(1));
        QVERIFY(Snapshot(31, true) == current);
    }

    // The default goals come from the rink information, rounded; goals placed
    // before are taken away with their angle.
    void positionGoalsFromRinkInfo() {
        // PositionGoals takes no argument and works on the current slot.
        gCurrentSlot = 31;
        SetObject(31, 5, kObjGoalBottom, 1, 1);
        gObjects[31][5][kObjAngle] = 30;
        // 24.4 is rounded to 24, which puts the right edge of the box at 24 + 14 = 38.
        gRinkInfo[31][kInfoLeftGoalX] = "24.4";
        gRinkInfo[31][kInfoLeftGoalY] = "96";
        // A coordinate of 0 means that this goal has no position, so record 2 stays empty although
        // its Y is given.
        gRinkInfo[31][kInfoRightGoalX] = "0";
        gRinkInfo[31][kInfoRightGoalY] = "96";
        PositionGoals();
        QCOMPARE(gObjects[31][5][kObjType], int16_t(0));
        QCOMPARE(gObjects[31][5][kObjAngle], int16_t(0));
        QCOMPARE(gObjects[31][1][kObjType], int16_t(kObjGoalLeft));
        QCOMPARE(gObjects[31][1][kObjX], int16_t(24));
        QCOMPARE(gObjects[31][1][kObjBoxRight], int16_t(38));
        QCOMPARE(gObjects[31][1][kObjBoxBottom], int16_t(126));
        QCOMPARE(gObjects[31][2][kObjType], int16_t(0));
    }

    // The left goal lacks its Y and is not placed, but the old goals in records 1 and 5 are
    // removed all the same. The right goal is still placed, in record 2 and not in the freed
    // record 1.
    void positionGoalsNeedsBothCoordinates() {
        gCurrentSlot = 31;
        gRinkInfo[31][kInfoLeftGoalX] = "30";
        gRinkInfo[31][kInfoLeftGoalY] = "0";
        gRinkInfo[31][kInfoRightGoalX] = "800";
        gRinkInfo[31][kInfoRightGoalY] = "150";
        SetObject(31, 1, kObjGoalTop, 1, 1);
        gObjects[31][1][kObjAngle] = 90;
        SetObject(31, 5, kObjGoalBottom, 1, 1);
        PositionGoals();
        QCOMPARE(gObjects[31][1][kObjType], int16_t(0));
        QCOMPARE(gObjects[31][1][kObjAngle], int16_t(0));
        QCOMPARE(gObjects[31][5][kObjType], int16_t(0));
        QCOMPARE(gObjects[31][2][kObjType], int16_t(kObjGoalRight));
    }

private:
    std::unique_ptr<DrillWorkspace> workspace_;
};

QTEST_MAIN(TestDrillStore)
#include "test_drill_store.moc"
