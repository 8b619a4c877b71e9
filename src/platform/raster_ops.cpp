#include "platform/raster_ops.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <vector>

namespace pf {

int RatioOf(const QImage& img) { return std::max(1, int(std::lround(img.devicePixelRatio()))); }

namespace {

constexpr double kFullPi = 3.14159265358979323846;  // the arcs of the canvases, at double precision

QRgb Combine(QRgb dst, QRgb src, RasterMode mode) {
    switch (mode) {
    case RasterMode::Copy: return src | 0xFF000000u;
    case RasterMode::Xor: return ((dst ^ src) & 0x00FFFFFFu) | 0xFF000000u;
    case RasterMode::NotXor: return (~(dst ^ src) & 0x00FFFFFFu) | 0xFF000000u;
    }
    return dst;
}

void Normalise(int& x1, int& y1, int& x2, int& y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
}

// Antialiased shapes sit on pixel centres; aliased ones follow Qt's rule of
// painting right of and below the mathematical point, which gives GDI's pixels.
double Offset(const PenState& pen) {
    return (pen.antialias && pen.mode == RasterMode::Copy) ? 0.5 : 0.0;
}

QRectF GdiBox(const PenState& pen, int x1, int y1, int x2, int y2) {
    Normalise(x1, y1, x2, y2);
    const double o = Offset(pen);
    return QRectF(x1 + o, y1 + o, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1));
}

// The pen of the state. Runs of shapes share one pen, so the last one built is
// kept: no new pen to allocate, and the painter sees the pen it already has.
QPen MakePen(const PenState& pen, QRgb color) {
    thread_local struct {
        QRgb color = 0;
        int width = 0;
        bool dotted = false;
        QPen pen;
    } last;
    const int width = std::max(1, pen.width);
    if (last.width != width || last.color != color || last.dotted != pen.dotted) {
        QPen p{QColor(color)};
        p.setWidth(width);
        // A wide pen ends round, as a picture box's and the page's wide pens do,
        // so that a stroke covers its end points; an inverting stroke is one
        // mask, painted once, whatever its ends.
        p.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
        p.setJoinStyle(Qt::MiterJoin);
        if (pen.dotted) p.setDashPattern({1.0, 1.0});
        last = {color, width, pen.dotted, p};
    }
    return last.pen;
}

// The path a pen strokes from one point to another: odd widths (and the
// thin pen) on the pixel's centre, even widths on its corner, a stroke of no
// length the round dot of its ends.
void SetStrokePath(QPainterPath& path, int width, int x1, int y1, int x2, int y2) {
    const double o = width <= 1 || width % 2 ? 0.5 : 0.0;
    path.clear();
    path.moveTo(x1 + o, y1 + o);
    path.lineTo(x2 + o + (x1 == x2 && y1 == y2 ? 0.01 : 0.0), y2 + o);
}

// Bresenham's steps over dx, dy from the start, the last point left out, as
// GDI's LineTo: consecutive segments of a polyline never visit a joint twice.
// The cursor is at the start; at each point but the last it is visited, and
// between points it moves by one in x (MoveX(+1 or -1)), in y, or both.
template <typename Cursor>
void StepLine(int dx, int dy, Cursor& at) {
    const int ax = std::abs(dx), sx = dx > 0 ? 1 : -1;
    const int ay = -std::abs(dy), sy = dy > 0 ? 1 : -1;
    int err = ax + ay;
    for (int left = std::max(ax, -ay); left > 0; --left) {
        at.Visit();
        const int e2 = 2 * err;
        if (e2 >= ay) { err += ay; at.MoveX(sx); }
        if (e2 <= ax) { err += ax; at.MoveY(sy); }
    }
}

// A thin stroke, straight onto the picture's pixels: each pixel stepped is
// combined with the mode through two masks (copy keeps nothing of the old
// pixel; not-XOR flips by the pen's complement).
struct ThinPen {
    QRgb keep = 0, flip = 0;
    ThinPen() = default;
    explicit ThinPen(const PenState& pen) {
        const QRgb rgb = RgbFromColorNumber(pen.color);
        keep = pen.mode == RasterMode::Copy ? 0u : 0x00FFFFFFu;
        flip = (pen.mode == RasterMode::NotXor ? ~rgb : rgb) & 0x00FFFFFFu;
    }
    void Combine(QRgb& pixel) const { pixel = ((pixel & keep) ^ flip) | 0xFF000000u; }
};

// A stroke within the picture and solid, the common one (the feedback of a
// drag): a pointer walks the pixels, with no pixel to test.
struct InsideCursor {
    QRgb* pixel;
    qsizetype rowPixels;
    ThinPen pen;
    void Visit() { pen.Combine(*pixel); }
    void MoveX(int s) { pixel += s; }
    void MoveY(int s) { pixel += s * rowPixels; }
};

// Any other thin stroke: each point tested against the picture's edges; a
// dotted pen paints every other point stepped. On a picture of more than one
// pixel a point the stroke is stepped pixel by pixel and covers `across`
// pixels across its run (below a level one, right of a steep one): a point
// wide, from the first pixel of its first point to the last of its end.
struct CheckedCursor {
    int x = 0, y = 0;  // the point stepped
    uchar* bits = nullptr;
    qsizetype rowBytes = 0;
    int width = 0, height = 0;
    bool dotted = false;
    ThinPen pen;
    int across = 1;
    bool level = true;
    int n = 0;
    void Visit() {
        if (dotted && (n++ / across) % 2 != 0) return;
        for (int k = 0; k < across; ++k) {
            const int px = level ? x : x + k, py = level ? y + k : y;
            if (px >= 0 && py >= 0 && px < width && py < height) pen.Combine(reinterpret_cast<QRgb*>(bits + py * rowBytes)[px]);
        }
    }
    void MoveX(int s) { x += s; }
    void MoveY(int s) { y += s; }
};

// A thin stroke between points of the picture.
void PaintThinLine(QImage& img, const PenState& pen, int x1, int y1, int x2, int y2) {
    if (const int r = RatioOf(img); r > 1) {
        CheckedCursor at;
        at.x = x1 * r, at.y = y1 * r;
        at.bits = img.bits(), at.rowBytes = img.bytesPerLine(), at.width = img.width(), at.height = img.height();
        at.dotted = pen.dotted;
        at.pen = ThinPen(pen);
        at.across = r;
        at.level = std::abs(x2 - x1) >= std::abs(y2 - y1);
        StepLine((x2 - x1) * r, (y2 - y1) * r, at);
        return;
    }
    const bool inside = std::min(x1, x2) >= 0 && std::min(y1, y2) >= 0 && std::max(x1, x2) < img.width() &&
                        std::max(y1, y2) < img.height();
    if (inside && !pen.dotted && img.depth() == 32) {
        const ThinPen thin(pen);
        QRgb* const start = reinterpret_cast<QRgb*>(img.scanLine(y1)) + x1;
        const qsizetype rowPixels = img.bytesPerLine() / qsizetype(sizeof(QRgb));
        InsideCursor at{start, rowPixels, thin};
        StepLine(x2 - x1, y2 - y1, at);
        return;
    }
    CheckedCursor at;
    at.x = x1, at.y = y1;
    at.bits = img.bits(), at.rowBytes = img.bytesPerLine(), at.width = img.width(), at.height = img.height();
    at.dotted = pen.dotted;
    at.pen = ThinPen(pen);
    StepLine(x2 - x1, y2 - y1, at);
}

// A wide solid stroke in copy mode, round at both ends, is most of a redraw:
// the lines are drawn a few pixels at a time, and the painter spends far more
// on the curves of a short stroke's two round ends than on its pixels. A
// stroke's pixels depend only on its pen width and how far its end lies from
// its start, so the pixels of the short ones are worked out once by the
// painter, kept as rows of pixels from the start, and copied from then on:
// the very pixels the painter gives, at a fraction of the time.
struct StrokeRow {
    int16_t dy, left, right;  // from the start point; left to right inclusive
};
using StrokeRows = std::vector<StrokeRow>;
constexpr int kKeptReach = 16;  // end points up to this far from the start, in x and in y
constexpr int kKeptWidth = 16;  // pens up to this wide

// The rows of the stroke on a picture of `ratio` pixels a point, in its
// pixels from the pixel of the start point.
StrokeRows PaintedRows(const PenState& pen, int dx, int dy, int ratio) {
    const int margin = pen.width + 2;
    const int ox = margin + std::max(0, -dx), oy = margin + std::max(0, -dy);
    QImage mask((2 * margin + std::abs(dx) + 1) * ratio, (2 * margin + std::abs(dy) + 1) * ratio, QImage::Format_RGB32);
    mask.setDevicePixelRatio(ratio);
    mask.fill(0xFF000000u);
    {
        QPainterPath path;
        SetStrokePath(path, pen.width, ox, oy, ox + dx, oy + dy);
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(MakePen(pen, 0xFFFFFFFFu));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    StrokeRows rows;
    const int startX = ox * ratio, startY = oy * ratio;
    for (int y = 0; y < mask.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            if (line[x] == 0xFF000000u) continue;
            int right = x;
            while (right + 1 < mask.width() && line[right + 1] != 0xFF000000u) ++right;
            rows.push_back({int16_t(y - startY), int16_t(x - startX), int16_t(right - startX)});
            x = right;
        }
    }
    return rows;
}

// The kept rows of a short stroke of the pen on a picture of `ratio` pixels a
// point; null for a stroke too long, a pen too wide or a ratio too fine to keep.
constexpr int kKeptRatio = 4;
const StrokeRows* KeptRows(const PenState& pen, int dx, int dy, int ratio) {
    if (pen.width > kKeptWidth || std::abs(dx) > kKeptReach || std::abs(dy) > kKeptReach || ratio > kKeptRatio)
        return nullptr;
    constexpr int side = 2 * kKeptReach + 1;
    struct Kept {
        bool made = false;
        StrokeRows rows;
    };
    thread_local std::vector<Kept> kept[kKeptRatio];
    std::vector<Kept>& ofRatio = kept[ratio - 1];
    if (ofRatio.empty()) ofRatio.resize(size_t(kKeptWidth - 1) * side * side);
    Kept& k = ofRatio[(size_t(pen.width - 2) * side + size_t(dx + kKeptReach)) * side + size_t(dy + kKeptReach)];
    if (!k.made) k = {true, PaintedRows(pen, dx, dy, ratio)};
    return &k.rows;
}

// XOR and not-XOR: the shape is first rendered into a coverage mask, then each
// covered pixel is combined once, so a second identical call restores it.
void ApplyMask(QImage& img, const QPainterPath& shape, const QPen* pen, bool fill, QRgb color,
               RasterMode mode) {
    // The mask in the picture's pixels; the shape in its points.
    const int r = RatioOf(img);
    QRectF bounds = shape.boundingRect();
    if (pen) bounds.adjust(-pen->widthF() - 2, -pen->widthF() - 2, pen->widthF() + 2, pen->widthF() + 2);
    bounds = QRectF(bounds.topLeft() * r, bounds.size() * r);
    QRect area = bounds.toAlignedRect().intersected(img.rect());
    if (area.isEmpty()) return;
    QImage mask(area.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing, false);
        mp.translate(-area.left(), -area.top());
        mp.scale(r, r);
        if (pen) {
            QPen white(*pen);
            white.setColor(Qt::white);
            mp.setPen(white);
        } else {
            mp.setPen(Qt::NoPen);
        }
        mp.setBrush(fill ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
        mp.drawPath(shape);
    }
    const int width = mask.width(), height = mask.height();
    for (int y = 0; y < height; ++y) {
        const uchar* m = mask.constScanLine(y);
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y + area.top())) + area.left();
        for (int x = 0; x < width; ++x)
            if (m[x]) row[x] = Combine(row[x], color, mode);
    }
}

// The running batches of this thread and the pictures whose painters they keep open.
thread_local int batchDepth = 0;
thread_local std::vector<const RasterImage*> openPainters;

}  // namespace

RasterImage& RasterImage::operator=(const RasterImage& other) {
    if (this != &other) Pixels() = other.Pixels();
    return *this;
}

QPainter& RasterImage::Painter() {
    if (!painter_.isActive() && painter_.begin(&img_) && batchDepth > 0) openPainters.push_back(this);
    return painter_;
}

void RasterImage::Release() {
    if (batchDepth == 0) End();
}

void RasterImage::End() const {
    if (!painter_.isActive()) return;
    painter_.end();
    std::erase(openPainters, this);
}

PaintBatch::PaintBatch() { ++batchDepth; }

PaintBatch::~PaintBatch() {
    if (--batchDepth > 0) return;
    while (!openPainters.empty()) openPainters.back()->End();
}

QImage BlankPicture(int width, int height, int32_t color) {
    QImage img(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    img.fill(RgbFromColorNumber(color));
    return img;
}

void PutPixel(QImage& img, int x, int y, QRgb rgb, RasterMode mode) {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    row[x] = Combine(row[x], rgb, mode);
}

void PutPoint(QImage& img, int x, int y, QRgb rgb, RasterMode mode) {
    const int r = RatioOf(img);
    for (int dy = 0; dy < r; ++dy)
        for (int dx = 0; dx < r; ++dx) PutPixel(img, x * r + dx, y * r + dy, rgb, mode);
}

int32_t GetPoint(const QImage& img, int x, int y) {
    const int r = RatioOf(img);
    return GetPixel(img, x * r, y * r);
}

QImage AtRatio(const QImage& picture, int ratio) {
    const int own = RatioOf(picture);
    if (own == ratio || picture.isNull()) return picture;
    QImage scaled = picture.scaled(std::max(1, picture.width() * ratio / own), std::max(1, picture.height() * ratio / own),
                                   Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

int32_t GetPixel(const QImage& img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return -1;
    return ColorNumberFromRgb(img.pixel(x, y));
}

void PaintPath(RasterImage& img, const PenState& pen, const BrushState& brush,
               const QPainterPath& path, bool closed) {
    if (img.isNull()) return;
    const QRgb penRgb = RgbFromColorNumber(pen.color);
    const QPen qpen = MakePen(pen, penRgb);
    if (pen.mode == RasterMode::Copy) {
        QPainter& p = img.Painter();
        p.setRenderHint(QPainter::Antialiasing, pen.antialias);
        p.setPen(qpen);
        p.setBrush(closed && brush.solid ? QBrush(QColor(RgbFromColorNumber(brush.color)))
                                         : QBrush(Qt::NoBrush));
        p.drawPath(path);
        img.Release();
        return;
    }
    if (closed && brush.solid)
        ApplyMask(img.Pixels(), path, nullptr, true, RgbFromColorNumber(brush.color), pen.mode);
    ApplyMask(img.Pixels(), path, &qpen, false, penRgb, pen.mode);
}

void PaintLine(RasterImage& target, const PenState& pen, int x1, int y1, int x2, int y2) {
    const bool smooth = pen.antialias && pen.mode == RasterMode::Copy;
    if (pen.width <= 1 && !smooth) {
        QImage& img = target.Pixels();
        if (!img.isNull()) PaintThinLine(img, pen, x1, y1, x2, y2);
        return;
    }
    const StrokeRows* rows = nullptr;
    const int ratio = RatioOf(target.Pixels());
    // The rows are copied onto 32-bit pictures only: on any other, the painter draws the stroke.
    if (pen.width > 1 && !pen.antialias && !pen.dotted && pen.mode == RasterMode::Copy && target.Pixels().depth() == 32)
        rows = KeptRows(pen, x2 - x1, y2 - y1, ratio);
    if (rows) {
        QImage& img = target.Pixels();
        const QRgb rgb = RgbFromColorNumber(pen.color) | 0xFF000000u;
        const int width = img.width(), height = img.height(), startX = x1 * ratio, startY = y1 * ratio;
        for (const StrokeRow& r : *rows) {
            const int y = startY + r.dy, left = std::max(0, startX + r.left), right = std::min(width - 1, startX + r.right);
            if (y < 0 || y >= height || left > right) continue;
            QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            std::fill(row + left, row + right + 1, rgb);
        }
        return;
    }
    // One path reused for every segment keeps its storage between them.
    thread_local QPainterPath path;
    SetStrokePath(path, pen.width, x1, y1, x2, y2);
    PaintPath(target, pen, BrushState{}, path, false);
}

void PaintEllipse(RasterImage& img, const PenState& pen, const BrushState& brush, int x1,
                  int y1, int x2, int y2) {
    QPainterPath path;
    path.addEllipse(GdiBox(pen, x1, y1, x2, y2));
    PaintPath(img, pen, brush, path, true);
}

void PaintRectangle(RasterImage& img, const PenState& pen, const BrushState& brush, int x1,
                    int y1, int x2, int y2) {
    QPainterPath path;
    path.addRect(GdiBox(pen, x1, y1, x2, y2));
    PaintPath(img, pen, brush, path, true);
}

void PaintRoundRect(RasterImage& img, const PenState& pen, const BrushState& brush, int x1,
                    int y1, int x2, int y2, int cornerW, int cornerH) {
    QPainterPath path;
    path.addRoundedRect(GdiBox(pen, x1, y1, x2, y2), std::abs(cornerW) / 2.0,
                        std::abs(cornerH) / 2.0);
    PaintPath(img, pen, brush, path, true);
}

void PaintChord(RasterImage& img, const PenState& pen, const BrushState& brush, int x1, int y1,
                int x2, int y2, int x3, int y3, int x4, int y4) {
    const QRectF box = GdiBox(pen, x1, y1, x2, y2);
    const double o = Offset(pen);
    const double cx = box.center().x(), cy = box.center().y();
    const double a = std::max(box.width() / 2, 0.5), b = std::max(box.height() / 2, 0.5);
    // The arc's end points are where the true radials meet the ellipse.
    auto param = [&](int x, int y) { return std::atan2(-(y + o - cy) / b, (x + o - cx) / a); };
    const double ts = param(x3, y3);
    double te = param(x4, y4);
    while (te <= ts) te += 2 * kFullPi;
    const double sweep = te - ts;
    const int n = std::max(8, int(std::ceil(sweep * std::max(a, b) / 2)));
    QPainterPath path;
    for (int i = 0; i <= n; ++i) {
        const double t = ts + sweep * i / n;
        const QPointF pt(cx + a * std::cos(t), cy - b * std::sin(t));
        if (i == 0) path.moveTo(pt); else path.lineTo(pt);
    }
    path.closeSubpath();
    PaintPath(img, pen, brush, path, true);
}

namespace {
template <typename Inside>
void ScanFill(QImage& img, int x, int y, QRgb fill, Inside inside) {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
    std::vector<QPoint> stack{QPoint(x, y)};
    const int w = img.width(), h = img.height();
    while (!stack.empty()) {
        QPoint p = stack.back();
        stack.pop_back();
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(p.y()));
        if (!inside(row[p.x()])) continue;
        int l = p.x(), r = p.x();
        while (l > 0 && inside(row[l - 1])) --l;
        while (r < w - 1 && inside(row[r + 1])) ++r;
        for (int i = l; i <= r; ++i) row[i] = fill;
        for (int ny : {p.y() - 1, p.y() + 1}) {
            if (ny < 0 || ny >= h) continue;
            const QRgb* nrow = reinterpret_cast<const QRgb*>(img.constScanLine(ny));
            for (int i = l; i <= r; ++i)
                if (inside(nrow[i]) && (i == l || !inside(nrow[i - 1]))) stack.push_back(QPoint(i, ny));
        }
    }
}
}  // namespace

void FloodFillBorder(QImage& img, int x, int y, int32_t border, int32_t fill) {
    const QRgb b = RgbFromColorNumber(border) | 0xFF000000u, f = RgbFromColorNumber(fill) | 0xFF000000u;
    ScanFill(img, x, y, f, [&](QRgb c) { c |= 0xFF000000u; return c != b && c != f; });
}

void FloodFillSurface(QImage& img, int x, int y, int32_t surface, int32_t fill) {
    const QRgb s = RgbFromColorNumber(surface) | 0xFF000000u, f = RgbFromColorNumber(fill) | 0xFF000000u;
    if (s == f) return;
    ScanFill(img, x, y, f, [&](QRgb c) { return (c | 0xFF000000u) == s; });
}

void MergePicture(QImage& dst, const QImage& src, int left, int top, bool transparent) {
    if (src.isNull() || dst.isNull()) return;
    if (!transparent && !src.hasAlphaChannel()) {
        // An opaque picture copied as it is, pixel for pixel: let the painter
        // do it at once, at one pixel a point for the time of the copy.
        const qreal ratio = dst.devicePixelRatio();
        dst.setDevicePixelRatio(1);
        {
            QImage pixels = src;
            pixels.setDevicePixelRatio(1);
            QPainter p(&dst);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(left, top, pixels);
        }
        dst.setDevicePixelRatio(ratio);
        return;
    }
    const QImage s = src.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = s.pixel(0, 0) & 0x00FFFFFFu;
    const int width = s.width(), height = s.height(), dstWidth = dst.width(), dstHeight = dst.height();
    for (int y = 0; y < height; ++y) {
        const int dy = y + top;
        if (dy < 0 || dy >= dstHeight) continue;
        const QRgb* srow = reinterpret_cast<const QRgb*>(s.constScanLine(y));
        QRgb* drow = reinterpret_cast<QRgb*>(dst.scanLine(dy));
        for (int x = 0; x < width; ++x) {
            const int dx = x + left;
            if (dx < 0 || dx >= dstWidth) continue;
            const QRgb c = srow[x];
            const int alpha = qAlpha(c);
            if (alpha == 0 || (transparent && (c & 0x00FFFFFFu) == key)) continue;
            const QRgb d = drow[dx];
            auto mix = [&](int sc, int dc) { return (sc * alpha + dc * (255 - alpha) + 127) / 255; };
            drow[dx] = qRgb(mix(qRed(c), qRed(d)), mix(qGreen(c), qGreen(d)), mix(qBlue(c), qBlue(d)));
        }
    }
}

}  // namespace pf
