#pragma once
// A canvas for tests: every call on its imaging-control face, its picture-box
// face or its printer-page face is logged with its arguments and the drawing
// state it ran under, then painted on a real picture so pixels can be probed
// as well.
#include "platform/box_canvas.h"
#include "platform/image_box.h"
#include "platform/page_canvas.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

namespace pf {

struct CanvasCall {
    QString name;          // "DrawLine", "Ellipse", ... or a property: "PenColor"
    QVector<double> args;
    QString text;          // DrawText / Print, a font name
    bool setter = false;   // a property change rather than a drawing
    // State in force when a drawing ran (imaging control or picture box).
    int32_t penColor = 0;  // PenColor / ForeColor
    int penWidth = 0;      // PenWidth / DrawWidth
    int penMode = 0;       // PenMode / DrawMode
    int penStyle = 0;      // PenStyle / DrawStyle
    int brushStyle = 0;    // BrushStyle / FillStyle
    int32_t brushColor = 0;  // BrushColor / FillColor
    bool antialias = false;

    // "Ellipse(10,20,30,40)": the name and the arguments.
    QString Text() const;
};

class RecordingCanvas {
public:
    RecordingCanvas();
    ~RecordingCanvas();

    ImageCanvas& Image();
    BoxCanvas& Box();
    // A Letter page (12240 by 15840 twips) painted at 96 dots per inch.
    PageCanvas& Page();
    QList<QImage> PagePictures();

    const QList<CanvasCall>& Calls() const { return calls_; }
    // The drawings only (property changes left out).
    QList<CanvasCall> Drawings() const;
    QStringList DrawingTexts() const;
    void Clear() { calls_.clear(); }

    // Used by the two faces.
    void Log(CanvasCall call) { calls_.append(std::move(call)); }

private:
    QList<CanvasCall> calls_;
    std::unique_ptr<ImageCanvas> image_;
    std::unique_ptr<BoxCanvas> box_;
    std::unique_ptr<PageCanvas> page_;
};

}  // namespace pf
