#include "practice/practice_mainwindow_standin.h"

#include "app/call_trace.h"
#include "app/standin_log.h"
#include "app/startup_services_standin.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_window_state.h"
#include "model/drill_store_mainwindow_standin.h"
#include "mainwindow/work_area_services_standin.h"

#include <QLabel>

namespace pf {

int16_t gCurrentSection = 0, gPractHeaderOn = 0, gPracticeChanged = 0;
QString gPracticeName;

void HideDrillBox() {
    if (!gMainForm) return;
    MainForm& f = *gMainForm;
    f.DrillBox2->setGeometry(f.DrillBox->geometry());
    f.DrillBox2->raise();
    f.DrillBox2->show();
    f.DrillBox->show();
    f.DrillBox->setEnabled(true);
}

void ShowDrillBox() {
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
    ClearArrays(1, 30, 1);
    gFieldInts(1, 0, 0) = 99;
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

void showLoadPrevMess() { LogStandIn("showLoadPrevMess"); }

void LoadTemplInSeq_Click() { LogStandIn("LoadTemplInSeq_Click"); }

void GetFirstSeqSection(int16_t section, int16_t& first, int16_t& flag) {
    const int code = gFieldInts(section, 0, 0);
    first = (code == 0 || code == 99) ? 0 : section;
    flag = code == 1 ? 1 : 0;
}

void SaveSectHeader(int16_t section, int16_t flag) { LogStandIn("SaveSectHeader"); }
void PasteSectHeader(int16_t section) { LogStandIn("PasteSectHeader"); }
void PractDelSeq(int16_t section) { LogStandIn(QString("PractDelSeq %1").arg(section)); }

void InsertCurrentDrill(int16_t source, int16_t, int16_t& firstSection, int16_t, int16_t, int16_t) {
    LogStandIn(QString("InsertCurrentDrill %1").arg(source));
    firstSection = gCurrentSection;
    MoveDrillFromToArray(source, gCurrentSection, 1, 1, 1);
}

}  // namespace pf
