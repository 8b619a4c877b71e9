/*
 * Paints the drawing calls of the canvas interface into one in-memory picture. Each operation
 * reads the state as it stands at that moment, so the setters have to run before the call they are
 * meant for. Shapes turn that state into a pen and a brush for the raster routines, while text
 * goes through a QPainter. Scaling, cropping and turning put a new picture in place of the old
 * one, so the size can change between calls.
 */
#include "platform/image_box.h"

#include "platform/raster_ops.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace pf {

namespace {

// Every value other than the two XOR modes, unknown ones included, draws as a plain copy.
RasterMode ModeOf(int16_t penMode) {
    if (penMode == pmXor) return RasterMode::Xor;
    if (penMode == pmNotXor) return RasterMode::NotXor;
    return RasterMode::Copy;
}

PenState PenOf(const ImageState& s) {
    PenState p;
    p.color = s.PenColor;
    p.width = s.PenWidth;
    p.mode = ModeOf(s.PenMode);
    p.dotted = s.PenStyle == psDot;
    // Raster operations are never antialiased: an XOR stroke must undo itself.
    p.antialias = s.Antialias && p.mode == RasterMode::Copy;
    return p;
}

BrushState BrushOf(const ImageState& s) {
    return BrushState{s.BrushStyle == bsSolid, s.BrushColor};
}

}  // namespace

void ImageBox::NewImage(int width, int height) {
    // The picture's memory serves again when nobody else holds it.
    QImage& pixels = img_.Pixels();
    // Filling pixels that another QImage shares would first copy them, only to overwrite the copy;
    // a shared picture is therefore left to its other holders and a new one is made.
    if (pixels.width() == width && pixels.height() == height && pixels.format() == QImage::Format_RGB32 &&
        pixels.isDetached()) {
        pixels.fill(RgbFromColorNumber(st_.BrushColor));
        return;
    }
    img_ = BlankPicture(width, height, st_.BrushColor);
}

void ImageBox::ScaleImage(double percent) {
    if (img_.isNull() || percent == 100.0) return;
    // Each side keeps at least one pixel: 0.1 percent of a width of 200 rounds to 0 and becomes 1.
    const int w = std::max(1, int(std::nearbyint(img_.width() * percent / 100.0)));
    const int h = std::max(1, int(std::nearbyint(img_.height() * percent / 100.0)));
    img_ = img_.Pixels().scaled(w, h, Qt::IgnoreAspectRatio,
                       st_.FilterType == 0 ? Qt::FastTransformation : Qt::SmoothTransformation)
               .convertToFormat(QImage::Format_RGB32);
}

void ImageBox::DrawLine(int x1, int y1, int x2, int y2) { PaintLine(img_, PenOf(st_), x1, y1, x2, y2); }

void ImageBox::Rectangle(int x1, int y1, int x2, int y2) {
    PaintRectangle(img_, PenOf(st_), BrushOf(st_), x1, y1, x2, y2);
}

void ImageBox::Ellipse(int x1, int y1, int x2, int y2) {
    PaintEllipse(img_, PenOf(st_), BrushOf(st_), x1, y1, x2, y2);
}

void ImageBox::RoundRect(int x1, int y1, int x2, int y2, int cornerW, int cornerH) {
    PaintRoundRect(img_, PenOf(st_), BrushOf(st_), x1, y1, x2, y2, cornerW, cornerH);
}

void ImageBox::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    PaintChord(img_, PenOf(st_), BrushOf(st_), x1, y1, x2, y2, x3, y3, x4, y4);
}

void ImageBox::DrawText(int x, int y, const QString& text) {
    if (img_.isNull()) return;
    QPainter p(&img_.Pixels());
    p.setRenderHint(QPainter::TextAntialiasing, st_.Antialias);
    p.setFont(st_.TextFont);
    const QFontMetrics fm(st_.TextFont);
    const QRect r(x, y, fm.horizontalAdvance(text), fm.height());
    if (!st_.TextTransparent) p.fillRect(r, QColor(RgbFromColorNumber(st_.BrushColor)));
    p.setPen(QColor(RgbFromColorNumber(st_.PenColor)));
    // Qt places text by its baseline, so adding the ascent makes y the top of the line, level with
    // the background rectangle.
    p.drawText(QPoint(x, y + fm.ascent()), text);
}

int ImageBox::TextWidth(const QString& text) { return QFontMetrics(st_.TextFont).horizontalAdvance(text); }
int ImageBox::TextHeight(const QString& text) { return QFontMetrics(st_.TextFont).height(); }

int32_t ImageBox::PixelColor(int x, int y) { return GetPixel(img_.Pixels(), x, y); }

void ImageBox::FloodFill(int x, int y) {
    if (st_.FloodFillStyle == fsBorder)
        FloodFillBorder(img_.Pixels(), x, y, st_.FloodFillColor, st_.BrushColor);
    else
        FloodFillSurface(img_.Pixels(), x, y, st_.FloodFillColor, st_.BrushColor);
}

void ImageBox::Crop(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // The far edges are left out: corners (10, 10) and (30, 20) keep 20 by 10 pixels.
    const QRect keep = QRect(x1, y1, x2 - x1, y2 - y1);
    const QImage& img = img_.Pixels();
    if (img.rect().contains(keep) || keep.isEmpty()) {
        img_ = img.copy(keep);
        return;
    }
    // The rectangle reaches past the picture, so what lies outside shows BGColor. With x1 = -5 the
    // picture is laid 5 pixels in from the left.
    QImage out = BlankPicture(keep.width(), keep.height(), st_.BGColor);
    MergePicture(out, img, -x1, -y1, false);
    img_ = out;
}

void ImageBox::Rotate(double degrees) {
    if (img_.isNull()) return;
    const QImage& img = img_.Pixels();
    const QRgb corner = img.pixel(0, 0);
    QTransform t;
    t.rotate(-degrees);  // Qt turns clockwise on screen for positive angles
    // The alpha channel leaves the corners that turning uncovers transparent, so the fill taken
    // from the top-left pixel can show there.
    QImage turned = img.convertToFormat(QImage::Format_ARGB32)
                        .transformed(t, st_.Antialias ? Qt::SmoothTransformation : Qt::FastTransformation);
    QImage out(turned.size(), QImage::Format_RGB32);
    out.fill(corner);
    MergePicture(out, turned, 0, 0, false);
    img_ = out;
}

void ImageBox::MergeImage(const QImage& picture) {
    MergePicture(img_.Pixels(), picture, st_.MergeLeft, st_.MergeTop, st_.MergeTransparent);
}

// Held as RGB32, the format NewImage requires before it reuses the memory.
void ImageBox::SetPicture(const QImage& picture) { img_ = picture.convertToFormat(QImage::Format_RGB32); }

}  // namespace pf
