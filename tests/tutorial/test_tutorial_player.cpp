// The shipped introduction tutorial played on the main window as a user plays
// it: the box of each step, the buttons clicked where they are drawn, the
// actions a step refuses tried and seen refused, the awaited ones done on the
// toolbar, the tutorial menu with its completion marks, and the end of the
// tutorial with the user's settings put back.
#include "app/help_window.h"
#include "banks/full_drill_list.h"
#include "banks/open_drill_windows.h"
#include "banks/open_windows.h"
#include "drills/drill_template.h"
#include "model/preference_store.h"
#include "practice/practice_header_box.h"
#include "platform/sound.h"
#include "render/goal_pictures.h"
#include "tutorial/tutorial_menu_form.h"
#include "edit_state_names.h"
#include "tutorial_user.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QTextBrowser>
#include <QWindow>

using namespace pf;
using test::CentreOf;
using test::PlayedWindow;

namespace {

QWidget* ClickAt(const QPoint& global, Qt::MouseButton button = Qt::LeftButton) {
    return test::ClickAtScreen(global, button);
}

QString BoxTitle(test::FormFixture& f) { return test::TutBoxTitle(f); }

int16_t Pref(const char* name) {
    int16_t value = -1;
    GetOnePref(name, value, 0);
    return value;
}

}  // namespace

class TutorialPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void init() { RecordSounds(true); SoundsPlayed().clear(); }
    void cleanup() { RecordSounds(false); }
    void introductionFromTheHelpMenu();
    void keptOpenDrillWindowMakesWayForTheBox();
    void modesPartGatesTheToolbarAndMarksItselfCompleted();
    void goodbyeShowsWithoutTheBox_data();
    void goodbyeShowsWithoutTheBox();
    void linesOfTheLastStepLeadToTheParts_data();
    void linesOfTheLastStepLeadToTheParts();
    void menuTextsShowWhole_data();
    void menuTextsShowWhole();
    void drillPartTakesTheSheetAndTheDrawing();
    void refusedSaveKeepsTheSaveStep_data();
    void refusedSaveKeepsTheSaveStep();
    void backReturnsToTheStepShownBefore();
    void placingStepWaitsForAPlayerAfterBack();
    void arrowGoesWithItsBoxWhileTheModeChanges();
    void unsavedDrillAskedAboutOnceWhenReplaced_data();
    void unsavedDrillAskedAboutOnceWhenReplaced();
    void enterPressesTheFocusedBoxButton();
    void damagedScriptEndsWithOneMessage_data();
    void damagedScriptEndsWithOneMessage();
};

using test::ClickLinkLine;
using test::RunIntroFromTheMenu;

// Help > Tutorial > Run Intro Tutorial plays steps 100 to 102; nothing but the
// box's buttons works meanwhile; Continue at the last step ends the
// introduction with its sound and marks it played.
void TutorialPlayerTest::introductionFromTheHelpMenu() {
    PlayedWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.f.form.get()));
    const EditState modeBefore = gEditState;
    w.user.atStep[100] = [&] {
        w.user.seen << BoxTitle(w.f);
        // The window keeps the size the tutorial is laid out for: the window
        // manager is told one size, so it offers no maximise button.
        const QWindow* window = w.f.form->windowHandle();
        w.user.seen << QString("window %1x%2, %3")
                           .arg(window->width()).arg(window->height())
                           .arg(window->minimumSize() == window->maximumSize() ? "one size" : "resizable");
        // The box shows only Continue and Menu.
        w.user.seen << QString("buttons %1%2%3%4")
                           .arg(w.box()->TutBackBut->isVisible() ? "B" : "-")
                           .arg(w.box()->TutCancelBut->isVisible() ? "N" : "-")
                           .arg(w.box()->TutContBut->isVisible() ? "C" : "-")
                           .arg(w.box()->TutMenuBut->isVisible() ? "M" : "-");
        // F1 where the keyboard is opens the tutorial's page of help.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : w.f.form.get();
        QTest::keyClick(focus, Qt::Key_F1);
        if (HelpWindow* help = ShownHelpWindow()) {
            w.user.seen << "help " + QFileInfo(help->Page->source().toLocalFile()).fileName();
            delete help;
        }
        // The practice-mode button of the toolbar is refused: the mode stays.
        ClickAt(w.toolbar(20));
        w.user.seen << QString("practice mode %1").arg(gEditState == c_ModePractice ? "entered" : "refused");
        ClickAt(w.button(&TutorialBoxForm::TutContBut));
    };
    w.user.atStep[101] = [&] {
        w.user.seen << BoxTitle(w.f);
        ClickAt(w.button(&TutorialBoxForm::TutContBut));
    };
    w.user.atStep[102] = [&] {
        w.user.seen << BoxTitle(w.f);
        ClickAt(w.button(&TutorialBoxForm::TutContBut));
    };
    RunIntroFromTheMenu(w.f);
    QCOMPARE(w.user.steps, (QList<int>{100, 101, 102}));
    QCOMPARE(w.user.seen, (QStringList{"Welcome to Puckforge!", "window 800x557, one size", "buttons --CM", "help tutorial.html",
                                       "practice mode refused",
                                       "The buttons of this box", "Three parts"}));
    QCOMPARE(gEditState, modeBefore);
    // Over: the box is gone, the gate lets everything through again, the
    // introduction no longer starts by itself, and its end sounded.
    QVERIFY(!gTutorialOn);
    QVERIFY(!w.box()->isVisible());
    QCOMPARE(test::StoredPref("DemoTutComp"), QString("1"));
    QVERIFY(SoundsPlayed().contains("shoot.WAV", Qt::CaseInsensitive));
    QVERIFY(SoundsPlayed().contains("TutOpen.wav", Qt::CaseInsensitive));
    QVERIFY(w.f.form->windowHandle()->minimumSize() != w.f.form->windowHandle()->maximumSize());
    ClickAt(w.toolbar(20));
    QCOMPARE(gEditState, c_ModePractice);
}

// A drill-open window kept open beside the main window, over the middle of
// the sheet: the introduction started from the Help menu is seen and clicked
// where its box is drawn, its buttons and the links of its last step; once
// the tutorial is left, the window is open again with Keep open ticked.
void TutorialPlayerTest::keptOpenDrillWindowMakesWayForTheBox() {
    PlayedWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.f.form.get()));
    // The window that was open at the last exit, opened again as a start does.
    InstallDrillOpenWindows();
    SaveOnePref("OpenWinOpened", kOuvrirListAllComp);
    SaveOnePref("OpenWinKeep", 1);
    OpenWinOpened();
    auto* kept = static_cast<OuvrirListAll*>(LoadedDrillOpenWindow(kOuvrirListAllComp));
    QVERIFY(kept && kept->isVisible() && kept->KeepOpen->isChecked());
    // Where the box of the introduction's steps stands.
    kept->move(w.f.form->mapToGlobal(QPoint(150, 120)));
    QApplication::processEvents();
    // What lies under the point where the user clicks: the box's, or another window's.
    const auto under = [&](const QPoint& global) {
        QWidget* there = QApplication::widgetAt(global);
        return there && there->window() == w.f.form.get() ? QString("the box") : there ? there->window()->objectName() : "nothing";
    };
    const auto linkPoint = [&](int block) {
        RichTextBox* text = w.box()->TutorialBoxText;
        const QRect line = text->cursorRect(QTextCursor(text->document()->findBlockByNumber(block)));
        return text->viewport()->mapToGlobal(QPoint(60, line.center().y()));
    };
    for (int step : {100, 101})
        w.user.atStep[step] = [&] {
            w.user.seen << "Continue under " + under(w.button(&TutorialBoxForm::TutContBut));
            ClickAt(w.button(&TutorialBoxForm::TutContBut));
        };
    w.user.atStep[102] = [&] {
        for (int block : {2, 3, 4}) w.user.seen << QString("link %1 under %2").arg(block).arg(under(linkPoint(block)));
        ClickLinkLine(w.box(), 2);
    };
    w.user.atStep[50] = [&] {
        w.user.seen << BoxTitle(w.f);
        ScriptWindow([](QDialog& dialog) { ClickAt(CentreOf(static_cast<TutMenu&>(dialog).CancelBut)); });
        ScriptAnswer(vbOK);
        ClickAt(w.button(&TutorialBoxForm::TutMenuBut));
    };
    RunIntroFromTheMenu(w.f);
    QCOMPARE(w.user.seen, (QStringList{"Continue under the box", "Continue under the box", "link 2 under the box",
                                       "link 3 under the box", "link 4 under the box", "The modes of operation"}));
    QCOMPARE(w.user.steps, (QList<int>{100, 101, 102, 50}));
    kept = static_cast<OuvrirListAll*>(LoadedDrillOpenWindow(kOuvrirListAllComp));
    QVERIFY(kept && kept->isVisible());
    QVERIFY(kept->KeepOpen->isChecked());
    kept->close();
}

// The link of step 102 starts the modes part: the toolbar refuses what the
// step does not ask for and advances on the mode button the step awaits; the
// part's last step marks it completed, which the tutorial menu shows; closing
// the tutorial from the menu says goodbye and puts the user's settings back.
void TutorialPlayerTest::modesPartGatesTheToolbarAndMarksItselfCompleted() {
    PlayedWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.f.form.get()));
    gUserPrefs.InstrcDisplay = 2;
    SaveOnePref("LastOpenWin", 2);
    test::UrlCatcher helpLinks("file");
    w.user.atStep[100] = [&] { ClickAt(w.button(&TutorialBoxForm::TutContBut)); };
    w.user.atStep[101] = [&] { ClickAt(w.button(&TutorialBoxForm::TutContBut)); };
    w.user.atStep[102] = [&] { ClickLinkLine(w.box(), 2); };
    w.user.atStep[50] = [&] {
        w.user.seen << BoxTitle(w.f);
        ClickAt(w.button(&TutorialBoxForm::TutContBut));
    };
    w.user.atStep[51] = [&] {
        w.user.seen << BoxTitle(w.f);
        // Help and drill mode are not what the step asks for.
        ClickAt(w.toolbar(27));
        ClickAt(w.toolbar(19));
        w.user.seen << QString("help opened %1 times").arg(helpLinks.urls.size());
        w.user.seen << QString("still at %1").arg(BoxTitle(w.f));
        ClickAt(w.toolbar(20));
    };
    w.user.atStep[52] = [&] {
        w.user.seen << QString("practice mode %1").arg(gEditState == c_ModePractice ? "on" : "off");
        w.user.seen << BoxTitle(w.f);
        ClickAt(w.toolbar(20));  // already in practice mode: not the awaited button
        ClickAt(w.toolbar(19));
    };
    w.user.atStep[53] = [&] {
        w.user.seen << QString("practice mode %1").arg(gEditState == c_ModePractice ? "on" : "off");
        ClickAt(w.button(&TutorialBoxForm::TutContBut));
    };
    w.user.atStep[54] = [&] {
        w.user.seen << BoxTitle(w.f);
        ClickAt(w.button(&TutorialBoxForm::TutContBut));
    };
    // The menu: the modes part is no longer marked, the other two are.
    ScriptWindow([&](QDialog& dialog) {
        auto& menu = static_cast<TutMenu&>(dialog);
        w.user.seen << QString("menu: modes %1, drill %2, practice %3")
                           .arg(menu.BasicComplLabel->isVisible() ? "not completed" : "completed")
                           .arg(menu.DrillComplLabel->isVisible() ? "not completed" : "completed")
                           .arg(menu.PractComplLabel->isVisible() ? "not completed" : "completed");
        ClickAt(CentreOf(menu.CancelBut));
    });
    ScriptAnswer(vbOK);
    RunIntroFromTheMenu(w.f);
    QCOMPARE(w.user.steps, (QList<int>{100, 101, 102, 50, 51, 52, 53, 54}));
    QCOMPARE(w.user.seen,
             (QStringList{"The modes of operation", "Switching to practice mode", "help opened 0 times",
                          "still at Switching to practice mode", "practice mode on", "Practice mode",
                          "practice mode off", "This part is over",
                          "menu: modes completed, drill not completed, practice not completed"}));
    QCOMPARE(Pref("BasicTutCompl"), int16_t(1));
    QCOMPARE(Pref("EditTutCompl"), int16_t(0));
    QVERIFY(MessagesShown().contains(
        "You can run this tutorial again any time by selecting 'Tutorial' from under the 'Help' menu.\r"));
    QVERIFY(!gTutorialOn);
    QCOMPARE(int(gUserPrefs.InstrcDisplay), 2);
    QCOMPARE(Pref("LastOpenWin"), int16_t(2));
    QVERIFY(!w.box()->isVisible());
}

// Closing the tutorial from its menu in the middle of the practice part: the
// goodbye message stands over the new drill sheet, the box of the last step
// no longer drawn under it, under the title of the goodbye in each language.
void TutorialPlayerTest::goodbyeShowsWithoutTheBox_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("goodbye");
    QTest::addColumn<QString>("title");
    QTest::newRow("French") << 1
                            << QString::fromUtf8("Vous pouvez visionner ce tutoriel à n'importe quel moment en "
                                                 "sélectionnant 'Tutoriel' sous le menu 'Aide'.\r")
                            << QString::fromUtf8("Tutoriel terminé");
    QTest::newRow("English")
        << 2 << QString("You can run this tutorial again any time by selecting 'Tutorial' from under the 'Help' menu.\r")
        << "Exiting tutorial";
}

void TutorialPlayerTest::goodbyeShowsWithoutTheBox() {
    QFETCH(int, language);
    QFETCH(QString, goodbye);
    PlayedWindow w{int16_t(language)};
    QVERIFY(QTest::qWaitForWindowExposed(w.f.form.get()));
    // The drill template the user last chose, which the end of the tutorial opens.
    WriteMissingGoalPictures(w.f.stores.home());
    gLastDrillTemplate = language == 1 ? "Patron Exerc #2_Couleur.pft" : "Drill Template #2_Color.pft";
    w.user.atStep[100] = [&] { ClickAt(w.button(&TutorialBoxForm::TutContBut)); };
    w.user.atStep[101] = [&] { ClickAt(w.button(&TutorialBoxForm::TutContBut)); };
    w.user.atStep[102] = [&] { ClickLinkLine(w.box(), 4); };
    QString message = "no message", title;
    bool boxShown = true;
    // The goodbye is a real message box, looked at once it is up and closed with its button.
    std::function<void()> lookAtTheMessage = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(0, lookAtTheMessage);
            return;
        }
        message = box->text();
        title = box->windowTitle();
        boxShown = w.box()->isVisible();
        if (const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QPixmap shot = w.f.form->grab();
            QPainter painter(&shot);
            painter.drawPixmap(w.f.form->mapFromGlobal(box->mapToGlobal(QPoint(0, 0))), box->grab());
            painter.end();
            shot.save(QString::fromLocal8Bit(dir) + QString("/tutorial_goodbye_%1.png").arg(language == 1 ? "fr" : "en"));
        }
        StartDialogScript();
        ClickAt(CentreOf(box->buttons().value(0)));
    };
    w.user.atStep[151] = [&] {
        QVERIFY(w.box()->isVisible());
        ScriptWindow([&](QDialog& dialog) {
            StopDialogScript();
            QTimer::singleShot(0, lookAtTheMessage);
            ClickAt(CentreOf(static_cast<TutMenu&>(dialog).CancelBut));
        });
        ClickAt(w.button(&TutorialBoxForm::TutMenuBut));
    };
    RunIntroFromTheMenu(w.f);
    QCOMPARE(w.user.steps, (QList<int>{100, 101, 102, 151}));
    QCOMPARE(message, goodbye);
    QTEST(title, "title");
    QVERIFY2(!boxShown, "the tutorial's box is drawn under the goodbye");
    QVERIFY(!gTutorialOn);
    QCOMPARE(gEditState, c_ModeIdle);
}

// Each part named in the introduction's last step starts with a click on its
// line, in both languages.
void TutorialPlayerTest::linesOfTheLastStepLeadToTheParts_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("named");
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("title");
    QTest::newRow("English modes") << 2 << 2 << "The modes of operation" << 50 << "The modes of operation";
    QTest::newRow("English drill") << 2 << 3 << "Editing a drill" << 103 << "Editing a drill";
    QTest::newRow("English practice") << 2 << 4 << "The practice plan" << 151 << "The practice plan";
    QTest::newRow("French modes") << 1 << 2 << "Les modes d'opération" << 50 << "Les modes d'opération";
    QTest::newRow("French drill") << 1 << 3 << "L'édition d'un exercice" << 103 << "L'édition d'un exercice";
    QTest::newRow("French practice") << 1 << 4 << "La séance d'entraînement" << 151 << "La séance d'entraînement";
}

void TutorialPlayerTest::linesOfTheLastStepLeadToTheParts() {
    QFETCH(int, language);
    QFETCH(int, line);
    QFETCH(QString, named);
    QFETCH(int, part);
    QFETCH(QString, title);
    PlayedWindow w{int16_t(language)};
    QVERIFY(QTest::qWaitForWindowExposed(w.f.form.get()));
    w.user.atStep[100] = [&] { ClickAt(w.button(&TutorialBoxForm::TutContBut)); };
    w.user.atStep[101] = [&] { ClickAt(w.button(&TutorialBoxForm::TutContBut)); };
    w.user.atStep[102] = [&] {
        const QString text = w.box()->TutorialBoxText->document()->findBlockByNumber(line).text();
        w.user.seen << text.section(QChar(0xBB), 1).trimmed();
        ClickLinkLine(w.box(), line);
    };
    w.user.atStep[part] = [&] {
        w.user.seen << BoxTitle(w.f);
        ScriptWindow([](QDialog& dialog) { ClickAt(CentreOf(static_cast<TutMenu&>(dialog).CancelBut)); });
        ScriptAnswer(vbOK);
        ClickAt(w.button(&TutorialBoxForm::TutMenuBut));
    };
    RunIntroFromTheMenu(w.f);
    QCOMPARE(w.user.steps, (QList<int>{100, 101, 102, part}));
    QCOMPARE(w.user.seen, (QStringList{named, title}));
}

// The tutorial menu opened with the box's Menu button: in both languages
// every caption and description is drawn whole inside its control, measured
// with the control's own font, and each control stays where it was placed.
void TutorialPlayerTest::menuTextsShowWhole_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("practice");
    QTest::newRow("French") << 1 << QString::fromUtf8("Mode Séance d'entraînement");
    QTest::newRow("English") << 2 << QString("Practice mode");
}

void TutorialPlayerTest::menuTextsShowWhole() {
    QFETCH(int, language);
    QFETCH(QString, practice);
    PlayedWindow w{int16_t(language)};
    QVERIFY(QTest::qWaitForWindowExposed(w.f.form.get()));
    QStringList seen, problems;
    w.user.atStep[100] = [&] { ClickAt(w.button(&TutorialBoxForm::TutContBut)); };
    w.user.atStep[101] = [&] {
        ScriptWindow([&](QDialog& dialog) {
            auto& menu = static_cast<TutMenu&>(dialog);
            seen << QString(menu.PracticeBut->text()).replace('\n', ' ');
            // Where each control lies in the window's frame, in pixels.
            const std::initializer_list<std::pair<QWidget*, QRect>> placed{
                {menu.TitleLabel, {98, 7, 210, 24}},       {menu.InstrucLabel, {9, 37, 386, 71}},
                {menu.ModeOperBut, {5, 116, 162, 25}},     {menu.ModeOperLabel, {171, 116, 226, 51}},
                {menu.BasicComplLabel, {27, 142, 125, 14}}, {menu.DrillEditBut, {6, 178, 162, 25}},
                {menu.Item1Label, {172, 178, 226, 51}},    {menu.DrillComplLabel, {26, 204, 125, 14}},
                {menu.PracticeBut, {6, 245, 162, 25}},     {menu.Item2Label, {172, 245, 226, 51}},
                {menu.PractComplLabel, {27, 271, 125, 14}}, {menu.CancelBut, {153, 319, 96, 21}}};
            for (const auto& [control, place] : placed) {
                const QString name = control->objectName();
                if (control->geometry() != place) problems << name + " moved";
                const QFontMetrics metrics(control->font());
                if (auto* button = qobject_cast<QPushButton*>(control)) {
                    // A button's lines, side by side and one under the other, within its face.
                    const QRect face = button->contentsRect().adjusted(3, 1, -3, -1);
                    const QStringList lines = button->text().split('\n');
                    for (const QString& line : lines)
                        if (metrics.horizontalAdvance(line) > face.width()) problems << name + " too wide: " + line;
                    if (lines.size() * metrics.height() > face.height()) problems << name + " too high";
                } else {
                    // A label's text as it wraps at the label's width.
                    auto* label = qobject_cast<QLabel*>(control);
                    const QRect room = label->contentsRect();
                    const QRect need =
                        metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
                    if (need.width() > room.width() || need.height() > room.height())
                        problems << QString("%1 needs %2x%3 in %4x%5")
                                        .arg(name).arg(need.width()).arg(need.height())
                                        .arg(room.width()).arg(room.height());
                }
            }
            if (const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR"); !dir.isEmpty())
                dialog.grab().save(QString("%1/tutorial-menu-%2.png").arg(dir, language == 1 ? "fr" : "en"));
            ClickAt(CentreOf(menu.CancelBut));
        });
        ScriptAnswer(vbOK);
        ClickAt(w.button(&TutorialBoxForm::TutMenuBut));
    };
    RunIntroFromTheMenu(w.f);
    QCOMPARE(w.user.steps, (QList<int>{100, 101}));
    QCOMPARE(seen, QStringList{practice});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    QVERIFY(!gTutorialOn);
}

// The drill part: a new sheet from the tutorial's template; the categories
// and the title typed; the rink refused until a line is chosen; a line drawn
// point by point and ended with the right button, which the step awaits.
void TutorialPlayerTest::drillPartTakesTheSheetAndTheDrawing() {
    PlayedWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.f.form.get()));
    auto field = [&](int n) { return qobject_cast<QLineEdit*>(w.f.form->Ctl(QString("tbText(%1)").arg(n))); };
    QWidget* rink = w.f.form->Ctl("RinkBox(1)");
    auto onRink = [&](int x, int y) { return rink->mapToGlobal(QPoint(x, y)); };
    // The rink where the line will pass, before it is drawn.
    QRgb before = 0;
    w.user.atStep[100] = [&] { ClickAt(w.button(&TutorialBoxForm::TutContBut)); };
    w.user.atStep[101] = [&] { ClickAt(w.button(&TutorialBoxForm::TutContBut)); };
    w.user.atStep[102] = [&] { ClickLinkLine(w.box(), 3); };
    w.user.atStep[103] = [&] {
        w.user.seen << BoxTitle(w.f);
        w.user.seen << QString("sheet %1").arg(field(3)->isVisible() && rink->isVisible() ? "shown" : "hidden");
        ClickAt(w.button(&TutorialBoxForm::TutContBut));
    };
    w.user.atStep[104] = [&] {
        ClickAt(CentreOf(field(1)));
        QTest::keyClicks(field(1), "Skating");
        ClickAt(CentreOf(field(2)));
        QTest::keyClicks(field(2), "Warm-up");
        w.user.seen << field(1)->text() + " / " + field(2)->text();
        ClickAt(w.button(&TutorialBoxForm::TutContBut));
    };
    w.user.atStep[105] = [&] {
        ClickAt(CentreOf(field(3)));
        QTest::keyClicks(field(3), "Figure eight");
        w.user.seen << field(3)->text();
        ClickAt(w.button(&TutorialBoxForm::TutContBut));
    };
    w.user.atStep[106] = [&] {
        w.user.seen << BoxTitle(w.f);
        before = rink->grab().toImage().pixel(190, 100);
        ClickAt(onRink(120, 100));  // refused: no line chosen yet, and not this step's action
        w.user.seen << QString("still at %1").arg(BoxTitle(w.f));
        ClickAt(CentreOf(w.f.form->Ctl("LineSelect(1)")));
    };
    w.user.atStep[107] = [&] {
        w.user.seen << BoxTitle(w.f);
        ClickAt(onRink(120, 100));
        ClickAt(onRink(260, 100));
        w.user.seen << QString("after two points: %1").arg(BoxTitle(w.f));
        ClickAt(onRink(260, 100), Qt::RightButton);
    };
    w.user.atStep[108] = [&] {
        w.user.seen << BoxTitle(w.f);
        w.user.seen << QString("rink %1").arg(rink->grab().toImage().pixel(190, 100) != before ? "drawn on" : "unchanged");
        ScriptWindow([](QDialog& dialog) { ClickAt(CentreOf(static_cast<TutMenu&>(dialog).CancelBut)); });
        ScriptAnswer(vbOK);
        ClickAt(w.button(&TutorialBoxForm::TutMenuBut));
    };
    RunIntroFromTheMenu(w.f);
    QCOMPARE(w.user.steps, (QList<int>{100, 101, 102, 103, 104, 105, 106, 107, 108}));
    QCOMPARE(w.user.seen, (QStringList{"Editing a drill", "sheet shown", "Skating / Warm-up", "Figure eight",
                                       "Choosing a line", "still at Choosing a line", "Drawing the line",
                                       "after two points: Drawing the line", "Placing a player", "rink drawn on"}));
}

// The drill part played with Continue at the categories and the title, left
// empty: the save at step 111 is refused with its message and the step stays,
// the bank still empty; the categories and the title typed there, the save
// goes through and step 112 finds the drill in the bank.
void TutorialPlayerTest::refusedSaveKeepsTheSaveStep_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("saving");
    QTest::addColumn<QString>("newDrill");
    QTest::newRow("French") << 1 << QString::fromUtf8("Vous devez choisir deux catégories et un titre.")
                            << QString::fromUtf8("Enregistrer l'exercice") << "Un nouvel exercice";
    QTest::newRow("English") << 2 << "You must select 2 categories and enter a title." << "Saving the drill"
                             << "A new drill";
}

void TutorialPlayerTest::refusedSaveKeepsTheSaveStep() {
    QFETCH(int, language);
    QFETCH(QString, refusal);
    QFETCH(QString, saving);
    QFETCH(QString, newDrill);
    PlayedWindow w{int16_t(language)};
    QVERIFY(QTest::qWaitForWindowExposed(w.f.form.get()));
    test::PrepareOneCategoryBank();
    auto field = [&](int n) { return qobject_cast<QLineEdit*>(w.f.form->Ctl(QString("tbText(%1)").arg(n))); };
    QWidget* rink = w.f.form->Ctl("RinkBox(1)");
    auto onRink = [&](int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        ClickAt(rink->mapToGlobal(QPoint(x, y)), button);
    };
    const auto cont = [&] { ClickAt(w.button(&TutorialBoxForm::TutContBut)); };
    const auto shot = [&](const QString& name) {
        if (const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR"); !dir.isEmpty())
            w.f.form->grab().save(QString("%1/tutorial-refused-save-%2-%3.png")
                                      .arg(QString::fromLocal8Bit(dir), name, language == 1 ? "fr" : "en"));
    };
    w.user.atStep[100] = cont;
    w.user.atStep[101] = cont;
    w.user.atStep[102] = [&] { ClickLinkLine(w.box(), 3); };
    for (int step : {103, 104, 105, 110}) w.user.atStep[step] = cont;
    w.user.atStep[106] = [&] { ClickAt(CentreOf(w.f.form->Ctl("LineSelect(1)"))); };
    w.user.atStep[107] = [&] {
        onRink(120, 100);
        onRink(260, 100);
        onRink(260, 100, Qt::RightButton);
    };
    w.user.atStep[108] = [&] { ClickAt(CentreOf(w.f.form->Ctl("Object(8)"))); };
    w.user.atStep[109] = [&] { onRink(190, 150); };
    w.user.atStep[111] = [&] {
        ScriptAnswer(vbOK);
        ClickAt(w.toolbar(4));
        // Once the player has looked at what the click did.
        QTimer::singleShot(0, [&] {
            w.user.seen << QString("after the refusal: step %1, %2, bank %3")
                               .arg(w.user.steps.last()).arg(BoxTitle(w.f), w.f.form->EnBanque->text());
            shot("111");
            if (w.user.steps.last() != 111) return;
            const QStringList texts = language == 1 ? QStringList{"Attaque", "Sortie de zone", "Huit"}
                                                    : QStringList{"Attaque", "Sortie de zone", "Figure eight"};
            for (int n = 1; n <= 3; ++n) {
                ClickAt(CentreOf(field(n)));
                QTest::keyClicks(QApplication::focusWidget(), texts[n - 1]);
            }
            ScriptWindow([](QDialog& dialog) { ClickAt(CentreOf(dialog.findChild<QPushButton*>("Command1"))); });
            ClickAt(w.toolbar(4));
        });
    };
    w.user.atStep[112] = [&] {
        w.user.seen << QString("%1, bank %2").arg(BoxTitle(w.f), w.f.form->EnBanque->text());
        shot("112");
        ScriptWindow([](QDialog& dialog) { ClickAt(CentreOf(static_cast<TutMenu&>(dialog).CancelBut)); });
        ScriptAnswer(vbOK);
        ClickAt(w.button(&TutorialBoxForm::TutMenuBut));
    };
    ClearDialogsShown();
    RunIntroFromTheMenu(w.f);
    QCOMPARE(w.user.steps, (QList<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112}));
    QCOMPARE(w.user.seen, (QStringList{QString("after the refusal: step 111, %1, bank 0").arg(saving),
                                       QString("%1, bank 1").arg(newDrill)}));
    QCOMPARE(MessagesShown().count(refusal), 1);
    QCOMPARE(int(gDrillCount), 1);
}

// Back returns to the step shown before: 101 back to 100, then on to 102 and
// back to 101; Menu there and the menu's close button end the tutorial.
void TutorialPlayerTest::backReturnsToTheStepShownBefore() {
    PlayedWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.f.form.get()));
    int visits101 = 0;
    w.user.atStep[100] = [&] {
        w.user.seen << BoxTitle(w.f);
        ClickAt(w.button(&TutorialBoxForm::TutContBut));
    };
    w.user.atStep[101] = [&] {
        ++visits101;
        w.user.seen << BoxTitle(w.f);
        if (visits101 == 1) {
            ClickAt(w.button(&TutorialBoxForm::TutBackBut));
        } else if (visits101 == 2) {
            ClickAt(w.button(&TutorialBoxForm::TutContBut));
        } else {
            ScriptWindow([](QDialog& dialog) { ClickAt(CentreOf(static_cast<TutMenu&>(dialog).CancelBut)); });
            ScriptAnswer(vbOK);
            ClickAt(w.button(&TutorialBoxForm::TutMenuBut));
        }
    };
    w.user.atStep[102] = [&] {
        w.user.seen << BoxTitle(w.f);
        ClickAt(w.button(&TutorialBoxForm::TutBackBut));
    };
    RunIntroFromTheMenu(w.f);
    QCOMPARE(w.user.steps, (QList<int>{100, 101, 100, 101, 102, 101}));
    QCOMPARE(w.user.seen, (QStringList{"Welcome to Puckforge!", "The buttons of this box", "Welcome to Puckforge!",
                                       "The buttons of this box", "Three parts", "The buttons of this box"}));
    QVERIFY(!gTutorialOn);
}

// The drill part up to the description, then Back to the step that asks for
// a player on the rink: typing the description gave up the X player, so a
// click on the rink places nothing and the step stays; the X chosen again and
// the rink clicked, a player stands there and the step moves on.
void TutorialPlayerTest::placingStepWaitsForAPlayerAfterBack() {
    PlayedWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.f.form.get()));
    QWidget* rink = w.f.form->Ctl("RinkBox(1)");
    auto onRink = [&](int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        ClickAt(rink->mapToGlobal(QPoint(x, y)), button);
    };
    const auto cont = [&] { ClickAt(w.button(&TutorialBoxForm::TutContBut)); };
    const auto player = [&] { ClickAt(CentreOf(w.f.form->Ctl("Object(8)"))); };
    // What the rink shows where the second player goes.
    const auto spot = [&] { return rink->grab().toImage().copy(90, 40, 24, 24); };
    w.user.atStep[100] = cont;
    w.user.atStep[101] = cont;
    w.user.atStep[102] = [&] { ClickLinkLine(w.box(), 3); };
    for (int step : {103, 104, 105}) w.user.atStep[step] = cont;
    w.user.atStep[106] = [&] { ClickAt(CentreOf(w.f.form->Ctl("LineSelect(1)"))); };
    w.user.atStep[107] = [&] {
        onRink(120, 100);
        onRink(260, 100);
        onRink(260, 100, Qt::RightButton);
    };
    w.user.atStep[108] = player;
    int visits109 = 0, visits110 = 0;
    w.user.atStep[109] = [&] {
        if (++visits109 == 1) return onRink(190, 150);
        const QImage before = spot();
        onRink(102, 52);
        // Once the player has looked at what the click did.
        QTimer::singleShot(0, [&, before] {
            w.user.seen << QString("a click on the rink: step %1, %2")
                               .arg(w.user.steps.last())
                               .arg(spot() == before ? "nothing placed" : "placed");
            if (w.user.steps.last() != 109) return;
            player();
            onRink(102, 52);
            w.user.seen << QString("the X again, then the rink: %1").arg(spot() == before ? "nothing placed" : "placed");
        });
    };
    w.user.atStep[110] = [&] {
        if (++visits110 == 1) {
            ClickAt(CentreOf(w.f.form->Ctl("RTF1")));
            QTest::keyClicks(QApplication::focusWidget(), "Skate a figure eight.");
            ClickAt(w.button(&TutorialBoxForm::TutBackBut));
            return;
        }
        ScriptWindow([](QDialog& dialog) { ClickAt(CentreOf(static_cast<TutMenu&>(dialog).CancelBut)); });
        ScriptAnswer(vbOK);
        ClickAt(w.button(&TutorialBoxForm::TutMenuBut));
    };
    RunIntroFromTheMenu(w.f);
    QCOMPARE(w.user.steps, (QList<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 109, 110}));
    QCOMPARE(w.user.seen, (QStringList{"a click on the rink: step 109, nothing placed",
                                       "the X again, then the rink: placed"}));
}

// Tab to a button of the box, as a coach at the keyboard does, and Enter:
// the button is pressed, Continue to the next step, Back to the one before.
void TutorialPlayerTest::enterPressesTheFocusedBoxButton() {
    PlayedWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.f.form.get()));
    const auto enterOn = [&](QPushButton* TutorialBoxForm::*which) {
        QPushButton* button = w.box()->*which;
        for (int k = 0; k < 400 && QApplication::focusWidget() != button; ++k)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.f.form.get(), Qt::Key_Tab);
        w.user.seen << QString("focus on %1").arg(QApplication::focusWidget() == button ? button->objectName() : "?");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    int visits100 = 0;
    w.user.atStep[100] = [&] {
        if (++visits100 == 1) return enterOn(&TutorialBoxForm::TutContBut);
        ScriptWindow([](QDialog& dialog) { ClickAt(CentreOf(static_cast<TutMenu&>(dialog).CancelBut)); });
        ScriptAnswer(vbOK);
        ClickAt(w.button(&TutorialBoxForm::TutMenuBut));
    };
    w.user.atStep[101] = [&] { enterOn(&TutorialBoxForm::TutBackBut); };
    RunIntroFromTheMenu(w.f);
    QCOMPARE(w.user.steps, (QList<int>{100, 101, 100}));
    QCOMPARE(w.user.seen, (QStringList{"focus on TutContBut", "focus on TutBackBut"}));
    QVERIFY(!gTutorialOn);
}

// The practice mode button clicked at the step whose arrow points to it: while
// the window changes mode the sheet is covered, and the arrow goes with the
// box it belongs to, never drawn alone.
void TutorialPlayerTest::arrowGoesWithItsBoxWhileTheModeChanges() {
    PlayedWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.f.form.get()));
    QWidget* arrows = w.f.form->findChild<QWidget*>("TutArrows");
    QVERIFY(arrows);
    int covered = 0, alone = 0;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* seen = QApplication::widgetAt(CentreOf(w.box()));
        const bool boxSeen = seen && (seen == w.box() || w.box()->isAncestorOf(seen));
        if (!boxSeen) ++covered;
        if (!boxSeen && arrows->isVisible()) ++alone;
    });
    const auto cont = [&] { ClickAt(w.button(&TutorialBoxForm::TutContBut)); };
    w.user.atStep[100] = cont;
    w.user.atStep[101] = cont;
    w.user.atStep[102] = [&] { ClickLinkLine(w.box(), 2); };
    w.user.atStep[50] = cont;
    w.user.atStep[51] = [&] {
        w.user.seen << QString("arrow %1").arg(arrows->isVisible() ? "shown" : "hidden");
        look.start(0);
        ClickAt(w.toolbar(20));
    };
    w.user.atStep[52] = [&] {
        look.stop();
        w.user.seen << QString("arrow %1").arg(arrows->isVisible() ? "shown" : "hidden");
        ScriptWindow([](QDialog& dialog) { ClickAt(CentreOf(static_cast<TutMenu&>(dialog).CancelBut)); });
        ScriptAnswer(vbOK);
        ClickAt(w.button(&TutorialBoxForm::TutMenuBut));
    };
    RunIntroFromTheMenu(w.f);
    QCOMPARE(w.user.steps, (QList<int>{100, 101, 102, 50, 51, 52}));
    QCOMPARE(w.user.seen, (QStringList{"arrow shown", "arrow shown"}));
    QVERIFY2(covered > 0, "the mode change was not seen covering the sheet");
    QCOMPARE(alone, 0);
}

// A drill typed on the sheet and not saved: the introduction played to its
// end replaces nothing and asks nothing; the drill part, which replaces the
// drill with its own, asks once, as it replaces it.
void TutorialPlayerTest::unsavedDrillAskedAboutOnceWhenReplaced_data() {
    QTest::addColumn<bool>("drillPart");
    QTest::addColumn<int>("questions");
    QTest::newRow("the introduction to its end") << false << 0;
    QTest::newRow("the drill part, the drill given up") << true << 1;
}

void TutorialPlayerTest::unsavedDrillAskedAboutOnceWhenReplaced() {
    QFETCH(bool, drillPart);
    QFETCH(int, questions);
    PlayedWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.f.form.get()));
    WriteMissingGoalPictures(w.f.stores.home());
    gLastDrillTemplate = "Drill Template #2_Color.pft";
    w.f.Request(c_ModeIdle);
    OpenDrillTempl(gWorkAreaSlot, gLastDrillTemplate, TemplateUse::NewSheet, true);
    auto* title = qobject_cast<QLineEdit*>(w.f.form->Ctl("tbText(3)"));
    ClickAt(CentreOf(title));
    QTest::keyClicks(QApplication::focusWidget(), "Breakout");
    QVERIFY(gSlotModified[gWorkAreaSlot] != 0);
    const auto cont = [&] { ClickAt(w.button(&TutorialBoxForm::TutContBut)); };
    w.user.atStep[100] = cont;
    w.user.atStep[101] = cont;
    w.user.atStep[102] = [&] {
        if (!drillPart) return cont();
        ScriptAnswer(vbOK);  // the drill given up
        ClickLinkLine(w.box(), 3);
    };
    w.user.atStep[103] = [&] {
        w.user.seen << "title " + title->text();
        ScriptWindow([](QDialog& dialog) { ClickAt(CentreOf(static_cast<TutMenu&>(dialog).CancelBut)); });
        ScriptAnswer(vbOK);  // the goodbye
        ClickAt(w.button(&TutorialBoxForm::TutMenuBut));
    };
    ClearDialogsShown();
    RunIntroFromTheMenu(w.f);
    QCOMPARE(w.user.steps, drillPart ? (QList<int>{100, 101, 102, 103}) : (QList<int>{100, 101, 102}));
    const QStringList asked = MessagesShown().filter("has not been saved");
    QCOMPARE(asked.size(), questions);
    QCOMPARE(PendingScriptAnswers(), 0);
    if (!drillPart) QCOMPARE(title->text(), QString("Breakout"));
    else QCOMPARE(w.user.seen, QStringList{"title "});
}

// A script that ends before the step wanted, or holds a value beyond its
// field: one message, and the tutorial ends with nothing shown.
void TutorialPlayerTest::damagedScriptEndsWithOneMessage_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("ends before step 100") << "cut" << "Erreur !!";
    QTest::newRow("a number beyond 16 bits") << "overflow"
                                             << "The tutorial file cannot be found or is damaged: ";
}

void TutorialPlayerTest::damagedScriptEndsWithOneMessage() {
    QFETCH(QString, damage);
    QFETCH(QString, message);
    PlayedWindow w;
    QFile whole(gPaths.TutorialFile);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = whole.readAll().split('\n');
    // Steps 1 to 49 are not used: records of 58 lines, the text empty. The
    // file keeps steps 1..40.
    if (damage == "cut") lines = lines.mid(0, 1 + 40 * kTutValuesPerStep) << QByteArray();
    else lines[1 + 40 * kTutValuesPerStep + 1] = "70000\r";  // Allow1SubCode of step 41
    const QString path = w.f.stores.root() + "/PFtut_Damaged.ptu";
    QFile damaged(path);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(lines.join('\n'));
    damaged.close();
    gPaths.TutorialFile = path;
    ClearDialogsShown();
    RunIntroFromTheMenu(w.f);
    QVERIFY(w.user.steps.isEmpty());
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY2(MessagesShown().first().startsWith(message), qPrintable(MessagesShown().first()));
    QVERIFY(!gTutorialOn);
    QVERIFY(!w.box()->isVisible());
}

QTEST_MAIN(TutorialPlayerTest)
#include "test_tutorial_player.moc"
