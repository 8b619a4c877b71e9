/*
 * Converts between text and numbers for stored data and typed input. Most reading rests on
 * ReadNumber, which takes the leading number of a text and answers 0 when there is none; the
 * 16-bit and 32-bit readers round its result and either answer false or raise an overflow when it
 * does not fit. Most writing rests on FormatSignificant, whose notation without exponent is one
 * that ReadNumber can read back. Two functions follow the user's locale instead.
 */
#include "model/number_text.h"

#include "core/run_time_error.h"

#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace pf {

// Stops at the first character that cannot continue the number: " -12.5 m" gives -12.5, "1.2.3"
// gives 1.2 and "1E5" gives 1.
double ReadNumber(QStringView text) {
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string digits;  // short enough to stay off the heap for point lists
    if (i < n && (text[i] == '-' || text[i] == '+')) digits.push_back(char(text[i++].unicode()));
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= '0' && c <= '9') {
            digits.push_back(char(c.unicode()));
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            digits.push_back('.');
            seenPoint = true;
        } else {
            break;
        }
    }
    // Past this test digits is not empty, so its first character can be looked at.
    if (!seenDigit) return 0.0;
    // from_chars rounds correctly, as the locale reader does, at a fraction of
    // its cost; the locale reader keeps the word on what does not fit a double.
    const char* first = digits.data() + (digits[0] == '+' ? 1 : 0);
    double value = 0.0;
    if (std::from_chars(first, digits.data() + digits.size(), value).ec == std::errc()) return value;
    return QLocale::c().toDouble(QLatin1StringView(digits.data(), qsizetype(digits.size())));
}

// Strict where ReadNumber is lenient: the whole trimmed text must be digits with at most a minus
// in front. "007" gives 7, while "+5", "1.0", "-" and an empty text give nothing.
std::optional<int64_t> ReadWholeNumber(QStringView text, int64_t low, int64_t high) {
    const QStringView t = text.trimmed();
    qsizetype i = t.startsWith(u'-') ? 1 : 0;
    // With 18 digits at most, the value stays below 10^18 and the sum in the loop cannot overflow
    // 64 bits.
    if (i == t.size() || t.size() - i > 18) return std::nullopt;
    int64_t value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9') return std::nullopt;
        value = value * 10 + (t[i].unicode() - u'0');
    }
    if (t.startsWith(u'-')) value = -value;
    if (value < low || value > high) return std::nullopt;
    return value;
}

// Accepts "4", " 4.17 " and "4,1", but not "4." or ".5".
bool IsVersionText(QStringView text) {
    static const QRegularExpression version(QRegularExpression::anchoredPattern("\\s*[0-9]+([.,][0-9]+)?\\s*"));
    return version.match(text.toString()).hasMatch();
}

namespace {
template <typename Int>
bool ReadWithin(QStringView text, Int& value) {
    const double n = std::nearbyint(ReadNumber(text));
    // Written as a negated range test so that NaN would fail too. On failure value keeps what it
    // had: "40000" read as 16 bits answers false.
    if (!(n >= double(std::numeric_limits<Int>::min()) && n <= double(std::numeric_limits<Int>::max()))) return false;
    value = Int(n);
    return true;
}
}  // namespace

bool ReadInt16Within(QStringView text, int16_t& value) { return ReadWithin(text, value); }
bool ReadInt32Within(QStringView text, int32_t& value) { return ReadWithin(text, value); }

// Blanks are taken out everywhere, so "1 234" gives 1234 where ReadNumber alone would stop at 1.
double ReadTypedNumber(QStringView text) {
    QString packed;
    packed.reserve(text.size());
    for (QChar c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') packed += c;
    return ReadNumber(packed);
}

QString FixedLocaleNumber(double value, int decimals) { return QLocale().toString(value, 'f', decimals); }

// The whole text must be a number in the user's locale; trailing words give 0, not the leading
// number.
double ReadLocaleNumber(const QString& text) {
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    return ok ? value : 0.0;
}

namespace {
template <typename Int>
Int RoundToInt(double value) {
    // NaN needs its own test, because both range comparisons below are false for it.
    if (std::isnan(value)) throw RunTimeError::Overflow();
    // Rounding comes before the range test: for 16 bits 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and raises.
    const double rounded = std::nearbyint(value);  // default mode: halves to even
    if (rounded < double(std::numeric_limits<Int>::min()) ||
        rounded > double(std::numeric_limits<Int>::max()))
        throw RunTimeError::Overflow();
    return Int(rounded);
}

// Decimal text with up to `digits` significant digits, trailing zeros removed,
// no zero before the point. Always in fixed notation: the leading-number rule
// reads no exponent, so "1E-08" would come back as 1.
QString FormatSignificant(double value, int digits) {
    if (value == 0.0 || !std::isfinite(value)) return "0";
    // [-]d.dddde[+-]xx, independent of the user's locale: the exponent after rounding
    const QString mantissaAndExp = QString::number(value, 'e', digits - 1);
    const qsizetype ePos = mantissaAndExp.indexOf('e');
    const int exponent = mantissaAndExp.mid(ePos + 1).toInt();
    // 123456 at 3 digits is "1.23e+05": the figures "123" get 5 - 2 = 3 zeros and give "123000".
    if (exponent >= digits) {
        // The rounded figures, then zeros up to the point.
        QString figures = mantissaAndExp.left(ePos);
        const bool negative = figures.startsWith('-');
        figures.remove('-');
        figures.remove('.');
        return (negative ? "-" : "") + figures + QString(exponent - (digits - 1), '0');
    }
    // 0.05 at 7 digits has exponent -2, so 8 decimals give "0.05000000", which is trimmed to
    // ".05".
    const int decimals = std::max(0, digits - 1 - exponent);
    QString fixed = QString::number(value, 'f', decimals);
    // Zeros are cut only after a point; without this test "100" would shrink to "1".
    if (fixed.contains('.')) {
        while (fixed.endsWith('0')) fixed.chop(1);
        if (fixed.endsWith('.')) fixed.chop(1);
    }
    if (fixed.startsWith("0.")) fixed.remove(0, 1);
    else if (fixed.startsWith("-0.")) fixed.remove(1, 1);
    if (fixed == "-0") fixed = "0";
    return fixed;
}

// The blank holds the place of a minus sign, so 5 becomes " 5"; ReadNumber skips it.
QString WithSignPlace(const QString& plain, bool negative) {
    return negative ? plain : " " + plain;
}
}  // namespace

int16_t ToInt16(double value) { return RoundToInt<int16_t>(value); }
int32_t ToInt32(double value) { return RoundToInt<int32_t>(value); }
int16_t ReadInt16(QStringView text) { return ToInt16(ReadNumber(text)); }
int32_t ReadInt32(QStringView text) { return ToInt32(ReadNumber(text)); }

QString NumText(int value) { return WithSignPlace(QString::number(value), value < 0); }

// 15 digits hide the binary remainder of a double: 0.1 + 0.2 is written " .3".
QString NumText(double value) { return WithSignPlace(PlainNumber(value, 15), value < 0); }

QString SingleNumText(float value) { return WithSignPlace(PlainSingle(value), value < 0); }

QString PlainNumber(double value, int significantDigits) {
    return FormatSignificant(value, significantDigits);
}

// 7 digits suit single precision: 0.1f, widened to 0.10000000149, is written ".1".
QString PlainSingle(float value) { return FormatSignificant(double(value), 7); }

QString SettingNumber(float value) {
    if (value == 0.0f || !std::isfinite(value)) return "0";
    // The shortest fixed form that reads back to the same single-precision value.
    char buffer[64];
    // 64 characters are enough for any finite float in fixed form: the largest has 39 digits
    // before the point. Unlike PlainSingle, the zero before the point stays, as in "0.5".
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, qsizetype(written.ptr - buffer));
}

}  // namespace pf
