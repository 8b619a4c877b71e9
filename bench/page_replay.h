/*
 * Takes painted pages apart into lists of painter calls and plays those lists back into a PDF
 * file. A painter opened on RecordingPrinter reaches PieceRecorder, which appends one PagePiece
 * for each call, while the nested print engine opens a further list at each new page. ReplayToPdf
 * walks the lists with a single painter. A State piece tells what changed, not the whole state to
 * restore, so pieces have to be replayed in the order they were kept, from the first page on. Both
 * ends use the same resolution and page layout, so coordinates need no scaling.
 */
#pragma once
// The pieces a printed page hands to its device, recorded and replayed: a
// printer whose paint engine keeps every change of the drawing state and every
// drawing (paths, shapes, texts, pictures) as its painter handed them over,
// page by page, and their replay with a plain painter straight onto a PDF
// writer, which then does the same work as the printer's PDF engine and
// nothing of the page's composer.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrintEngine>
#include <QPrinter>
#include <QRegion>
#include <QTextItem>

#include <climits>
#include <vector>

namespace pf::bench {

// One call of a painter on its device.
struct PagePiece {
    // The kind decides which of the fields below count; the rest keep their defaults.
    enum Kind { State, Path, Polygon, Rects, Lines, Points, Ellipse, Text, Image, Pixmap, TiledPixmap };
    Kind kind = State;
    // A change of state: what changed, and the state then.
    QPaintEngine::DirtyFlags dirty;
    // Recorded at every change of state, whether or not this value changed; the replay applies
    // only what `dirty` names.
    QPen pen;
    QBrush brush, background;
    QPointF brushOrigin;
    Qt::BGMode backgroundMode = Qt::TransparentMode;
    QFont font;
    QTransform transform;
    Qt::ClipOperation clipOperation = Qt::NoClip;
    QRegion clipRegion;
    QPainterPath clipPath;
    bool clipEnabled = false;
    QPainter::RenderHints hints;
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    qreal opacity = 1;
    // A drawing.
    QPainterPath path;
    // Holds the points of a Points piece as well.
    QPolygonF polygon;
    QPaintEngine::PolygonDrawMode polygonMode = QPaintEngine::OddEvenMode;
    QList<QRectF> rects;
    QList<QLineF> lines;
    QRectF rect, source;
    // Where a text stands, or the offset into the tile of a tiled pixmap.
    QPointF at;
    QString text;
    QImage image;
    QPixmap pixmap;
    Qt::ImageConversionFlags conversion;
};

using PagePieces = std::vector<std::vector<PagePiece>>;  // by page

// The resolution of a PDF printer in high resolution.
constexpr int kDpi = 1200;

// The paint engine that keeps the pieces, with the features of Qt's PDF
// engine so that the painter hands it what it hands a PDF.
class PieceRecorder : public QPaintEngine {
public:
    // A painter looks at these features and reworks a drawing that needs a missing one before it
    // calls the engine. Changing the set therefore changes which pieces are recorded.
    PieceRecorder()
        : QPaintEngine(PaintEngineFeatures(AllFeatures) & ~PaintEngineFeatures(PorterDuff | PerspectiveTransform |
                                                                                 ObjectBoundingModeGradients |
                                                                                 ConicalGradientFill)) {}
    // Starts with one empty page, because the print engine adds a page only when a new one is
    // asked for and Add writes into the last page, which must exist.
    PagePieces pages{1};

    // The pages are not emptied here, so a second painter on the same printer goes on in the last
    // page.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        PagePiece& p = Add(PagePiece::State);
        p.dirty = state.state();
        p.pen = state.pen();
        p.brush = state.brush();
        p.brushOrigin = state.brushOrigin();
        p.background = state.backgroundBrush();
        p.backgroundMode = state.backgroundMode();
        p.font = state.font();
        p.transform = state.transform();
        p.clipOperation = state.clipOperation();
        // The two clip shapes are read only when flagged; an unflagged one stays empty and the
        // replay does not touch it.
        if (p.dirty & DirtyClipRegion) p.clipRegion = state.clipRegion();
        if (p.dirty & DirtyClipPath) p.clipPath = state.clipPath();
        p.clipEnabled = state.isClipEnabled();
        p.hints = state.renderHints();
        p.composition = state.compositionMode();
        p.opacity = state.opacity();
    }
    void drawPath(const QPainterPath& path) override { Add(PagePiece::Path).path = path; }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        PagePiece& p = Add(PagePiece::Polygon);
        // The array is the caller's and is promised only for the length of the call, so its points
        // are copied.
        p.polygon = QPolygonF(QList<QPointF>(points, points + count));
        p.polygonMode = mode;
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        PagePiece& p = Add(PagePiece::Polygon);
        // Whole-number points are widened, so that the replay needs one case for both overloads.
        for (int i = 0; i < count; ++i) p.polygon << QPointF(points[i]);
        p.polygonMode = mode;
    }
    void drawRects(const QRectF* rects, int count) override {
        Add(PagePiece::Rects).rects = QList<QRectF>(rects, rects + count);
    }
    void drawRects(const QRect* rects, int count) override {
        PagePiece& p = Add(PagePiece::Rects);
        for (int i = 0; i < count; ++i) p.rects << QRectF(rects[i]);
    }
    void drawLines(const QLineF* lines, int count) override {
        Add(PagePiece::Lines).lines = QList<QLineF>(lines, lines + count);
    }
    void drawLines(const QLine* lines, int count) override {
        PagePiece& p = Add(PagePiece::Lines);
        for (int i = 0; i < count; ++i) p.lines << QLineF(lines[i]);
    }
    void drawPoints(const QPointF* points, int count) override {
        Add(PagePiece::Points).polygon = QPolygonF(QList<QPointF>(points, points + count));
    }
    void drawPoints(const QPoint* points, int count) override {
        PagePiece& p = Add(PagePiece::Points);
        for (int i = 0; i < count; ++i) p.polygon << QPointF(points[i]);
    }
    void drawEllipse(const QRectF& rect) override { Add(PagePiece::Ellipse).rect = rect; }
    void drawEllipse(const QRect& rect) override { Add(PagePiece::Ellipse).rect = QRectF(rect); }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        PagePiece& p = Add(PagePiece::Text);
        p.at = at;
        p.text = item.text();
        p.font = item.font();
        // pixelSize() is -1 for a font whose size was set in points.
        if (p.font.pixelSize() <= 0) {
            // A point size was resolved for the device the text was laid out
            // for: the pixel size the item's ascent shows, in points here.
            QFont probe = p.font;
            // A large probe keeps any rounding in the font metrics small beside the result.
            probe.setPixelSize(1000);
            // Takes the ascent to grow in step with the pixel size. If the probe's ascent is 905
            // and the item's is 181, this gives 200 pixels, and 200 * 72 / 1200 makes 12 points.
            const qreal pixels = 1000 * item.ascent() / QFontMetricsF(probe).ascent();
            p.font.setPointSizeF(pixels * 72 / kDpi);
        }
        // The painter hands underlines and strike-outs over as drawings of their own.
        p.font.setUnderline(false);
        // Left on, these lines would appear twice in the replay: once from drawText and once from
        // their own pieces.
        p.font.setOverline(false);
        p.font.setStrikeOut(false);
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags conversion) override {
        PagePiece& p = Add(PagePiece::Image);
        p.rect = rect;
        // Qt shares the pixels between copies of an image, so keeping one here does not duplicate
        // them.
        p.image = image;
        p.source = source;
        p.conversion = conversion;
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
        PagePiece& p = Add(PagePiece::Pixmap);
        p.rect = rect;
        p.pixmap = pixmap;
        p.source = source;
    }
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override {
        PagePiece& p = Add(PagePiece::TiledPixmap);
        p.rect = rect;
        p.pixmap = pixmap;
        p.at = offset;
    }

private:
    // The reference lasts only until the next Add, since the vector may move its pieces when it
    // grows. Callers fill in their piece before another is added.
    PagePiece& Add(PagePiece::Kind kind) {
        pages.back().push_back({});
        pages.back().back().kind = kind;
        return pages.back().back();
    }
};

// A Letter page at the resolution of a PDF printer in high resolution, its
// pages and its drawings kept by a PieceRecorder.
class RecordingPrinter : public QPrinter {
public:
    // recorder_ is declared before pages_, so it is built before the print engine that refers to
    // it and destroyed after it.
    RecordingPrinter() : QPrinter(QPrinter::HighResolution), pages_(recorder_) { setEngines(&pages_, &recorder_); }
    // A reference into the printer: the printer must outlive its use, and further painting adds to
    // what it shows.
    const PagePieces& Pieces() const { return recorder_.pages; }

private:
    class Pages : public QPrintEngine {
    public:
        explicit Pages(PieceRecorder& recorder) : recorder_(recorder) {}
        // Settings made on the printer are dropped, so page size, margins and resolution stay as
        // fixed here.
        void setProperty(PrintEnginePropertyKey, const QVariant&) override {}
        QVariant property(PrintEnginePropertyKey key) const override {
            if (key == PPK_Resolution) return kDpi;
            if (key == PPK_FullPage) return true;
            if (key == PPK_QPageLayout) return QVariant::fromValue(Layout());
            // Other properties come back as an invalid QVariant.
            return {};
        }
        bool newPage() override {
            // From here on Add writes into this new list; the state pieces of earlier pages still
            // hold for it.
            recorder_.pages.emplace_back();
            return true;
        }
        bool abort() override { return false; }
        int metric(QPaintDevice::PaintDeviceMetric metric) const override {
            // Letter is 8.5 by 11 inches, which at 1200 dots per inch makes 10200 by 13200 pixels.
            const QRect pixels = Layout().fullRectPixels(kDpi);
            switch (metric) {
            case QPaintDevice::PdmWidth: return pixels.width();
            case QPaintDevice::PdmHeight: return pixels.height();
            // Cut to whole millimetres: 215.9 becomes 215, and the height of 279.4 becomes 279.
            case QPaintDevice::PdmWidthMM: return int(Layout().fullRect(QPageLayout::Millimeter).width());
            case QPaintDevice::PdmHeightMM: return int(Layout().fullRect(QPageLayout::Millimeter).height());
            case QPaintDevice::PdmNumColors: return INT_MAX;
            case QPaintDevice::PdmDepth: return 32;
            case QPaintDevice::PdmDevicePixelRatio: return 1;
            case QPaintDevice::PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
            default: return kDpi;  // the resolutions, logical and physical
            }
        }
        QPrinter::PrinterState printerState() const override {
            // The recorder is active between a painter's begin and end, so the printer's state
            // follows from it.
            return recorder_.isActive() ? QPrinter::Active : QPrinter::Idle;
        }

    private:
        // Serves both property and metric, so the two agree. ReplayToPdf builds the same layout
        // for itself; change both together, or the replayed drawings no longer fit their page.
        static QPageLayout Layout() {
            return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
        }
        PieceRecorder& recorder_;
    };

    PieceRecorder recorder_;
    Pages pages_;
};

// The pieces drawn again by a plain painter.
inline void ReplayPiece(QPainter& p, const PagePiece& piece) {
    switch (piece.kind) {
    case PagePiece::State: {
        const QPaintEngine::DirtyFlags d = piece.dirty;
        // Set before the clips below, because the painter reads a clip in the coordinates of its
        // current transform.
        if (d & QPaintEngine::DirtyTransform) p.setTransform(piece.transform);
        if (d & QPaintEngine::DirtyPen) p.setPen(piece.pen);
        if (d & QPaintEngine::DirtyBrush) p.setBrush(piece.brush);
        if (d & QPaintEngine::DirtyBrushOrigin) p.setBrushOrigin(piece.brushOrigin);
        if (d & QPaintEngine::DirtyBackground) p.setBackground(piece.background);
        if (d & QPaintEngine::DirtyBackgroundMode) p.setBackgroundMode(piece.backgroundMode);
        if (d & QPaintEngine::DirtyFont) p.setFont(piece.font);
        if (d & QPaintEngine::DirtyClipPath) p.setClipPath(piece.clipPath, piece.clipOperation);
        if (d & QPaintEngine::DirtyClipRegion) p.setClipRegion(piece.clipRegion, piece.clipOperation);
        // Comes after the clip shapes, since setting either one turns clipping on by itself.
        if (d & QPaintEngine::DirtyClipEnabled) p.setClipping(piece.clipEnabled);
        if (d & QPaintEngine::DirtyHints) {
            // setRenderHints changes only the hints it is given, so those not recorded are
            // switched off before the recorded ones are switched on.
            p.setRenderHints(~piece.hints, false);
            p.setRenderHints(piece.hints, true);
        }
        if (d & QPaintEngine::DirtyCompositionMode) p.setCompositionMode(piece.composition);
        if (d & QPaintEngine::DirtyOpacity) p.setOpacity(piece.opacity);
        return;
    }
    case PagePiece::Path: return p.drawPath(piece.path);
    case PagePiece::Polygon:
        return p.drawPolygon(piece.polygon, piece.polygonMode == QPaintEngine::WindingMode ? Qt::WindingFill
                                                                                             : Qt::OddEvenFill);
    case PagePiece::Rects: return p.drawRects(piece.rects.constData(), int(piece.rects.size()));
    case PagePiece::Lines: return p.drawLines(piece.lines.constData(), int(piece.lines.size()));
    case PagePiece::Points: return p.drawPoints(piece.polygon);
    case PagePiece::Ellipse: return p.drawEllipse(piece.rect);
    case PagePiece::Text:
        // A text brings its own font, with the size and line styles settled by drawTextItem, and
        // this takes the place of the font from the last State piece.
        p.setFont(piece.font);
        return p.drawText(piece.at, piece.text);
    case PagePiece::Image: return p.drawImage(piece.rect, piece.image, piece.source, piece.conversion);
    case PagePiece::Pixmap: return p.drawPixmap(piece.rect, piece.pixmap, piece.source);
    case PagePiece::TiledPixmap: return p.drawTiledPixmap(piece.rect, piece.pixmap, piece.at);
    }
}

// The pieces written as a PDF of Letter pages at the printer's resolution.
inline void ReplayToPdf(const PagePieces& pages, const QString& path) {
    QPdfWriter writer(path);
    // Resolution and layout are set before the painter starts, so they hold from the first page.
    writer.setResolution(kDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    // One painter serves all pages, as a later page may rely on a pen or transform recorded on an
    // earlier one. Declared after the writer, it is also destroyed first, which finishes the
    // painting while the writer still exists.
    QPainter p(&writer);
    for (size_t k = 0; k < pages.size(); ++k) {
        // The writer already stands on its first page when painting begins; a call for page 0
        // would put a blank page in front.
        if (k > 0) writer.newPage();
        for (const PagePiece& piece : pages[k]) ReplayPiece(p, piece);
    }
}

}  // namespace pf::bench
