// The four drill-open windows on the real main window: picking by category,
// the quick preview, opening in drill editing and in practice mode, the
// question about unsaved work, the full list's sort orders and columns, the
// quick load of one sequence and the hidden list export.
#include "bank_window_fixture.h"
#include "edit_state_names.h"
#include "tutorial_gate_fixture.h"
#include "banks/drill_list_rows.h"
#include "banks/drop_down_combo.h"
#include "banks/full_drill_list.h"
#include "banks/open_by_category.h"
#include "banks/open_by_category_compact.h"
#include "banks/open_drill_windows.h"
#include "banks/drill_opening.h"
#include "model/preference_store.h"
#include "tutorial/tutorial_player.h"
#include "model/practice_tables.h"
#include "model/slot_shown.h"
#include "print/print_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QPointer>
#include <QAbstractItemView>
#include <QScreen>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

QString Shown(int16_t slot, int row) { return gFieldStrs[slot][row][kFieldText]; }

// A library of a few drills: two banks, three categories #1.
void FillLibrary(BankWindowFixture& w) {
    w.Banks({"Banque 1", "Autre"});
    w.Save("Patinage", "Virages", "Huit");
    w.Save("Patinage", "Arrêts", "Arrêts en T", 3);
    w.Save("Passes", "Une touche", "Triangle", 2);
    w.Save("Passes", "Une touche", "Losange");
    w.Save("Gardiens", "Angles", "Poteau");
    gCurrentSlot = gWorkAreaSlot = 31;
}

template <typename Window>
Window* Open(int16_t kind) {
    ShowDrillOpenWindow(kind);
    QApplication::processEvents();
    return static_cast<Window*>(LoadedDrillOpenWindow(kind));
}

// A double click as a user makes it: a click, then the second press.
void DoubleClickRow(QListWidget* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void ClickRow(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> rows = list->findItems(text, Qt::MatchStartsWith);
    QVERIFY2(rows.size() == 1, qPrintable(text));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(rows[0]).center());
}

// A click on a button where the user sees it: the window has it under that point.
void ClickButton(QWidget* window, QPushButton* button) {
    const QPoint at = button->mapTo(window, button->rect().center());
    QCOMPARE(window->childAt(at), static_cast<QWidget*>(button));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// A choice in a combo's drop-down list, as a user makes it: a click on the
// arrow, then on the row once the list is up.
void ChooseInCombo(QComboBox* combo, const QString& text) {
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const int row = combo->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    QTest::qWait(QApplication::doubleClickInterval() + 50);  // the opening click is not a choice
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

void RightClick(QListWidget* list) {
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, QPoint(5, 5));
}

}  // namespace

class TestOpenWindows : public QObject {
    Q_OBJECT
private slots:
    void init() { RememberedCategoryPositions() = {}; }
    void openCommandChoosesTheWindow_data();
    void openCommandChoosesTheWindow();
    void byCategoryListsAndPreview();
    void byCategoryButtonsInTheLanguage_data();
    void byCategoryButtonsInTheLanguage();
    void byCategoryOpensAfterAskingAboutEverySequence();
    void byCategoryKeepsOpenAndFollowsTheBank();
    void byCategoryOpenGivesTheMainWindowTheFocus();
    void byCategoryLoadsIntoThePracticeSection();
    void previewGivesBackTheSlotShown_data();
    void previewGivesBackTheSlotShown();
    void refusedDrillLeavesTheSectionAsItWas();
    void compactOpensOnTheTitleChoice();
    void fullListRowsAndSortOrders();
    void fullListColumnBorders();
    void fullListOpensAndKeepsOpen();
    void fullListOpensItsCurrentRowOnEnter_data();
    void fullListOpensItsCurrentRowOnEnter();
    void fullListQuickLoadTakesTheFirstSequence();
    void fullListHiddenExport();
    void switchesBetweenTheWindows();
    void opensWithKeepOpenUnticked_data();
    void opensWithKeepOpenUnticked();
    void aFewDozenDrillsInEachWindow();
    void startReopensTheKeptWindowBelowTheToolbar();
};

void TestOpenWindows::openCommandChoosesTheWindow_data() {
    QTest::addColumn<int>("pref");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("window");
    QTest::newRow("used last, never used") << 0 << -1 << "OuvrirListAll";
    QTest::newRow("used last: compact by category") << 0 << 2 << "OuvrirExerciceComp";
    QTest::newRow("chosen: by category") << 1 << 4 << "OuvrirExercice";
    QTest::newRow("chosen: above 3") << 7 << 1 << "OuvrirListAllComp";
}

void TestOpenWindows::openCommandChoosesTheWindow() {
    QFETCH(int, pref);
    QFETCH(int, last);
    BankWindowFixture w;
    FillLibrary(w);
    SaveOnePref("OpenWinPref", int16_t(pref));
    if (last >= 0) SaveOnePref("LastOpenWin", int16_t(last));
    w.f.form->ToolBarClick(2);  // Open
    QApplication::processEvents();
    int16_t kind = 0;
    OpenIsOpen(kind);
    QVERIFY(kind != 0);
    QTEST(LoadedDrillOpenWindow(kind)->objectName(), "window");
    QCOMPARE(LoadedDrillOpenWindow(kind)->parentWidget(), static_cast<QWidget*>(w.f.form.get()));
    // The same command with a window open brings it forward instead.
    w.f.form->ToolBarClick(2);
    QApplication::processEvents();
    int visible = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) visible += top->isVisible() && top->objectName().startsWith("Ouvrir");
    QCOMPARE(visible, 1);
}

void TestOpenWindows::byCategoryListsAndPreview() {
    BankWindowFixture w;
    FillLibrary(w);
    auto* o = Open<OuvrirExercice>(kOuvrirExercice);
    QVERIFY(o);
    QCOMPARE(o->windowTitle(), QString::fromUtf8("Éditer un exercice "));
    QCOMPARE(o->Ouvrir->text(), QString::fromUtf8("ÉDITER"));
    QCOMPARE(int(gOpenWinKind), int(kOuvrirExercice));
    QCOMPARE(StoredPref("LastOpenWin"), QString("1"));
    // Categories #1 in alphabetical order; the first ones are chosen.
    QCOMPARE(o->List1[0]->count(), 3);
    QCOMPARE(o->List1[0]->item(0)->text(), QString("Gardiens"));
    QCOMPARE(o->Text1[0]->text(), QString("Gardiens"));
    QCOMPARE(o->Text1[1]->text(), QString("Angles"));
    QCOMPARE(o->List1[2]->item(0)->text(), QString("Poteau") + QString(94, ' ') + "5");
    QCOMPARE(o->Text1[2]->text(), QString("Poteau") + QString(44, ' '));
    QVERIFY(o->Ouvrir->isEnabled());
    // Another category #1 empties the lists after it.
    o->List1[0]->setCurrentRow(1);  // Passes
    QCOMPARE(o->Text1[0]->text(), QString("Passes"));
    QCOMPARE(o->List1[1]->count(), 1);
    QCOMPARE(o->List1[2]->count(), 0);
    QVERIFY(o->Text1[2]->text().isEmpty());
    QVERIFY(!o->Ouvrir->isEnabled());
    // With no title chosen, a right click previews nothing.
    ClearDialogsShown();
    RightClick(o->List1[0]);
    QCOMPARE(test::WindowsShown("PrintOptions"), 0);
    o->List1[1]->setCurrentRow(0);
    QCOMPARE(o->List1[2]->item(0)->text().left(7), QString("Losange"));
    QCOMPARE(o->List1[2]->item(1)->text().left(8), QString("Triangle"));
    o->List1[2]->setCurrentRow(1);
    // A right click on any list previews the chosen title.
    RightClick(o->List1[0]);
    QCOMPARE(test::WindowsShown("PrintOptions"), 1);
    QCOMPARE(PrintRun().gPrintRequest, QString("QuickDrillPreview"));
    QCOMPARE(int(PrintRun().gPrintOptions.OriginalItem), 103);
    QCOMPARE(Shown(103, kRowCategory1), QString("Passes"));
    QCOMPARE(Shown(103, kRowCategory2), QString("Une touche"));
    QCOMPARE(Shown(103, kRowTitle), QString("Triangle"));
    QCOMPARE(Shown(104, kRowTitle), QString("Triangle (2)"));
    QCOMPARE(int(gCurrentSlot), 31);
    QCOMPARE(o->List1[2]->currentRow(), 1);  // the right click chose nothing
}

void TestOpenWindows::byCategoryButtonsInTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("French") << 1 << QStringList{"Annuler", "Laisser ouverte", QString::fromUtf8("Liste complète"), "Compacte"};
    QTest::newRow("English") << 2 << QStringList{"Cancel", "Keep open", "Show Full list", "Compact"};
}

// The window's buttons speak the program's language, the one that opens the
// compact window too.
void TestOpenWindows::byCategoryButtonsInTheLanguage() {
    QFETCH(int, language);
    BankWindowFixture w{int16_t(language)};
    FillLibrary(w);
    auto* o = Open<OuvrirExercice>(kOuvrirExercice);
    QVERIFY(o);
    QTEST((QStringList{o->Annuler->text(), o->KeepOpen->text(), o->ListeComplete->text(), o->Command1->text()}), "captions");
}

void TestOpenWindows::byCategoryOpensAfterAskingAboutEverySequence() {
    BankWindowFixture w;
    FillLibrary(w);
    SaveOnePref("OpenWinKeep", 0);
    auto* o = Open<OuvrirExercice>(kOuvrirExercice);
    QVERIFY(!o->KeepOpen->isChecked());
    o->List1[0]->setCurrentRow(2);  // Patinage
    o->List1[1]->setCurrentRow(0);  // Arrêts
    o->List1[2]->setCurrentRow(0);
    // Unsaved work in the second sequence of the work area: asked, and kept on Cancel.
    gFieldInts[31][0][1] = 2;
    gFieldStrs[32][kRowTitle][kFieldText] = "Not saved";
    gSlotModified[32] = 1;
    ClearDialogsShown();
    ScriptAnswer(vbCancel);
    DoubleClickRow(o->List1[2], 0);
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown()[0].contains("les modifications vont être perdues."));
    QCOMPARE(Shown(32, kRowTitle), QString("Not saved"));
    QVERIFY(o->isVisible());
    // OK: the drill and its three sequences replace the work area; the window closes.
    ScriptAnswer(vbOK);
    o->Ouvrir->click();
    QApplication::processEvents();
    QCOMPARE(Shown(31, kRowTitle), QString::fromUtf8("Arrêts en T"));
    QCOMPARE(Shown(31, kRowCategory1), QString("Patinage"));
    QCOMPARE(Shown(33, kRowTitle), QString::fromUtf8("Arrêts en T (3)"));
    QCOMPARE(int(gFieldInts[31][0][1]), 3);
    QCOMPARE(int(gSlotModified[32]), 0);
    QCOMPARE(gEditState, c_ModeIdle);
    QCOMPARE(static_cast<QLineEdit*>(w.f.form->Ctl("tbText(3)"))->text(), QString::fromUtf8("Arrêts en T"));
    QVERIFY(!LoadedDrillOpenWindow(kOuvrirExercice));
    QCOMPARE(int(gOpenWinKind), 0);
}

void TestOpenWindows::byCategoryKeepsOpenAndFollowsTheBank() {
    BankWindowFixture w;
    FillLibrary(w);
    auto* o = Open<OuvrirExercice>(kOuvrirExercice);
    o->KeepOpen->setChecked(false);
    o->KeepOpen->click();  // ticked by the user
    QCOMPARE(StoredPref("OpenWinKeep"), QString("1"));
    o->List1[0]->setCurrentRow(1);
    o->List1[1]->setCurrentRow(0);
    o->List1[2]->setCurrentRow(1);
    o->Ouvrir->click();
    QCOMPARE(Shown(31, kRowTitle), QString("Triangle"));
    o->List1[2]->setCurrentRow(0);
    o->Ouvrir->click();
    QCOMPARE(Shown(31, kRowTitle), QString("Losange"));
    QVERIFY(o->isVisible());
    // The list follows a bank change through the main window: the other bank is empty.
    static_cast<QComboBox*>(w.f.form->Ctl("DatabaseName"))->setCurrentIndex(1);
    QCOMPARE(int(gMainBank), 2);
    QCOMPARE(o->List1[2]->count(), 0);
    // Back to the first bank: the positions chosen before are chosen again.
    static_cast<QComboBox*>(w.f.form->Ctl("DatabaseName"))->setCurrentIndex(0);
    QCOMPARE(o->Text1[0]->text(), QString("Passes"));
    QCOMPARE(o->List1[2]->currentRow(), 0);
}

// The window kept open beside the main window hands the focus back to it once
// the drill is shown, so the coach draws on at once.
void TestOpenWindows::byCategoryOpenGivesTheMainWindowTheFocus() {
    BankWindowFixture w;
    FillLibrary(w);
    w.f.form->show();
    auto* o = Open<OuvrirExercice>(kOuvrirExercice);
    o->KeepOpen->setChecked(true);
    o->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(o));
    o->List1[0]->setCurrentRow(1);
    o->List1[1]->setCurrentRow(0);
    o->List1[2]->setCurrentRow(1);
    ClickButton(o, o->Ouvrir);
    QCOMPARE(Shown(31, kRowTitle), QString("Triangle"));
    QVERIFY(o->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w.f.form.get()));
}

void TestOpenWindows::byCategoryLoadsIntoThePracticeSection() {
    BankWindowFixture w;
    FillLibrary(w);
    w.f.Request(c_ModePractice);
    gCurrentSection = 1;
    gPractHeaderOn = 1;
    gPractHeaderBoxes = 1;
    gFieldInts[1][0][0] = 99;
    auto* o = Open<OuvrirExercice>(kOuvrirExercice);
    QCOMPARE(o->windowTitle(), QString("Charger un exercice "));
    QCOMPARE(o->Ouvrir->text(), QString("CHARGER"));
    o->List1[0]->setCurrentRow(0);
    // The header rows of section 30 become those of the drill put in section 1.
    gFieldStrs[30][21][kFieldText] = "Header of section 30";
    gSlotModified[32] = 1;  // drill work areas are not asked about in practice mode
    ClearDialogsShown();
    o->Ouvrir->click();
    QVERIFY(MessagesShown().isEmpty());
    QCOMPARE(Shown(1, kRowTitle), QString("Poteau"));
    QCOMPARE(Shown(1, 21), QString("Header of section 30"));
    QCOMPARE(int(gFieldInts[1][0][0]), 1);
    QCOMPARE(Shown(76, kRowTitle), QString("Poteau"));
    QCOMPARE(int(gPractHeaderOn), 0);
    QCOMPARE(int(gPractHeaderBoxes), 0);
    QCOMPARE(int(gPracticeChanged), 1);
    QCOMPARE(int(gCurrentSlot), 1);
    // A preview in practice mode comes back to practice mode and the section.
    o = Open<OuvrirExercice>(kOuvrirExercice);
    RightClick(o->List1[2]);
    QCOMPARE(gEditState, c_ModePractice);
    QCOMPARE(int(gCurrentSlot), 1);
    // While an imported practice is reviewed nothing is loaded.
    gPractImportReview = true;
    o->List1[0]->setCurrentRow(1);
    o->List1[1]->setCurrentRow(0);
    o->List1[2]->setCurrentRow(0);
    o->Ouvrir->click();
    QCOMPARE(Shown(1, kRowTitle), QString("Poteau"));
    gPractImportReview = false;
}

// A drill that does not fit where the section's item stood is refused, and the
// section keeps its item.
void TestOpenWindows::refusedDrillLeavesTheSectionAsItWas() {
    BankWindowFixture w;
    FillLibrary(w);
    w.f.Request(c_ModePractice);
    gPractHeaderOn = gPractHeaderBoxes = 0;
    gCurrentSection = gCurrentSlot = 28;  // the last page
    auto* o = Open<OuvrirExercice>(kOuvrirExercice);
    o->List1[0]->setCurrentRow(0);  // Gardiens: its one drill, Poteau
    o->Ouvrir->click();
    QCOMPARE(Shown(28, kRowTitle), QString("Poteau"));
    const int16_t code = gFieldInts[28][0][0];
    ClearDialogsShown();
    o = Open<OuvrirExercice>(kOuvrirExercice);
    o->List1[0]->setCurrentRow(2);  // Patinage
    o->List1[1]->setCurrentRow(0);  // Arrêts
    o->List1[2]->setCurrentRow(0);  // Arrêts en T, three page-sized sequences: past section 30
    o->Ouvrir->click();
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown().at(0).contains("section 30"));
    QCOMPARE(Shown(28, kRowTitle), QString("Poteau"));
    QCOMPARE(int(gFieldInts[28][0][0]), int(code));
    QCOMPARE(int(gCurrentSection), 28);
}

void TestOpenWindows::previewGivesBackTheSlotShown_data() {
    QTest::addColumn<EditState>("mode");
    QTest::addColumn<int>("shown");
    QTest::newRow("drill editing") << c_ModeIdle << 31;
    QTest::newRow("practice") << c_ModePractice << 2;
    QTest::newRow("import review") << c_ModeImport << 86;
}

// A right click previews the drill from the preview slots; the slot the main
// window shows is current again once the preview closed.
void TestOpenWindows::previewGivesBackTheSlotShown() {
    QFETCH(EditState, mode);
    BankWindowFixture w;
    FillLibrary(w);
    w.f.Request(mode);
    gCurrentSection = 2;
    gImportSlot = 86;
    ShowSlotOfMode();
    auto* o = Open<OuvrirExercice>(kOuvrirExercice);
    o->List1[0]->setCurrentRow(0);
    o->List1[1]->setCurrentRow(0);
    o->List1[2]->setCurrentRow(0);
    ClearDialogsShown();
    RightClick(o->List1[2]);
    QCOMPARE(test::WindowsShown("PrintOptions"), 1);
    QCOMPARE(int(PrintRun().gPrintOptions.OriginalItem), 103);
    QCOMPARE(gEditState, mode);
    QTEST(int(gCurrentSlot), "shown");
}

void TestOpenWindows::compactOpensOnTheTitleChoice() {
    BankWindowFixture w(2);
    FillLibrary(w);
    auto* c = Open<OuvrirExerciceComp>(kOuvrirExerciceComp);
    QCOMPARE(c->windowTitle(), QString("Open a Drill "));
    QCOMPARE(c->LargeWin->text(), QString("Large Window"));
    QCOMPARE(c->Combo1[0]->count(), 3);
    QVERIFY(c->Combo1[0]->currentText().isEmpty());
    auto choose = [&](int k, const QString& text) {
        c->Combo1_DropDown(k);
        c->Combo1[k]->setCurrentIndex(c->Combo1[k]->findText(text));
        c->Combo1_Click(k);
    };
    choose(0, "Passes");
    QVERIFY(!c->Ouvrir->isEnabled());
    choose(1, "Une touche");
    QCOMPARE(c->Combo1[2]->count(), 0);
    c->Combo1_DropDown(2);
    QCOMPARE(c->Combo1[2]->count(), 2);
    choose(2, "Triangle");  // opens at once
    QCOMPARE(Shown(31, kRowTitle), QString("Triangle"));
    QCOMPARE(Shown(32, kRowTitle), QString("Triangle (2)"));
    QVERIFY(c->isVisible());  // Keep open is ticked by default
    // A new category #1 empties the combos after it.
    choose(0, "Gardiens");
    QVERIFY(c->Combo1[1]->currentText().isEmpty());
    QVERIFY(c->Combo1[2]->currentText().isEmpty());
}

void TestOpenWindows::fullListRowsAndSortOrders() {
    BankWindowFixture w;
    FillLibrary(w);
    auto* l = Open<OuvrirListAll>(kOuvrirListAll);
    QCOMPARE(l->windowTitle(), QString::fromUtf8("Éditer un exercice "));
    QCOMPARE(l->ListAll->count(), 5);
    // Sorted by category #1, then #2, then title.
    QStringList titles;
    for (int i = 0; i < 5; ++i) titles << l->ListAll->item(i)->text().mid(60, 45).trimmed();
    QCOMPARE(titles, QStringList({"Poteau", "Losange", "Triangle", QString::fromUtf8("Arrêts en T"), "Huit"}));
    const QString row = l->ListAll->item(3)->text();
    QCOMPARE(row, PadTo("Patinage", 30) + PadTo(QString::fromUtf8("Arrêts"), 30) + PadTo(QString::fromUtf8("Arrêts en T"), 45) +
                      " 3" + QString(69, ' ') + "2");
    // The first row is chosen: Enter opens it, the eye previews it.
    QCOMPARE(SelectedRow(l->ListAll), 0);
    QVERIFY(l->Ouvrir->isEnabled());
    QVERIFY(l->PreviewDrill->isVisible());
    // By title; the active sort's heading has the highlight colour.
    QTest::mouseClick(l->Titlebut, Qt::LeftButton);
    QCOMPARE(StoredPref("LastSortedBy"), QString("3"));
    titles.clear();
    for (int i = 0; i < 5; ++i) titles << l->ListAll->item(i)->text().mid(60, 45).trimmed();
    QCOMPARE(titles, QStringList({QString::fromUtf8("Arrêts en T"), "Huit", "Losange", "Poteau", "Triangle"}));
    QVERIFY(l->Titlebut->styleSheet().contains("#ffffff"));
    // By category #2: Angles, Arrêts, Une touche (Losange, Triangle), Virages.
    l->ListAll->setCurrentRow(3);
    QVERIFY(l->Ouvrir->isEnabled());
    QVERIFY(l->PreviewDrill->isVisible());
    QTest::mouseClick(l->Cat2But, Qt::LeftButton);
    QCOMPARE(l->ListAll->currentRow(), 3);  // the remembered position, whichever drill it holds
    QCOMPARE(l->ListAll->currentItem()->text().mid(60, 45).trimmed(), QString("Triangle"));
    // The preview is of the chosen row.
    ClearDialogsShown();
    l->PreviewDrill->click();
    QCOMPARE(test::WindowsShown("PrintOptions"), 1);
    QCOMPARE(Shown(103, kRowTitle), QString("Triangle"));
}

void TestOpenWindows::fullListColumnBorders() {
    BankWindowFixture w;
    FillLibrary(w);
    for (const int16_t kind : {kOuvrirListAll, kOuvrirListAllComp}) {
        SaveOnePref("OpenDrillCat1W", 30);
        SaveOnePref("OpenDrillCat2W", 30);
        auto* l = Open<OuvrirListAll>(kind);
        // A press and release without moving: one character narrower in the full window, the same in the compact one.
        QTest::mousePress(l->Cat1_2Sep, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(l->Cat1_2Sep, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(l->Columns().cat1, kind == kOuvrirListAll ? 29 : 30);
        QCOMPARE(l->Columns().title, 105 - l->Columns().cat1 - 30);
        QTest::mousePress(l->Cat2_TSep, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(l->Cat2_TSep, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(l->Columns().cat2, 29);
        QCOMPARE(StoredPref("OpenDrillCat2W"), QString("29"));
        // Dragged far right, a column stops at 50 characters.
        QTest::mousePress(l->Cat1_2Sep, Qt::LeftButton, {}, QPoint(3, 3));
        QMouseEvent move(QEvent::MouseMove, QPointF(700, 3), l->Cat1_2Sep->mapToGlobal(QPointF(700, 3)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(l->Cat1_2Sep, &move);
        QTest::mouseRelease(l->Cat1_2Sep, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(l->Columns().cat1, 50);
        QCOMPARE(l->Columns().title, 105 - 50 - 29);
        QCOMPARE(StoredPref("OpenDrillTitleW"), QString::number(105 - 50 - 29));
        // The title buttons span their columns, 7 pixels a character.
        QCOMPARE(l->Cat1But->width() + l->Cat1_2Sep->width(), 7 * 50);
        QCOMPARE(l->Cat2But->x(), l->Cat1_2Sep->x() + l->Cat1_2Sep->width());
        QCOMPARE(l->ListAll->item(0)->text().mid(50, 29).trimmed(), QString("Angles"));
        l->close();
    }
}

void TestOpenWindows::fullListOpensAndKeepsOpen() {
    BankWindowFixture w(2);
    FillLibrary(w);
    auto* l = Open<OuvrirListAll>(kOuvrirListAll);
    QCOMPARE(l->Label1->text(), QString("Select the drill that you want and then click EDIT to open the drill for "
                                        "editing (or double click the title).Check the Keep Open box if you want "
                                        "this window to stay open."));
    QVERIFY(l->KeepOpen->isChecked());
    l->ListAll->setCurrentRow(2);  // Triangle
    l->Ouvrir->click();
    QCOMPARE(Shown(31, kRowTitle), QString("Triangle"));
    QCOMPARE(l->Annuler->text(), QString("Close"));
    DoubleClickRow(l->ListAll, 0);
    QCOMPARE(Shown(31, kRowTitle), QString("Poteau"));
    QVERIFY(l->isVisible());
    // A refused gate leaves everything as it was.
    {
        const test::TutorialStepOnShow tutorial({555, 0}, {126, 0});
        l->ListAll->setCurrentRow(4);
        l->Ouvrir->click();
        QCOMPARE(Shown(31, kRowTitle), QString("Poteau"));
    }
    // In import review the window only beeps.
    const int beeps = BeepsSounded();
    gEditState = c_ModeImport;
    l->Ouvrir->click();
    QCOMPARE(BeepsSounded(), beeps + 1);
    QCOMPARE(Shown(31, kRowTitle), QString("Poteau"));
    gEditState = c_ModeIdle;
    l->Annuler->click();
    QVERIFY(!LoadedDrillOpenWindow(kOuvrirListAll));
    QCOMPARE(int(gOpenWinKind), 0);
}

// A list that comes up has its current row chosen: Enter where the focus is
// opens it, and after Down the next one.
void TestOpenWindows::fullListOpensItsCurrentRowOnEnter_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("full") << int(kOuvrirListAll);
    QTest::newRow("compact") << int(kOuvrirListAllComp);
}

void TestOpenWindows::fullListOpensItsCurrentRowOnEnter() {
    QFETCH(int, kind);
    BankWindowFixture w;
    FillLibrary(w);
    SaveOnePref("OpenWinKeep", 1);
    auto* l = Open<OuvrirListAll>(int16_t(kind));
    l->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(l));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(l->ListAll));
    QCOMPARE(SelectedRow(l->ListAll), l->ListAll->currentRow());
    const QString first = l->ListAll->item(0)->text().mid(60, 45).trimmed();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Shown(31, kRowTitle), first);
    l->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(l));
    QTest::keyClick(l->ListAll, Qt::Key_Down);
    const QString second = SelectedItem(l->ListAll)->text().mid(60, 45).trimmed();
    QVERIFY(second != first);
    QTest::keyClick(l->ListAll, Qt::Key_Return);
    QCOMPARE(Shown(31, kRowTitle), second);
}

void TestOpenWindows::fullListQuickLoadTakesTheFirstSequence() {
    BankWindowFixture w;
    FillLibrary(w);
    // A work area of two sequences, the second one shown.
    gFieldInts[31][0][1] = 2;
    gFieldStrs[31][kRowTitle][kFieldText] = "First stays";
    gCurrentSequence = 2;
    gCurrentSlot = 32;
    QString title, label;
    bool keepShown = true;
    ScriptWindow([&](QDialog& window) {
        auto& l = static_cast<OuvrirListAll&>(window);
        title = l.windowTitle();
        label = l.Label1->text();
        keepShown = l.KeepOpen->isVisible();
        l.ListAll->setCurrentRow(3);  // Arrêts en T, three sequences
        l.Ouvrir->click();
    });
    ShowQuickSequenceLoad();
    QCOMPARE(title, QString::fromUtf8("Charger un exercice dans cette séquence"));
    QVERIFY(label.startsWith(QString::fromUtf8("Choisissez l'exercice que vous désirez charger dans cette séquence. Si")));
    QVERIFY(!keepShown);
    QCOMPARE(Shown(32, kRowTitle), QString::fromUtf8("Arrêts en T"));
    QCOMPARE(Shown(31, kRowTitle), QString("First stays"));
    QVERIFY(Shown(33, kRowTitle).isEmpty());
}

void TestOpenWindows::fullListHiddenExport() {
    BankWindowFixture w;
    FillLibrary(w);
    gPaths.DesktopDir = w.f.stores.root();
    auto* l = Open<OuvrirListAll>(kOuvrirListAll);
    QVERIFY(l->CreateFile->isHidden());
    l->ListAll->setFocus();
    QTest::keyClicks(l->ListAll, "LISTX ");
    QVERIFY(l->CreateFile->isHidden());
    QTest::keyClicks(l->ListAll, "LISTE ");
    QVERIFY(!l->CreateFile->isHidden());
    ScriptAnswer(vbOK);
    l->CreateFile->click();
    QCOMPARE(MessagesShown().last(), QString::fromUtf8("Fichier: Liste Exercices.txt  a été créé sur le bureau!"));
    const QStringList lines = QString::fromUtf8(FileBytes(gPaths.DesktopDir + "/Liste Exercices.txt")).split("\r\n");
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], PadTo("Gardiens", 30) + PadTo("Angles", 30) + "Poteau");
}

void TestOpenWindows::switchesBetweenTheWindows() {
    BankWindowFixture w;
    FillLibrary(w);
    auto* o = Open<OuvrirExercice>(kOuvrirExercice);
    o->Command1->click();
    QVERIFY(!LoadedDrillOpenWindow(kOuvrirExercice));
    auto* c = static_cast<OuvrirExerciceComp*>(LoadedDrillOpenWindow(kOuvrirExerciceComp));
    QVERIFY(c);
    QCOMPARE(int(gOpenWinKind), int(kOuvrirExerciceComp));
    c->ListeComplete->click();
    auto* lc = static_cast<OuvrirListAll*>(LoadedDrillOpenWindow(kOuvrirListAllComp));
    QVERIFY(lc);
    QCOMPARE(lc->CompBut->text(), QString("Fenêtre Large"));
    lc->CompBut->click();
    auto* l = static_cast<OuvrirListAll*>(LoadedDrillOpenWindow(kOuvrirListAll));
    QVERIFY(l);
    l->CatWinBut->click();
    QVERIFY(LoadedDrillOpenWindow(kOuvrirExercice));
    // The layout's procedures reach the open window: closing it from the main window.
    CloseOpenWin();
    QApplication::processEvents();
    QVERIFY(!LoadedDrillOpenWindow(kOuvrirExercice));
    int16_t kind = -1;
    OpenIsOpen(kind);
    QCOMPARE(int(kind), 0);
}

// "Keep open" unticked, as every start leaves it: the chosen drill opens after
// the question about unsaved work, the window closes, and it is deleted only
// once the gesture that opened the drill has been handled.
void TestOpenWindows::opensWithKeepOpenUnticked_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("gesture");
    QTest::newRow("by category, double-click") << int(kOuvrirExercice) << "double-click";
    QTest::newRow("by category, open button") << int(kOuvrirExercice) << "open button";
    QTest::newRow("compact by category, title choice") << int(kOuvrirExerciceComp) << "title choice";
    QTest::newRow("compact by category, open button") << int(kOuvrirExerciceComp) << "open button";
    QTest::newRow("full list, double-click") << int(kOuvrirListAll) << "double-click";
    QTest::newRow("full list, open button") << int(kOuvrirListAll) << "open button";
    QTest::newRow("compact full list, double-click") << int(kOuvrirListAllComp) << "double-click";
    QTest::newRow("compact full list, open button") << int(kOuvrirListAllComp) << "open button";
}

void TestOpenWindows::opensWithKeepOpenUnticked() {
    QFETCH(int, kind);
    QFETCH(QString, gesture);
    BankWindowFixture w;
    FillLibrary(w);
    SaveOnePref("OpenWinKeep", 0);
    ShowDrillOpenWindow(int16_t(kind));
    QApplication::processEvents();
    QPointer<QWidget> window = LoadedDrillOpenWindow(int16_t(kind));
    QVERIFY(window);
    // Unsaved work in the second sequence of the work area.
    gFieldInts[31][0][1] = 2;
    gFieldStrs[32][kRowTitle][kFieldText] = "Not saved";
    gSlotModified[32] = 1;
    bool gestureRunning = false, deletedDuringGesture = false;
    connect(window, &QObject::destroyed, [&] { deletedDuringGesture = gestureRunning; });
    ClearDialogsShown();
    if (gesture != "open button" || kind != kOuvrirExerciceComp) ScriptAnswer(vbOK);
    // The gesture lands from the running event loop, as a user's input does.
    auto run = [&](const std::function<void()>& step) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            gestureRunning = true;
            step();
            gestureRunning = false;
            loop.quit();
        });
        loop.exec();
    };
    if (kind == kOuvrirExercice) {
        auto* o = static_cast<OuvrirExercice*>(window.data());
        QVERIFY(!o->KeepOpen->isChecked());
        ClickRow(o->List1[0], "Passes");
        ClickRow(o->List1[1], "Une touche");
        if (gesture == "double-click") {
            const QList<QListWidgetItem*> rows = o->List1[2]->findItems("Triangle", Qt::MatchStartsWith);
            QCOMPARE(rows.size(), 1);
            run([&] { DoubleClickRow(o->List1[2], o->List1[2]->row(rows[0])); });
        } else {
            ClickRow(o->List1[2], "Triangle");
            run([&] { ClickButton(o, o->Ouvrir); });
        }
    } else if (kind == kOuvrirExerciceComp) {
        auto* c = static_cast<OuvrirExerciceComp*>(window.data());
        QVERIFY(!c->KeepOpen->isChecked());
        ChooseInCombo(c->Combo1[0], "Passes");
        ChooseInCombo(c->Combo1[1], "Une touche");
        QVERIFY(MessagesShown().isEmpty());  // no title yet: nothing opens
        if (gesture == "title choice") {
            run([&] { ChooseInCombo(c->Combo1[2], "Triangle"); });
        } else {
            // The title choice asks first; kept on Cancel, then opened by the button.
            ClearDialogsShown();
            ScriptAnswer(vbCancel);
            ScriptAnswer(vbOK);
            ChooseInCombo(c->Combo1[2], "Triangle");
            QCOMPARE(MessagesShown().size(), 1);
            QCOMPARE(Shown(32, kRowTitle), QString("Not saved"));
            QVERIFY(c->isVisible());
            ClearDialogsShown();
            run([&] { ClickButton(c, c->Ouvrir); });
        }
    } else {
        auto* l = static_cast<OuvrirListAll*>(window.data());
        QVERIFY(!l->KeepOpen->isChecked());
        const QList<QListWidgetItem*> rows = l->ListAll->findItems("Triangle", Qt::MatchContains);
        QCOMPARE(rows.size(), 1);
        const int row = l->ListAll->row(rows[0]);
        if (gesture == "double-click") {
            run([&] { DoubleClickRow(l->ListAll, row); });
        } else {
            ClickRow(l->ListAll, rows[0]->text());
            run([&] { ClickButton(l, l->Ouvrir); });
        }
    }
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown()[0].contains("les modifications vont être perdues."));
    QCOMPARE(Shown(31, kRowTitle), QString("Triangle"));
    QCOMPARE(Shown(32, kRowTitle), QString("Triangle (2)"));
    QCOMPARE(int(gSlotModified[32]), 0);
    QVERIFY(!LoadedDrillOpenWindow(int16_t(kind)));
    QCOMPARE(int(gOpenWinKind), 0);
    QVERIFY(!deletedDuringGesture);
    QApplication::processEvents();
    QVERIFY(window.isNull());
}

// Each window with a bank of 36 drills; with PUCKFORGE_SCREENSHOT_DIR set the
// windows are saved as pictures to be looked at.
void TestOpenWindows::aFewDozenDrillsInEachWindow() {
    BankWindowFixture w;
    w.Banks({"Saison 2026"});
    const QStringList cat1 = {"Patinage", "Passes", "Tirs", "Gardiens"};
    const QStringList cat2 = {"Avant", "Arrière", "Virages"};
    for (int k = 0; k < 36; ++k)
        w.Save(cat1[k % 4], cat2[(k / 4) % 3],
               QString("Exercice %1 : %2").arg(k + 1, 2, 10, QChar('0')).arg(k % 5 == 0 ? "sortie de zone en 2-1" : "contrôle"),
               1 + k % 3);
    gCurrentSlot = gWorkAreaSlot = 31;
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
    auto shoot = [&](QWidget* window, const QString& name) {
        if (!dir.isEmpty()) window->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
    };
    auto* o = Open<OuvrirExercice>(kOuvrirExercice);
    o->List1[2]->setCurrentRow(1);
    QCOMPARE(o->List1[0]->count(), 4);
    QCOMPARE(o->List1[2]->count(), 3);
    shoot(o, "ouvrir_exercice");
    o->Command1->click();
    auto* c = static_cast<OuvrirExerciceComp*>(LoadedDrillOpenWindow(kOuvrirExerciceComp));
    c->Combo1[0]->setCurrentIndex(1);
    shoot(c, "ouvrir_exercice_comp");
    c->ListeComplete->click();
    auto* lc = static_cast<OuvrirListAll*>(LoadedDrillOpenWindow(kOuvrirListAllComp));
    QCOMPARE(lc->ListAll->count(), 36);
    lc->ListAll->setCurrentRow(2);
    shoot(lc, "ouvrir_list_all_comp");
    lc->CompBut->click();
    auto* l = static_cast<OuvrirListAll*>(LoadedDrillOpenWindow(kOuvrirListAll));
    QCOMPARE(l->ListAll->count(), 36);
    l->ListAll->setCurrentRow(4);
    shoot(l, "ouvrir_list_all");
    QCOMPARE(DrillCategory1Name(DrillNumberOfRow(l->ListAll->item(0)->text())), QString("Gardiens"));
    QCOMPARE(DrillCategory1Name(DrillNumberOfRow(l->ListAll->item(35)->text())), QString("Tirs"));
    // A drill opened from the list, the list kept open beside the main window.
    w.f.Request(c_ModeIdle);
    l->move(0, 590);
    l->Ouvrir->click();
    QApplication::processEvents();
    QCOMPARE(Shown(31, kRowCategory1), QString("Gardiens"));
    shoot(w.f.form.get(), "main_window_with_drill");
    if (!dir.isEmpty() && QGuiApplication::primaryScreen())
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(dir) + "/screen.png");
}

void TestOpenWindows::startReopensTheKeptWindowBelowTheToolbar() {
    BankWindowFixture w;
    FillLibrary(w);
    w.f.form->move(0, 0);
    QApplication::processEvents();
    // Kept open at the last quit, never moved: its stored place is the screen's corner.
    SaveOnePref("OpenWinOpened", kOuvrirExercice);
    SaveOnePref("OpenWinKeep", 1);
    OpenWinOpened();
    QApplication::processEvents();
    auto* o = static_cast<OuvrirExercice*>(LoadedDrillOpenWindow(kOuvrirExercice));
    QVERIFY(o && o->isVisible());
    // The box stays ticked, and so does the preference.
    QVERIFY(o->KeepOpen->isChecked());
    QCOMPARE(StoredPref("OpenWinKeep"), QString("1"));
    // The window lies on the screen, below the main window's menu bar and toolbar.
    const QRect screen = o->screen()->availableGeometry();
    QVERIFY(screen.contains(o->geometry()));
    const int below = w.f.form->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
    QVERIFY2(o->frameGeometry().top() >= below,
             qPrintable(QString("window at %1, toolbar ends at %2").arg(o->frameGeometry().top()).arg(below)));
}

QTEST_MAIN(TestOpenWindows)
#include "test_open_windows.moc"
