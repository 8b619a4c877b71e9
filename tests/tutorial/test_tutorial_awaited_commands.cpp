// The commands that the tutorial's steps await, done on the main window while
// a step allows them: a command that gets done is what the player reads after
// the user's click; one refused, cancelled or answered Cancel leaves the player
// nothing, so that the step stays until it is done.
#include "drills/drill_template.h"
#include "mainwindow/main_form_fixture.h"
#include "mainwindow/user_input.h"
#include "render/goal_pictures.h"
#include "templates/templ_transfer_form.h"
#include "test_support.h"
#include "tutorial_gate_fixture.h"
#include "window_clicks.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

using namespace pf;

namespace {

QWidget* ToolbarWidget(MainForm& form, int n) { return form.Toolbar1->widgetForAction(form.ToolbarButton(n)); }

// Two categories and a title typed into the sheet's boxes.
void NameTheDrill(MainForm& form) {
    const QStringList texts{"Attaque", "Sortie de zone", "Breakout"};
    for (int n = 1; n <= 3; ++n) {
        test::ClickAt(form.Ctl(QString("tbText(%1)").arg(n)));
        test::Type(texts[n - 1]);
    }
}

}  // namespace

class TutorialAwaitedCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void onlyACommandDoneIsReported_data();
    void onlyACommandDoneIsReported();
};

// Each row: the sheet before the command (a drill with no name, one named,
// one changed since it was saved, or a new practice), the command as the user
// gives it, the user's answer to what it asks, and the event the player reads.
void TutorialAwaitedCommandsTest::onlyACommandDoneIsReported_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("reported");
    QTest::newRow("save refused: no categories, no title") << "unnamed" << "Save" << "OK" << 0;
    QTest::newRow("save: its confirmation cancelled") << "named" << "Save" << "Cancel" << 0;
    QTest::newRow("save confirmed") << "named" << "Save" << "Save" << 89;
    QTest::newRow("New: the changes kept") << "changed" << "New" << "Cancel" << 0;
    QTest::newRow("New: the changes given up") << "changed" << "New" << "OK" << 87;
    QTest::newRow("File > New > New Drill: the changes kept") << "changed" << "New Drill" << "Cancel" << 0;
    QTest::newRow("File > New > New Drill: the changes given up") << "changed" << "New Drill" << "OK" << 41;
    QTest::newRow("practice save: no title given") << "practice" << "Save" << "Cancel" << 0;
    QTest::newRow("section template: the picker cancelled") << "practice" << "Load template" << "Cancel" << 0;
}

void TutorialAwaitedCommandsTest::onlyACommandDoneIsReported() {
    QFETCH(QString, sheet);
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(int, reported);
    test::FormFixture f(2);
    MainForm& form = *f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    test::PrepareOneCategoryBank();
    f.Request(c_ModeIdle);
    // A new drill sheet on the shipped drill template.
    WriteMissingGoalPictures(f.stores.home());
    OpenDrillTempl(gWorkAreaSlot, "Drill Template #2_Color.pft", TemplateUse::NewSheet, true);
    if (sheet == "named") NameTheDrill(form);
    if (sheet == "changed") gSlotModified[31] = 1;
    if (sheet == "practice") {
        gLastPractTemplate = "Pract Templ #1_Color.pft";
        f.Request(c_ModePractice);
        test::ClickAt(ToolbarWidget(form, 1), QPoint(8, 12));
        QCOMPARE(int(gCurrentSection), 1);
    }
    // The step allows the command from its toolbar button and from its menu.
    const std::map<QString, std::pair<int16_t, int16_t>> gates{
        {"Save", {89, 35}}, {"New", {87, 41}}, {"New Drill", {87, 41}}, {"Load template", {71, 71}}};
    const auto [toolbarCode, menuCode] = gates.at(command);
    test::TutorialStepOnShow step({toolbarCode, 0}, {menuCode, 0});
    if (command == "Save" && sheet == "practice") ScriptAnswer(answer == "Cancel" ? QVariant() : QVariant(answer));
    else if (command == "Save" && sheet == "unnamed") ScriptAnswer(vbOK);
    else if (command == "Save")
        ScriptWindow([answer](QDialog& dialog) {
            test::ClickAt(dialog.findChild<QPushButton*>(answer == "Save" ? "Command1" : "Command2"));
        });
    else if (command == "Load template")
        ScriptWindow([](QDialog& dialog) { test::ClickAt(static_cast<TemplTransferForm&>(dialog).Cancel); });
    else ScriptAnswer(answer == "OK" ? vbOK : vbCancel);
    ClearDialogsShown();
    if (command == "Save") test::ClickAt(ToolbarWidget(form, 4), QPoint(8, 12));
    else if (command == "New") test::ClickAt(ToolbarWidget(form, 1), QPoint(8, 12));
    else if (command == "Load template") test::ClickAt(form.Ctl("PractLoadTempl"));
    else test::ChooseMenu(form, *form.menuBar(), {form.Menu("mnuFile"), form.Menu("mnuFileNew"), form.Menu("mnuNewDrill")});
    QCOMPARE(int(TutEventNow().code), reported);
    QCOMPARE(PendingScriptAnswers() + PendingScriptWindows(), 0);
    if (sheet == "unnamed")
        QCOMPARE(MessagesShown(), QStringList{"You must select 2 categories and enter a title."});
    if (command == "Save") QCOMPARE(int(gDrillCount), reported == 0 ? 0 : 1);
}

QTEST_MAIN(TutorialAwaitedCommandsTest)
#include "test_tutorial_awaited_commands.moc"
