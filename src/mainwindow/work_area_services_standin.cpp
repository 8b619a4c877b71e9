#include "mainwindow/work_area_services_standin.h"

#include "app/call_trace.h"
#include "app/globals.h"
#include "app/standin_log.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_window_state.h"
#include "model/drill_store_mainwindow_standin.h"
#include "practice/practice_mainwindow_standin.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolBar>

namespace pf {

int16_t gZoomedIn = 0;
float gRinkScale = 1.0f;
int16_t gSheetScrollTop = 0;
int16_t gWorkAreaSlot = 31;
int16_t gCurrentSequence = 1;
int16_t gCurrentWorkArea = 1;
int16_t gOpenWinLoaded = 0;

// Shows the sheet of the current slot: its title and sequence in the sheet's
// caption and the rink box placed at its standard place.
void RedisplayWorkArea(int16_t refill, int16_t keepCovered, int16_t surface) {
    ProcTrace trace("RedisplayWorkArea");
    LogStandIn(QString("RedisplayWorkArea %1 %2 %3").arg(refill).arg(keepCovered).arg(surface));
    if (!gMainForm) return;
    gMainForm->ShowSheetOf(gCurrentSlot);
    if (keepCovered == 0) ShowDrillBox();
}

void ZoomInOutRink(int16_t zoomIn, int16_t redisplay) {
    ProcTrace trace("ZoomInOutRink");
    LogStandIn(QString("ZoomInOutRink %1 %2").arg(zoomIn).arg(redisplay));
    if (!gMainForm) return;
    if (zoomIn) {
        StoreDisplayedArray(gCurrentSlot);
        gZoomedIn = 1;
        gMainForm->VScroll->hide();
        gMainForm->SetToolbarPressed(17, true);
        gMainForm->ToolbarButton(17)->setToolTip(
            Tr("Retour à la surface de jeu normale", "Back to normal playing surface"));
    } else {
        gZoomedIn = 0;
        gMainForm->VScroll->show();
        gMainForm->SetToolbarPressed(17, false);
        gMainForm->ToolbarButton(17)->setToolTip(
            Tr("Zoom de la surface de jeu", "Zoom in on playing surface"));
        HideDrillBox();
        int16_t idle = c_ModeIdle;
        gMainForm->AreaSetupMode(idle);
    }
    if (redisplay) RedisplayWorkArea(1, 0, 1);
}

void SetDrillBoxOffset() {
    if (!gMainForm) return;
    MainForm& f = *gMainForm;
    f.DrillBox->setGeometry(0, 0, 792, 340);
    f.TopShade->setGeometry(-5, -8, 810, 40);
    f.VScroll->setGeometry(780, gSheetScrollTop, 12, 340);
}

// The bank combo, drill count and sequence controls sit on the toolbar after
// button 28; the toolbar holds them as widgets, so nothing moves here.
void PositionDBSeqStuff() {}

void SetUpProperVersion() {
    if (gMainForm) gMainForm->Menu("mnuFilePrintPro")->setVisible(true);
}

void UpdateOpenWin() { LogStandIn("UpdateOpenWin"); }

void OpenIsOpen(int16_t& window) { window = gOpenWinLoaded; }

void OpenWinFocus(int16_t window) { LogStandIn(QString("OpenWinFocus %1").arg(window)); }

void GoToSeq1(int16_t slot, int16_t& firstSlot) {
    firstSlot = slot;
    if (slot >= 31 && slot <= 75) firstSlot = int16_t(31 + ((slot - 31) / 9) * 9);
}

void ClearWA(int16_t flag) {
    LogStandIn("ClearWA");
    const int first = 31 + (gCurrentWorkArea - 1) * 9;
    ClearArrays(int16_t(first), int16_t(first + 8), 1);
    for (int s = first; s <= first + 8; ++s) gSlotModified[s] = 0;
    gFieldInts(first, 0, 0) = 1;
    gFieldInts(first, 0, 1) = 1;
    gWorkAreaSlot = int16_t(first);
    gCurrentSlot = int16_t(first);
    gCurrentSequence = 1;
}

void DisplayWorkSeq() {
    if (!gMainForm) return;
    int16_t first = gWorkAreaSlot;
    GoToSeq1(gWorkAreaSlot, first);
    const int count = qMax<int>(1, gFieldInts(first, 0, 1));
    gMainForm->DrillSequenceBox->setText(QString("%1/%2").arg(gCurrentSequence).arg(count));
}

void CheckCatTitlPosi(int16_t slot) { LogStandIn(QString("CheckCatTitlPosi %1").arg(slot)); }

}  // namespace pf
