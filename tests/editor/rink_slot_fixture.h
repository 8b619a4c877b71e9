#pragma once
// The displayed slot filled record by record and the rink box on a picture of
// its own, for the tests of the editor's release side (hit test, marks,
// feedback, release, drops).
#include "editor/editor_state.h"
#include "editor/selection_marks.h"
#include "logos/logo_control.h"
#include "model/drill_store.h"
#include "platform/box_canvas.h"
#include "render/surface_services.h"

#include <QString>
#include <initializer_list>

namespace pf::test {

constexpr int16_t kTestSlot = 31;

// An empty slot shown at scale 1, no selection, nothing armed.
inline void ClearShownSlot(float scale = 1.0f) {
    gCurrentSlot = kTestSlot;
    for (auto& line : gLines[kTestSlot]) line.fill(0);
    for (auto& text : gFreeLinePoints[kTestSlot]) text.clear();
    for (auto& object : gObjects[kTestSlot]) object.fill(0);
    for (auto& text : gObjectTexts[kTestSlot]) text.fill(QString());
    for (auto& item : gRinkInfo[kTestSlot]) item.clear();
    gSlotModified[kTestSlot] = 0;
    gRinkScale = scale;
    RotHandle().gRotHandleOn = 0;
    gLogoMoveMode = false;
    gLogoControlOpen = false;
    ResetEditorState();
}

// A line of the shown slot: its points, closed by the end mark.
inline void PutLine(int16_t n, int16_t type, std::initializer_list<int16_t> points, int16_t width = 2,
                    int16_t end = 0) {
    auto& line = gLines[kTestSlot][n];
    line.fill(0);
    line[kLineType] = type;
    line[kLineEndType] = end;
    line[kLineWidth] = width;
    int col = kLineFirstPoint;
    for (int16_t v : points) line[col++] = v;
    line[col] = kEndMark;
}

inline void PutFreeLine(int16_t n, int16_t type, const QString& points, int16_t width = 2) {
    PutLine(n, type, {}, width);
    gFreeLinePoints[kTestSlot][n] = points;
}

// An object of the shown slot with its place and its box.
inline void PutObject(int16_t n, int16_t type, int16_t x, int16_t y, int16_t l, int16_t t, int16_t r,
                      int16_t b) {
    auto& o = gObjects[kTestSlot][n];
    o.fill(0);
    o[kObjType] = type;
    o[kObjX] = x;
    o[kObjY] = y;
    o[kObjBoxLeft] = l;
    o[kObjBoxTop] = t;
    o[kObjBoxRight] = r;
    o[kObjBoxBottom] = b;
}

// The rink box drawn on a picture of its own with a pattern in it, so an
// inverting drawing that is not taken back shows.
class OwnRinkBox {
public:
    explicit OwnRinkBox(int width = 447, int height = 212) : box_(width, height) {
        QImage& img = box_.Image();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) img.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, (x + y) & 0xFF));
        SetRinkBoxCanvas(&box_);
    }
    ~OwnRinkBox() { SetRinkBoxCanvas(nullptr); }
    RasterBox& Box() { return box_; }
    QImage Picture() const { return box_.Picture(); }

private:
    RasterBox box_;
};

// Everything of the shown slot that the editor may change, to compare.
struct ShownSlotRecords {
    decltype(gLines)::value_type lines;
    decltype(gFreeLinePoints)::value_type freeLines;
    decltype(gObjects)::value_type objects;
    decltype(gObjectTexts)::value_type texts;
    decltype(gRinkInfo)::value_type info;
    static ShownSlotRecords Take() {
        return {gLines[kTestSlot], gFreeLinePoints[kTestSlot], gObjects[kTestSlot], gObjectTexts[kTestSlot],
                gRinkInfo[kTestSlot]};
    }
    bool operator==(const ShownSlotRecords&) const = default;
};

}  // namespace pf::test
