#pragma once
// What the line renderers read besides the canvas: the line being drawn, the
// display and print scales, the preview flags and the end-symbol sizes.
#include "model/user_pref_values.h"
#include "render/surface_services.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace pf {

class LineCanvas;
class BoxCanvas;
class ImageCanvas;

// One line of a drill sequence by its columns 1..75, as the drill store keeps
// it: 1 type, 2 end type, 3 width, 4..6 colour, 7..75 x, y pairs closed by 9999.
struct LineRecord {
    std::array<int16_t, 76> col{};  // col[0] unused
    QString freePoints;             // point text of a free-hand line

    int16_t& LineType() { return col[1]; }
    int16_t& EndType() { return col[2]; }
    int16_t& Width() { return col[3]; }
    int16_t& Red() { return col[4]; }
    int16_t& Green() { return col[5]; }
    int16_t& Blue() { return col[6]; }
};

constexpr int16_t kLineEndMark = 9999;  // closes a line's points

// Builds a record from points (x1, y1, x2, y2, ...), closing it with 9999.
LineRecord MakeLineRecord(int16_t lineType, int16_t endType, int16_t width, int16_t red,
                          int16_t green, int16_t blue, std::initializer_list<int16_t> points);
// A free-hand record: only 9999 in column 7, the points as text with final comma.
LineRecord MakeFreeLineRecord(int16_t lineType, int16_t endType, int16_t width, int16_t red,
                              int16_t green, int16_t blue, std::initializer_list<int16_t> points);

// The line the renderers draw now (the store's line gLineNo of gCurrentSlot).
extern LineRecord* gDrawnLine;
// Makes `line` the drawn line while it lives; the one before comes back after.
class DrawnLineScope {
public:
    explicit DrawnLineScope(LineRecord& line) : saved_(gDrawnLine) { gDrawnLine = &line; }
    ~DrawnLineScope() { gDrawnLine = saved_; }
    DrawnLineScope(const DrawnLineScope&) = delete;
    DrawnLineScope& operator=(const DrawnLineScope&) = delete;

private:
    LineRecord* saved_;
};

// The two drawing targets, the rink picture box and the off-screen surface;
// and, while printing, the print item's line, which the geometry reads (it
// falls back to the drawn line when unset).
struct LineTargets {
    LineCanvas* gRinkBoxCanvas = nullptr;
    LineCanvas* gSurfaceCanvas = nullptr;
    LineRecord* gPrintItemLine = nullptr;
};
LineTargets& LineDrawing();
// Puts the line renderers' targets over these canvases (nullptr: the main
// window's rink box `RinkBoxCanvas()` and surface `Surface()`).
void AttachLineTargets(BoxCanvas* rinkBox, ImageCanvas* surface);
// The target of every renderer: the surface while previewing, else the rink box.
LineCanvas& LineTarget();

// What the line renderers keep between calls: the pen scale (the display
// scale, preview flags and edit state are the surface renderer's), the colour
// number of the line or object drawn, and the type of the line the last arrow
// head was drawn for (the straight head shortens on a short segment of types 1
// and 2; it stays after the drawing).
struct LineDrawState {
    float PenScale = 1.0f;
    float DrawColor = 0.0f;
    int16_t ArrowHeadLineType = 0;
};
extern LineDrawState gLineState;
// True while a drill or a practice is being printed.
bool Printing();

// The page scale of the item being printed (PrintScaleState): set by the page
// frame for each printed item, read by the renderers; gPrint.ScaleX is the
// page units per rink unit gPrintScaleX, and so on.
struct PrintScaleState {
    float ScaleX = 1, ScaleY = 1;    // page units per rink unit, for coordinates
    float OriginX = 0, OriginY = 0;  // page position of the rink point (0, 0)
    float PenFactor = 1;             // device pixels of pen per unit of stored width
    float Scale = 1;                 // printed unit over screen pixel: factor of font sizes
    float ItemScaleX = 1, ItemScaleY = 1;  // ScaleX times the drill's rescale factor: sizes
    float ArrowHeadLength = 0;       // gLineEnds.ArrowHeadLength x ItemScaleX
    float ShotArrowInset = 0;        // gLineEnds.ShotArrowInset x ItemScaleX
    float DefPresCurve = 0;          // gLineEnds.DefPresCurve x ItemScaleX
};
extern PrintScaleState gPrint;

// End-symbol sizes: gLineEnds (model/user_pref_values.h).

// Start-up values of the end sizes: arrow angle and head, dashes, insets,
// pivot and dropped-puck symbols (the start-up sets these).
void SetStartLineSizes();
// Those and the pressure curve and the puck or ring symbol (before the
// preferences are read).
void ResetLineSizes();
// The sizes the user preferences set: ArrowAngle (20), ArrowHeadLength (8),
// DashOnLenght and DashOffLenght (1 each), DefPresCurve (6, not written when
// missing) and the puck or ring symbol. gLineEnds.ShotArrowInset keeps its start-up value.
void ReadLineSizePreferences();

// nearest(): to the nearest integer, halves to even, into 16 bits (overflow is error 6).
int16_t Nearest(double v);
// Colour number of the drawn line: red + 256 green + 65536 blue.
float LineColor();

}  // namespace pf
