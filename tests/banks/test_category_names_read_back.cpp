// What the Save window and the category editor put into the category table,
// the next start reads back as it was: a category #2 named as its category #1
// (in the same or other letters, first or after others), a category #1
// renamed as its own category #2, and a category #1 named as the count of
// categories #1. Typed and clicked as a coach does, then read by the start.
#include "../mainwindow/user_input.h"
#include "bank_window_fixture.h"
#include "banks/category_form.h"
#include "banks/drill_identity.h"
#include "banks/drill_save_conf.h"
#include "drills/drill_save.h"
#include "mainwindow/main_form.h"
#include "window_clicks.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

// The drills saved first, each "category #1|category #2|title".
void SaveDrills(BankWindowFixture& w, const QStringList& drills) {
    w.Banks({"Banque 1"});
    for (const QString& drill : drills) {
        const QStringList names = drill.split('|');
        w.Save(names[0], names[1], names[2]);
    }
}

// A start of the program, which leaves the catalogue's copy DBAutoBack.tth
// beside it; the main window's bank is read again.
void Start(BankWindowFixture& w) {
    CreateBankTables();
    GetDbAllInfo();
    w.UseMainBank(1);
}

// Category #1 number i with its categories #2, as the table holds them.
QStringList CategoryList(int i) {
    QStringList list;
    for (int j = 0; j <= kMaxCategories && gCategories[i][j] != kCategoryEnd; ++j) list << gCategories[i][j];
    return list;
}

// The next start reads the catalogue: nothing is told damaged, nothing set
// aside, and the tables are the ones the program held.
void CheckNextStart(BankWindowFixture& w, int category, const QStringList& expected) {
    QCOMPARE(CategoryList(category), expected);
    const LibrarySnapshot held = SnapshotLibrary();
    ClearDialogsShown();
    Start(w);
    QCOMPARE(MessagesShown(), QStringList());
    QCOMPARE(QDir(DrillDBFolder()).entryList({"*.damaged"}), QStringList());
    QCOMPARE(CategoryList(category), expected);
    QVERIFY(SnapshotLibrary() == held);
    QCOMPARE(FileBytes(AllBanksBackupPath()), FileBytes(AllBanksCataloguePath()));
}

// Key presses for each character; a letter beyond ASCII comes as a keyboard
// layout gives it, a key press carrying its text.
void TypeText(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) QTest::keyClick(target, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Clicks a box of the sheet and types into it, as the keyboard gives it.
void TypeIntoSheet(BankWindowFixture& w, int row, const QString& text) {
    auto* box = static_cast<QLineEdit*>(w.f.form->Ctl(QString("tbText(%1)").arg(row)));
    ClickAt(box);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    TypeText(focus, text);
}

// The input box's field emptied and the name typed, then Enter; the question
// that follows answered OK.
void TypeInInputBox(const QString& name) {
    ScriptInputBox([name](QDialog& box) {
        auto* field = box.findChild<QLineEdit*>();
        QVERIFY(field);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        TypeText(field, name);
        ScriptAnswer(int(vbOK));
        QTest::keyClick(field, Qt::Key_Return);
    });
}

QListWidget* ListOf(CategoryForm& c, const QString& which) { return which == "List1" ? c.List1 : c.List2; }
QPushButton* ButtonOf(CategoryForm& c, const QString& which) {
    return which == "NewCat1" ? c.NewCat1 : which == "NewCat2" ? c.NewCat2 : which == "RenameCat1" ? c.RenameCat1 : c.RenameCat2;
}

}  // namespace

class TestCategoryNamesReadBack : public QObject {
    Q_OBJECT
private slots:
    void savedPairReadsBack_data();
    void savedPairReadsBack();
    void editedNameReadsBack_data();
    void editedNameReadsBack();
};

void TestCategoryNamesReadBack::savedPairReadsBack_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("category1");
    QTest::addColumn<QString>("category2");
    QTest::addColumn<int>("number");  // of the category #1 saved under
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a category #2 named as its category #1, after another")
        << QStringList{"Passing|Skating|Huit"} << "Passing" << "Passing" << 1
        << QStringList{"Passing", "Skating", "Passing"};
    QTest::newRow("a new category #1 whose category #2 bears its name")
        << QStringList{"Skating|Edges|Huit"} << "Passing" << "Passing" << 2 << QStringList{"Passing", "Passing"};
    QTest::newRow("a category #2 named as its category #1 in small letters")
        << QStringList{QString::fromUtf8("Défense|Repli|Huit")} << QString::fromUtf8("Défense")
        << QString::fromUtf8("défense") << 1 << QStringList{QString::fromUtf8("Défense"), "Repli", QString::fromUtf8("défense")};
    QTest::newRow("a category #1 named as the count, in a new library")
        << QStringList{} << "1" << "Passes" << 1 << QStringList{"1", "Passes"};
}

// A drill typed on the sheet and saved with the toolbar's Save and the Save
// window's button: the next start reads its categories as they were saved.
void TestCategoryNamesReadBack::savedPairReadsBack() {
    QFETCH(QStringList, before);
    QFETCH(QString, category1);
    QFETCH(QString, category2);
    QFETCH(int, number);
    QFETCH(QStringList, expected);
    BankWindowFixture w;
    SaveDrills(w, before);
    Start(w);
    int16_t slot = kWorkAreaBaseSlot;
    OpenDrillTempl(slot, "Patron Exerc #2_Couleur.pft", TemplateUse::NewSheet, false);
    ApplyRinkDefaults(slot, true);
    gCurrentSlot = gWorkAreaSlot = kWorkAreaBaseSlot;
    TypeIntoSheet(w, kRowCategory1, category1);
    TypeIntoSheet(w, kRowCategory2, category2);
    TypeIntoSheet(w, kRowTitle, "Triangle");
    bool confirmed = false;
    ScriptWindow([&](QDialog& window) {
        auto& c = static_cast<DrillSaveConfForm&>(window);
        QCOMPARE(c.Text1[1]->text(), category1);
        QCOMPARE(c.Text1[2]->text(), category2);
        ClickAt(c.Command1);
        confirmed = true;
    });
    ClickAt(w.f.form->Toolbar1->widgetForAction(w.f.form->ToolbarButton(4)));
    QVERIFY(confirmed);
    BankIndex index;
    QCOMPARE(ReadBankIndex(1, index), QString());
    QCOMPARE(index.rows.back()[kIndexTitle], QString("Triangle"));
    CheckNextStart(w, number, expected);
    if (QTest::currentTestFailed()) return;
    // The drill is found again under the names it was saved under.
    int16_t row = 0, status = 0, n1 = 0, n2 = 0;
    CheckDrillExist(category1, category2, "Triangle", false, row, status, n1, n2);
    QCOMPARE(int(row), int(index.rows.size()) - 1);
}

void TestCategoryNamesReadBack::editedNameReadsBack_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("clicks");  // "List1:name", "List2:name", "Button:typed name"
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("expected");
    const QStringList passes = {"Passes|Une touche|Triangle"};
    QTest::newRow("a new category #2 named as its category #1")
        << passes << QStringList{"List1:Passes", "NewCat2:Passes"} << 1 << QStringList{"Passes", "Une touche", "Passes"};
    QTest::newRow("a new category #1 and its first category #2 of its name")
        << passes << QStringList{"NewCat1:Tirs", "List1:Tirs", "NewCat2:Tirs"} << 2 << QStringList{"Tirs", "Tirs"};
    QTest::newRow("a category #2 renamed as its category #1 in small letters")
        << passes << QStringList{"List1:Passes", "List2:Une touche", "RenameCat2:passes"} << 1
        << QStringList{"Passes", "passes"};
    QTest::newRow("a category #1 renamed as its own category #2")
        << passes << QStringList{"List1:Passes", "RenameCat1:Une touche"} << 1 << QStringList{"Une touche", "Une touche"};
    QTest::newRow("a new category #1 named as the count, in a new library")
        << QStringList{} << QStringList{"NewCat1:1"} << 1 << QStringList{"1"};
    QTest::newRow("the first category #1 renamed as the count of two")
        << QStringList{"Patinage|Virages|Huit", "Passes|Une touche|Triangle"}
        << QStringList{"List1:Patinage", "RenameCat1:2"} << 1 << QStringList{"2", "Virages"};
}

// The category editor opened from the main window's menu, its lists and
// buttons clicked and the names typed into its input boxes; once it is
// closed, the next start reads the table as the editor left it.
void TestCategoryNamesReadBack::editedNameReadsBack() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, clicks);
    QFETCH(int, number);
    QFETCH(QStringList, expected);
    BankWindowFixture w;
    SaveDrills(w, before);
    Start(w);
    bool closed = false;
    ScriptWindow([&](QDialog& window) {
        auto& c = static_cast<CategoryForm&>(window);
        for (const QString& click : clicks) {
            const QString what = click.section(':', 0, 0), name = click.section(':', 1);
            if (what.startsWith("List")) {
                QListWidget* list = ListOf(c, what);
                const auto found = list->findItems(name, Qt::MatchExactly);
                QVERIFY2(!found.isEmpty(), qPrintable(click));
                ClickRow(list, list->row(found.first()));
                continue;
            }
            TypeInInputBox(name);
            ClickAt(ButtonOf(c, what));
            QCOMPARE(PendingScriptAnswers(), 0);
        }
        ClickAt(c.Termine);
        closed = true;
    });
    ChooseMenu(*w.f.form, *w.f.form->menuBar(), {w.f.form->Menu("mnuEdit"), w.f.form->Menu("mnuEditCat")});
    QApplication::processEvents();
    QVERIFY(closed);
    CheckNextStart(w, number, expected);
}

QTEST_MAIN(TestCategoryNamesReadBack)
#include "test_category_names_read_back.moc"
