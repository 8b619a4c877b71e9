// The text-format panel on the main window: what it shows for each kind of
// active text, and bold, italic, underline, font and colour applied to the
// description's selection, a sheet field, a header box, the table cells and
// the rink text.
#include "edit_state_names.h"
#include "sheet_fixture.h"
#include "tutorial_gate_fixture.h"

#include "core/call_trace.h"
#include "editor/editor_state.h"
#include "platform/picture_box.h"
#include "drills/drill_save.h"
#include "sheet/default_practice_table.h"
#include "sheet/description.h"
#include "sheet/text_format_panel.h"
#include "tutorial/tutorial_player.h"

using namespace pf;

namespace {

constexpr int kSlot = test::kFirstWorkArea;

// The body chooses from the tables set up here: \f0 is Arial, \f1 Courier New, and \cf1 red. The
// colour table starts with an empty entry, so \cf0 is the default colour.
void SetDescription(RichTextBox* box, const QString& body) {
    box->SetTextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                    "{\\colortbl;\\red255\\green0\\blue0;}" + body + "}");
}

// A text object on the rink, the one selected: record 3, its text in record 1.
void SelectTextObject() {
    gObjects[kSlot][3][kObjType] = kObjText;
    gObjects[kSlot][3][kObjX] = 100;
    gObjects[kSlot][3][kObjY] = 60;
    gObjects[kSlot][3][kObjBoxLeft] = 100;
    gObjects[kSlot][3][kObjBoxTop] = 60;
    gObjects[kSlot][3][kObjSize] = 10;
    // The font size is kept in hundredths of a point, so 1000 goes with the whole size 10 in
    // kObjSize.
    gObjects[kSlot][3][kObjFontSize] = 1000;
    gObjects[kSlot][3][kObjTextNo] = 1;
    gObjectTexts[kSlot][1][kTextFontName] = "Arial";
    gObjectTexts[kSlot][1][kTextBody] = "Zone";
    // Record 2 belongs to no object set up here; it is there so that a font written to the wrong
    // record would show.
    gObjectTexts[kSlot][2][kTextFontName] = "Courier new";
    gSelectedNo = 3;
}

}  // namespace

// Works the panel in both directions on the main window: what it shows once a text becomes active,
// and where a choice made in it ends up. gTextTarget says which text is active and so where a
// style, font or colour goes. A test therefore focuses a text or requests an edit mode first, then
// clears gSlotModified or gDescChanged, so that the flag it reads afterwards comes from the panel
// action alone. Stored values are read after StoreDisplayedArray for sheet fields, and directly
// from gObjects and gObjectTexts for rink texts.
class TextFormatPanelTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheDescriptionSelection_data();
    void showsTheDescriptionSelection();
    void showsASheetField();
    void colourNotAmongTheSixteenShowsBlack();
    void styleOnAField();
    void colourOnAFieldKeepsTheFocusOnTheList();
    void fontOnTheDescriptionMarksItChanged();
    void fontWhileFillingIsNotApplied();
    void formatsOnSeveralCells();
    void placingARinkTextChangesOnlyTheEntryBox();
    void modifyingARinkTextStoresAtOnce();
    void targetsThatNameNoText_data();
    void targetsThatNameNoText();
    void closeLabelAsksTheTutorial();
    void keysGoToTheRink();
};

void TextFormatPanelTest::showsTheDescriptionSelection_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("colour");
    // RTF gives sizes in half points, so \fs28 is shown as 14.
    QTest::newRow("one format") << "\\f1\\fs28\\b\\cf1 Passe" << true << "Courier New" << "14" << "Rouge";
    // Bold on only a part of the selection leaves the box unchecked.
    QTest::newRow("half bold") << "\\f0\\fs20 Pa\\b sse" << false << "Arial" << "10" << "Noir";
    QTest::newRow("mixed fonts") << "\\f0\\fs24 Pa\\f1 sse" << false << "Arial" << "12" << "Noir";
    QTest::newRow("mixed sizes") << "\\f1\\fs20 Pa\\fs40 sse" << false << "Courier New" << "10" << "Noir";
    // The first run is red, yet Noir is shown, so the colour is not simply taken from the start of
    // the selection.
    QTest::newRow("mixed colours") << "\\f0\\fs20\\cf1 Pa\\cf0 sse" << false << "Arial" << "10" << "Noir";
}

void TextFormatPanelTest::showsTheDescriptionSelection() {
    QFETCH(QString, body);
    QFETCH(bool, bold);
    QFETCH(QString, font);
    QFETCH(QString, size);
    QFETCH(QString, colour);
    test::SheetFixture f;
    SetDescription(f.Description(), body);
    f.Focus(f.Description());
    // The selection is made after the focus, so the panel has to follow a change of selection in a
    // text that is already active.
    f.Description()->selectAll();
    QCOMPARE(f.Check("Bold")->isChecked(), bold);
    QCOMPARE(f.form->FontList->currentText(), font);
    QCOMPARE(f.SizeBox()->text(), size);
    QCOMPARE(f.Combo("TextColorCombo")->currentText(), colour);
    // The sheet layout of the panel, with its colour list.
    QCOMPARE(f.Ctl("TextConfigFrame")->geometry(), QRect(5, 23, 260, 90));
    QVERIFY(!f.Ctl("TextColorCombo")->isHidden());
    QVERIFY(f.Ctl("TextConfgExit")->isHidden());
}

void TextFormatPanelTest::showsASheetField() {
    test::SheetFixture f;
    f.Focus(f.Field(3));
    QVERIFY(f.PanelShown());
    QVERIFY(f.Check("Bold")->isChecked());  // the template's title is bold
    QVERIFY(!f.Check("Italic")->isChecked());
    QCOMPARE(f.form->FontList->currentText(), QString("Arial"));
    QCOMPARE(f.SizeBox()->text(), QString("12"));
}

void TextFormatPanelTest::colourNotAmongTheSixteenShowsBlack() {
    test::SheetFixture f;
    // Colours hold red in the lowest byte, so this is full blue and green without red. The list's
    // Aqua is 0xFFFF06, six steps of red away, and a near match is not enough.
    TheSheetRecord().tbText[3].foreColor = 0xFFFF00;
    f.Focus(f.Field(3));
    QCOMPARE(f.Combo("TextColorCombo")->currentText(), QString("Noir"));
    // The focus goes to another field first, so that coming back to field 3 activates it anew and
    // fills the panel from the changed record.
    f.Focus(f.Field(2));
    TheSheetRecord().tbText[3].foreColor = 0xFFFF06;
    f.Focus(f.Field(3));
    QCOMPARE(f.Combo("TextColorCombo")->currentText(), QString("Aqua"));
}

void TextFormatPanelTest::styleOnAField() {
    test::SheetFixture f;
    f.Focus(f.Field(3));
    // Cleared after the field has become active, so the 1 expected below can only come from the
    // style press.
    gSlotModified[kSlot] = 0;
    f.PressStyle("Underline");
    QVERIFY(f.Check("Underline")->isChecked());
    QVERIFY(f.Field(3)->font().underline());
    // Pressing a style hands the focus back to the field, so the user can go on typing; the target
    // stays 3.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Field(3)));
    QCOMPARE(int(gTextTarget), 3);
    QCOMPARE(int(gSlotModified[kSlot]), 1);
    // Stored with the drill, and kept through a quick redisplay.
    RedisplayWorkArea(SheetRefill::FieldsOnly(), DrillBoxAfter::Shown, RinkSurface::Kept);
    QVERIFY(f.Field(3)->font().underline());
    int16_t slot = kSlot;
    StoreDisplayedArray(slot);
    // A style that is on is stored as -1, not 1; off is 0.
    QCOMPARE(int(gFieldInts[kSlot][3][kTextUnderline]), -1);
    f.PressStyle("Underline");
    QVERIFY(!f.Check("Underline")->isChecked());
    QVERIFY(!f.Field(3)->font().underline());
}

void TextFormatPanelTest::colourOnAFieldKeepsTheFocusOnTheList() {
    test::SheetFixture f;
    f.Focus(f.Field(3));
    // The list takes the focus before the choice, yet field 3 stays the active text and receives
    // the colour. Unlike a style press, the choice leaves the focus where it is.
    f.Focus(f.Combo("TextColorCombo"));
    f.Choose(f.Combo("TextColorCombo"), 12);  // Bleu
    QCOMPARE(f.Field(3)->palette().color(QPalette::Text), QColor(0, 0, 255));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Combo("TextColorCombo")));
    int16_t slot = kSlot;
    StoreDisplayedArray(slot);
    // The record keeps a colour as three separate numbers, so blue is stored as 0, 0, 255.
    QCOMPARE((QList<int>{gFieldInts[kSlot][3][kTextRed], gFieldInts[kSlot][3][kTextGreen], gFieldInts[kSlot][3][kTextBlue]}),
             (QList<int>{0, 0, 255}));
}

void TextFormatPanelTest::fontOnTheDescriptionMarksItChanged() {
    test::SheetFixture f;
    SetDescription(f.Description(), "\\f0\\fs20 Passe");
    f.Focus(f.Description());
    f.Description()->selectAll();
    // The description has a change flag of its own beside the slot's; both are cleared after the
    // text is loaded and selected, and both must be set by the font choice.
    gDescChanged = 0;
    gSlotModified[kSlot] = 0;
    f.Choose(f.form->FontList, f.form->FontList->findText("DejaVu Serif"));
    QCOMPARE(f.Description()->SelFontName(), std::optional<QString>("DejaVu Serif"));
    QCOMPARE(int(gDescChanged), 1);
    QCOMPARE(int(gSlotModified[kSlot]), 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Description()));
}

void TextFormatPanelTest::fontWhileFillingIsNotApplied() {
    test::SheetFixture f;
    f.Focus(f.Field(3));
    {
        // While this object lives, a change of the font list counts as the panel being filled, not
        // as the user's choice. The inner braces end its life before the record is checked, and
        // even the direct FontList_Click leaves the field in Arial.
        TextPanelFilling filling;
        f.form->FontList->setCurrentText("DejaVu Serif");
        FontList_Click();
    }
    QCOMPARE(TheSheetRecord().tbText[3].fontName, QString("Arial"));
}

void TextFormatPanelTest::formatsOnSeveralCells() {
    test::SheetFixture f;
    SetFlexGridDefaults();
    InitFlexGrid();
    FlexGrid* grid = f.Grid();
    grid->setCurrentCell(3, 2);
    // Rows 3 to 5 and columns 2 to 3 make six selected cells, with (3, 2) as the current one that
    // the cell editor stands for.
    grid->setRangeSelected(QTableWidgetSelectionRange(3, 2, 5, 3), true);
    f.PressStyle("Bold");
    f.Choose(f.Combo("TextColorCombo"), 9);  // Rouge
    f.Choose(f.form->FontList, f.form->FontList->findText("DejaVu Sans Mono"));
    QVERIFY(f.CellEditor()->font().bold());
    // Ending the edit writes the editor back into the table, so the formats are compared after
    // CheckTextBoxExit and not before.
    f.CellEditor()->setText("cell");
    CheckTextBoxExit();
    for (int r = 3; r <= 5; ++r)
        for (int c = 2; c <= 3; ++c) {
            // The Cell... calls read the cell set by SetRow and SetCol, so both are set before
            // each comparison.
            grid->SetRow(r);
            grid->SetCol(c);
            QVERIFY2(grid->CellFontBold(), qPrintable(QString("bold %1,%2").arg(r).arg(c)));
            // Rouge is 0xFF because red is the lowest byte.
            QCOMPARE(grid->CellForeColor(), 0xFF);
            // The font goes to the current cell only.
            QCOMPARE(grid->CellFontName(), QString(r == 3 && c == 2 ? "DejaVu Sans Mono" : "times new roman"));
        }
}

void TextFormatPanelTest::placingARinkTextChangesOnlyTheEntryBox() {
    test::SheetFixture f;
    // The kind is set before the mode is requested, so that it is a text that gets armed. For a
    // rink text gTextTarget stays 0, and the panel then works on the entry box Text1.
    gCurKind = kObjText;
    f.Request(c_ModeObjectArmed);
    QCOMPARE(int(gTextTarget), 0);
    gSlotModified[kSlot] = 0;
    f.PressStyle("Italic");
    QVERIFY(f.form->Text1->font().italic());
    QVERIFY(f.Check("Italic")->isChecked());
    f.Choose(f.form->FontList, f.form->FontList->findText("DejaVu Serif"));
    QCOMPARE(f.form->Text1->font().family(), QString("DejaVu Serif"));
    // No object has been placed yet, so there is nothing in the slot to mark as changed.
    QCOMPARE(int(gSlotModified[kSlot]), 0);
}

void TextFormatPanelTest::modifyingARinkTextStoresAtOnce() {
    test::SheetFixture f;
    SelectTextObject();
    // The state is set by hand to match the selected number, since Modify is requested here from a
    // selected object.
    gEditState = c_ModeObjectSelected;
    f.Request(c_ModeModify);
    QCOMPARE(gEditState, c_ModeModifyObject);
    gSlotModified[kSlot] = 0;
    f.PressStyle("Bold");
    // The style goes straight into the object's record, with no StoreDisplayedArray in between as
    // a sheet field needs.
    QCOMPARE(int(gObjects[kSlot][3][kObjBold]), -1);
    QCOMPARE(int(gSlotModified[kSlot]), 1);
    // The changed text is drawn with its selection marks: taken away, the rink
    // is the drill's own picture.
    const QImage marked = f.form->SheetRinkBox()->Canvas().Picture();
    RemoveHighlight();
    const QImage unmarked = f.form->SheetRinkBox()->Canvas().Picture();
    // A fresh drawing has to equal the picture left by RemoveHighlight. The next check makes sure
    // that marks were there at all; without it, a highlight that was never drawn would pass too.
    RedrawRink();
    QCOMPARE(f.form->SheetRinkBox()->Canvas().Picture(), unmarked);
    QVERIFY(unmarked != marked);
    // The marks are put back, so the second press starts from the same picture as the first, with
    // the object highlighted.
    HighlightSelected(gEditState, gSelectedNo, true);
    f.PressStyle("Bold");
    QCOMPARE(int(gObjects[kSlot][3][kObjBold]), 0);
    f.Choose(f.form->FontList, f.form->FontList->findText("DejaVu Serif"));
    QCOMPARE(gObjectTexts[kSlot][1][kTextFontName], QString("DejaVu Serif"));
    // Only its own text record takes the font.
    QCOMPARE(gObjectTexts[kSlot][2][kTextFontName], QString("Courier new"));
    f.Request(c_ModeIdle);
}

void TextFormatPanelTest::targetsThatNameNoText_data() {
    QTest::addColumn<int>("target");
    // Both numbers lie outside the sheet fields: header boxes count up from 100, so box 5 is 105,
    // and 1001 stands for the cell-size controls.
    QTest::newRow("100") << 100;
    QTest::newRow("1001") << 1001;
}

void TextFormatPanelTest::targetsThatNameNoText() {
    QFETCH(int, target);
    test::SheetFixture f;
    // A copy, not a reference, so that it keeps the old font and colour while the live record
    // could change.
    const SheetRecord before = TheSheetRecord();
    gTextTarget = int16_t(target);
    gSlotModified[kSlot] = 0;
    Bold_MouseDown();
    f.form->FontList->setCurrentText("DejaVu Serif");
    // Called directly as well, so the handler runs whether or not setting the text of the list
    // triggers it.
    FontList_Click();
    f.Combo("TextColorCombo")->setCurrentIndex(3);
    TextColorCombo_Click();
    QCOMPARE(int(gSlotModified[kSlot]), 0);
    QCOMPARE(TheSheetRecord().tbText[3].fontName, before.tbText[3].fontName);
    QCOMPARE(TheSheetRecord().tbText[3].foreColor, before.tbText[3].foreColor);
    // The target is a global that was set by hand, so it is taken back to 0 before the next row
    // starts.
    gTextTarget = 0;
}

void TextFormatPanelTest::closeLabelAsksTheTutorial() {
    test::SheetFixture f;
    gCurKind = kObjText;
    f.Request(c_ModeObjectArmed);
    {
        // A step that lets only a neighbouring action through.
        const test::TutorialStepOnShow tutorial({82, 0}, {136, 0});
        TextConfgExit_Click();
        QCOMPARE(gEditState, c_ModeObjectArmed);
    }
    QTest::mouseClick(static_cast<QWidget*>(f.Ctl("TextConfgExit")), Qt::LeftButton);
    QCOMPARE(gEditState, c_ModeIdle);
}

void TextFormatPanelTest::keysGoToTheRink() {
    test::SheetFixture f;
    f.Focus(f.Field(3));
    // Moving to a box of the panel does not end the edit, so field 3 is still the active text when
    // Esc is pressed there.
    f.Focus(f.Check("Italic"));
    // Esc in a box of the panel acts as on the rink: the edit ends.
    QTest::keyClick(f.Check("Italic"), Qt::Key_Escape);
    QCOMPARE(int(gTextTarget), 0);
}

QTEST_MAIN(TextFormatPanelTest)
#include "test_text_format_panel.moc"
