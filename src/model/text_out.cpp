/*
 * Builds a text in a buffer that is kept larger than its content, with used_ marking where the
 * content ends. Each writer asks Room for space, fills it and moves used_ on; Text cuts off the
 * spare room.
 */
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

// Takes at least double the size, so many short writes cause few copies; an empty buffer asked for
// 13 becomes 4109. Resizing may move the text, so a pointer from Room is good only until the next
// call.
void TextOut::Grow(qsizetype n) { text_.resize(std::max<qsizetype>(2 * text_.size(), used_ + n + 4096)); }

void TextOut::Append(QStringView text) {
    std::memcpy(Room(text.size()), text.utf16(), size_t(text.size()) * sizeof(char16_t));
    used_ += text.size();
}

void TextOut::Int(int value) {
    char16_t* const out = Room(13);  // a sign, ten digits and the line end
    char16_t* p = out;
    if (value >= 0 && value < 10000) {
        // Most values of a drill: one to four digits, written as they are found.
        if (value >= 1000) *p++ = char16_t(u'0' + value / 1000);
        // The tests look at the whole value, so inner zeros are kept: 1005 gives 1, 0, 0, 5.
        if (value >= 100) *p++ = char16_t(u'0' + value / 100 % 10);
        if (value >= 10) *p++ = char16_t(u'0' + value / 10 % 10);
        *p++ = char16_t(u'0' + value % 10);
    } else {
        char digits[12];
        char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        p = std::copy(digits, end, p);
    }
    *p++ = u'\r';
    *p++ = u'\n';
    used_ += p - out;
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
        // The pair is replaced first, so that CR LF becomes one blank and not two.
        line.replace(QLatin1String("\r\n"), QLatin1String(" "));
        line.replace('\r', ' ');
        line.replace('\n', ' ');
        Append(line);
    }
    Empty();
}

void TextOut::Long(const QString& value) {
    // The length counts UTF-16 units, line-end characters included, as TextLines::ReadCounted
    // does.
    Int(int(value.size()));
    Append(value);
    Empty();
}

const QString& TextOut::Text() {
    // The returned reference is the live buffer, so later writes change it.
    text_.truncate(used_);
    return text_;
}

}  // namespace pf
