#pragma once
// Pictures in a rich text: a {\pict ...} group read from RTF is kept as it was
// written and shown as its picture (PNG and JPEG) or as a grey box of its size
// (metafiles, bitmaps); a picture pasted into the box is written as PNG.
#include <QString>

class QImage;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;
class QTextImageFormat;

namespace pf {

// Inserts the picture of the RTF group `raw` ("{\pict ...}") at the cursor.
void InsertPicture(QTextCursor& cursor, const QString& raw, const QTextCharFormat& around);
// Inserts a pasted picture at the cursor, shown at its own size.
void InsertPastedPicture(QTextCursor cursor, const QImage& image, const QTextCharFormat& around);
// The RTF group of a picture of the document: the group it was read from, or a
// PNG group for a picture pasted or named by a pasted page. Empty when the
// picture cannot be found.
QString PictureRtf(const QTextImageFormat& image, const QTextDocument& document);

}  // namespace pf
