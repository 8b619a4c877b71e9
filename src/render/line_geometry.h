#pragma once
// Geometry of the line renderers: pulling back, extending and walking a
// line's end, reading free-hand point texts, tick points, the arches of
// backward skating, the wave of skating with the puck and the curve samples.
// Nothing here draws.
#include "render/line_state.h"

#include <QPointF>
#include <cmath>
#include <QString>
#include <vector>
#include <cstdint>

namespace pf {

// The angles of the drawing: pi and one degree in radians, at the precision
// the drawings were made with.
constexpr double kPi = 3.14159265359;
constexpr double kDeg = 0.0174533;

// The sine and the cosine of an angle, in one call where the library has it
// (the same values as std::sin and std::cos).
inline void SinCos(double angle, double& sine, double& cosine) {
#if defined(__GLIBC__)
    ::sincos(angle, &sine, &cosine);
#else
    sine = std::sin(angle);
    cosine = std::cos(angle);
#endif
}

// First column 7..75 holding 9999 in the drawn line, 0 when none does.
int16_t EndMarkColumn(const LineRecord& line);
// False for a free-hand line without points, which becomes no line (type 0)
// and is not drawn.
bool HasFreePoints(LineRecord& line);
// Column c of the line the geometry reads (the print item's while printing).
int16_t LineColumn(int c);

void XYfromLineEnd(int16_t c, int16_t& d, int16_t& x, int16_t& y);
void XYfromLineStart(int16_t c, int16_t d, int16_t& x, int16_t& y);
void extendFreeLine(int16_t d, int16_t& xa, int16_t& ya, int16_t& xb, int16_t& yb);
void XYfromLineEndFree(double d, int16_t& xa, int16_t& ya, int16_t& xb, int16_t& yb);
void XYfromLineEndFree(double d, float& xa, float& ya, float& xb, float& yb);
void XYfromLineStartFree(double d, float& xa, float& ya, float& xb, float& yb);

// Point text readers on the drawn line's text; p is a character position.
void nextFreePoint(int32_t& p, int16_t& x, int16_t& y);
void nextFreePointRev(int32_t& p, int16_t& x, int16_t& y);
// The same on any text (the stroke aids work on other lines than the drawn one).
void NextPointOf(const QString& text, int32_t& p, int16_t& x, int16_t& y);
void PrevPointOf(const QString& text, int32_t& p, int16_t& x, int16_t& y);

// Degree angle of a segment, y downwards: 90 down, 270 up or empty; the
// printed page takes it of its single-precision points.
float SegmentDegrees(float x1, float y1, float x2, float y2);
// Radian direction of travel with y counted upwards (backward and wave lines).
float TravelAngle(float dx, float dy);

// Tick ends at (px, py) across the segment ending before column c.
void rightAngleAtPoint(int16_t c, int16_t px, int16_t py, int16_t& x1, int16_t& y1, int16_t& x2,
                       int16_t& y2, int16_t kind);
void rightAngleAtPointFree(int16_t& xa, int16_t& ya, int16_t& xb, int16_t& yb, int16_t kind);

// Arches of backward skating: one step n into two pieces (u along, w across).
struct ReculStep {
    float u1 = 0, w1 = 0, u2 = 0, w2 = 0, u3 = 0, w3 = 0, u4 = 0, w4 = 0;
    int16_t puck = 0;
    float pu = 0, pw = 0;
};
constexpr int16_t kShortenArches = 555;
float ReculLow(int k);
float ReculHigh(int k);
// The two pieces at phase r (1..19) of a period starting `base` units along;
// the shortened arches of the small drawings with `shorten`.
void ReculPiecesAt(int r, int base, bool shorten, ReculStep& s);
void NextReculPoints(int16_t n, ReculStep& s, int16_t& side);
void NextReculPointsBottom(int16_t& n, ReculStep& s, int16_t& side);
void NextReculPoints_Puck(int16_t n, ReculStep& s, int16_t& side);
void NextReculPointsBottom_wPuck(int16_t& n, ReculStep& s, int16_t& side);

// Placement of a step point (u, w) from (x1, y1) with the direction's dx, dy.
struct Placement {
    float x1, y1, co, si, s;
    bool mirrored;  // dx < 0 and dy < 0
    QPointF at(float u, float w) const;
};
Placement PlaceFrom(float x1, float y1, float dx, float dy, float s);

// Wave of skating with the puck: vertex i (1..5, 6 repeats 5) of the half-wave
// starting t units along, amplitude amp, side 1 or 2.
QPointF WaveVertex(float x0, float y0, float dx, float dy, float t, int i, float amp, int side,
                   float s);

// Samples of a curve line (A, B, apex C): t from -1 to 1 with the crowding
// near the ends; step 0.01 (draw, hit test) or 0.1 (rubber band).
struct CurveFrame {
    float ax, ay, bx, by, len, theta, h;
    int side;    // 0 symbol at B, 1 at A
    int symbol;  // end symbol
    double cosTheta, sinTheta;  // of theta, which every sample turns by
};
CurveFrame CurveFrameOf(const LineRecord& line);
// The frame of a half ellipse from a, on a chord of length `len` at the
// angle theta, `h` high, with no end symbol.
CurveFrame ChordFrame(float ax, float ay, float len, float theta, float h);
// The frame of the half ellipse on the chord from a to b bowing through c
// (the ends taken from left to right; endType as a curve's column 2).
CurveFrame CurveFrameOf(float ax, float ay, float bx, float by, float cx, float cy, int endType);
// The sample at t; in whole units (the printed page) the sample and the point
// its angle is taken from are rounded down.
QPointF CurveSample(const CurveFrame& f, float t, bool wholeUnits = false);
std::vector<QPointF> CurveSamples(const CurveFrame& f, float step);
void CalcCurveThird();

}  // namespace pf
