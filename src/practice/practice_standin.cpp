/*
 * Holds the practice state that other code shares as globals and gives simple versions of the
 * practice services. Some services only leave a trace; others reset the section globals or pass a
 * request on to the main form. The form is reached through gMainForm, tested for null first, so
 * without a form nothing is drawn.
 */
#include "practice/practice_standin.h"

#include "app/call_trace.h"
#include "app/drill_store_standin.h"
#include "app/globals.h"
#include "mainwindow/main_form_standin.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace pf::standin {

int16_t gCurrentSection = 0, gPracticeChanged = 0, gPractHeaderOn = 0, gPractHeaderBoxes = 0,
        gHeadSectOn = 0, gPractgSkipSect = 0;
std::vector<int16_t> gHeaderBoxInts;
std::vector<QString> gHeaderBoxStrs;
std::vector<int16_t> gHeaderBoxExtras;

namespace {
// Events are handled during the wait so that the window can paint, which means other handlers may
// run before this returns.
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
    // Both indices start at 0, so 37 x 15 gives 555 entries. A second call wipes what the boxes
    // held.
    gHeaderBoxInts.assign(37 * 15, 0);
    gHeaderBoxStrs.assign(37 * 3, QString());
    gHeaderBoxExtras.assign(37 * 6, 0);
}

void PractReadFileInfo() { ProcTrace trace("PractReadFileInfo"); }

void NewPracticeSheet(const QString& templateName) {
    ProcTrace trace("NewPracticeSheet");
    gCurrentSection = 1;
    gCurrentSlot = 1;
    gPracticeChanged = 0;
    ShowDrillBox();
}

void OuvrirPractice() { ProcTrace trace("OuvrirPractice"); }

void showLoadPrevMess() {
    ProcTrace trace("showLoadPrevMess");
    HideDrillBox();
    const bool practice = gEditState == c_ModePractice;
    const QString text = practice ? Tr("Chargement du dernier patron de séance utilisé.",
                                       "Loading the last practice template used.")
                                  : Tr("Chargement du dernier patron d'exercice utilisé.",
                                       "Loading the last drill template used.");
    if (gMainForm) gMainForm->PrintOnOverlay(200, 150, "Arial", 14, text);
    Pause(practice ? 400 : 800);
}

void HideDrillBox() {
    if (gMainForm) gMainForm->HideDrillBox();
}

void ShowDrillBox() {
    if (gMainForm) gMainForm->ShowDrillBox();
}

}  // namespace pf::standin
