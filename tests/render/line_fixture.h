#pragma once
// A drawn line on recording canvases, with the sizes and scales of a fresh start.
#include "render/line_canvas.h"
#include "render/line_renderers.h"
#include "render/line_state.h"

#include <QtTest>
#include <memory>

namespace pf::test {

struct LineFixture {
    RecordingLineCanvas box{CanvasKind::RinkBox};
    RecordingLineCanvas surface{CanvasKind::Surface};
    LineRecord line;

    LineFixture() {
        ResetLineSizes();
        gRinkScale = 1.0f;
        gPenScale = 1.0f;
        gPreviewing = 0;
        gQuickPreview = 0;
        gEditState = 0;
        gPrintItemLine = nullptr;
        gRinkBoxCanvas = &box;
        gSurfaceCanvas = &surface;
        gDrawnLine = &line;
    }
    ~LineFixture() {
        gRinkBoxCanvas = nullptr;
        gSurfaceCanvas = nullptr;
        gDrawnLine = nullptr;
    }
    void use(const LineRecord& r) {
        line = r;
        gDrawnLine = &line;
    }
    // The target the renderers draw on now.
    RecordingLineCanvas& target() { return gPreviewing ? surface : box; }
    // Sets the pen of the target as a line body would.
    void pen(int16_t width) {
        box.DrawWidth = width;
        surface.PenWidth = width;
    }
};

// Compares the arguments of a call with a list, within a tolerance.
inline bool SameArgs(const CanvasCall& c, std::initializer_list<double> want, double tol = 1e-4) {
    if (c.args.size() < want.size()) return false;
    size_t i = 0;
    for (double w : want)
        if (std::abs(c.args[i++] - w) > tol) return false;
    return true;
}

// True when some call of the kind has these leading arguments.
inline bool HasCall(const RecordingLineCanvas& canvas, const QString& op,
                    std::initializer_list<double> want, double tol = 1e-4) {
    for (const auto& c : canvas.calls)
        if (c.op == op && SameArgs(c, want, tol)) return true;
    return false;
}

inline QString Dump(const RecordingLineCanvas& canvas) {
    QStringList out;
    for (const auto& c : canvas.calls) out << c.text();
    return out.join(" ");
}

}  // namespace pf::test
