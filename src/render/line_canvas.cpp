// The line renderers' two targets over the shared canvases.
#include "render/line_canvas.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {
// Rounds to the nearest whole pixel with halves going to the even neighbour under the default
// rounding mode: 2.5 gives 2 and 3.5 gives 4. A plain cast would cut off the fraction instead.
int Px(float v) { return int(std::nearbyint(v)); }
}  // namespace

// Scans the rows from the top corner to the bottom one and fills each from its leftmost to its
// rightmost edge crossing. Each row gets a single span, so the shape should be convex: a notch
// between two outer edges is filled as well. The last corner is joined to the first by the modulo,
// so callers need not repeat it.
void LineCanvas::FillPolygon(const QVector<QPoint>& corners, int32_t color) {
    if (corners.isEmpty()) return;
    int top = corners[0].y(), bottom = top;
    for (const QPoint& p : corners) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    const int n = int(corners.size());
    for (int y = top; y <= bottom; ++y) {
        double left = 1e9, right = -1e9;
        for (int i = 0; i < n; ++i) {
            const QPoint a = corners[i], b = corners[(i + 1) % n];
            if (y < std::min(a.y(), b.y()) || y > std::max(a.y(), b.y())) continue;
            // A level edge has no single crossing and would divide by zero below, so both its ends
            // widen the span.
            if (a.y() == b.y()) {
                left = std::min({left, double(a.x()), double(b.x())});
                right = std::max({right, double(a.x()), double(b.x())});
            } else {
                // The edge from (0, 0) to (10, 4) crosses row 1 at 0 + 1 * 10 / 4 = 2.5.
                const double x = a.x() + double(y - a.y()) * (b.x() - a.x()) / double(b.y() - a.y());
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // Rounds inwards to pixels inside the shape: a span from 2.5 to 6.5 fills 3 to 6. The
        // small tolerance keeps a crossing at 3.0000000001 on pixel 3 rather than pushing it to 4.
        const int xl = int(std::ceil(left - 1e-9)), xr = int(std::floor(right + 1e-9));
        // A sliver from 2.3 to 2.7 gives 3 and 2, holds no whole pixel and is skipped.
        if (xl <= xr) FillRow(y, xl, xr, color);
    }
}

// ---- Rink box ---------------------------------------------------------------------------

BoxLineCanvas::BoxLineCanvas(BoxCanvas& box) : LineCanvas(CanvasKind::RinkBox), box_(box) { PullState(); }

// Copies the box's settings into the fields that the renderers change. Call it again after
// changing the box directly, or the next Push writes the old values back.
void BoxLineCanvas::PullState() {
    ForeColor = box_.ForeColor();
    DrawWidth = box_.DrawWidth();
    DrawMode = box_.DrawMode();
    FillStyle = box_.FillStyle();
    FillColor = box_.FillColor();
}

// Runs before each drawing call and writes only the settings that differ from the box's own.
void BoxLineCanvas::Push() {
    if (box_.ForeColor() != ForeColor) box_.SetForeColor(ForeColor);
    if (box_.DrawWidth() != DrawWidth) box_.SetDrawWidth(DrawWidth);
    if (box_.DrawMode() != DrawMode) box_.SetDrawMode(DrawMode);
    if (box_.FillStyle() != FillStyle) box_.SetFillStyle(FillStyle);
    if (box_.FillColor() != FillColor) box_.SetFillColor(FillColor);
}

void BoxLineCanvas::Line(float x1, float y1, float x2, float y2, int32_t color) {
    Push();
    box_.Line(x1, y1, x2, y2, color);
}

void BoxLineCanvas::PSet(float x, float y, int32_t color) {
    Push();
    box_.PSet(x, y, color);
}

void BoxLineCanvas::Circle(float x, float y, float radius) {
    Push();
    box_.Circle(x, y, radius);
}

int32_t BoxLineCanvas::Point(int x, int y) { return box_.Point(float(x), float(y)); }

void BoxLineCanvas::DrawLine(int x1, int y1, int x2, int y2) { Line(x1, y1, x2, y2); }

// The radius comes from the width alone: corners (0, 0) and (10, 6) give a circle of radius 5
// about (5, 3).
void BoxLineCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Circle((x1 + x2) / 2.0f, (y1 + y2) / 2.0f, std::abs(x2 - x1) / 2.0f);
}

// Borrows the pen fields for one plain row and restores them afterwards; the box itself follows at
// the next Push. Ending at xRight + 1 keeps a one-pixel row from becoming a line of zero length.
void BoxLineCanvas::FillRow(int y, int xLeft, int xRight, int32_t color) {
    const int16_t mode = DrawMode, width = DrawWidth;
    DrawMode = vbCopyPen;
    DrawWidth = 1;
    Line(float(xLeft), float(y), float(xRight + 1), float(y), color);
    DrawMode = mode;
    DrawWidth = width;
}

// ---- Surface ----------------------------------------------------------------------------

SurfaceLineCanvas::SurfaceLineCanvas(ImageCanvas& image)
    : LineCanvas(CanvasKind::Surface), image_(image) {
    PullState();
}

void SurfaceLineCanvas::PullState() {
    const ImageState& s = image_.State();
    PenColor = s.PenColor;
    PenWidth = s.PenWidth;
    PenMode = s.PenMode;
    BrushStyle = s.BrushStyle;
    BrushColor = s.BrushColor;
    Antialias = s.Antialias;
    FloodFillStyle = s.FloodFillStyle;
    FloodFillColor = s.FloodFillColor;
}

void SurfaceLineCanvas::Push() {
    const ImageState& s = image_.State();
    if (s.PenColor != PenColor) image_.SetPenColor(PenColor);
    if (s.PenWidth != PenWidth) image_.SetPenWidth(PenWidth);
    if (s.PenMode != PenMode) image_.SetPenMode(PenMode);
    if (s.BrushStyle != BrushStyle) image_.SetBrushStyle(BrushStyle);
    if (s.BrushColor != BrushColor) image_.SetBrushColor(BrushColor);
    if (s.Antialias != Antialias) image_.SetAntialias(Antialias);
    if (s.FloodFillStyle != FloodFillStyle) image_.SetFloodFillStyle(FloodFillStyle);
    if (s.FloodFillColor != FloodFillColor) image_.SetFloodFillColor(FloodFillColor);
}

// A negative colour means the current pen colour. The field is restored after drawing, so a colour
// given here lasts for one line.
void SurfaceLineCanvas::Line(float x1, float y1, float x2, float y2, int32_t color) {
    const int32_t keep = PenColor;
    if (color >= 0) PenColor = color;
    DrawLine(Px(x1), Px(y1), Px(x2), Px(y2));
    PenColor = keep;
}

void SurfaceLineCanvas::PSet(float x, float y, int32_t color) {
    Line(x, y, x + 1, y, color);
}

void SurfaceLineCanvas::Circle(float x, float y, float radius) {
    Ellipse(Px(x - radius), Px(y - radius), Px(x + radius), Px(y + radius));
}

int32_t SurfaceLineCanvas::Point(int x, int y) { return image_.PixelColor(x, y); }

void SurfaceLineCanvas::DrawLine(int x1, int y1, int x2, int y2) {
    Push();
    image_.DrawLine(x1, y1, x2, y2);
}

void SurfaceLineCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Push();
    image_.Ellipse(x1, y1, x2, y2);
}

// Antialiasing is switched off so that neighbouring rows meet without blended edges. The colour
// goes straight to the pen, without Line's test for negative values, so a real colour is needed
// here.
void SurfaceLineCanvas::FillRow(int y, int xLeft, int xRight, int32_t color) {
    const int32_t pen = PenColor;
    const int16_t width = PenWidth, mode = PenMode;
    const bool antialias = Antialias;
    PenColor = color, PenWidth = 1, PenMode = pmCopy, Antialias = false;
    DrawLine(xLeft, y, xRight + 1, y);
    PenColor = pen, PenWidth = width, PenMode = mode, Antialias = antialias;
}

}  // namespace pf
