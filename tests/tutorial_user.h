#pragma once
// A user playing the shipped tutorial on the main window: clicks where the
// pointer lands, the box's title and buttons as the user sees them, the way
// into the tutorial from the Help menu, and the player's waits, at each of
// which the user does what the test says for that step.
#include "mainwindow/main_form_fixture.h"
#include "platform/rich_text.h"
#include "tutorial/tutorial_box_form.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <functional>
#include <map>

namespace pf::test {

// A click where the user's pointer lands: on whatever widget is drawn at that
// point of the screen.
inline QWidget* ClickAtScreen(const QPoint& global, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* target = QApplication::widgetAt(global);
    if (target) QTest::mouseClick(target, button, {}, target->mapFromGlobal(global));
    return target;
}

inline QPoint CentreOf(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }

inline QWidget* ToolbarWidget(MainForm& form, int n) { return form.Toolbar1->widgetForAction(form.ToolbarButton(n)); }

inline TutorialBoxForm* TutBox(FormFixture& f) { return qobject_cast<TutorialBoxForm*>(f.form->Ctl("TutorialBox")); }

// The box's text as the user reads it; empty while the box is not on show.
inline QString TutBoxText(FormFixture& f) {
    TutorialBoxForm* box = TutBox(f);
    return box && box->isVisible() ? box->TutorialBoxText->toPlainText() : QString();
}

// The first line of the box: the step's title.
inline QString TutBoxTitle(FormFixture& f) { return TutBoxText(f).section('\n', 0, 0).trimmed(); }

// Opens Help > Tutorial > Run Intro Tutorial with the mouse. The tutorial
// plays inside the click and the click returns when it ends.
inline void RunIntroFromTheMenu(FormFixture& f) {
    QMenuBar* bar = f.form->menuBar();
    QAction* help = f.form->Menu("mnuHelp");
    QVERIFY(help && bar->actionGeometry(help).isValid());
    ClickAtScreen(bar->mapToGlobal(bar->actionGeometry(help).center()));
    QMenu* helpMenu = help->menu();
    QTRY_VERIFY(helpMenu->isVisible());
    QAction* tutorial = f.form->Menu("mnuTut");
    QTest::mouseMove(helpMenu, helpMenu->actionGeometry(tutorial).center());
    QTest::mouseClick(helpMenu, Qt::LeftButton, {}, helpMenu->actionGeometry(tutorial).center());
    QMenu* tutorialMenu = tutorial->menu();
    QTRY_VERIFY(tutorialMenu->isVisible());
    QAction* intro = f.form->Menu("mnuTutCompl");
    const QRect item = tutorialMenu->actionGeometry(intro);
    QTest::mouseMove(tutorialMenu, item.center());
    ClickAtScreen(tutorialMenu->mapToGlobal(item.center()));
}

// A click on the middle of line `block` of the box's text, over its words.
inline void ClickLinkLine(TutorialBoxForm* box, int block) {
    RichTextBox* text = box->TutorialBoxText;
    const QRect line = text->cursorRect(QTextCursor(text->document()->findBlockByNumber(block)));
    ClickAtScreen(text->viewport()->mapToGlobal(QPoint(60, line.center().y())));
}

// Plays the tutorial as the user would: at each step the player waits at, the
// step's action runs once the wait has begun. A step without an action ends
// the tutorial through its menu, so that a wrong turn fails instead of hanging.
class TutorialUser {
public:
    std::map<int, std::function<void()>> atStep;
    QList<int> steps;
    QStringList seen;  // what the user saw, in order

    TutorialUser() {
        TutWaitHook() = [this](int16_t step) {
            steps << step;
            const auto action = atStep.find(step);
            if (action == atStep.end()) {
                seen << QString("unexpected step %1").arg(step);
                QTimer::singleShot(0, [] { PostTutEvent(kTutCloseTutorial); });
                return;
            }
            const int shown = int(steps.size());
            QTimer::singleShot(0, &context_, action->second);
            // A step the action did not leave fails the test instead of hanging it.
            QTimer::singleShot(5000, &context_, [this, shown, step] {
                if (steps.size() != shown || !gTutorialOn) return;
                seen << QString("stuck at step %1").arg(step);
                PostTutEvent(kTutCloseTutorial);
            });
        };
    }
    ~TutorialUser() { TutWaitHook() = {}; }

private:
    QObject context_;  // the timers of the actions go with the user
};

// The main window as the tutorial finds it, with the script of its language.
struct PlayedWindow {
    FormFixture f;
    TutorialUser user;
    explicit PlayedWindow(int16_t language = 2) : f(language) {
        gPaths.TutorialFile = ProgramFolder() + (language == 1 ? "/PFtut_Fr.ptu" : "/PFtut_En.ptu");
        // The practice index, which a practice saved in the tutorial writes.
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        gDemoTutComp = 0;
        // The practice template a new practice sheet opens, as the settings give it.
        gLastPractTemplate = language == 1 ? "Patron Seance #1_Couleur.pft" : "Pract Templ #1_Color.pft";
        f.form->show();
        f.form->activateWindow();
        // As start-up leaves the window: the drill area covered.
        HideDrillBox();
    }
    TutorialBoxForm* box() { return TutBox(f); }
    QPoint button(QPushButton* TutorialBoxForm::*which) { return CentreOf(box()->*which); }
    QPoint toolbar(int n) { return CentreOf(ToolbarWidget(*f.form, n)); }
};

}  // namespace pf::test
