// Every step of both shipped tutorial scripts played on the main window, in
// the script's language, as a user plays it with the mouse and the keyboard:
// each arrow ends on the control its step names and is drawn there, the box
// leaves free the controls the step has the user use and the windows the step
// opens, and a button the text names is on show.
#include "banks/full_drill_list.h"
#include "render/goal_pictures.h"
#include "templates/templ_transfer_form.h"
#include "tutorial/tutorial_box_layout.h"
#include "tutorial/tutorial_menu_form.h"
#include "workarea/work_area_procedures.h"
#include "tutorial_user.h"
#include "window_clicks.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>

using namespace pf;
using test::CentreOf;

namespace {

// A window manager puts a title bar above a window and a border around it:
// the box keeps clear of them too.
QRect FramedRect(const QWidget& window) { return window.frameGeometry().adjusted(-4, -30, 4, 4); }

// What a step has the user do: the controls its arrows point at (arrow 1,
// arrow 2), the other controls it asks for, and the user's action that
// moves the tutorial on.
struct StepPlan {
    QList<QPointer<QWidget>> pointsAt;
    QList<QPointer<QWidget>> uses;
    std::function<void()> act;
};

QRect GlobalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The part of a control the user sees: clipped by the widgets around it.
QRect SeenRect(const QWidget* w) {
    QRect seen = GlobalRect(w);
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) seen &= GlobalRect(p);
    return seen;
}

QString RectText(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

QString Name(const QWidget* w) {
    return w ? (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName()) : "nothing";
}

// The program's other windows on show over the main window.
QList<QWidget*> OtherWindows(QWidget* main) {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) &&
            !qobject_cast<TutMenu*>(w))
            windows << w;
    return windows;
}

template <class W>
W* ShownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<W*>(w); found && found->isVisible()) return found;
    return nullptr;
}

class Walk {
public:
    explicit Walk(int16_t language) : w(language), language_(language) {}

    test::PlayedWindow w;
    QStringList problems;

    MainForm& form() { return *w.f.form; }
    QWidget* ctl(const QString& name) { return form().Ctl(name); }
    QWidget* toolbar(int n) { return test::ToolbarWidget(form(), n); }
    TutorialBoxForm* box() { return w.box(); }
    QString lang() const { return language_ == 1 ? "fr" : "en"; }

    // The checks of the step on show, then its action.
    void Play(int step, const StepPlan& plan) {
        // As a window manager does when a window over the main window closes.
        if (OtherWindows(&form()).isEmpty() && QApplication::activeWindow() != &form()) {
            form().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form()));
        }
        Check(step, plan, OtherWindows(&form()));
        Shot(QString::number(step));
        plan.act();
    }

    // A modal window the step opened: the box keeps clear of it.
    void CheckWindow(int step, QWidget& window) {
        const QRect boxRect = GlobalRect(box());
        if (box()->isVisible() && boxRect.intersects(FramedRect(window)))
            problems << QString("step %1: the box (%2) covers the window %3 (%4)")
                            .arg(step).arg(RectText(boxRect)).arg(Name(&window)).arg(RectText(window.frameGeometry()));
        Shot(QString("%1-window").arg(step), &window);
    }

    // A control the step's action brought up lies free of the box.
    void CheckFree(int step, QWidget* control) {
        if (!control->isVisible()) problems << QString("step %1: %2 is not on show").arg(step).arg(Name(control));
        else if (GlobalRect(box()).intersects(SeenRect(control)))
            problems << QString("step %1: the box covers %2").arg(step).arg(Name(control));
    }

    void ClickBoxButton(QPushButton* TutorialBoxForm::*which) { test::ClickAt(box()->*which); }
    void Type(QWidget* field, const QString& text) {
        test::ClickAt(field);
        // The keys go where the click put the focus.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClicks(focus && (focus == field || field->isAncestorOf(focus)) ? focus : field, text);
    }

private:
    int16_t language_;

    void Check(int step, const StepPlan& plan, const QList<QWidget*>& windows) {
        const auto problem = [&](const QString& text) { problems << QString("step %1: %2").arg(step).arg(text); };
        if (!box()->isVisible()) return problem("no box on show");
        const QRect boxRect = GlobalRect(box());
        // The arrows: each ends on its control and is drawn there.
        QWidget* layer = form().findChild<QWidget*>("TutArrows");
        const std::array<const TutorialBoxForm::LineControl*, 2> arrows{&box()->TutLine1[1], &box()->TutLine2[1]};
        for (int k = 0; k < 2; ++k) {
            QWidget* target = plan.pointsAt.value(k);
            if (!arrows[size_t(k)]->visible) {
                if (target) problem(QString("no arrow %1 to %2").arg(k + 1).arg(Name(target)));
                continue;
            }
            const QPoint head = box()->mapToGlobal(arrows[size_t(k)]->line.p2().toPoint());
            if (!target) {
                problem(QString("arrow %1 points at %2, which the step does not name")
                            .arg(k + 1).arg(Name(QApplication::widgetAt(head))));
                continue;
            }
            if (!target->isVisible() || !SeenRect(target).contains(head))
                problem(QString("arrow %1 ends at %2,%3, beside %4 (%5)")
                            .arg(k + 1).arg(head.x()).arg(head.y()).arg(Name(target), RectText(SeenRect(target))));
            if (!layer || !ArrowDrawnAt(layer, head)) problem(QString("arrow %1 is not drawn at its head").arg(k + 1));
        }
        // The controls the step has the user use lie free of the box.
        QList<QPointer<QWidget>> used = plan.uses;
        used += plan.pointsAt;
        for (QWidget* control : used) {
            if (!control) continue;
            if (!control->isVisible()) problem(Name(control) + " is not on show");
            else if (boxRect.intersects(SeenRect(control))) problem("the box covers " + Name(control));
        }
        for (QWidget* window : windows)
            if (boxRect.intersects(FramedRect(*window)))
                problem(QString("the box (%1) covers the window %2 (%3)")
                            .arg(RectText(boxRect), Name(window), RectText(window->frameGeometry())));
        // The text is read whole, above the box's buttons.
        RichTextBox* words = box()->TutorialBoxText;
        bool buttonsUnder = false;
        for (QPushButton* button : {box()->TutBackBut, box()->TutCancelBut, box()->TutContBut, box()->TutMenuBut})
            buttonsUnder |= button->isVisible() && button->geometry().intersects(words->geometry());
        const int room = words->viewport()->height() - (buttonsUnder ? kTutButtonOverlap : 0);
        if (words->document()->size().height() > room)
            problem(QString("the text needs %1 pixels, the box gives it %2").arg(int(words->document()->size().height())).arg(room));
        // A button of the box that the text names is there to be clicked.
        const QString text = box()->TutorialBoxText->toPlainText();
        for (QPushButton* button : {box()->TutBackBut, box()->TutCancelBut, box()->TutContBut, box()->TutMenuBut}) {
            const QRegularExpression named("\\b" + QRegularExpression::escape(button->text()) + "\\b");
            if (text.contains(named) && !button->isVisible()) problem("the text names the hidden button " + button->text());
        }
    }

    // The window's picture shows something at the head that it does not show
    // without the arrows.
    bool ArrowDrawnAt(QWidget* layer, const QPoint& head) {
        const QImage with = form().grab().toImage();
        layer->hide();
        const QImage without = form().grab().toImage();
        layer->show();
        const QPoint at = form().mapFromGlobal(head);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (with.valid(at + QPoint(dx, dy)) && with.pixel(at + QPoint(dx, dy)) != without.pixel(at + QPoint(dx, dy)))
                    return true;
        return false;
    }

    // With PUCKFORGE_SCREENSHOT_DIR set: the window as the user sees it, the
    // other windows on show over it.
    void Shot(const QString& name, QWidget* modal = nullptr) {
        const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QPixmap shot = form().grab();
        QPainter painter(&shot);
        QList<QWidget*> windows = OtherWindows(&form());
        if (modal && !windows.contains(modal)) windows << modal;
        for (QWidget* window : windows) painter.drawPixmap(form().mapFromGlobal(window->mapToGlobal(QPoint(0, 0))), window->grab());
        painter.end();
        shot.save(QString("%1/tutorial-%2-%3.png").arg(QString::fromLocal8Bit(dir), lang(), name));
    }
};

}  // namespace

class TutorialGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void everyStepPointsAtWhatItAsksFor_data();
    void everyStepPointsAtWhatItAsksFor();
};

void TutorialGeometryTest::everyStepPointsAtWhatItAsksFor_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("French") << 1 << false;
    QTest::newRow("English") << 2 << false;
    QTest::newRow("French, from a maximized window") << 1 << true;
}

// The introduction, then the three parts chosen from the tutorial menu one
// after the other, each played to its end; the tutorial closed from the menu.
void TutorialGeometryTest::everyStepPointsAtWhatItAsksFor() {
    QFETCH(int, language);
    QFETCH(bool, maximized);
    const bool fr = language == 1;
    Walk walk{int16_t(language)};
    test::PrepareOneCategoryBank();
    WriteMissingGoalPictures(walk.w.f.stores.home());
    gLastDrillTemplate = fr ? "Patron Exerc #2_Couleur.pft" : "Drill Template #2_Color.pft";
    MainForm& form = walk.form();
    if (maximized) form.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // As start-up lays the window out: drill editing, the sheet covered.
    SetUpProperVersion();
    walk.w.f.Request(c_ModeIdle);
    HideDrillBox();
    auto& user = walk.w.user;
    const auto cont = [&] { walk.ClickBoxButton(&TutorialBoxForm::TutContBut); };
    // The tutorial menu, as the next window: the part's button clicked.
    const auto menuChoice = [&](QPushButton* TutMenu::*part) {
        ScriptWindow([part](QDialog& dialog) { test::ClickAt(static_cast<TutMenu&>(dialog).*part); });
    };
    QWidget* rink = walk.ctl("RinkBox(1)");
    const auto onRink = [&](int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        test::ClickAt(rink, QPoint(x, y), button);
    };
    // The drill-open window the step opened: the drill chosen and opened with ▶.
    const auto openTheDrill = [&](int step) {
        auto* window = ShownWindow<OuvrirListAll>();
        if (!window) {
            walk.problems << QString("step %1: no drill-open window").arg(step);
            return PostTutEvent(kTutCloseTutorial);
        }
        test::ClickRow(window->ListAll, 0);
        test::ClickAt(window->Ouvrir);
    };
    QString savedTitle;
    std::map<int, StepPlan> plans;
    // The introduction.
    plans[100] = {{}, {}, cont};
    plans[101] = {{}, {}, cont};
    plans[102] = {{}, {}, [&] { test::ClickLinkLine(walk.box(), 2); }};
    // The modes of operation.
    plans[50] = {{}, {}, cont};
    plans[51] = {{walk.toolbar(20)}, {}, [&] { test::ClickAt(walk.toolbar(20)); }};
    plans[52] = {{walk.toolbar(19)}, {}, [&] { test::ClickAt(walk.toolbar(19)); }};
    plans[53] = {{}, {}, cont};
    plans[54] = {{}, {}, [&] { menuChoice(&TutMenu::DrillEditBut); cont(); }};
    // Editing a drill.
    plans[103] = {{rink, walk.ctl("RTF1")}, {}, cont};
    plans[104] = {{walk.ctl("tbText(1)")}, {walk.ctl("tbText(2)")}, [&] {
        walk.Type(walk.ctl("tbText(1)"), fr ? "Patinage" : "Skating");
        walk.Type(walk.ctl("tbText(2)"), fr ? QString::fromUtf8("Échauffement") : "Warm-up");
        cont();
    }};
    plans[105] = {{walk.ctl("tbText(3)")}, {}, [&] {
        savedTitle = fr ? "Patinage en huit" : "Figure-eight skating";
        walk.Type(walk.ctl("tbText(3)"), savedTitle);
        cont();
    }};
    plans[106] = {{walk.ctl("LineSelect(1)")}, {}, [&] { test::ClickAt(walk.ctl("LineSelect(1)")); }};
    plans[107] = {{rink}, {}, [&] {
        onRink(120, 100);
        onRink(260, 100);
        onRink(260, 100, Qt::RightButton);
    }};
    plans[108] = {{walk.ctl("Object(8)")}, {}, [&] { test::ClickAt(walk.ctl("Object(8)")); }};
    plans[109] = {{rink}, {}, [&] { onRink(190, 150); }};
    plans[110] = {{walk.ctl("RTF1")}, {rink}, [&] {
        walk.Type(walk.ctl("RTF1"), fr ? "Patiner en huit autour des cercles." : "Skate a figure eight around the circles.");
        // The text-format panel the step speaks of has opened, free of the box.
        walk.CheckFree(110, walk.ctl("TextConfigFrame"));
        cont();
    }};
    plans[111] = {{walk.toolbar(4)}, {}, [&] {
        ScriptWindow([&](QDialog& dialog) {
            walk.CheckWindow(111, dialog);
            test::ClickAt(dialog.findChild<QPushButton*>("Command1"));
        });
        test::ClickAt(walk.toolbar(4));
    }};
    plans[112] = {{walk.toolbar(1)}, {}, [&] { test::ClickAt(walk.toolbar(1)); }};
    plans[113] = {{walk.toolbar(2)}, {}, [&] { test::ClickAt(walk.toolbar(2)); }};
    plans[114] = {{}, {}, [&] { openTheDrill(114); }};
    plans[115] = {{}, {rink, walk.ctl("tbText(3)")}, [&] {
        user.seen << QString("reopened: %1").arg(static_cast<QLineEdit*>(walk.ctl("tbText(3)"))->text());
        cont();
    }};
    plans[116] = {{}, {}, [&] { menuChoice(&TutMenu::PracticeBut); cont(); }};
    // The practice plan.
    // The header box right of the team's caption.
    QWidget* team = walk.ctl("HeaderBox(3)");
    plans[151] = {{team}, {}, [&] {
        walk.Type(team, fr ? "Les Aigles" : "The Eagles");
        cont();
    }};
    const auto panel = [&] {
        return static_cast<QLabel*>(walk.ctl("PageLabel"))->text() + " / " +
               static_cast<QLabel*>(walk.ctl("SectionLabel"))->text();
    };
    plans[152] = {{walk.ctl("NextSectBut")}, {}, [&] { test::ClickAt(walk.ctl("NextSectBut")); }};
    plans[153] = {{walk.ctl("PractLoad")}, {}, [&] {
        user.seen << "panel: " + panel();
        test::ClickAt(walk.ctl("PractLoad"));
    }};
    plans[154] = {{}, {}, [&] { openTheDrill(154); }};
    plans[155] = {{walk.ctl("NextSectBut")}, {}, [&] { test::ClickAt(walk.ctl("NextSectBut")); }};
    plans[156] = {{walk.ctl("PractLoadTempl")}, {}, [&] {
        user.seen << "panel: " + panel();
        ScriptWindow([&](QDialog& dialog) {
            walk.CheckWindow(156, dialog);
            auto& picker = static_cast<TemplTransferForm&>(dialog);
            test::ClickRow(picker.List1, 0);
            test::ClickAt(picker.Transfer);
        });
        test::ClickAt(walk.ctl("PractLoadTempl"));
    }};
    plans[157] = {{walk.ctl("tbText(3)")}, {}, [&] {
        walk.Type(walk.ctl("tbText(3)"), fr ? "Retour au calme" : "Cool-down");
        cont();
    }};
    plans[158] = {{walk.toolbar(4)}, {}, [&] {
        ScriptInputBox([&](QDialog& dialog) {
            walk.CheckWindow(158, dialog);
            QTest::keyClicks(dialog.findChild<QLineEdit*>(), fr ? "Seance du tutoriel" : "Tutorial practice");
            QTest::keyClick(dialog.findChild<QLineEdit*>(), Qt::Key_Return);
        });
        test::ClickAt(walk.toolbar(4));
    }};
    plans[159] = {{walk.toolbar(12)}, {}, [&] {
        ScriptWindow([&](QDialog& dialog) {
            walk.CheckWindow(159, dialog);
            dialog.close();
        });
        test::ClickAt(walk.toolbar(12));
    }};
    plans[160] = {{}, {}, [&] {
        ScriptWindow([](QDialog& dialog) { test::ClickAt(static_cast<TutMenu&>(dialog).CancelBut); });
        ScriptAnswer(vbOK);
        cont();
    }};
    for (const auto& entry : plans) {
        const int step = entry.first;
        const StepPlan* plan = &entry.second;
        user.atStep[step] = [&walk, step, plan] { walk.Play(step, *plan); };
    }
    test::RunIntroFromTheMenu(walk.w.f);
    QList<int> expected;
    for (const auto& [step, plan] : plans) expected << step;
    std::sort(expected.begin(), expected.end(), [](int a, int b) {
        // Played in the order the parts come: the introduction, then 50, 103, 151.
        const auto part = [](int s) { return s >= 100 && s < 103 ? 0 : s < 100 ? 1 : s < 151 ? 2 : 3; };
        return part(a) != part(b) ? part(a) < part(b) : a < b;
    });
    // A wrong turn of the walk shows where it left the script.
    for (const QString& seen : user.seen)
        if (seen.startsWith("stuck") || seen.startsWith("unexpected")) walk.problems << seen;
    if (user.steps != expected) {
        QStringList played;
        for (int step : user.steps) played << QString::number(step);
        walk.problems << "played " + played.join(" ") + "; messages: " + MessagesShown().join(" | ");
    }
    // One line each: a failure's message is cut short.
    for (const QString& problem : walk.problems) qWarning("%s", qPrintable(problem));
    QVERIFY2(walk.problems.isEmpty(), qPrintable(QString("%1 problems, the first: %2").arg(walk.problems.size()).arg(walk.problems.value(0))));
    QCOMPARE(user.steps, expected);
    // The sheet shows the drill just opened again; the panel reads the places
    // the steps announce.
    QCOMPARE(user.seen, (QStringList{"reopened: " + savedTitle, "panel: Page # 2 / Section # 1",
                                     "panel: Page # 3 / Section # 1"}));
    QCOMPARE(int(gTutorialOn), 0);
}

QTEST_MAIN(TutorialGeometryTest)
#include "test_tutorial_geometry.moc"
