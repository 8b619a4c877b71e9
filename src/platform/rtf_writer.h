#pragma once
// Writing a document as RTF the way a Windows rich text box writes it, and as
// plain text.
#include <QString>

class QTextDocument;

namespace pf {

// The document as a Windows rich text box writes it.
QString WriteRtf(const QTextDocument& document);
// The plain text of a document, paragraphs and line breaks as CR LF, pictures left out.
QString DocumentPlainText(const QTextDocument& document);

}  // namespace pf
