#include "model/text_lines.h"

#include "model/number_text.h"
#include "platform/run_time_error.h"

#include <QFile>
#include <QStringDecoder>

namespace pf {

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five unassigned codes (kept as is).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

RunTimeError InputPastEnd() { return RunTimeError(62, "Input past end of file"); }
}  // namespace

QString DecodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

QString DecodeTextFile(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return DecodeWindows1252(bytes);
}

TextLines TextLines::FromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw RunTimeError::FileNotFound(path);
    return TextLines(DecodeTextFile(file.readAll()));
}

QString TextLines::ReadLine() {
    if (AtEnd()) throw InputPastEnd();
    qsizetype end = pos_;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
    QString line = text_.mid(pos_, end - pos_);
    pos_ = end;
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return line;
}

double TextLines::ReadNumberLine() { return ReadNumber(ReadLine()); }

int16_t TextLines::ReadInt16Line() { return ToInt16(ReadNumberLine()); }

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
