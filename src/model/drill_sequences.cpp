#include "model/drill_sequences.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "model/drill_store.h"
#include "model/number_text.h"

namespace pf {

int16_t gCurrentWorkArea = 1;
int16_t gCurrentSequence = 1;
int16_t gWorkAreaSlot = 31;

void SelectWorkArea(int16_t workArea) { gCurrentWorkArea = workArea; }
void SelectSequence(int16_t sequence) { gCurrentSequence = sequence; }
void SelectWorkAreaSlot(int16_t slot) { gWorkAreaSlot = slot; }

void GoToSeq1(int16_t slot, int16_t& first) {
    const int r = (slot - kWorkAreaBaseSlot) % kSequencesPerDrill;  // truncates toward zero
    first = ToInt16(slot - r);
}

int16_t FirstSequenceSlot(int16_t slot) {
    int16_t first = 0;
    GoToSeq1(slot, first);
    return first;
}

int16_t WorkAreaSequenceSlot(int16_t workArea, int16_t sequence) {
    return ToInt16(9 * workArea + 21 + sequence);
}

WorkSeqView WorkSeqIndicator(int16_t currentWorkArea, int16_t currentSequence, int16_t sequenceCount,
                             int16_t language) {
    WorkSeqView view;
    for (int a = 1; a <= kWorkAreaCount; ++a) view.workImgPicture[a] = a;
    if (currentWorkArea >= 1 && currentWorkArea <= kWorkAreaCount)
        view.workImgPicture[currentWorkArea] = currentWorkArea + 5;
    if (language == 1) view.caption = QString::fromUtf8("Séq #");
    else if (language == 2) view.caption = "Seq #";
    view.count = QString::number(currentSequence) + " / " + QString::number(sequenceCount);
    return view;
}

void DisplayWorkSeq(SequenceStore& store, int16_t currentSlot,
                    const std::function<void(const WorkSeqView&)>& paint) {
    ProcTrace trace("DisplayWorkSeq");
    const int16_t first = FirstSequenceSlot(currentSlot);
    const WorkSeqView view =
        WorkSeqIndicator(gCurrentWorkArea, gCurrentSequence, store.Header(first, 1), gLanguage);
    if (paint) paint(view);
}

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
    for (int s = first; s <= first + 8; ++s) store.SetSlotModified(static_cast<int16_t>(s), 0);
    if (areaSetupModeIdle) areaSetupModeIdle();
    if (processEvents) processEvents();
    gCurrentSequence = 1;
    gWorkAreaSlot = currentSlot = first;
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
    pf::ClearArrays(firstSlot, lastSlot, withSectionHeader);
}

void SlotSequenceStore::SetSlotModified(int16_t slot, int16_t value) {
    CheckSlot(slot);
    if (value != 0) MarkDrillChanged(slot);
    else MarkDrillUnchanged(slot);
}

}  // namespace pf
