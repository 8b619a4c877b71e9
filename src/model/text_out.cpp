#include "model/text_out.h"

#include "model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace pf {

namespace {

bool HasLineBreak(QStringView text) {
    for (const QChar c : text)
        if (c == u'\r' || c == u'\n') return true;
    return false;
}

}  // namespace

char16_t* TextOut::Room(qsizetype n) {
    if (used_ + n > text_.size()) text_.resize(std::max<qsizetype>(2 * text_.size(), used_ + n + 4096));
    return reinterpret_cast<char16_t*>(text_.data()) + used_;
}

void TextOut::Append(QStringView text) {
    std::memcpy(Room(text.size()), text.utf16(), size_t(text.size()) * sizeof(char16_t));
    used_ += text.size();
}

void TextOut::Int(int value) {
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits - 2, value).ptr;
    *end++ = '\r';
    *end++ = '\n';
    char16_t* out = Room(end - digits);
    std::copy(digits, end, out);
    used_ += end - digits;
}

void TextOut::Number(double value) {
    Append(PlainNumber(value));
    Empty();
}

void TextOut::Empty() { Append(u"\r\n"); }

void TextOut::Plain(const QString& value) {
    if (!HasLineBreak(value)) {
        Append(value);
    } else {
        QString line = value;
        line.replace(QLatin1String("\r\n"), QLatin1String(" "));
        line.replace('\r', ' ');
        line.replace('\n', ' ');
        Append(line);
    }
    Empty();
}

void TextOut::Long(const QString& value) {
    Int(int(value.size()));
    Append(value);
    Empty();
}

const QString& TextOut::Text() {
    text_.truncate(used_);
    return text_;
}

}  // namespace pf
