#include "model/rink_info_ranges.h"

#include "core/run_time_error.h"
#include "model/drill_store.h"
#include "model/number_text.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

constexpr int kInfoSurfaceCode = 16;

bool Within(double value, double low, double high) { return std::isfinite(value) && value >= low && value <= high; }
bool Within(const QString& text, double low, double high) { return Within(ReadNumber(text), low, high); }

// The value of an options item up to its "/", as the options reader takes
// it; nothing when the key or its "/" is missing (the reader's default).
bool OptionValue(const QString& options, const QString& key, double& value) {
    const qsizetype at = options.indexOf(key);
    if (at < 0) return false;
    const qsizetype valueAt = at + key.size();
    const qsizetype slash = options.indexOf(u'/', valueAt);
    if (slash < 0) return false;
    value = ReadNumber(QStringView(options).mid(valueAt, slash - valueAt));
    return true;
}

struct OptionRange {
    const char* key;
    double low, high;
};
// The options of more than one character; the others are one digit each.
const OptionRange kOptionRanges[] = {
    {"xReScale=", 0, kRinkScaleLimit},
    {"LignesAntiJeuDistanc=", 0, 100},
    {"LignesColor=", 0, 0xFFFFFF},
    {"SurfaceColor=", 0, 0xFFFFFF},
};

QString OptionsOutOfRange(const std::array<QString, 31>& info) {
    const QString& options = info[kInfoOptions];
    if (ReadNumber(options) == 0.0 && options.size() >= 12) {
        for (const OptionRange& range : kOptionRanges) {
            double value = 0;
            if (OptionValue(options, QString::fromLatin1(range.key), value) && !Within(value, range.low, range.high))
                return QString::fromLatin1(range.key);
        }
        return QString();
    }
    // An older record keeps its scale as the number of item 27 (0 when it
    // has none).
    return Within(ReadNumber(options), 0, kRinkScaleLimit) ? QString() : QStringLiteral("item 27 (the scale)");
}

// Whether a record of the older form without a scale of its own (item 27 not
// an options text and 0) has one within range from its box and layout widths,
// as the options reader derives it; asked once every number is in its range.
bool OlderScaleInRange(const std::array<QString, 31>& info) {
    const QString& options = info[kInfoOptions];
    if (ReadNumber(options) != 0.0 || options.size() >= 12) return true;
    const double scale =
        ReadNumber(info[kInfoBoxWidth]) / std::max<int>(ToInt16(ReadNumber(info[kInfoRescaleWidth])), 2);
    return Within(scale, 0, kRinkScaleLimit);
}

}  // namespace

QString RinkInfoOutOfRange(const std::array<QString, 31>& info) {
    for (int item : {kInfoBoxWidth, kInfoBoxHeight, kInfoRescaleWidth, kInfoRescaleHeight})
        if (!Within(info[item], 0, kRinkCoordinateLimit)) return QString("item %1").arg(item);
    for (int item : {kInfoBoxLeft, kInfoBoxTop, kInfoLeftGoalX, kInfoLeftGoalY, kInfoRightGoalX, kInfoRightGoalY,
                     kInfoLogoX, kInfoLogoY})
        if (!Within(info[item], -kRinkCoordinateLimit, kRinkCoordinateLimit)) return QString("item %1").arg(item);
    for (int item : {int(kInfoSurfaceCode), int(kInfoTemplateHeight), int(kInfoLogoState)})
        if (int16_t whole = 0; !ReadInt16Within(info[item], whole)) return QString("item %1").arg(item);
    return OptionsOutOfRange(info);
}

bool RinkInfoInRange(const std::array<QString, 31>& info) {
    return RinkInfoOutOfRange(info).isEmpty() && OlderScaleInRange(info);
}

void RequireRinkInfoInRange(const std::array<QString, 31>& info) {
    if (!RinkInfoInRange(info)) throw RunTimeError::Overflow();
}

}  // namespace pf
