/*
 * Paints the box's drawing calls into an image, taking colours, width, mode and fill from the
 * shared BoxState at the moment of each call, so properties must be set before the drawing they
 * should affect. Shape coordinates are rounded to whole points, and ratio_ relates points to image
 * pixels; Resize and SetPicture keep the image in step with it. Lines, boxes, circles and points
 * leave the current point at their last coordinates, and Print starts from there.
 */
#include "platform/box_canvas.h"

#include "platform/raster_ops.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace pf {

namespace {

// Picture-box coordinates are single-precision pixels; GDI takes the nearest.
int Px(float v) { return int(std::nearbyint(v)); }

// A draw mode other than the two inverting ones falls back to copying, and a style other than
// vbDot gives an undotted pen.
PenState PenOf(const BoxState& s, int32_t color) {
    PenState p;
    p.color = color >= 0 ? color : s.ForeColor;
    p.width = s.DrawWidth;
    p.mode = s.DrawMode == vbXorPen      ? RasterMode::Xor
             : s.DrawMode == vbNotXorPen ? RasterMode::NotXor
                                         : RasterMode::Copy;
    p.dotted = s.DrawStyle == vbDot;
    return p;
}

}  // namespace

// The inside of an outlined box, inside its pen, so that no pixel is painted
// twice by one drawing (an inverting box drawn again restores the picture).
void RasterBox::FillInside(const PenState& pen, int l, int t, int r, int b) {
    const int w = std::max(1, pen.width);
    const QRgb rgb = RgbFromColorNumber(st_.FillColor);
    QImage& img = img_.Pixels();
    // For a box from 10 to 20, a pen of width 1 leaves 11 to 19 to fill, and a width of 3 leaves
    // 12 to 18.
    for (int y = t + (w + 1) / 2; y <= b - 1 - w / 2; ++y)
        for (int x = l + (w + 1) / 2; x <= r - 1 - w / 2; ++x) PutPoint(img, x, y, rgb, pen.mode);
}

void RasterBox::Resize(int width, int height) {
    // The image is made in pixels, so 300 by 200 points at ratio 2 become 600 by 400. It starts in
    // BackColor, and the current point stays where it was.
    QImage blank = BlankPicture(width * ratio_, height * ratio_, st_.BackColor);
    blank.setDevicePixelRatio(ratio_);
    img_ = blank;
}

void RasterBox::SetPixelRatio(int ratio) {
    ratio = std::max(1, ratio);
    if (ratio == ratio_) return;
    // The size in points must be read before ratio_ changes, because ScaleWidth divides by it: 600
    // pixels are 300 points at ratio 2 but would read as 600 at ratio 1.
    const int width = ScaleWidth(), height = ScaleHeight();
    ratio_ = ratio;
    Resize(width, height);
}

void RasterBox::Line(float x1, float y1, float x2, float y2, int32_t color) {
    PaintLine(img_, PenOf(st_, color), Px(x1), Px(y1), Px(x2), Px(y2));
    st_.CurrentX = x2;
    st_.CurrentY = y2;
}

void RasterBox::LineBox(float x1, float y1, float x2, float y2, int32_t color, bool filled) {
    const PenState pen = PenOf(st_, color);
    int l = Px(x1), t = Px(y1), r = Px(x2), b = Px(y2);
    // Only the rounded copies are swapped; the current point still ends at x2, y2 as the caller
    // gave them.
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    // The box includes both corners, as the picture box's Line B does.
    if (!filled && st_.FillStyle == vbFSSolid) FillInside(pen, l, t, r, b);
    // When filled, the brush takes the pen's colour and FillColor plays no part.
    PaintRectangle(img_, pen, BrushState{filled, pen.color}, l, t, r + 1, b + 1);
    st_.CurrentX = x2;
    st_.CurrentY = y2;
}

// The small amount added before rounding down lets a radius that arithmetic left at 5.9995 still
// count as 6.
void RasterBox::Circle(float x, float y, float radius, int32_t color) {
    // The circle holds the pixels within its radius: one of 6.8 reaches 6
    // pixels out, not 7, and one under a pixel is its centre alone.
    const int cx = Px(x), cy = Px(y), r = int(std::floor(radius + 1e-3f));
    const PenState pen = PenOf(st_, color);
    if (r <= 0) PutPoint(img_.Pixels(), cx, cy, RgbFromColorNumber(pen.color), pen.mode);
    else
        PaintEllipse(img_, pen, BrushState{st_.FillStyle == vbFSSolid, st_.FillColor}, cx - r, cy - r, cx + r + 1,
                     cy + r + 1);
    st_.CurrentX = x;
    st_.CurrentY = y;
}

void RasterBox::PSet(float x, float y, int32_t color) {
    const PenState pen = PenOf(st_, color);
    const int w = std::max<int>(1, st_.DrawWidth);
    // An even width cannot be centred and reaches one further right and down: width 3 covers x-1
    // to x+1, width 4 covers x-1 to x+2.
    const int x0 = Px(x) - (w - 1) / 2, y0 = Px(y) - (w - 1) / 2;
    QImage& img = img_.Pixels();
    for (int dy = 0; dy < w; ++dy)
        for (int dx = 0; dx < w; ++dx)
            PutPoint(img, x0 + dx, y0 + dy, RgbFromColorNumber(pen.color), pen.mode);
    st_.CurrentX = x;
    st_.CurrentY = y;
}

int32_t RasterBox::Point(float x, float y) { return GetPoint(img_.Pixels(), Px(x), Px(y)); }

// The start is scaled from points to image pixels here. FillColor is used whatever FillStyle says,
// and the current point does not move.
void RasterBox::FloodFill(int x, int y, int32_t borderColor) {
    FloodFillBorder(img_.Pixels(), x * ratio_, y * ratio_, borderColor, st_.FillColor);
}

void RasterBox::Cls() {
    img_.Pixels().fill(RgbFromColorNumber(st_.BackColor));
    st_.CurrentX = 0;
    st_.CurrentY = 0;
}

void RasterBox::PaintPicture(const QImage& picture, float x, float y) {
    // The position is rounded to a point before scaling, so at ratio 2 an x of 3.4 lands on pixel
    // 6, not 7.
    MergePicture(img_.Pixels(), AtRatio(picture, ratio_), Px(x) * ratio_, Px(y) * ratio_, false);
}

void RasterBox::Print(const QString& text) {
    QPainter p(&img_.Pixels());
    p.setFont(st_.Font);
    p.setPen(QColor(RgbFromColorNumber(st_.ForeColor)));
    const QFontMetrics fm(st_.Font);
    // drawText wants the baseline while CurrentY is the top of the text, so the ascent is added:
    // top 10 with ascent 8 draws at 18.
    p.drawText(QPointF(st_.CurrentX, st_.CurrentY + fm.ascent()), text);
    // Successive prints stack from the left edge; a caller that wants an indent must set the
    // current point again each time.
    st_.CurrentX = 0;
    st_.CurrentY += fm.height();
}

float RasterBox::TextWidth(const QString& text) { return QFontMetrics(st_.Font).horizontalAdvance(text); }
float RasterBox::TextHeight(const QString& text) { return QFontMetrics(st_.Font).height(); }

void RasterBox::SetPicture(const QImage& given) {
    // A box that follows its picture takes over the ratio first, so AtRatio below is asked for the
    // picture's own ratio.
    if (!keepSize_) ratio_ = RatioOf(given);
    const QImage picture = AtRatio(given, ratio_);
    if (!keepSize_ || img_.Pixels().size() == picture.size()) {
        img_ = picture.convertToFormat(QImage::Format_RGB32);
        img_.Pixels().setDevicePixelRatio(ratio_);
        return;
    }
    // Clearing at the same size first leaves BackColor, not remains of the old picture, around a
    // smaller one.
    Resize(ScaleWidth(), ScaleHeight());
    MergePicture(img_.Pixels(), picture, 0, 0, false);
}

}  // namespace pf
