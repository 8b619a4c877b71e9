/*
 * Checks a drill under import against the current bank and holds the import until a decision
 * arrives. ImpDispAndWait drives the rest: it shows the conflict and the sheet, then sleeps
 * between events while gImportAction stays at kImportWaiting. An edit met during the wait runs the
 * conflict check again on what the sheet holds. The decision is left in gImportAction for the
 * caller, and the latest conflict row in found.
 */
#include "exchange/import_review.h"

#include "banks/drill_identity.h"
#include "core/call_trace.h"
#include "core/coach_wait.h"
#include "core/language.h"
#include "core/views.h"
#include "model/bank_tables.h"
#include "exchange/import_files.h"
#include "exchange/import_panel_view.h"
#include "model/drill_sequences.h"
#include "model/drill_store.h"
#include "model/timed_wait.h"
#include "platform/dialogs.h"
#include "sheet/description.h"
#include "practice/practice_header_box.h"
#include "workarea/work_area_redisplay.h"
#include "model/slot_shown.h"

#include <QEventLoop>

namespace pf {

ImportCategories gImportCats;
int16_t gImportAction = 0;

QString ImportCounterCaption(int i, int n) {
    // Each number takes a leading blank, the place of its sign.
    return Tr(QString("Exercice  %1 de  %2 :").arg(i).arg(n), QString(" Drill   %1 of  %2 :").arg(i).arg(n));
}

// On a later sequence the texts come from the drill's first slot, whatever slot is passed; the
// sheet is read only on sequence 1 with slot 0.
void ImpCheckConflit(int16_t& found, int16_t slot) {
    ProcTrace trace("ImpCheckConflit");
    int16_t first = gImportSlot;
    GoToSeq1(gImportSlot, first);
    QString texts[3];
    for (int n = 0; n < 3; ++n) {
        if (gCurrentSequence != 1) texts[n] = gFieldStrs[first][kRowCategory1 + n][kFieldText];
        else if (slot != 0) texts[n] = gFieldStrs[slot][kRowCategory1 + n][kFieldText];
        else texts[n] = View<ImportPanelView>().SheetText(n + 1);
        texts[n] = texts[n].toUpper();
    }
    int16_t row = 0, status = 0, n1 = 0, n2 = 0;
    CheckDrillExist(texts[0], texts[1], texts[2], false, row, status, n1, n2);
    found = row;
}

void ImpShowConflit(int16_t found, bool showSequence) {
    ImportPanelView& panel = View<ImportPanelView>();
    panel.ShowConflict(found);
    // The number of sequences is read from the drill's first slot: slot 7 showing sequence 3 gives
    // 7 - 3 + 1 = 5.
    const int first = gCurrentSlot - gCurrentSequence + 1;
    if (first < 0 || first >= kSlotCount || gCurrentSlot < 0 || gCurrentSlot >= kSlotCount) return;
    const int n = gFieldInts[first][0][kHeaderSequences];
    const int k = gFieldInts[gCurrentSlot][0][kHeaderContent];
    if (showSequence) panel.ShowSequenceLine(n >= 2, k, n, true);
    else panel.ShowSequenceLine(false, k, n, false);
}

namespace {

void ClearWatchedFlags(int16_t slot) {
    MarkDrillUnchanged(slot);
    MarkDescriptionUnchanged();
    gDBChanged = false;
}

bool SheetIdentityComplete() {
    ImportPanelView& panel = View<ImportPanelView>();
    // A title of blanks alone counts as missing.
    return !panel.SheetText(1).isEmpty() && !panel.SheetText(2).isEmpty() && !panel.SheetText(3).trimmed().isEmpty();
}

}  // namespace

void ImpDispAndWait(int16_t& found, int16_t slot, bool displayed) {
    ProcTrace trace("ImpDispAndWait");
    ImpShowConflit(found, true);
    ShowImportSlot(slot);
    if (displayed == 0) {
        HideDrillBox();
        WaitInterval(200);
        View<ImportPanelView>().EnableSheet();
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
        ShowDrillBox();
    }
    QEventLoop loop;
    for (;;) {
        gImportAction = kImportWaiting;
        // The flags are cleared before the wait, so that only later edits trigger a new check.
        ClearWatchedFlags(slot);
        while (gImportAction == kImportWaiting) {
            if (gSlotModified[slot] != 0 || gDBChanged) {
                // Slot 0 makes the check read the edited sheet when sequence 1 is current.
                ImpCheckConflit(found, 0);
                ImpShowConflit(found, true);
                ClearWatchedFlags(slot);
            }
            // Sleeps until the next event: an edit, a button, a timer.
            if (!AwaitCoach(loop)) gImportAction = kImportStop;
        }
        // Only a save can be refused; the loop then sets the action back to waiting, and every
        // other decision returns at once.
        if (gImportAction != kImportSave || SheetIdentityComplete()) return;
        MsgBox(Tr("Vous devez choisir deux catégories et un titre.", "You must select 2 categories and enter a title."),
               vbExclamation | vbOKCancel, Tr("Enregistrement", "Save a drill"));
    }
}

}  // namespace pf
