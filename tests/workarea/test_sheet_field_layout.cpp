// The field loop by mode: which labels, boxes and rule lines a sheet shows, how
// they are locked, formatted and filled, and what is written back to the slot.
#include "workarea/sheet_field_layout.h"
#include "workarea/work_area_state.h"

#include <QFontDatabase>
#include <QtTest>

using namespace pf;

namespace {

// A sheet with every field visible and enabled, the first twenty in two bands:
// fields 1 to 9 at the top (label and box top 8), 10 to 20 lower (top 100).
FieldRecords TypicalRows() {
    FieldRecords rows;
    for (int n = 1; n <= kSheetFieldCount; ++n) {
        FieldRecord& r = rows[n];
        r.ints[1] = r.ints[2] = r.ints[12] = r.ints[13] = 1;
        // Fields from 21 on share the top band's position because they are the section header
        // fields, which take that band's place when shown. The practice rows below put the band's
        // limit between tops 31 and 32.
        const int16_t top = (n <= 9 || n >= 21) ? 8 : 100;
        r.ints[3] = 5;
        r.ints[4] = top;
        r.ints[5] = 10;
        r.ints[14] = 60;
        r.ints[15] = top;
        r.ints[16] = 9;
        r.ints[23] = 150;
        r.ints[24] = 20;
        // Marks the alignment as already set, so a layout keeps the stored one;
        // oldSlotGetsAlignment clears it to get the defaults.
        r.ints[28] = 1;
        r.strs[1] = "Arial";
        r.strs[2] = QString("Label %1").arg(n);
        r.strs[3] = "Arial";
        r.strs[4] = QString("Text %1").arg(n);
        // The rule runs under the box, from its left edge at 60 to its right edge at 60 + 150 =
        // 210, at the box's top plus its height of 20.
        r.rule = {0, 1, 60, int16_t(top + 20), 210, int16_t(top + 20)};
    }
    return rows;
}

// The starting point for the tests: an idle drill sheet showing the first sequence. Each test
// changes just the members it is about.
FieldLayoutContext Drill() {
    FieldLayoutContext c;
    c.editState = c_ModeIdle;
    c.contentCode = 1;
    c.slot = 31;
    return c;
}

}  // namespace

// Each test calls LayoutSheetFields on rows from TypicalRows and looks at two results: the
// controls, and the rows themselves, which the layout may correct.
class TestSheetFieldLayout : public QObject {
    Q_OBJECT
private slots:
    void visibilityByMode_data();
    void visibilityByMode();
    void locksByMode_data();
    void locksByMode();
    void sectionHeaderFlag_data();
    void sectionHeaderFlag();
    void defaultsWrittenBack();
    void farRightBoxStaysHidden();
    void oldSlotGetsAlignment();
    void textsOfLaterSequenceAndImport();
    void quickFormKeepsTexts();
    void categoryPickers();
    void descriptionUsesRichTextBox();
};

void TestSheetFieldLayout::visibilityByMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("headSectOn");
    QTest::addColumn<int>("practHeaderOn");
    QTest::addColumn<bool>("rinkShown");
    QTest::addColumn<int>("collectInfo");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("labelShown");
    QTest::addColumn<bool>("boxShown");
    QTest::addColumn<bool>("ruleShown");

    // Drill editing: the columns decide; fields 21 to 25 never show.
    QTest::newRow("drill top band") << 1 << 31 << 0 << 0 << true << 0 << 3 << 8 << true << true << true;
    QTest::newRow("drill lower field") << 1 << 31 << 0 << 0 << true << 0 << 12 << 100 << true << true << true;
    QTest::newRow("drill section header field") << 1 << 31 << 1 << 0 << true << 0 << 22 << 8 << false << false << false;
    // Collection info covers the top band, so the fields there give way while the lower ones in
    // the next row stay.
    QTest::newRow("drill collection info, top") << 1 << 31 << 0 << 0 << true << 1 << 3 << 8 << false << false << false;
    QTest::newRow("drill collection info, lower") << 1 << 31 << 0 << 0 << true << 1 << 12 << 100 << true << true << true;
    // Import review lays out like drill editing.
    QTest::newRow("import top band") << 13 << 76 << 0 << 0 << true << 0 << 3 << 8 << true << true << true;
    QTest::newRow("import section header field") << 13 << 76 << 0 << 0 << true << 0 << 21 << 8 << false << false << false;
    // Practice section with section headers on: the header replaces the top band.
    QTest::newRow("practice headers on, top") << 11 << 5 << 1 << 0 << true << 0 << 3 << 8 << false << false << false;
    QTest::newRow("practice headers on, header") << 11 << 5 << 1 << 0 << true << 0 << 22 << 8 << true << true << true;
    QTest::newRow("practice headers on, lower") << 11 << 5 << 1 << 0 << true << 0 << 12 << 100 << true << true << true;
    // The two tops on either side of the limit: with section headers on, a field at 31 belongs to
    // the replaced top band and one at 32 does not.
    QTest::newRow("practice label top 31") << 11 << 5 << 1 << 0 << true << 0 << 4 << 31 << false << false << false;
    QTest::newRow("practice label top 32") << 11 << 5 << 1 << 0 << true << 0 << 4 << 32 << true << true << true;
    // Section headers off: the top band goes with the rink.
    QTest::newRow("practice headers off, top") << 11 << 5 << 0 << 0 << true << 0 << 3 << 8 << true << true << true;
    QTest::newRow("practice headers off, header") << 11 << 5 << 0 << 0 << true << 0 << 22 << 8 << false << false << false;
    // Without the rink the label and box are hidden but the rule line stays, the one row where the
    // three differ.
    QTest::newRow("practice no rink, top: rule kept") << 11 << 5 << 0 << 0 << false << 0 << 3 << 8 << false << false << true;
    // The practice header section: both bands follow their columns.
    QTest::newRow("practice header, top") << 11 << 1 << 0 << 1 << true << 0 << 3 << 8 << true << true << true;
    QTest::newRow("practice header, header") << 11 << 1 << 0 << 1 << true << 0 << 22 << 8 << true << true << true;
}

void TestSheetFieldLayout::visibilityByMode() {
    QFETCH(int, mode);
    QFETCH(int, slot);
    QFETCH(int, headSectOn);
    QFETCH(int, practHeaderOn);
    QFETCH(bool, rinkShown);
    QFETCH(int, collectInfo);
    QFETCH(int, field);
    QFETCH(int, top);
    FieldRecords rows = TypicalRows();
    // Label and box move together; the rule line keeps the position given by TypicalRows.
    rows[field].ints[4] = rows[field].ints[15] = top;
    FieldLayoutContext c = Drill();
    c.editState = EditState(mode);
    c.slot = slot;
    c.practHeaderOn = practHeaderOn;
    c.rinkShown = rinkShown;
    c.collectInfoShown = collectInfo != 0;
    c.currentSection = slot;
    // The flag comes from the real function with content code 1, so these rows check it together
    // with the field loop, as a redisplay would combine them.
    c.sectionHeaderShown = SectionHeaderShown(EditState(mode), headSectOn, rinkShown, slot, practHeaderOn, 1);
    SheetControls controls;
    // Labels start visible, so a hidden label in the result shows that the loop hid it.
    for (auto& l : controls.lbText) l.visible = true;
    LayoutSheetFields(rows, c, controls);
    QTEST(controls.lbText[field].visible, "labelShown");
    QTEST(controls.tbText[field].visible, "boxShown");
    QTEST(controls.Line1[field].visible, "ruleShown");
    QCOMPARE(controls.lbText[field].enabled, controls.lbText[field].visible);
}

void TestSheetFieldLayout::locksByMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("importReview");
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("locked");

    // The column "before" holds the opposite of the expected lock wherever the mode decides, so a
    // loop that did not touch the box would fail. The two "keeps" rows start both ways to show
    // that the lock is left alone.
    QTest::newRow("drill seq 1 title") << 1 << 1 << 1 << 0 << 3 << true << false;
    // In later sequences the category is taken over from the first one, so it can't be typed here.
    QTest::newRow("drill seq 2 category") << 1 << 2 << 1 << 0 << 1 << false << true;
    QTest::newRow("drill other field keeps lock") << 1 << 2 << 1 << 0 << 5 << true << true;
    QTest::newRow("drill other field keeps unlock") << 1 << 2 << 1 << 0 << 5 << false << false;
    QTest::newRow("import seq 1 title") << 13 << 1 << 1 << 0 << 3 << true << false;
    QTest::newRow("practice import review") << 11 << 1 << 4 << 1 << 5 << false << true;
    QTest::newRow("practice later seq title") << 11 << 2 << 4 << 0 << 3 << false << true;
    // Field 19 is locked in practice mode for the first section as well as later ones, whatever
    // the sequence.
    QTest::newRow("practice later seq lines-only") << 11 << 2 << 4 << 0 << 19 << false << true;
    QTest::newRow("practice first seq title") << 11 << 1 << 4 << 0 << 3 << true << false;
    QTest::newRow("practice other field") << 11 << 2 << 4 << 0 << 7 << true << false;
    QTest::newRow("practice section 1 lines-only") << 11 << 1 << 1 << 0 << 19 << false << true;
    // Section 1 differs from section 4 above: its title stays open even with content code 2.
    QTest::newRow("practice section 1 title") << 11 << 2 << 1 << 0 << 3 << true << false;
}

void TestSheetFieldLayout::locksByMode() {
    QFETCH(int, mode);
    QFETCH(int, content);
    QFETCH(int, section);
    QFETCH(int, importReview);
    QFETCH(int, field);
    QFETCH(bool, before);
    FieldRecords rows = TypicalRows();
    FieldLayoutContext c = Drill();
    c.editState = EditState(mode);
    c.contentCode = content;
    c.currentSection = section;
    c.practImportReview = importReview != 0;
    SheetControls controls;
    controls.tbText[field].locked = before;
    LayoutSheetFields(rows, c, controls);
    QTEST(controls.tbText[field].locked, "locked");
}

void TestSheetFieldLayout::sectionHeaderFlag_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("headSectOn");
    QTest::addColumn<bool>("rinkShown");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("practHeaderOn");
    QTest::addColumn<int>("content");
    QTest::addColumn<bool>("shown");
    // The other inputs all favour showing the header, so it is the mode alone that prevents it.
    QTest::newRow("drill mode never") << 1 << 1 << true << 1 << 1 << 1 << false;
    QTest::newRow("headers on with rink") << 11 << 1 << true << 5 << 0 << 1 << true;
    QTest::newRow("headers on without rink") << 11 << 1 << false << 5 << 0 << 1 << false;
    // Content code 0, an empty section, shows the header even without a rink; with content code 1
    // in the row above, the missing rink hides it.
    QTest::newRow("headers on, empty section") << 11 << 1 << false << 5 << 0 << 0 << true;
    // With the practice header on, slot 1 shows it although section headers are off and there is
    // no rink.
    QTest::newRow("practice header section") << 11 << 0 << false << 1 << 1 << 99 << true;
    QTest::newRow("headers off") << 11 << 0 << true << 5 << 0 << 1 << false;
}

void TestSheetFieldLayout::sectionHeaderFlag() {
    QFETCH(int, mode);
    QFETCH(int, headSectOn);
    QFETCH(bool, rinkShown);
    QFETCH(int, slot);
    QFETCH(int, practHeaderOn);
    QFETCH(int, content);
    QTEST(SectionHeaderShown(EditState(mode), headSectOn, rinkShown, slot, practHeaderOn, content), "shown");
}

void TestSheetFieldLayout::defaultsWrittenBack() {
    FieldRecords rows = TypicalRows();
    // Zero sizes and empty font names stand for values that were not stored. The layout has to
    // fill them in the rows too, so that they are saved with the slot.
    rows[5].ints[5] = 0;     // label size
    rows[5].ints[16] = 0;    // text size
    rows[5].ints[23] = 1;    // width
    rows[5].strs[1].clear();
    rows[5].strs[3].clear();
    FieldLayoutContext c = Drill();
    c.formScale = 1.5f;
    SheetControls controls;
    LayoutSheetFields(rows, c, controls);
    QCOMPARE(rows[5].ints[5], int16_t(8));
    QCOMPARE(rows[5].ints[16], int16_t(9));
    // The narrow width is left as it was in the row, although the box shown is 2 wide at this
    // scale.
    QCOMPARE(rows[5].ints[23], int16_t(1));
    QCOMPARE(rows[5].strs[1], QString("Arial"));
    QCOMPARE(rows[5].strs[3], QString("Arial"));
    // Font sizes use the default just filled in times the form scale: 8 * 1.5 = 12 for the label
    // and 9 * 1.5 = 13.5 for the text.
    QCOMPARE(controls.lbText[5].font.size, 12.0);
    QCOMPARE(controls.tbText[5].font.size, 13.5);
    QCOMPARE(controls.tbText[5].width, 2);
    // The box shows in a font the screen has: the stored one or its stand-in.
    QVERIFY(QFontDatabase::families().contains(controls.tbText[5].font.name, Qt::CaseInsensitive));
    QCOMPARE(controls.lbText[5].caption, QString("Label 5"));
}

void TestSheetFieldLayout::farRightBoxStaysHidden() {
    FieldRecords rows = TypicalRows();
    // One past the limit of 1800. The box is hidden, and its visible column is cleared in the row
    // as well.
    rows[6].ints[14] = 1801;
    SheetControls controls;
    LayoutSheetFields(rows, Drill(), controls);
    QVERIFY(!controls.tbText[6].visible);
    QCOMPARE(rows[6].ints[12], int16_t(0));
    // Back within the limit, but the cleared column is still in the row, so the box and its rule
    // line stay hidden. Moving a box back is not enough to show it again.
    rows[6].ints[14] = 1800;
    LayoutSheetFields(rows, Drill(), controls);
    QVERIFY(!controls.tbText[6].visible);
    QVERIFY(!controls.Line1[6].visible);
}

void TestSheetFieldLayout::oldSlotGetsAlignment() {
    FieldRecords rows = TypicalRows();
    for (int n = 1; n <= kSheetFieldCount; ++n) {
        // A 0 in column 28 marks a slot from before alignments were stored, so the 1 in column 27
        // is not taken as the user's choice and gets replaced.
        rows[n].ints[28] = 0;
        rows[n].ints[27] = 1;
    }
    SheetControls controls;
    LayoutSheetFields(rows, Drill(), controls);
    for (int n = 1; n <= kSheetFieldCount; ++n) {
        // Fields 1, 2 and 5 to 8 are centred, code 2; the others get 0.
        const bool centred = n == 1 || n == 2 || (n >= 5 && n <= 8);
        QCOMPARE(rows[n].ints[27], int16_t(centred ? 2 : 0));
        // Set by the first layout, which is why the values given to field 4 further down are
        // respected and not replaced again.
        QCOMPARE(rows[n].ints[28], int16_t(1));
        // The description is shown in the rich text box, so its plain text box gets no alignment.
        if (n != kDescriptionField) QCOMPARE(controls.tbText[n].alignment, int16_t(centred ? 2 : 0));
    }
    rows[4].ints[27] = 1;  // set by the user afterwards: kept
    LayoutSheetFields(rows, Drill(), controls);
    QCOMPARE(controls.tbText[4].alignment, int16_t(1));
    rows[4].ints[27] = -1;  // negative leaves the box left-aligned
    LayoutSheetFields(rows, Drill(), controls);
    QCOMPARE(controls.tbText[4].alignment, int16_t(0));
}

void TestSheetFieldLayout::textsOfLaterSequenceAndImport() {
    FieldRecords rows = TypicalRows();
    // Field 19 has to come out as plain 0 in spite of this stored value, while field 20 takes its
    // colour from its own row.
    rows[19].ints[20] = 200;
    FieldLayoutContext c = Drill();
    c.contentCode = 2;
    c.firstSeqCat1 = "Offence";
    c.firstSeqCat2 = "Breakouts";
    SheetControls controls;
    LayoutSheetFields(rows, c, controls);
    // Only the two category fields show the first sequence's texts; from field 3 on each sequence
    // has its own.
    QCOMPARE(controls.tbText[1].text, QString("Offence"));
    QCOMPARE(controls.tbText[2].text, QString("Breakouts"));
    QCOMPARE(controls.tbText[3].text, QString("Text 3"));
    QCOMPARE(controls.tbText[19].color, 0u);
    QCOMPARE(controls.tbText[20].color, SheetColor(0, 0, 0));

    c = Drill();
    c.editState = c_ModeImport;
    c.importCat1 = "Imported one";
    c.importCat2 = "Imported two";
    // A stored "0" means no category was matched, so the imported name is shown in its place.
    rows[1].strs[4] = "0";
    rows[2].strs[4] = "12";  // a category number is shown as stored
    LayoutSheetFields(rows, c, controls);
    QCOMPARE(controls.tbText[1].text, QString("Imported one"));
    QCOMPARE(controls.tbText[2].text, QString("12"));
}

void TestSheetFieldLayout::quickFormKeepsTexts() {
    FieldRecords rows = TypicalRows();
    SheetControls controls;
    // Texts that differ from the rows, as after typing. If the quick form refilled the boxes, what
    // the user had entered would be lost.
    controls.tbText[4].text = "typed";
    controls.lbText[4].caption = "caption";
    controls.tbText[4].font.name = "Courier";
    FieldLayoutContext c = Drill();
    c.full = false;
    rows[4].ints[14] = 77;
    LayoutSheetFields(rows, c, controls);
    QCOMPARE(controls.tbText[4].text, QString("typed"));
    QCOMPARE(controls.lbText[4].caption, QString("caption"));
    QCOMPARE(controls.tbText[4].font.name, QString("Courier"));
    // Positions and visibility are still applied, which is all that a quick redisplay is for.
    QCOMPARE(controls.tbText[4].left, 77);
    QVERIFY(controls.tbText[4].visible);
}

void TestSheetFieldLayout::categoryPickers() {
    FieldRecords rows = TypicalRows();
    SheetControls controls;
    // The arrow's width is the control's own and is not set from the rows, so it needs a value
    // before the layout can place it.
    controls.CatArrow[1].width = 17;
    LayoutSheetFields(rows, Drill(), controls);
    QCOMPARE(controls.CatList[1].height, 120);
    QCOMPARE(controls.CatList[1].left, 60);
    QVERIFY(controls.CatArrow[1].visible);
    // The arrow sits inside the right end of the category box, 60 + 150 - 17 = 193, and takes the
    // box's height of 20.
    QCOMPARE(controls.CatArrow[1].left, 60 + 150 - 17);
    QCOMPARE(controls.CatArrow[1].height, 20);
    QCOMPARE(controls.CatArrow[1].border, int16_t(1));

    FieldLayoutContext later = Drill();
    later.contentCode = 3;
    // The same controls are used again, so the arrow shown by the first layout has to be taken
    // away, not just left out.
    LayoutSheetFields(rows, later, controls);
    QVERIFY(!controls.CatArrow[1].visible);
    QVERIFY(controls.tbText[1].locked);

    FieldLayoutContext practice = Drill();
    practice.editState = c_ModePractice;
    // An open list left from drill editing must close in practice mode, where categories can't be
    // picked.
    controls.CatList[2].visible = true;
    LayoutSheetFields(rows, practice, controls);
    QVERIFY(!controls.CatList[2].visible);
    QVERIFY(!controls.CatArrow[2].visible);
}

void TestSheetFieldLayout::descriptionUsesRichTextBox() {
    FieldRecords rows = TypicalRows();
    rows[10].strs[4] = "{\\rtf1 drill}";
    rows[10].ints[24] = 150;
    rows[10].ints[25] = 1;
    SheetControls controls;
    // Set to visible beforehand to show that the layout hides the plain box and does not leave it
    // beneath the rich text one.
    controls.tbText[10].visible = true;
    controls.Line1[10].visible = true;  // never touched
    LayoutSheetFields(rows, Drill(), controls);
    QVERIFY(!controls.tbText[10].visible);
    QVERIFY(controls.RTF1.visible);
    QCOMPARE(controls.RTF1.text, QString("{\\rtf1 drill}"));
    QCOMPARE(controls.RTF1.height, 150);
    QCOMPARE(controls.RTF1.border, int16_t(1));
    // The rule line of the description field keeps the state it had, so code that wants it hidden
    // has to do that itself.
    QVERIFY(controls.Line1[10].visible);
}

QTEST_MAIN(TestSheetFieldLayout)
#include "test_sheet_field_layout.moc"
