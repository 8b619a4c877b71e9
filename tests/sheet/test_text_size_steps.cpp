// The size steps of the text-format panel: the sheet texts' table of steps and
// limits, the size applied to a field, the description and several table cells,
// and the rink text that steps to the sizes its font really takes.
#include "sheet_fixture.h"

#include "model/number_text.h"
#include "platform/beep.h"
#include "sheet/default_practice_table.h"
#include "sheet/description.h"
#include "sheet/text_size_steps.h"

#include <QFontInfo>

using namespace pf;

namespace {
constexpr int kSlot = test::kFirstWorkArea;
}

// Covers the size steps in two layers: the bare calculation with SheetSizeStep and
// AppliedSheetSize, and the up and down buttons on the main window. A step starts from the number
// in the size box, not from the size of the text, so tests can type a value there before they
// step. The size shown and the size applied may differ. Sheet texts move by a fixed table, while a
// rink text takes the size that its font really gets. A refused step is told from an ignored one
// by BeepCount.
class TextSizeStepsTest : public QObject {
    Q_OBJECT
private slots:
    void sheetSteps_data();
    void sheetSteps();
    void stepOnAField();
    void stepOnTheDescription();
    void stepOnSeveralCells();
    void rinkTextSteps();
    void rinkTextBeingModified();
    void targetsThatNameNoText();
};

void TextSizeStepsTest::sheetSteps_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("shownAfter");  // empty: refused with a beep
    QTest::addColumn<int>("applied");
    // The applied size has a floor of 2 while the box may still show 1; from 1 there is no further
    // step down.
    QTest::newRow("2 down shows 1, applies 2") << "2" << false << "1" << 2;
    QTest::newRow("1 down is refused") << "1" << false << "" << 0;
    QTest::newRow("9 down gives 7") << "9" << false << "7" << 7;
    // A step is 2 points, but from 8 it goes down to 7 and not to 6; the row above reaches 7 from
    // 9 by the plain step.
    QTest::newRow("8 down gives 7") << "8" << false << "7" << 7;
    QTest::newRow("10 down gives 8") << "10" << false << "8" << 8;
    QTest::newRow("8 up gives 10") << "8" << true << "10" << 10;
    QTest::newRow("46 up gives 48") << "46" << true << "48" << 48;
    QTest::newRow("48 up is refused") << "48" << true << "" << 0;
    // The limit is tested on the size before the step: 47 is still below 48, so it may go on to
    // 49, while 48 itself is refused.
    QTest::newRow("47 up gives 49") << "47" << true << "49" << 49;
    QTest::newRow("not a number: down is refused") << "abc" << false << "" << 0;
    // Text that is no number reads as 0, so a step up gives 2 and a step down is refused.
    QTest::newRow("not a number: up shows 2") << "abc" << true << "2" << 2;
    // The box keeps the half, but a text gets a whole size: 14.5 is applied as 14, and 8.5 in the
    // next row as 8.
    QTest::newRow("12.5 up shows 14.5, applies 14") << "12.5" << true << "14.5" << 14;
    QTest::newRow("10.5 down shows 8.5, applies 8") << "10.5" << false << "8.5" << 8;
    // The box simply shows 99999 less 2, while the size applied is held at 1638.
    QTest::newRow("a typed size beyond a box is held") << "99999" << false << "99997" << 1638;
}

void TextSizeStepsTest::sheetSteps() {
    QFETCH(QString, shown);
    QFETCH(bool, up);
    QFETCH(QString, shownAfter);
    QFETCH(int, applied);
    const std::optional<double> next = SheetSizeStep(ReadNumber(shown), up);
    // An empty expected text stands for a refusal, which SheetSizeStep gives as no value. Such
    // rows end here; the beep on the window is checked in stepOnAField.
    QCOMPARE(next.has_value(), !shownAfter.isEmpty());
    if (!next) return;
    QCOMPARE(SizeBoxText(*next), shownAfter);
    // The applied size is worked out from the text as shown in the box, so the formatting and the
    // reading back are tested as well.
    QCOMPARE(AppliedSheetSize(ReadNumber(SizeBoxText(*next))), applied);

    // The same on the window, with the title field active.
    test::SheetFixture f;
    f.Focus(f.Field(3));
    f.SizeBox()->setText(shown);
    // The count keeps running, so it is compared with its value just before the step.
    const int beeps = BeepCount();
    up ? UpDown1_UpClick() : UpDown1_DownClick();
    QCOMPARE(BeepCount(), beeps);
    QCOMPARE(f.SizeBox()->text(), shownAfter);
    QCOMPARE(TheSheetRecord().tbText[3].fontSize, double(applied));
}

void TextSizeStepsTest::stepOnAField() {
    test::SheetFixture f;
    f.Focus(f.Field(3));
    QCOMPARE(f.SizeBox()->text(), QString("12"));
    UpDown1_UpClick();
    QCOMPARE(f.SizeBox()->text(), QString("14"));
    // On screen the font is scaled with the form, while the record below holds the plain 14.
    QCOMPARE(f.Field(3)->font().pointSizeF(), 14.0 * f.form->Scale());
    QCOMPARE(int(gTextTarget), 3);
    int16_t slot = kSlot;
    StoreDisplayedArray(slot);
    QCOMPARE(int(gFieldInts[kSlot][3][kBoxFontSize]), 14);
    // A refused step changes nothing, the size box included.
    f.SizeBox()->setText("48");
    const int beeps = BeepCount();
    UpDown1_UpClick();
    QCOMPARE(BeepCount(), beeps + 1);
    QCOMPARE(f.SizeBox()->text(), QString("48"));
    // The field is still at 14 although the box says 48: a refused step does not apply the typed
    // number either.
    QCOMPARE(f.Field(3)->font().pointSizeF(), 14.0 * f.form->Scale());
}

void TextSizeStepsTest::stepOnTheDescription() {
    test::SheetFixture f;
    // The sizes are in half points: "Pa" is 10 points and "sse" 15.
    f.Description()->SetTextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Pa\\fs30 sse\\par}");
    f.Focus(f.Description());
    f.Description()->selectAll();
    QCOMPARE(f.SizeBox()->text(), QString("10"));  // a mixed selection shows 10
    gDescChanged = 0;
    UpDown1_UpClick();
    // The step counts from the 10 in the box, so both runs end at 12; the second one shrinks from
    // 15 although the button was up.
    QCOMPARE(f.Description()->SelFontSize(), std::optional<double>(12));
    QCOMPARE(int(gDescChanged), 1);
}

void TextSizeStepsTest::stepOnSeveralCells() {
    test::SheetFixture f;
    SetFlexGridDefaults();
    InitFlexGrid();
    FlexGrid* grid = f.Grid();
    grid->setCurrentCell(4, 2);
    grid->setRangeSelected(QTableWidgetSelectionRange(4, 2, 6, 4), true);
    UpDown1_DownClick();
    QCOMPARE(f.SizeBox()->text(), QString("8"));
    for (int r = 4; r <= 6; ++r)
        for (int c = 2; c <= 4; ++c) {
            grid->SetRow(r);
            grid->SetCol(c);
            QCOMPARE(grid->CellFontSize(), 8.0);
        }
    // The column is still 4 from the loop, so this is the cell right below the selected block, and
    // it keeps its 10 points.
    grid->SetRow(7);
    QCOMPARE(grid->CellFontSize(), 10.0);
}

void TextSizeStepsTest::rinkTextSteps() {
    test::SheetFixture f;
    gCurKind = kObjText;
    f.Request(c_ModeObjectArmed);
    QLineEdit* entry = f.form->Text1;
    // QFontInfo tells the size the font really got, which may differ from the size asked for; the
    // box must show that real size.
    const double before = QFontInfo(entry->font()).pointSizeF();
    UpDown1_UpClick();
    const double after = QFontInfo(entry->font()).pointSizeF();
    QVERIFY(after > before);
    QCOMPARE(ReadNumber(f.SizeBox()->text()), after);
    // Placing: no object, no flag.
    QCOMPARE(int(gSlotModified[kSlot]), 0);
    // Stepping down never asks for less than 3 points.
    QFont font = entry->font();
    // From 3.5 a step down stops at 3, the smallest size. A further step finds nothing smaller and
    // leaves even the text of the box alone.
    font.setPointSizeF(3.5);
    entry->setFont(font);
    UpDown1_DownClick();
    QCOMPARE(QFontInfo(entry->font()).pointSizeF(), 3.0);
    f.SizeBox()->setText("unchanged");
    UpDown1_DownClick();
    QCOMPARE(f.SizeBox()->text(), QString("unchanged"));
}

void TextSizeStepsTest::rinkTextBeingModified() {
    test::SheetFixture f;
    // A reference to the live record, so the values read after the steps are the ones the program
    // stored.
    auto& object = gObjects[kSlot][3];
    object[kObjType] = kObjText;
    object[kObjX] = 100;
    object[kObjY] = 60;
    object[kObjBoxLeft] = 100;
    object[kObjBoxTop] = 60;
    object[kObjBoxRight] = 130;
    object[kObjBoxBottom] = 70;
    object[kObjSize] = 10;
    object[kObjFontSize] = 1000;
    object[kObjTextNo] = 1;
    gObjectTexts[kSlot][1][kTextFontName] = "Arial";
    gObjectTexts[kSlot][1][kTextBody] = "Zone de tir";
    gSelectedNo = 3;
    gEditState = c_ModeObjectSelected;
    f.Request(c_ModeModify);
    gSlotModified[kSlot] = 0;
    const int widthBefore = object[kObjBoxRight] - object[kObjBoxLeft];
    for (int k = 0; k < 4; ++k) UpDown1_UpClick();
    const double size = QFontInfo(f.form->Text1->font()).pointSizeF();
    QVERIFY(size > 10);
    // One real size is stored twice: 12.75 points, for example, would be 1275 in hundredths and 13
    // as the whole size.
    QCOMPARE(int(object[kObjFontSize]), int(std::nearbyint(size * 100)));
    QCOMPARE(int(object[kObjSize]), int(std::nearbyint(size)));
    QCOMPARE(int(gSlotModified[kSlot]), 1);
    QCOMPARE(int(gTextNo), 1);
    // The box grows from its unchanged left and top; the stored font name stays.
    QCOMPARE(int(object[kObjBoxLeft]), 100);
    QCOMPARE(int(object[kObjBoxTop]), 60);
    QVERIFY(object[kObjBoxRight] - object[kObjBoxLeft] > widthBefore);
    QVERIFY(object[kObjBoxBottom] > 60);
    QCOMPARE(gObjectTexts[kSlot][1][kTextFontName], QString("Arial"));
    f.Request(c_ModeIdle);
}

void TextSizeStepsTest::targetsThatNameNoText() {
    test::SheetFixture f;
    // From 10 a step would be possible both ways, so an unchanged box without a beep means that
    // these targets are passed over, not refused.
    for (int16_t target : {int16_t(100), int16_t(1001), int16_t(2000)}) {
        gTextTarget = target;
        f.SizeBox()->setText("10");
        const int beeps = BeepCount();
        UpDown1_UpClick();
        UpDown1_DownClick();
        QCOMPARE(f.SizeBox()->text(), QString("10"));
        QCOMPARE(BeepCount(), beeps);
    }
    gTextTarget = 0;
}

QTEST_MAIN(TextSizeStepsTest)
#include "test_text_size_steps.moc"
