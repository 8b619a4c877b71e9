/*
 * Builds one filled drill slot in memory for drawing code to run on, and has missing goal pictures
 * written to a program folder. BreakoutScene starts from a fresh SlotDrawing, fills the rink
 * information and the two goals, then lets the small helpers write line rows, object records and
 * texts into numbered places. The numbers are passed by hand, so one used twice overwrites the
 * earlier entry. The zones are generated last, once their line rows are stored.
 */
#pragma once
#include <tuple>
// A drill sequence with every object kind, letters, texts, zones and lines,
// and the goal pictures a program folder holds, for the redraw tests and the
// redraw benchmark.
#include "render/goal_pictures.h"
#include "render/goals.h"
#include "render/highlight_zones.h"
#include "render/logo_merge.h"
#include "render/rink_options.h"
#include "render/slot_tables.h"

#include <QDir>
#include <QImage>
#include <QTransform>
#include <cmath>

namespace pf::test {

constexpr int16_t kSceneSlot = 31;

// The sixteen goal pictures under <home>/Templates/bmp, drawn from the net.
inline void WriteGoalPictures(const QString& home) { WriteMissingGoalPictures(home); }

// The colour comes as 0xBBGGRR and is split from its low byte up: 0xC00000 gives red 0, green 0,
// blue 192. The end mark goes right after the last coordinate, so the row must have room for one
// column more than xy holds.
inline void SceneLine(SlotDrawing& d, int n, int type, int end, int width, int32_t color,
                      std::initializer_list<int> xy) {
    LineRow& l = d.lines[n];
    l[cols::kLineType] = int16_t(type);
    l[cols::kLineEnd] = int16_t(end);
    l[cols::kLineWidth] = int16_t(width);
    l[cols::kLineRed] = int16_t(color & 0xFF);
    l[cols::kLineGreen] = int16_t((color >> 8) & 0xFF);
    l[cols::kLineBlue] = int16_t((color >> 16) & 0xFF);
    int c = cols::kLinePoints;
    for (int v : xy) l[c++] = int16_t(v);
    l[c] = kPointEnd;
}

// Each point is written as "x,y,", so the text ends in a comma. One full wave takes about 78
// points (2 pi / 0.08).
inline QString WavyPoints(int x0, int y0, int count, float step, float amplitude) {
    QString text;
    for (int k = 0; k < count; ++k)
        text += QString::number(x0 + k * step, 'g', 7) + ',' +
                QString::number(double(y0 + amplitude * std::sin(k * 0.08f)), 'g', 7) + ',';
    return text;
}

// The object's box reaches 8 units to each side of its centre whatever its size: x 70 gives 62 to
// 78.
inline void SceneObject(SlotDrawing& d, int n, int type, int x, int y, int size = 1, int32_t color = 0,
                        int c1 = 0, int c2 = 0) {
    ObjectRecord& o = d.objects[n];
    o[cols::kObjType] = int16_t(type);
    o[cols::kObjX] = int16_t(x);
    o[cols::kObjY] = int16_t(y);
    o[cols::kObjSize] = int16_t(size);
    o[cols::kObjRed] = int16_t(color & 0xFF);
    o[cols::kObjGreen] = int16_t((color >> 8) & 0xFF);
    o[cols::kObjBlue] = int16_t((color >> 16) & 0xFF);
    o[cols::kObjChar1] = int16_t(c1);
    o[cols::kObjChar2] = int16_t(c2);
    o[cols::kObjLeft] = int16_t(x - 8);
    o[cols::kObjRight] = int16_t(x + 8);
    o[cols::kObjTop] = int16_t(y - 8);
    o[cols::kObjBottom] = int16_t(y + 8);
}

// The object and its text are numbered separately, as object 14 with text 5 below. The point size
// goes into the size column, while kObjFontSize stays 0.
inline void SceneText(SlotDrawing& d, int n, int record, int x, int y, const QString& text,
                      int32_t color = 0, int points = 9, bool bold = false) {
    SceneObject(d, n, 11, x, y, points, color);
    ObjectRecord& o = d.objects[n];
    o[cols::kObjBold] = bold ? 1 : 0;
    o[cols::kObjItalic] = 0;
    o[cols::kObjUnderline] = 0;
    o[cols::kObjTextNo] = int16_t(record);
    o[cols::kObjFontSize] = 0;
    d.objectTexts[record] = {"Arial", text, ""};
}

// A breakout drill on a full rink of 447 by 212 at scale 1.
inline SlotDrawing BreakoutScene() {
    SlotDrawing d;
    auto& ri = d.rinkInfo;
    ri[1] = "0"; ri[2] = "0"; ri[3] = "447"; ri[4] = "212"; ri[6] = "447"; ri[7] = "212";
    ri[8] = "24"; ri[9] = "96"; ri[10] = "370"; ri[11] = "96"; ri[16] = "0"; ri[21] = "0";
    ri[27] = RinkOptionsText(RinkOptions{.SmallRink = 0, .FullRightLeft = 1});
    // The default goals where the rink information puts them.
    for (const auto& [record, type, x, y] : {std::tuple{1, 12, 24, 96}, std::tuple{2, 13, 370, 96}}) {
        // Goals take object records 1 and 2, so the scene's own objects start at 3. Here x and y
        // are the box's top left corner, not its centre: goal 1 spans 24 to 38 across.
        auto& goal = d.objects[record];
        goal[cols::kObjType] = int16_t(type);
        goal[cols::kObjX] = goal[cols::kObjLeft] = int16_t(x);
        goal[cols::kObjY] = goal[cols::kObjTop] = int16_t(y);
        goal[cols::kObjRight] = int16_t(x + 14);
        goal[cols::kObjBottom] = int16_t(y + 30);
    }

    SceneLine(d, 1, 8, 0, 30, 0x80FFFF, {300, 60, 380, 60});  // zone in the offensive corner
    SceneLine(d, 2, 1, 1, 2, 0x000000, {70, 150, 120, 170, 170, 150});
    SceneLine(d, 3, 2, 1, 1, 0xC00000, {170, 150, 230, 110});
    SceneLine(d, 4, 5, 1, 2, 0x0000C0, {330, 70, 368, 102});
    SceneLine(d, 5, 3, 0, 1, 0x008000, {100, 60, 60, 90});
    // A type 51 line has its points as text in freeLinePoints under the same number, so the row
    // itself holds just the end mark.
    d.lines[6][cols::kLineType] = 51;
    d.lines[6][cols::kLineEnd] = 1;
    d.lines[6][cols::kLineWidth] = 2;
    d.lines[6][cols::kLinePoints] = kPointEnd;
    d.freeLinePoints[6] = WavyPoints(230, 110, 200, 0.5f, 12.0f);
    SceneLine(d, 7, 4, 1, 2, 0x000000, {60, 40, 140, 30, 210, 50});
    SceneLine(d, 8, 8, 0, 12, 0xC0C0FF, {60, 180, 140, 180});  // narrow zone

    SceneObject(d, 3, 1, 70, 150, 1, 0x0000FF, 'D');
    SceneObject(d, 4, 7, 170, 150, 2, 0xFF0000, 'L', 'W');
    SceneObject(d, 5, 3, 330, 70, 2, 0x0000FF);
    SceneObject(d, 6, 5, 230, 110, 1, 0x00C000, 'C');
    SceneObject(d, 7, 9, 100, 60, 2, 0x800080, 'R', 'W');
    SceneObject(d, 8, 4, 74, 146);
    SceneObject(d, 9, 10, 60, 40);
    SceneObject(d, 10, 8, 150, 100, 2);
    SceneObject(d, 11, 8, 250, 160, 2);
    SceneObject(d, 12, 17, 290, 140);
    SceneObject(d, 13, 7, 360, 150, 3, 0x000000, '1');
    SceneText(d, 14, 5, 150, 190, "Breakout: D to LW, wheel and shoot", 0x000080, 10, true);
    SceneText(d, 15, 6, 300, 20, "Zone", 0x004080, 9);
    RinkDraw dc;
    dc.slot = d.View();
    for (int z : {1, 8}) {
        dc.lineNo = int16_t(z);
        GenHighlightLines(dc);
    }
    return d;
}

}  // namespace pf::test
