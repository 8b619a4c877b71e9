#include "platform/rich_text_render.h"

#include "platform/rich_text_format.h"
#include "platform/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QUrl>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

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

// A copy of a document laid out to a width; `bottom` ends its last whole line
// that fits the height.
struct LaidOutText {
    std::unique_ptr<QTextDocument> document;
    double width = 0, bottom = 0;
};

LaidOutText LayOut(const QTextDocument& document, const QSizeF& size) {
    LaidOutText out{std::unique_ptr<QTextDocument>(document.clone()), size.width(), 0};
    QTextDocument& copy = *out.document;
    copy.documentLayout()->setPaintDevice(document.documentLayout()->paintDevice());
    copy.setTextWidth(size.width());
    copy.setDocumentMargin(0);
    // Only whole lines are drawn: the first line that does not fit ends the text.
    QAbstractTextDocumentLayout* layout = copy.documentLayout();
    for (QTextBlock block = copy.begin(); block.isValid(); block = block.next()) {
        const double top = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        bool fits = true;
        for (int k = 0; k < lines->lineCount() && fits; ++k) {
            const QTextLine line = lines->lineAt(k);
            const double end = top + line.y() + line.height();
            if (end > size.height() + 0.5) fits = false;
            else out.bottom = end;
        }
        if (!fits) break;
    }
    return out;
}

void Draw(QPainter& painter, const LaidOutText& text, const QPointF& topLeft) {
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
