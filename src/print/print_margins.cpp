#include "print/print_margins.h"

#include "core/globals.h"
#include "model/number_text.h"
#include "model/preference_store.h"
#include "platform/printer.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

constexpr float kStep = 0.25f;
constexpr float kMostInches = 30;

struct Side {
    const char* setting;
    int16_t defaultHundredths;
    float threshold;
    const char* french;
    const char* english;
    const char* englishTitle;
};

const Side kSides[] = {
    {"PrinterTopMarg", 25, 0.25f, " pour la marge du haut peut ", " as a top margin could ", "Margin too small?"},
    {"PrinterLeftMarg", 25, 0.25f, " pour la marge de gauche peut ", " as a left margin could ", "Margin too small?"},
    {"PrinterRightMarg", 50, 0.5f, " pour la marge de droite peut ", " as a right margin could ",
     "Margin value too small?"},
    {"PrinterLowerMarg", 75, 0.5f, " pour la marge du bas peut ", " as a lower margin could ",
     "Margin value too small?"},
};

// The largest value in hundredths strictly below `limit` (not below 0), so
// that the corrected margin still passes once stored.
float BelowLimit(float limit) { return std::max(0.0f, float((std::ceil(double(limit) * 100 - 1e-3) - 1) / 100)); }

}  // namespace

float& WindowMargin(int side) {
    PrintOptionsState& o = gPrintOptions;
    switch (side) {
    case kPrintTop: return o.MarginTop;
    case kPrintLeft: return o.MarginLeft;
    case kPrintRight: return o.MarginRight;
    default: return o.MarginLower;
    }
}

void ReadMargins() {
    GetOnePref(QStringLiteral("PrinterMargUnit"), gPrintOptions.MarginUnit, 1);
    for (int side = 0; side < 4; ++side) {
        int16_t value = kSides[side].defaultHundredths;
        GetOnePref(QString::fromLatin1(kSides[side].setting), value, kSides[side].defaultHundredths);
        WindowMargin(side) = value / 100.0f;
    }
}

void SaveMargins() {
    SaveOnePref(QStringLiteral("PrinterMargUnit"), gPrintOptions.MarginUnit);
    for (int side = 0; side < 4; ++side)
        SaveOnePref(QString::fromLatin1(kSides[side].setting), int16_t(std::nearbyint(WindowMargin(side) * 100)));
}

void DefaultMargins() {
    for (int side = 0; side < 4; ++side) WindowMargin(side) = kSides[side].defaultHundredths / 100.0f;
}

int16_t CheckMargins(float& left, float& right, float& top, float& lower, float unit, bool fix, float pageWidth,
                     float pageHeight) {
    const float w = pageWidth, h = pageHeight, u = unit;
    int16_t result = 1;
    if (w - 4 * u - left <= right) {
        result = 0;
        if (fix) right = BelowLimit(w - 4 * u - left);
    }
    if (w - 4 * u - right <= left) {
        result = 0;
        if (fix) left = BelowLimit(w - 4 * u - right);
    }
    if (w - right <= u + left) {
        result = 0;
        if (fix) {
            if (left < w / 2) right = BelowLimit(w - left - 4 * u);
            else left = BelowLimit(w - right - 4 * u);
        }
    }
    if (h - 2 * u - lower <= top) {
        result = 0;
        if (fix) top = BelowLimit(h - lower - 2 * u);
    }
    if (h - 2 * u - top <= lower) {
        result = 0;
        if (fix) lower = BelowLimit(h - top - 2 * u);
    }
    if (h - lower <= u + top) {
        result = 0;
        if (fix) {
            if (top < h / 2) lower = BelowLimit(h - top - 2 * u);
            else top = BelowLimit(h - lower - 2 * u);
        }
    }
    return result;
}

int16_t CheckWindowMargins(bool fix) {
    PrintOptionsState& o = gPrintOptions;
    return CheckMargins(o.MarginLeft, o.MarginRight, o.MarginTop, o.MarginLower, 1, fix,
                        gPrintPageWidth / kTwipsPerInch, gPrintPageHeight / kTwipsPerInch);
}

void SetPrinterPage() {
    const PageInches page = PageSizeInches(CurrentPrinter());
    gPrintPageWidth = page.width > 0 ? page.width * kTwipsPerInch : kPicturePageWidth;
    gPrintPageHeight = page.height > 0 ? page.height * kTwipsPerInch : kPicturePageHeight;
}

QString ShownMargin(float inches, int16_t unit) {
    return FixedLocaleNumber(unit == 2 ? double(inches) * 2.54 : double(inches), 2);
}

bool StepWindowMargin(int side, bool up) {
    PrintOptionsState o = gPrintOptions;
    float& margin = side == kPrintTop ? o.MarginTop : side == kPrintLeft ? o.MarginLeft
                                   : side == kPrintRight             ? o.MarginRight
                                                                     : o.MarginLower;
    margin = up ? std::min(margin + kStep, kMostInches) : std::max(margin - kStep, 0.0f);
    if (CheckMargins(o.MarginLeft, o.MarginRight, o.MarginTop, o.MarginLower, 1, false,
                     gPrintPageWidth / kTwipsPerInch, gPrintPageHeight / kTwipsPerInch) != 1)
        return false;
    WindowMargin(side) = margin;
    return true;
}

QString NarrowWarning(int side) {
    const Side& s = kSides[side];
    if (!(WindowMargin(side) < s.threshold)) return {};
    const QString threshold = gPrintOptions.MarginUnit == 2 ? PlainNumber(double(s.threshold) * 2.54)
                                                            : QString(s.threshold < 0.3f ? "0.25" : "0.5");
    if (gLanguage == 1)
        return "Avertissement: Une valeur plus petite que " + threshold + QString::fromUtf8(s.french) +
               QString::fromUtf8("causer des problèmes d'impression avec certaines imprimantes.");
    return "Warning: A value smaller than " + threshold + s.english + "cause printing problems with some printers.";
}

QString NarrowWarningTitle(int side) {
    return gLanguage == 1 ? QString::fromUtf8("Marge trop étroite?") : QString::fromLatin1(kSides[side].englishTitle);
}

}  // namespace pf
