// The sheet helpers: what a slot holds for a page, the drill-collection menu
// built from the bank list, the hand pointer.
#include "mainwindow/main_form_fixture.h"

#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "sheet/sheet_helpers.h"

#include <QMenu>
#include <QtTest>

using namespace pf;

// Drives the slot query, the drill-collection menu and the hand pointer directly. Each data row of
// itemsOfASlot fills one slot's global records and reads five answers back through reference
// arguments. The menu tests set up a form and a bank list, change the collection numbers in gBanks
// and call UpdateDrillCollectMenu again after each change, since the menu is compared only after
// such a call.
class SheetHelpersTest : public QObject {
    Q_OBJECT
private slots:
    void itemsOfASlot_data();
    void itemsOfASlot();
    void drillCollectionMenu();
    void noCollectionLeavesTheMenuHidden();
    void handPointer();
};

void SheetHelpersTest::itemsOfASlot_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("descriptionShown");
    QTest::addColumn<QString>("templateHeight");
    QTest::addColumn<QString>("logo");
    QTest::addColumn<QList<int>>("expected");  // rink, description, drill, height, logo
    QTest::newRow("a drill sequence") << 1 << "380" << "190" << -1 << "612.5" << "0" << QList<int>{1, 1, 1, 612, 0};
    // A half goes to the even neighbour: 612.5 in the row above gives 612, while 613.5 gives 614.
    // The logo state "2" comes back as plain 1.
    QTest::newRow("613.5 reads as 614") << 3 << "380" << "190" << 0 << "613.5" << "2" << QList<int>{1, 0, 1, 614, 1};
    // Width 2 is too small although the height is 190; with 3 by 3 in the next row the rink
    // counts. The empty template height reads as 0.
    QTest::newRow("a rink 2 wide is no rink") << 1 << "2" << "190" << -1 << "" << "" << QList<int>{0, 1, 1, 0, 0};
    QTest::newRow("3 by 3 is a rink") << 90 << "3" << "3" << 0 << "700" << "" << QList<int>{1, 0, 1, 700, 0};
    // With code 0 the rink, description, drill and height all come back 0 whatever the other
    // records hold; only the logo is still answered, here 1 from state "1".
    QTest::newRow("empty section") << 0 << "380" << "190" << -1 << "700" << "1" << QList<int>{0, 0, 0, 0, 1};
    QTest::newRow("covered by the previous drill") << 91 << "380" << "190" << -1 << "700" << "0" << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("filler") << 92 << "380" << "190" << -1 << "700" << "3" << QList<int>{0, 0, 0, 0, 1};
    QTest::newRow("blank or header") << 99 << "380" << "190" << -1 << "700" << "0" << QList<int>{0, 0, 0, 0, 0};
    // 32767 is the top of int16_t, so 99999 stops there instead of wrapping round. The logo state
    // "x" is no number and counts as off.
    QTest::newRow("a height beyond 16 bits is held") << 1 << "380" << "190" << 0 << "99999" << "x" << QList<int>{1, 0, 1, 32767, 0};
}

void SheetHelpersTest::itemsOfASlot() {
    QFETCH(int, code);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(int, descriptionShown);
    QFETCH(QString, templateHeight);
    QFETCH(QString, logo);
    QFETCH(QList<int>, expected);
    CreateDrillStore();
    const int16_t slot = 5;
    gFieldInts[slot][0][0] = int16_t(code);
    gRinkInfo[slot][kInfoBoxWidth] = width;
    gRinkInfo[slot][kInfoBoxHeight] = height;
    gFieldInts[slot][kRowDescription][kBoxVisible] = int16_t(descriptionShown);
    gRinkInfo[slot][kInfoTemplateHeight] = templateHeight;
    gRinkInfo[slot][kInfoLogoState] = logo;
    // All five start at 9, a value that no row expects, so an answer left unwritten fails the
    // comparison.
    int16_t rink = 9, description = 9, drill = 9, sheetHeight = 9, logoOn = 9;
    CheckItemIsPresent(slot, rink, description, drill, sheetHeight, logoOn);
    QCOMPARE((QList<int>{rink, description, drill, sheetHeight, logoOn}), expected);
}

void SheetHelpersTest::drillCollectionMenu() {
    test::FormFixture f{2};
    test::SetBanks({"Juniors", "Power play", "Novices", "Penalty kill"});
    // gBanks counts from 1 here: entry 2 is "Power play" and entry 4 "Penalty kill". Banks 1 and 3
    // get no collection number and must not appear.
    gBanks[2][kBankCollectionNo] = "3";
    gBanks[4][kBankCollectionNo] = "7";
    UpdateDrillCollectMenu();
    QAction* menu = f.form->Menu("mnuDrillCollect");
    QVERIFY(menu->isVisible());
    QList<QAction*> items = menu->menu()->actions();
    QCOMPARE(items.size(), 3);
    QVERIFY(items[0]->isSeparator());
    QCOMPARE(items[1]->text(), QString("Information on: Power play"));
    QCOMPARE(items[2]->text(), QString("Information on: Penalty kill"));
    // The number in the object name counts the menu's items, not the banks: bank 4 is the second
    // item, hence 2.
    QCOMPARE(items[2]->objectName(), QString("mnuDrillCollectSub(2)"));
    QCOMPARE(int(gCollectionCount), 2);
    // One of them deleted: one item left; the last one deleted: the menu stays with its separator.
    gBanks[4][kBankCollectionNo] = "0";
    UpdateDrillCollectMenu();
    QCOMPARE(menu->menu()->actions().size(), 2);
    QCOMPARE(int(gCollectionCount), 1);
    // An emptied collection number counts as none, just as the "0" above does.
    gBanks[2][kBankCollectionNo].clear();
    UpdateDrillCollectMenu();
    QCOMPARE(menu->menu()->actions().size(), 1);
    QVERIFY(menu->isVisible());
    // Language 1 changes the caption's wording; bank 3 is then the only one with a collection, so
    // it takes the place after the separator.
    gLanguage = 1;
    gBanks[3][kBankCollectionNo] = "1";
    UpdateDrillCollectMenu();
    QCOMPARE(menu->menu()->actions()[1]->text(), QString("Information de: Novices"));
}

void SheetHelpersTest::noCollectionLeavesTheMenuHidden() {
    test::FormFixture f;
    test::SetBanks({"Banque 1", "Banque 2"});
    UpdateDrillCollectMenu();
    QVERIFY(!f.form->Menu("mnuDrillCollect")->isVisible());
    QCOMPARE(int(gCollectionCount), 0);
}

void SheetHelpersTest::handPointer() {
    test::FormFixture f;
    QCOMPARE(f.form->Ctl("Section(2)")->cursor().shape(), Qt::PointingHandCursor);
    // A bare widget that is not on the form shows that CursorHand itself sets the shape.
    QWidget label;
    CursorHand(&label);
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
}

QTEST_MAIN(SheetHelpersTest)
#include "test_sheet_helpers.moc"
