/*
 * Turns clicks in the import review into numbers in gImportAction and carries out the work that
 * has to come first. Most handlers ask CheckTutOK before anything else and do nothing when it
 * declines. The sequence arrows store the displayed drill and change sequence before posting their
 * number, while the preview works in slots of its own from 103 on. Both ways out of a practice
 * review end in LeavePracticeImportReview.
 */
#include "practice/import_review_buttons.h"

#include "core/views.h"
#include "sheet/sheet_view.h"
#include "app/instruction_view.h"
#include "workarea/work_area_redisplay.h"
#include "core/call_trace.h"
#include "core/busy.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "drills/drill_save.h"
#include "exchange/import_files.h"
#include "exchange/import_review.h"
#include "model/bank_tables.h"
#include "model/drill_sequences.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "platform/beep.h"
#include "practice/practice_lifecycle.h"
#include "practice/practice_save_load.h"
#include "print/print_window.h"
#include "sheet/description.h"
#include "tutorial/tutorial_player.h"
#include "model/slot_shown.h"

#include <QCoreApplication>

namespace pf {

namespace {

constexpr int16_t kPreviewSlot = 103;

// `code` identifies the button to CheckTutOK and `action` is what the import gets; a declined
// click leaves gImportAction as it was.
void Decide(int16_t code, int16_t action) {
    if (!CheckTutOK(code, 0)) return;
    View<InstructionView>().FocusImportInstructions();
    gImportAction = action;
}

void FocusSheet() {
    View<SheetBoxView>().FocusSheet();
}

}  // namespace

void ImpSaveDrill_Click() { Decide(12, 1); }
void ImpSkip_Click() { Decide(13, 2); }
void ImpStop_Click() { Decide(14, 0); }
void ImpPrev_Click() { Decide(128, 3); }

void ImpSeqUpDown_DownClick() {
    ProcTrace trace("ImpSeqUpDown_DownClick");
    if (!CheckTutOK(131, 0)) return;
    int16_t shown = gCurrentSlot;
    // Stored before the selection moves, and even when the beep below ends the click.
    StoreDisplayedArray(shown);
    if (gCurrentSequence < 2) {
        Beep();
        return;
    }
    SelectSequence(int16_t(gCurrentSequence - 1));
    View<InstructionView>().FocusImportInstructions();
    gImportAction = 5;
}

void ImpSeqUpDown_UpClick() {
    ProcTrace trace("ImpSeqUpDown_UpClick");
    if (!CheckTutOK(132, 0)) return;
    int16_t shown = gCurrentSlot;
    StoreDisplayedArray(shown);
    // The sequence count is held in the header row of the group's first slot. With 3 sequences, a
    // click at 2 goes on to 3, and a click at 3 beeps and posts nothing.
    if (gFieldInts[FirstSequenceSlot(gCurrentSlot)][0][kHeaderSequences] < gCurrentSequence + 1) {
        Beep();
        return;
    }
    SelectSequence(int16_t(gCurrentSequence + 1));
    View<InstructionView>().FocusImportInstructions();
    gImportAction = 4;
}

// Index 0 posts 20 and no choice (-1) posts 19, clear of the 0 to 5 the buttons use.
void CollectSpclList_MouseDown(int16_t index) { gImportAction = int16_t(index + 20); }

void ImpConflitText_Click() { gImportAction = 30; }

void ViewConflict_Click() {
    ProcTrace trace("ViewConflict_Click");
    if (!CheckTutOK(144, 0)) return;
    ChoosePrintRequest("QuickDrillPreview");
    int16_t drill = 0;
    ImpCheckConflit(drill, 0);
    ChoosePrintItem(drill);
    // Lives until the function returns, so the print options below run while it is in force.
    SlotSwitch preview(kPreviewSlot);
    ClearArrays(int16_t(kPreviewSlot), int16_t(kPreviewSlot + 8), true);
    int16_t first = kPreviewSlot;
    ReadDrill(drill, first, ReadProgress::Hidden, 0);
    QString& cat1 = gFieldStrs[kPreviewSlot][kRowCategory1][kFieldText];
    QString& cat2 = gFieldStrs[kPreviewSlot][kRowCategory2][kFieldText];
    // cat1 and cat2 refer to the slot's own text, so both numbers are taken out before the names
    // overwrite them; n1 is needed for both names.
    const int16_t n1 = ReadInt16(cat1), n2 = ReadInt16(cat2);
    cat2 = CategoryName(n1, n2);
    cat1 = CategoryName(n1, 0);
    ChoosePrintItem(kPreviewSlot);
    const bool practice = gEditState == c_ModePractice;
    {
        // The block ends asDrill's life as soon as the options return and, in practice mode, the
        // pending events have been handled.
        PracticeAsDrill asDrill;
        ShowPrintOptions();
        if (practice) QCoreApplication::processEvents();
    }
}

void ImpPractStop_Click() {
    ProcTrace trace("ImpPractStop_Click");
    if (!CheckTutOK(129, 0)) return;
    LeavePracticeImportReview();
}

void LeavePracticeImportReview() {
    ProcTrace trace("LeavePracticeImportReview");
    BeginBusy();
    // kNoPracticeCopy in the saved name means that no practice was kept, so there is nothing to
    // read back.
    if (gSavedPracticeName != QLatin1String(kNoPracticeCopy)) {
        int16_t conversion = 0;
        // A kept practice that cannot be read back is not given its title: the
        // new untitled practice left instead must never be saved over it.
        if (PractLoadPract(0, conversion, QString(), {.stash = true})) gPracticeName = gSavedPracticeName;
    } else {
        SelectSection(0);
    }
    if (gModeBeforeImport == c_ModePractice) {
        MainWindow().AreaSetupMode(c_ModePractice);
        ShowSection(1);
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
        // Marked after the redisplay, so that the practice brought back starts as unchanged.
        MarkPracticeUnchanged();
        MarkDescriptionUnchanged();
        PractShowTitle();
    } else {
        FocusSheet();
        MainWindow().AreaSetupMode(c_ModeIdle);
        RedisplaySlotOfMode();
        FocusSheet();
    }
    EndBusy();
}

void ImpSavePractBut_Click() {
    ProcTrace trace("ImpSavePractBut_Click");
    if (!CheckTutOK(130, 0)) return;
    PractSavePracticeAs(false);
    // Leaves through the stop button's handler, so CheckTutOK is asked a second time, with 129.
    ImpPractStop_Click();
}

}  // namespace pf
