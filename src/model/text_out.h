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
    QString& Text() { return text_; }

private:
    QString text_;
};

}  // namespace pf
