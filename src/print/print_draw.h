#pragma once
// What every printer renderer works with: the page, the tables of the item
// being printed and the element a renderer prints; and the drawing frame they
// share: page points of stored points, the line's pen, its last column, the
// direction rule, the geometry helpers and the stop bars.
#include "platform/page_canvas.h"
#include "print/print_state.h"
#include "render/slot_tables.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace pf {

struct PrintDraw {
    PageCanvas& page;
    SlotTables item;         // the printed item's tables: the composer's copy
    int16_t slot = 0;        // the slot they are in
    int16_t lineNo = 0;      // gLineNo: the line a renderer prints
    int16_t objectNo = 0;    // gObjectNo: the object a renderer prints
    // The faces of the font names the item's texts are stored in, looked up
    // once an item (a sheet names the same few fonts in every box).
    QHash<QString, QString> fontFaces{};
    // The goal pictures of the item's surface, by goal type from the first,
    // looked up once an item.
    std::array<std::optional<QImage>, 4> goalPictures{};

    LineRow& Line() const { return item.lines[lineNo]; }
    ObjectRecord& Object() const { return item.objects[objectNo]; }
    QString& FreePoints() const { return item.freeLinePoints[lineNo]; }
    // Column c of the current line; a column outside the record is error 9.
    int16_t Col(int c) const;
};

// Rounding of the printed figures: CInt to the nearest, halves to even, into
// 16 bits (overflow is error 6); Int down to a whole page unit.
int16_t CInt(double v);
float Int(double v);

// The page point of a rink point, and of the stored point in columns c, c + 1.
PagePt PageOf(float x, float y);
PagePt StoredPoint(const PrintDraw& pd, int c);

// The line's pen before anything is drawn: gLineState.DrawColor from its colour, fore
// colour, draw width Width x pen factor rounded, copy pen.
void SetLinePen(PrintDraw& pd);
// The colour of the line being printed, as the page takes it.
int32_t DrawColor();
// First column 7..75 of the current line holding 9999; 0 when none does.
int16_t LastColumn(const PrintDraw& pd);

// Direction angle in degrees from a to b (y downwards): 90 or 270 when
// vertical (270 for coinciding points); and the back direction from b along
// the line: h when a.x - b.x >= 0, else h + 180.
float DirectionDeg(PagePt a, PagePt b);
float BackDirectionDeg(PagePt a, PagePt b);
bool LeftwardOrVertical(PagePt a, PagePt b);  // a.x - b.x >= 0
// The point at distance r from c in the direction g (degrees), rounded down.
PagePt AtDistance(PagePt c, float r, float g);
// The points at distances 0, 1, ... n from c in the direction g, as AtDistance
// gives them, added to `points`.
void PointsAlong(PagePt c, float g, int n, std::vector<PagePt>& points);
// Length from a to b, 0 when they coincide.
float Length(PagePt a, PagePt b);

// The point d from the end of the segment ending in column n, toward its start.
PagePt PrintXYfromLineEnd(const PrintDraw& pd, int n, float d);
// The point d from its start, toward its end (before the start when d < 0).
PagePt PrintXYfromLineStart(const PrintDraw& pd, int n, float d);
// Moves b d toward a.
void PrintXYfromLineEndFree(float d, PagePt a, PagePt& b);
// Moves b n further along the direction from a to b.
void PrintExtendFreeLine(int16_t n, PagePt a, PagePt& b);
// The point d from the stored point in columns n + 2, n + 3 toward the one in
// columns n, n + 1, in whole page units.
PagePt PrintXYfromXY(const PrintDraw& pd, int n, float d);
// The start of the white inner stroke of the shot segment ending in column n.
PagePt PrintShootLineCenterStart(const PrintDraw& pd, int n, int16_t r);
// The two ends of a tick across the segment ending in column n, around p.
void PrintRightAngleAtPoint(const PrintDraw& pd, int n, PagePt p, PagePt& e1, PagePt& e2, int16_t kind);
// The same across the stroke from a to b, around b: a and b take the two ends.
void PrintRightAngleAtPointFree(PagePt& a, PagePt& b, int16_t kind);
// Stop bars across the segment ending in column n around p, and across the
// stroke from a to b around b.
void PrintoneStopLine(PrintDraw& pd, int n, PagePt p, bool small);
void PrintoneStopLineFree(PrintDraw& pd, PagePt a, PagePt b);

// The face a stored font name prints in (CheckFontName), looked up once an item.
QString PrintedFontName(PrintDraw& pd, const QString& stored);

// One stroke in the line's colour with the pen in force.
void Stroke(PrintDraw& pd, PagePt a, PagePt b);

}  // namespace pf
