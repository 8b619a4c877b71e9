#pragma once
// The drawing surface the line renderers need: the picture-box calls of the
// rink box and the imaging-control calls of the off-screen surface, with the
// pen state both keep. One recording form logs the calls for the tests; one
// painting form draws into a QImage. (An adapter can put these calls onto the
// shared canvases of the surface renderer.)
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QVector>
#include <cstdint>
#include <vector>

namespace pf {

enum class CanvasKind { RinkBox, Surface };

constexpr int16_t kDrawModeCopyPen = 13;  // picture box
constexpr int16_t kDrawModeXorPen = 7;
constexpr int16_t pmCopy = 4;             // imaging control
constexpr int16_t pmXor = 14;
constexpr int16_t bsSolid = 0;
constexpr int16_t bsClear = 1;
constexpr int16_t fsBorder = 1;

class LineCanvas {
public:
    explicit LineCanvas(CanvasKind kind) : kind_(kind) {}
    virtual ~LineCanvas() = default;
    CanvasKind kind() const { return kind_; }
    bool isBox() const { return kind_ == CanvasKind::RinkBox; }

    // Picture-box state.
    int32_t ForeColor = 0;
    int16_t DrawWidth = 1;
    int16_t DrawMode = kDrawModeCopyPen;
    int16_t FillStyle = 1;  // 0 solid, 1 transparent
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

    // Picture box: a line in ForeColor and DrawWidth, coordinates as given.
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    // Picture box: one point in ForeColor (or the given colour).
    virtual void PSet(float x, float y) = 0;
    virtual void PSetColor(float x, float y, int32_t color) = 0;
    // Picture box: a circle outlined in ForeColor, filled when FillStyle is 0.
    virtual void Circle(float x, float y, float radius) = 0;
    // Colour of a pixel (picture box Point, imaging control PixelColor).
    virtual int32_t Point(int x, int y) = 0;
    // Imaging control: a line in PenColor and PenWidth between integer points.
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    // Imaging control: an ellipse in the box, pen outline, brush fill when solid.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // A filled polygon in the colour, no outline: how the arrow heads are filled.
    virtual void FillPolygon(const QVector<QPoint>& corners, int32_t color) = 0;
    // Every drawing call also lands here, for logs; nothing by default.

protected:
    CanvasKind kind_;
};

// One logged call with its arguments and the pen in force.
struct CanvasCall {
    QString op;                 // "Line", "PSet", "Circle", "DrawLine", "Ellipse", "Fill"
    std::vector<double> args;
    int32_t color = 0;          // ForeColor / PenColor / fill colour
    int width = 0;              // DrawWidth / PenWidth
    int mode = 0;               // DrawMode / PenMode
    QString text() const;       // "Line(1,2,3,4)" for messages
};

class RecordingLineCanvas : public LineCanvas {
public:
    explicit RecordingLineCanvas(CanvasKind kind, int32_t background = 0xFFFFFF)
        : LineCanvas(kind), background_(background) {}
    std::vector<CanvasCall> calls;
    void clear() {
        calls.clear();
        pixels_.clear();
    }
    // Calls of one kind only, in order.
    std::vector<CanvasCall> only(const QString& op) const;

    void Line(float x1, float y1, float x2, float y2) override;
    void PSet(float x, float y) override;
    void PSetColor(float x, float y, int32_t color) override;
    void Circle(float x, float y, float radius) override;
    int32_t Point(int x, int y) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void FillPolygon(const QVector<QPoint>& corners, int32_t color) override;

private:
    void log(const QString& op, std::vector<double> args, int32_t color, int width, int mode);
    int32_t background_;
    QHash<quint64, int32_t> pixels_;  // points set one by one, read back by Point
};

// Paints into a QImage with QPainter; XOR strokes use the raster XOR op.
class ImageLineCanvas : public LineCanvas {
public:
    ImageLineCanvas(CanvasKind kind, int width, int height, int32_t background = 0xFFFFFF);
    QImage image;

    void Line(float x1, float y1, float x2, float y2) override;
    void PSet(float x, float y) override;
    void PSetColor(float x, float y, int32_t color) override;
    void Circle(float x, float y, float radius) override;
    int32_t Point(int x, int y) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void FillPolygon(const QVector<QPoint>& corners, int32_t color) override;
};

// Windows colour number (red + 256 green + 65536 blue) to and from Qt.
QRgb RgbOfColorNumber(int32_t color);
int32_t ColorNumberOf(QRgb rgb);

}  // namespace pf
