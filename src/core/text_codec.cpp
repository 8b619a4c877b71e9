#include "core/text_codec.h"

#include <QStringDecoder>

namespace pf {

namespace {
// 0x80..0x9F of Windows-1252; the rest of the code page is Latin-1. Unassigned
// positions keep their Latin-1 control character.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}  // namespace

QString DecodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b <= 0x9F) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

bool EncodeWindows1252(const QString& text, QByteArray& bytes) {
    bytes.resize(text.size());
    char* out = bytes.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        int b = u <= 0xFF && !(u >= 0x80 && u <= 0x9F && kHighControls[u - 0x80] != u) ? u : -1;
        for (int i = 0; b < 0 && i < 32; ++i)
            if (kHighControls[i] == u) b = 0x80 + i;
        if (b < 0) return false;
        *out++ = char(b);
    }
    return true;
}

namespace {
bool DecodeUtf8(QByteArrayView bytes, QString& text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8(bytes);
    return !utf8.hasError();
}
}  // namespace

void DecodeFileTextInto(const QByteArray& bytes, QString& text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // UTF-8 takes a byte at least for each UTF-16 unit.
    text.resize(bytes.size());
    const QChar* end = utf8.appendToBuffer(text.data(), bytes);
    if (utf8.hasError()) text = DecodeFileText(bytes);
    else text.truncate(end - text.constData());
}

QString DecodeFileText(const QByteArray& bytes) {
    QString text;
    if (DecodeUtf8(bytes, text)) return text;
    // Line by line: a file the program rewrote may still hold lines an older
    // version wrote in Windows-1252. Line ends are single bytes in both.
    text.clear();
    text.reserve(bytes.size());
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        const QByteArrayView line(bytes.constData() + start, end - start);
        QString decoded;
        text += DecodeUtf8(line, decoded) ? decoded : DecodeWindows1252(line.toByteArray());
        if (end < bytes.size()) text += QChar(bytes[end]);
        start = end + 1;
    }
    return text;
}

QByteArray EncodeFileText(const QString& text) { return text.toUtf8(); }

}  // namespace pf
