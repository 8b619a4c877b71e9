// The category pickers: the lists built from the bank's category table, and
// the arrows, picks and closes on the main window.
#include "sheet_fixture.h"

#include "model/bank_tables.h"
#include "banks/drill_identity.h"
#include "sheet/category_pickers.h"

#include <QListWidget>

using namespace pf;

namespace {

// Attaque: two categories #2 with a deleted one between; Défense: none;
// a deleted category #1; Transition: 200 entries, no end mark.
void FillCategories() {
    // Empties the whole table first, so that nothing the window's start-up or an earlier data row
    // left there can show up in the lists.
    for (auto& row : gCategories) row.fill(QString());
    gCategories[1][0] = "Attaque";
    gCategories[1][1] = "Sortie de zone";
    gCategories[1][2] = "";
    gCategories[1][3] = "Entrée de zone";
    gCategories[1][4] = kCategoryEnd;
    // Stands behind the end mark: a list that shows it has read past its end.
    gCategories[1][5] = "Après la fin";
    gCategories[2][0] = "";
    gCategories[3][0] = QString::fromUtf8("Défense");
    gCategories[3][1] = kCategoryEnd;
    gCategories[4][0] = "Transition";
    // One entry more than the 200 a list may take: T201 must stay out because of the limit, not
    // because the row ran out.
    for (int j = 1; j <= 201; ++j) gCategories[4][j] = QString("T%1").arg(j);
    // Counts table rows, the deleted row 2 included; with 3, the count of the visible names,
    // "Transition" in row 4 would lie beyond it.
    gCat1Count = 4;
}

// The cast is unchecked, so `n` must be the number of a list the window has: 1 for the categories
// #1, 2 for the categories #2.
QListWidget* List(test::SheetFixture& f, int n) {
    return static_cast<QListWidget*>(f.Ctl(QString("CatList(%1)").arg(n)));
}

// The texts in row order, so that one comparison covers names, order and count.
QStringList Entries(QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
}

// Sends a real mouse click to the arrow, so the window's own connection to the picker is tested
// too, unlike a direct call of CatArrow_Click.
void ClickArrow(test::SheetFixture& f, int n) {
    QTest::mouseClick(f.Ctl(QString("CatArrow(%1)").arg(n)), Qt::LeftButton);
}

}  // namespace

class CategoryPickersTest : public QObject {
    Q_OBJECT
private slots:
    void lists_data();
    void lists();
    void pickingACategoryOneOpensItsCategoriesTwo();
    void pickingTheSameCategoryOneChangesNothing();
    void unknownCategoryOneMakesFieldTwoTheText();
    void escClosesTheList();
    void emptyCategoryTwoListLeavesTheField();
    void practiceModeOnlyEndsTheEdit();
};

// `category1` is a row of gCategories whose categories #2 are asked for, or 0 for the list of
// categories #1.
void CategoryPickersTest::lists_data() {
    QTest::addColumn<int>("category1");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("list 1: deleted categories left out")
        << 0 << QStringList{"Attaque", QString::fromUtf8("Défense"), "Transition"};
    // Row 1 holds a name, a deleted entry, a name and the end mark, which leaves two names.
    QTest::newRow("deleted entries skipped, the end mark ends")
        << 1 << QStringList{"Sortie de zone", QString::fromUtf8("Entrée de zone")};
    // In row 3 the end mark is the first entry, so the list is empty though the category exists.
    QTest::newRow("no categories #2") << 3 << QStringList{};
    QStringList twoHundred;
    for (int j = 1; j <= 200; ++j) twoHundred << QString("T%1").arg(j);
    QTest::newRow("at most 200 entries looked at") << 4 << twoHundred;
    QTest::newRow("no such row") << 0 << QStringList{"Attaque", QString::fromUtf8("Défense"), "Transition"};
}

// Tests the list functions by themselves; no window is made.
void CategoryPickersTest::lists() {
    QFETCH(int, category1);
    QFETCH(QStringList, names);
    FillCategories();
    QCOMPARE(category1 == 0 ? Category1Names() : Category2Names(int16_t(category1)), names);
    // The answer is the row in the table, not the place in the list: "Transition" is shown third
    // but lies in row 4, as the deleted row 2 keeps its number.
    QCOMPARE(int(FindCategory1("Transition")), 4);
    // Letter case counts, and 0 means that no row has the name.
    QCOMPARE(int(FindCategory1("attaque")), 0);
}

void CategoryPickersTest::pickingACategoryOneOpensItsCategoriesTwo() {
    test::SheetFixture f;
    FillCategories();
    // A text that is not among Attaque's categories #2, so its replacement further down can come
    // only from the pick.
    f.Field(2)->setText("Ancienne");
    ClickArrow(f, 1);
    QListWidget* list1 = List(f, 1);
    QVERIFY(!list1->isHidden());
    QVERIFY(f.Ctl("CatArrow(1)")->isHidden());
    QCOMPARE(Entries(list1), Category1Names());
    // No row may be current yet: setCurrentRow(0) on a row already current would change nothing,
    // and the pick below would send no signal.
    QVERIFY(list1->currentItem() == nullptr);
    // Cleared after the list is open, so that the mark checked below comes from the picks alone.
    gSlotModified[test::kFirstWorkArea] = 0;
    list1->setCurrentRow(0);  // the user picks "Attaque"
    QCOMPARE(f.Field(1)->text(), QString("Attaque"));
    QVERIFY(list1->isHidden());
    // List 2 opens with its first entry picked at once, and keeps the focus.
    QListWidget* list2 = List(f, 2);
    QVERIFY(!list2->isHidden());
    QCOMPARE(Entries(list2), Category2Names(1));
    QCOMPARE(f.Field(2)->text(), QString("Sortie de zone"));
    QCOMPARE(int(gSlotModified[test::kFirstWorkArea]), 1);
    // Row 0 is current since the opening, so row 1 is a change of row; this second pick closes the
    // list and brings its arrow back.
    list2->setCurrentRow(1);
    QCOMPARE(f.Field(2)->text(), QString::fromUtf8("Entrée de zone"));
    QVERIFY(list2->isHidden());
    QVERIFY(!f.Ctl("CatArrow(2)")->isHidden());
    // Saving puts what the fields show into the drill.
    int16_t slot = test::kFirstWorkArea;
    // The picks so far have been checked in the fields; this call carries them into the work
    // area's strings, where a save finds them.
    StoreDisplayedArray(slot);
    QCOMPARE(gFieldStrs[slot][kRowCategory2][kFieldText], QString::fromUtf8("Entrée de zone"));
}

void CategoryPickersTest::pickingTheSameCategoryOneChangesNothing() {
    test::SheetFixture f;
    FillCategories();
    // Field 1 already holds what row 0 of the list will give.
    f.Field(1)->setText("Attaque");
    f.Field(2)->setText("Autre");
    ClickArrow(f, 1);
    gSlotModified[test::kFirstWorkArea] = 0;
    List(f, 1)->setCurrentRow(0);
    QVERIFY(List(f, 1)->isHidden());
    QVERIFY(List(f, 2)->isHidden());
    // "Autre" is not in Attaque's list, so it would be lost if the pick opened list 2, which takes
    // its first entry at once.
    QCOMPARE(f.Field(2)->text(), QString("Autre"));
    QCOMPARE(int(gSlotModified[test::kFirstWorkArea]), 0);
}

void CategoryPickersTest::unknownCategoryOneMakesFieldTwoTheText() {
    test::SheetFixture f;
    FillCategories();
    f.Field(1)->setText("attaque");  // differs from the table only in letter case
    ClickArrow(f, 2);
    // Without a matching category #1 there is no list to open, so the arrow starts typing in field
    // 2 instead: it becomes the active text, with the active background and the format panel.
    QVERIFY(List(f, 2)->isHidden());
    QCOMPARE(int(gTextTarget), 2);
    QCOMPARE(TextBack(f.Field(2)), kActiveTextBack);
    QVERIFY(f.PanelShown());
}

void CategoryPickersTest::escClosesTheList() {
    test::SheetFixture f;
    FillCategories();
    f.Field(1)->setText("Attaque");
    // The list's first entry, so a pick of that entry at opening would leave the text as it is.
    f.Field(2)->setText("Sortie de zone");
    ClickArrow(f, 2);
    QListWidget* list2 = List(f, 2);
    QVERIFY(!list2->isHidden());
    QTest::keyClick(list2, Qt::Key_Escape);
    QVERIFY(list2->isHidden());
    QVERIFY(!f.Ctl("CatArrow(2)")->isHidden());
    QCOMPARE(f.Field(1)->text(), QString("Attaque"));
    QCOMPARE(f.Field(2)->text(), QString("Sortie de zone"));
}

void CategoryPickersTest::emptyCategoryTwoListLeavesTheField() {
    test::SheetFixture f;
    FillCategories();
    f.Field(1)->setText(QString::fromUtf8("Défense"));
    f.Field(2)->setText("Repli");
    ClickArrow(f, 2);
    // The list opens even with nothing in it; having no first entry to pick, it leaves "Repli" in
    // the field.
    QVERIFY(!List(f, 2)->isHidden());
    QCOMPARE(List(f, 2)->count(), 0);
    QCOMPARE(f.Field(2)->text(), QString("Repli"));
}

void CategoryPickersTest::practiceModeOnlyEndsTheEdit() {
    test::SheetFixture f;
    FillCategories();
    // An edit must be under way, or the 0 expected after the arrow would prove nothing.
    f.Focus(f.Field(3));
    QCOMPARE(int(gTextTarget), 3);
    gEditState = c_ModePractice;
    CatArrow_Click(1);
    QCOMPARE(int(gTextTarget), 0);
    QVERIFY(List(f, 1)->isHidden());
    // The mode is a global that outlives the fixture, so it is put back for whatever test follows.
    gEditState = c_ModeIdle;
}

QTEST_MAIN(CategoryPickersTest)
#include "test_category_pickers.moc"
