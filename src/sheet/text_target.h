#pragma once
// The active text of the sheet: at most one text field, header box, the
// description, a practice table cell in its editor, or the table's cell-size
// controls. It shows a light grey background and the text-format panel acts on
// it; leaving its control does not end the edit, only CheckTextBoxExit or
// another text becoming active does.
#include <cstdint>

namespace pf {

// 0 none (also while a rink text is typed); 1..25 sheet field n but 10 and 19;
// 10 the description; 101..136 header box n - 100; 1000 the practice table cell
// in its editor; 1001 the table's cell-size controls.
extern int16_t gTextTarget;

constexpr int32_t kActiveTextBack = 0xD7D7D7;
constexpr int32_t kInactiveTextBack = 0xFFFFFF;
constexpr int16_t kDescriptionTarget = 10;
constexpr int16_t kHeaderBoxTargetBase = 100;
constexpr int16_t kTableCellTarget = 1000;
constexpr int16_t kCellSizeTarget = 1001;

// The kind of text a target names, as the text-format panel serves it.
enum class TargetKind { RinkText, Description, Field, HeaderBox, TableCell, Nothing };
TargetKind KindOfTarget(int16_t target);

// Ends the edit of the active text, whatever it is: a table cell is written
// back into the table; every other text keeps its text in its control.
void CheckTextBoxExit();

}  // namespace pf
