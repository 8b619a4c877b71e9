/*
 * Brings a chosen drill to where the edit state wants it: the current practice section in practice
 * mode, otherwise the work area, while import mode refuses with a beep. Previews go through a slot
 * of their own to the print options, leaving the work area's drill unread over. OpenChosenDrill
 * itself doesn't ask about changes to the shown drill, so MayReplaceShownDrill belongs before it.
 */
#include "banks/drill_opening.h"

#include "practice/practice_header_box.h"
#include "workarea/work_area_procedures.h"
#include "workarea/work_area_redisplay.h"
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "drills/change_guard.h"
#include "drills/drill_display.h"
#include "model/bank_tables.h"
#include "model/drill_changes.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "model/slot_shown.h"
#include "practice/practice_command_words.h"
#include "practice/section_editing.h"
#include "practice/practice_sections.h"
#include "print/print_window.h"
#include "sheet/text_target.h"
#include "sheet/description.h"

#include <QApplication>

namespace pf {

namespace {

constexpr int16_t kPreviewSlot = 103;
int gBeeps = 0;

void OpenIntoPracticeSection(int16_t drill) {
    // During an import review, or without a drill, nothing happens and no beep sounds.
    if (gPractImportReview || drill < 1) return;
    int16_t first = kFirstReadingSlot, last = kFirstReadingSlot + 8;
    // The nine reading slots are emptied before the read, so the drill isn't mixed with what they
    // held.
    ClearArrays(first, last, true);
    ReadDrill(drill, first, ReadProgress::Shown, 0);
    PlaceReadDrillInSection(drill);
}

}  // namespace

void PlaceReadDrillInSection(int16_t drill) {
    ReplaceCurrentItem(drill, {.blankFillers = true}, LoadDrillWords());
}

bool MayReplaceShownDrill(bool quickLoad) {
    // Runs even when the answer is yes without a question, so the text box is dealt with before
    // any replacement.
    CheckTextBoxExit();
    if (gEditState == c_ModePractice || quickLoad) return true;
    // Only an answer still or again at 1 after the check lets the drill be replaced.
    int16_t answer = 1, scope = 1;
    CheckDrillChanged(answer, gCurrentSlot, scope);
    return answer == 1;
}

void OpenChosenDrill(int16_t drill, bool quickLoad) {
    ProcTrace trace("OpenChosenDrill");
    // Practice mode is settled before the range test below, so on that path only numbers under 1
    // are turned away here.
    if (gEditState == c_ModePractice) {
        OpenIntoPracticeSection(drill);
        return;
    }
    if (gEditState == c_ModeImport) {
        SystemBeep();
        return;
    }
    if (drill < 1 || drill > gDrillCount) return;
    if (gZoomedIn != 0) ZoomInOutRink(RinkZoom::Out, true);
    HideDrillBox();
    // A quick load puts the drill into a sequence and keeps the work area; a full load clears all
    // nine sequences first.
    if (quickLoad) {
        DisplayDrill(drill, 0, {.intoSequence = true});
    } else {
        ClearWA(ClearedSequences::AllNine);
        DisplayDrill(drill, kAllSequences);
    }
    MainWindow().AreaSetupMode(c_ModeIdle);
}

void QuickDrillPreview(int16_t drill, bool keepPreviewSlot) {
    ProcTrace trace("QuickDrillPreview");
    ChoosePrintRequest("QuickDrillPreview");
    ChoosePrintItem(drill);
    // Makes the preview slot current while this method runs; the read, the categories and the
    // print request below all use it.
    SlotSwitch preview(kPreviewSlot);
    int16_t first = kPreviewSlot, last = kPreviewSlot + 8;
    ClearArrays(first, last, true);
    ReadDrill(drill, first, ReadProgress::Hidden, 0);
    const auto& fields = gFieldStrs[kPreviewSlot];
    // The slot just read holds its categories as numbers, so they are replaced by names: 3 and 2
    // become CategoryName(3, 0) and CategoryName(3, 2).
    const int n1 = int(ReadNumber(fields[kRowCategory1][kFieldText]));
    const int n2 = int(ReadNumber(fields[kRowCategory2][kFieldText]));
    SetDrillCategories(kPreviewSlot, CategoryName(n1, 0), CategoryName(n1, n2));
    ChoosePrintItem(kPreviewSlot);
    if (gEditState == c_ModePractice) {
        // Lives to the end of this block, so the events still waiting after the print options are
        // handled before it goes.
        PracticeAsDrill asDrill;
        ShowPrintOptions();
        QApplication::processEvents();
    } else {
        ShowPrintOptions();
    }
    // The window that asked may keep the preview current; the main window
    // shows its own slot again when it is next activated.
    if (keepPreviewSlot) preview.KeepSwitchedSlot();
}

void SystemBeep() {
    // Counted because the sound itself leaves nothing to check; BeepsSounded gives the total.
    ++gBeeps;
    QApplication::beep();
}

int BeepsSounded() { return gBeeps; }

}  // namespace pf
