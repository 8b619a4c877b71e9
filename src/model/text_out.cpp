#include "model/text_out.h"

#include "model/number_text.h"

#include <charconv>

namespace pf {

namespace {

constexpr QLatin1StringView kCrLf("\r\n");

bool HasLineBreak(QStringView text) {
    for (const QChar c : text)
        if (c == u'\r' || c == u'\n') return true;
    return false;
}

}  // namespace

void TextOut::Int(int value) {
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits - 2, value).ptr;
    *end++ = '\r';
    *end++ = '\n';
    text_.append(QLatin1StringView(digits, end - digits));
}

void TextOut::Number(double value) {
    text_ += PlainNumber(value);
    text_ += kCrLf;
}

void TextOut::Empty() { text_ += kCrLf; }

void TextOut::Plain(const QString& value) {
    if (!HasLineBreak(value)) {
        text_ += value;
    } else {
        QString line = value;
        line.replace(QLatin1String("\r\n"), QLatin1String(" "));
        line.replace('\r', ' ');
        line.replace('\n', ' ');
        text_ += line;
    }
    text_ += kCrLf;
}

void TextOut::Long(const QString& value) {
    Int(int(value.size()));
    text_ += value;
    text_ += kCrLf;
}

}  // namespace pf
