#pragma once
// The imaging control (csXImage semantics): an off-screen picture with a pen,
// a brush and the drawing operations the renderers call. `ImageCanvas` is the
// interface every renderer draws through; `ImageBox` paints into a QImage, and
// tests put a recording canvas (recording_canvas.h) in its place.
#include "platform/raster_ops.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>

namespace pf {

// Values of the control's type library.
enum PenModeValue : int16_t { pmCopy = 4, pmXor = 14, pmNotXor = 15 };
enum BrushStyleValue : int16_t { bsSolid = 0, bsClear = 1 };
enum FloodFillStyleValue : int16_t { fsSurface = 0, fsBorder = 1 };
enum PenStyleValue : int16_t { psSolid = 0, psDot = 2 };

// The drawing state of the control.
struct ImageState {
    int32_t PenColor = 0;
    int16_t PenWidth = 1;
    int16_t PenMode = pmCopy;
    int16_t PenStyle = psSolid;
    int32_t BrushColor = 0xFFFFFF;
    int16_t BrushStyle = bsSolid;
    int32_t BGColor = 0xFFFFFF;
    bool Antialias = false;
    int16_t FilterType = 0;
    int16_t FloodFillStyle = fsBorder;
    int32_t FloodFillColor = 0;
    int32_t MergeLeft = 0;
    int32_t MergeTop = 0;
    bool MergeTransparent = false;
    bool TextTransparent = true;
    QFont TextFont{QStringLiteral("Liberation Sans"), 10};
};

class ImageCanvas {
public:
    virtual ~ImageCanvas() = default;

    const ImageState& State() const { return st_; }
    int32_t PenColor() const { return st_.PenColor; }
    int16_t PenWidth() const { return st_.PenWidth; }
    int16_t PenMode() const { return st_.PenMode; }
    int16_t PenStyle() const { return st_.PenStyle; }
    int32_t BrushColor() const { return st_.BrushColor; }
    int16_t BrushStyle() const { return st_.BrushStyle; }
    bool Antialias() const { return st_.Antialias; }

    // Setters are virtual so a recording canvas can log them.
    virtual void SetPenColor(int32_t v) { st_.PenColor = v; }
    virtual void SetPenWidth(int16_t v) { st_.PenWidth = v; }
    virtual void SetPenMode(int16_t v) { st_.PenMode = v; }
    virtual void SetPenStyle(int16_t v) { st_.PenStyle = v; }
    virtual void SetBrushColor(int32_t v) { st_.BrushColor = v; }
    virtual void SetBrushStyle(int16_t v) { st_.BrushStyle = v; }
    virtual void SetBGColor(int32_t v) { st_.BGColor = v; }
    virtual void SetAntialias(bool v) { st_.Antialias = v; }
    virtual void SetFilterType(int16_t v) { st_.FilterType = v; }
    virtual void SetFloodFillStyle(int16_t v) { st_.FloodFillStyle = v; }
    virtual void SetFloodFillColor(int32_t v) { st_.FloodFillColor = v; }
    virtual void SetMergeLeft(int32_t v) { st_.MergeLeft = v; }
    virtual void SetMergeTop(int32_t v) { st_.MergeTop = v; }
    virtual void SetMergeTransparent(bool v) { st_.MergeTransparent = v; }
    virtual void SetTextTransparent(bool v) { st_.TextTransparent = v; }
    virtual void SetTextFont(const QFont& f) { st_.TextFont = f; }

    // A new picture filled with the brush colour.
    virtual void NewImage(int width, int height) = 0;
    // Scales the picture by a percentage (100 leaves it).
    virtual void ScaleImage(double percent) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void RoundRect(int x1, int y1, int x2, int y2, int cornerW, int cornerH) = 0;
    virtual void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    virtual void DrawText(int x, int y, const QString& text) = 0;
    virtual int TextWidth(const QString& text) = 0;
    virtual int TextHeight(const QString& text) = 0;
    virtual int32_t PixelColor(int x, int y) = 0;
    virtual void FloodFill(int x, int y) = 0;
    virtual void Crop(int x1, int y1, int x2, int y2) = 0;
    // Turns the picture by the angle in degrees, counter-clockwise on screen; the
    // picture grows to hold the turned one and the new corners take the colour
    // of its top-left pixel, so a transparent merge leaves them out.
    virtual void Rotate(double degrees) = 0;
    // Merges a picture at (MergeLeft, MergeTop), transparent when asked (the
    // in-memory form of MergeFile).
    virtual void MergeImage(const QImage& picture) = 0;

    virtual QImage Picture() const = 0;
    virtual void SetPicture(const QImage& picture) = 0;
    virtual int ImageWidth() const = 0;
    virtual int ImageHeight() const = 0;

protected:
    ImageState st_;
};

// The imaging control over a QImage.
class ImageBox : public ImageCanvas {
public:
    ImageBox() = default;

    void NewImage(int width, int height) override;
    void ScaleImage(double percent) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void RoundRect(int x1, int y1, int x2, int y2, int cornerW, int cornerH) override;
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void DrawText(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    int32_t PixelColor(int x, int y) override;
    void FloodFill(int x, int y) override;
    void Crop(int x1, int y1, int x2, int y2) override;
    void Rotate(double degrees) override;
    void MergeImage(const QImage& picture) override;

    QImage Picture() const override { return img_.Pixels(); }
    void SetPicture(const QImage& picture) override;
    int ImageWidth() const override { return img_.width(); }
    int ImageHeight() const override { return img_.height(); }
    QImage& Image() { return img_.Pixels(); }

private:
    RasterImage img_;
};

}  // namespace pf
