#pragma once
// The size steps of the text-format panel's up-down control: one step smaller
// or larger for the active text. A sheet text steps the number shown in the
// size box between fixed limits; the rink text steps to the next size its font
// really takes on screen.
#include <QString>
#include <optional>

namespace pf {

// The sheet texts' step from the size shown: down 1 point below 9, 2 from 9 up,
// refused at 1 or less; up 2 points, refused at 48 or more. No value: refused.
std::optional<double> SheetSizeStep(double shown, bool up);
// The size applied for the number now shown: the nearest whole number (halves
// to the even one), at least 2 points, at most what a text box takes.
int AppliedSheetSize(double shown);
// A size as the size box shows it: plain decimal, no trailing zeros.
QString SizeBoxText(double size);

void UpDown1_DownClick();
void UpDown1_UpClick();

}  // namespace pf
