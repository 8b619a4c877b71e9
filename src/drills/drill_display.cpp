/*
 * Brings a drill from the bank onto the sheet by way of a block of reading slots. The drill is
 * read there unless the caller has already filled them, its sequences are copied into the slots
 * from gCurrentSlot on, headers and change marks are set, and only then is the work area redrawn.
 * The edit mode decides whether the target is treated as a practice section or as a work area.
 */
#include "drills/drill_display.h"

#include "practice/practice_header_box.h"
#include "workarea/work_area_procedures.h"
#include "workarea/work_area_redisplay.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "model/drill_sequences.h"
#include "core/call_trace.h"
#include "model/bank_tables.h"
#include "exchange/import_review.h"
#include "drills/sheet_record.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/number_text.h"
#include "drills/sheet_display.h"
#include "model/practice_tables.h"
#include "render/store_slots.h"
#include "render/rink_draw.h"
#include "sheet/description.h"
#include "editor/editor_state.h"
#include "model/slot_shown.h"

namespace pf {


namespace {

void CopySequence(int source, int target, bool practice, bool namesInCells) {
    CopySlotDrawing(source, target, true);
    const int lastRow = practice ? 20 : kFieldRows;
    // Both numbers are read before the loop because the name of category 2 is looked up with the
    // two together.
    const int16_t number1 = ReadInt16(gFieldStrs[source][kRowCategory1][kFieldText]);
    const int16_t number2 = ReadInt16(gFieldStrs[source][kRowCategory2][kFieldText]);
    for (int r = 0; r <= lastRow; ++r) {
        std::copy_n(gFieldInts[source][r].begin(), 29, gFieldInts[target][r].begin());
        for (int i = 0; i <= 3; ++i) gFieldStrs[target][r][i] = gFieldStrs[source][r][i];
        QString& cell = gFieldStrs[target][r][kFieldText];
        if (r != kRowCategory1 && r != kRowCategory2) {
            // In import mode, a target cell that reads as 0 sends the imported category name to
            // the sheet's text box; this branch leaves the slot's cell alone.
            cell = gFieldStrs[source][r][kFieldText];
        } else if (gEditState == c_ModeImport && ReadNumber(cell) == 0) {
            TheSheetRecord().tbText[r].text =
                r == kRowCategory1 ? gImportCats.Cat1 : gImportCats.Cat2;
        } else if (namesInCells) {
            cell = gFieldStrs[source][r][kFieldText];
        } else {
            cell = r == kRowCategory1 ? CategoryName(number1, 0) : CategoryName(number1, number2);
        }
        std::copy_n(gFieldRules[source][r].begin() + 1, 5, gFieldRules[target][r].begin() + 1);
    }
}

}  // namespace

void DisplayDrill(int16_t row, int16_t sequence, DrillDisplay how) {
    ProcTrace trace("DisplayDrill");
    if (gZoomedIn != 0) ZoomInOutRink(RinkZoom::Out, true);
    HideDrillBox();
    if (!how.alreadyRead) {
        int16_t first = kFirstReadingSlot, last = kFirstReadingSlot + 8;
        // All nine reading slots are cleared, so a drill with fewer sequences does not leave those
        // of the previous one behind it.
        ClearArrays(first, last, false);
        ReadDrill(row, first, ReadProgress::Shown, 0);
    }
    const bool practice = gEditState == c_ModePractice;
    if (!practice) {
        ClearDisplay();
        if (!how.intoSequence) {
            ShowFirstSequence();
            int16_t first = gCurrentSlot, last = int16_t(first + 8);
            ClearArrays(first, last, false);
        }
    }
    HideDrillBox();
    TheSheetRecord().RinkBox.fontTransparent = true;

    // With intoSequence the count starts at 0, so the caller must name a sequence or nothing is
    // copied. Sequence 2, for example, makes slot 78 the only source and sets the count to 1.
    int count = !how.intoSequence ? gFieldInts[kFirstReadingSlot][0][kHeaderSequences] : 0;
    int firstSource = kFirstReadingSlot;
    if (sequence != kAllSequences) {
        firstSource = kFirstReadingSlot + sequence;
        count = 1;
    }
    for (int b = 0; b < count; ++b) CopySequence(firstSource + b, gCurrentSlot + b, practice, how.namesInCells);
    // A free-hand line left without points by an older version goes, and the
    // drill counts as changed so that saving it writes it without.
    bool dropped = false;
    // The call stands before the || so that it runs for each copied slot; the other way round, the
    // first drop would skip the rest.
    for (int b = 0; b < count; ++b) dropped = DropEmptyFreeHandLines(gCurrentSlot + b) || dropped;

    if (how.intoSequence) {
        // With sequence 3 current, this slot's content header and the sequence count in the
        // block's first slot both become 3. Sequence 1 needs no search, as the current slot is
        // then the first.
        gFieldInts[gCurrentSlot][0][kHeaderContent] = gCurrentSequence;
        int16_t first = gCurrentSlot;
        if (gCurrentSequence != 1) GoToSeq1(gCurrentSlot, first);
        gFieldInts[first][0][kHeaderSequences] = gCurrentSequence;
    }
    if (practice) {
        SelectSection(gCurrentSlot);
        // Placing a drill in a section alters the practice itself, whereas a work area starts out
        // unchanged unless lines were dropped.
        MarkPracticeChanged();
    } else {
        SelectWorkAreaSlot(gCurrentSlot);
        if (dropped) MarkDrillChanged(gCurrentSlot);
        else MarkDrillUnchanged(gCurrentSlot);
    }
    MarkDescriptionUnchanged();
    gSelectedNo = 0;
    RedisplayWorkArea(SheetRefill::Full(), how.keepCover ? DrillBoxAfter::KeptCovered : DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    DisplayWorkSeq();
}

}  // namespace pf
