#include "mainwindow/work_area_services_standin.h"

#include "app/call_trace.h"
#include "app/globals.h"
#include "app/standin_log.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_window_state.h"
#include "model/change_guard.h"
#include "model/drill_save.h"
#include "model/drill_store.h"
#include "model/drill_template.h"
#include "model/template_list.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"
#include "app/preference_store.h"
#include "mainwindow/sheet_controls_standin.h"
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
int16_t gRedisplayCount = 0;

namespace {
int32_t ColorOf(int16_t red, int16_t green, int16_t blue) {
    return int32_t(red & 0xFF) | int32_t(green & 0xFF) << 8 | int32_t(blue & 0xFF) << 16;
}

// The sheet records of the drill model: the fields' texts, fonts and places,
// the rule lines and the description of the slot.
void FillSheetRecords(int slot) {
    auto& f = mainform_standin::MainForm();
    for (int n = 1; n <= kFieldRows; ++n) {
        const auto& ints = gFieldInts[slot][n];
        const auto& strs = gFieldStrs[slot][n];
        auto& label = f.lbText[n];
        label.visible = ints[kLabelVisible] != 0;
        label.enabled = ints[kLabelEnabled] != 0;
        label.left = ints[kLabelLeft];
        label.top = ints[kLabelTop];
        label.fontSize = ints[kLabelFontSize];
        label.bold = ints[kLabelBold] != 0;
        label.italic = ints[kLabelItalic] != 0;
        label.underline = ints[kLabelUnderline] != 0;
        label.foreColor = ColorOf(ints[kLabelRed], ints[kLabelGreen], ints[kLabelBlue]);
        label.fontName = strs[kLabelFontName];
        label.text = strs[kLabelCaption];
        auto& box = f.tbText[n];
        box.visible = ints[kBoxVisible] != 0;
        box.enabled = ints[kBoxEnabled] != 0;
        box.left = ints[kBoxLeft];
        box.top = ints[kBoxTop];
        box.fontSize = ints[kBoxFontSize];
        box.bold = ints[kTextBold] != 0;
        box.italic = ints[kTextItalic] != 0;
        box.underline = ints[kTextUnderline] != 0;
        box.foreColor = ColorOf(ints[kTextRed], ints[kTextGreen], ints[kTextBlue]);
        box.width = ints[kBoxWidth];
        box.height = ints[kBoxHeight];
        box.borderStyle = ints[kBoxBorderStyle];
        box.multiLine = ints[kBoxMultiLine] != 0;
        box.fontName = strs[kBoxFontName];
        // In the import review an empty category shows the import's name, set by the caller.
        const bool importName = gEditState == C_ModeImport && n <= kRowCategory2 &&
                                strs[kFieldText].isEmpty();
        if (!importName) box.text = n == kRowDescription ? QString() : strs[kFieldText];
        auto& rule = f.Line1[n];
        const auto& rules = gFieldRules[slot][n];
        rule.visible = rules[kRuleVisible] != 0;
        rule.x1 = rules[kRuleX1];
        rule.y1 = rules[kRuleY1];
        rule.x2 = rules[kRuleX2];
        rule.y2 = rules[kRuleY2];
    }
    f.RTF1.textRTF = gFieldStrs[slot][kRowDescription][kFieldText];
    f.RTF1.visible = gFieldInts[slot][kRowDescription][kBoxVisible] != 0;
}
}  // namespace

// Shows the sheet of the current slot: its title and sequence in the sheet's
// caption and the rink box placed at its standard place.
void RedisplayWorkArea(int16_t refill, int16_t keepCovered, int16_t surface) {
    ProcTrace trace("RedisplayWorkArea");
    LogStandIn(QString("RedisplayWorkArea %1 %2 %3").arg(refill).arg(keepCovered).arg(surface));
    ++gRedisplayCount;
    FillSheetRecords(gCurrentSlot);
    if (gMainForm) gMainForm->ShowSheetOf(gCurrentSlot);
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
    ProcTrace trace("SetDrillBoxOffset");
    mainform_standin::MainForm().DrillBox.top = -gSheetScrollTop;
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

// Slots from 31 on come in blocks of nine: the five work areas, then the
// reading, exchange, transfer, preview and clipboard blocks.
void GoToSeq1(int16_t slot, int16_t& firstSlot) {
    firstSlot = slot;
    if (slot >= 31) firstSlot = int16_t(slot - (slot - 31) % 9);
}

// Empties the nine slots of the current work area and their modified flags;
// with 1 the window also goes back to drill editing.
void ClearWA(int16_t flag) {
    ProcTrace trace("ClearWA");
    LogStandIn("ClearWA");
    int16_t first = int16_t(31 + (gCurrentWorkArea - 1) * 9);
    int16_t last = int16_t(first + 8);
    int16_t withHeader = 0;
    ClearArrays(first, last, withHeader);
    if (flag == 1) gEditState = c_ModeIdle;
    for (int s = first; s <= first + 8; ++s) gSlotModified[s] = 0;
    gFieldInts[first][0][0] = 1;
    gFieldInts[first][0][1] = 1;
    gWorkAreaSlot = int16_t(first);
    gCurrentSlot = int16_t(first);
    gCurrentSequence = 1;
}

void DisplayWorkSeq() {
    if (!gMainForm) return;
    int16_t first = gWorkAreaSlot;
    GoToSeq1(gWorkAreaSlot, first);
    const int count = qMax<int>(1, gFieldInts[first][0][1]);
    gMainForm->DrillSequenceBox->setText(QString("%1/%2").arg(gCurrentSequence).arg(count));
}

void CheckCatTitlPosi(int16_t slot) { LogStandIn(QString("CheckCatTitlPosi %1").arg(slot)); }

// A sequence past the drill's count raises the count.
void SetNumberOfSeqs(int16_t slot) {
    ProcTrace trace("SetNumberOfSeqs");
    int16_t first = slot;
    GoToSeq1(slot, first);
    auto& count = gFieldInts[first][0][kHeaderSequences];
    if (count == 0) count = 1;
    const int16_t needed = int16_t(slot - first + 1);
    if (count < needed) count = needed;
    gFieldInts[slot][0][kHeaderSequences] = count;
    DisplayWorkSeq();
}

void OpenWinOpened() {
    ProcTrace trace("OpenWinOpened");
    int16_t opened = 0, keep = 0;
    GetOnePref("OpenWinOpened", opened, 4);
    GetOnePref("OpenWinKeep", keep, 1);
}

bool OpenWinState(int16_t, float&, float&, int16_t&) { return false; }

}  // namespace pf
