// Saving a drill from the window: the selected element keeps its marks, and a
// saved drill of two sequences is not reported changed by New until a
// sequence changes again.
#include "coach_window_fixture.h"
#include "../model/drill_fixture.h"

#include "drills/template_list.h"
#include "editor/editor_state.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "platform/file_writes.h"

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
    void refusedWriteIsToldByTheSave_data();
    void refusedWriteIsToldByTheSave();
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


void CoachSavingTest::refusedWriteIsToldByTheSave_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("fault");
    for (const QString& file : {QString("/PFDR1.tth"), QString("/PFDBInfo.tth"), QString("/PFDBAll.tth")}) {
        QTest::newRow(qPrintable("no right: " + file)) << file << int(WriteFault::NoAccess);
        QTest::newRow(qPrintable("no room: " + file)) << file << int(WriteFault::NoSpace);
    }
}

// A drill saved by the Save button while one of the files it writes cannot be
// written (a folder turned read-only, a full disk): the save tells it in its
// own words, never by the error report; the drill stays marked as modified
// and the bank stays as it was.
void CoachSavingTest::refusedWriteIsToldByTheSave() {
    QFETCH(QString, file);
    QFETCH(int, fault);
    CoachWindow w;
    ErrorReportCatcher errors;
    for (const auto& [n, text] : {std::pair{1, QString("Attaque")}, {2, QString("Sortie de zone")},
                                  {3, QString("Cones")}}) {
        Click(w.form, w.Centre(w.Ctl(QString("tbText(%1)").arg(n))) - QPoint(40, 0));
        Type(text);
    }
    const QString catalogue = DrillDBFolder() + "/PFDB1Fld/PFDBInfo.tth", all = DrillDBFolder() + "/PFDBAll.tth";
    const QByteArray catalogueBefore = ReadBytes(catalogue), allBefore = ReadBytes(all);
    SetWriteFaults([file, fault](WriteKind, const QString& path) {
        return path.endsWith(file) ? WriteFault(fault) : WriteFault::None;
    });
    ScriptWindow([](QDialog& confirm) {
        QWidget* save = confirm.findChild<QPushButton*>("Command1");
        Click(confirm, save->mapTo(&confirm, save->rect().center()));
    });
    ClearDialogsShown();
    QWidget* saveButton = w.form.Toolbar1->widgetForAction(w.form.ToolbarButton(4));
    Click(w.form, saveButton->mapTo(&w.form, saveButton->rect().center()));
    SetWriteFaults(nullptr);
    QCOMPARE(errors.Descriptions(), QStringList());
    QCOMPARE(MessagesShown(), QStringList{"L'exercice n'a pas pu être enregistré. Il reste marqué comme modifié."});
    QCOMPARE(int(gSlotModified[kWorkArea]), 1);
    QCOMPARE(int(gDrillCount), 0);
    // The all-banks catalogue still counts no drill, so nothing the bank's
    // catalogue may hold is read; no drill file is left that nothing lists.
    QCOMPARE(ReadBytes(all), allBefore);
    if (file != "/PFDBAll.tth") QCOMPARE(ReadBytes(catalogue), catalogueBefore);
    QVERIFY(!QFile::exists(DrillDBFolder() + "/PFDB1Fld/PFDR1.tth"));
}

QTEST_MAIN(CoachSavingTest)
#include "test_coach_saving.moc"
