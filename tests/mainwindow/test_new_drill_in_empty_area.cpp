// A new drill in work area 1 left empty at start-up, the drill list of the
// start-up chooser's "Choose from drill bank" cancelled: each way of asking for
// a new drill gives the sheet of a drill template, its rink on show.
#include "banks/full_drill_list.h"
#include "banks/open_drill_windows.h"
#include "banks/open_windows.h"
#include "mainwindow/main_form_fixture.h"
#include "mainwindow/user_input.h"
#include "platform/picture_box.h"
#include "prefs/start_up_form.h"
#include "render/goal_pictures.h"
#include "startup/startup.h"
#include "templates/templ_transfer_form.h"
#include "window_clicks.h"
#include "workarea/work_area_redisplay.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QtTest>

using namespace pf;

namespace {

// The toolbar's sequence box as it reads: its caption, then "shown / count".
QString SequenceBox(MainForm& form) {
    return QTextDocumentFragment::fromHtml(form.DrillSequenceBox->text()).toPlainText().split('\n').value(1);
}

// What the sheet shows: the rink of a drill, or the empty area's buttons.
QString Sheet(MainForm& form) {
    const bool rink = form.SheetRinkBox()->isVisible();
    const bool loadButtons = form.Ctl("LoadTemplInSeq")->isVisible();
    return rink && !loadButtons ? "a drill's rink" : loadButtons ? "an empty work area" : "nothing";
}

}  // namespace

class NewDrillInEmptyAreaTest : public QObject {
    Q_OBJECT
private slots:
    void newDrillTakesItsTemplate_data();
    void newDrillTakesItsTemplate();
};

void NewDrillInEmptyAreaTest::newDrillTakesItsTemplate_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("File > New > New Drill") << "menu";
    QTest::newRow("the toolbar's New") << "toolbar";
    QTest::newRow("Load an empty Drill Template in this sequence.") << "load template";
}

void NewDrillInEmptyAreaTest::newDrillTakesItsTemplate() {
    QFETCH(QString, command);
    test::FormFixture f(2);
    WriteMissingGoalPictures(ProgramFolder());
    gLastDrillTemplate = "Drill Template #2_Color.pft";
    // The drill store as start-up makes it: nothing in any slot.
    CreateDrillStore();
    MainForm& form = *f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    f.Request(c_ModeIdle);
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    // The chooser's "Choose from drill bank", then Cancel in the drill list.
    std::function<void()> chooseFromTheBank = [&] {
        auto* chooser = qobject_cast<StartUp*>(QApplication::activeModalWidget());
        if (!chooser) return QTimer::singleShot(10, chooseFromTheBank);
        test::ClickAt(chooser->DrillNew);
    };
    QTimer::singleShot(0, chooseFromTheBank);
    StartChoice(form, ShowStartUp(&form));
    auto* list = static_cast<OuvrirListAll*>(LoadedDrillOpenWindow(kOuvrirListAll));
    QVERIFY(list && list->isVisible());
    test::ClickAt(list->Annuler);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(Sheet(form), QString("an empty work area"));
    ClearDialogsShown();
    if (command == "menu") {
        test::ChooseMenu(form, *form.menuBar(), {form.Menu("mnuFile"), form.Menu("mnuFileNew"), form.Menu("mnuNewDrill")});
    } else if (command == "toolbar") {
        test::ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(1)), QPoint(8, 12));
    } else {
        ScriptWindow([](QDialog& dialog) {
            auto& picker = static_cast<TemplateStartForm&>(dialog);
            // The list opens with the keyboard's focus and no row marked as
            // if chosen: the coach picks the template, then OK.
            QVERIFY(picker.List1->hasFocus());
            QCOMPARE(picker.List1->currentItem(), nullptr);
            const auto rows = picker.List1->findItems("Drill Template #2_Color", Qt::MatchExactly);
            QVERIFY(!rows.isEmpty());
            test::ClickRow(picker.List1, picker.List1->row(rows.first()));
            test::ClickAt(picker.OK);
        });
        test::ClickAt(form.Ctl("LoadTemplInSeq"));
    }
    QCOMPARE(Sheet(form), QString("a drill's rink"));
    QCOMPARE(SequenceBox(form), QString("1 / 1"));
    // The template's rink, its categories and title to be typed.
    QCOMPARE(gRinkInfo[31][3].trimmed(), QString("602"));
    QVERIFY(form.Ctl("tbText(3)")->isVisible() && form.Ctl("tbText(3)")->isEnabled());
    QVERIFY2(MessagesShown().isEmpty(), qPrintable(MessagesShown().join(" | ")));
}

QTEST_MAIN(NewDrillInEmptyAreaTest)
#include "test_new_drill_in_empty_area.moc"
