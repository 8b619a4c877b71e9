#include "platform/rich_text_render.h"

#include "platform/rich_text_format.h"
#include "platform/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QUrl>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace pf {

namespace {

void ForgetLaidOutTexts();

FontResolver& Resolver() {
    static FontResolver resolver;
    return resolver;
}

// Twips per pixel of the layout device: a 96-dpi picture, as the sheet is measured.
constexpr double kLayoutTwipsPerPixel = 15.0;
QPaintDevice* LayoutDevice() {
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(3780);  // 96 dpi
        img.setDotsPerMeterY(3780);
        return img;
    }();
    return &device;
}

}  // namespace

void SetRichTextFontResolver(FontResolver resolver) {
    Resolver() = std::move(resolver);
    ForgetLaidOutTexts();  // laid out in the faces of the resolver before
}

QString ResolvedFace(const QString& name) {
    if (!Resolver()) return QString();
    const QString shown = Resolver()(name);
    return shown.compare(name, Qt::CaseInsensitive) == 0 ? QString() : shown;
}

void ResolveDocumentFonts(QTextDocument& document) {
    if (!Resolver()) return;
    struct Run { int from, to; QString name, shown; };
    std::vector<Run> runs;  // gathered first: merging formats joins fragments
    QHash<QString, QString> resolved;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString name = FontNameOf(fragment.charFormat(), document);
            if (!resolved.contains(name)) resolved.insert(name, ResolvedFace(name));
            const QString shown = resolved.value(name);
            if (shown.isEmpty()) continue;
            runs.push_back({fragment.position(), fragment.position() + fragment.length(), name, shown});
        }
    for (const Run& run : runs) {
        QTextCursor cursor(&document);
        cursor.setPosition(run.from);
        cursor.setPosition(run.to, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontFamilies(QStringList{run.name, run.shown});
        cursor.mergeCharFormat(f);
    }
}

namespace {

// A copy of a document laid out to a width; `bottom` ends what is drawn of
// it: its last whole line that fits the height, or the height where a
// picture is cut.
struct LaidOutText {
    std::unique_ptr<QTextDocument> document;
    double width = 0, bottom = 0;
};

// The natural size of a picture of the document: as its format gives it, or
// the picture's own where the format gives none.
QSizeF PictureSize(const QTextImageFormat& format, const QTextDocument& document) {
    QSizeF size(format.width(), format.height());
    if (size.width() > 0 && size.height() > 0) return size;
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    QSizeF own = resource.userType() == QMetaType::QPixmap ? QSizeF(resource.value<QPixmap>().size())
                                                            : QSizeF(resource.value<QImage>().size());
    if (size.width() > 0 && own.width() > 0) return {size.width(), own.height() * size.width() / own.width()};
    if (size.height() > 0 && own.height() > 0) return {own.width() * size.height() / own.height(), size.height()};
    return own;
}

// Every picture larger than the rectangle made smaller, its proportions kept,
// to the rectangle's width and to its height less the line's descent below
// the picture: each picture then fits a line of the rectangle, and what
// follows it has a place below.
void FitPicturesTo(QTextDocument& document, const QSizeF& size) {
    struct Fit { int from, to; QTextImageFormat format; };
    std::vector<Fit> fits;  // gathered first: changing a format joins fragments
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QSizeF natural = PictureSize(format, document);
            if (natural.width() <= 0 || natural.height() <= 0) continue;
            QFont font = format.font().resolve(document.defaultFont());
            const double descent = QFontMetricsF(font, document.documentLayout()->paintDevice()).descent();
            const double room = std::max(1.0, size.height() - descent - 1);
            const double k = std::min({1.0, size.width() / natural.width(), room / natural.height()});
            if (k >= 1) continue;
            format.setWidth(natural.width() * k);
            format.setHeight(natural.height() * k);
            fits.push_back({fragment.position(), fragment.position() + fragment.length(), format});
        }
    for (const Fit& fit : fits) {
        QTextCursor cursor(&document);
        cursor.setPosition(fit.from);
        cursor.setPosition(fit.to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(fit.format);
    }
}

// Whether a picture stands on the line of the block.
bool HoldsPicture(const QTextBlock& block, const QTextLine& line) {
    const int from = block.position() + line.textStart(), to = from + line.textLength();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.position() < to && fragment.position() + fragment.length() > from &&
            fragment.charFormat().isImageFormat())
            return true;
    }
    return false;
}

LaidOutText LayOut(const QTextDocument& document, const QSizeF& size) {
    LaidOutText out{std::unique_ptr<QTextDocument>(document.clone()), size.width(), 0};
    QTextDocument& copy = *out.document;
    copy.documentLayout()->setPaintDevice(document.documentLayout()->paintDevice());
    copy.setTextWidth(size.width());
    copy.setDocumentMargin(0);
    FitPicturesTo(copy, size);
    // Only whole lines of text are drawn: the first line that does not fit
    // ends the text. A picture's line that does not fit is drawn cut at the
    // rectangle's bottom.
    QAbstractTextDocumentLayout* layout = copy.documentLayout();
    for (QTextBlock block = copy.begin(); block.isValid(); block = block.next()) {
        const double top = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        for (int k = 0; k < lines->lineCount(); ++k) {
            const QTextLine line = lines->lineAt(k);
            const double end = top + line.y() + line.height();
            if (end <= size.height() + 0.5) {
                out.bottom = end;
                continue;
            }
            if (top + line.y() < size.height() && HoldsPicture(block, line)) out.bottom = size.height();
            return out;
        }
    }
    return out;
}

// The lines that fit, cut to the rectangle's width: nothing is drawn outside it.
void Draw(QPainter& painter, const LaidOutText& text, const QPointF& topLeft) {
    if (text.bottom <= 0) return;  // not even the first line fits
    painter.save();
    painter.translate(topLeft);
    text.document->drawContents(&painter, QRectF(0, 0, text.width, text.bottom));
    painter.restore();
}

// The pictures of a document as pixmaps: a pixmap drawn again is the same
// picture to the device (a PDF holds it once), where a picture is made into a
// new pixmap at each drawing.
void KeepPicturesAsPixmaps(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            const QUrl url(format.toImageFormat().name());
            const QVariant picture = document.resource(QTextDocument::ImageResource, url);
            if (picture.userType() == QMetaType::QImage)
                document.addResource(QTextDocument::ImageResource, url, QPixmap::fromImage(picture.value<QImage>()));
        }
}

// The rich texts laid out last, by their text and rectangle: a printed
// document shows the same description on many pages.
struct KeptText {
    QString rtf;
    QSizeF size;
    LaidOutText text;
};
constexpr size_t kKeptTexts = 8;
std::deque<KeptText>& KeptTexts() {
    static std::deque<KeptText> kept;
    return kept;
}

void ForgetLaidOutTexts() { KeptTexts().clear(); }

const LaidOutText& LaidOutTwips(const QString& rtf, const QSizeF& size) {
    std::deque<KeptText>& kept = KeptTexts();
    for (const KeptText& k : kept)
        if (k.size == size && k.rtf == rtf) return k.text;
    QTextDocument document;
    document.documentLayout()->setPaintDevice(LayoutDevice());
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    ReadRtf(rtf, document);
    ResolveDocumentFonts(document);
    LaidOutText text = LayOut(document, size);
    KeepPicturesAsPixmaps(*text.document);
    if (kept.size() == kKeptTexts) kept.pop_back();
    kept.push_front({rtf, size, std::move(text)});
    return kept.front().text;
}

}  // namespace

void FormatRange(QPainter& painter, const QTextDocument& document, const QRectF& rect) {
    Draw(painter, LayOut(document, rect.size()), rect.topLeft());
}

void FormatRangeTwips(QPainter& painter, const QString& rtf, const QRectF& rect) {
    // Laid out in pixels of the layout device, drawn at 15 twips a pixel.
    const double k = kLayoutTwipsPerPixel;
    const LaidOutText& text = LaidOutTwips(rtf, QSizeF(rect.width() / k, rect.height() / k));
    painter.save();
    painter.translate(rect.topLeft());
    painter.scale(k, k);
    Draw(painter, text, QPointF(0, 0));
    painter.restore();
}

}  // namespace pf
