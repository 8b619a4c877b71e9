/*
 * Draws an empty playing surface on the shared Surface canvas, or finds one drawn earlier.
 * DrawSurface sets scale, pen factor and antialias mode in the SurfDraw state, builds a key from
 * the options, scales, mode and size, and looks for it in the slots; on a miss ChooseLayout picks
 * a layout, whose steps go through DrawSurfStep. That state has to be set before the key is built
 * and before a step is drawn. A drawing that bypasses the slots is compared with the last such
 * drawing instead. After a hit the picture still has to be fetched with CopyCachedSurface.
 */
#include "render/rink_image.h"

#include "core/edit_state.h"
#include "core/main_window_services.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "model/number_text.h"
#include "core/run_time_error.h"
#include "render/surface_layouts.h"
#include "render/surface_services.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pf {

SurfaceDrawing& SurfDraw() {
    static SurfaceDrawing drawing;
    return drawing;
}

namespace {

// Rows 1 to 20 are slots, columns 0 to 21 their keys (0 in column 0: free).
// Columns 20 and 21 hold the picture's size.
double gSurfaceCache[22][51] = {};

// Scales are floats widened to double, so 1.1f arrives as about 1.1000000238; times 1e6 and
// rounded it is 1100000, which gives 1.1. Tiny differences in how a scale was computed then do not
// miss a kept picture.
double Round6(double v) { return std::nearbyint(v * 1e6) / 1e6; }

// The key columns of a cache slot, in column order; -1 marks columns not used.
constexpr int kKeyColumns[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

// Reads the scales and antialias mode from SurfDraw, so those must be set first. An option that
// changes the picture has to be in the key and in kKeyColumns, or a slot would answer with a
// picture of other options. Columns 0 and 8 are left to the caller's zeroes.
void KeyOf(const RinkOptions& o, int width, int height, double key[51]) {
    key[1] = o.SmallRink;
    key[2] = o.RinkBandW;
    key[3] = o.ShowBlue;
    key[4] = o.ColorBack;
    key[5] = o.FullRightLeft;
    key[6] = Round6(SurfDraw().gSurfScaleX);
    key[7] = Round6(SurfDraw().gSurfScaleY);
    key[9] = o.CntrCircOff;
    key[10] = SurfDraw().gSurfAntialiasMode;
    key[11] = o.CenterLineOff;
    key[12] = o.RingetteLineOn;
    key[13] = o.RingetteFaceoff;
    key[14] = o.RingetteGoalCreast;
    key[15] = o.PlayingSurface;
    key[16] = o.LignesAntiJeu;
    key[17] = o.LignesAntiJeuDistanc;
    key[18] = o.LignesColor;
    key[19] = o.SurfaceColor;
    // Two slots with equal options but rink boxes of other sizes must not share
    // a picture: the size of the picture is part of the key.
    key[20] = width;
    key[21] = height;
}

// Column 15 is looked at first only to settle mismatches early; it is in kKeyColumns as well.
// Exact comparison of doubles holds because the values are whole numbers or went through Round6.
bool KeyMatches(const double stored[51], const double key[51]) {
    if (stored[15] != key[15]) return false;
    for (int c : kKeyColumns)
        if (stored[c] != key[c]) return false;
    return true;
}

bool SlotMatches(int n, const double key[51]) { return KeyMatches(gSurfaceCache[n], key); }

void ChooseLayout(const RinkOptions& o) {
    if (o.PlayingSurface == 1) {
        if (o.SmallRink == 1) DrawSmallRink(o);
        else if (o.FullRightLeft == 1) DrawLargeRink(o);
        else if (o.FullRightLeft == 2) DrawRightRink(o);
        else if (o.FullRightLeft == 3) DrawLeftRink(o);
    } else {
        if (o.SmallRink == 1) DrawSmallRinkHockey(o);
        else if (o.FullRightLeft == 1 || o.FullRightLeft == 3) DrawLargeRinkHockey(o);
        else if (o.FullRightLeft == 2) DrawRightRinkHockey(o);
    }
}

// Draws four L-shaped corners mirrored around (X1, Y1); X3, Y3 and X4, Y4 are distances from that
// centre, already scaled. With centre (100, 50), X3 = 4, Y3 = 3, X4 = 10, Y4 = 9, the upper left
// corner is (96, 47) with arms to (90, 47) and (96, 41).
void DrawMarks(ImageCanvas& s, const SurfStep& st, bool hashMarks) {
    auto line = [&](double x1, double y1, double x2, double y2) {
        s.DrawLine(ToInt32(x1), ToInt32(y1), ToInt32(x2), ToInt32(y2));
    };
    const double X1 = st.X1, Y1 = st.Y1, X3 = st.X3, Y3 = st.Y3, X4 = st.X4, Y4 = st.Y4;
    line(X1 - X3, Y1 - Y3, X1 - X4, Y1 - Y3);
    line(X1 - X3, Y1 - Y3, X1 - X3, Y1 - Y4);
    line(X1 - X3, Y1 + Y3, X1 - X4, Y1 + Y3);
    line(X1 - X3, Y1 + Y3, X1 - X3, Y1 + Y4);
    line(X1 + X3, Y1 - Y3, X1 + X4, Y1 - Y3);
    line(X1 + X3, Y1 - Y3, X1 + X3, Y1 - Y4);
    line(X1 + X3, Y1 + Y3, X1 + X4, Y1 + Y3);
    line(X1 + X3, Y1 + Y3, X1 + X3, Y1 + Y4);
    if (!hashMarks) return;
    const double h = st.Size / 2.0, X2 = st.X2, Y2 = st.Y2;
    line(X1 - X2, Y1 - h, X1 - X2, Y1 - (h + Y2));
    line(X1 - X2, Y1 + h - 1, X1 - X2, Y1 + h + Y2);
    line(X1 + X2, Y1 - h, X1 + X2, Y1 - (h + Y2));
    line(X1 + X2, Y1 + h - 1, X1 + X2, Y1 + h + Y2);
}

// A surface drawn past the cache (the printer's): the sections of a printed
// practice are drawn on one rink, so the last such surface is kept, by the
// key of its options and size and the pen it was drawn with, and a surface
// of the same key is that picture again. (A surface drawn step by step under
// the progress window, antialias mode 2, is drawn each time.)
struct LastSurface {
    std::array<double, 51> key{};
    // Kept beside the key because KeyOf leaves the pen factor out: the same options at the same
    // size can be drawn with pens of another width.
    int16_t penFactor = 0;
    QImage picture;
    bool Matches(const double key2[51]) const {
        return !picture.isNull() && penFactor == SurfDraw().gSurfPenFactor && KeyMatches(key.data(), key2);
    }
};
LastSurface& LastUncached() {
    static LastSurface last;
    return last;
}

// Key, pen factor and picture are replaced only after the layout has run, so an exception in it
// leaves the earlier three together and still matching.
void DrawUncached(const RinkOptions& o, const double key[51]) {
    ChooseLayout(o);
    LastSurface& last = LastUncached();
    std::copy(key, key + 51, last.key.begin());
    last.penFactor = SurfDraw().gSurfPenFactor;
    last.picture = Surface().Picture();
}

void DrawCircleOf(ImageCanvas& s, const SurfStep& st) {
    const double h = st.Size / 2.0;
    s.Ellipse(ToInt32(st.X1 - h), ToInt32(st.Y1 - h), ToInt32(st.X1 + h), ToInt32(st.Y1 + h));
}

}  // namespace

// Zeroing column 0 is what frees a slot. Pictures stay in RinkImagStorage until a new one takes
// their place, but the key lookup no longer reaches them.
void ClearSurfaceCache() {
    for (auto& row : gSurfaceCache)
        for (double& cell : row) cell = 0;
}

bool SurfaceCacheSlotUsed(int16_t n) { return gSurfaceCache[n][0] != 0; }

bool GetStepAntialias(bool stepAntialias) {
    if (SurfDraw().gSurfAntialiasMode == 0) return stepAntialias;
    return SurfDraw().gSurfAntialiasMode == 2;
}

// Scales and shifts the step in place, so a step can be drawn only once; a second call would scale
// it again. Scaling comes before the offset, which is in pixels.
void DrawSurfStep(SurfStep& st) {
    NoteProc(QStringLiteral("DrawSurfStep"));
    ImageCanvas& s = Surface();
    s.SetAntialias(GetStepAntialias(st.Antialias != 0));
    s.SetBrushStyle(st.BrushStyle);
    s.SetBrushColor(ToInt32(st.BrushColor));
    s.SetPenColor(ToInt32(st.PenColor));
    const SurfaceDrawing& d = SurfDraw();
    s.SetPenWidth(ToInt16(double(st.PenWidth) * double(d.gSurfPenFactor)));

    st.X1 *= d.gSurfScaleX; st.X2 *= d.gSurfScaleX; st.X3 *= d.gSurfScaleX; st.X4 *= d.gSurfScaleX;
    st.Y1 *= d.gSurfScaleY; st.Y2 *= d.gSurfScaleY; st.Y3 *= d.gSurfScaleY; st.Y4 *= d.gSurfScaleY;
    // A circle has one size for both directions, so it takes the mean scale: 62 at scales 1 and
    // 1.5 becomes 77.5.
    st.Size *= (d.gSurfScaleX + d.gSurfScaleY) / 2.0f;

    if (SurfDraw().gSurfStepCount != 0) {
        SurfDraw().gSurfStepCount += 1;
        SetProgress(SurfDraw().gSurfStepCount);
    }

    // In mode 2 GetStepAntialias answers true whatever the step asks; this takes it back for the
    // steps marked plain.
    auto plainIfAsked = [&] { if (st.Antialias == 0) s.SetAntialias(false); };
    const float off = SurfDraw().gSurfOffsetX;
    switch (st.Kind) {
    case c_StepRoundRect:
    case c_StepRoundRect2:
        // X3 and Y3 are the rounding of the corners, not a position, so the offset leaves them
        // alone.
        st.X1 -= off; st.X2 -= off;
        plainIfAsked();
        s.RoundRect(ToInt32(st.X1), ToInt32(st.Y1), ToInt32(st.X2), ToInt32(st.Y2), ToInt32(st.X3),
                    ToInt32(st.Y3));
        break;
    case c_StepCircle:
        st.X1 -= off;
        plainIfAsked();
        DrawCircleOf(s, st);
        break;
    case c_StepSpotMarks:
        st.X1 -= off;
        plainIfAsked();
        DrawCircleOf(s, st);
        s.SetAntialias(false);
        DrawMarks(s, st, false);
        break;
    case c_StepFaceoffCircle:
        st.X1 -= off;
        plainIfAsked();
        DrawCircleOf(s, st);
        s.DrawLine(ToInt32(st.X1), ToInt32(st.Y1), ToInt32(st.X1 + 1), ToInt32(st.Y1 + 1));
        s.SetAntialias(false);
        DrawMarks(s, st, true);
        break;
    case c_StepVertLine:
        st.X1 -= off;
        plainIfAsked();
        s.DrawLine(ToInt32(st.X1), ToInt32(st.Y1 - st.Size / 2.0), ToInt32(st.X1),
                   ToInt32(st.Y1 + st.Size / 2.0));
        break;
    case c_StepLine:
        st.X1 -= off; st.X2 -= off;
        plainIfAsked();
        s.DrawLine(ToInt32(st.X1), ToInt32(st.Y1), ToInt32(st.X2), ToInt32(st.Y2));
        break;
    case c_StepChord:
    case c_StepDottedChord:
        st.X1 -= off; st.X2 -= off; st.X3 -= off; st.X4 -= off;
        plainIfAsked();
        if (st.Kind == c_StepDottedChord) s.SetPenStyle(psDot);
        s.Chord(ToInt32(st.X1), ToInt32(st.Y1), ToInt32(st.X2), ToInt32(st.Y2), ToInt32(st.X3),
                ToInt32(st.Y3), ToInt32(st.X4), ToInt32(st.Y4));
        // The pen style is not set at the start of a step, so a pen left dotted would dot the
        // steps after it.
        if (st.Kind == c_StepDottedChord) s.SetPenStyle(psSolid);
        break;
    case c_StepRectangle:
        st.X1 -= off; st.X2 -= off;
        plainIfAsked();
        s.Rectangle(ToInt32(st.X1), ToInt32(st.Y1), ToInt32(st.X2), ToInt32(st.Y2));
        break;
    default:
        break;
    }
    s.SetAntialias(false);
}

void DrawSurface(const SurfaceSource& source, int16_t& cacheSlot, float scale, int16_t& fromCache,
                 bool bypassCache, int16_t antialiasMode, int16_t factor, int16_t screenRatio) {
    ProcTrace trace("DrawSurface");
    const RinkOptions& o = source.Options;
    SurfDraw().gSurfSizeFactor = factor;
    SurfDraw().gSurfAntialiasMode = antialiasMode;
    SurfDraw().gSurfScaleX = SurfDraw().gSurfScaleY = float(factor) * scale;
    SurfDraw().gSurfPenFactor = factor;
    if (factor > 1) SurfDraw().gSurfPenFactor = scale < 1.25f ? 2 : 4;
    // A screen of more than one pixel a point: the surface at that many
    // pixels a point, its pens as many pixels wider.
    const int16_t ratio = std::max<int16_t>(1, screenRatio);
    // Replaces both values computed from factor: with factor 2, ratio 3 and scale 1.5, the scale
    // goes from 3 to 4.5 and the pen factor from 4 to 3.
    if (ratio > 1) {
        SurfDraw().gSurfScaleX = SurfDraw().gSurfScaleY = float(ratio) * scale;
        SurfDraw().gSurfPenFactor = ratio;
    }

    if (antialiasMode == 2) {
        SurfDraw().gSurfStepCount = 1;
        ShowProgress(Tr(QStringLiteral("Un instant s.v.p..."), QStringLiteral("One moment please...")));
    } else {
        SurfDraw().gSurfStepCount = 0;
    }

    ImageCanvas& s = Surface();
    s.ScaleImage(100.0);
    SurfDraw().gSurfaceControl.Top = source.Box.Top;
    SurfDraw().gSurfaceControl.Left = source.Box.Left;
    const QSize twips = MainWindow().TwipsPerPixel();
    SurfDraw().gSurfaceControl.Width = int32_t(source.Box.Width) * twips.width();
    SurfDraw().gSurfaceControl.Height = int32_t(source.Box.Height) * twips.height();
    s.SetBrushColor(0xFFFFFF);
    s.SetFilterType(3);
    const bool printing = gEditState == c_ModePrintDrill || gEditState == c_ModePrintPractice;
    // When printing, the size follows factor alone: a box 402 wide at factor 4 gives 1608 pixels
    // whatever the scale; on screen, scale 1.5 and ratio 2 give 1206.
    const double sizeBy = printing ? double(factor) : double(scale) * ratio;
    const int w = ToInt32(source.Box.Width * sizeBy), h = ToInt32(source.Box.Height * sizeBy);
    SurfDraw().gSurfOffsetX = 0;
    double key[51] = {};
    KeyOf(o, w, h, key);
    // The surface drawn just before outside the cache, when it is this one,
    // takes the place of a blank picture at once.
    const bool pastTheCache = bypassCache && SurfDraw().gSurfAntialiasMode != 2;
    const bool drawnJustBefore = pastTheCache && LastUncached().Matches(key);
    if (drawnJustBefore) s.SetPicture(LastUncached().picture);
    else s.NewImage(w, h);
    int16_t n = kNoCacheSlot;
    bool hit = false;
    if (!bypassCache) {
        // Slots fill from 1 upward and are freed only all together, so the first free one ends the
        // search. With all 20 taken and no match, n stays at 21.
        for (int16_t i = 1; i <= kSurfaceCacheSlots; ++i) {
            if (gSurfaceCache[i][0] == 0) { n = i; break; }
            if (SlotMatches(i, key)) { n = i; hit = true; break; }
        }
    }

    if (hit) {
        fromCache = -1;
    } else if (pastTheCache) {
        fromCache = 0;
        if (!drawnJustBefore) DrawUncached(o, key);
    } else {
        fromCache = 0;
        ChooseLayout(o);
        // A full cache replaces none of its slots: the picture goes to item 21, where the next
        // such drawing overwrites it.
        if (n <= kSurfaceCacheSlots) {
            for (int c : kKeyColumns) gSurfaceCache[n][c] = key[c];
            gSurfaceCache[n][0] = 1;
            RinkImagStorage()[n] = s.Picture();
        } else if (!bypassCache) {
            RinkImagStorage()[kNoCacheSlot] = s.Picture();
        }
    }
    cacheSlot = n;
    SurfDraw().gSurfSizeFactor = 1;
    SurfDraw().gSurfPenFactor = 1;
}

void DrawSurface(int16_t slot, int16_t& cacheSlot, float scale, int16_t& fromCache,
                 bool bypassCache, int16_t antialiasMode, int16_t factor, int16_t screenRatio) {
    DrawSurface(SurfaceSourceOfSlot(slot), cacheSlot, scale, fromCache, bypassCache, antialiasMode, factor,
                screenRatio);
}

void CopyCachedSurface(int16_t cacheSlot) {
    // Slot 21 is accepted too, since it holds the latest picture that found no free slot.
    if (cacheSlot < 1 || cacheSlot > kNoCacheSlot) throw RunTimeError::SubscriptOutOfRange();
    Surface().SetPicture(RinkImagStorage()[cacheSlot]);
}

}  // namespace pf
