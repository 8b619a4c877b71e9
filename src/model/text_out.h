#pragma once
// Writing the line-oriented texts of drills and practices: one value a line,
// CRLF line ends, a text that may hold line breaks as its length and its lines.
#include <QString>

namespace pf {

class TextOut {
public:
    void Int(int value);
    void Number(double value);  // the plain form of the number texts
    void Empty();
    // A plain text is one line: a stray line break would shift every value
    // after it, so it becomes a blank.
    void Plain(const QString& value);
    // A text that may hold line breaks: its length line, then the text.
    void Long(const QString& value);
    // The text written so far.
    const QString& Text();
    void Clear() { used_ = 0; }

private:
    // Room for n more characters at the end of the text: where they go.
    char16_t* Room(qsizetype n) {
        if (used_ + n > text_.size()) Grow(n);
        return reinterpret_cast<char16_t*>(text_.data()) + used_;
    }
    void Grow(qsizetype n);
    void Append(QStringView text);

    QString text_;  // the text in its first used_ characters, then room
    qsizetype used_ = 0;
};

}  // namespace pf
