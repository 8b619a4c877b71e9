/*
 * Holds the drawing state and canvases that the renderers share, and lets a caller swap a canvas
 * without the renderers knowing. Each accessor looks up the override on every call and uses the
 * program's own canvas when it is null.
 */
#include "render/surface_services.h"

namespace pf {

bool gPreviewing = false;
int16_t gQuickPreview = 0;
int16_t gZoomedIn = 0;
float gRinkScale = 1.0f;

std::array<QImage, 22>& RinkImagStorage() {
    static std::array<QImage, 22> pictures;
    return pictures;
}
QImage gGoalPrintPict;

namespace {
ImageBox gOwnSurface;
ImageBox gOwnSurface2;
// The overrides are plain pointers that own nothing, so a canvas must outlive its time here.
ImageCanvas* gSurfaceOverride = nullptr;
ImageCanvas* gSurface2Override = nullptr;
RasterBox gOwnRinkBox;
BoxCanvas* gRinkBoxOverride = nullptr;
}  // namespace

ImageCanvas& Surface() { return gSurfaceOverride ? *gSurfaceOverride : gOwnSurface; }
ImageCanvas& Surface2() { return gSurface2Override ? *gSurface2Override : gOwnSurface2; }
void SetSurfaceCanvas(ImageCanvas* canvas) { gSurfaceOverride = canvas; }
void SetSurface2Canvas(ImageCanvas* canvas) { gSurface2Override = canvas; }

BoxCanvas& RinkBoxCanvas() { return gRinkBoxOverride ? *gRinkBoxOverride : gOwnRinkBox; }
void SetRinkBoxCanvas(BoxCanvas* canvas) { gRinkBoxOverride = canvas; }

}  // namespace pf
