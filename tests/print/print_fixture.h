#pragma once
// The printer renderers under test: one item drawn on a recording page at a
// known page scale, with the drawing constants the preferences give by default.
#include "model/drill_store.h"
#include "platform/recording_canvas.h"
#include "print/print_drill.h"
#include "print/print_draw.h"
#include "render/slot_tables.h"

#include <QList>
#include <QStringList>
#include <initializer_list>

namespace pf::test {

// The drawing constants as the user preferences leave them by default.
inline void DefaultDrawingSizes() {
    gLineEnds.ArrowAngle = 20;
    gLineEnds.ArrowHeadLength = 8;
    gLineEnds.ArrowInset = 6;
    gLineEnds.ShotArrowInset = 14;
    gLineEnds.DefPresCurve = 6;
    gLineEnds.PivotEndSize = 8;
    gLineEnds.DropPuckSize = 6;
    gLineEnds.DashOnLength = 1;
    gLineEnds.DashOffLength = 1;
    gLineEnds.PuckRing = 1;
}

// A page scale of k page units per rink unit, the origin at (0, 0).
inline void SetPageScale(float k, float penFactor = 1.0f, float scale = 1.0f) {
    gPrint = PrintScaleState{};
    gPrint.ScaleX = gPrint.ScaleY = k;
    gPrint.ItemScaleX = gPrint.ItemScaleY = k;
    gPrint.PenFactor = penFactor;
    gPrint.Scale = scale;
    gPrint.ArrowHeadLength = gLineEnds.ArrowHeadLength * k;
    gPrint.ShotArrowInset = gLineEnds.ShotArrowInset * k;
    gPrint.DefPresCurve = gLineEnds.DefPresCurve * k;
}

// One item on a recording page: set a line or an object, run its renderer,
// read what reached the page.
struct RendererFixture {
    RecordingCanvas rec;
    SlotDrawing item;
    PrintDraw pd{rec.Page(), item.View(), kPrintCopySlot};

    explicit RendererFixture(float k = 15, float penFactor = 1) {
        DefaultDrawingSizes();
        SetPageScale(k, penFactor);
    }

    LineRow& Line(int n, int16_t type, int16_t end, int16_t width, std::initializer_list<int16_t> points) {
        LineRow& l = item.lines[n];
        l.fill(0);
        l[cols::kLineType] = type;
        l[cols::kLineEnd] = end;
        l[cols::kLineWidth] = width;
        l[cols::kLineRed] = 10;
        l[cols::kLineGreen] = 20;
        l[cols::kLineBlue] = 30;
        int c = cols::kLinePoints;
        for (int16_t v : points) l[c++] = v;
        l[c] = kPointEnd;
        pd.lineNo = int16_t(n);
        return l;
    }
    LineRow& FreeLine(int n, int16_t type, int16_t end, int16_t width, const QString& points) {
        LineRow& l = Line(n, type, end, width, {});
        item.freeLinePoints[n] = points;
        return l;
    }
    ObjectRecord& Object(int n, int16_t type, int16_t x, int16_t y, int16_t size = 1, int32_t color = 0x0000FF,
                         int16_t c1 = 0, int16_t c2 = 0) {
        ObjectRecord& o = item.objects[n];
        o.fill(0);
        o[cols::kObjType] = type;
        o[cols::kObjX] = x;
        o[cols::kObjY] = y;
        o[cols::kObjSize] = size;
        o[cols::kObjRed] = int16_t(color & 0xFF);
        o[cols::kObjGreen] = int16_t((color >> 8) & 0xFF);
        o[cols::kObjBlue] = int16_t((color >> 16) & 0xFF);
        o[cols::kObjChar1] = c1;
        o[cols::kObjChar2] = c2;
        pd.objectNo = int16_t(n);
        return o;
    }

    QList<CanvasCall> Drawn(const QString& name) const {
        QList<CanvasCall> out;
        for (const CanvasCall& c : rec.Calls())
            if (!c.setter && c.name == name) out << c;
        return out;
    }
    QList<CanvasCall> Lines() const { return Drawn("Line"); }
};

}  // namespace pf::test
