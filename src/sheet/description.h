#pragma once
// The description, sheet field 10: rich text typed in the box RTF1, its
// right-button menu, its font dialog, and the Tools command that turns it into
// a ruled area for handwriting (the lines-only form) and back.
#include <QString>
#include <cstdint>

namespace pf {

// 1 when the shown description was changed and must be copied into its slot.
// Read it directly; change it through the two below.
extern int16_t gDescChanged;
void MarkDescriptionChanged();
void MarkDescriptionUnchanged();

// Marks the description changed: the practice in practice mode, only the
// description in import review, the shown drill sequence otherwise.
void RTFModified();

// The instruction shown while the description is the active text.
QString DescriptionKeysHint();
void RTF1_GotFocus();
void RTF1_Change();
void RTF1_KeyPress(int16_t KeyAscii);
void RTF1_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
void RTF1_SelChange();

void mnuRTFUndo_Click();
void mnuRTFCopy_Click();
void mnuRTFCut_Click();
void mnuRTFPaste_Click();
void mnuRtfDelete_Click();
void mnuRTFFont_Click();
void mnuDescLine_Click();

// The text of the ruled box: 800 underscores, which the box wraps into lines.
QString LinesOnlyText();

}  // namespace pf
