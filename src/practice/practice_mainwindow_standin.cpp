#include "practice/practice_mainwindow_standin.h"

#include "app/call_trace.h"
#include "app/standin_log.h"
#include "app/about_form.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_window_state.h"
#include "model/change_guard.h"
#include "model/drill_save.h"
#include "model/drill_store.h"
#include "model/drill_template.h"
#include "model/template_list.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"
#include "mainwindow/main_form_work_area.h"

#include "mainwindow/sheet_controls_standin.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>

namespace pf {

QString gPracticeName;

namespace {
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

// The blank overlay covers the sheet, on the window and on the sheet records
// of the drill model.
void HideDrillBox() {
    auto& records = mainform_standin::MainForm();
    records.DrillBox2 = records.DrillBox;
    records.DrillBox2.visible = true;
    records.DrillBox.visible = true;
    records.DrillBox.enabled = true;
    if (!gMainForm) return;
    MainForm& f = *gMainForm;
    f.DrillBox2->clear();
    f.DrillBox2->setGeometry(f.DrillBox->geometry());
    f.DrillBox2->raise();
    f.DrillBox2->show();
    f.DrillBox->show();
    f.DrillBox->setEnabled(true);
}

void ShowDrillBox() {
    auto& records = mainform_standin::MainForm();
    records.DrillBox2.visible = false;
    records.DrillBox.visible = true;
    records.DrillBox.enabled = true;
    if (!gMainForm) return;
    gMainForm->DrillBox2->hide();
    gMainForm->DrillBox->show();
    gMainForm->DrillBox->setEnabled(true);
}

void HideHeaderBox() {
    if (!gMainForm) return;
    for (int k = 1; k <= 36; ++k) {
        QWidget* box = gMainForm->Ctl(QString("HeaderBox(%1)").arg(k));
        box->hide();
        box->setEnabled(false);
    }
    gMainForm->Ctl("FlexGrid")->hide();
    gMainForm->Ctl("FlexTextBox")->hide();
}

// A new practice: section 1 of an empty practice on the template.
void NewPracticeSheet(const QString& templateName) {
    LogStandIn("NewPracticeSheet " + templateName);
    ClearArrays(ByVal(1), ByVal(30), ByVal(1));
    gFieldInts[1][0][0] = 99;
    gCurrentSection = 1;
    gCurrentSlot = 1;
    gPracticeChanged = 0;
    gPracticeName.clear();
    RedisplayWorkArea(1, 0, 1);
}

void OuvrirPractice() { LogStandIn("OuvrirPractice"); }

void PractSavePractice(int16_t first, int16_t import, int16_t content) {
    LogStandIn(QString("PractSavePractice %1 %2 %3").arg(first).arg(import).arg(content));
    if (import == 0) gPracticeChanged = 0;
}

void PractSavePracticeAs(int16_t flag) { LogStandIn("PractSavePracticeAs"); gPracticeChanged = 0; }
void DeletePractice() { LogStandIn("DeletePractice"); }

void PractShowTitle() {
    if (gMainForm) static_cast<QLabel*>(gMainForm->Ctl("PractTitle"))->setText(gPracticeName);
}

void PractReadFileInfo() { LogStandIn("PractReadFileInfo"); }

// Covers the sheet with a note on the template being loaded.
void showLoadPrevMess() {
    ProcTrace trace("showLoadPrevMess");
    LogStandIn("showLoadPrevMess");
    HideDrillBox();
    const bool practice = gEditState == c_ModePractice;
    const QString text = practice ? Tr("Chargement du dernier patron de séance utilisé.",
                                       "Loading the last practice template used.")
                                  : Tr("Chargement du dernier patron d'exercice utilisé.",
                                       "Loading the last drill template used.");
    if (gMainForm) gMainForm->PrintOnOverlay(200, 150, "Arial", 14, text);
    Pause(practice ? 400 : 800);
}

void LoadTemplInSeq_Click() { LogStandIn("LoadTemplInSeq_Click"); }

void GetFirstSeqSection(int16_t section, int16_t& first, int16_t& flag) {
    const int code = gFieldInts[section][0][0];
    first = (code == 0 || code == 99) ? 0 : section;
    flag = code == 1 ? 1 : 0;
}

void SaveSectHeader(int16_t section, int16_t flag) { LogStandIn("SaveSectHeader"); }
void PasteSectHeader(int16_t section) { LogStandIn("PasteSectHeader"); }
void PractDelSeq(int16_t section) { LogStandIn(QString("PractDelSeq %1").arg(section)); }

void InsertCurrentDrill(int16_t source, int16_t, int16_t& firstSection, int16_t, int16_t, int16_t) {
    LogStandIn(QString("InsertCurrentDrill %1").arg(source));
    firstSection = gCurrentSection;
    MoveDrillFromToArray(source, gCurrentSection, ByVal(1), ByVal(1), ByVal(1));
}

}  // namespace pf
