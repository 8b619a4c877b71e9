/*
 * Gives the main window a simplified drill store: slots are kept as whole SlotTables values, which
 * are blanked or copied in one assignment, and several operations log their call. Modified flags
 * link the parts: opening a template in transfer mode sets one, saving clears a drill's nine, and
 * CheckDrillChanged asks the user before flagged work is lost. The rest lists templates, waits on
 * the main window's timer while events keep running, and records progress.
 */
#include "model/drill_store_mainwindow_standin.h"

#include "app/call_trace.h"
#include "app/globals.h"
#include "app/standin_log.h"
#include "app/startup_services_standin.h"
#include "banks/banks_mainwindow_standin.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/work_area_services_standin.h"
#include "practice/practice_mainwindow_standin.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

namespace pf {

std::vector<SlotTables> gSlots(kSlotCount);
std::array<int16_t, kSlotCount> gSlotModified{};
int16_t gCurrentSlot = 31;
int16_t gObjectNo = 0, gLineNo = 0;
QStringList gTemplateList;
int32_t gProgressValue = 0;

int TemplateListCount() { return int(gTemplateList.size()); }
// Entries read "name|kind" and k counts from 1. A k outside the list gives an empty text.
QString TemplateListName(int k) { return gTemplateList.value(k - 1).section('|', 0, 0); }
QString TemplateListKind(int k) { return gTemplateList.value(k - 1).section('|', 1, 1); }

// Drill templates are "*.pft" files of the templates folder; practice templates
// carry "_P" before the extension in this stand-in.
void GetTemplateList() {
    ProcTrace trace("GetTemplateList");
    gTemplateList.clear();
    const QStringList files = QDir(gTemplatesDir).entryList({"*.pft"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // Drops the four characters of ".pft". Warmup_P.pft becomes the entry "Warmup_P|2": the
        // suffix decides the kind but stays in the name.
        const QString name = file.left(file.size() - 4);
        gTemplateList << name + (name.endsWith("_P", Qt::CaseInsensitive) ? "|2" : "|1");
    }
}

// The sheet of a drill shows categories, title, the fields around the rink
// and the description; fields 17 to 25 stay hidden.
void SetDefaultSheet(int slot) {
    // Only switches rows on, so rows 17 to 25 are hidden only if the slot was blanked beforehand.
    for (int n = 1; n <= 16; ++n) gFieldInts(slot, n, 12) = 1;
}

void CreateDrillStoreTables() {
    // Must precede the defaults below, which it would otherwise wipe.
    gSlots.assign(kSlotCount, SlotTables{});
    gSlotModified.fill(0);
    for (int s = 31; s <= 75; ++s) SetDefaultSheet(s);
    // Work area 1 starts with a drill of one sequence: number 1 in header column 0, count 1 in
    // column 1.
    gFieldInts(31, 0, 0) = 1;
    gFieldInts(31, 0, 1) = 1;
}

namespace {
bool AnyModified(int first, int last) {
    for (int s = first; s <= last; ++s)
        if (gSlotModified[s]) return true;
    return false;
}
// True only for OK; any other reply counts as a refusal.
bool AskLoss(const QString& french, const QString& english) {
    return MsgBox(Tr(french, english), vbOKCancel | vbExclamation, "Puckforge") == vbOK;
}
}  // namespace

// Sets answer to 1 to go on or 2 to stop. A nonzero slot is checked alone, or with its whole drill
// when scope is 1. With slot 0 the scope chooses: 1 the work areas, 2 the practice, 3 both.
// Agreeing to the loss clears no flag.
void CheckDrillChanged(int16_t& answer, int16_t slot, int16_t scope) {
    ProcTrace trace("CheckDrillChanged");
    answer = 1;
    const QString lossFr = " n'a pas été enregistré. Les changements seront perdus. Continuer ?";
    const QString lossEn = " was not saved. The changes will be lost. Continue?";
    if (slot != 0) {
        int first = slot, last = slot;
        if (scope == 1) {
            int16_t seq1 = slot;
            // Widens the check to the group of nine: slot 44 has its first sequence at 40, so
            // 40..48 are examined.
            GoToSeq1(slot, seq1);
            first = seq1;
            last = seq1 + 8;
        }
        if (AnyModified(first, last) && !AskLoss("L'exercice affiché" + lossFr, "The displayed drill" + lossEn))
            answer = 2;
        return;
    }
    if ((scope == 2 || scope == 3) && gPracticeChanged &&
        !AskLoss("La séance d'entraînement" + lossFr, "The practice" + lossEn)) {
        // A refusal here ends the check, so the question about the work areas is not asked as
        // well.
        answer = 2;
        return;
    }
    if ((scope == 1 || scope == 3) && AnyModified(31, 75) &&
        !AskLoss("Un exercice d'une aire de travail" + lossFr, "A drill in a work area" + lossEn))
        answer = 2;
}

void StoreDisplayedArray(int16_t slot) { LogStandIn(QString("StoreDisplayedArray %1").arg(slot)); }

void EraseRink(int16_t slot, int16_t redraw) {
    LogStandIn(QString("EraseRink %1").arg(slot));
    gSlots[slot].lines = {};
    gSlots[slot].freeLinePoints = {};
    gSlots[slot].objects = {};
    gRinkInfo(slot, 21) = "0";
}

void SaveDrill(int16_t slot, int16_t confirm, int16_t, int16_t) {
    LogStandIn(QString("SaveDrill %1").arg(slot));
    // Without a title nothing is saved and the modified flags stay set.
    if (gFieldStrs(slot, 3, 4).isEmpty()) {
        MsgBox(Tr("Un exercice a besoin de deux catégories et d'un titre.",
                  "A drill needs two categories and a title."), vbExclamation);
        return;
    }
    // Counts nine slots from the one given, so slot must be the drill's first sequence: 40 clears
    // 40..48. The second bound stops at the end of the table.
    for (int s = slot; s < slot + 9 && s < kSlotCount; ++s) gSlotModified[s] = 0;
}

void OpenDrillTempl(int16_t slot, const QString& templateFile, int16_t transfer, int16_t redisplay) {
    LogStandIn(QString("OpenDrillTempl %1 %2 %3").arg(slot).arg(templateFile).arg(transfer));
    // Transfer 0 starts the slot afresh as sequence 1 of 1; any other value keeps its contents and
    // marks them changed.
    if (transfer == 0) {
        gSlots[slot] = SlotTables{};
        SetDefaultSheet(slot);
        gFieldInts(slot, 0, 0) = 1;
        gFieldInts(slot, 0, 1) = 1;
    } else {
        gSlotModified[slot] = 1;
    }
    gRinkInfo(slot, 2) = templateFile;
    // Comes last so that the window shows the slot as just filled.
    if (redisplay) RedisplayWorkArea(1, 0, 1);
}

void ResizeRink() { LogStandIn("ResizeRink"); }

void ForceMainTo800() {
    if (!gMainForm) return;
    // Leaves the maximized or minimized state first, so that the size applies to a normal window.
    gMainForm->showNormal();
    gMainForm->resize(800, 557);
}

void MoveDrillFromToArray(int16_t from, int16_t to, int16_t allRows, int16_t header, int16_t logo) {
    LogStandIn(QString("MoveDrillFromToArray %1 %2").arg(from).arg(to));
    const SlotTables source = gSlots[from];
    // Saved before the whole slot is overwritten, because the target keeps its sequence number and
    // count when header is 0.
    const auto headerInts = gSlots[to].fieldInts[0];
    gSlots[to] = source;
    if (!header) {
        gSlots[to].fieldInts[0][0] = headerInts[0];
        gSlots[to].fieldInts[0][1] = headerInts[1];
    }
}

void ClearArrays(int16_t first, int16_t last, int16_t) {
    for (int s = first; s <= last; ++s) {
        gSlots[s] = SlotTables{};
        // A blank slot has no visible rows, so the default sheet is set again after each clearing.
        SetDefaultSheet(s);
    }
}

void ShowNumOfDrills() {
    if (gMainForm) gMainForm->EnBanque->setText(QString::number(DrillCountOfCurrentBank()));
}

void WaitInterval(int16_t milliseconds) {
    ProcTrace trace("WaitInterval");
    // Remembered so that a wait inside work that is already busy does not end that state.
    const bool busy = gBusy;
    gBusy = true;
    // Reset before the timer starts; a tick left from an earlier wait would end this one at once.
    gTimerTick = 0;
    if (gMainForm) {
        gMainForm->IntervalTimer.setInterval(milliseconds);
        gMainForm->IntervalTimer.start();
        QElapsedTimer guard;
        guard.start();
        // Events are pumped so that the timer can fire. The guard ends the wait if no tick
        // arrives: for 500 ms, after about 2500. Without a main window there is no wait at all.
        while (gTimerTick == 0 && guard.elapsed() < milliseconds + 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        gMainForm->IntervalTimer.stop();
    }
    gBusy = busy;
}

void SetProgress(int32_t& percent) {
    // The cap is written back to the caller's variable: 130 becomes 100 there too. Negative values
    // pass unchanged.
    if (percent > 100) percent = 100;
    gProgressValue = percent;
}

}  // namespace pf
