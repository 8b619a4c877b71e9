#pragma once
// The print margins as the preferences window edits them: four margins in
// inches, shown in inches or centimetres, changed a quarter inch at a time and
// checked against the page of the current printer.
#include <QString>
#include <array>
#include <cstdint>

namespace pf {

enum MarginSide : int { kMarginTop = 0, kMarginLeft = 1, kMarginRight = 2, kMarginLower = 3 };
constexpr int16_t kMarginInches = 1;
constexpr int16_t kMarginCentimetres = 2;

struct MarginSet {
    // Indexed by MarginSide: top, left, right, bottom, in inches.
    std::array<float, 4> inches{};
    int16_t unit = kMarginInches;
};

// 1 when the margins leave more than 4 inches of printable width and more than
// 2 inches of printable height on a page of width w and height h (inches).
int16_t CheckMargins(float w, float h, float left, float right, float top, float bottom);

// A margin as its box shows it: "0.00" in the unit, in the user's format.
QString MarginText(float inches, int16_t unit);
// The margins of the default button: 0.25, 0.25, 0.50, 0.50 inch.
void SetDefaultMargins(MarginSet& margins);

// The margin of one side raised or lowered a quarter inch (at most 30 inches,
// not below 0) when the page still fits; false, and the margin unchanged, when
// the check refused it.
bool StepMargin(MarginSet& margins, int side, bool up, float pageWidth, float pageHeight);
// True when the margin of that side is below the threshold some printers need.
bool MarginTooNarrow(const MarginSet& margins, int side);
// The warning about a narrow margin in the current language: text and title.
QString NarrowMarginText(int side, int16_t unit);
QString NarrowMarginTitle();

// The value of a box that is left: clamped to 5 inches or 13 centimetres and
// to 0 (true when it had to be clamped); the side's margin takes it.
bool TakeMarginText(MarginSet& margins, int side, const QString& text, float& shown);

}  // namespace pf
