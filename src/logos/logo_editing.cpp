/*
 * Brings a logo into the editor on a white ground and renders it anew after a slider release. Both
 * ways in, a file or a ready picture, end in RestoreOriginal, which sets the slider values to
 * match the new logo.
 */
#include "logos/logo_editing.h"

#include "logos/picture_ops.h"
#include "platform/picture_files.h"

#include <algorithm>

namespace pf {

namespace {

int LargerSide(const QImage& p) { return std::max(p.width(), p.height()); }

}  // namespace

bool LogoEditor::LoadFile(const QString& path) {
    QImage picture = ReadPictureFile(path);
    if (picture.isNull()) return false;
    picture = OnWhite(picture);
    // A 400 x 100 file is scaled by 200 / 400 * 100 = 50 percent; a smaller picture is never
    // enlarged.
    if (picture.width() > kEditorSide || picture.height() > kEditorSide)
        picture = ScaledPicture(picture, double(kEditorSide) / LargerSide(picture) * 100);
    LoadPicture(picture);
    return true;
}

void LogoEditor::LoadPicture(const QImage& picture) {
    original_ = OnWhite(picture);
    RestoreOriginal();
}

void LogoEditor::RestoreOriginal() {
    current_ = original_;
    brightness_ = contrast_ = 50;
    scale_ = 100;
    widthPosition_ = RoundHalfEven(LargerSide(original_) / double(kEditorSide) * 100);
}

void LogoEditor::ReleaseWidth(int position) {
    widthPosition_ = std::clamp(position, 10, 100);
    const int larger = LargerSide(original_);
    if (larger <= 0) return;
    // With a larger side of 400, position 50 gives 200 / 400 * 50 = 25 percent, so a side of 100
    // pixels.
    scale_ = RoundHalfEven(double(kEditorSide) / larger * widthPosition_);
    Rebuild();
}

void LogoEditor::ReleaseBrightness(int value) {
    brightness_ = std::clamp(value, 0, 100);
    Rebuild();
}

void LogoEditor::ReleaseContrast(int value) {
    contrast_ = std::clamp(value, 0, 100);
    Rebuild();
}

void LogoEditor::Rebuild() {
    if (original_.isNull()) return;
    current_ = BrightnessAdjusted(ContrastAdjusted(ScaledPicture(original_, scale_), contrast_), brightness_);
}

}  // namespace pf
