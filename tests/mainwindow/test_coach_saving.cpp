// Saving a drill from the window: the selected element keeps its marks, and a
// saved drill of two sequences is not reported changed by New until a
// sequence changes again.
#include "coach_window_fixture.h"

#include "drills/template_list.h"
#include "editor/editor_state.h"
#include "model/bank_tables.h"

#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

using namespace pf;
using namespace pf::test;

class CoachSavingTest : public QObject {
    Q_OBJECT
private slots:
    void savingKeepsTheMarksOfTheSelection();
    void savedDrillOfTwoSequencesIsNotReportedChanged_data();
    void savedDrillOfTwoSequencesIsNotReportedChanged();
};

void CoachSavingTest::savingKeepsTheMarksOfTheSelection() {
    CoachWindow w;
    PictureBox* rink = w.form.SheetRinkBox();
    const QPoint at(rink->width() / 5, rink->height() / 2 + 30);
    Click(w.form, w.Centre(w.Ctl("Object(4)")));
    w.ClickRink(at);
    // A right click puts the cone tool down.
    w.ClickRink(QPoint(rink->width() / 2, rink->height() - 20), Qt::RightButton);
    QCOMPARE(gEditState, c_ModeIdle);
    const QImage plain = w.Rink();
    // A click on the cone selects it: its marks show.
    w.ClickRink(QPoint(at.x() + 2, at.y()));
    QCOMPARE(gEditState, c_ModeObjectSelected);
    const QImage marked = w.Rink();
    QVERIFY(marked != plain);
    // The drill needs its categories and title to be saved.
    for (const auto& [n, text] : {std::pair{1, QString("Attaque")}, {2, QString("Sortie de zone")},
                                  {3, QString("Cones")}}) {
        Click(w.form, w.Centre(w.Ctl(QString("tbText(%1)").arg(n))) - QPoint(40, 0));
        Type(text);
    }
    // Typing ended the selection; select the cone again, then save.
    w.ClickRink(QPoint(at.x() + 2, at.y()));
    QCOMPARE(gEditState, c_ModeObjectSelected);
    QCOMPARE(w.Rink(), marked);
    ScriptWindow([](QDialog& confirm) {
        QWidget* save = confirm.findChild<QPushButton*>("Command1");
        Click(confirm, save->mapTo(&confirm, save->rect().center()));
    });
    QWidget* saveButton = w.form.Toolbar1->widgetForAction(w.form.ToolbarButton(4));
    Click(w.form, saveButton->mapTo(&w.form, saveButton->rect().center()));
    QCOMPARE(gDrillCount, int16_t(1));
    QCOMPARE(int(gSlotModified[kWorkArea]), 0);
    // The selection stays, with its marks on the rink.
    QCOMPARE(gEditState, c_ModeObjectSelected);
    QCOMPARE(w.Rink(), marked);
    // A right click ends the selection and leaves the rink without marks.
    w.ClickRink(QPoint(rink->width() / 2, rink->height() - 20), Qt::RightButton);
    QCOMPARE(gEditState, c_ModeIdle);
    QCOMPARE(w.Rink(), plain);
    // The next selection shows its marks again.
    w.ClickRink(QPoint(at.x() + 2, at.y()));
    QCOMPARE(w.Rink(), marked);
}

void CoachSavingTest::savedDrillOfTwoSequencesIsNotReportedChanged_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("French, Save button") << 1 << false;
    QTest::newRow("English, Save button") << 2 << false;
    QTest::newRow("English, Ctrl+S") << 2 << true;
}

// A drill whose second sequence comes from an empty template, saved: New asks
// nothing, since every sequence is in the drill file; a change made on the
// second sequence afterwards is asked about again.
void CoachSavingTest::savedDrillOfTwoSequencesIsNotReportedChanged() {
    QFETCH(int, language);
    QFETCH(bool, byKey);
    CoachWindow w{int16_t(language)};
    GetTemplateList();
    auto* sequence = static_cast<QScrollBar*>(w.Ctl("DrillSequenceUpDown"));
    const QPoint next = InWindow(w.form, *sequence, ScrollBarPart(*sequence, QStyle::SC_ScrollBarSubLine));
    // The drill's categories and title typed, then the sequence arrow shows the
    // empty sequence 2, whose button loads an empty template into it.
    const auto twoSequences = [&] {
        for (const auto& [n, text] : {std::pair{1, QString("Attaque")}, {2, QString("Sortie de zone")},
                                      {3, QString("Deux temps")}}) {
            Click(w.form, w.Centre(w.Ctl(QString("tbText(%1)").arg(n))) - QPoint(40, 0));
            Type(text);
        }
        Click(w.form, next);
        QWidget* loadTemplate = w.Ctl("LoadTemplInSeq");
        QVERIFY(loadTemplate->isVisible());
        PickDefaultTemplateWhenAsked(language);
        Click(w.form, w.Centre(loadTemplate));
        QCOMPARE(PendingScriptWindows(), 0);
        QCOMPARE(int(gFieldInts[kWorkArea][0][kHeaderSequences]), 2);
        QVERIFY(w.form.SheetRinkBox()->isVisible());
    };
    const auto save = [&] {
        ScriptWindow([](QDialog& confirm) {
            QWidget* button = confirm.findChild<QPushButton*>("Command1");
            Click(confirm, button->mapTo(&confirm, button->rect().center()));
        });
        if (byKey) {
            // The keys as the window system hands them to the active window, shortcuts first.
            w.form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w.form));
            QTest::keyClick(w.form.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        } else {
            QWidget* saveButton = w.form.Toolbar1->widgetForAction(w.form.ToolbarButton(4));
            Click(w.form, saveButton->mapTo(&w.form, saveButton->rect().center()));
        }
        QCOMPARE(PendingScriptWindows(), 0);
        QCOMPARE(gDrillCount, int16_t(1));
    };
    // New: the button itself, left of its menu arrow.
    QWidget* newButton = w.form.Toolbar1->widgetForAction(w.form.ToolbarButton(1));
    const auto clickNew = [&] {
        ClearDialogsShown();
        Click(w.form, newButton->mapTo(&w.form, QPoint(newButton->width() / 3, newButton->height() / 2)));
    };
    const auto newAsksNothing = [&] {
        clickNew();
        QVERIFY2(!Asked(UnsavedWorkAreaQuestion(int16_t(language))), qPrintable(MessagesShown().join(" | ")));
        QCOMPARE(int(gFieldInts[kWorkArea][0][kHeaderSequences]), 1);
    };

    // Saved, nothing is left unsaved: New asks nothing and starts a drill of one sequence.
    twoSequences();
    save();
    newAsksNothing();

    // A cone put on sequence 2 after the save is a change New asks about; Cancel keeps the drill.
    twoSequences();
    save();
    Click(w.form, next);
    QCOMPARE(int(gCurrentSequence), 2);
    PictureBox* rink = w.form.SheetRinkBox();
    Click(w.form, w.Centre(w.Ctl("Object(4)")));
    w.ClickRink(QPoint(rink->width() / 5, rink->height() / 2 + 30));
    w.ClickRink(QPoint(rink->width() / 2, rink->height() - 20), Qt::RightButton);
    ScriptAnswer(vbCancel);
    clickNew();
    QVERIFY(Asked(UnsavedWorkAreaQuestion(int16_t(language))));
    QCOMPARE(int(gFieldInts[kWorkArea][0][kHeaderSequences]), 2);
    // Saved again, New asks nothing.
    save();
    newAsksNothing();
}

QTEST_MAIN(CoachSavingTest)
#include "test_coach_saving.moc"
