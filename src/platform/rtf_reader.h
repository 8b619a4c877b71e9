#pragma once
// Reading RTF as a Windows rich text box writes it (drill descriptions are
// stored that way).
//
// Supported RTF: groups, \rtf1 \ansi \ansicpg \deff, the font table (\fN
// \fcharset and names), the colour table (\redN\greenN\blueN), \f \fs \b \i \ul
// \ulnone \strike \cf \plain, \pard \par \line \tab \ql \qr \qc \qj, \'hh
// (Windows-1252), \uN with its \ucN skip count, \\ \{ \}, the common special
// characters (\~ \lquote \rquote \ldblquote \rdblquote \bullet \endash \emdash).
// Ignorable \* groups, unknown destinations and unknown control words are
// skipped. Pictures (\pict) are kept as they were written.
#include <QString>

class QTextDocument;

namespace pf {

// Replaces the document's content by the rich text. A text that does not start
// with "{\rtf" is plain text (descriptions of old drills). Damaged RTF is read
// as far as it goes.
void ReadRtf(const QString& rtf, QTextDocument& document);
// The plain text of a rich text (or of a plain text): paragraphs joined by CR LF.
QString RtfPlainText(const QString& rtf);

}  // namespace pf
