#pragma once
// Numbers as text: the one place that reads numbers from files and settings and
// writes them back.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace pf {

// The leading-number rule: leading blanks passed over, an optional sign, digits
// with at most one "." ; reading stops at the first character that cannot
// continue the number. "3,1" reads 3; an empty or non-numeric text reads 0.
double ReadNumber(QStringView text);

// A number the user typed: blanks, tabs and line ends are passed over wherever
// they stand, then the leading-number rule applies ("1 2" reads 12).
double ReadTypedNumber(QStringView text);

// A whole number as the program writes it into a line or field of its own:
// blanks around it, an optional "-", digits and nothing else. Empty optional
// for any other text and for a number outside low..high, so that a damaged
// line never reads as a number it does not hold.
std::optional<int64_t> ReadWholeNumber(QStringView text, int64_t low, int64_t high);

// A version line as the program writes it: digits with at most one "." or
// "," part ("4.17", "4"), blanks around it, nothing else.
bool IsVersionText(QStringView text);

// ReadNumber rounded into a 16-bit or 32-bit integer; false (value untouched)
// when it does not fit, where ReadInt16 / ReadInt32 would raise the overflow.
bool ReadInt16Within(QStringView text, int16_t& value);
bool ReadInt32Within(QStringView text, int32_t& value);

// Round half to even into a 16-bit or 32-bit integer; out of range raises the
// overflow run-time error (6).
int16_t ToInt16(double value);
int32_t ToInt32(double value);
// ReadNumber followed by ToInt16 / ToInt32.
int16_t ReadInt16(QStringView text);
int32_t ReadInt32(QStringView text);

// Number written into a file line or table cell: one leading blank when the
// value is 0 or more ("Str" form).
QString NumText(int value);
QString NumText(double value);       // up to 15 significant digits
QString SingleNumText(float value);  // up to 7 significant digits

// Plain forms without the leading blank: a point as decimal separator, no zero
// before the point when the magnitude is below 1, no trailing zeros.
QString PlainNumber(double value, int significantDigits = 15);
QString PlainSingle(float value);

// Decimal text of a setting: no blanks, "." as separator, shortest form that
// reads back to the same single-precision value (1234.5, 0, -5).
QString SettingNumber(float value);

// A number shown to the user with a fixed number of decimals ("0.00") in the
// user's number format, and read back in the same format (0 when it is not a
// number).
QString FixedLocaleNumber(double value, int decimals);
double ReadLocaleNumber(const QString& text);

}  // namespace pf
