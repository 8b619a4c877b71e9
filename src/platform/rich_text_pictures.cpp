/*
 * Carries pictures between RTF and a QTextDocument. On the way in, InsertImage stores the bitmap
 * as a document resource under a fresh URL and puts the picture's RTF text into the character
 * format of the inserted image. On the way out, PictureRtf returns that text, and encodes a PNG
 * group when the format holds none. ParsePict reads a group just for its display, so a picture
 * that cannot be decoded is still written back whole.
 */
#include "platform/rich_text_pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>

#include <algorithm>
#include <atomic>

namespace pf {

namespace {

// The RTF text of a picture as it was read, written back unchanged.
constexpr int kRawPictProperty = QTextFormat::UserProperty + 1;

// The counter is shared by all documents, so pictures inserted into different ones get different
// names too.
QUrl NewPictureUrl() {
    static std::atomic<int> counter{0};
    return QUrl(QStringLiteral("rtfpict:%1").arg(++counter));
}

struct Picture {
    QString kind;  // "pngblip", "jpegblip", "wmetafile", "emfblip", "dibitmap", ...
    // Goal sizes are in twips, 0 when not given; scales are in percent.
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
    QByteArray data;
};

// Reads the control words and hex data at the first level of a {\pict ...} group.
Picture ParsePict(const QString& raw) {
    Picture pict;
    QByteArray hex;
    int depth = 0;
    for (int i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == '{') { ++depth; continue; }
        if (c == '}') { --depth; continue; }
        // The group's own brace makes depth 1. Nested groups have words and digits of their own,
        // which would corrupt the hex data.
        if (depth != 1) continue;
        if (c == '\\' && i + 1 < raw.size() && raw[i + 1].isLetter()) {
            int j = i + 1;
            while (j < raw.size() && raw[j].isLetter()) ++j;
            const QString word = raw.mid(i + 1, j - i - 1);
            int k = j;
            if (k < raw.size() && raw[k] == '-') ++k;
            while (k < raw.size() && raw[k].isDigit()) ++k;
            // A word without a number gives 0; PictureDisplaySize reads a scale of 0 as 100.
            const int value = raw.mid(j, k - j).toInt();
            if (word == u"picw") pict.picw = value;
            else if (word == u"pich") pict.pich = value;
            else if (word == u"picwgoal") pict.goalw = value;
            else if (word == u"pichgoal") pict.goalh = value;
            else if (word == u"picscalex") pict.scalex = value;
            else if (word == u"picscaley") pict.scaley = value;
            else if (word.endsWith(u"blip") || word == u"wmetafile" || word == u"dibitmap" ||
                     word == u"wbitmap" || word == u"macpict")
                pict.kind = word;
            // The loop's ++i follows: a delimiting space is swallowed, any other character is
            // looked at next.
            i = (k < raw.size() && raw[k] == ' ') ? k : k - 1;
        } else if (c == '\\') {
            ++i;  // a control symbol
        } else if (c.isLetterOrNumber() && c.unicode() < 0x80) {
            hex.append(char(c.unicode()));
        }
    }
    // fromHex pairs digits from the end, so an odd count would shift every byte: 89504 would
    // become 08 95 04 instead of 89 50.
    if (hex.size() % 2) hex.chop(1);
    pict.data = QByteArray::fromHex(hex);
    return pict;
}

// The size shown on screen, in pixels (15 twips a pixel).
QSizeF PictureDisplaySize(const Picture& pict, const QImage& image) {
    double w = pict.goalw > 0 ? pict.goalw / 15.0 : image.width();
    double h = pict.goalh > 0 ? pict.goalh / 15.0 : image.height();
    if (w <= 0) w = 32;
    if (h <= 0) h = 32;
    // A goal of 1440 twips is 96 pixels, and a scale of 50 makes it 48.
    w *= (pict.scalex > 0 ? pict.scalex : 100) / 100.0;
    h *= (pict.scaley > 0 ? pict.scaley : 100) / 100.0;
    return {std::max(1.0, w), std::max(1.0, h)};
}

QImage PictureImage(const Picture& pict) {
    QImage image;
    // Other kinds, and data that fails to decode, leave the image null.
    if (pict.kind == u"pngblip" || pict.kind == u"jpegblip") image = QImage::fromData(pict.data);
    if (!image.isNull()) return image;
    // A metafile or a device bitmap: a grey box keeps the place and the size.
    image = QImage(16, 16, QImage::Format_RGB32);
    image.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter painter(&image);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, 15, 15);
    return image;
}

// A picture pasted or inserted by the program: written as PNG.
QString PngPictText(const QImage& image, const QSizeF& shown) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QByteArray hex = png.toHex();
    // The line break ends the \pichgoal number; hex digits right behind it would be read as part
    // of it.
    QString text = QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\r\n")
                       .arg(image.width())
                       .arg(image.height())
                       .arg(qRound(shown.width() * 15))
                       .arg(qRound(shown.height() * 15));
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        text += QString::fromLatin1(hex.mid(i, 128));
        text += QStringLiteral("\r\n");
    }
    text += '}';
    return text;
}

void InsertImage(QTextCursor& cursor, const QImage& image, const QSizeF& size, const QString& raw,
                 const QTextCharFormat& around) {
    const QUrl url = NewPictureUrl();
    cursor.document()->addResource(QTextDocument::ImageResource, url, image);
    QTextImageFormat format;
    // Merged first, so that the name, size and raw text set below win over those of a neighbouring
    // picture.
    format.merge(around);
    format.setName(url.toString());
    format.setWidth(size.width());
    format.setHeight(size.height());
    format.setProperty(kRawPictProperty, raw);
    cursor.insertImage(format);
}

}  // namespace

void InsertPicture(QTextCursor& cursor, const QString& raw, const QTextCharFormat& around) {
    const Picture pict = ParsePict(raw);
    const QImage image = PictureImage(pict);
    InsertImage(cursor, image, PictureDisplaySize(pict, image), raw, around);
}

void InsertPastedPicture(QTextCursor cursor, const QImage& image, const QTextCharFormat& around) {
    InsertImage(cursor, image, image.size(), PngPictText(image, image.size()), around);
}

QString PictureRtf(const QTextImageFormat& image, const QTextDocument& doc) {
    const QString raw = image.property(kRawPictProperty).toString();
    // The stored text wins even if the image's width or height in the format was changed since.
    if (!raw.isEmpty()) return raw;
    const QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(image.name()));
    QImage picture = resource.value<QImage>();
    if (picture.isNull()) picture = QImage(image.name());  // an image file named by a pasted page
    if (picture.isNull()) return QString();
    // Width and height fall back separately to the picture's own.
    const QSizeF shown(image.width() > 0 ? image.width() : picture.width(),
                       image.height() > 0 ? image.height() : picture.height());
    return PngPictText(picture, shown);
}

}  // namespace pf
