#pragma once
// Small drawing helpers shared by the line and end renderers: the pen of the
// current target, one segment in the target's own call, scaled sizes.
#include "render/line_canvas.h"
#include "render/line_state.h"

#include <QPoint>
#include <QPointF>

namespace pf {

inline LineCanvas& Tgt() { return LineTarget(); }

// Pen width of the target: the rink box's DrawWidth or the surface's PenWidth.
inline int16_t PenWidthOf(LineCanvas& t) { return t.isBox() ? t.DrawWidth : t.PenWidth; }
inline void SetPenWidth(LineCanvas& t, int16_t w) { (t.isBox() ? t.DrawWidth : t.PenWidth) = w; }
inline void SetPenColor(LineCanvas& t, int32_t c) { (t.isBox() ? t.ForeColor : t.PenColor) = c; }
inline void SetCopyMode(LineCanvas& t) {
    if (t.isBox()) t.DrawMode = vbCopyPen;
    else t.PenMode = pmCopy;
}

// One segment between integer points in the target's call.
inline void Segment(LineCanvas& t, int x1, int y1, int x2, int y2) {
    if (t.isBox()) t.Line(float(x1), float(y1), float(x2), float(y2));
    else t.DrawLine(x1, y1, x2, y2);
}
inline void Segment(LineCanvas& t, QPoint a, QPoint b) { Segment(t, a.x(), a.y(), b.x(), b.y()); }
// One segment between single-precision points: as given on the rink box,
// rounded on the surface.
inline void SegmentF(LineCanvas& t, float x1, float y1, float x2, float y2) {
    if (t.isBox()) t.Line(x1, y1, x2, y2);
    else t.DrawLine(Nearest(x1), Nearest(y1), Nearest(x2), Nearest(y2));
}
inline void SegmentF(LineCanvas& t, QPointF a, QPointF b) {
    SegmentF(t, float(a.x()), float(a.y()), float(b.x()), float(b.y()));
}

// A size in rink units at the display scale: nearest(v x gRinkScale) in single precision.
inline int16_t Scaled(double v) { return Nearest(float(float(v) * gRinkScale)); }

// Imaging-control pen width of a body: max(1, width x gLineState.PenScale) in single precision.
inline float SurfacePen() { return std::max(1.0f, float(gDrawnLine->Width() * gLineState.PenScale)); }

// One point of a sampled curve: the first alone (a dot), every later one
// joined to the previous.
inline void CurvePoint(LineCanvas& t, QPointF prev, QPointF cur, bool first) {
    if (first) {
        if (t.isBox()) t.PSet(float(cur.x()), float(cur.y()));
        else t.DrawLine(Nearest(cur.x()), Nearest(cur.y()), Nearest(cur.x() + 1), Nearest(cur.y()));
    } else {
        SegmentF(t, prev, cur);
    }
}

// Pen set-up at the start of every line body.
void SetUpBodyPen();

// The filled arrow head of the arrow, pivot-and-arrow and puck-drop ends:
// black outline, the fill, then the outline again in the line colour.
struct HeadPaint {
    QPoint p1, p2, tip;
    int32_t color;
    int16_t width;       // pen width restored afterwards
    bool blackTwice;     // the free forms set the black pen again on the surface
    bool copyModeFirst;  // set copy mode before the outline
};
void PaintArrowHead(const HeadPaint& h);

// Colour averaging of the pivot loop (the smoothing of subsystem 5).
int32_t AverageColor(float x, float y);
int32_t AntiAliasPoint(float x, float y);
// The small puck carried by backward skating with the puck.
void doOneSmallPuck(float x, float y);

}  // namespace pf
