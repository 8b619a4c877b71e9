// What start-up opens for each choice of the start-up chooser: the last drill
// template, the drill-open window, a chosen drill template, the last practice
// template, a saved practice, a chosen practice template.
#include "templates/templ_transfer_form.h"
#include "edit_state_names.h"
#include "window_clicks.h"
#include "banks/open_drill_windows.h"
#include "banks/open_windows.h"
#include "mainwindow/main_form_fixture.h"
#include "platform/picture_box.h"
#include "render/goal_pictures.h"
#include "startup/startup.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace pf;

namespace {

// Answers the start-up template chooser as the user does: the rows it lists
// are kept, then the named template's row and OK are clicked, or Annuler when
// the name is empty.
struct PickerAnswer {
    QStringList listed;
    bool shown = false;
    explicit PickerAnswer(const QString& name) {
        ScriptWindow([this, name](QDialog& window) {
            auto& chooser = static_cast<TemplateStartForm&>(window);
            shown = true;
            listed = test::Rows(chooser.List1);
            if (name.isEmpty()) {
                test::ClickAt(chooser.Annuler);
                return;
            }
            test::ClickRow(chooser.List1, int(listed.indexOf(name)));
            test::ClickAt(chooser.OK);
        });
    }
};

struct OpenWindowsProbe : DrillOpenWindows {
    QStringList calls;
    void ShowModeless(int16_t kind) override { calls << QString("show %1").arg(kind); }
    void GiveFocus(int16_t kind) override { calls << QString("focus %1").arg(kind); }
    void RefreshList(int16_t) override {}
    void Unload(int16_t) override {}
    void TickKeepOpen(int16_t) override {}
    bool WindowState(int16_t, float&, float&, int16_t&) override { return false; }
};

// The program's windows the user sees besides the main window.
QStringList ShownWindows(const test::FormFixture& f) {
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != f.form.get() && w->isVisible()) shown << w->objectName();
    return shown;
}

const QString kDrillTemplate = QString::fromUtf8("Patron Exerc #2_Couleur");
const QString kPracticeTemplate = QString::fromUtf8("Patron Seance #1_Couleur");

}  // namespace

class TestStartChoices : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetDrillOpenWindows(nullptr); }

    // 1: the last drill template as a new drill in the work area's slot.
    void lastDrillTemplate() {
        test::FormFixture f;
        WriteMissingGoalPictures(ProgramFolder());  // as every start does
        f.Request(c_ModeIdle);
        gLastDrillTemplate = kDrillTemplate + ".pft";
        gRinkInfo[31][3].clear();
        StartChoice(*f.form, 1);
        QCOMPARE(gRinkInfo[31][3].trimmed(), QString("602"));  // the template's rink
        QCOMPARE(gRinkInfo[31][5], QString("RinkColor.bmp"));
        QCOMPARE(gLastDrillTemplate, kDrillTemplate + ".pft");
        QCOMPARE(gEditState, c_ModeIdle);
        QVERIFY2(MessagesShown().isEmpty(), qPrintable(MessagesShown().join(" | ")));
    }

    // 2: the drill-open window that the preferences name, or the one already
    // loaded brought forward.
    void drillFromTheBank() {
        test::FormFixture f;
        f.Request(c_ModeIdle);
        OpenWindowsProbe windows;
        SetDrillOpenWindows(&windows);
        gOpenWinKind = 0;
        // None is open and the preferences name none: the full drill list,
        // the one used last by default, opens beside the main window.
        StartChoice(*f.form, 2);
        QWidget* list = LoadedDrillOpenWindow(kOuvrirListAll);
        QVERIFY(list && list->isVisible());
        QCOMPARE(ShownWindows(f), QStringList{list->objectName()});
        QVERIFY(windows.calls.isEmpty());
        // One open is brought forward; no other opens.
        gOpenWinKind = kOuvrirExerciceComp;
        StartChoice(*f.form, 2);
        QCOMPARE(windows.calls, QStringList{"focus 2"});
        QCOMPARE(ShownWindows(f), QStringList{list->objectName()});
        list->close();
    }

    // 3: the picker lists the drill templates; the one chosen becomes the
    // new drill. Leaving the picker loads nothing.
    void chosenDrillTemplate() {
        test::FormFixture f;
        WriteMissingGoalPictures(ProgramFolder());
        f.Request(c_ModeIdle);
        gLastDrillTemplate = "autre.pft";
        gRinkInfo[31][3].clear();
        {
            PickerAnswer answer{QString()};
            StartChoice(*f.form, 3);
            QVERIFY(answer.shown);
        }
        QVERIFY(gRinkInfo[31][3].isEmpty());
        QCOMPARE(gLastDrillTemplate, QString("autre.pft"));
        PickerAnswer answer(kDrillTemplate);
        StartChoice(*f.form, 3);
        QVERIFY(answer.listed.contains(kDrillTemplate));
        QVERIFY(!answer.listed.contains(kPracticeTemplate));
        QCOMPARE(gRinkInfo[31][3].trimmed(), QString("602"));
        QCOMPARE(gLastDrillTemplate, kDrillTemplate + ".pft");
        QCOMPARE(gEditState, c_ModeIdle);
    }

    // 3 again: the sheet of the chosen template is usable as laid out, its
    // rink and scroll bar shown and its description taking typing, after the
    // rink box is placed for it.
    void chosenDrillTemplateSheetIsUsable() {
        test::FormFixture f;
        WriteMissingGoalPictures(ProgramFolder());
        f.Request(c_ModeIdle);
        PickerAnswer answer(kDrillTemplate);
        StartChoice(*f.form, 3);
        QVERIFY(answer.shown);
        MainForm& form = *f.form;
        QVERIFY(!form.SheetRinkBox()->isHidden());
        QVERIFY(!form.VScroll->isHidden());
        QVERIFY(!form.Ctl("CatArrow(1)")->isHidden());
        QVERIFY(form.Ctl("RTF1")->isEnabled());
        QVERIFY(form.Ctl("tbText(3)")->isEnabled());
    }

    // 4: practice mode on a new sheet of the last practice template.
    void lastPracticeTemplate() {
        test::FormFixture f;
        f.Request(c_ModeIdle);
        gLastPractTemplate = kPracticeTemplate + ".pft";
        StartChoice(*f.form, 4);
        QCOMPARE(gEditState, c_ModePractice);
        // A new practice sheet of the template: its first section, the
        // template's header boxes shown.
        QCOMPARE(int(gCurrentSection), 1);
        QVERIFY(f.Shown("HeaderBox(3)"));
        QCOMPARE(gLastPractTemplate, kPracticeTemplate + ".pft");
    }

    // 5: a saved practice chosen by the user.
    void savedPractice() {
        test::FormFixture f;
        f.Request(c_ModeIdle);
        // The practice list opens; leaving it opens nothing.
        QString shown;
        QTimer::singleShot(0, [&] {
            if (QWidget* list = QApplication::activeModalWidget()) {
                shown = list->objectName();
                list->close();
            }
        });
        StartChoice(*f.form, 5);
        QCOMPARE(shown, QString("OuvrirPractList"));
    }

    // 6: the picker lists the practice templates; the one chosen starts a new
    // practice sheet in practice mode.
    void chosenPracticeTemplate() {
        test::FormFixture f;
        f.Request(c_ModeIdle);
        {
            PickerAnswer answer{QString()};
            StartChoice(*f.form, 6);
            QVERIFY(answer.shown);
        }
        QCOMPARE(gEditState, c_ModeIdle);
        PickerAnswer answer(kPracticeTemplate);
        StartChoice(*f.form, 6);
        QVERIFY(answer.listed.contains(kPracticeTemplate));
        QVERIFY(!answer.listed.contains(kDrillTemplate));
        QCOMPARE(gEditState, c_ModePractice);
        // A new practice sheet of the template: its first section, the
        // template's header boxes shown.
        QCOMPARE(int(gCurrentSection), 1);
        QVERIFY(f.Shown("HeaderBox(3)"));
        QCOMPARE(gLastPractTemplate, kPracticeTemplate + ".pft");
    }

    void otherCodesOpenNothing() {
        test::FormFixture f;
        f.Request(c_ModeIdle);
        gRinkInfo[31][3].clear();
        for (int16_t code : {int16_t(0), int16_t(7), int16_t(-1)}) {
            StartChoice(*f.form, code);
        }
        QVERIFY(gRinkInfo[31][3].isEmpty());
        QCOMPARE(gEditState, c_ModeIdle);
        QVERIFY2(ShownWindows(f).isEmpty(), qPrintable(ShownWindows(f).join(", ")));
        QVERIFY(DialogsShown().isEmpty());
    }
};

QTEST_MAIN(TestStartChoices)
#include "test_start_choices.moc"
