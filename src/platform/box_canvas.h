#pragma once
// The picture box's drawing (VB picture-box semantics, scale mode pixels):
// ForeColor, DrawWidth, DrawMode, FillStyle, Line, Circle, PSet, Point... over
// a persistent image. `BoxCanvas` is the interface the renderers draw through;
// `RasterBox` paints into a QImage. The widget that shows
// it on screen is in picture_box.h.
#include "platform/raster_ops.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdint>

namespace pf {

// Values of the picture box's properties.
enum DrawModeValue : int16_t { vbXorPen = 7, vbNotXorPen = 10, vbCopyPen = 13 };
enum FillStyleValue : int16_t { vbFSSolid = 0, vbFSTransparent = 1 };
enum DrawStyleValue : int16_t { vbSolid = 0, vbDot = 2 };

struct BoxState {
    int32_t ForeColor = 0;
    int32_t BackColor = 0xFFFFFF;
    int16_t DrawWidth = 1;
    int16_t DrawMode = vbCopyPen;
    int16_t DrawStyle = vbSolid;
    int16_t FillStyle = vbFSTransparent;
    int32_t FillColor = 0;
    float CurrentX = 0;
    float CurrentY = 0;
    QFont Font{QStringLiteral("Liberation Sans"), 8};
};

class BoxCanvas {
public:
    virtual ~BoxCanvas() = default;

    const BoxState& State() const { return st_; }
    int32_t ForeColor() const { return st_.ForeColor; }
    int16_t DrawWidth() const { return st_.DrawWidth; }
    int16_t DrawMode() const { return st_.DrawMode; }
    int16_t FillStyle() const { return st_.FillStyle; }
    int32_t FillColor() const { return st_.FillColor; }

    virtual void SetForeColor(int32_t v) { st_.ForeColor = v; }
    virtual void SetBackColor(int32_t v) { st_.BackColor = v; }
    virtual void SetDrawWidth(int16_t v) { st_.DrawWidth = v; }
    virtual void SetDrawMode(int16_t v) { st_.DrawMode = v; }
    virtual void SetDrawStyle(int16_t v) { st_.DrawStyle = v; }
    virtual void SetFillStyle(int16_t v) { st_.FillStyle = v; }
    virtual void SetFillColor(int32_t v) { st_.FillColor = v; }
    virtual void SetCurrentXY(float x, float y) { st_.CurrentX = x; st_.CurrentY = y; }
    virtual void SetFont(const QFont& f) { st_.Font = f; }

    // Line from (x1, y1) to (x2, y2) in ForeColor (or `color` when >= 0); the
    // current point moves to the end.
    virtual void Line(float x1, float y1, float x2, float y2, int32_t color = -1) = 0;
    // The box of the two corners, outlined, or filled with the colour (B / BF).
    // An outlined box gets FillColor inside while FillStyle is solid.
    virtual void LineBox(float x1, float y1, float x2, float y2, int32_t color, bool filled) = 0;
    // Circle of the radius about (x, y), filled by FillStyle and FillColor.
    virtual void Circle(float x, float y, float radius, int32_t color = -1) = 0;
    virtual void PSet(float x, float y, int32_t color = -1) = 0;
    // Colour number of the pixel; -1 outside the picture.
    virtual int32_t Point(float x, float y) = 0;
    // The Windows border flood fill on the box's device context, in FillColor.
    virtual void FloodFill(int x, int y, int32_t borderColor) = 0;
    virtual void Cls() = 0;
    virtual void PaintPicture(const QImage& picture, float x, float y) = 0;
    // Text at the current point, which moves below it.
    virtual void Print(const QString& text) = 0;
    virtual float TextWidth(const QString& text) = 0;
    virtual float TextHeight(const QString& text) = 0;

    virtual QImage Picture() const = 0;
    virtual void SetPicture(const QImage& picture) = 0;
    virtual int ScaleWidth() const = 0;
    virtual int ScaleHeight() const = 0;
    // Pixels a point each way (more than 1 on a high-resolution screen):
    // the calls take points, the picture has this many pixels a point.
    virtual int PixelRatio() const { return 1; }

protected:
    BoxState st_;
};

// The picture box over a QImage.
class RasterBox : public BoxCanvas {
public:
    RasterBox() = default;
    RasterBox(int width, int height, int ratio = 1) : ratio_(std::max(1, ratio)) { Resize(width, height); }
    // A new white image of the size in points (the box was resized); the old one is lost.
    void Resize(int width, int height);
    // Draws from now on at `ratio` pixels a point; a box of a new ratio is
    // white again, the same size in points.
    void SetPixelRatio(int ratio);
    int PixelRatio() const override { return ratio_; }

    void Line(float x1, float y1, float x2, float y2, int32_t color = -1) override;
    void LineBox(float x1, float y1, float x2, float y2, int32_t color, bool filled) override;
    void Circle(float x, float y, float radius, int32_t color = -1) override;
    void PSet(float x, float y, int32_t color = -1) override;
    int32_t Point(float x, float y) override;
    void FloodFill(int x, int y, int32_t borderColor) override;
    void Cls() override;
    void PaintPicture(const QImage& picture, float x, float y) override;
    void Print(const QString& text) override;
    float TextWidth(const QString& text) override;
    float TextHeight(const QString& text) override;

    // The picture at the box's pixel ratio.
    QImage Picture() const override { return img_.Pixels(); }
    // A box that keeps its size shows a picture from its top left and cuts off
    // what lies beyond its edges; its scale stays its own size. Other boxes
    // take the size and pixel ratio of the picture they are given; a picture
    // of another pixel ratio than a kept-size box's is brought to the box's,
    // its pixels repeated.
    void SetPicture(const QImage& picture) override;
    void KeepSize(bool keep) { keepSize_ = keep; }
    int ScaleWidth() const override { return img_.width() / ratio_; }
    int ScaleHeight() const override { return img_.height() / ratio_; }
    QImage& Image() { return img_.Pixels(); }

private:
    void FillInside(const PenState& pen, int l, int t, int r, int b);

    RasterImage img_;
    bool keepSize_ = false;
    int ratio_ = 1;
};

}  // namespace pf
