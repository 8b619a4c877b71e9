// Every step of both shipped tutorial scripts played on the main window at its
// standard size, in the script's language, as a user plays it with the mouse
// and the keyboard. At each step: each arrow ends on the control the step has
// the user use, as the screen shows it there, and the user's click where the
// arrow ends is what moves the tutorial on; the shaft keeps off the box's words
// and buttons; the box lies whole in the window and leaves free the controls
// the step uses and the windows the step opens; a button the text names is on
// show, and the page and section a step announces are the ones the panel then
// reads. The modes part, chosen again from the menu after the practice part,
// and its step 52 reached again by Back, are played as well: each step reached
// so can be done. A copy of the script with one fault of each kind is caught.
#include "banks/full_drill_list.h"
#include "render/goal_pictures.h"
#include "templates/templ_transfer_form.h"
#include "tutorial/tutorial_box_layout.h"
#include "tutorial/tutorial_menu_form.h"
#include "tutorial/tutorial_step.h"
#include "workarea/work_area_procedures.h"
#include "tutorial_user.h"
#include "window_clicks.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTextLayout>

using namespace pf;

namespace {

// The window's size while a tutorial plays.
constexpr QSize kStandardSize(800, 557);
// An arrow's head lies this far inside its control at least: a head on the
// control's edge reads as pointing beside it.
constexpr int kHeadInset = 3;

// A window manager puts a title bar above a window and a border around it:
// the box keeps clear of them too.
QRect FramedRect(const QWidget& window) { return window.frameGeometry().adjusted(-4, -30, 4, 4); }

// What a step has the user do: the controls its arrows point at (arrow 1,
// arrow 2), the other controls it has the user use, and the user's action
// that moves the tutorial on.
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

bool Within(const QWidget* w, const QWidget* control) { return w && (w == control || control->isAncestorOf(w)); }

// The segment runs through the rectangle or ends in it.
bool Crosses(const QLineF& segment, const QRectF& r) {
    if (r.contains(segment.p1()) || r.contains(segment.p2())) return true;
    const QLineF edges[] = {{r.topLeft(), r.topRight()}, {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()}, {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& edge : edges)
        if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection) return true;
    return false;
}

// The lines of the box's text where words are written, in the box's pixels.
QList<QRectF> WrittenLines(TutorialBoxForm* box) {
    QList<QRectF> lines;
    RichTextBox* text = box->TutorialBoxText;
    QTextDocument* document = text->document();
    const QPointF origin = text->viewport()->mapTo(box, QPoint(0, 0));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QPointF at = document->documentLayout()->blockBoundingRect(block).topLeft() + origin;
        for (int k = 0; k < block.layout()->lineCount(); ++k)
            if (block.layout()->lineAt(k).textLength() > 0) lines << block.layout()->lineAt(k).naturalTextRect().translated(at);
    }
    return lines;
}

// The pages or the sections a text announces: "Page # 2", "Section # 1",
// "section 4", "the first one of page 2" (section 1 of page 2).
QList<int> Announced(const QString& text, const QString& what) {
    static const QRegularExpression firstOfPage(QString::fromUtf8("(?:la première de la|the first one of) page (\\d+)"));
    const QRegularExpression numbered(what == "page" ? "page # (\\d+)" : "section (?:# )?(\\d+)",
                                      QRegularExpression::CaseInsensitiveOption);
    QList<int> numbers;
    for (const auto& m : firstOfPage.globalMatch(text)) numbers << (what == "page" ? m.captured(1).toInt() : 1);
    for (const auto& m : numbered.globalMatch(text)) numbers << m.captured(1).toInt();
    return numbers;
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
    Walk(int16_t language, const QString& shotsName) : w(language), shotsName_(shotsName) {}

    test::PlayedWindow w;
    QStringList problems;

    MainForm& form() { return *w.f.form; }
    QWidget* ctl(const QString& name) { return form().Ctl(name); }
    QWidget* toolbar(int n) { return test::ToolbarWidget(form(), n); }
    TutorialBoxForm* box() { return w.box(); }

    // The checks of the step on show, then its action.
    void Play(int step, const StepPlan& plan) {
        // As a window manager does when a window over the main window closes.
        if (OtherWindows(&form()).isEmpty() && QApplication::activeWindow() != &form()) {
            form().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form()));
        }
        heads_.clear();
        texts_[step] = box()->isVisible() ? box()->TutorialBoxText->toPlainText() : QString();
        Check(step, plan, OtherWindows(&form()));
        const int visit = ++visits_[step];
        Shot(visit == 1 ? QString::number(step) : QString("%1-%2").arg(step).arg(visit));
        plan.act();
    }

    // Where the user clicks a control: where the step's arrow ends on it, else
    // its middle (the arrow's fault is reported and the walk goes on).
    QPoint Aim(QWidget* control) {
        const auto head = heads_.find(control);
        return head != heads_.end() ? control->mapFromGlobal(head->second) : control->rect().center();
    }
    void Click(QWidget* control) { test::ClickAt(control, Aim(control)); }
    void Type(QWidget* field, const QString& text) {
        Click(field);
        // The keys go where the click put the focus.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClicks(Within(focus, field) ? focus : field, text);
    }
    void ClickBoxButton(QPushButton* TutorialBoxForm::*which) { test::ClickAt(box()->*which); }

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

    // The panel reads the page and the section that step `announcing` named.
    QString CheckPanelAsAnnounced(int announcing) {
        const QString page = static_cast<QLabel*>(ctl("PageLabel"))->text();
        const QString section = static_cast<QLabel*>(ctl("SectionLabel"))->text();
        const QString text = texts_[announcing];
        for (const auto& [what, shown] : {std::pair{QString("page"), page}, std::pair{QString("section"), section}}) {
            const QList<int> named = Announced(text, what);
            const int reads = shown.section('#', 1).trimmed().toInt();
            if (named.isEmpty()) problems << QString("step %1: the text names no %2").arg(announcing).arg(what);
            for (int n : named)
                if (n != reads)
                    problems << QString("step %1: the text names %2 %3, the panel then reads %4")
                                    .arg(announcing).arg(what).arg(n).arg(shown);
        }
        return page + " / " + section;
    }

private:
    QString shotsName_;
    std::map<QWidget*, QPoint> heads_;  // the arrows' heads on their controls at the step on show
    std::map<int, QString> texts_;      // each step's text as read
    std::map<int, int> visits_;         // how often each step was shown

    void Check(int step, const StepPlan& plan, const QList<QWidget*>& windows) {
        const auto problem = [&](const QString& text) { problems << QString("step %1: %2").arg(step).arg(text); };
        if (form().size() != kStandardSize)
            problem(QString("the window is %1x%2").arg(form().width()).arg(form().height()));
        if (!box()->isVisible()) return problem("no box on show");
        const QRect boxRect = GlobalRect(box());
        if (SeenRect(box()) != boxRect) problem(QString("the box (%1) runs out of the window").arg(RectText(boxRect)));
        CheckArrows(plan, problem);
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
        CheckText(problem);
    }

    void CheckArrows(const StepPlan& plan, const std::function<void(const QString&)>& problem) {
        QWidget* layer = form().findChild<QWidget*>("TutArrows");
        const std::array<const TutorialBoxForm::LineControl*, 2> arrows{&box()->TutLine1[1], &box()->TutLine2[1]};
        QList<QRectF> kept = WrittenLines(box());
        for (QPushButton* button : {box()->TutBackBut, box()->TutCancelBut, box()->TutContBut, box()->TutMenuBut})
            if (button->isVisible()) kept << QRectF(button->geometry());
        for (int k = 0; k < 2; ++k) {
            QWidget* target = plan.pointsAt.value(k);
            if (!arrows[size_t(k)]->visible) {
                if (target) problem(QString("no arrow %1 to %2").arg(k + 1).arg(Name(target)));
                continue;
            }
            const QLineF shaft = arrows[size_t(k)]->line;
            const QPoint head = box()->mapToGlobal(shaft.p2().toPoint());
            QWidget* seenThere = QApplication::widgetAt(head);
            if (!target) {
                problem(QString("arrow %1 points at %2, which the step does not name").arg(k + 1).arg(Name(seenThere)));
                continue;
            }
            const QRect seen = SeenRect(target);
            if (!target->isVisible() || !seen.adjusted(kHeadInset, kHeadInset, -kHeadInset, -kHeadInset).contains(head))
                problem(QString("arrow %1 ends at %2,%3, beside %4 (%5)")
                            .arg(k + 1).arg(head.x()).arg(head.y()).arg(Name(target), RectText(seen)));
            else if (!Within(seenThere, target))
                problem(QString("arrow %1 ends on %2, drawn over %3").arg(k + 1).arg(Name(seenThere), Name(target)));
            else
                heads_[target] = head;
            if (!layer || !ArrowDrawnAt(layer, head)) problem(QString("arrow %1 is not drawn at its head").arg(k + 1));
            for (const QRectF& words : kept)
                if (Crosses(shaft, words.adjusted(-1, -1, 1, 1))) {
                    problem(QString("arrow %1 runs over the box's text or buttons").arg(k + 1));
                    break;
                }
        }
    }

    void CheckText(const std::function<void(const QString&)>& problem) {
        // The text is read whole, above the box's buttons.
        RichTextBox* words = box()->TutorialBoxText;
        bool buttonsUnder = false;
        for (QPushButton* button : {box()->TutBackBut, box()->TutCancelBut, box()->TutContBut, box()->TutMenuBut})
            buttonsUnder |= button->isVisible() && button->geometry().intersects(words->geometry());
        const int room = words->viewport()->height() - (buttonsUnder ? kTutButtonOverlap : 0);
        if (words->document()->size().height() > room)
            problem(QString("the text needs %1 pixels, the box gives it %2").arg(int(words->document()->size().height())).arg(room));
        // A button of the box that the text names is there to be clicked.
        const QString text = words->toPlainText();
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
    // other windows on show over it; on a real display, the screen itself.
    void Shot(const QString& name, QWidget* modal = nullptr) {
        const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
        if (dir.isEmpty() || shotsName_.isEmpty()) return;
        QList<QWidget*> windows = OtherWindows(&form());
        if (modal && !windows.contains(modal)) windows << modal;
        QPixmap shot;
        if (QGuiApplication::platformName() != "offscreen") {
            QApplication::processEvents();
            QRect area = form().frameGeometry();
            for (QWidget* window : windows) area |= window->frameGeometry();
            shot = form().screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        } else {
            shot = form().grab();
            QPainter painter(&shot);
            for (QWidget* window : windows)
                painter.drawPixmap(form().mapFromGlobal(window->mapToGlobal(QPoint(0, 0))), window->grab());
        }
        shot.save(QString("%1/tutorial-%2-%3.png").arg(QString::fromLocal8Bit(dir), shotsName_, name));
    }
};

// A copy of a script with one fault of each kind the walk looks for: an arrow
// 100 pixels beside its button (106), a shaft through the text (108), a box
// over the rink where the player was just placed (110), a box over the
// drill-open window (114), a sheet hidden where the drill opened again is to
// be seen (115), a page the panel will not read (152), a button the text
// names hidden (101).
QString ScriptWithFaults(const QString& shipped, const QString& folder) {
    std::vector<TutorialStep> steps(kTutFileSteps + 1);
    TutorialReadFailure failure;
    if (!ReadTutorialFile(shipped, steps, failure)) return QString();
    steps[106].Line1X2 = int16_t(steps[106].Line1X2 - 100);
    steps[108].Line1X1 = 120;
    steps[108].Line1Y1 = 40;
    steps[110].BoxLeft = 2;
    steps[110].BoxTop = 150;
    steps[114].BoxTop = 60;
    steps[115].EntryInfo = 2;
    steps[152].BoxText.replace("la page 2", "la page 4");
    steps[101].ButCancel = false;
    const QString path = folder + "/PFtut_Faults.ptu";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(TutorialFileBytes(steps)) < 0) return QString();
    return path;
}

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
    QTest::addColumn<bool>("faults");  // the script with one fault of each kind
    QTest::newRow("French") << 1 << false << false;
    QTest::newRow("English") << 2 << false << false;
    QTest::newRow("French, from a maximized window") << 1 << true << false;
    QTest::newRow("English, from a maximized window") << 2 << true << false;
    QTest::newRow("French, a script with faults") << 1 << false << true;
}

// The introduction, then the three parts chosen from the tutorial menu one
// after the other, each played to its end; then the modes part once more, from
// the practice mode the practice part ends in, with Back at its step 53; the
// tutorial closed from the menu.
void TutorialGeometryTest::everyStepPointsAtWhatItAsksFor() {
    QFETCH(int, language);
    QFETCH(bool, maximized);
    QFETCH(bool, faults);
    const bool fr = language == 1;
    Walk walk{int16_t(language), maximized || faults ? QString() : QString(fr ? "fr" : "en")};
    if (faults) {
        gPaths.TutorialFile = ScriptWithFaults(gPaths.TutorialFile, walk.w.f.stores.root());
        QVERIFY(!gPaths.TutorialFile.isEmpty());
    }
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
    // A step that waits for a click on a control, its arrow on it.
    const auto clickStep = [&](QWidget* control) -> StepPlan {
        return {{control}, {}, [&walk, control] { walk.Click(control); }};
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
    const QStringList categories = fr ? QStringList{"Patinage", QString::fromUtf8("Échauffement")}
                                      : QStringList{"Skating", "Warm-up"};
    const QString title = fr ? "Patinage en huit" : "Figure-eight skating";
    const auto sheetText = [&](int n) { return static_cast<QLineEdit*>(walk.ctl(QString("tbText(%1)").arg(n)))->text(); };
    std::map<int, StepPlan> plans;
    // The introduction.
    plans[100] = {{}, {}, cont};
    plans[101] = {{}, {}, cont};
    plans[102] = {{}, {}, [&] { test::ClickLinkLine(walk.box(), 2); }};
    // The modes of operation: played first after the introduction, then again
    // from the menu, where Back at step 53 shows step 52 again.
    int modesRuns = 0, visits53 = 0;
    plans[50] = {{}, {}, [&] {
        ++modesRuns;
        cont();
    }};
    plans[51] = clickStep(walk.toolbar(20));
    plans[52] = clickStep(walk.toolbar(19));
    plans[53] = {{}, {}, [&] {
        if (++visits53 == 2) walk.ClickBoxButton(&TutorialBoxForm::TutBackBut);
        else cont();
    }};
    plans[54] = {{}, {}, [&] {
        if (modesRuns == 1) {
            menuChoice(&TutMenu::DrillEditBut);
        } else {
            ScriptWindow([](QDialog& dialog) { test::ClickAt(static_cast<TutMenu&>(dialog).CancelBut); });
            ScriptAnswer(vbOK);
        }
        cont();
    }};
    // Editing a drill.
    plans[103] = {{rink, walk.ctl("RTF1")}, {}, cont};
    plans[104] = {{walk.ctl("tbText(1)")}, {walk.ctl("tbText(2)")}, [&] {
        walk.Type(walk.ctl("tbText(1)"), categories[0]);
        walk.Type(walk.ctl("tbText(2)"), categories[1]);
        cont();
    }};
    plans[105] = {{walk.ctl("tbText(3)")}, {}, [&] {
        walk.Type(walk.ctl("tbText(3)"), title);
        cont();
    }};
    plans[106] = clickStep(walk.ctl("LineSelect(1)"));
    plans[107] = {{rink}, {}, [&] {
        onRink(120, 100);
        onRink(260, 100);
        onRink(260, 100, Qt::RightButton);
    }};
    plans[108] = clickStep(walk.ctl("Object(8)"));
    plans[109] = {{rink, walk.ctl("Object(8)")}, {}, [&] { onRink(190, 150); }};
    // The rink, where the player was just placed, stays in sight.
    plans[110] = {{walk.ctl("RTF1")}, {rink}, [&] {
        walk.Type(walk.ctl("RTF1"), fr ? "Patiner en huit autour des cercles." : "Skate a figure eight around the circles.");
        // The text-format panel the step speaks of has opened, free of the box.
        walk.CheckFree(110, walk.ctl("TextConfigFrame"));
        cont();
    }};
    // The boxes a refused save sends the user back to stay in sight.
    plans[111] = {{walk.toolbar(4)}, {walk.ctl("tbText(1)"), walk.ctl("tbText(2)"), walk.ctl("tbText(3)")}, [&] {
        ScriptWindow([&](QDialog& dialog) {
            walk.CheckWindow(111, dialog);
            test::ClickAt(dialog.findChild<QPushButton*>("Command1"));
        });
        walk.Click(walk.toolbar(4));
    }};
    plans[112] = clickStep(walk.toolbar(1));
    plans[113] = clickStep(walk.toolbar(2));
    plans[114] = {{}, {}, [&] { openTheDrill(114); }};
    plans[115] = {{}, {rink, walk.ctl("tbText(1)"), walk.ctl("tbText(2)"), walk.ctl("tbText(3)")}, [&] {
        user.seen << QStringList{"reopened:", sheetText(1), sheetText(2), sheetText(3)}.join(' ');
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
    plans[152] = clickStep(walk.ctl("NextSectBut"));
    plans[153] = {{walk.ctl("PractLoad")}, {}, [&] {
        user.seen << "panel: " + walk.CheckPanelAsAnnounced(152);
        walk.Click(walk.ctl("PractLoad"));
    }};
    plans[154] = {{}, {}, [&] { openTheDrill(154); }};
    // The title and the description of the drill just loaded stay in sight.
    plans[155] = clickStep(walk.ctl("NextSectBut"));
    plans[155].uses = {walk.ctl("tbText(3)"), walk.ctl("RTF1")};
    plans[156] = {{walk.ctl("PractLoadTempl")}, {}, [&] {
        user.seen << "panel: " + walk.CheckPanelAsAnnounced(155);
        ScriptWindow([&](QDialog& dialog) {
            walk.CheckWindow(156, dialog);
            // The drill template of the coach's language.
            auto& picker = static_cast<TemplTransferForm&>(dialog);
            const auto rows = picker.List1->findItems(fr ? "Patron Exerc #2_Couleur" : "Drill Template #2_Color", Qt::MatchExactly);
            QVERIFY(!rows.isEmpty());
            test::ClickRow(picker.List1, picker.List1->row(rows.first()));
            test::ClickAt(picker.Transfer);
        });
        walk.Click(walk.ctl("PractLoadTempl"));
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
        walk.Click(walk.toolbar(4));
    }};
    plans[159] = {{walk.toolbar(12)}, {}, [&] {
        ScriptWindow([&](QDialog& dialog) {
            walk.CheckWindow(159, dialog);
            dialog.close();
        });
        walk.Click(walk.toolbar(12));
    }};
    plans[160] = {{}, {}, [&] {
        menuChoice(&TutMenu::ModeOperBut);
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
    // The modes part again, Back at 53 showing 52 once more.
    expected << QList<int>{50, 51, 52, 53, 52, 53, 54};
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
    if (faults) {
        // Each fault is found at its step, and nothing else.
        const QStringList found{
            "step 101: the text names the hidden button Annuler",
            "step 106: arrow 1 ends at",
            "step 108: arrow 1 runs over the box's text",
            "step 110: the box covers RinkBox(1)",
            "step 114: the box",
            "step 115: RinkBox(1) is not on show",
            "step 152: the text names page 4, the panel then reads Page # 2",
        };
        for (const QString& fault : found)
            QVERIFY2(!walk.problems.filter(fault).isEmpty(), qPrintable("not found: " + fault));
        for (const QString& problem : walk.problems)
            QVERIFY2(std::any_of(found.begin(), found.end(), [&](const QString& f) { return problem.startsWith(f.left(9)); }),
                     qPrintable(problem));
        return;
    }
    QVERIFY2(walk.problems.isEmpty(), qPrintable(QString("%1 problems, the first: %2").arg(walk.problems.size()).arg(walk.problems.value(0))));
    QCOMPARE(user.steps, expected);
    // The sheet shows the drill just opened again; the panel reads the places
    // the steps announce.
    QCOMPARE(user.seen, (QStringList{"reopened: " + categories.join(' ') + " " + title, "panel: Page # 2 / Section # 1",
                                     "panel: Page # 3 / Section # 1"}));
    QVERIFY(!gTutorialOn);
}

QTEST_MAIN(TutorialGeometryTest)
#include "test_tutorial_geometry.moc"
