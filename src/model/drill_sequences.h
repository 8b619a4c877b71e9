#pragma once
// Drill sequences: a work area is a run of nine slots, one per sequence; the
// slot arithmetic of work areas and sequences, the sequence indicator on the
// toolbar, the count of sequences and the clearing of a work area.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace pf {

constexpr int16_t kWorkAreaBaseSlot = 31;  // first slot of work area 1
constexpr int16_t kWorkAreaCount = 5;
constexpr int16_t kSequencesPerDrill = 9;

// Read these directly; change them only through the Select functions.
extern int16_t gCurrentWorkArea;  // 1..5
extern int16_t gCurrentSequence;  // 1..9
extern int16_t gWorkAreaSlot;     // slot shown in drill editing
void SelectWorkArea(int16_t workArea);
void SelectSequence(int16_t sequence);
void SelectWorkAreaSlot(int16_t slot);

// The slot of sequence 1 of the drill that slot belongs to (groups of nine
// counted from slot 31; the remainder keeps the sign of slot - 31).
void GoToSeq1(int16_t slot, int16_t& first);
int16_t FirstSequenceSlot(int16_t slot);
// Slot of sequence s (1..9) of work area n (1..5): 9n + 21 + s.
int16_t WorkAreaSequenceSlot(int16_t workArea, int16_t sequence);
// The place of slot in its drill: 1 for the first slot of its group of nine.
int16_t SequenceOfSlot(int16_t slot);

// What the drill store offers the sequence procedures.
class SequenceStore {
public:
    virtual ~SequenceStore() = default;
    virtual int16_t Header(int16_t slot, int column) = 0;  // SlotHeader
    virtual void SetHeader(int16_t slot, int column, int16_t value) = 0;
    virtual void ClearArrays(int16_t firstSlot, int16_t lastSlot, bool withSectionHeader) = 0;
    virtual void SetSlotModified(int16_t slot, int16_t value) = 0;  // gSlotModified
};
// The drill store's own slots.
class SlotSequenceStore : public SequenceStore {
public:
    int16_t Header(int16_t slot, int column) override;
    void SetHeader(int16_t slot, int column, int16_t value) override;
    void ClearArrays(int16_t firstSlot, int16_t lastSlot, bool withSectionHeader) override;
    void SetSlotModified(int16_t slot, int16_t value) override;
};

// The toolbar's work-area pictures and sequence indicator.
struct WorkSeqView {
    std::array<int16_t, kWorkAreaCount + 1> workImgPicture{};  // WorkButImgList picture of WorkImg 1..5
    QString caption;  // "Séq #" / "Seq #", above
    QString count;    // "n / m"
    int16_t workArea = 0, sequence = 0, sequences = 0;  // what it names
    bool operator==(const WorkSeqView&) const = default;
};
WorkSeqView WorkSeqIndicator(int16_t currentWorkArea, int16_t currentSequence, int16_t sequenceCount,
                             int16_t language);
// The count the indicator shows for the sequence shown of a drill of
// `sequences`: a new empty sequence after the last counts as the one being made.
int16_t ShownSequenceCount(int16_t sequence, int16_t sequences);
// Computes the indicator of the drill in slot's group for the current globals,
// hands it to the window's painter and keeps it as the one shown.
void DisplayWorkSeq(SequenceStore& store, int16_t drillSlot,
                    const std::function<void(const WorkSeqView&)>& paint);
// The indicator painted last (an empty view before the first).
const WorkSeqView& ShownWorkSeq();

// Keeps the drill's count of sequences at least the sequence just filled
// (gCurrentSequence) in slot, then redraws the indicator.
void SetNumberOfSeqs(int16_t slot, SequenceStore& store, int16_t currentSequence, int16_t currentSlot,
                     const std::function<void(const WorkSeqView&)>& paint = {});

// Which sequences of the work area ClearWA empties.
enum class ClearedSequences { AllButFirst, AllNine };

// Empties sequences of the current work area, clears the modified flags of
// all nine and returns to sequence 1 in the idle mode. currentSlot and
// workAreaSlot are gCurrentSlot and gWorkAreaSlot.
void ClearWA(ClearedSequences cleared, SequenceStore& store, int16_t& currentSlot,
             const std::function<void()>& areaSetupModeIdle, const std::function<void()>& processEvents);

// Whether the window edits a work area's drill: every state but practice mode,
// an import review, printing and the state before the first mode request.
bool DrillsEdited();

// What breaks the sequence state, empty when it holds. Always: the current
// work area is one of the five and the work area's slot one of its slots.
// While drills are edited also: the current sequence is that slot's place in
// its drill, the indicator names that sequence of the current work area with
// its shown count, and the drill's sequences 1..count carry their numbers.
QString SequenceStateBreak(SequenceStore& store);
// Raises a run-time error (51, internal error) naming the rule broken: the
// commands that change the state keep it, so a break is the program's fault.
void CheckSequenceState(SequenceStore& store);

}  // namespace pf
