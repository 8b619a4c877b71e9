/*
 * Averages and smooths pixel colours, sets the puck or ring choice, and draws the line that shows
 * an object's angle. Smoothing a point averages the pixels around it, and each average reads a
 * neighbourhood of its own. Both work on the preview surface while gPreviewing is set and on the
 * rink box otherwise; the angle line uses the box in either case.
 */
#include "render/rink_helpers.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "model/preference_store.h"
#include "render/surface_services.h"

#include <cmath>
#include <cstdlib>

namespace pf {
using namespace cols;

namespace {

int32_t PixelAt(RinkDraw& dc, float x, float y) {
    return gPreviewing ? dc.surface->PixelColor(R32(x), R32(y)) : dc.box->Point(x, y);
}

struct Rgb {
    double red, green, blue;
};

// Red is the lowest byte: 66051 gives blue 1, green 2, red 3. The absolute values and caps keep a
// negative colour in range too, so -1 gives red 255, green 255, blue 1.
Rgb Split(int32_t c) {
    const double blue = std::fabs(std::floor(double(c) / 65536.0));
    const double green = std::fabs(std::floor((double(c) - blue * 65536.0) / 256.0));
    const double red = std::fabs(std::floor(double(c) - blue * 65536.0 - green * 256.0));
    return {std::min(red, 255.0), std::min(green, 255.0), std::min(blue, 255.0)};
}

}  // namespace

int32_t AverageColor(RinkDraw& dc, float x, float y) {
    ProcTrace trace("AverageColor");
    Rgb centre{}, sum{};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Rgb c = Split(PixelAt(dc, x + dx, y + dy));
            if (dx == 0 && dy == 0) {
                centre = c;
                continue;
            }
            sum.red += c.red;
            sum.green += c.green;
            sum.blue += c.blue;
        }
    }
    // The centre weighs as much as its eight neighbours together: 200 amid neighbours of 100 gives
    // 150.
    auto mix = [](double centreValue, double total) { return R32(float((total / 8.0 + centreValue) / 2.0)); };
    return RgbColor(mix(centre.red, sum.red), mix(centre.green, sum.green), mix(centre.blue, sum.blue));
}

int32_t AntiAliasPoint(RinkDraw& dc, float x, float y) {
    ProcTrace trace("AntiAliasPoint");
    const int width = gPreviewing ? dc.surface->PenWidth() : dc.box->DrawWidth();
    if (width < 2) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const float px = x + dx, py = y + dy;
                // Earlier passes have already repainted some of the pixels read here, so the scan
                // order affects the result.
                const int32_t average = AverageColor(dc, px, py);
                if (dx == 0 && dy == 0) continue;
                if (!gPreviewing) {
                    dc.box->PSet(px, py, average);
                } else {
                    const int32_t pen = dc.surface->PenColor();
                    dc.surface->SetPenColor(average);
                    dc.surface->DrawLine(R32(px), R32(py), R32(px + 1), R32(py + 1));
                    dc.surface->SetPenColor(pen);
                }
            }
        }
    }
    return PixelAt(dc, x, y);
}

PuckTools SetUpPuckRing() {
    ProcTrace trace("SetUpPuckRing");
    int16_t value = 1;
    GetOnePref("Puck_Ring", value, 1);
    const bool french = gLanguage == 1;
    if (value == 1) {
        gLineEnds.PuckRing = 1;
        return {32, 33, french ? "Rondelle" : "Puck", french ? "Paquet de rondelles" : "Puck pile"};
    }
    // A stored value other than 1 means rings and is normalised to 2.
    gLineEnds.PuckRing = 2;
    return {34, 35, french ? "Anneau" : "Ring", french ? "Paquet d'anneaux" : "Ring pile"};
}

void ShowDragAngle(RinkDraw& dc, int16_t angle, int16_t selectedNo) {
    ProcTrace trace("ShowDragAngle");
    BoxCanvas& box = *dc.box;
    // Drawing the same line again in this mode restores the pixels, so a repeated call with the
    // same angle erases it.
    box.SetDrawMode(vbXorPen);
    box.SetForeColor(0xFFFFFF);
    box.SetDrawWidth(2);
    box.SetFillStyle(vbFSTransparent);
    const ObjectRecord& o = dc.slot.objects[selectedNo];
    const int16_t w = int16_t(std::abs(o[kObjLeft] - o[kObjRight]));
    const int16_t h = int16_t(std::abs(o[kObjTop] - o[kObjBottom]));
    const float cx = R16(o[kObjLeft] + w / 2.0f), cy = R16(o[kObjTop] + h / 2.0f);
    const float r = 1.2f * float(MaxOfTwo(w, h));
    int a = angle;
    if (a > 360) a -= 360;
    const float theta = float(a) * 3.14159265359f / 180.0f;
    // The sine is negated because y grows downwards, so 90 degrees points up.
    const float dx = R16(r * std::cos(theta)), dy = R16(-r * std::sin(theta));
    const float x1 = R16(cx - dx / 2), y1 = R16(cy - dy / 2);
    box.Line(x1, y1, x1 + dx, y1 + dy);
}

}  // namespace pf
