/*
 * Keeps the four print margins consistent between the settings, the print window and the paper.
 * Settings hold whole hundredths of an inch, while the window's state in PrintRun().gPrintOptions
 * holds float inches. StoredPageMargins reads, fits and rewrites the settings, ReadMargins copies
 * its result into the window's state, and SaveMargins stores what is edited there. Checks of the
 * window's margins use gPrintPageWidth and gPrintPageHeight, so SetPrinterPage has to run before
 * them when printer, paper or orientation changes.
 */
#include "print/print_margins.h"

#include "core/language.h"
#include "model/number_text.h"
#include "model/preference_store.h"
#include "platform/printer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pf {

namespace {

constexpr float kStep = 0.25f;
constexpr float kMostInches = 30;

struct Side {
    const char* setting;
    int16_t defaultHundredths;  // first stored
    float buttonInches;         // set by the window's "Default values"
    float threshold;
    const char* french;
    const char* english;
    const char* englishTitle;
};

// Rows follow the order of PrintMarginSide, because lookups use the side as index; a row moved
// here would read and save the wrong setting.
const Side kSides[] = {
    {"PrinterTopMarg", 25, 0.25f, 0.25f, " pour la marge du haut peut ", " as a top margin could ",
     "Margin too small?"},
    {"PrinterLeftMarg", 25, 0.25f, 0.25f, " pour la marge de gauche peut ", " as a left margin could ",
     "Margin too small?"},
    {"PrinterRightMarg", 50, 0.5f, 0.5f, " pour la marge de droite peut ", " as a right margin could ",
     "Margin value too small?"},
    {"PrinterLowerMarg", 75, 0.5f, 0.5f, " pour la marge du bas peut ", " as a lower margin could ",
     "Margin value too small?"},
};

// The largest value in hundredths strictly below `limit` (not below 0), so
// that the corrected margin still passes once stored.
float BelowLimit(float limit) { return std::max(0.0f, float((std::ceil(double(limit) * 100 - 1e-3) - 1) / 100)); }

// A stored margin in hundredths: the number its text holds, rounded; the
// default when the text is no number.
int32_t StoredHundredths(const QString& text, int16_t defaultHundredths) {
    // Blanks around the number are accepted, and 24.6 becomes 25. The clamp to a million either
    // way keeps the cast to int32_t defined for huge stored numbers.
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    if (!number || !std::isfinite(value)) return defaultHundredths;
    return int32_t(std::clamp(std::nearbyint(value), -1e6, 1e6));
}

// Two margins across the same room (the width less 4 inches, or the height
// less 2): neither below 0, and together less than the room, as the arrows
// leave them. Each is first held below the room alone; when the two still
// fill it, the wider one takes what the other leaves.
void FitMarginPair(float& a, float& b, float room) {
    // BelowLimit gives 0 for a room of 0 or less, so the clamp's bounds stay in order.
    a = std::clamp(a, 0.0f, BelowLimit(room));
    b = std::clamp(b, 0.0f, BelowLimit(room));
    if (room - a > b) return;
    // With a room of 4.5, margins 5 and 3 are first held to 4.49 and 3; the first is wider and
    // becomes the largest hundredth below 1.5, which is 1.49. On a tie the second gives way.
    if (a > b) a = BelowLimit(room - b);
    else b = BelowLimit(room - a);
}

}  // namespace

// Returns a reference into the run's state, so callers write margins through it; a side other than
// top, left or right means the lower margin.
float& WindowMargin(int side) {
    PrintOptionsState& o = PrintRun().gPrintOptions;
    switch (side) {
    case kPrintTop: return o.MarginTop;
    case kPrintLeft: return o.MarginLeft;
    case kPrintRight: return o.MarginRight;
    default: return o.MarginLower;
    }
}

void ReadMargins() {
    GetOnePref(QStringLiteral("PrinterMargUnit"), PrintRun().gPrintOptions.MarginUnit, 1);
    const PageMargins stored = StoredPageMargins();
    PrintOptionsState& o = PrintRun().gPrintOptions;
    o.MarginTop = stored.top;
    o.MarginLeft = stored.left;
    o.MarginRight = stored.right;
    o.MarginLower = stored.lower;
}

void FitMarginsToPage(PageMargins& margins, float pageWidth, float pageHeight) {
    FitMarginPair(margins.left, margins.right, pageWidth - 4);
    FitMarginPair(margins.top, margins.lower, pageHeight - 2);
}

PageMargins StoredPageMargins() {
    std::array<float, 4> inches{};
    std::array<QString, 4> texts;
    for (int side = 0; side < 4; ++side) {
        const QString name = QString::fromLatin1(kSides[side].setting);
        const bool present = ReadOnePrefStr(name, texts[side]);
        if (!present) SaveOnePref(name, kSides[side].defaultHundredths);
        if (!present) texts[side] = QString::number(kSides[side].defaultHundredths);
        inches[side] = StoredHundredths(texts[side], kSides[side].defaultHundredths) / 100.0f;
    }
    // PageMargins takes left, right, top, lower, which is not the side order, so the values are
    // picked by side here and laid out by side again below.
    PageMargins margins{inches[kPrintLeft], inches[kPrintRight], inches[kPrintTop], inches[kPrintLower]};
    const PageInches page = PageSizeInches(CurrentPrinter());
    FitMarginsToPage(margins, page.width, page.height);
    const float fitted[4] = {margins.top, margins.left, margins.right, margins.lower};
    for (int side = 0; side < 4; ++side) {
        const int16_t hundredths = int16_t(std::nearbyint(fitted[side] * 100));
        // The comparison is with the stored text, so 24.6 is rewritten as 25 even when fitting
        // left the margin alone.
        if (QString::number(hundredths) != texts[side].trimmed())
            SaveOnePref(QString::fromLatin1(kSides[side].setting), hundredths);
    }
    return margins;
}

void SaveMargins() {
    SaveOnePref(QStringLiteral("PrinterMargUnit"), PrintRun().gPrintOptions.MarginUnit);
    for (int side = 0; side < 4; ++side)
        SaveOnePref(QString::fromLatin1(kSides[side].setting), int16_t(std::nearbyint(WindowMargin(side) * 100)));
}

void DefaultMargins() {
    for (int side = 0; side < 4; ++side) WindowMargin(side) = kSides[side].buttonInches;
}

// Each pair is tested from both sides in turn, and a later test sees what an earlier one
// corrected. On a width of 8.5 with unit 1, left 3 and right 2 leave 3.5 inches, so right becomes
// 1.49 and left then passes. With left 5 and right 1, right drops to 0 and left to 4.49. The
// result stays 0 after a correction, which tells the caller that values changed.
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
    // Vertically the top gives way first: 5 and 5 on a height of 11 become a top of 3.99 with the
    // lower margin kept.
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
    PrintOptionsState& o = PrintRun().gPrintOptions;
    return CheckMargins(o.MarginLeft, o.MarginRight, o.MarginTop, o.MarginLower, 1, fix,
                        PrintRun().gPrintPageWidth / kTwipsPerInch, PrintRun().gPrintPageHeight / kTwipsPerInch);
}

void SetPrinterPage() {
    const PageInches page = PageSizeInches(CurrentPrinter());
    PrintRun().gPrintPageWidth = page.width > 0 ? page.width * kTwipsPerInch : kPicturePageWidth;
    PrintRun().gPrintPageHeight = page.height > 0 ? page.height * kTwipsPerInch : kPicturePageHeight;
}

QString ShownMargin(float inches, int16_t unit) {
    // The conversion is for display alone, so switching units does not wear the stored inches down
    // by rounding; 0.5 inch is 1.27 centimetres.
    return FixedLocaleNumber(unit == 2 ? double(inches) * 2.54 : double(inches), 2);
}

bool StepWindowMargin(int side, bool up) {
    // The step is tried on a copy, so a refused one leaves the window's state untouched. On Letter
    // with right 0.5, left 3.75 cannot go to 4, since exactly 4 inches of width would remain and
    // more is required.
    PrintOptionsState o = PrintRun().gPrintOptions;
    float& margin = side == kPrintTop ? o.MarginTop : side == kPrintLeft ? o.MarginLeft
                                   : side == kPrintRight             ? o.MarginRight
                                                                     : o.MarginLower;
    margin = up ? std::min(margin + kStep, kMostInches) : std::max(margin - kStep, 0.0f);
    if (CheckMargins(o.MarginLeft, o.MarginRight, o.MarginTop, o.MarginLower, 1, false,
                     PrintRun().gPrintPageWidth / kTwipsPerInch, PrintRun().gPrintPageHeight / kTwipsPerInch) != 1)
        return false;
    WindowMargin(side) = margin;
    return true;
}

QString NarrowWarning(int side) {
    const Side& s = kSides[side];
    if (!(WindowMargin(side) < s.threshold)) return {};
    const QString threshold = PrintRun().gPrintOptions.MarginUnit == 2 ? PlainNumber(double(s.threshold) * 2.54)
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
