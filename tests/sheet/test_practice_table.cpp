// The practice table: the default table's records and the table shown from
// them, the in-place cell editor, and the table's commands (fill from the
// practice, cell-size handles, emptying, the default table) on the main window.
#include "sheet_fixture.h"
#include "mainwindow/user_input.h"

#include "drills/drill_save.h"
#include "model/practice_tables.h"
#include "platform/sound.h"
#include "practice/practice_lifecycle.h"
#include "core/views.h"
#include "print/print_drill.h"
#include "print/print_sheet_view.h"
#include "sheet/default_practice_table.h"
#include "sheet/practice_table.h"
#include "sheet/practice_table_commands.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>

using namespace pf;

namespace {

// SetFlexGridDefaults fills the records in gGrid, InitFlexGrid builds the table from those records
// and DisplayFlexGrid puts it on the sheet. The order matters: a record changed after InitFlexGrid
// is not in the table. Tests that need other records therefore make these calls themselves and
// change gGrid before InitFlexGrid.
void ShowDefaultTable() {
    SetFlexGridDefaults();
    InitFlexGrid();
    DisplayFlexGrid();
}

// Section s holds a drill sequence with these texts in fields 1, 2, 3, 5..8 and 22.
void DrillSection(int s, const QString& cat1, const QString& cat2, const QString& title,
                  const QStringList& further = {}, const QString& duration = {}) {
    // Type 1 is what makes the fill take the section as a drill; types 0, 91, 92 and 99 are passed
    // over in the tests below. A test that wants the texts without the drill sets the type again
    // after this call.
    gFieldInts[s][0][0] = 1;
    gFieldStrs[s][1][kFieldText] = cat1;
    gFieldStrs[s][2][kFieldText] = cat2;
    gFieldStrs[s][3][kFieldText] = title;
    // QStringList::value gives an empty string past the end of the list, so a caller may pass
    // fewer than four further texts and the remaining fields are emptied.
    for (int k = 0; k < 4; ++k) gFieldStrs[s][5 + k][kFieldText] = further.value(k);
    gFieldStrs[s][22][kFieldText] = duration;
}

// Column 0 is left out because it is the handle column, so texts[0] is the row's number and
// texts[4] its key points.
QStringList RowTexts(FlexGrid* grid, int row) {
    QStringList texts;
    for (int c = 1; c <= 5; ++c) texts << grid->TextMatrix(row, c);
    return texts;
}

// Moving the current cell is what drives the in-place editor: the cell left gets the editor's text
// and the editor opens over the new cell. Where a test only wants to read a cell's format it uses
// SetRow and SetCol instead.
void EnterCell(FlexGrid* grid, int row, int col) { grid->setCurrentCell(row, col); }

// The practice header (section 1) in practice mode, the default table added.
void ShowHeaderWithDefaultTable(test::SheetFixture& f) {
    // The section and slot are set before the mode change and again after it, so that the command
    // below acts on section 1 whatever the mode change left in them.
    gCurrentSection = 1;
    gCurrentSlot = 1;
    f.Request(c_ModePractice);
    gCurrentSection = 1;
    gCurrentSlot = 1;
    // No answer is scripted here, so this relies on sections 2 and 3 holding nothing; with a drill
    // in one of them the command would ask first.
    mnuAddFlexGrid_Click();
}

}  // namespace

// The tests share the program's global records (gGrid, gFieldInts, gTextTarget, gPracticeChanged),
// so each starts from a new SheetFixture, or from CreateDrillStore where only records are
// examined. The number given to the fixture is the language, 1 for French and 2 for English;
// without one the French texts are expected.
class PracticeTableTest : public QObject {
    Q_OBJECT
private slots:
    void defaultTableRecords_data();
    void defaultTableRecords();
    void defaultTableShown();
    void tableNotPresentIsHidden();
    void cellSizeZeroShowsEightPoints();
    void editorOpensOverTheCellAndWritesBack();
    void generalAlignmentComesBackRightCentred();
    void escInTheEditorKeepsTheTextEscInTheTableDoesNot();
    void noEditorInImportOrWhileHandlesShow();
    void rightButtonOpensTheMenu();
    void autoFillRows();
    void autoFillOnTheTable();
    void autoFillStopsAtTheLastRow();
    void autoFillWithoutDrills();
    void clearTableAsksFirst();
    void clearSelection();
    void cellSizeHandles();
    void addDefaultTableAsksBeforeReplacingSections();
    void practiceHeaderScreenshot();
    void printedTablePictureHasItsFourBorders();
    void untouchedTableShowsNoHighlightedCell();
    void shippedPracticeHeaderTypedThroughTheWindow();
    void tabMovesBetweenTheCells_data();
    void tabMovesBetweenTheCells();
    void rowNumberIsNeverTypedOver_data();
    void rowNumberIsNeverTypedOver();
};

// Rows and columns count from 0, with row 0 and column 0 kept for the size handles, row 1 for the
// titles and rows 2 to 16 for the fifteen normal rows. The rows below take one cell of each kind,
// then one cell just outside the table in each direction.
void PracticeTableTest::defaultTableRecords_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QList<int>>("ints");  // height, width, alignment, size
    QTest::addColumn<int>("back");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("language");
    // This cell's height differs from the other titles' 300, and the shown title row is 500 high.
    // In the same way normal rows are shown at column 1's 600, not at the 700 of their other
    // cells, while column widths follow the title row.
    QTest::newRow("title #") << 1 << 1 << QList<int>{500, 400, 4, 10} << 0xEFEFEF << "#" << 1;
    QTest::newRow("title duration") << 1 << 2 << QList<int>{300, 1500, 4, 10} << 0xEFEFEF
                                    << QString::fromUtf8("Durée") + QChar(13) + "(min)" << 1;
    QTest::newRow("title drill") << 1 << 3 << QList<int>{300, 2500, 4, 10} << 0xEFEFEF
                                 << QString::fromUtf8("Titre de l'exercice - Activité") << 1;
    QTest::newRow("title techniques") << 1 << 4 << QList<int>{300, 2300, 4, 10} << 0xEFEFEF << "Techniques" << 1;
    QTest::newRow("title key points") << 1 << 5 << QList<int>{300, 4650, 4, 10} << 0xEFEFEF
                                      << QString::fromUtf8("Points clés - Instructions") << 1;
    // The title row's record for column 0 carries the same size and text as the one for column 5,
    // though the column is shown with no width.
    QTest::newRow("title, hidden column") << 1 << 0 << QList<int>{300, 4650, 4, 10} << 0xEFEFEF
                                          << QString::fromUtf8("Points clés - Instructions") << 1;
    QTest::newRow("English title duration") << 1 << 2 << QList<int>{300, 1500, 4, 10} << 0xEFEFEF
                                            << QString("Length") + QChar(13) + "(min)" << 2;
    QTest::newRow("English title drill") << 1 << 3 << QList<int>{300, 2500, 4, 10} << 0xEFEFEF
                                         << "Drill title - Activity" << 2;
    QTest::newRow("English title key points") << 1 << 5 << QList<int>{300, 4650, 4, 10} << 0xEFEFEF
                                              << "Key points - Instructions" << 2;
    // The number is the row less one, written with a leading blank where a minus sign would stand:
    // row 2 gives " 1" and row 16 gives " 15".
    QTest::newRow("number 1 with its blank") << 2 << 1 << QList<int>{600, 200, 4, 10} << 0xFFFFFF << " 1" << 1;
    QTest::newRow("number 15") << 16 << 1 << QList<int>{600, 200, 4, 10} << 0xFFFFFF << " 15" << 1;
    // The same rule gives 0 - 1 = -1 here, and the sign takes the place of the blank.
    QTest::newRow("row 0's number") << 0 << 1 << QList<int>{600, 200, 4, 10} << 0xFFFFFF << "-1" << 1;
    QTest::newRow("duration cell") << 5 << 2 << QList<int>{700, 200, 4, 10} << 0xFFFFFF << "" << 1;
    // Techniques and key points are aligned with 1, to the left, whereas the number, duration and
    // title columns use 4, centred.
    QTest::newRow("techniques cell") << 5 << 4 << QList<int>{700, 200, 1, 10} << 0xFFFFFF << "" << 1;
    QTest::newRow("key points cell") << 9 << 5 << QList<int>{700, 2000, 1, 10} << 0xFFFFFF << "" << 1;
    // Row 16 and column 5 are the last ones filled; the records beyond them must keep their zeros
    // and empty strings.
    QTest::newRow("row 17 stays empty") << 17 << 3 << QList<int>{0, 0, 0, 0} << 0 << "" << 1;
    QTest::newRow("column 6 stays empty") << 4 << 6 << QList<int>{0, 0, 0, 0} << 0 << "" << 1;
}

// This works on the records alone and opens no window.
void PracticeTableTest::defaultTableRecords() {
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QList<int>, ints);
    QFETCH(int, back);
    QFETCH(QString, text);
    QFETCH(int, language);
    CreateDrillStore();
    // The titles are taken in the language that is set while the defaults are filled in. It goes
    // back to 1 before the first comparison, because a failing QCOMPARE returns at once and would
    // otherwise leave English set for the next data row.
    gLanguage = int16_t(language);
    SetFlexGridDefaults();
    gLanguage = 1;
    QCOMPARE((QList<int>{gGrid.CellInts(row, col, 1), gGrid.CellInts(row, col, 2), gGrid.CellInts(row, col, 5),
                         gGrid.CellInts(row, col, 8)}),
             ints);
    QCOMPARE(gGrid.CellColors(row, col, 1), back);
    QCOMPARE(gGrid.CellStrs(row, col, 2), text);
    // Row 0 and column 0 count as filled too: they get the font and the other common values
    // although they are not shown at first.
    const bool filled = row <= 16 && col <= 5;
    QCOMPARE(gGrid.CellStrs(row, col, 1), QString(filled ? "times new roman" : ""));
    QCOMPARE(gGrid.CellInts(row, col, 3), int16_t(filled ? 1 : 0));
    QCOMPARE(gGrid.CellStrs(row, col, 3), QString(filled ? "0" : ""));
    // The practice becomes a one-page header.
    QCOMPARE((QList<int>{gFieldInts[1][0][0], gFieldInts[2][0][0], gFieldInts[3][0][0], gFieldInts[1][0][2]}),
             (QList<int>{1, 92, 92, 4}));
    QCOMPARE(gRinkInfo[1][kInfoTemplateHeight], QString("1050"));
    QCOMPARE((QList<int>{gPractHeaderOn, gPractHeaderBoxes, gHeadSectOn}), (QList<int>{1, 1, 1}));
    // Entries 1 to 21 are compared; entry 0 is skipped. Entries 2 to 7 are the left edge 15, top
    // 360, height 645, width 760, 17 rows and 6 columns, so height comes before width. Entry 12
    // asks for the border and entry 21 says that the table is present.
    QCOMPARE((QList<int>(gGrid.Config.begin() + 1, gGrid.Config.begin() + 22)),
             (QList<int>{1, 15, 360, 645, 760, 17, 6, 0, 0, 1, 2, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1}));
    QCOMPARE((QList<int>(gGrid.Colors.begin() + 1, gGrid.Colors.begin() + 10)),
             (QList<int>{0xFFFFFF, 0xEFEFEF, 0xFF0000, 0xFFFFFF, 0, 0, 0xFFFFFF, 0, 0}));
}

// Follows the default records to the widget: place, row and column sizes, texts, then the format
// of one title cell and one normal cell in each column.
void PracticeTableTest::defaultTableShown() {
    test::SheetFixture f;
    ShowDefaultTable();
    FlexGrid* grid = f.Grid();
    QVERIFY(!grid->isHidden());
    QCOMPARE(grid->Rows(), 17);
    QCOMPARE(grid->Cols(), 6);
    QCOMPARE(grid->FixedRows(), 2);
    QCOMPARE(grid->FixedCols(), 1);
    // The table is placed in sheet coordinates, so its top edge moves up by as much as the sheet
    // is scrolled.
    QCOMPARE(grid->geometry(), QRect(15, 360 - gSheetScrollTop, 760, 645));
    // The handle row and column exist from the start, which is why there are 17 rows for 15
    // drills, but they have no size until the handles are asked for.
    QCOMPARE(grid->RowHeight(0), 0);
    QCOMPARE(grid->ColWidth(0), 0);
    QCOMPARE(grid->RowHeight(1), 500);
    for (int r = 2; r <= 16; ++r) QCOMPARE(grid->RowHeight(r), 600);
    QList<int> widths;
    for (int c = 1; c <= 5; ++c) widths << grid->ColWidth(c);
    QCOMPARE(widths, (QList<int>{400, 1500, 2500, 2300, 4650}));
    QCOMPARE(RowTexts(grid, 1), (QStringList{"#", QString::fromUtf8("Durée") + QChar(13) + "(min)",
                                             QString::fromUtf8("Titre de l'exercice - Activité"), "Techniques",
                                             QString::fromUtf8("Points clés - Instructions")}));
    QCOMPARE(RowTexts(grid, 2), (QStringList{" 1", "", "", "", ""}));
    QCOMPARE(grid->TextMatrix(16, 1), QString(" 15"));
    // Expected alignments of the normal cells in columns 1 to 5, hence the index c - 1 below; in
    // the title row every column is centred.
    const QList<int> alignments = {4, 4, 4, 1, 1};
    for (int c = 1; c <= 5; ++c) {
        // The Cell properties speak of the current cell, so row and column have to be set before
        // each group of reads. Row 7 stands for the normal rows.
        grid->SetRow(1);
        grid->SetCol(c);
        QCOMPARE(grid->CellAlignment(), 4);
        QCOMPARE(grid->CellBackColor(), 0xEFEFEF);
        grid->SetRow(7);
        QCOMPARE(grid->CellAlignment(), alignments[c - 1]);
        QCOMPARE(grid->CellFontName(), QString("times new roman"));
        QCOMPARE(grid->CellFontSize(), 10.0);
        QCOMPARE(grid->CellForeColor(), 0);
        QCOMPARE(grid->CellBackColor(), 0xFFFFFF);
    }
    // The handle row already has its own colour while its height is still 0.
    grid->SetRow(0);
    grid->SetCol(3);
    QCOMPARE(grid->CellBackColor(), kHandleColor);
}

void PracticeTableTest::tableNotPresentIsHidden() {
    test::SheetFixture f;
    ShowDefaultTable();
    // With the presence entry at 0, InitFlexGrid hides the table and does not take over the
    // records: the text changed on the next line must not appear, and the cell still shows the "
    // 1" of the earlier fill.
    gGrid.Config[21] = 0;
    gGrid.CellStrs(2, 1, 2) = "changed";
    InitFlexGrid();
    QVERIFY(f.Grid()->isHidden());
    QCOMPARE(f.Grid()->TextMatrix(2, 1), QString(" 1"));
}

void PracticeTableTest::cellSizeZeroShowsEightPoints() {
    test::SheetFixture f;
    SetFlexGridDefaults();
    // A font size of 0 in the record stands for no size given, and the cell then falls back to 8
    // points. DisplayFlexGrid is not needed here, since InitFlexGrid alone gives the cells their
    // formats.
    gGrid.CellInts(3, 2, 8) = 0;
    InitFlexGrid();
    f.Grid()->SetRow(3);
    f.Grid()->SetCol(2);
    QCOMPARE(f.Grid()->CellFontSize(), 8.0);
}

// Follows one edit from the mouse click to the write-back: the click opens the editor, typing
// marks the practice as changed, and going to another cell stores the text.
void PracticeTableTest::editorOpensOverTheCellAndWritesBack() {
    test::SheetFixture f;
    ShowDefaultTable();
    FlexGrid* grid = f.Grid();
    QLineEdit* editor = f.CellEditor();
    // Cleared after the table is set up, so that the 1 checked below can come only from the
    // typing.
    gPracticeChanged = 0;
    // A click on the cell of the first drill's title.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 3)).center());
    // gTextTarget tells what text input goes to: 1000 is the cell editor, 1001 means that the size
    // handles are shown, and 0 that neither is active.
    QCOMPARE(int(gTextTarget), 1000);
    QVERIFY(!editor->isHidden());
    // Cell positions are in twips, 15 to the pixel, and count from the table's corner, while the
    // editor is placed in the same parent as the table. So the table's own position is added after
    // the division.
    QCOMPARE(editor->geometry().topLeft(), grid->geometry().topLeft() + QPoint(grid->CellLeft() / 15, grid->CellTop() / 15));
    QCOMPARE(editor->width(), grid->CellWidth() / 15);
    // The mask drops the vertical part of the alignment, which would otherwise make the comparison
    // fail.
    QCOMPARE(editor->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(TextBack(editor), kActiveTextBack);
    QVERIFY(f.PanelShown());
    QCOMPARE(f.SizeBox()->text(), QString("10"));
    QTest::keyClicks(editor, "Sortie de zone");
    // Typing in the table changes the practice.
    QCOMPARE(int(gPracticeChanged), 1);
    // The next cell: the editor is written into the cell left and opened over the new one.
    EnterCell(grid, 2, 4);
    QCOMPARE(grid->TextMatrix(2, 3), QString("Sortie de zone"));
    QCOMPARE(int(gTextTarget), 1000);
    QCOMPARE(editor->text(), QString());
    QCOMPARE(editor->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

void PracticeTableTest::generalAlignmentComesBackRightCentred() {
    test::SheetFixture f;
    SetFlexGridDefaults();
    // Alignment 9 leaves the side to the table. The editor shows such a cell right-aligned, and on
    // leaving, the cell takes over 7, right and centred vertically, so the 9 does not survive an
    // edit.
    gGrid.CellInts(4, 2, 5) = 9;
    InitFlexGrid();
    EnterCell(f.Grid(), 4, 2);
    QCOMPARE(f.CellEditor()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Going to another cell is what writes the editor's alignment back; reading the format before
    // this step would not test it.
    EnterCell(f.Grid(), 5, 2);
    f.Grid()->SetRow(4);
    f.Grid()->SetCol(2);
    QCOMPARE(f.Grid()->CellAlignment(), 7);
}

void PracticeTableTest::escInTheEditorKeepsTheTextEscInTheTableDoesNot() {
    test::SheetFixture f;
    ShowDefaultTable();
    FlexGrid* grid = f.Grid();
    EnterCell(grid, 3, 3);
    QTest::keyClicks(f.CellEditor(), "Passe");
    // The key goes to the editor here, which first writes its text into the cell and then closes,
    // together with the text panel.
    QTest::keyClick(f.CellEditor(), Qt::Key_Escape);
    QCOMPARE(grid->TextMatrix(3, 3), QString("Passe"));
    QCOMPARE(int(gTextTarget), 0);
    QVERIFY(f.CellEditor()->isHidden());
    QVERIFY(!f.PanelShown());

    // Now the editor holds "Tir" but the key goes to the table: the edit is dropped, the cell
    // keeps "Passe", and the current cell goes back to row 0, column 0.
    EnterCell(grid, 3, 3);
    f.CellEditor()->setText("Tir");
    QTest::keyClick(grid, Qt::Key_Escape);
    QCOMPARE(grid->TextMatrix(3, 3), QString("Passe"));
    QCOMPARE(int(gTextTarget), 0);
    QVERIFY(f.CellEditor()->isHidden());
    QCOMPARE(grid->Row(), 0);
    QCOMPARE(grid->Col(), 0);
}

void PracticeTableTest::noEditorInImportOrWhileHandlesShow() {
    test::SheetFixture f;
    ShowDefaultTable();
    // In import mode entering a cell opens no editor, and the right button opens no menu either.
    gEditState = c_ModeImport;
    EnterCell(f.Grid(), 3, 2);
    QVERIFY(f.CellEditor()->isHidden());
    QCOMPARE(int(gTextTarget), 0);
    QTest::mouseClick(f.Grid()->viewport(), Qt::RightButton, {}, QPoint(20, 60));
    QVERIFY(!f.form->PopUpMenu("mnuFlexPopUp")->isVisible());
    gEditState = c_ModeIdle;
    // Showing the handles sets gTextTarget to 1001, and entering a cell must leave it there:
    // opening the editor would turn it into 1000.
    mnuFlexCellResize_Click();
    EnterCell(f.Grid(), 4, 2);
    QVERIFY(f.CellEditor()->isHidden());
    QCOMPARE(int(gTextTarget), 1001);
}

void PracticeTableTest::rightButtonOpensTheMenu() {
    test::SheetFixture f;
    ShowDefaultTable();
    EnterCell(f.Grid(), 3, 2);
    // The point lies in a normal row: the title row's 500 twips are 33 pixels, and the next row's
    // 600 twips reach from there to pixel 73.
    QTest::mouseClick(f.Grid()->viewport(), Qt::RightButton, {}, QPoint(20, 60));
    QMenu* menu = f.form->PopUpMenu("mnuFlexPopUp");
    QVERIFY(menu->isVisible());
    QStringList captions;
    for (QAction* item : menu->actions()) captions << item->text();
    QCOMPARE(captions, (QStringList{QString::fromUtf8("Charger le tableau avec le contenu de la séance"),
                                    QString::fromUtf8("Afficher les contrôles de largeurs et de hauteurs"),
                                    QString::fromUtf8("Effacer contenu cellule(s) sélectionnée(s)"),
                                    QString::fromUtf8("Effacer le contenu du tableau au complet")}));
    menu->hide();
    // The right button in the editor opens it too, without the editor's own menu.
    QTest::mouseClick(f.CellEditor(), Qt::RightButton);
    QVERIFY(menu->isVisible());
    menu->hide();
    // Neither opening of the menu ends the edit, so a command chosen from it still finds the
    // editor open on its cell.
    QCOMPARE(int(gTextTarget), 1000);
}

// Tests the list of rows by itself, without a table. Each row holds number, duration, title,
// categories and further texts, in the order of columns 1 to 5.
void PracticeTableTest::autoFillRows() {
    CreateDrillStore();
    // Section 1 is the practice's header, so even with drill type 1 it must not be listed.
    DrillSection(1, "Header", "", "Not listed");
    DrillSection(2, "Attaque", "Sortie de zone", "Sortie 1", {"Vite", "", "Fort", ""}, "10");
    gFieldInts[3][0][0] = 91;  // covered by the previous drill
    gFieldInts[4][0][0] = 92;
    DrillSection(5, "", "Repli", "Repli 2");
    DrillSection(6, "Attaque", "", "Passes");
    gFieldInts[7][0][0] = 99;
    const std::vector<AutoFillRow> rows = AutoFillRows();
    // Of the seven sections only 2, 5 and 6 are listed. They are numbered by their place in the
    // list, not by section, so section 5 gets "2".
    QCOMPARE(int(rows.size()), 3);
    QCOMPARE(QStringList(rows[0].begin(), rows[0].end()),
             (QStringList{"1", "10", "Sortie 1", "Attaque / Sortie de zone", "Vite / Fort / "}));
    QCOMPARE(QStringList(rows[1].begin(), rows[1].end()), (QStringList{"2", "", "Repli 2", "Repli", ""}));
    // The first category brings its separator with it: alone it gives "Attaque / ", while a second
    // category alone, as in row 2, has none. In the same way each further text that is not empty
    // is followed by " / ", so "Vite", "", "Fort", "" becomes "Vite / Fort / ".
    QCOMPARE(QStringList(rows[2].begin(), rows[2].end()), (QStringList{"3", "", "Passes", "Attaque / ", ""}));
}

void PracticeTableTest::autoFillOnTheTable() {
    test::SheetFixture f;
    ShowDefaultTable();
    DrillSection(2, "Attaque", "Sortie de zone", "Sortie 1", {"Vite"}, "10");
    DrillSection(3, "Défense", "", "Repli");
    // Two leftovers are prepared below the two rows that will be filled: a text already in a cell,
    // and one still in the open editor. Both must be gone after the fill.
    f.Grid()->SetTextMatrix(9, 3, "old text");
    EnterCell(f.Grid(), 5, 5);
    QTest::keyClicks(f.CellEditor(), "typed");
    gPracticeChanged = 0;
    // The answer has to be scripted before the command is triggered, because the question is asked
    // and answered inside that call.
    ScriptAnswer(int(vbOK));
    f.form->Menu("mnuFlexAutoFill")->trigger();
    const ShownDialog& question = DialogsShown().last();
    QCOMPARE(question.title, QString("Remplacer contenu..."));
    QCOMPARE(question.text, QString::fromUtf8("Cette fonction va complètement remplacer le contenu du tableau ") + QChar(13) +
                                QString::fromUtf8("par l'information contenue dans les exercices de la séance.") + QChar(13) +
                                QString::fromUtf8("Êtes-vous certain de vouloir continuer?"));
    FlexGrid* grid = f.Grid();
    // Filled numbers have no leading blank: "1" replaces the default table's " 1".
    QCOMPARE(RowTexts(grid, 2), (QStringList{"1", "10", "Sortie 1", "Attaque / Sortie de zone", "Vite / "}));
    QCOMPARE(RowTexts(grid, 3), (QStringList{"2", "", "Repli", QString::fromUtf8("Défense / "), ""}));
    // Every other normal cell is empty, the edit written back before the fill included; titles and formats stay.
    QCOMPARE(RowTexts(grid, 4), (QStringList{"", "", "", "", ""}));
    QCOMPARE(grid->TextMatrix(5, 5), QString());
    QCOMPARE(grid->TextMatrix(9, 3), QString());
    QCOMPARE(grid->TextMatrix(1, 4), QString("Techniques"));
    // Row 4 got no drill and was only emptied, so its font shows that emptying takes the texts and
    // leaves the formats.
    grid->SetRow(4);
    grid->SetCol(1);
    QCOMPARE(grid->CellFontName(), QString("times new roman"));
    QCOMPARE(int(gPracticeChanged), 1);
    QCOMPARE(int(gTextTarget), 0);

    // Cancelled: the table stays as it is.
    grid->SetTextMatrix(2, 3, "kept");
    ScriptAnswer(int(vbCancel));
    f.form->Menu("mnuFlexAutoFill")->trigger();
    QCOMPARE(grid->TextMatrix(2, 3), QString("kept"));
}

void PracticeTableTest::autoFillStopsAtTheLastRow() {
    test::SheetFixture f;
    ShowDefaultTable();
    // Sections 2 to 30 make 29 drills for 15 normal rows. Drill n goes into row n + 1, so drill 15
    // is in row 16, the last one.
    for (int s = 2; s <= 30; ++s) DrillSection(s, "Attaque", "", QString("Drill %1").arg(s - 1));
    ScriptAnswer(int(vbOK));
    mnuFlexAutoFill_Click();
    // Fifteen normal rows: drills 1 to 15 are listed, the others are not written anywhere.
    QCOMPARE(f.Grid()->TextMatrix(16, 1), QString("15"));
    QCOMPARE(f.Grid()->TextMatrix(16, 3), QString("Drill 15"));
    QCOMPARE(f.Grid()->Rows(), 17);
}

void PracticeTableTest::autoFillWithoutDrills() {
    test::SheetFixture f;
    ShowDefaultTable();
    DrillSection(1, "Attaque", "", "Only in the header section");
    // Odd sections get type 0 and even ones 92, so none of them is a drill, and the one in section
    // 1 does not count.
    for (int s = 2; s <= 30; ++s) gFieldInts[s][0][0] = s % 2 ? 0 : 92;
    f.Grid()->SetTextMatrix(2, 3, "kept");
    // With nothing to list, the command gives its message and returns without asking or emptying,
    // so no answer is scripted and the text in row 2 stays.
    mnuFlexAutoFill_Click();
    QCOMPARE(MessagesShown(), QStringList{QString::fromUtf8("Il n'y a aucun exercice dans la séance d'entraînement!")});
    QCOMPARE(f.Grid()->TextMatrix(2, 3), QString("kept"));
}

void PracticeTableTest::clearTableAsksFirst() {
    test::SheetFixture f{2};
    ShowDefaultTable();
    f.Grid()->SetTextMatrix(4, 3, "Passe");
    ScriptAnswer(int(vbCancel));
    mnuFlexClear_Click();
    QCOMPARE(DialogsShown().last().title, QString("Erase content..."));
    QCOMPARE(DialogsShown().last().text,
             QString("This function will completely erase the table content.Are you sure that you want to continue?"));
    QCOMPARE(f.Grid()->TextMatrix(4, 3), QString("Passe"));
    // Recording starts after the cancelled attempt and the list is emptied, so the single sound
    // found later belongs to the confirmed clearing.
    RecordSounds(true);
    SoundsPlayed().clear();
    ScriptAnswer(int(vbOK));
    mnuFlexClear_Click();
    const QStringList sounds = SoundsPlayed();
    // Switched off before the comparisons, since a failing one would leave the test with recording
    // still on. The list was copied before that.
    RecordSounds(false);
    QCOMPARE(f.Grid()->TextMatrix(4, 3), QString());
    // The row numbers are emptied along with the other normal cells; only the title row keeps its
    // texts.
    QCOMPARE(f.Grid()->TextMatrix(2, 1), QString());
    QCOMPARE(f.Grid()->TextMatrix(1, 1), QString("#"));
    QCOMPARE(sounds.size(), 1);
    QCOMPARE(sounds[0].toLower(), QString("flexclear.wav"));
}

void PracticeTableTest::clearSelection() {
    test::SheetFixture f;
    ShowDefaultTable();
    FlexGrid* grid = f.Grid();
    for (int r = 3; r <= 5; ++r) grid->SetTextMatrix(r, 3, "text");
    EnterCell(grid, 3, 3);
    // Rows 3 to 5 of column 3 are selected while the editor is open on the first of them, so the
    // command has to empty both cells and editor.
    grid->setRangeSelected(QTableWidgetSelectionRange(3, 3, 5, 3), true);
    mnuFlexClearSelect_Click();
    QCOMPARE(f.CellEditor()->text(), QString());
    QVERIFY(!f.CellEditor()->isHidden());
    QCOMPARE(grid->TextMatrix(4, 3), QString());
    QCOMPARE(grid->TextMatrix(5, 3), QString());
    // The edit goes on: what the editor then holds reaches the cell when it is left.
    f.CellEditor()->setText("Nouveau");
    EnterCell(grid, 7, 3);
    QCOMPARE(grid->TextMatrix(3, 3), QString("Nouveau"));
}

// Shows the handles, drags a column wider and hides the handles again. Place, grid lines and
// handle sizes must return to what they were, while the new width stays.
void PracticeTableTest::cellSizeHandles() {
    test::SheetFixture f{2};
    SetFlexGridDefaults();
    gGrid.Config[12] = 0;  // no border asked for
    InitFlexGrid();
    DisplayFlexGrid();
    FlexGrid* grid = f.Grid();
    // The place without handles is kept, both to measure the shift against and to check the return
    // to it.
    const QRect place = grid->geometry();
    EnterCell(grid, 3, 2);
    f.CellEditor()->setText("edited");
    gPracticeChanged = 0;
    f.form->Menu("mnuFlexCellResize")->trigger();
    // Showing the handles ends an open edit as leaving the cell does: the text is written back
    // first.
    QCOMPARE(grid->TextMatrix(3, 2), QString("edited"));
    QCOMPARE(int(gTextTarget), 1001);
    QCOMPARE(f.form->Menu("mnuFlexCellResize")->text(), QString("Hide width and height controls"));
    QCOMPARE(grid->RowHeight(0), 150);
    QCOMPARE(grid->ColWidth(0), 150);
    // The handles are 150 twips, 10 pixels, wide. The table grows by that much to the left and
    // upwards, so the cells themselves stay where they were on the sheet.
    QCOMPARE(grid->geometry(), place.adjusted(-10, -10, 0, 0));
    QCOMPARE(grid->AllowUserResizing(), 3);
    QCOMPARE(grid->GridLinesFixed(), 5);
    // The user drags the edge of column 3 in the handle row.
    const int edge = grid->columnViewportPosition(3) + grid->columnWidth(3);
    // Height 3 lies within the 10 pixels of the handle row, and the point is on the column's right
    // edge, where the drag changes its width.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, QPoint(edge, 3));
    QTest::mouseMove(grid->viewport(), QPoint(edge + 20, 3));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, QPoint(edge + 20, 3));
    // The width is read back from whole pixels, so it is 187 * 15 = 2805 twips and not 2500 + 300
    // = 2800.
    const int dragged = (167 + 20) * 15;  // 2500 twips are shown as 167 pixels, 20 more dragged
    QCOMPARE(grid->ColWidth(3), dragged);
    // Esc in the table hides the handles again; the border stays.
    QTest::keyClick(grid, Qt::Key_Escape);
    QCOMPARE(int(gTextTarget), 0);
    QCOMPARE(f.form->Menu("mnuFlexCellResize")->text(), QString("Show column width and row height controls"));
    QCOMPARE(grid->RowHeight(0), 0);
    QCOMPARE(grid->geometry(), place);
    QCOMPARE(grid->AllowUserResizing(), 0);
    QCOMPARE(grid->GridLinesFixed(), 1);
    // The border is there although entry 12 was set to 0 before the table was built: showing the
    // handles turned it on and hiding them does not take it away.
    QCOMPARE(grid->BorderStyle(), 1);
    QCOMPARE(grid->ColWidth(3), dragged);
    QCOMPARE(int(gPracticeChanged), 1);
}

void PracticeTableTest::addDefaultTableAsksBeforeReplacingSections() {
    test::SheetFixture f;
    // A drill in section 2 is what brings up the question, because the one-page header takes over
    // sections 2 and 3.
    DrillSection(2, "Attaque", "", "Sortie");
    gFieldInts[3][0][0] = 0;
    ScriptAnswer(int(vbCancel));
    f.form->Menu("mnuAddFlexGrid")->trigger();
    QCOMPARE(DialogsShown().size(), 1);
    // After Cancel both the drill and the presence entry are as before, so the question comes
    // before anything is changed.
    QCOMPARE(int(gFieldInts[2][0][0]), 1);
    QCOMPARE(int(gGrid.Config[21]), 0);
    ScriptAnswer(int(vbOK));
    f.form->Menu("mnuAddFlexGrid")->trigger();
    QCOMPARE((QList<int>{gFieldInts[1][0][0], gFieldInts[2][0][0], gFieldInts[3][0][0]}), (QList<int>{1, 92, 92}));
    QCOMPARE(f.Grid()->Rows(), 17);
    QCOMPARE(int(gPracticeChanged), 1);
    // Sections 2 and 3 hold nothing now: no question.
    ClearDialogsShown();
    f.form->Menu("mnuAddFlexGrid")->trigger();
    // Both sections now have type 92, covered by section 1, and that counts as empty just as 0
    // does. Adding the table a second time therefore asks nothing.
    QVERIFY(DialogsShown().isEmpty());
}

// The printed practice header takes the table as a picture: its frame closes
// on every side, the right one included.
void PracticeTableTest::printedTablePictureHasItsFourBorders() {
    test::SheetFixture f;
    ShowHeaderWithDefaultTable(f);
    const QImage table = View<PrintSheetView>().PracticeTablePicture();
    QCOMPARE(table.size(), f.Grid()->size());
    // A pixel counts as frame when its grey value is below 96 of 255, which leaves room for a
    // frame that is not pure black.
    const auto dark = [&](int x, int y) { return qGray(table.pixel(x, y)) < 96; };
    const int w = table.width(), h = table.height();
    int left = 0, right = 0, top = 0, bottom = 0;
    // Each sum counts the dark pixels along one outermost line of the picture. They must equal the
    // full height or width, so a single missing pixel in the frame fails the test.
    for (int y = 0; y < h; ++y) left += dark(0, y), right += dark(w - 1, y);
    for (int x = 0; x < w; ++x) top += dark(x, 0), bottom += dark(x, h - 1);
    QCOMPARE(left, h);
    QCOMPARE(right, h);
    QCOMPARE(top, w);
    QCOMPARE(bottom, w);
}

// The cell the table was left on while it was filled is current, not
// selected: on screen and on paper it looks like its neighbours.
void PracticeTableTest::untouchedTableShowsNoHighlightedCell() {
    test::SheetFixture f;
    ShowHeaderWithDefaultTable(f);
    FlexGrid* grid = f.Grid();
    const QImage table = View<PrintSheetView>().PracticeTablePicture();
    QCOMPARE(table.size(), grid->size());
    // Item rectangles count from the viewport, but the picture covers the whole widget with its
    // frame, so the viewport's offset has to be added.
    const QPoint origin = grid->viewport()->mapTo(grid, QPoint(0, 0));
    // Columns 2 to 5 of the new table hold no text in these rows, so the pixel in the middle of a
    // cell is its plain background. Column 1 is left out because its numbers are drawn there.
    for (int r = 2; r <= 16; ++r)
        for (int c = 2; c <= 5; ++c) {
            const QPoint centre = origin + grid->visualItemRect(grid->item(r, c)).center();
            QVERIFY2(table.pixel(centre) == qRgb(255, 255, 255),
                     qPrintable(QString("cell %1,%2 is %3").arg(r).arg(c).arg(QColor(table.pixel(centre)).name())));
        }
    // A range the user drags over takes the selection colour, once the sheet
    // is scrolled down to it by the bar's page steps.
    QWidget& window = *f.form;
    // The position is worked out anew on each call, because the table moves in the window whenever
    // the sheet is scrolled.
    const auto cellAt = [&](int r, int c) {
        return grid->viewport()->mapTo(&window, grid->visualItemRect(grid->item(r, c)).center());
    };
    QScrollBar* bar = f.form->VScroll;
    // Pages down until the far cell of the drag is really what lies under the mouse; the limit of
    // ten pages keeps a table that never comes into view from looping forever.
    for (int pages = 0; test::WidgetAt(window, cellAt(4, 3)) != grid->viewport() && pages < 10; ++pages)
        test::Click(window, test::InWindow(window, *bar, test::ScrollBarPart(*bar, QStyle::SC_ScrollBarAddPage)));
    // Both points are taken after the scrolling, as earlier ones would no longer lie on their
    // cells.
    const QPoint from = cellAt(3, 2), to = cellAt(4, 3);
    QCOMPARE(test::WidgetAt(window, from), grid->viewport());
    QCOMPARE(test::WidgetAt(window, to), grid->viewport());
    test::Press(window, from);
    test::DragTo(window, *grid->viewport(), to);
    test::ReleaseOn(window, *grid->viewport(), to);
    const QImage shown = grid->grab().toImage();
    // The drag from (3,2) to (4,3) covers four cells. The one examined, (4,2), is neither its
    // start nor its end, so its colour comes from the selection.
    QCOMPARE(QColor(shown.pixel(origin + grid->visualItemRect(grid->item(4, 2)).center())), QColor(Qt::blue));
}

void PracticeTableTest::practiceHeaderScreenshot() {
    test::SheetFixture f;
    ShowHeaderWithDefaultTable(f);
    QVERIFY(!f.Grid()->isHidden());
    DrillSection(2, "Attaque", "Sortie de zone", "Sortie en fond de zone", {"Vitesse", "Passe"}, "10");
    // DrillSection made section 2 a drill; type 92 puts it back under the header, and only its
    // texts remain.
    gFieldInts[2][0][0] = 92;
    EnterCell(f.Grid(), 2, 3);
    QTest::keyClicks(f.CellEditor(), "Sortie en fond de zone");
    EnterCell(f.Grid(), 2, 2);
    QTest::keyClicks(f.CellEditor(), "10");
    EnterCell(f.Grid(), 3, 3);
    QTest::keyClicks(f.CellEditor(), "Tir sur la reprise");
    // The style goes to the editor open on cell (3,3). The cell gets it on the next move, which is
    // why its bold font is read only at the end.
    f.PressStyle("Bold");
    EnterCell(f.Grid(), 3, 5);
    // The header sheet scrolled down to its table: the table and its editor move with the sheet.
    const QPoint editorInTable = f.CellEditor()->pos() - f.Grid()->pos();
    // The value is held to the bar's maximum, which depends on the window's height, so the scroll
    // may be less than 330.
    f.form->VScroll->setValue(std::min(f.form->VScroll->maximum(), 330));
    // Without this check the two comparisons below would also hold on a sheet that had not moved
    // at all.
    QVERIFY(gSheetScrollTop > 0);
    QCOMPARE(f.Grid()->y(), 360 - gSheetScrollTop);
    QCOMPARE(f.CellEditor()->pos() - f.Grid()->pos(), editorInTable);
    test::Shoot(*f.form, "practice_header_table");
    QCOMPARE(f.Grid()->TextMatrix(3, 3), QString("Tir sur la reprise"));
    f.Grid()->SetRow(3);
    f.Grid()->SetCol(3);
    QVERIFY(f.Grid()->CellFontBold());
}

void PracticeTableTest::shippedPracticeHeaderTypedThroughTheWindow() {
    test::SheetFixture f;
    f.Request(c_ModePractice);
    NewPracticeSheet("Patron Seance #1_Couleur.pft");
    QLineEdit* team = f.Header(3);
    QVERIFY(team && !team->isHidden());
    f.Focus(team);
    // Header boxes are numbered from 100 in gTextTarget, so box 3 is 103, apart from the 1000 and
    // 1001 of the table.
    QCOMPARE(int(gTextTarget), 103);
    gPracticeChanged = 0;
    QTest::keyClicks(team, "Juniors A");
    QCOMPARE(int(gPracticeChanged), 1);
    f.PressStyle("Bold");
    f.Choose(f.Combo("TextColorCombo"), 12);  // Bleu
    QVERIFY(team->font().bold());
    // The bold and colour choices are in the header's records at once, whereas the typed text is
    // looked for there only after StoreDisplayedArray.
    QCOMPARE(int(gHeaderBoxInts[3][6]), -1);
    QCOMPARE(int(gHeaderBoxInts[3][11]), 255);
    test::Shoot(*f.form, "practice_header_boxes");
    // Tools > Add Flexgrid: the texts typed so far stay.
    f.form->Menu("mnuAddFlexGrid")->trigger();
    // Adding the table rebuilds the header page around it, so a text typed but not yet stored
    // could be lost at this point.
    QCOMPARE(team->text(), QString("Juniors A"));
    QVERIFY(!f.Grid()->isHidden());
    EnterCell(f.Grid(), 2, 3);
    QTest::keyClicks(f.CellEditor(), "Sortie de zone");
    EnterCell(f.Grid(), 2, 4);
    QTest::keyClicks(f.CellEditor(), "Passe");
    EnterCell(f.Grid(), 3, 3);
    QCOMPARE(f.Grid()->TextMatrix(2, 3), QString("Sortie de zone"));
    // The whole header page: the sheet box drawn at the page's height.
    const QSize sheetSize = f.form->DrillBox->size();
    f.form->DrillBox->resize(sheetSize.width(), 1030);
    test::Shoot(*f.form->DrillBox, "practice_header_with_table");
    // The box gets its size back before the sheet is stored; the larger one was only for the
    // picture.
    f.form->DrillBox->resize(sheetSize);
    // The header's texts reach its records when the sheet is stored.
    int16_t slot = 1;
    StoreDisplayedArray(slot);
    QCOMPARE(gHeaderBoxStrs[3][2], QString("Juniors A"));
}

// The table comes from the practice template here, not from the Add command, so the movement is
// tried on the table of each language's template.
void PracticeTableTest::tabMovesBetweenTheCells_data() {
    QTest::addColumn<QString>("practiceTemplate");
    QTest::newRow("French") << "Patron Seance #1_Couleur.pft";
    QTest::newRow("English") << "Pract Templ #1_Color.pft";
}

// Typed into a cell, Tab writes it there and opens the next cell, row by row,
// past the row numbers, and Shift+Tab the one before: the keyboard stays in the table, so a space
// typed next goes into a cell, never to a button of the palette.
void PracticeTableTest::tabMovesBetweenTheCells() {
    QFETCH(QString, practiceTemplate);
    test::SheetFixture f;
    f.Request(c_ModePractice);
    NewPracticeSheet(practiceTemplate);
    // A window tall enough to show the table without scrolling.
    f.form->resize(800, 1000);
    // The new window size takes effect through events, and positions taken before they are handled
    // could belong to the old layout.
    QCoreApplication::processEvents();
    FlexGrid* grid = f.Grid();
    QLineEdit* editor = f.CellEditor();
    QVERIFY(grid->isVisible());
    const auto cellCentre = [&](int row, int col) {
        const QRect place = grid->visualItemRect(grid->item(row, col));
        return grid->viewport()->mapTo(f.form.get(), place.center());
    };
    // Checks the whole state of an open edit: current cell, visibility, keyboard focus and place.
    // A failing check returns only from this lambda, so the test goes on, but it is still counted
    // as failed.
    const auto editorOn = [&](int row, int col) {
        QCOMPARE((QList<int>{grid->Row(), grid->Col()}), (QList<int>{row, col}));
        QVERIFY(editor->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor));
        // The editor's geometry is in the sheet box's coordinates, so the cell's centre is mapped
        // there from the window.
        QVERIFY(editor->geometry().contains(f.form->DrillBox->mapFrom(f.form.get(), cellCentre(row, col))));
    };
    test::Click(*f.form, cellCentre(2, 2));
    editorOn(2, 2);
    test::Type("10");
    test::Key(Qt::Key_Tab);
    QCOMPARE(grid->TextMatrix(2, 2), QString("10"));
    editorOn(2, 3);
    test::Key(Qt::Key_Space);
    QCOMPARE(editor->text(), QString(" "));
    // Takes the space out again, because cell (2,3) must be empty when it is read further down.
    test::Key(Qt::Key_Backspace);
    // From the row's last cell to the first of the next row, and back.
    for (int k = 0; k < 2; ++k) test::Key(Qt::Key_Tab);
    editorOn(2, 5);
    test::Key(Qt::Key_Tab);
    editorOn(3, 2);
    test::Key(Qt::Key_Tab, Qt::ShiftModifier);
    editorOn(2, 5);
    // Shift+Tab can arrive as Tab with the modifier, as above, or as the separate Backtab key, and
    // both must go backwards. Three steps lead from column 5 to column 2.
    for (int k = 0; k < 3; ++k) test::Key(Qt::Key_Backtab, Qt::ShiftModifier);
    editorOn(2, 2);
    // The editor opens with what the cell holds, so the number typed at the start is back in it.
    QCOMPARE(editor->text(), QString("10"));
    QCOMPARE(grid->TextMatrix(2, 3), QString());
    // The editor ended with Esc, Tab in the table itself opens the next cell.
    test::Key(Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
    grid->setFocus(Qt::MouseFocusReason);
    // The starting cell is set while the editor is closed, so the Tab that follows is handled by
    // the table itself and has to lead from column 2 to column 3.
    grid->SetRow(2);
    grid->SetCol(2);
    test::Key(Qt::Key_Tab);
    editorOn(2, 3);
}

// How the user leaves the row number he typed.
enum class Commit { Esc, Enter, Tab, ShiftTab, ClickOtherCell, ClickBesideTable };

void PracticeTableTest::rowNumberIsNeverTypedOver_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("practiceTemplate");
    QTest::addColumn<Commit>("commit");
    const struct {
        const char* name;
        Commit commit;
    } commits[] = {{"Esc", Commit::Esc},
                   {"Enter", Commit::Enter},
                   {"Tab", Commit::Tab},
                   {"Shift+Tab", Commit::ShiftTab},
                   {"click on another cell", Commit::ClickOtherCell},
                   {"click beside the table", Commit::ClickBesideTable}};
    // Each of the six ways out is run with both languages, which gives twelve rows; the single row
    // after the loop makes thirteen.
    for (const auto& [name, commit] : commits) {
        QTest::addRow("French, %s", name) << 1 << "Patron Seance #1_Couleur.pft" << commit;
        QTest::addRow("English, %s", name) << 2 << "Pract Templ #1_Color.pft" << commit;
    }
    // The program's language and the template's are independent, so one row mixes the two.
    QTest::newRow("French, English template, Esc") << 1 << "Pract Templ #1_Color.pft" << Commit::Esc;
}

// Tab from a row's last cell passes the next row's number and opens its
// first text cell. However the user leaves that cell (Enter leaves the editor
// open on it), the number stays; a click on it opens its editor, which Esc
// leaves unchanged; after Esc a click on any text cell opens the editor on it.
void PracticeTableTest::rowNumberIsNeverTypedOver() {
    QFETCH(int, language);
    QFETCH(QString, practiceTemplate);
    QFETCH(Commit, commit);
    test::SheetFixture f{int16_t(language)};
    f.Request(c_ModePractice);
    NewPracticeSheet(practiceTemplate);
    f.form->resize(800, 1000);
    QCoreApplication::processEvents();
    FlexGrid* grid = f.Grid();
    QLineEdit* editor = f.CellEditor();
    QWidget& window = *f.form;
    const auto cellCentre = [&](int row, int col) {
        const QRect place = grid->visualItemRect(grid->item(row, col));
        return grid->viewport()->mapTo(&window, place.center());
    };
    // The editor is what the user sees and types into at the cell.
    const auto editorOn = [&](int row, int col, const QString& text) {
        // The message names the cell, since the lambda is called for several and the failing line
        // alone would not tell which.
        QVERIFY2(editor->isVisible(), qPrintable(QString("cell %1, %2").arg(row).arg(col)));
        QCOMPARE((QList<int>{grid->Row(), grid->Col()}), (QList<int>{row, col}));
        // Visible is not enough: the editor must also be the topmost widget at the cell's centre,
        // or the user would see and click something else.
        QCOMPARE(test::WidgetAt(window, cellCentre(row, col)), static_cast<QWidget*>(editor));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor));
        QCOMPARE(editor->text(), text);
    };
    test::Click(window, cellCentre(2, 5));
    test::Type("Tir");
    test::Key(Qt::Key_Tab);
    // Tab goes from (2,5) to (3,2), past the number in (3,1). Had it stopped there, the "12" typed
    // next would replace the row number.
    editorOn(3, 2, "");
    test::Type("12");

    switch (commit) {
    case Commit::Esc: test::Key(Qt::Key_Escape); break;
    case Commit::Enter: test::Key(Qt::Key_Return); break;
    case Commit::Tab: test::Key(Qt::Key_Tab); break;
    case Commit::ShiftTab: test::Key(Qt::Key_Tab, Qt::ShiftModifier); break;
    case Commit::ClickOtherCell: test::Click(window, cellCentre(4, 3)); break;
    case Commit::ClickBesideTable: {
        // The sheet left of the table.
        const QPoint beside = grid->mapTo(&window, QPoint(-8, grid->height() / 2));
        // Makes sure that the point 8 pixels left of the table is on the sheet itself, so the
        // click really leaves the table.
        QCOMPARE(test::WidgetAt(window, beside), static_cast<QWidget*>(f.form->DrillBox));
        test::Click(window, beside);
        break;
    }
    }
    QCOMPARE(grid->TextMatrix(2, 5), QString("Tir"));
    // After Enter the text is still in the open editor and is looked for there; the other five
    // ways have written it into the cell by now.
    if (commit == Commit::Enter) editorOn(3, 2, "12");
    else QCOMPARE(grid->TextMatrix(3, 2), QString("12"));
    // Row 3 has the number 3 - 1 = 2, with the leading blank of the default numbering.
    QCOMPARE(grid->TextMatrix(3, 1), QString(" 2"));

    // The number clicked on purpose opens its editor holding it; Esc keeps it.
    test::Click(window, cellCentre(3, 1));
    editorOn(3, 1, " 2");
    test::Key(Qt::Key_Escape);
    QCOMPARE(grid->TextMatrix(3, 1), QString(" 2"));
    // Read from the item as well, so that the text on screen is compared and not only the value
    // TextMatrix gives.
    QCOMPARE(grid->item(3, 1)->text(), QString(" 2"));

    // The points hold the column in x and the row in y, so QPoint(5, 2) is row 2, column 5, where
    // "Tir" was typed. Cell (3,3) comes twice, to show that a cell already left with Esc opens
    // again.
    for (const QPoint cell : {QPoint(3, 3), QPoint(5, 2), QPoint(3, 3)}) {
        test::Key(Qt::Key_Escape);
        QVERIFY(!editor->isVisible());
        test::Click(window, cellCentre(cell.y(), cell.x()));
        editorOn(cell.y(), cell.x(), grid->TextMatrix(cell.y(), cell.x()));
    }
}

QTEST_MAIN(PracticeTableTest)
#include "test_practice_table.moc"
