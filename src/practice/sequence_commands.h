#pragma once
// The drill-editing side of the main window's sheet: choosing a work area,
// stepping through the sequences of its drill, the sequence menu (clear the
// work area, copy, paste, insert and delete a sequence) and the two buttons
// that fill an empty sequence.
#include <QString>
#include <cstdint>

namespace pf {

// The sequence clipboard: the last sequence copied, for the whole run.
constexpr int16_t kSequenceClipboard = 112;

void WorkImg_MouseDown(int16_t index);
void DrillSequenceUpDown_DownClick();
void DrillSequenceUpDown_UpClick();
void mnuWAClear_Click();
void mnuCopySeq_Click();
void mnuPasteSeq_Click();
void mnuSeqInsert_Click();
void mnuSeqClear_Click();
void LoadDrillInSeq_Click();
void LoadTemplInSeq_Click();
// The drill template the coach picks in the template chooser; empty when cancelled.
QString ChooseDrillTemplate();
// Loads the chosen drill template (a name without its extension) into the
// current sequence of the work area; nothing when `chosen` is empty.
void LoadTemplateInSequence(const QString& chosen);

}  // namespace pf
