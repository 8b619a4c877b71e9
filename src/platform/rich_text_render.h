#pragma once
// A rich text drawn without a window: the stored font names shown through the
// program's installed faces, and the format-range drawing into a rectangle that
// the rich text box and the printed pages share.
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QTextDocument;

namespace pf {

// Maps a stored font name to the installed font that shows it (the program's
// font alias table, CheckFontName). The stored name stays in the text; the
// resolved one is only the face used. Empty function: names as stored.
using FontResolver = std::function<QString(const QString&)>;
void SetRichTextFontResolver(FontResolver resolver);
// The face the resolver gives for a name, "" when it gives none or the same.
QString ResolvedFace(const QString& name);

// Gives each stored font name of the document its installed face as a fallback.
void ResolveDocumentFonts(QTextDocument& document);

// Draws the document laid out to the rectangle's width, in painter units, and
// nothing outside the rectangle: pictures larger than it made smaller to fit
// it, whole lines of text only, the first line that does not fit ending the
// text (one format-range call of the Windows box); a picture's line that does
// not fit is cut at the rectangle's bottom.
void FormatRange(QPainter& painter, const QTextDocument& document, const QRectF& rect);

// The same for a rich text (RTF, or a plain text) drawn on a painter whose
// units are twips: fonts keep their sizes in points.
void FormatRangeTwips(QPainter& painter, const QString& rtf, const QRectF& rect);

}  // namespace pf
