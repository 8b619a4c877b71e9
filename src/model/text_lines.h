#pragma once
// Line-by-line reading of the program's text files, the way the old readers took
// them: one value a line, and "long texts" of a counted number of characters
// that may span lines. The whole file is decoded once (UTF-8, or Windows-1252
// when it is not valid UTF-8) and line ends stay in the text, so counted
// characters include the CR LF inside a text.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace pf {

class TextLines {
public:
    TextLines() = default;
    explicit TextLines(QString text) : text_(std::move(text)) {}
    // Reads and decodes the file; a missing or unreadable file raises error 53.
    static TextLines FromFile(const QString& path);

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The next line without its line end (CR LF, LF or CR); past the end of the
    // text raises "Input past end of file" (62).
    QString ReadLine();
    // Passes over the next `count` lines.
    void SkipLines(int count) {
        for (int i = 0; i < count; ++i) ReadLine();
    }
    double ReadNumberLine();  // leading-number rule
    int16_t ReadInt16Line();  // leading-number rule, halves to even, 16-bit range
    // Exactly n characters (line ends included), then the rest of that line is
    // passed over. n = 0 passes over one line.
    QString ReadCounted(int n);
    // The next character, a line end's included; past the end raises 62.
    QChar ReadChar();
    // A long text: a count line, then the counted characters.
    QString ReadLongText();

private:
    QString text_;
    qsizetype pos_ = 0;
};

}  // namespace pf
