#pragma once
// The form of a layout table and the walk over it, shared by the ice-hockey and
// rink-hockey layouts. One row is one element of the surface, drawn by one or
// two passes that differ only in pen width and antialias flag.
#include "render/rink_image.h"
#include "render/rink_options.h"

#include <cstdint>
#include <span>

namespace pf::layout {

// When a row is drawn.
enum class When : uint8_t {
    Always,
    CentreSpot,      // CntrCircOff < 2 and RingetteFaceoff = 0
    CentreCircle,    // CntrCircOff = 0
    HockeyFaceoff,   // RingetteFaceoff = 0
    RingetteFaceoff, // RingetteFaceoff <> 0
    HockeyCrease,    // RingetteGoalCreast = 0
    RingetteCrease,  // RingetteGoalCreast <> 0
    CentreLine,      // CenterLineOff = 0
    BlueLines,       // ShowBlue <> 0
    RingetteLines,   // RingetteLineOn <> 0
    AntiPlay,        // LignesAntiJeu <> 0
};

// Colours of a layout, picked at its start.
enum class Paint : uint8_t { Red, Blue, Crease, Ice, Black, Lines, Floor, FloorWhenColored, None };

// Values that depend on the options: the centre line's wider gap when
// CntrCircOff >= 2, and the anti-play lines at d from the centre line (whole
// units as 16-bit integers, half units in floating point).
enum class Vary : uint8_t { None, GapY1, GapY2, PlusD, MinusD, PlusDHalf, MinusDHalf };

// Kind of a face-off circle: with marks, or plain when RingetteFaceoff <> 0.
constexpr int16_t kFaceoffOrCircle = -12;

struct Geo {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0, Size = 0;
};
struct Pass {
    int16_t Width = 1;
    int16_t Antialias = 0;
};
struct Passes {
    int Count = 1;
    Pass A, B;
};

struct Row {
    When when;
    int16_t kind;
    Geo geo;
    Paint pen;
    Paint fill;
    Passes passes;
    Vary vary = Vary::None;
    float alt = 0;  // the gap's Y for GapY1 / GapY2
};

// Geometry builders: two points (and two more for chords, or corner sizes),
// a circle, a face-off circle with its marks, a vertical mark.
constexpr Geo G(float x1, float y1, float x2, float y2, float x3 = 0, float y3 = 0, float x4 = 0,
                float y4 = 0) {
    return Geo{x1, y1, x2, y2, x3, y3, x4, y4, 0};
}
constexpr Geo C(float x, float y, float size) { return Geo{x, y, 0, 0, 0, 0, 0, 0, size}; }
constexpr Geo F(float x, float y, float size, float x2, float y2, float x3, float y3, float x4,
                float y4) {
    return Geo{x, y, x2, y2, x3, y3, x4, y4, size};
}
constexpr Passes P(int16_t w, int16_t aa) { return Passes{1, {w, aa}, {}}; }
constexpr Passes P(int16_t w, int16_t aa, int16_t w2, int16_t aa2) { return Passes{2, {w, aa}, {w2, aa2}}; }

struct Colours {
    int32_t red = 0, blue = 0, crease = 0, ice = 0, black = 0, lines = 0, floor = 0;
    bool floorFilled = false;
};

// The colours of the ice-hockey and of the rink-hockey layouts.
Colours IceColours(const RinkOptions& o);
Colours RinkHockeyColours(const RinkOptions& o);

// Walks the table: fills one SurfStep per pass and hands it to DrawSurfStep.
void RunTable(std::span<const Row> rows, const RinkOptions& o, const Colours& colours);
// The crop of the full surfaces and halves to the size of the Surface control,
// skipped while pages are printed.
void CropToControl();
// gSurfScaleX x 171, the right-half shift.
void SetRightHalfOffset();

}  // namespace pf::layout
