#pragma once
// The sheet's single- and multi-line text boxes as the sheet's handlers and the
// text-format panel see them: sheet field n (tbText) and practice header box n
// (HeaderBox), their text, lock and format. A format lives in the box's sheet
// record, in the slot's (or the header's) own record, so that a later layout of
// the sheet keeps it, and on the window's control.
#include <QString>
#include <cstdint>

namespace pf {

struct TextControl;

struct SheetTextBoxRef {
    enum Kind { Field, Header } kind = Field;
    int index = 0;  // field 1..25, header box 1..36
    bool Exists() const;
};

struct TextLook {
    QString fontName;
    double size = 8;  // points
    bool bold = false, italic = false, underline = false;
    int32_t color = 0;  // 0x00BBGGRR
};

TextControl& SheetTextRecord(const SheetTextBoxRef& box);
// The text typed in the box and whether it is locked.
QString SheetBoxText(const SheetTextBoxRef& box);
bool SheetBoxLocked(const SheetTextBoxRef& box);
// True once when the user typed in the box since its text was last set (by a
// layout of the sheet or a loaded drill); asking takes the mark away.
bool TakeSheetBoxTyped(const SheetTextBoxRef& box);

TextLook ReadLook(const SheetTextBoxRef& box);
// Gives the box the look, keeps it where a later layout reads it, and marks the
// drill (in practice mode, the practice) changed.
void ApplyLook(const SheetTextBoxRef& box, const TextLook& look);
// Shows on the box the font and colour its record holds.
void ShowSheetText(const SheetTextBoxRef& box);

// Empties the 25 fields and the description, on the controls and in what the
// sheet keeps for the slot.
void ClearSheetTexts();

// A key typed on the sheet: the practice changed in practice mode, otherwise
// the shown drill sequence.
void MarkSheetTyped();

// The state line of the diagnostic trace.
void AddSheetDebugLine();

}  // namespace pf
