#pragma once
// The drawing target of the line renderers: the picture-box face of the rink
// box and the imaging-control face of the off-screen surface, behind one small
// interface so a renderer's two branches read alike. Each form forwards to a
// shared canvas (BoxCanvas, ImageCanvas) and keeps the pen state the
// renderers set and read back, handing it on before every drawing.
#include "platform/box_canvas.h"
#include "platform/image_box.h"

#include <QPoint>
#include <QVector>
#include <cstdint>

namespace pf {

enum class CanvasKind { RinkBox, Surface };

class LineCanvas {
public:
    explicit LineCanvas(CanvasKind kind) : kind_(kind) {}
    virtual ~LineCanvas() = default;
    CanvasKind kind() const { return kind_; }
    bool isBox() const { return kind_ == CanvasKind::RinkBox; }

    // Picture-box state.
    int32_t ForeColor = 0;
    int16_t DrawWidth = 1;
    int16_t DrawMode = vbCopyPen;
    int16_t FillStyle = vbFSTransparent;
    int32_t FillColor = 0;
    // Imaging-control state.
    int32_t PenColor = 0;
    int16_t PenWidth = 1;
    int16_t PenMode = pmCopy;
    int16_t BrushStyle = bsClear;
    int32_t BrushColor = 0;
    bool Antialias = false;
    int16_t FloodFillStyle = fsBorder;
    int32_t FloodFillColor = 0;

    // Picture box: a line in ForeColor (or the colour) and DrawWidth.
    virtual void Line(float x1, float y1, float x2, float y2, int32_t color = -1) = 0;
    // Picture box: one point in ForeColor (or the colour).
    virtual void PSet(float x, float y, int32_t color = -1) = 0;
    // Picture box: a circle outlined in ForeColor, filled when FillStyle is solid.
    virtual void Circle(float x, float y, float radius) = 0;
    // Colour number of a pixel (Point / PixelColor); -1 outside the picture.
    virtual int32_t Point(int x, int y) = 0;
    // Imaging control: a line in PenColor and PenWidth between integer points.
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    // Imaging control: the ellipse in the box, pen outline, brush fill when solid.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Every pixel inside the polygon and on its edges in the colour, one
    // horizontal one-pixel line a row: how the arrow heads are filled.
    void FillPolygon(const QVector<QPoint>& corners, int32_t color);

    // Takes over the state the shared canvas holds now.
    virtual void PullState() = 0;

protected:
    virtual void FillRow(int y, int xLeft, int xRight, int32_t color) = 0;
    CanvasKind kind_;
};

// The rink box over a picture-box canvas.
class BoxLineCanvas : public LineCanvas {
public:
    explicit BoxLineCanvas(BoxCanvas& box);
    BoxCanvas& box() { return box_; }

    void Line(float x1, float y1, float x2, float y2, int32_t color = -1) override;
    void PSet(float x, float y, int32_t color = -1) override;
    void Circle(float x, float y, float radius) override;
    int32_t Point(int x, int y) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void PullState() override;

protected:
    void FillRow(int y, int xLeft, int xRight, int32_t color) override;

private:
    void Push();
    BoxCanvas& box_;
};

// The off-screen surface over an imaging-control canvas.
class SurfaceLineCanvas : public LineCanvas {
public:
    explicit SurfaceLineCanvas(ImageCanvas& image);
    ImageCanvas& image() { return image_; }

    void Line(float x1, float y1, float x2, float y2, int32_t color = -1) override;
    void PSet(float x, float y, int32_t color = -1) override;
    void Circle(float x, float y, float radius) override;
    int32_t Point(int x, int y) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void PullState() override;

protected:
    void FillRow(int y, int xLeft, int xRight, int32_t color) override;

private:
    void Push();
    ImageCanvas& image_;
};

}  // namespace pf
