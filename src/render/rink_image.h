#pragma once
// The empty playing surface: `DrawSurface` draws it on the imaging control
// `Surface` through one of the layouts, step by step (`DrawSurfStep`), and
// keeps up to 20 drawn surfaces for reuse.
#include "render/rink_options.h"

#include <cstdint>

namespace pf {

// Step kinds.
constexpr int16_t c_StepRoundRect = 1;
constexpr int16_t c_StepRoundRect2 = 2;
constexpr int16_t c_StepCircle = 10;
constexpr int16_t c_StepSpotMarks = 11;
constexpr int16_t c_StepFaceoffCircle = 12;
constexpr int16_t c_StepVertLine = 13;
constexpr int16_t c_StepLine = 30;
constexpr int16_t c_StepChord = 50;
constexpr int16_t c_StepDottedChord = 55;
constexpr int16_t c_StepRectangle = 60;

// One draw step, in rink units; DrawSurfStep scales it in place.
struct SurfStep {
    int16_t Kind = 0;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
    float PenColor = 0;     // colour number 0x00BBGGRR
    int16_t BrushStyle = 1; // 0 solid, 1 no fill
    float BrushColor = 0;
    float Size = 0;
    int16_t PenWidth = 1;   // before the pen factor
    int16_t Antialias = 0;  // -1 may be antialiased, 0 plain
};

// Place and size of the `Surface` control: left and top in pixels, width and
// height in twips, as the surface renderer sets them.
struct SurfaceControl {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// State shared by the steps of one drawing.
struct SurfaceDrawing {
    float gSurfScaleX = 1.0f;
    float gSurfScaleY = 1.0f;
    int16_t gSurfOffsetX = 0;
    int16_t gSurfAntialiasMode = 0;
    int32_t gSurfStepCount = 0;
    int16_t gSurfSizeFactor = 1;
    int16_t gSurfPenFactor = 1;
    // Until the first surface sizes it, the control has the size of a full rink box.
    SurfaceControl gSurfaceControl{0, 0, 402 * 15, 220 * 15};
};
SurfaceDrawing& SurfDraw();

// The cache: slots 1 to 20, each with the key of the surface it keeps (its
// options and the picture's size); slot 21 is the picture not kept.
constexpr int kSurfaceCacheSlots = 20;
constexpr int kNoCacheSlot = 21;
// Empties the cache (at start-up, and when the drill tables are rebuilt).
void ClearSurfaceCache();
// Slot n of the cache keeps a surface.
bool SurfaceCacheSlotUsed(int16_t n);

// The antialiasing of a surface step whose Antialias field is stepAntialias,
// by gSurfAntialiasMode: the step's own in mode 0, always in mode 2, else never.
bool GetStepAntialias(bool stepAntialias);
void DrawSurfStep(SurfStep& step);

// Draws (or finds in the cache) the surface of `source`. On return `cacheSlot`
// is 1 to 20 for a kept picture or 21, and `fromCache` is -1 when the picture
// came from the cache (then `Surface` holds a blank image and the picture is
// item `cacheSlot` of RinkImagStorage()) or 0 when it was drawn on `Surface`.
// bypassCache draws without looking in or filling the cache (slot 21).
// On a screen of screenRatio pixels a point (more than 1: a high-resolution
// one) the picture has that many pixels a point of the rink box.
void DrawSurface(const SurfaceSource& source, int16_t& cacheSlot, float scale, int16_t& fromCache,
                 bool bypassCache, int16_t antialiasMode, int16_t factor, int16_t screenRatio = 1);
// The same for a slot of the drill store, through its rink information.
void DrawSurface(int16_t slot, int16_t& cacheSlot, float scale, int16_t& fromCache,
                 bool bypassCache, int16_t antialiasMode, int16_t factor, int16_t screenRatio = 1);
// Puts the kept picture of a cache slot onto `Surface` (after a cache hit).
void CopyCachedSurface(int16_t cacheSlot);

}  // namespace pf
