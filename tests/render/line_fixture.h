#pragma once
// A drawn line on recording canvases, with the sizes and scales of a fresh start.
#include "core/edit_state.h"
#include "platform/recording_canvas.h"
#include "render/line_canvas.h"
#include "render/line_renderers.h"
#include "render/line_state.h"

#include <QtTest>

namespace pf::test {

struct RecHolder {
    RecordingCanvas rec;
};

// A line target whose calls are logged (drawings only, setters left out).
template <typename Target>
struct Recorded : RecHolder, Target {
    Recorded();
    QList<CanvasCall> calls() const { return rec.Drawings(); }
    QList<CanvasCall> only(const QString& name) const {
        QList<CanvasCall> out;
        for (const CanvasCall& c : rec.Drawings())
            if (c.name == name) out << c;
        return out;
    }
    void clear() { rec.Clear(); }
};
template <>
inline Recorded<BoxLineCanvas>::Recorded() : BoxLineCanvas(rec.Box()) {}
template <>
inline Recorded<SurfaceLineCanvas>::Recorded() : SurfaceLineCanvas(rec.Image()) {}

using RecordedBox = Recorded<BoxLineCanvas>;
using RecordedSurface = Recorded<SurfaceLineCanvas>;

struct LineFixture {
    RecordedBox box;
    RecordedSurface surface;
    LineRecord line;

    LineFixture() {
        ResetLineSizes();
        gRinkScale = 1.0f;
        gLineState.PenScale = 1.0f;
        gPreviewing = false;
        gQuickPreview = 0;
        gEditState = c_ModeNone;
        LineDrawing().gPrintItemLine = nullptr;
        LineDrawing().gRinkBoxCanvas = &box;
        LineDrawing().gSurfaceCanvas = &surface;
        gDrawnLine = &line;
        QImage white(400, 300, QImage::Format_RGB32);
        white.fill(Qt::white);
        box.rec.Box().SetPicture(white);
        surface.rec.Image().NewImage(400, 300);
        box.clear();
        surface.clear();
    }
    ~LineFixture() {
        LineDrawing().gRinkBoxCanvas = nullptr;
        LineDrawing().gSurfaceCanvas = nullptr;
        gDrawnLine = nullptr;
        gPreviewing = false;
        gQuickPreview = 0;
    }
    void use(const LineRecord& r) {
        line = r;
        gDrawnLine = &line;
    }
    // Sets the pen of both targets as a line body would.
    void pen(int16_t width) {
        box.DrawWidth = width;
        surface.PenWidth = width;
    }
};

// Compares the leading arguments of a call with a list, within a tolerance.
inline bool SameArgs(const CanvasCall& c, std::initializer_list<double> want, double tol = 1e-4) {
    if (c.args.size() < qsizetype(want.size())) return false;
    qsizetype i = 0;
    for (double w : want)
        if (std::abs(c.args[i++] - w) > tol) return false;
    return true;
}

// True when some drawing of the kind has these leading arguments.
template <typename R>
bool HasCall(const R& canvas, const QString& name, std::initializer_list<double> want, double tol = 1e-4) {
    for (const auto& c : canvas.calls())
        if (c.name == name && SameArgs(c, want, tol)) return true;
    return false;
}

template <typename R>
QString Dump(const R& canvas) {
    return canvas.rec.DrawingTexts().join(" ");
}

// The outline of the first filled head: the black triangle p1 -> p2 -> tip,
// as [p1x, p1y, p2x, p2y, tipx, tipy]; empty when there is none.
template <typename R>
QList<int> BlackHead(const R& canvas, int nth = 0) {
    const QList<CanvasCall> calls = canvas.calls();
    for (int i = 0; i + 2 < calls.size(); ++i) {
        const CanvasCall &a = calls[i], &b = calls[i + 1], &c = calls[i + 2];
        const bool closed = c.args.size() >= 4 && c.args[0] == b.args[2] && c.args[1] == b.args[3] &&
                            c.args[2] == a.args[0] && c.args[3] == a.args[1] && a.args[2] == b.args[0] &&
                            a.args[3] == b.args[1];
        if (closed && a.penColor == 0 && b.penColor == 0 && (a.name == "Line" || a.name == "DrawLine") &&
            a.name == b.name && (a.name == "DrawLine" || (a.args[4] < 0 && b.args[4] < 0)) && nth-- == 0)
            return {int(a.args[0]), int(a.args[1]), int(a.args[2]), int(a.args[3]), int(b.args[2]),
                    int(b.args[3])};
    }
    return {};
}

// The rows painted in a fill colour (picture box: lines with their own colour).
template <typename R>
int FillRows(const R& canvas, int32_t color) {
    int rows = 0;
    for (const auto& c : canvas.calls())
        if (c.name == "Line" && c.args.size() > 4 && c.args[4] == color && c.args[1] == c.args[3]) ++rows;
    return rows;
}

}  // namespace pf::test
