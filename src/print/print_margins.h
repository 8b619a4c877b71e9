#pragma once
// The print window's margins (gPrintOptions, in inches): read from and stored
// to the settings, shown in inches or centimetres, stepped a quarter inch at a
// time, and checked against the paper so that a printable area is left.
#include "print/print_drill.h"
#include "print/print_state.h"

#include <QString>
#include <cstdint>

namespace pf {

enum PrintMarginSide : int { kPrintTop = 0, kPrintLeft = 1, kPrintRight = 2, kPrintLower = 3 };

// The stored margins and unit into gPrintOptions (defaults 25, 25, 50, 75
// hundredths, inches), the margins brought into range (StoredPageMargins).
void ReadMargins();
// The margins brought into the range the arrows allow on a page of pageWidth
// by pageHeight inches: none below 0, and more than 4 inches of width and 2
// of height left between them. A margin in that range is kept; a pair that
// leaves too little has its wider margin narrowed to the largest hundredth
// that leaves enough.
void FitMarginsToPage(PageMargins& margins, float pageWidth, float pageHeight);
// PrinterMargUnit, then the four margins in hundredths of an inch.
void SaveMargins();
// The default button's margins: 0.25, 0.25, 0.50 and the stored default 0.75.
void DefaultMargins();

// 1 when the margins leave more than 4 units of width and 2 of height on a
// paper of pageWidth by pageHeight inches, 0 when not. With `fix` a failing
// pair is corrected to values that pass once stored in hundredths.
int16_t CheckMargins(float& left, float& right, float& top, float& lower, float unit, bool fix, float pageWidth,
                     float pageHeight);
// The check of the window's margins on the current page (gPrintPageWidth and
// gPrintPageHeight, twips).
int16_t CheckWindowMargins(bool fix);

// The paper of the current printer in its orientation, in twips, into
// gPrintPageWidth and gPrintPageHeight (Letter when the paper is unknown, so
// never 0).
void SetPrinterPage();

// Margin `side` of the window, in inches.
float& WindowMargin(int side);
// A margin as its box shows it: two decimals in the unit, computed in double.
QString ShownMargin(float inches, int16_t unit);

// One click of a margin's arrows: the margin moves a quarter inch (at most
// 30, not below 0) when the check passes; false, nothing changed, when not.
bool StepWindowMargin(int side, bool up);
// The warning of a down click when the margin is below what some printers
// need (top and left 0.25 inch, right and bottom 0.5); empty when it is not.
QString NarrowWarning(int side);
QString NarrowWarningTitle(int side);

}  // namespace pf
