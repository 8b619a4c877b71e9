#pragma once
// The logo manager's editor, without its window: the original copy of the
// logo as last brought in, the current logo (the original after the last
// adjustment) and the adjustment values. Every adjustment is recomputed from
// the original, scale first, then contrast, then brightness, so adjustments
// never pile up.
#include <QImage>
#include <QString>

namespace pf {

constexpr int kEditorSide = 200;  // the editing area, 200 x 200 pixels

class LogoEditor {
public:
    // A picture file of any readable format, reduced so that its larger side
    // is at most 200 pixels. False when it cannot be read: nothing changes.
    bool LoadFile(const QString& path);
    // A logo taken from the surface or a header side, at its own size.
    void LoadPicture(const QImage& picture);
    // The original copy again, at brightness 50, contrast 50, scale 100.
    void RestoreOriginal();
    // The width slider (10 to 100, half the wanted larger side), brightness
    // and contrast (0 to 100) released at a position.
    void ReleaseWidth(int position);
    void ReleaseBrightness(int value);
    void ReleaseContrast(int value);

    const QImage& Original() const { return original_; }
    const QImage& Current() const { return current_; }
    int WidthPosition() const { return widthPosition_; }  // may exceed 100 for a large surface logo
    int Brightness() const { return brightness_; }
    int Contrast() const { return contrast_; }
    int Scale() const { return scale_; }

private:
    void Rebuild();
    QImage original_, current_;
    int widthPosition_ = 50, brightness_ = 50, contrast_ = 50, scale_ = 100;
};

}  // namespace pf
