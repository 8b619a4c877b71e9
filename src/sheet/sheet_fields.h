#pragma once
// The event handlers of the sheet's 25 text fields (tbText) and the practice
// header's 36 boxes (HeaderBox): a box that gains the focus becomes the active
// text, each key marks the drill or the practice changed, Esc acts as a right
// press on the rink. Field 19, the description's lines-only box, asks for a new
// line spacing instead, and the single-line fields recognise the service words
// when they lose the focus.
#include <QString>
#include <cstdint>

namespace pf {

void tbText_GotFocus(int16_t Index);
void tbText_KeyPress(int16_t Index, int16_t KeyAscii);
void tbText_LostFocus(int16_t Index);
void HeaderBox_GotFocus(int16_t Index);
void HeaderBox_KeyPress(int16_t Index, int16_t KeyAscii);
void HeaderBox_LostFocus(int16_t Index);

constexpr int16_t kLeastLineSpacing = 10;
constexpr int16_t kMostLineSpacing = 30;
// An answer to a line-spacing prompt: the number it starts with, nearest whole
// number (halves to the even one), held within 10..30 however large it is.
int16_t ReadSpacingAnswer(const QString& answer);
// The prompt that asks for a new spacing of the ruled description.
void AskLineSpacing();

}  // namespace pf
