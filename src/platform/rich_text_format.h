#pragma once
// What the RTF reader, the RTF writer and the rich text box share about a
// document: the characters that stand for line breaks and pictures, colour
// numbers, and the formats of a run as the box reports and writes them.
#include <QColor>
#include <QString>
#include <QTextCharFormat>

#include <cstdint>
#include <optional>

class QTextDocument;

namespace pf {

// A line break inside a paragraph (\line, Shift+Enter).
inline constexpr char16_t kLineSeparator = 0x2028;
// The document's place holder of a picture.
inline constexpr char16_t kObjectChar = 0xFFFC;

// Colour numbers are 0x00BBGGRR.
int32_t ColorNumber(const QColor& color);
QColor FromColorNumber(int32_t number);

// The character of a Windows-1252 byte, and the byte of a character (-1 when
// the code page lacks it).
QChar Windows1252Char(int byte);
int Windows1252Byte(QChar c);

// A run's format, falling back to the document's default font where the run
// sets none.
QString FontNameOf(const QTextCharFormat& format, const QTextDocument& document);
double PointSizeOf(const QTextCharFormat& format, const QTextDocument& document);
bool BoldOf(const QTextCharFormat& format, const QTextDocument& document);
std::optional<QColor> ColorOf(const QTextCharFormat& format);
// 0 left, 1 right, 2 centre (the box's alignment numbers), 3 justified.
int AlignmentCode(Qt::Alignment alignment);

}  // namespace pf
