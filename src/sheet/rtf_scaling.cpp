#include "sheet/rtf_scaling.h"

#include "core/call_trace.h"
#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pf {

namespace {

// Scaled values beyond what a rich text box takes are held at its largest.
constexpr double kLargestFontHalfPoints = 32767;

qsizetype DigitRunEnd(const QString& text, qsizetype from) {
    qsizetype end = from;
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 0x80) ++end;
    return end;
}

QString AtLeastTwoDigits(int64_t value) {
    return value < 10 ? QStringLiteral("0%1").arg(value) : QString::number(value);
}

// The goal number times the factor, nearest whole number, halves to the even one.
int64_t ScaledGoal(double goal, float factor) {
    const double scaled = std::nearbyint(double(float(goal) * factor));
    constexpr double most = std::numeric_limits<int32_t>::max();
    return int64_t(std::clamp(scaled, -most, most));
}

// Rewrites the number after the goal keyword at `keyword`. Blanks and line
// breaks between the number and a following control word are dropped; any
// other text after the number (the picture's data) is kept as it is. A goal
// with no number, or no backslash after it, is left alone.
void ScaleGoalAt(QString& rtf, qsizetype keyword, float factor) {
    const qsizetype numberStart = keyword + 8;
    const qsizetype backslash = rtf.indexOf('\\', keyword + 7);
    if (backslash < 0) return;
    qsizetype numberEnd = numberStart;
    while (numberEnd < rtf.size() && rtf[numberEnd].isSpace()) ++numberEnd;
    if (numberEnd < rtf.size() && rtf[numberEnd] == '-') ++numberEnd;
    const qsizetype digitsStart = numberEnd;
    numberEnd = DigitRunEnd(rtf, numberEnd);
    if (numberEnd == digitsStart) return;
    const double goal = std::nearbyint(ReadNumber(QStringView(rtf).mid(numberStart, numberEnd - numberStart)));
    if (goal == 100) return;
    qsizetype restStart = numberEnd;
    while (restStart < backslash && rtf[restStart].isSpace()) ++restStart;
    if (restStart != backslash) restStart = numberEnd;
    rtf = rtf.left(numberStart) + QString::number(ScaledGoal(goal, factor)) + rtf.mid(restStart);
}

}  // namespace

void ScaleRTFFont(float factor, QString& rtf) {
    ProcTrace trace("ScaleRTFFont");
    const QString keyword = QStringLiteral("\\fs");
    qsizetype p = rtf.indexOf(keyword);
    while (p >= 0) {
        const qsizetype q = p + 3;
        const qsizetype end = DigitRunEnd(rtf, q);
        const double v = end > q ? rtf.mid(q, end - q).toDouble() : 0;
        if (v != 0) {
            double w = double(float(v) * factor);
            w = std::clamp(w, 3.0, kLargestFontHalfPoints);
            rtf.replace(q, end - q, AtLeastTwoDigits(int64_t(std::nearbyint(w))));
        }
        p = rtf.indexOf(keyword, q);
    }
}

void ScaleRTFImages(float factor, QString& rtf) {
    ProcTrace trace("ScaleRTFImages");
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = rtf.indexOf(QStringLiteral("pict"), from);
        if (p < 0) return;
        const qsizetype w = rtf.indexOf(QStringLiteral("picwgoal"), p + 3);
        if (w >= 0) ScaleGoalAt(rtf, w, factor);
        const qsizetype h = rtf.indexOf(QStringLiteral("pichgoal"), w >= 0 ? w + 7 : p + 3);
        if (h >= 0) ScaleGoalAt(rtf, h, factor);
        from = h >= 0 ? h + 8 : p + 4;
    }
}

void ScaleRTFContent(float factor, QString& rtf) {
    ProcTrace trace("ScaleRTFContent");
    ScaleRTFFont(factor, rtf);
    ScaleRTFImages(factor, rtf);
}

}  // namespace pf
