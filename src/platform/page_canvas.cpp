#include "platform/page_canvas.h"

#include "platform/print_output.h"
#include "platform/raster_ops.h"
#include "platform/rich_text_render.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainterPath>
#include <QPrinter>

#include <cmath>
#include <cstring>
#include <functional>

namespace pf {

namespace {
constexpr double kTwipsPerPoint = 20.0;
}  // namespace

// ---- Any page ----------------------------------------------------------------------------

void PageCanvas::Polyline(std::span<const PagePt> points, int32_t color) {
    for (size_t k = 1; k < points.size(); ++k) Line(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y, color);
}

void PageCanvas::FilledHead(const HeadStrokes& head, int32_t color) {
    for (size_t d = 0; d < head.barb.size() && d < head.otherBarb.size(); ++d) {
        const PagePt a = head.barb[d], b = head.otherBarb[d];
        Line(a.x, a.y, b.x, b.y, color);
        Line(b.x, b.y, a.x, a.y, color);
    }
    for (const PagePt& p : head.rays) Line(p.x, p.y, head.tip.x, head.tip.y, color);
}

// ---- Drawing with a painter --------------------------------------------------------------

PainterPage::~PainterPage() = default;

void PainterPage::SetScaleLeft(float v) {
    Flush();
    PageCanvas::SetScaleLeft(v);
}

void PainterPage::SetScaleTop(float v) {
    Flush();
    PageCanvas::SetScaleTop(v);
}

void PainterPage::Finish() {
    Flush();
}

namespace {
// std::nearbyint in the default rounding mode, without a call: below 2^22 a
// float's fraction goes when 1.5 x 2^23 is added and taken away again.
float WholeTwips(float v) {
    constexpr float kShift = 12582912.0f;
    if (!(std::fabs(v) < 4194304.0f)) return std::nearbyint(v);
    return std::copysign((std::fabs(v) + kShift) - kShift, v);
}

// The device is told of a new transform only when it changes: a PDF writes
// the whole drawing state again at each.
void UseTransform(QPainter& p, const QTransform& wanted) {
    if (p.transform() != wanted) p.setTransform(wanted);
}
}  // namespace

QPainter& PainterPage::Scaled() {
    QPainter& p = Painter();
    UseTransform(p, QTransform::fromScale(DeviceX(), DeviceY()).translate(-st_.ScaleLeft, -st_.ScaleTop));
    return p;
}

PainterPage::PenKey PainterPage::PenKeyOf(int32_t color) const {
    return {RgbFromColorNumber(color >= 0 ? color : st_.ForeColor), st_.DrawWidth};
}

QPen PainterPage::PenOf(const PenKey& key) const {
    // A device pixel of width, in twips; a width below 1 draws one pixel.
    const double width = std::max<int>(1, key.width) / DeviceX();
    QPen pen(QColor(key.rgb), width);
    pen.setCapStyle(key.width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

bool PainterPage::PageFont::Is(const PageState& st) const {
    return size == st.FontSize && bold == st.FontBold && italic == st.FontItalic && underline == st.FontUnderline &&
           name == st.FontName && !name.isEmpty();
}

const PainterPage::PageFont& PainterPage::FontOf() const {
    ++fontUses_;
    if (fonts_[font_].Is(st_)) {
        fonts_[font_].used = fontUses_;
        return fonts_[font_];
    }
    size_t oldest = 0;
    for (size_t k = 0; k < fonts_.size(); ++k) {
        if (fonts_[k].Is(st_)) {
            font_ = k;
            fonts_[k].used = fontUses_;
            return fonts_[k];
        }
        if (fonts_[k].used < fonts_[oldest].used) oldest = k;
    }
    // Windows font names are shown through the installed faces that stand for them.
    auto known = faces_.constFind(st_.FontName);
    if (known == faces_.constEnd()) known = faces_.insert(st_.FontName, ResolvedFace(st_.FontName));
    QFont font(known->isEmpty() ? st_.FontName : *known);
    // Sized in twips, the page's own unit, so the text measures alike on every device.
    font.setPixelSize(std::max(1, int(std::lround(st_.FontSize * kTwipsPerPoint))));
    font.setBold(st_.FontBold);
    font.setItalic(st_.FontItalic);
    font.setUnderline(st_.FontUnderline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font_ = oldest;
    fonts_[oldest] = {st_.FontName, st_.FontSize, st_.FontBold, st_.FontItalic, st_.FontUnderline,
                      font, QFontMetricsF(font), {}, fontUses_};
    return fonts_[oldest];
}

void PainterPage::Flush() {
    lastStroke_ = kNoStroke;
    if (!Waiting()) return;
    // A device pixel: what lies closer together than that no device shows.
    const double pixel = 1 / DeviceX();
    const PieceMaker::Pieces& pieces = pieces_.Make(pending_, std::max<int>(1, pendingPen_.width) * pixel, pixel);
    QPainter& p = Scaled();
    const QPen pen = PenOf(pendingPen_);
    p.setPen(pen);
    const auto addRun = [this](QPainterPath& path, std::span<const QPointF> run) {
        run_.resize(qsizetype(run.size()));
        std::copy(run.begin(), run.end(), run_.begin());
        path.addPolygon(run_);
    };
    // A path grows an element a point, and one more where an outline closes:
    // it is given room for them all at once.
    if (!pieces.strokes.Empty()) {
        QPainterPath path;
        path.reserve(int(pieces.strokes.PointCount()));
        for (size_t k = 0; k < pieces.strokes.Size(); ++k) addRun(path, pieces.strokes.Run(k));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    if (!pieces.outlines.Empty() || !headOutlines_.Empty()) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.reserve(int(pieces.outlines.PointCount() + pieces.outlines.Size() + headOutlines_.PointCount() +
                         headOutlines_.Size()));
        for (const PointRuns& outlines : {std::cref(pieces.outlines), std::cref(headOutlines_)})
            for (size_t k = 0; k < outlines.Size(); ++k) {
                addRun(path, outlines.Run(k));
                path.closeSubpath();
            }
        p.setBrush(pen.color());
        p.drawPath(path);
    }
    pending_.Clear();
    headOutlines_.Clear();
}

// The strokes waiting are all of one pen: another pen sends them first.
void PainterPage::WaitWithPen(int32_t color) {
    const PenKey pen = PenKeyOf(color);
    if (pen == pendingPen_) return;
    if (Waiting()) Flush();
    pendingPen_ = pen;
    lastStroke_ = kNoStroke;
}

namespace {
// Points of whole twips compare exactly (QPointF's own comparison allows for
// rounding, at many times the cost).
bool Same(const QPointF& a, const QPointF& b) { return a.x() == b.x() && a.y() == b.y(); }

// Whole twips (a fiftieth of a millimetre) are finer than any printer draws.
QPointF WholeTwips(const PagePt& p) { return {WholeTwips(p.x), WholeTwips(p.y)}; }
}  // namespace

void PainterPage::Line(float x1, float y1, float x2, float y2, int32_t color) {
    WaitWithPen(color);
    st_.CurrentX = x2;
    st_.CurrentY = y2;
    Take(WholeTwips({x1, y1}), WholeTwips({x2, y2}));
}

void PainterPage::Polyline(std::span<const PagePt> points, int32_t color) {
    if (points.size() < 2) return;
    WaitWithPen(color);
    QPointF a = WholeTwips(points.front());
    for (size_t k = 1; k < points.size(); ++k) {
        const QPointF b = WholeTwips(points[k]);
        Take(a, b);
        a = b;
    }
    st_.CurrentX = points.back().x;
    st_.CurrentY = points.back().y;
}

void PainterPage::Take(const QPointF& a, const QPointF& b) {
    // The figures built of a stroke a page unit (arrow heads, half ellipses)
    // draw strokes twice and end to end: the stroke just drawn with this pen,
    // either way, is not drawn again, and one that meets the last one's end
    // carries it on, so the page holds the same picture in fewer pieces.
    const std::array<QPointF, 2>& last = lastStroke_;
    if ((Same(a, last[0]) && Same(b, last[1])) || (Same(a, last[1]) && Same(b, last[0]))) return;
    lastStroke_ = {a, b};
    if (Same(a, b)) {
        // A line of no length leaves its one point, as the printer does.
        pending_.Begin(a);
        pending_.Add(a + QPointF(0.01, 0));
        return;
    }
    if (!pending_.Empty()) {
        const QPointF& end = pending_.Back();
        if (Same(a, end)) return pending_.Add(b);
        if (Same(b, end)) return pending_.Add(a);
    }
    pending_.Begin(a);
    pending_.Add(b);
}

bool PainterPage::WaitAsOutline(std::span<const PagePt> first, std::span<const PagePt> last) {
    const auto whole = [](std::span<const PagePt> points, std::vector<QPointF>& to) {
        to.resize(points.size());
        for (size_t k = 0; k < points.size(); ++k) to[k] = WholeTwips(points[k]);
    };
    whole(first, firstEnds_);
    whole(last, lastEnds_);
    const double pixel = 1 / DeviceX();
    return pieces_.AddFanOutline(firstEnds_, lastEnds_, std::max<int>(1, pendingPen_.width) * pixel, pixel,
                                 headOutlines_);
}

void PainterPage::FilledHead(const HeadStrokes& head, int32_t color) {
    WaitWithPen(color);
    const size_t cross = std::min(head.barb.size(), head.otherBarb.size());
    const std::span<const PagePt> barb = head.barb.first(cross), otherBarb = head.otherBarb.first(cross);
    if (!WaitAsOutline(barb, otherBarb))
        PageCanvas::FilledHead({barb, otherBarb, {}, head.tip}, color);
    // The rays of each side, from the far end to the tip.
    for (size_t first = 0; first < 2; ++first) {
        raySide_.clear();
        for (size_t k = first; k < head.rays.size(); k += 2) raySide_.push_back(head.rays[k]);
        rayTips_.assign(raySide_.size(), head.tip);
        if (!WaitAsOutline(raySide_, rayTips_)) PageCanvas::FilledHead({{}, {}, raySide_, head.tip}, color);
    }
    // The current point where the last stroke would have left it; a stroke
    // after the head is checked against none.
    if (!head.rays.empty()) st_.CurrentX = head.tip.x, st_.CurrentY = head.tip.y;
    else if (cross > 0) st_.CurrentX = barb.back().x, st_.CurrentY = barb.back().y;
    lastStroke_ = kNoStroke;
}

void PainterPage::Box(float x1, float y1, float x2, float y2, int32_t color) {
    Flush();
    QPainter& p = Scaled();
    p.setPen(PenOf(color));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    st_.CurrentX = x2;
    st_.CurrentY = y2;
}

void PainterPage::PSet(float x, float y, int32_t color) {
    if (st_.DrawWidth > 1) {
        // The round dot of a wide pen is a line of no length of it: it waits
        // with the lines of that pen.
        WaitWithPen(color);
        const QPointF at(x, y);
        pending_.Begin(at);
        pending_.Add(at + QPointF(0.01, 0));
        st_.CurrentX = x;
        st_.CurrentY = y;
        return;
    }
    Flush();
    QPainter& p = Scaled();
    QPen pen = PenOf(color);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawPoint(QPointF(x, y));
    st_.CurrentX = x;
    st_.CurrentY = y;
}

void PainterPage::Circle(float x, float y, float radius, int32_t color) {
    Flush();
    QPainter& p = Scaled();
    p.setPen(PenOf(color));
    if (st_.FillStyle == vbFSSolid) p.setBrush(QColor(RgbFromColorNumber(st_.FillColor)));
    else p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x, y), double(radius), double(radius));
    st_.CurrentX = x;
    st_.CurrentY = y;
}

void PainterPage::Print(const QString& text) {
    Flush();
    QPainter& p = Scaled();
    const PageFont& f = FontOf();
    const QFontMetricsF& fm = f.metrics;
    if (!st_.FontTransparent && st_.BkMode == kBkOpaque)
        p.fillRect(QRectF(st_.CurrentX, st_.CurrentY, fm.horizontalAdvance(text), fm.lineSpacing()), Qt::white);
    p.setFont(f.font);
    p.setPen(QColor(RgbFromColorNumber(st_.ForeColor)));
    p.drawText(QPointF(st_.CurrentX, st_.CurrentY + fm.ascent()), text);
    st_.CurrentX = st_.ScaleLeft;
    st_.CurrentY = float(st_.CurrentY + fm.lineSpacing());
}

float PainterPage::TextWidth(const QString& text) {
    const PageFont& f = FontOf();
    if (const auto known = f.widths.constFind(text); known != f.widths.constEnd()) return *known;
    const float width = float(f.metrics.horizontalAdvance(text));
    constexpr qsizetype kMostWidthsKept = 4096;
    QHash<QString, float>& widths = fonts_[font_].widths;
    if (widths.size() >= kMostWidthsKept) widths.clear();
    widths.insert(text, width);
    return width;
}

float PainterPage::TextHeight(const QString&) { return float(FontOf().metrics.lineSpacing()); }

void PainterPage::PaintPicture(const QImage& picture, float x, float y, float width, float height) {
    Flush();
    if (picture.isNull()) return;
    QPainter& p = Scaled();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(x, y, width, height), picture);
}

void PainterPage::PaintRichText(const QString& rtf, const QRectF& rect) {
    Flush();
    QPainter& p = Painter();
    UseTransform(p, QTransform::fromScale(DeviceX(), DeviceY()));
    FormatRangeTwips(p, rtf, rect);
}

// ---- A printer ---------------------------------------------------------------------------

PrinterPage::PrinterPage(QPrinter& printer) : printer_(printer) {
    // The whole sheet is the page: its corner is the corner of the printable area.
    printer_.setFullPage(true);
    const QRectF paper = printer_.pageLayout().fullRect(QPageLayout::Point);
    width_ = float(paper.width() * kTwipsPerPoint);
    height_ = float(paper.height() * kTwipsPerPoint);
}

PrinterPage::~PrinterPage() {
    if (!painter_.isActive()) return;
    Finish();
    painter_.end();
}

void PrinterPage::Abandon() {
    if (painter_.isActive()) painter_.end();
}

QPainter& PrinterPage::Painter() {
    if (!painter_.isActive()) {
        BeginDocument(painter_, printer_);
        resolution_ = printer_.resolution();
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
    }
    return painter_;
}

// A document keeps the resolution it began with (asking the printer costs a
// look-up through its engine's properties each time).
double PrinterPage::DeviceX() const { return Resolution() / 1440.0; }
double PrinterPage::DeviceY() const { return Resolution() / 1440.0; }
int PrinterPage::Resolution() const { return painter_.isActive() ? resolution_ : printer_.resolution(); }
float PrinterPage::TwipsPerPixelX() const { return float(1440.0 / printer_.resolution()); }
float PrinterPage::TwipsPerPixelY() const { return float(1440.0 / printer_.resolution()); }

namespace {
// Pictures of one size and format with the same pixels: the same bytes (and
// colours of an indexed format), or (lines padded differently, bytes a format
// leaves unused) equal to Qt.
bool SamePixels(const QImage& a, const QImage& b) {
    if (a.bytesPerLine() == b.bytesPerLine() && a.colorTable() == b.colorTable() &&
        std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0)
        return true;
    return a == b;
}

// A fingerprint of a picture's pixels from every sixteenth line: pictures
// that share it are compared whole.
size_t Fingerprint(const QImage& picture) {
    size_t hash = size_t(picture.format());
    const size_t line = size_t(picture.bytesPerLine());
    for (int y = 0; y < picture.height(); y += 16) hash = qHashBits(picture.constScanLine(y), line, hash);
    return hash;
}
}  // namespace

// A document holds each picture once: a picture equal to one drawn before is
// drawn as that one, which the device knows already (a PDF embeds it once).
const QImage& PrinterPage::Kept(const QImage& picture) {
    constexpr qsizetype kKeptBytes = 64 << 20;
    if (picture.isNull() || picture.sizeInBytes() > kKeptBytes) return picture;
    // The very picture drawn before (its pixels shared, untouched since).
    for (const auto& [h, k] : kept_)
        if (k.cacheKey() == picture.cacheKey()) return k;
    const size_t hash = Fingerprint(picture);
    for (const auto& [h, k] : kept_)
        if (h == hash && k.size() == picture.size() && k.format() == picture.format() && SamePixels(k, picture))
            return k;
    while (!kept_.empty() && keptBytes_ + picture.sizeInBytes() > kKeptBytes) {
        keptBytes_ -= kept_.back().second.sizeInBytes();
        kept_.pop_back();
    }
    kept_.insert(kept_.begin(), {hash, picture});
    keptBytes_ += picture.sizeInBytes();
    return kept_.front().second;
}

void PrinterPage::PaintPicture(const QImage& picture, float x, float y, float width, float height) {
    PainterPage::PaintPicture(Kept(picture), x, y, width, height);
}

void PrinterPage::NewPage() {
    Painter();
    Finish();
    NewDocumentPage(printer_);
}

void PrinterPage::EndDoc() {
    Painter();
    Finish();
    kept_.clear();
    keptBytes_ = 0;
    EndDocument(painter_, printer_);
}

// ---- Pictures ----------------------------------------------------------------------------

ImagePage::ImagePage(float widthTwips, float heightTwips, double dpi)
    : width_(widthTwips), height_(heightTwips), dpi_(dpi) {
    StartPage();
}

ImagePage::~ImagePage() {
    Finish();
    if (painter_.isActive()) painter_.end();
}

void ImagePage::StartPage() {
    const int w = std::max(1, int(std::lround(width_ * DeviceX())));
    const int h = std::max(1, int(std::lround(height_ * DeviceY())));
    QImage page(w, h, QImage::Format_RGB32);
    page.fill(Qt::white);
    const int dotsPerMeter = int(std::lround(dpi_ / 0.0254));
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    pages_ << page;
}

QPainter& ImagePage::Painter() {
    if (!painter_.isActive()) {
        painter_.begin(&pages_.last());
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
    }
    return painter_;
}

void ImagePage::NewPage() {
    Finish();
    if (painter_.isActive()) painter_.end();
    StartPage();
}

void ImagePage::EndDoc() {
    Finish();
    if (painter_.isActive()) painter_.end();
}

QList<QImage> ImagePage::Pages() {
    Finish();
    if (painter_.isActive()) painter_.end();
    return pages_;
}

}  // namespace pf
