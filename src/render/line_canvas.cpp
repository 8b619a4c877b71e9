// Recording and painting forms of the line renderers' canvas.
#include "render/line_canvas.h"

#include <cmath>

#include <QPainter>
#include <QPen>

#include <cmath>

namespace pf {

QRgb RgbOfColorNumber(int32_t color) {
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int32_t ColorNumberOf(QRgb rgb) { return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb); }

QString CanvasCall::text() const {
    QStringList parts;
    for (double a : args) parts << QString::number(a, 'g', 8);
    return op + "(" + parts.join(",") + ")";
}

std::vector<CanvasCall> RecordingLineCanvas::only(const QString& op) const {
    std::vector<CanvasCall> out;
    for (const auto& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

void RecordingLineCanvas::log(const QString& op, std::vector<double> args, int32_t color,
                              int width, int mode) {
    calls.push_back(CanvasCall{op, std::move(args), color, width, mode});
}

void RecordingLineCanvas::Line(float x1, float y1, float x2, float y2) {
    log("Line", {x1, y1, x2, y2}, ForeColor, DrawWidth, DrawMode);
}
namespace {
quint64 PixelKey(int x, int y) { return (quint64(quint32(x)) << 32) | quint32(y); }
}  // namespace

void RecordingLineCanvas::PSet(float x, float y) { PSetColor(x, y, ForeColor); }
void RecordingLineCanvas::PSetColor(float x, float y, int32_t color) {
    log("PSet", {x, y}, color, DrawWidth, DrawMode);
    pixels_[PixelKey(int(std::nearbyint(x)), int(std::nearbyint(y)))] = color;
}
void RecordingLineCanvas::Circle(float x, float y, float radius) {
    log("Circle", {x, y, radius, double(FillStyle), double(FillColor)}, ForeColor, DrawWidth, DrawMode);
}
int32_t RecordingLineCanvas::Point(int x, int y) { return pixels_.value(PixelKey(x, y), background_); }
void RecordingLineCanvas::DrawLine(int x1, int y1, int x2, int y2) {
    log("DrawLine", {double(x1), double(y1), double(x2), double(y2)}, PenColor, PenWidth, PenMode);
}
void RecordingLineCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    log("Ellipse", {double(x1), double(y1), double(x2), double(y2), double(BrushStyle), double(BrushColor)},
        PenColor, PenWidth, PenMode);
}
void RecordingLineCanvas::FillPolygon(const QVector<QPoint>& corners, int32_t color) {
    std::vector<double> args;
    for (const QPoint& p : corners) {
        args.push_back(p.x());
        args.push_back(p.y());
    }
    log("Fill", std::move(args), color, 0, 0);
}

ImageLineCanvas::ImageLineCanvas(CanvasKind kind, int width, int height, int32_t background)
    : LineCanvas(kind), image(width, height, QImage::Format_RGB32) {
    image.fill(RgbOfColorNumber(background));
}

namespace {

// A one-pixel stroke follows the screen rules the renderers' numbers assume:
// every pixel from the start to the end point, the end point excluded (so a
// line drawn there and back sets both ends, and a zero-length line sets none).
void ThinStroke(QImage& img, int x1, int y1, int x2, int y2, QRgb rgb, bool xorMode) {
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        if (img.valid(x, y)) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            line[x] = xorMode ? (0xFF000000u | ((line[x] ^ rgb) & 0x00FFFFFFu)) : rgb;
        }
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

// A wider pen: round ends, both end points covered, as a geometric pen does.
void WideStroke(QImage& img, QPointF a, QPointF b, QRgb rgb, int width, bool xorMode,
                bool antialias) {
    QPainter p(&img);
    QPen pen{QColor(rgb)};
    pen.setWidth(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setRenderHint(QPainter::Antialiasing, antialias && !xorMode);
    if (xorMode) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    if (a == b) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(rgb));
        p.drawEllipse(a, width / 2.0, width / 2.0);
    } else {
        p.drawLine(a, b);
    }
}

void Stroke(QImage& img, float x1, float y1, float x2, float y2, int32_t color, int width,
            bool xorMode, bool antialias) {
    const QRgb rgb = RgbOfColorNumber(color);
    if (width <= 1 && !antialias)
        ThinStroke(img, int(std::nearbyint(x1)), int(std::nearbyint(y1)), int(std::nearbyint(x2)),
                   int(std::nearbyint(y2)), rgb, xorMode);
    else
        WideStroke(img, QPointF(x1, y1), QPointF(x2, y2), rgb, std::max(width, 1), xorMode,
                   antialias);
}

}  // namespace

void ImageLineCanvas::Line(float x1, float y1, float x2, float y2) {
    Stroke(image, x1, y1, x2, y2, ForeColor, DrawWidth, DrawMode == kDrawModeXorPen, false);
}

void ImageLineCanvas::PSet(float x, float y) { PSetColor(x, y, ForeColor); }

void ImageLineCanvas::PSetColor(float x, float y, int32_t color) {
    const bool xorMode = DrawMode == kDrawModeXorPen;
    if (DrawWidth <= 1)
        Stroke(image, x, y, x + 1, y, color, 1, xorMode, false);
    else
        WideStroke(image, QPointF(x, y), QPointF(x, y), RgbOfColorNumber(color), DrawWidth, xorMode,
                   false);
}

void ImageLineCanvas::Circle(float x, float y, float radius) {
    QPainter p(&image);
    QPen pen{QColor(RgbOfColorNumber(ForeColor))};
    pen.setWidth(std::max<int>(DrawWidth, 1));
    p.setPen(pen);
    if (DrawMode == kDrawModeXorPen) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    if (FillStyle == 0) p.setBrush(QColor(RgbOfColorNumber(FillColor)));
    p.drawEllipse(QPointF(x, y), radius, radius);
}

int32_t ImageLineCanvas::Point(int x, int y) {
    if (!image.valid(x, y)) return -1;
    return ColorNumberOf(image.pixel(x, y));
}

void ImageLineCanvas::DrawLine(int x1, int y1, int x2, int y2) {
    Stroke(image, x1, y1, x2, y2, PenColor, PenWidth, PenMode == pmXor, Antialias);
}

void ImageLineCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    QPainter p(&image);
    QPen pen{QColor(RgbOfColorNumber(PenColor))};
    pen.setWidth(std::max<int>(PenWidth, 1));
    p.setPen(pen);
    p.setRenderHint(QPainter::Antialiasing, Antialias);
    if (PenMode == pmXor) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    if (BrushStyle == bsSolid) p.setBrush(QColor(RgbOfColorNumber(BrushColor)));
    p.drawEllipse(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                        QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
}

void ImageLineCanvas::FillPolygon(const QVector<QPoint>& corners, int32_t color) {
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(RgbOfColorNumber(color)));
    p.drawPolygon(corners.data(), int(corners.size()));
}

}  // namespace pf
