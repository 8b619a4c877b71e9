/*
 * Holds the arithmetic and the wording of the print margins, without any widgets. Margins are kept
 * in inches whatever the unit, and centimetres appear only when a value is shown or read. An arrow
 * step goes through CheckMargins before it is stored, and a typed value is clamped to a fixed
 * limit.
 */
#include "prefs/print_margins.h"

#include "core/language.h"
#include "model/number_text.h"

#include <algorithm>

namespace pf {

namespace {

constexpr float kStep = 0.25f;
constexpr float kMostInches = 30;

float ThresholdInches(int side) { return side == kMarginTop || side == kMarginLeft ? 0.25f : 0.5f; }

// In centimetres the threshold is converted: 0.25 inch gives 0.635 and 0.5 inch gives 1.27.
QString ThresholdText(int side, int16_t unit) {
    if (unit != kMarginCentimetres) return side == kMarginTop || side == kMarginLeft ? "0.25" : "0.5";
    return PlainNumber(double(ThresholdInches(side)) * 2.54);
}

struct SideWords {
    const char* french;
    const char* english;
};

// Indexed by MarginSide, so the rows must stay in the order top, left, right, lower.
const SideWords kSideWords[] = {
    {" pour la marge du haut peut ", " as a top margin could "},
    {" pour la marge de gauche peut ", " as a left margin could "},
    {" pour la marge de droite peut ", " as a right margin could "},
    {" pour la marge du bas peut ", " as a lower margin could "},
};

}  // namespace

int16_t CheckMargins(float w, float h, float left, float right, float top, float bottom) {
    const bool fits = w - 4 - left > right && left < w - 4 - right && w - right > 1 + left &&
                      h - 2 - bottom > top && bottom < h - 2 - top && h - bottom > 1 + top;
    return fits ? 1 : 0;
}

QString MarginText(float inches, int16_t unit) {
    const double shown = unit == kMarginCentimetres ? double(inches) * 2.54 : double(inches);
    return FixedLocaleNumber(shown, 2);
}

void SetDefaultMargins(MarginSet& margins) { margins.inches = {0.25f, 0.25f, 0.50f, 0.50f}; }

bool StepMargin(MarginSet& margins, int side, bool up, float pageWidth, float pageHeight) {
    // The step is tried on a copy, so a refusal leaves the caller's margins as they were.
    std::array<float, 4> proposed = margins.inches;
    proposed[side] = up ? std::min(proposed[side] + kStep, kMostInches) : std::max(proposed[side] - kStep, 0.0f);
    if (CheckMargins(pageWidth, pageHeight, proposed[kMarginLeft], proposed[kMarginRight], proposed[kMarginTop],
                     proposed[kMarginLower]) != 1)
        return false;
    margins.inches = proposed;
    return true;
}

bool MarginTooNarrow(const MarginSet& margins, int side) { return margins.inches[side] < ThresholdInches(side); }

QString NarrowMarginText(int side, int16_t unit) {
    if (gLanguage == 1)
        return "Avertissement: Une valeur plus petite que " + ThresholdText(side, unit) +
               QString::fromUtf8(kSideWords[side].french) +
               QString::fromUtf8("causer des problèmes d'impression avec certaines imprimantes.");
    return "Warning: A value smaller than " + ThresholdText(side, unit) + kSideWords[side].english +
           "cause printing problems with some printers.";
}

QString NarrowMarginTitle() {
    return gLanguage == 1 ? QString::fromUtf8("Marge trop étroite?") : QString("Margin value too small?");
}

bool TakeMarginText(MarginSet& margins, int side, const QString& text, float& shown) {
    const float limit = margins.unit == kMarginCentimetres ? 13.0f : 5.0f;
    float value = float(ReadLocaleNumber(text));
    // Noted before the clamp, which would hide it. In centimetres 14 becomes 13, is stored as
    // about 5.12 inches, and the answer is true.
    const bool clamped = value > limit || value < 0;
    value = std::clamp(value, 0.0f, limit);
    margins.inches[side] = margins.unit == kMarginCentimetres ? float(value / 2.54) : value;
    shown = value;
    return clamped;
}

}  // namespace pf
