#pragma once
// The older text form of exchange files: a plain text, one value a line, CR LF.
// Lines 1 to 3 are the signature, the kind and the format version; from
// version 2.1 on lines 4 to 9 are the count, the name, a sixth value, the
// writing program's version, the date and the time.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace pf {

class TextLines;
class TextOut;

inline const QString kTextSignature = QStringLiteral("Puckforge - Export");
inline const QString kTextKindDrill = QStringLiteral("DRILL");
inline const QString kTextKindPractice = QStringLiteral("PRACTICE");
inline const QString kTextKindTemplate = QStringLiteral("TEMPLATE");
inline const QString kTextKindPracticeTemplate = QStringLiteral("PRACTEMP");
// The version this program writes.
inline const QString kTextFormatVersion = QStringLiteral("3.1");

struct ExchangeTextHeader {
    QString signature = kTextSignature;
    QString kind;
    float version = 3.1f;   // line 3 by the leading-number rule, single precision
    int16_t count = 0;      // line 4
    QString name;           // line 5: the practice title (empty for drills)
    QString sixth;          // line 6: sections of a practice, "4" for drills
    QDateTime when;         // lines 8 and 9 when written
};

// Writes lines 1 to 9 (version "3.1", program version "4.17").
void WriteExchangeTextHeader(TextOut& out, const ExchangeTextHeader& header);
// Reads lines 1 to 3 and, for files of version 2.1 and later, lines 4 to 9;
// false when line 1 is not a signature of the form. A file that ends early
// raises "Input past end of file".
bool ReadExchangeTextHeader(TextLines& in, ExchangeTextHeader& header);

// A text for the older programs: in their single-byte code page, or in UTF-8
// when a character is not in it.
QByteArray EncodeOlderText(const QString& text);

}  // namespace pf
