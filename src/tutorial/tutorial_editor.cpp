/*
 * Edits tutorial step tables held as vectors indexed by step number, with index 0 as the copy
 * slot. Inserting and deleting shift steps only up to the last index of the block, then hand the
 * shifted range to Renumber so that links follow the steps they pointed to. Both check the range
 * before changing anything, so a refused edit leaves the table as it was. Copying and comparing
 * treat a step past a table's end as an empty one.
 */
#include "tutorial/tutorial_editor.h"

namespace pf {

namespace {

constexpr int kLastReferencedStep = 499;

bool Holds(const std::vector<TutorialStep>& steps, int n) { return n >= 0 && size_t(n) < steps.size(); }

// References in steps 1..499 to steps first..last move by `by`.
void Renumber(std::vector<TutorialStep>& steps, int first, int last, int by) {
    // Starts at 1, so the copy slot keeps its links as copied, and stops early in a shorter table.
    for (int i = 1; i <= kLastReferencedStep && Holds(steps, i); ++i) {
        TutorialStep& s = steps[size_t(i)];
        // A link here is 10000 plus the step: with first 121, last 198 and by 1, 10150 becomes
        // 10151 while 10199 stays.
        if (s.NextStepInfo >= 10000 + first && s.NextStepInfo <= 10000 + last) s.NextStepInfo = int16_t(s.NextStepInfo + by);
        for (int16_t& target : s.MenuButGoTo)
            if (target >= first && target <= last) target = int16_t(target + by);
    }
}

}  // namespace

// Step 237 gives 237 - 37 + 99 = 299.
int TutBlockEnd(int step) { return step - step % 100 + 99; }

bool TutStepEmpty(const TutorialStep& step) {
    // The arrows' widths are set on every step the editor shows: they do not put a step in use.
    TutorialStep bare = step;
    bare.Line1Width = bare.Line2Width = 0;
    return bare == TutorialStep{};
}

TutEditResult InsertTutStep(std::vector<TutorialStep>& steps, int n) {
    const int m = n + 1, e = TutBlockEnd(m);
    if (n < 0 || !Holds(steps, e)) return TutEditResult::OutsideTable;
    if (!TutStepEmpty(steps[size_t(e)])) return TutEditResult::BlockFull;
    // Runs downward so that each step is copied before its place is overwritten.
    for (int j = e - 1; j >= m; --j) steps[size_t(j + 1)] = steps[size_t(j)];
    Renumber(steps, m, e - 1, +1);
    SetDefaultStep(steps[size_t(m)]);
    return TutEditResult::Done;
}

TutEditResult DeleteTutStep(std::vector<TutorialStep>& steps, int n) {
    const int e = TutBlockEnd(n);
    if (n < 0 || !Holds(steps, e)) return TutEditResult::OutsideTable;
    for (int i = n; i < e; ++i) steps[size_t(i)] = steps[size_t(i + 1)];
    // The block's last step is left empty rather than standing twice; its
    // arrows have the width the editor gives every step it shows.
    steps[size_t(e)] = TutorialStep{};
    steps[size_t(e)].Line1Width = steps[size_t(e)].Line2Width = 2;
    // Links to step n itself keep their number and so reach whatever stands there after the shift.
    Renumber(steps, n + 1, e, -1);
    return n == e ? TutEditResult::ClearedBlockEnd : TutEditResult::Done;
}

void PasteTutStep(std::vector<TutorialStep>& steps, int n, bool dimensionsOnly) {
    if (!Holds(steps, n) || steps.empty()) return;
    TutorialStep pasted = steps[0];
    if (dimensionsOnly) {
        const TutorialStep& kept = steps[size_t(n)];
        pasted.BoxText = kept.BoxText;
        pasted.MenuButVisi = kept.MenuButVisi;
        pasted.MenuButLine = kept.MenuButLine;
        pasted.MenuButGoTo = kept.MenuButGoTo;
    }
    steps[size_t(n)] = pasted;
}

void CopyTutSteps(const std::vector<TutorialStep>& from, std::vector<TutorialStep>& to) {
    // Grows only: a longer table keeps its steps beyond the copied range.
    if (to.size() < size_t(kTutFileSteps + 1)) to.resize(size_t(kTutFileSteps + 1));
    for (int i = 1; i <= kTutFileSteps; ++i) to[size_t(i)] = Holds(from, i) ? from[size_t(i)] : TutorialStep{};
}

void TutFile1ToWork() { CopyTutSteps(TutTables().gTutFile1Steps, TutTables().gTutSteps); }
void TutWorkToFile1() { CopyTutSteps(TutTables().gTutSteps, TutTables().gTutFile1Steps); }
void TutFile2ToWork() { CopyTutSteps(TutTables().gTutFile2Steps, TutTables().gTutSteps); }

bool SameTutSteps(const std::vector<TutorialStep>& a, const std::vector<TutorialStep>& b) {
    for (int i = 1; i <= kTutFileSteps; ++i) {
        const TutorialStep empty;
        const TutorialStep& x = Holds(a, i) ? a[size_t(i)] : empty;
        const TutorialStep& y = Holds(b, i) ? b[size_t(i)] : empty;
        if (!(x == y)) return false;
    }
    return true;
}

}  // namespace pf
