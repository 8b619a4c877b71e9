#include "render/surface_services.h"

namespace pf {

int16_t gEditState = 1;
int16_t gTwipsPerPixelX = 15;
int16_t gTwipsPerPixelY = 15;
int16_t gPreviewing = 0;
int16_t gQuickPreview = 0;
int16_t gZoomedIn = 0;
float gRinkScale = 1.0f;

SurfaceControl gSurfaceControl;
std::array<QImage, 22> gRinkImagStorage;
std::array<QImage, 123> gLogoImages;
QImage gGoalPrintPict;
QString gProgressMessage;

namespace {
ImageBox gOwnSurface;
ImageBox gOwnSurface2;
ImageCanvas* gSurfaceOverride = nullptr;
ImageCanvas* gSurface2Override = nullptr;
ProgressHooks gProgress;
}  // namespace

ImageCanvas& Surface() { return gSurfaceOverride ? *gSurfaceOverride : gOwnSurface; }
ImageCanvas& Surface2() { return gSurface2Override ? *gSurface2Override : gOwnSurface2; }
void SetSurfaceCanvas(ImageCanvas* canvas) { gSurfaceOverride = canvas; }
void SetSurface2Canvas(ImageCanvas* canvas) { gSurface2Override = canvas; }

void SetProgressHooks(ProgressHooks hooks) { gProgress = std::move(hooks); }

void ShowProgress() {
    if (gProgress.show) gProgress.show();
}

void SetProgress(int32_t& percent) {
    if (percent > 100) percent = 100;
    if (gProgress.set) gProgress.set(percent);
}

void CloseProgress() {
    if (gProgress.close) gProgress.close();
}

}  // namespace pf
