#pragma once
// What the playing surface uses of the main window, the work area, the print
// preview and the progress window. Until those windows exist these are the
// program's only copies: small, and each does the least its users need.
#include "platform/box_canvas.h"
#include "core/main_window_state.h"
#include "model/drill_store.h"
#include "platform/image_box.h"
#include "platform/progress_window.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace pf {

// Window mode (`EditState`, mainwindow/main_window_state.h): the renderers
// test the two printing states.

extern bool gPreviewing;      // while the print preview draws
extern int16_t gQuickPreview;    // 1 or 2 while a quick drill preview shows
// The rink's zoom and scale on screen, which the work-area layout sets.
extern int16_t gZoomedIn;        // 0 normal size; 1, or the scroll value (>= 2) to restore
extern float gRinkScale;         // pixels of the shown rink per rink unit

// The imaging controls of the main window: `Surface`, on which surfaces are
// drawn, and `Surface2`, scratch for logos and goal nets.
ImageCanvas& Surface();
ImageCanvas& Surface2();
// Tests put a recording canvas in their place; nullptr restores the own ones.
void SetSurfaceCanvas(ImageCanvas* canvas);
void SetSurface2Canvas(ImageCanvas* canvas);

// The rink picture box (`RinkBox(gRinkBoxIndex)`), the on-screen drawing target
// of the line and object renderers; the main window shows its picture.
BoxCanvas& RinkBoxCanvas();
void SetRinkBoxCanvas(BoxCanvas* canvas);

// `MainForm.RinkImagStorage`: items 1 to 21 hold the pictures of the surface cache.
std::array<QImage, 22>& RinkImagStorage();
// `MainForm.GoalPrintPict`: the goal-net picture the goal drawing prepares.
extern QImage gGoalPrintPict;

}  // namespace pf
