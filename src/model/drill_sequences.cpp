/*
 * Keeps track of which work area, sequence and slot are current, and does the arithmetic between
 * them: five work areas of nine slots, one slot per sequence. A drill's sequence count lives in
 * the header of its first slot and is reached through a SequenceStore, which SlotSequenceStore
 * ties to the real tables. SetNumberOfSeqs raises the count when a sequence is filled and then
 * refreshes the sequence box; ClearWA goes back to sequence 1. CheckSequenceState verifies that
 * the current values, the box last shown and the stored numbers agree.
 */
#include "model/drill_sequences.h"

#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "core/main_window_state.h"
#include "core/run_time_error.h"
#include "model/drill_store.h"
#include "model/number_text.h"

#include <algorithm>

namespace pf {

// The three start in agreement: work area 1 and sequence 1 are slot 9 * 1 + 21 + 1 = 31.
int16_t gCurrentWorkArea = 1;
int16_t gCurrentSequence = 1;
int16_t gWorkAreaSlot = 31;

// Each setter changes one value without a check, so a move to another work area or sequence needs
// all the values concerned set before CheckSequenceState runs.
void SelectWorkArea(int16_t workArea) { gCurrentWorkArea = workArea; }
void SelectSequence(int16_t sequence) { gCurrentSequence = sequence; }
void SelectWorkAreaSlot(int16_t slot) { gWorkAreaSlot = slot; }

void GoToSeq1(int16_t slot, int16_t& first) {
    // Slot 35 is four past slot 31, so the remainder is 4 and the first slot 31. One to eight
    // slots below the base the remainder is negative, and the result is the base itself, above the
    // slot given.
    const int r = (slot - kWorkAreaBaseSlot) % kSequencesPerDrill;  // truncates toward zero
    first = ToInt16(slot - r);
}

int16_t FirstSequenceSlot(int16_t slot) {
    int16_t first = 0;
    GoToSeq1(slot, first);
    return first;
}

int16_t WorkAreaSequenceSlot(int16_t workArea, int16_t sequence) {
    // Work area 1 covers slots 31..39 and work area 5 ends at 9 * 5 + 21 + 9 = 75.
    return ToInt16(9 * workArea + 21 + sequence);
}

int16_t SequenceOfSlot(int16_t slot) { return ToInt16(slot - FirstSequenceSlot(slot) + 1); }

WorkSeqView WorkSeqIndicator(int16_t currentWorkArea, int16_t currentSequence, int16_t sequenceCount,
                             int16_t language) {
    WorkSeqView view;
    for (int a = 1; a <= kWorkAreaCount; ++a) view.workImgPicture[a] = a;
    // Pictures 1..5 are the plain ones and 6..10 those of the current area: with area 3 current,
    // the third picture is 8. A number outside the five leaves them all plain.
    if (currentWorkArea >= 1 && currentWorkArea <= kWorkAreaCount)
        view.workImgPicture[currentWorkArea] = currentWorkArea + 5;
    if (language == 1) view.caption = QString::fromUtf8("Séq #");
    else if (language == 2) view.caption = "Seq #";
    view.count = QString::number(currentSequence) + " / " + QString::number(sequenceCount);
    view.workArea = currentWorkArea;
    view.sequence = currentSequence;
    view.sequences = sequenceCount;
    return view;
}

// A sequence just opened may not be counted yet: sequence 4 of a drill counting 3 shows "4 / 4",
// not "4 / 3".
int16_t ShownSequenceCount(int16_t sequence, int16_t sequences) { return std::max(sequence, sequences); }

namespace {
// The view last handed out for display, kept so that SequenceStateBreak can compare it with the
// current state.
WorkSeqView gShownWorkSeq;
}  // namespace

void DisplayWorkSeq(SequenceStore& store, int16_t drillSlot,
                    const std::function<void(const WorkSeqView&)>& paint) {
    ProcTrace trace("DisplayWorkSeq");
    const int16_t first = FirstSequenceSlot(drillSlot);
    // Stored even when there is no `paint`, so the check works without a window. The count comes
    // from the drill's first slot, whichever of its slots was passed.
    gShownWorkSeq = WorkSeqIndicator(gCurrentWorkArea, gCurrentSequence,
                                     ShownSequenceCount(gCurrentSequence, store.Header(first, 1)), gLanguage);
    if (paint) paint(gShownWorkSeq);
}

const WorkSeqView& ShownWorkSeq() { return gShownWorkSeq; }

void SetNumberOfSeqs(int16_t slot, SequenceStore& store, int16_t currentSequence, int16_t currentSlot,
                     const std::function<void(const WorkSeqView&)>& paint) {
    ProcTrace trace("SetNumberOfSeqs");
    const int16_t first = FirstSequenceSlot(slot);
    if (slot == first) {
        // The first sequence just filled holds sequence 1, also where an empty
        // sheet already counted one sequence (a new drill on an empty work area).
        if (store.Header(first, 1) == 0) store.SetHeader(first, 1, 1);
        if (store.Header(first, 0) == 0) store.SetHeader(first, 0, 1);
    } else if (store.Header(first, 1) < currentSequence) {
        // Filling sequence 3 of a drill counting 2 sets the count to 3 and marks the slot as
        // number 3; refilling sequence 2 changes nothing. Slots in between are not numbered, so a
        // jump from 2 to 4 leaves a gap that NumberingBreak reports.
        store.SetHeader(first, 1, currentSequence);
        store.SetHeader(slot, 0, currentSequence);
        store.SetHeader(slot, 1, currentSequence);
    }
    DisplayWorkSeq(store, currentSlot, paint);
}

void ClearWA(ClearedSequences cleared, SequenceStore& store, int16_t& currentSlot,
             const std::function<void()>& areaSetupModeIdle, const std::function<void()>& processEvents) {
    ProcTrace trace("ClearWA");
    int16_t first = FirstSequenceSlot(currentSlot);
    if (cleared == ClearedSequences::AllButFirst) store.ClearArrays(ToInt16(first + 1), ToInt16(first + 8), true);
    else store.ClearArrays(first, ToInt16(first + 8), true);
    first = FirstSequenceSlot(currentSlot);
    // All nine slots lose their change mark, the first one too when its content was kept.
    for (int s = first; s <= first + 8; ++s) store.SetSlotModified(static_cast<int16_t>(s), 0);
    if (areaSetupModeIdle) areaSetupModeIdle();
    if (processEvents) processEvents();
    // Set after both callbacks, which therefore still see the old sequence and slot. The sequence
    // box is not refreshed here; that takes a call to DisplayWorkSeq.
    gCurrentSequence = 1;
    gWorkAreaSlot = currentSlot = first;
}

bool DrillsEdited() {
    switch (gEditState) {
    case c_ModeNone:
    case c_ModePractice:
    case c_ModeImport:
    case c_ModePrintDrill:
    case c_ModePrintPractice: return false;
    // Every other mode edits drills, except while an imported practice is under review.
    default: return !gPractImportReview;
    }
}

namespace {

QString WorkAreaBreak() {
    // The area is tested first because the slot range below is computed from it. An empty string
    // means that nothing is broken.
    if (gCurrentWorkArea < 1 || gCurrentWorkArea > kWorkAreaCount)
        return QString("work area %1 is not one of the five").arg(gCurrentWorkArea);
    const int16_t first = WorkAreaSequenceSlot(gCurrentWorkArea, 1);
    if (gWorkAreaSlot < first || gWorkAreaSlot >= first + kSequencesPerDrill)
        return QString("slot %1 is not a slot of work area %2").arg(gWorkAreaSlot).arg(gCurrentWorkArea);
    return {};
}

QString NumberingBreak(SequenceStore& store, int16_t first) {
    const int16_t count = store.Header(first, 1);
    if (count < 0 || count > kSequencesPerDrill) return QString("the drill counts %1 sequences").arg(count);
    // A count of 0 passes without a look at any slot.
    for (int16_t k = 1; k <= count; ++k)
        if (const int16_t code = store.Header(ToInt16(first + k - 1), 0); code != k)
            return QString("sequence %1 of %2 carries the number %3").arg(k).arg(count).arg(code);
    return {};
}

}  // namespace

QString SequenceStateBreak(SequenceStore& store) {
    // The work area must hold in every mode; the checks below apply only while drills are edited,
    // and otherwise the empty text is returned.
    if (QString broken = WorkAreaBreak(); !broken.isEmpty() || !DrillsEdited()) return broken;
    const int16_t sequence = SequenceOfSlot(gWorkAreaSlot);
    if (gCurrentSequence != sequence)
        return QString("sequence %1 is current, the work area shows sequence %2").arg(gCurrentSequence).arg(sequence);
    const int16_t first = FirstSequenceSlot(gWorkAreaSlot);
    // Builds the view as DisplayWorkSeq would now, so a change of area, sequence, count or
    // language without a refresh shows up as a difference.
    const WorkSeqView named = WorkSeqIndicator(gCurrentWorkArea, sequence,
                                               ShownSequenceCount(sequence, store.Header(first, 1)), gLanguage);
    if (ShownWorkSeq() != named)
        return QString("the sequence box shows %1 of work area %2, not %3 of work area %4")
            .arg(ShownWorkSeq().count).arg(ShownWorkSeq().workArea).arg(named.count).arg(named.workArea);
    return NumberingBreak(store, first);
}

// Only reports: nothing is repaired, and the error carries the first mismatch found.
void CheckSequenceState(SequenceStore& store) {
    if (const QString broken = SequenceStateBreak(store); !broken.isEmpty())
        throw RunTimeError(51, "Internal error: the drill's sequences do not hold: " + broken);
}

int16_t SlotSequenceStore::Header(int16_t slot, int column) {
    CheckSlot(slot);
    return gFieldInts[slot][0][column];
}

void SlotSequenceStore::SetHeader(int16_t slot, int column, int16_t value) {
    CheckSlot(slot);
    gFieldInts[slot][0][column] = value;
}

void SlotSequenceStore::ClearArrays(int16_t firstSlot, int16_t lastSlot, bool withSectionHeader) {
    // The pf:: prefix is needed: without it the name would find this member function, which would
    // call itself without end.
    pf::ClearArrays(firstSlot, lastSlot, withSectionHeader);
}

void SlotSequenceStore::SetSlotModified(int16_t slot, int16_t value) {
    CheckSlot(slot);
    // The value is not stored as such; anything other than 0 marks the drill changed.
    if (value != 0) MarkDrillChanged(slot);
    else MarkDrillUnchanged(slot);
}

}  // namespace pf
