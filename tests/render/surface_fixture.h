#pragma once
// Puts a recording canvas in place of the Surface control and prepares the
// surface globals as DrawSurface leaves them before a layout runs.
#include "core/edit_state.h"
#include "core/main_window_services.h"
#include "platform/recording_canvas.h"
#include "render/rink_image.h"
#include "render/surface_layouts.h"
#include "render/surface_services.h"

#include <QMap>
#include <QString>
#include <cmath>

namespace pf::test {

using LayoutFn = void (*)(const RinkOptions&);

inline LayoutFn LayoutByName(const QString& name) {
    static const QMap<QString, LayoutFn> layouts = {
        {"DrawLargeRink", &DrawLargeRink},
        {"DrawLeftRink", &DrawLeftRink},
        {"DrawRightRink", &DrawRightRink},
        {"DrawSmallRink", &DrawSmallRink},
        {"DrawLargeRinkHockey", &DrawLargeRinkHockey},
        {"DrawRightRinkHockey", &DrawRightRinkHockey},
        {"DrawSmallRinkHockey", &DrawSmallRinkHockey},
    };
    return layouts.value(name);
}

class RecordedSurface {
public:
    RecordedSurface() {
        SetSurfaceCanvas(&rec.Image());
        gEditState = c_ModeIdle;
        SurfDraw().gSurfAntialiasMode = 0;
        SurfDraw().gSurfPenFactor = 1;
        SurfDraw().gSurfStepCount = 0;
        SurfDraw().gSurfOffsetX = 0;
    }
    ~RecordedSurface() { SetSurfaceCanvas(nullptr); }

    // Runs one layout on a fresh picture of the box size at the scale; answers
    // the number of steps it drew.
    int Run(const QString& layout, const RinkOptions& o, float scale, int boxW = 402, int boxH = 220) {
        SurfDraw().gSurfScaleX = SurfDraw().gSurfScaleY = scale;
        SurfDraw().gSurfOffsetX = 0;
        SurfDraw().gSurfStepCount = 1;  // counts the steps (stays below 100 here)
        const QSize twips = MainWindow().TwipsPerPixel();
        SurfDraw().gSurfaceControl.Width = boxW * twips.width();
        SurfDraw().gSurfaceControl.Height = boxH * twips.height();
        rec.Image().SetBrushColor(0xFFFFFF);
        rec.Image().NewImage(int(std::nearbyint(boxW * scale)), int(std::nearbyint(boxH * scale)));
        rec.Clear();
        LayoutByName(layout)(o);
        const int steps = SurfDraw().gSurfStepCount - 1;
        SurfDraw().gSurfStepCount = 0;
        return steps;
    }

    RecordingCanvas rec;
};

}  // namespace pf::test
