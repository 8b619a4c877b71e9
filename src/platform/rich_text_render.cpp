#include "platform/rich_text_render.h"

#include "platform/rich_text_format.h"
#include "platform/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace pf {

namespace {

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

void SetRichTextFontResolver(FontResolver resolver) { Resolver() = std::move(resolver); }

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

void FormatRange(QPainter& painter, const QTextDocument& document, const QRectF& rect) {
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(document.documentLayout()->paintDevice());
    copy->setTextWidth(rect.width());
    copy->setDocumentMargin(0);
    // Only whole lines are drawn: the first line that does not fit ends the text.
    double bottom = 0;
    QAbstractTextDocumentLayout* layout = copy->documentLayout();
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        const double top = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        bool fits = true;
        for (int k = 0; k < lines->lineCount() && fits; ++k) {
            const QTextLine line = lines->lineAt(k);
            const double end = top + line.y() + line.height();
            if (end > rect.height() + 0.5) fits = false;
            else bottom = end;
        }
        if (!fits) break;
    }
    painter.save();
    painter.translate(rect.topLeft());
    copy->drawContents(&painter, QRectF(0, 0, rect.width(), bottom));
    painter.restore();
}

void FormatRangeTwips(QPainter& painter, const QString& rtf, const QRectF& rect) {
    QTextDocument document;
    document.documentLayout()->setPaintDevice(LayoutDevice());
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    ReadRtf(rtf, document);
    ResolveDocumentFonts(document);
    // Laid out in pixels of the layout device, drawn at 15 twips a pixel.
    const double k = kLayoutTwipsPerPixel;
    painter.save();
    painter.translate(rect.topLeft());
    painter.scale(k, k);
    FormatRange(painter, document, QRectF(0, 0, rect.width() / k, rect.height() / k));
    painter.restore();
}

}  // namespace pf
