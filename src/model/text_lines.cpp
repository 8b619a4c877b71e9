/*
 * Walks one decoded string with a single position that the readers only move forward. The number
 * and long-text readers are built on ReadLine, so they share its line-end handling and its error
 * at the end of the text.
 */
#include "model/text_lines.h"

#include "model/number_text.h"
#include "core/text_codec.h"
#include "core/run_time_error.h"

#include <QFile>

namespace pf {

namespace {
RunTimeError InputPastEnd() { return RunTimeError(62, "Input past end of file"); }
}  // namespace

TextLines TextLines::FromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw RunTimeError::FileNotFound(path);
    return TextLines(DecodeFileText(file.readAll()));
}

QString TextLines::ReadLine() {
    if (AtEnd()) throw InputPastEnd();
    qsizetype end = pos_;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
    QString line = text_.mid(pos_, end - pos_);
    pos_ = end;
    // CR and LF are each optional but tested in this order, so CR LF is one line end while LF CR
    // counts as two.
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return line;
}

QChar TextLines::ReadChar() {
    if (AtEnd()) throw InputPastEnd();
    return text_[pos_++];
}

double TextLines::ReadNumberLine() { return ReadNumber(ReadLine()); }

int16_t TextLines::ReadInt16Line() { return ToInt16(ReadNumberLine()); }

// Both checks come before the position moves. A count of 0 still needs a line to pass over, so at
// the end of the text it raises 62.
QString TextLines::ReadCounted(int n) {
    if (n < 0) throw RunTimeError(5, "Invalid procedure call or argument");
    if (pos_ + n > text_.size()) throw InputPastEnd();
    QString chars = text_.mid(pos_, n);
    pos_ += n;
    // The rest of the line after the counted characters; a text may end there.
    if (n == 0 || !AtEnd()) ReadLine();
    return chars;
}

QString TextLines::ReadLongText() { return ReadCounted(ToInt32(ReadNumberLine())); }

}  // namespace pf
