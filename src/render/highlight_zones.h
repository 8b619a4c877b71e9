#pragma once
// Highlight zones: a broad band of colour along a straight axis, stored as a
// line of type 8 with its axis at columns 7 to 10 and cross points after it.
#include "render/rink_draw.h"

#include <QImage>

namespace pf {

// The band width for the mouse at (x, y), measured from the reference point.
void CalculateHighlightWidth(const RinkDraw& dc, int16_t& width, int16_t x, int16_t y,
                             int16_t prevPointX, int16_t prevPointY);
// The ends of the stroke that paints a band of the width along line dc.lineNo.
void CalcHighlightEnds(const RinkDraw& dc, int16_t width, int16_t& x1, int16_t& y1, int16_t& x2,
                       int16_t& y2);
// One wide self-inverting stroke in the zone's colour and width: the
// editor's rubber band, erased by drawing it again.
void traceHighlightLine(RinkDraw& dc, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// The band of a zone in a drawing: its colour number, and its stroke in
// points of the picture it is laid on.
struct ZoneBand {
    int32_t colour = 0;
    int width = 1;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// Lays the band on `picture` as a highlighter does, under what the surface
// shows: where `ground` (the same picture before any zone) shows one of the
// surface's fills, the band's colour goes half over what `picture` shows;
// the surface's markings, logo and nets keep their own colour, the edges of
// their strokes in proportion. `rinkInfo` is the slot's rink information.
void LayZoneBand(QImage& picture, const QImage& ground, const QString* rinkInfo, const ZoneBand& band);
// The band of zone dc.lineNo from (x1, y1) to (x2, y2), laid on the imaging
// control while previewing, else on the rink box. `ground` is the target's
// picture before its first zone; an empty one is taken from the target.
void layHighlightZone(RinkDraw& dc, QImage& ground, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Writes the cross points of line dc.lineNo after its axis; answers the
// column of the new end mark (gPointNo).
int GenHighlightLines(RinkDraw& dc);

}  // namespace pf
