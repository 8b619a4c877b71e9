// The active text of the sheet: who makes a text active, its grey background,
// the text-format panel, and CheckTextBoxExit ending each kind of edit (a table
// cell written back into the table), on the real main window.
#include "sheet_fixture.h"

#include "sheet/default_practice_table.h"
#include "sheet/practice_table.h"
#include "sheet/practice_table_commands.h"

using namespace pf;

namespace {

// The data rows carry the kind as an int, and the test casts it back.
enum class Kind { Field, Description, Header, Cell, CellSize };

// Makes a text of the kind active as the user does; answers its control.
QWidget* Activate(test::SheetFixture& f, Kind kind) {
    // A field, the description and a header box become active by taking the focus. A table cell
    // does so by becoming the grid's current cell, which brings up the cell editor, and the
    // cell-size controls by their menu command.
    switch (kind) {
    case Kind::Field: f.Focus(f.Field(3)); return f.Field(3);
    case Kind::Description: f.Focus(f.Description()); return f.Description();
    case Kind::Header:
        // A hidden or disabled widget cannot take the focus, so the header box is shown and
        // enabled first.
        f.Header(5)->show();
        f.Header(5)->setEnabled(true);
        f.Focus(f.Header(5));
        return f.Header(5);
    case Kind::Cell:
        f.Grid()->setCurrentCell(3, 2);
        return f.CellEditor();
    case Kind::CellSize: mnuFlexCellResize_Click(); return f.Grid();
    }
    return nullptr;
}

void ShowDefaultTable() {
    SetFlexGridDefaults();
    InitFlexGrid();
    DisplayFlexGrid();
}

}  // namespace

// Follows gTextTarget through the life of an edit: a text becomes active, turns grey and brings up
// the panel, and CheckTextBoxExit sets the target to 0 and undoes all of it. The same ending is
// reached by activating another text or by changing the edit mode, while moving the focus into the
// panel does not end the edit. Table cells go one step further, since their text and alignment
// live in an editor until the ending writes them into the grid.
class TextTargetTest : public QObject {
    Q_OBJECT
private slots:
    void activatingAndEnding_data();
    void activatingAndEnding();
    void editKeepsItsTargetWhenTheFocusGoesToThePanel();
    void ruledBoxNeverBecomesTheTarget();
    void endingTwiceChangesNothingButTheButtons();
    void aModeChangeEndsTheEdit();
    void cellAlignmentWrittenBack_data();
    void cellAlignmentWrittenBack();
};

void TextTargetTest::activatingAndEnding_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("grey");
    // A field's target is its own index and the description's is 10. Header boxes are 100 plus
    // their index, a table cell is 1000 whichever cell it is, and the cell-size controls are 1001.
    QTest::newRow("title field") << int(Kind::Field) << 3 << true;
    QTest::newRow("description") << int(Kind::Description) << 10 << true;
    QTest::newRow("header box 5") << int(Kind::Header) << 105 << true;
    QTest::newRow("table cell") << int(Kind::Cell) << 1000 << true;
    QTest::newRow("cell-size controls") << int(Kind::CellSize) << 1001 << false;
}

void TextTargetTest::activatingAndEnding() {
    QFETCH(int, kind);
    QFETCH(int, target);
    QFETCH(bool, grey);
    test::SheetFixture f;
    // The table is shown before any kind is activated, because the cell and cell-size rows work on
    // its grid.
    ShowDefaultTable();
    QWidget* control = Activate(f, Kind(kind));
    QCOMPARE(int(gTextTarget), target);
    if (grey) {
        QCOMPARE(TextBack(control), kActiveTextBack);
        QVERIFY(f.PanelShown());
        // The buttons beside the instruction box give way to the panel.
        QVERIFY(f.Ctl("RinkLogoBut(0)")->isHidden());
        QCOMPARE(f.Ctl("ExportProBut")->geometry(), QRect(170, 115, 45, 17));
    }
    CheckTextBoxExit();
    QCOMPARE(int(gTextTarget), 0);
    QVERIFY(!f.PanelShown());
    QVERIFY(!f.Ctl("TextConfigFrame")->isEnabled());
    QVERIFY(!f.Ctl("RinkLogoBut(0)")->isHidden());
    if (Kind(kind) == Kind::Cell) {
        QVERIFY(f.CellEditor()->isHidden());
        // Ending a cell edit also moves the grid's current cell to (0, 0), so a caller that still
        // needs the cell has to set it again.
        QCOMPARE(f.Grid()->Row(), 0);
        QCOMPARE(f.Grid()->Col(), 0);
    } else if (Kind(kind) == Kind::CellSize) {
        // The handles are hidden again although the commit did not set the target itself.
        QCOMPARE(f.Grid()->RowHeight(0), 0);
        QCOMPARE(f.Grid()->ColWidth(0), 0);
    } else {
        QCOMPARE(TextBack(control), kInactiveTextBack);
    }
}

void TextTargetTest::editKeepsItsTargetWhenTheFocusGoesToThePanel() {
    test::SheetFixture f;
    f.Focus(f.Field(3));
    // The font list belongs to the panel, so the field stays active and grey and a choice made
    // there can still reach it.
    f.Focus(f.form->FontList);
    QCOMPARE(int(gTextTarget), 3);
    QCOMPARE(TextBack(f.Field(3)), kActiveTextBack);
    // Another text ends the first before it becomes active.
    f.Focus(f.Field(2));
    QCOMPARE(int(gTextTarget), 2);
    QCOMPARE(TextBack(f.Field(3)), kInactiveTextBack);
    QCOMPARE(TextBack(f.Field(2)), kActiveTextBack);
}

void TextTargetTest::ruledBoxNeverBecomesTheTarget() {
    test::SheetFixture f;
    QWidget* ruled = f.Ctl("tbText(19)");
    ruled->show();
    ruled->setEnabled(true);
    // The answer is lined up before the focus moves, because taking the focus is what opens the
    // prompt. A null string stands for Cancel.
    ScriptAnswer(QString());  // the spacing prompt, cancelled
    f.Focus(ruled);
    QCOMPARE(int(gTextTarget), 0);
    QVERIFY(TextBack(ruled) != kActiveTextBack);
    // Exactly one dialog shows that the box did react to the focus, and that the target stayed 0
    // for that reason and not because nothing happened.
    QCOMPARE(DialogsShown().size(), 1);
    QCOMPARE(DialogsShown()[0].kind, QString("InputBox"));
}

void TextTargetTest::endingTwiceChangesNothingButTheButtons() {
    test::SheetFixture f;
    f.Focus(f.Field(3));
    CheckTextBoxExit();
    // Taken after the first ending, so the comparison shows what the second one does by itself.
    // With the panel gone the button is back to its full height of 46, against 17 while a text is
    // active.
    const QRect exportButton = f.Ctl("ExportProBut")->geometry();
    CheckTextBoxExit();
    QCOMPARE(int(gTextTarget), 0);
    QCOMPARE(TextBack(f.Field(3)), kInactiveTextBack);
    QCOMPARE(f.Ctl("ExportProBut")->geometry(), exportButton);
    QCOMPARE(exportButton, QRect(170, 85, 45, 46));
}

void TextTargetTest::aModeChangeEndsTheEdit() {
    test::SheetFixture f;
    f.Focus(f.Description());
    QCOMPARE(int(gTextTarget), 10);
    // No CheckTextBoxExit is called here; the request for another mode has to end the edit itself.
    f.Request(c_ModeLineArmed);
    QCOMPARE(int(gTextTarget), 0);
    QCOMPARE(TextBack(f.Description()), kInactiveTextBack);
}

void TextTargetTest::cellAlignmentWrittenBack_data() {
    QTest::addColumn<int>("editorAlignment");
    QTest::addColumn<int>("cellCode");
    // The grid has alignment codes of its own: 7 for right, 4 for centre and 1 for left, each
    // centred vertically like the editor's alignment in these rows.
    QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignVCenter) << 7;
    QTest::newRow("centre") << int(Qt::AlignHCenter | Qt::AlignVCenter) << 4;
    QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignVCenter) << 1;
}

void TextTargetTest::cellAlignmentWrittenBack() {
    QFETCH(int, editorAlignment);
    QFETCH(int, cellCode);
    test::SheetFixture f;
    ShowDefaultTable();
    f.Grid()->setCurrentCell(4, 3);
    // Alignment and text are changed while the editor stands on cell (4, 3), so that the ending
    // has both to carry over.
    f.CellEditor()->setAlignment(Qt::Alignment(editorAlignment));
    f.CellEditor()->setText("Sortie de zone");
    CheckTextBoxExit();
    // The ending left the grid at (0, 0), so the cell is chosen again before CellAlignment reads
    // it; TextMatrix is given its row and column directly.
    f.Grid()->SetRow(4);
    f.Grid()->SetCol(3);
    QCOMPARE(f.Grid()->CellAlignment(), cellCode);
    QCOMPARE(f.Grid()->TextMatrix(4, 3), QString("Sortie de zone"));
}

QTEST_MAIN(TextTargetTest)
#include "test_text_target.moc"
