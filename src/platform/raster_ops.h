#pragma once
// The painting both canvases share: GDI-style lines, shapes and fills on a
// QImage, in copy, XOR or not-XOR mode. Kept in one place so the picture box
// and the imaging control paint the same pixels for the same call.
#include <QImage>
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

// A new picture of the size, every pixel the colour.
QImage BlankPicture(int width, int height, int32_t color);

// One pixel combined with the mode; outside the picture nothing happens.
void PutPixel(QImage& img, int x, int y, QRgb rgb, RasterMode mode);
// Colour number of a pixel; -1 outside the picture.
int32_t GetPixel(const QImage& img, int x, int y);

// A line from (x1, y1) to (x2, y2) with the last point left out, as GDI's LineTo
// does: consecutive segments of an XOR polyline never paint a joint twice.
void PaintLine(QImage& img, const PenState& pen, int x1, int y1, int x2, int y2);
// The ellipse inscribed in the box, right and bottom edges excluded (GDI).
void PaintEllipse(QImage& img, const PenState& pen, const BrushState& brush, int x1, int y1,
                  int x2, int y2);
void PaintRectangle(QImage& img, const PenState& pen, const BrushState& brush, int x1, int y1,
                    int x2, int y2);
void PaintRoundRect(QImage& img, const PenState& pen, const BrushState& brush, int x1, int y1,
                    int x2, int y2, int cornerW, int cornerH);
// The region of the ellipse in the box cut off by the chord between the points
// where the rays from its centre towards (x3, y3) and (x4, y4) meet it; the arc
// runs counter-clockwise on screen from the first ray to the second.
void PaintChord(QImage& img, const PenState& pen, const BrushState& brush, int x1, int y1,
                int x2, int y2, int x3, int y3, int x4, int y4);
// A closed path filled with the brush and outlined with the pen.
void PaintPath(QImage& img, const PenState& pen, const BrushState& brush,
               const QPainterPath& path, bool closed);

// Fills the area around (x, y) bounded by the border colour (border fill), or
// made of the surface colour (surface fill), with the fill colour.
void FloodFillBorder(QImage& img, int x, int y, int32_t border, int32_t fill);
void FloodFillSurface(QImage& img, int x, int y, int32_t surface, int32_t fill);

// Puts `src` onto `dst` at (left, top); with `transparent` the pixels of the
// colour of the picture's top-left pixel (and fully transparent ones) are left
// out.
void MergePicture(QImage& dst, const QImage& src, int left, int top, bool transparent);

}  // namespace pf
