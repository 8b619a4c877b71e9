#pragma once
// The painting both canvases share: GDI-style lines, shapes and fills on a
// QImage, in copy, XOR or not-XOR mode. Kept in one place so the picture box
// and the imaging control paint the same pixels for the same call.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRgb>
#include <cstdint>

namespace pf {

// Colour numbers are red + 256 green + 65536 blue (0x00BBGGRR).
inline QRgb RgbFromColorNumber(int32_t c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline int32_t ColorNumberFromRgb(QRgb p) {
    return int32_t(qRed(p)) | (int32_t(qGreen(p)) << 8) | (int32_t(qBlue(p)) << 16);
}
inline int32_t RGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }

enum class RasterMode { Copy, Xor, NotXor };

struct PenState {
    int32_t color = 0;
    int width = 1;
    RasterMode mode = RasterMode::Copy;
    bool dotted = false;
    bool antialias = false;  // honoured in copy mode only
};

struct BrushState {
    bool solid = false;
    int32_t color = 0xFFFFFF;
};

// A picture and the painter its shapes are drawn with. Opening a painter costs
// more than a short stroke, so inside a PaintBatch the painter stays open from
// one shape to the next. Direct pixel work goes through Pixels(), which ends
// the painter first: nothing reads or replaces pixels under an open painter.
class RasterImage {
public:
    RasterImage() = default;
    RasterImage(const RasterImage& other) : img_(other.Pixels()) {}
    RasterImage& operator=(const RasterImage& other);
    ~RasterImage() { End(); }

    // The picture itself, for reading, changing or replacing pixels.
    QImage& Pixels() { End(); return img_; }
    const QImage& Pixels() const { End(); return img_; }
    RasterImage& operator=(const QImage& picture) { Pixels() = picture; return *this; }
    int width() const { return img_.width(); }
    int height() const { return img_.height(); }
    bool isNull() const { return img_.isNull(); }

    // The painter on the picture, opened when needed; Release() after each
    // shape ends it again unless a batch is running.
    QPainter& Painter();
    void Release();
    void End() const;

private:
    QImage img_;
    mutable QPainter painter_;
};

// While a batch lives, the pictures its thread draws on keep their painters
// open between shapes; the outermost batch ends every painter opened
// meanwhile. Wrap runs of many drawings (a redraw, one line) in a batch.
class PaintBatch {
public:
    PaintBatch();
    ~PaintBatch();
    PaintBatch(const PaintBatch&) = delete;
    PaintBatch& operator=(const PaintBatch&) = delete;
};

// A new picture of the size, every pixel the colour.
QImage BlankPicture(int width, int height, int32_t color);

// One pixel combined with the mode; outside the picture nothing happens.
void PutPixel(QImage& img, int x, int y, QRgb rgb, RasterMode mode);
// Colour number of a pixel; -1 outside the picture.
int32_t GetPixel(const QImage& img, int x, int y);

// A picture made for a high-resolution screen has more than one pixel a point
// (its device pixel ratio, a whole number); the shapes below take points on
// it, and cover the pixels under the points they cover at one pixel a point.
// Its pixels a point each way: 1, or 2 and more on a picture made for a
// high-resolution screen.
int RatioOf(const QImage& img);
// One point: every pixel under it.
void PutPoint(QImage& img, int x, int y, QRgb rgb, RasterMode mode);
// Colour number of the top-left pixel under a point; -1 outside the picture.
int32_t GetPoint(const QImage& img, int x, int y);
// The picture at `ratio` pixels a point, its own pixels repeated or dropped
// (a picture at that ratio is itself).
QImage AtRatio(const QImage& picture, int ratio);

// A line from (x1, y1) to (x2, y2) with the last point left out, as GDI's LineTo
// does: consecutive segments of an XOR polyline never paint a joint twice.
void PaintLine(RasterImage& img, const PenState& pen, int x1, int y1, int x2, int y2);
// The ellipse inscribed in the box, right and bottom edges excluded (GDI).
void PaintEllipse(RasterImage& img, const PenState& pen, const BrushState& brush, int x1,
                  int y1, int x2, int y2);
void PaintRectangle(RasterImage& img, const PenState& pen, const BrushState& brush, int x1,
                    int y1, int x2, int y2);
void PaintRoundRect(RasterImage& img, const PenState& pen, const BrushState& brush, int x1,
                    int y1, int x2, int y2, int cornerW, int cornerH);
// The region of the ellipse in the box cut off by the chord between the points
// where the rays from its centre towards (x3, y3) and (x4, y4) meet it; the arc
// runs counter-clockwise on screen from the first ray to the second.
void PaintChord(RasterImage& img, const PenState& pen, const BrushState& brush, int x1, int y1,
                int x2, int y2, int x3, int y3, int x4, int y4);
// A closed path filled with the brush and outlined with the pen.
void PaintPath(RasterImage& img, const PenState& pen, const BrushState& brush,
               const QPainterPath& path, bool closed);

// Fills the area around (x, y) bounded by the border colour (border fill), or
// made of the surface colour (surface fill), with the fill colour.
void FloodFillBorder(QImage& img, int x, int y, int32_t border, int32_t fill);
void FloodFillSurface(QImage& img, int x, int y, int32_t surface, int32_t fill);

// Puts `src` onto `dst` at (left, top), pixel for pixel; with `transparent` the pixels of the
// colour of the picture's top-left pixel (and fully transparent ones) are left
// out.
void MergePicture(QImage& dst, const QImage& src, int left, int top, bool transparent);

}  // namespace pf
