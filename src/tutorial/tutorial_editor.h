#pragma once
// What the tutorial editor does to its step tables, without its window:
// inserting and removing steps within their block of one hundred with the
// renumbering of the references, the copy slot, and the copies between the
// work steps and the two files.
#include "tutorial/tutorial_step.h"

namespace pf {

// The last step of the block of one hundred that holds `step`.
int TutBlockEnd(int step);
// A step in no use: every value cleared (the arrows' widths aside).
bool TutStepEmpty(const TutorialStep& step);

// ClearedBlockEnd: the step removed was the last of its block; nothing moved
// into its place and it stands empty.
enum class TutEditResult { Done, OutsideTable, BlockFull, ClearedBlockEnd };

// A default step after step n; the steps after it move up within the block.
// Refused when the block's last step is in use (it would be lost) or when the
// new step would stand outside steps 0..500's full blocks.
TutEditResult InsertTutStep(std::vector<TutorialStep>& steps, int n);
// Step n goes; the steps after it within the block move down and the block's
// last step becomes empty. The last step of a block has no step after it to
// take its place: it is emptied.
TutEditResult DeleteTutStep(std::vector<TutorialStep>& steps, int n);

// Step n takes the copy slot (step 0): every value, or all but the text and
// the links.
void PasteTutStep(std::vector<TutorialStep>& steps, int n, bool dimensionsOnly);

// Steps 1..500 from one table into the other (TutFile1ToWork, TutWorkToFile1,
// TutFile2ToWork); the copy slot stays.
void CopyTutSteps(const std::vector<TutorialStep>& from, std::vector<TutorialStep>& to);
void TutFile1ToWork();
void TutWorkToFile1();
void TutFile2ToWork();
// Steps 1..500 of the two tables hold the same values.
bool SameTutSteps(const std::vector<TutorialStep>& a, const std::vector<TutorialStep>& b);

}  // namespace pf
