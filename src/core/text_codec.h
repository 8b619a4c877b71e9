#pragma once
// How data files are decoded and encoded: written as UTF-8; read as UTF-8 when
// the bytes are valid UTF-8, else line by line, each line as UTF-8 where it is
// valid and as Windows-1252 otherwise (lines of older versions).
#include <QByteArray>
#include <QString>

namespace pf {

QString DecodeFileText(const QByteArray& bytes);
// The same into `text`, whose memory serves again (a large text read often).
void DecodeFileTextInto(const QByteArray& bytes, QString& text);
QString DecodeWindows1252(const QByteArray& bytes);
// The text in Windows-1252 (what an older version wrote); false when a
// character is not in that code page.
bool EncodeWindows1252(const QString& text, QByteArray& bytes);
QByteArray EncodeFileText(const QString& text);

// A text of the source (UTF-8) as a QString.
inline QString U(const char* text) { return QString::fromUtf8(text); }

}  // namespace pf
