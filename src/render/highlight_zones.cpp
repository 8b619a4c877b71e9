/*
 * Computes, lays and traces highlight zones, which are broad bands along a line's axis.
 * CalculateHighlightWidth turns a pointer movement into a width, CalcHighlightEnds fits the
 * stroke's ends to that width, and the stroke is then either blended into the canvas picture by
 * layHighlightZone or drawn with an inverting pen by traceHighlightLine. GenHighlightLines instead
 * stores cross segments along the axis in the line's own columns. Colour, width and axis come from
 * the current line, and previews take the surface instead of the box.
 */
#include "render/highlight_zones.h"

#include "core/call_trace.h"
#include "render/line_geometry.h"
#include "platform/raster_ops.h"
#include "render/line_state.h"
#include "render/rink_info.h"
#include "render/rink_options.h"
#include "render/surface_layouts.h"
#include "render/surface_services.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pf {
using namespace cols;


namespace {

// Floats keep the squared differences in Length from overflowing the way 16-bit values could.
struct Axis {
    float px, py, qx, qy;  // start P (columns 7, 8) and end Q (columns 9, 10)
    float Length() const { return std::sqrt((qx - px) * (qx - px) + (qy - py) * (qy - py)); }
};

template <typename Columns>  // a store row or a print item's columns
Axis AxisOf(const Columns& l) {
    return {float(l[kLinePoints]), float(l[kLinePoints + 1]), float(l[kLinePoints + 2]),
            float(l[kLinePoints + 3])};
}

// The axis end moved d towards the start, and the start moved d towards the end.
void FromLineEnd(const Axis& a, float d, int16_t& x, int16_t& y) {
    NoteProc("XYfromLineEnd");
    float len = a.Length();
    // An axis of no length would divide by zero; with 1 in its place both differences are 0 and
    // the end point itself comes back.
    if (len == 0.0f) len = 1.0f;
    // d is not limited to the axis: a negative one moves beyond the end. From (0, 0) to (100, 0),
    // d = 10 gives (90, 0).
    x = R16(a.qx - d * (a.qx - a.px) / len);
    y = R16(a.qy - d * (a.qy - a.py) / len);
}
void FromLineStart(const Axis& a, float d, int16_t& x, int16_t& y) {
    NoteProc("XYfromLineStart");
    float len = a.Length();
    if (len == 0.0f) len = 1.0f;
    x = R16(a.px + d * (a.qx - a.px) / len);
    y = R16(a.py + d * (a.qy - a.py) / len);
}

// The cross segment through (x, y): two points at h from it, 80 degrees either
// side of the direction from the axis end back to its start.
void CrossAt(const Axis& a, float h, int16_t x, int16_t y, int16_t& xa, int16_t& ya, int16_t& xb,
             int16_t& yb) {
    NoteProc("rightAngleAtPoint");
    float angle;
    // A vertical axis is handled apart because the quotient below would divide by zero.
    if (a.px == a.qx) {
        angle = a.py < a.qy ? 90.0f : 270.0f;
    } else {
        // Angles are counted with y upwards, so the y difference is reversed against the screen.
        // The arctangent covers only half a turn; the 180 degrees added below supply the other
        // half.
        angle = std::atan((a.qy - a.py) / (a.px - a.qx)) * 180.0f / 3.14159265359f;
        if (a.px < a.qx) angle += 180.0f;
    }
    const float deg = 0.0174533f;
    // The sine is subtracted because screen y grows downwards. With 80 rather than 90 degrees both
    // points lean towards the start: for an axis from (0, 0) to (100, 0), h = 10 at (90, 0) gives
    // (88, 10) and (88, -10).
    xa = R16(x + h * std::cos((angle + 80.0f) * deg));
    ya = R16(y - h * std::sin((angle + 80.0f) * deg));
    xb = R16(x + h * std::cos((angle - 80.0f) * deg));
    yb = R16(y - h * std::sin((angle - 80.0f) * deg));
}

// A zone shows its colour this much over the ice: a black one leaves black
// lines drawn on it readable.
constexpr float kZoneStrength = 0.5f;
// The colour step from the nearest fill at which a surface pixel is wholly
// a marking; smaller steps are the antialiased edges of its strokes.
constexpr int kMarkingStep = 64;

// The largest difference over the three channels, so a change in a single channel is enough to
// count as a marking.
int ColourStep(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// How much of a ground pixel is a marking drawn over the fills: 0 on a
// fill, 1 on a marking.
float MarkingShare(QRgb ground, const std::vector<QRgb>& fills) {
    // Starting at kMarkingStep caps the share at 1. A step of 16 from the nearest fill gives 0.25;
    // an empty fill list makes every pixel a marking.
    int nearest = kMarkingStep;
    for (QRgb fill : fills) nearest = std::min(nearest, ColourStep(ground, fill));
    return float(nearest) / float(kMarkingStep);
}

// A share of 0 keeps the first colour and 1 gives the second; white towards black at 0.5 gives 128
// in each channel.
QRgb Mix(QRgb from, QRgb to, float share) {
    const auto channel = [share](int a, int b) { return int(std::lround(float(a) + float(b - a) * share)); };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)), channel(qBlue(from), qBlue(to)));
}

std::vector<QRgb> FillsOf(const QString* rinkInfo) {
    RinkOptions options;
    ReadRinkOptionsText(rinkInfo[kRiOptions], options);
    std::vector<QRgb> fills;
    for (int32_t colour : SurfaceFillColours(options)) fills.push_back(RgbFromColorNumber(colour));
    return fills;
}

// The pixels the band covers: its stroke painted black on white, as the
// canvases paint it.
QImage BandPixels(const QImage& picture, const ZoneBand& band) {
    QImage blank = BlankPicture(picture.width(), picture.height(), 0xFFFFFF);
    // The stroke must be painted at the picture's own pixel ratio, or the mask would not line up
    // with it pixel for pixel.
    blank.setDevicePixelRatio(picture.devicePixelRatio());
    RasterImage stroke;
    stroke = blank;
    PenState pen;
    pen.width = band.width;
    PaintLine(stroke, pen, band.x1, band.y1, band.x2, band.y2);
    return stroke.Pixels();
}

}  // namespace

void LayZoneBand(QImage& picture, const QImage& ground, const QString* rinkInfo, const ZoneBand& band) {
    ProcTrace trace("LayZoneBand");
    // The ground is read at the same coordinates as the picture, so a ground of another size
    // leaves the picture untouched.
    if (picture.isNull() || ground.size() != picture.size()) return;
    // The rows below are read and written as 32-bit QRgb values, which needs this format.
    if (picture.format() != QImage::Format_RGB32) picture = picture.convertToFormat(QImage::Format_RGB32);
    const QImage covered = BandPixels(picture, band);
    const QImage under = ground.convertToFormat(QImage::Format_RGB32);
    const std::vector<QRgb> fills = FillsOf(rinkInfo);
    const QRgb colour = RgbFromColorNumber(band.colour);
    const int ratio = RatioOf(picture), reach = band.width + 1;
    // The margin of the width plus one on each side holds the thick stroke and spares a scan of
    // the whole picture; the intersection below clips it to the image.
    const QRect stroke = QRect(QPoint(std::min(band.x1, band.x2) - reach, std::min(band.y1, band.y2) - reach),
                               QPoint(std::max(band.x1, band.x2) + reach, std::max(band.y1, band.y2) + reach));
    const QRect pixels = QRect(stroke.topLeft() * ratio, stroke.size() * ratio) & picture.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const QRgb* covers = reinterpret_cast<const QRgb*>(covered.constScanLine(y));
        const QRgb* below = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        QRgb* shown = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (qRed(covers[x]) != 0) continue;  // outside the stroke
            // Markings are judged on the ground, not on the picture being changed, so zones laid
            // earlier are not mistaken for markings. A fill pixel moves halfway to the zone
            // colour, a full marking stays as it is, and an edge pixel lies between.
            shown[x] = Mix(shown[x], colour, kZoneStrength * (1.0f - MarkingShare(below[x], fills)));
        }
    }
}

void layHighlightZone(RinkDraw& dc, QImage& ground, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    ProcTrace trace("layHighlightZone");
    const LineRow& l = dc.Line();
    ZoneBand band{RgbColor(l[kLineRed], l[kLineGreen], l[kLineBlue]), l[kLineWidth], x1, y1, x2, y2};
    gLineState.DrawColor = band.colour;
    if (gPreviewing) {
        ImageCanvas& sf = *dc.surface;
        band.width = R16(std::max(1.0f, float(l[kLineWidth]) * gLineState.PenScale));
        QImage picture = sf.Picture();
        // The ground is taken once, before the first zone, and stays with the caller for the
        // following ones. QImage shares its data until written to, so blending into picture does
        // not alter it.
        if (ground.isNull()) ground = picture;
        LayZoneBand(picture, ground, dc.slot.rinkInfo, band);
        sf.SetPicture(picture);
        return;
    }
    BoxCanvas& box = *dc.box;
    QImage picture = box.Picture();
    if (ground.isNull()) ground = picture;
    LayZoneBand(picture, ground, dc.slot.rinkInfo, band);
    box.SetPicture(picture);
}

void CalculateHighlightWidth(const RinkDraw& dc, int16_t& width, int16_t x, int16_t y,
                             int16_t prevX, int16_t prevY) {
    ProcTrace trace("CalculateHighlightWidth");
    const LineRow& l = dc.Line();
    float ax = l[kLinePoints], ay = l[kLinePoints + 1], bx = l[kLinePoints + 2], by = l[kLinePoints + 3];
    // Ordering the ends by x makes dx zero or positive, so the result does not depend on which way
    // the axis was drawn.
    if (ax > bx) { std::swap(ax, bx); std::swap(ay, by); }
    const float dx = bx - ax, dy = by - ay;
    float theta;
    if (dx == 0 && dy != 0) theta = 3.1415927f;
    else if (dy == 0 && dx != 0) theta = 3.14159265359f / 2.0f;
    else if (dx == 0 && dy == 0) theta = 0.0f;
    else theta = std::atan(dx / dy);
    // Twice the movement across the axis, plus one. On a horizontal axis, y going from 100 to 110
    // gives 21 and from 100 to 90 gives 19; movement along the axis adds practically nothing.
    const float w = std::fabs(2.0f * float(prevX - x) * std::cos(theta) + 1.0f +
                              2.0f * float(y - prevY) * std::sin(theta));
    width = R16(w);
    // Keeps the pen at least one unit wide when the sum rounds to nothing.
    if (width == 0) width = 1;
}

void CalcHighlightEnds(const RinkDraw& dc, int16_t width, int16_t& x1, int16_t& y1, int16_t& x2,
                       int16_t& y2) {
    ProcTrace trace("CalcHighlightEnds");
    if (Printing() && LineDrawing().gPrintItemLine) {
        // The print item's axis, on the page: the end step is scaled to the page too.
        const Axis a = AxisOf(LineDrawing().gPrintItemLine->col);
        int16_t m = R16((float(width) - 15.0f) / 2.0f);
        if (a.Length() / 2.0f < m) m = R16(a.Length() / 2.0f);
        XYfromLineEnd(11, m, x2, y2);
        XYfromLineStart(11, m, x1, y1);
        return;
    }
    const Axis a = AxisOf(dc.Line());
    const float len = a.Length();
    // Width 35 moves each end inwards by 10, while a width below 15 makes m negative and moves the
    // ends outwards.
    float m = R16((float(width) - 15.0f) / 2.0f);
    // Limits the step to half the axis, so that the two ends meet in the middle at most and do not
    // cross.
    if (len / 2.0f < m) m = R16(len / 2.0f);
    FromLineEnd(a, m, x2, y2);
    FromLineStart(a, m, x1, y1);
}

void traceHighlightLine(RinkDraw& dc, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    ProcTrace trace("traceHighlightLine");
    const LineRow& l = dc.Line();
    const int32_t color = RgbColor(l[kLineRed], l[kLineGreen], l[kLineBlue]);
    gLineState.DrawColor = color;
    if (gPreviewing) {
        ImageCanvas& sf = *dc.surface;
        sf.SetPenColor(color);
        // The inverting pen makes the trace removable: the same ends, width and colour drawn a
        // second time restore the pixels.
        sf.SetPenMode(pmNotXor);
        sf.SetPenWidth(R16(std::max(1.0f, float(l[kLineWidth]) * gLineState.PenScale)));
        sf.DrawLine(x1, y1, x2, y2);
        return;
    }
    BoxCanvas& box = *dc.box;
    box.SetForeColor(color);
    box.SetFillColor(color);
    box.SetDrawMode(vbNotXorPen);
    box.SetDrawWidth(l[kLineWidth]);
    box.Line(x1, y1, x2, y2);
}

int GenHighlightLines(RinkDraw& dc) {
    ProcTrace trace("GenHighlightLines");
    LineRow& l = dc.Line();
    const Axis a = AxisOf(l);
    int col = 11;
    // Taking at least 6 gives even a very short or empty axis a few steps.
    const float m = std::max(a.Length(), 6.0f);
    const int n = R16(m);
    const int p = std::max<int>(R16(m / 10.0f), 1);
    const float h = float(l[kLineWidth]) / 2.0f * gRinkScale;
    // Steps back from the axis end by about a tenth of its length. Length 100 gives d = 1, 11, ...
    // 91, ten segments in columns 11 to 50 if the row has room. The column test always leaves a
    // place for the end mark.
    for (int d = 1; d <= n && col + 4 < kLineColumns; d += p) {
        int16_t cx, cy, xa, ya, xb, yb;
        FromLineEnd(a, float(d), cx, cy);
        CrossAt(a, h, cx, cy, xa, ya, xb, yb);
        l[col] = xa;
        l[col + 1] = ya;
        l[col + 2] = xb;
        l[col + 3] = yb;
        col += 4;
    }
    // The mark closes the list right after the last segment, and its column is returned to the
    // caller.
    l[col] = kPointEnd;
    return col;
}

}  // namespace pf
