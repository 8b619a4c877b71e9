#pragma once
// The buttons of the import review panel: each hands its decision to the
// waiting import through gImportAction; the conflict preview shows the bank
// drill an imported drill clashes with; two buttons end the review of an
// imported practice.
#include <cstdint>

namespace pf {

void ImpSaveDrill_Click();
void ImpSkip_Click();
void ImpStop_Click();
void ImpPrev_Click();
void ImpSeqUpDown_DownClick();
void ImpSeqUpDown_UpClick();
// index: the list's current item (-1 without a choice).
void CollectSpclList_MouseDown(int16_t index);
void ImpConflitText_Click();
void ViewConflict_Click();
void ImpPractStop_Click();
// The end of an imported practice's review: the practice kept before the
// import comes back (or none), and the mode before the import.
void LeavePracticeImportReview();
void ImpSavePractBut_Click();

}  // namespace pf
