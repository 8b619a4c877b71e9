/*
 * Answers the practice commands with little work: several just log their call, while others act on
 * the shared section table, the current section, the changed flag and the practice name.
 * NewPracticeSheet resets that state and then redraws. The section queries read the code in
 * gFieldInts[section][0][0] to tell whether a section holds something.
 */
#include "practice/practice_mainwindow_standin.h"

#include "core/call_trace.h"
#include "core/globals.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "core/standin_log.h"
#include "model/drill_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>

namespace pf {

QString gPracticeName;

namespace {
// Waits while still handling events, so the window keeps painting. User input is handled too, so
// other commands can run before this returns.
void Pause(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}
}  // namespace

void CreateHeaderTables() {
    for (auto& row : gHeaderBoxInts) row.fill(0);
    for (auto& row : gHeaderBoxStrs) row.fill(QString());
    for (auto& row : gHeaderBoxExtras) row.fill(0);
}

void HideHeaderBox() {
    MainWindowServices& window = MainWindow();
    for (int k = 1; k <= 36; ++k)
        if (QWidget* box = window.Ctl(QString("HeaderBox(%1)").arg(k))) {
            // Controls are looked up by name, and one that is not found is skipped.
            box->hide();
            box->setEnabled(false);
        }
    for (const char* name : {"FlexGrid", "FlexTextBox"})
        if (QWidget* control = window.Ctl(name)) control->hide();
}

// A new practice: section 1 of an empty practice on the template.
void NewPracticeSheet(const QString& templateName) {
    LogStandIn("NewPracticeSheet " + templateName);
    ClearArrays(1, 30, 1);
    // Code 99 marks section 1 as blank: the queries below answer 0 for it, as they do for code 0.
    gFieldInts[1][0][0] = 99;
    gCurrentSection = 1;
    gCurrentSlot = 1;
    gPracticeChanged = 0;
    gPracticeName.clear();
    // Comes last so that the redraw sees the state reset above.
    MainWindow().RedisplayWorkArea(1, 0, 1);
}

void OuvrirPractice() { LogStandIn("OuvrirPractice"); }

void PractSavePractice(int16_t first, int16_t import, int16_t content) {
    LogStandIn(QString("PractSavePractice %1 %2 %3").arg(first).arg(import).arg(content));
    // An import leaves the changed flag as it was.
    if (import == 0) gPracticeChanged = 0;
}

void PractSavePracticeAs(int16_t flag) { LogStandIn("PractSavePracticeAs"); gPracticeChanged = 0; }
void DeletePractice() { LogStandIn("DeletePractice"); }

// Does nothing when the control is not found; otherwise the cast relies on "PractTitle" being a
// QLabel.
void PractShowTitle() {
    if (auto* title = static_cast<QLabel*>(MainWindow().Ctl("PractTitle"))) title->setText(gPracticeName);
}

void PractReadFileInfo() { LogStandIn("PractReadFileInfo"); }

// Covers the sheet with a note on the template being loaded.
void showLoadPrevMess() {
    ProcTrace trace("showLoadPrevMess");
    LogStandIn("showLoadPrevMess");
    MainWindow().HideDrillBox();
    const bool practice = gEditState == c_ModePractice;
    const QString text = practice ? Tr("Chargement du dernier patron de séance utilisé.",
                                       "Loading the last practice template used.")
                                  : Tr("Chargement du dernier patron d'exercice utilisé.",
                                       "Loading the last drill template used.");
    MainWindow().PrintOnOverlay(200, 150, "Arial", 14, text);
    // Holds the note on screen for 400 ms for a practice and 800 ms for a drill.
    Pause(practice ? 400 : 800);
}

void LoadTemplInSeq_Click() { LogStandIn("LoadTemplInSeq_Click"); }

// In section 5, code 1 gives first 5 and flag 1, code 92 gives 5 and 0, and code 99 gives 0 and 0.
// The section is used as an index unchecked, so the caller must pass a valid one.
void GetFirstSeqSection(int16_t section, int16_t& first, int16_t& flag) {
    const int code = gFieldInts[section][0][0];
    first = (code == 0 || code == 99) ? 0 : section;
    flag = code == 1 ? 1 : 0;
}

void SaveSectHeader(int16_t section, int16_t flag) { LogStandIn(QString("SaveSectHeader %1 %2").arg(section).arg(flag)); }
void PasteSectHeader(int16_t section) { LogStandIn(QString("PasteSectHeader %1").arg(section)); }

// The first section of the item shown in the section: the section itself for
// anything but an empty or blank section.
void GetFirstDrillSection(int16_t section, int16_t& first) {
    // A section outside 1 to 30 counts as empty, so 31 answers 0 without touching the table.
    const int code = section >= 1 && section <= 30 ? gFieldInts[section][0][0] : 0;
    first = (code == 0 || code == 99 || code == 92) ? 0 : section;
}

void DeleteCurrentSection(int16_t& first, int16_t) {
    LogStandIn(QString("DeleteCurrentSection %1").arg(first));
}

int16_t gPracticeCount = 0;

void PractLoadPract(int16_t row, int16_t& success, const QString&, int16_t, int16_t) {
    LogStandIn(QString("PractLoadPract %1").arg(row));
    // Reports the load as failed whatever the row.
    success = 0;
}
void PractDelSeq(int16_t section) { LogStandIn(QString("PractDelSeq %1").arg(section)); }

void InsertCurrentDrill(int16_t source, int16_t, int16_t& firstSection, int16_t, int16_t, int16_t) {
    LogStandIn(QString("InsertCurrentDrill %1 %2").arg(source).arg(firstSection));
    // The caller's section is logged, then replaced by the current one, which is where the drill
    // goes.
    firstSection = gCurrentSection;
    MoveDrillFromToArray(source, gCurrentSection, 1, 1, 1);
}

}  // namespace pf
