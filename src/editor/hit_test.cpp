// What lies under a press on the rink: the logo (in the logo manager's move
// mode only), the rotation handle of the selected goal, an object, a line and
// whether one of its end handles was grabbed; and the direction of the
// pointer around a goal being rotated.
#include "editor/editor_state.h"
#include "editor/selection_marks.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "logos/logo_control.h"
#include "model/number_text.h"
#include "render/line_bodies.h"
#include "render/logo_merge.h"
#include "render/surface_services.h"

#include <cmath>

namespace pf {

namespace {

constexpr int16_t kHandleTolerance = 5;  // end handles: not scaled, strict

// Where the test stands, for the error report.
struct Progress {
    int16_t object = 0, line = 0, point = 0;
    void At(double stage) const { gReportValues.A = stage; }
    QString Marker() const {
        return QString::number(object) + "-" + QString::number(line) + "-" + QString::number(point);
    }
};

bool Within(int16_t sx, int16_t sy, int16_t x, int16_t y, int16_t tol) {
    return x - tol <= sx && sx <= x + tol && y - tol <= sy && sy <= y + tol;
}

// The segment is sampled one unit at a time along its longer axis, each sample
// rounded onto the other axis.
bool SegmentHit(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x, int16_t y, int16_t tol) {
    const float dx = float(x2 - x1), dy = float(y2 - y1);
    if (std::fabs(dy) < std::fabs(dx)) {
        const float slope = dy / dx;
        const int step = dx > 0 ? 1 : -1;
        const int last = x2 - 1;
        for (int sx = x1; step > 0 ? sx <= last : sx >= last; sx += step) {
            const int16_t sy = Nearest(float(sx - x1) * slope + float(y1));
            if (Within(int16_t(sx), sy, x, y, tol)) return true;
        }
        return false;
    }
    const float slope = dy == 0 ? 0.0f : dx / dy;
    const int step = dy >= 0 ? 1 : -1;
    for (int sy = y1; step > 0 ? sy <= y2 : sy >= y2; sy += step) {
        const int16_t sx = Nearest(float(sy - y1) * slope + float(x1));
        if (Within(sx, int16_t(sy), x, y, tol)) return true;
    }
    return false;
}

// A line of straight segments: the first column of the segment hit, 0 for none.
int16_t SegmentsHit(const std::array<int16_t, kLineCols>& line, int16_t x, int16_t y, int16_t tol,
                    Progress& progress) {
    for (int16_t k = kLineFirstPoint; k <= 73 && line[k + 2] != kEndMark; k += 2) {
        progress.point = k;
        progress.At(22);
        if (SegmentHit(line[k], line[k + 1], line[k + 2], line[k + 3], x, y, tol)) return k;
    }
    return 0;
}

// A free-hand line: its point text "x,y,x,y," read value by value.
bool FreeHandHit(const QString& points, int16_t x, int16_t y, int16_t tol) {
    const QStringList values = points.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < values.size(); i += 2)
        if (Within(ReadInt16(values[i]), ReadInt16(values[i + 1]), x, y, tol)) return true;
    return false;
}

bool CurveHit(int16_t n, int16_t x, int16_t y) {
    gLineNo = n;
    bool hit = false;
    WithStoreLine(n, [&](LineRecord&) { hit = traceCurveLine(CurveTrace::HitTest, x, y); });
    return hit;
}

bool LogoHit(int16_t x, int16_t y) {
    int16_t w = 0, h = 0;
    GetLogoWidthHeight(gCurrentSlot, w, h);
    const int16_t lx = Nearest(ReadNumber(gRinkInfo[gCurrentSlot][kInfoLogoX]));
    const int16_t ly = Nearest(ReadNumber(gRinkInfo[gCurrentSlot][kInfoLogoY]));
    return lx < x && x < lx + w && ly < y && y < ly + h;
}

bool InsideBox(const std::array<int16_t, kObjectCols>& o, int16_t x, int16_t y) {
    return o[kObjBoxLeft] < x && x < o[kObjBoxRight] && o[kObjBoxTop] < y && y < o[kObjBoxBottom];
}

// The end handles of the line found; a free-hand line has none.
void FindHandle(const std::array<int16_t, kLineCols>& line, int16_t segment, int16_t x, int16_t y,
                Progress& progress) {
    const int16_t type = line[kLineType];
    int16_t first = 0, count = 0;
    if (type == 8) {
        progress.At(31);
        first = kLineFirstPoint, count = 2;
    } else if (type == 7) {
        progress.At(32);
        first = kLineFirstPoint, count = 3;
    } else if (type < kFirstFreeHandType) {
        first = segment, count = 2;
    }
    progress.At(33);
    if (count == 0) return;
    gHandleNo = first;
    for (int16_t i = 0; i < count; ++i) {
        const int16_t px = line[first + 2 * i], py = line[first + 2 * i + 1];
        if (px - kHandleTolerance < x && x < px + kHandleTolerance && py - kHandleTolerance < y &&
            y < py + kHandleTolerance) {
            RinkWork().gHandleHit = 1;
            gHandleNo = int16_t(first + 2 * i);
            return;
        }
    }
}

// Whether line n lies under the press; `segment` gets the first column of the
// segment hit of a straight line.
bool LineHit(int16_t n, int16_t x, int16_t y, int16_t tol, int16_t& segment, Progress& progress) {
    const auto& line = gLines[gCurrentSlot][n];
    const int16_t type = line[kLineType];
    if (type == 7) return CurveHit(n, x, y);
    if ((type >= 1 && type <= 6) || (type >= 8 && type <= 10)) {
        progress.At(21);
        segment = SegmentsHit(line, x, y, tol, progress);
        return segment != 0;
    }
    if (type >= kFirstFreeHandType && type <= 60) {
        progress.At(23);
        // An empty point list is left to the readers and editors of the drill:
        // the test only reads.
        return FreeHandHit(gFreeLinePoints[gCurrentSlot][n], x, y, tol);
    }
    return false;
}

// One part of the test; a run-time error inside is reported with the place
// the test had reached, and the test goes on with the next part.
template <typename Fn>
bool Trapped(Progress& progress, Fn fn) {
    try {
        return fn();
    } catch (const RunTimeError& error) {
        MarkStep(progress.Marker());
        ReportError(MakeErrorInfo(error.number(), error.description()));
    }
    return false;
}

}  // namespace

void CheckSomethingClicked(int16_t x, int16_t y, EditState& kind, int16_t& number) {
    ProcTrace trace("CheckSomethingClicked");
    kind = c_ModeIdle;
    number = 0;
    RinkWork().gHandleHit = 0;
    const int16_t tol = Nearest(4 * gRinkScale);
    Progress progress;

    if (gLogoMoveMode) {
        if (!gLogoControlOpen) return;
        if (Trapped(progress, [&] { return LogoHit(x, y); })) {
            kind = c_ModeLogoPicked;
            number = 1;
        }
        return;
    }

    progress.At(10);
    if (RotHandle().Hit(x, y)) kind = c_ModeRotate;

    for (int16_t n = kMaxObjects; n >= 1; --n) {
        progress.object = n;
        const auto& o = gObjects[gCurrentSlot][n];
        if (o[kObjType] != 0 && InsideBox(o, x, y)) {
            kind = c_ModeObjectSelected;
            number = n;
            return;
        }
    }
    progress.object = 0;

    for (int16_t n = 1; n <= kMaxLines; ++n) {
        progress.line = n;
        progress.point = 0;
        progress.At(20);
        int16_t segment = 0;
        if (!Trapped(progress, [&] { return LineHit(n, x, y, tol, segment, progress); })) continue;
        number = n;
        progress.At(30);
        Trapped(progress, [&] {
            FindHandle(gLines[gCurrentSlot][n], segment, x, y, progress);
            return true;
        });
        kind = c_ModeLineSelected;
        NextDrawing().gCurWidth = gLines[gCurrentSlot][n][kLineWidth];
        return;
    }
}

// Counter-clockwise on the screen from the right, in whole degrees; a
// direction just below the right-hand axis gives 360, not 0.
void CalcAngle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t& angle) {
    ProcTrace trace("CalcAngle");
    constexpr double pi = 3.14159265359;
    const float dx = float(x2 - x1), dy = float(y2 - y1);
    double radians = 0;
    if (dx == 0 && dy < 0) radians = pi / 2;
    else if (dx == 0 && dy > 0) radians = 3 * pi / 2;
    else if (dy == 0 && dx < 0) radians = pi;
    else if (dy == 0) radians = 0;
    else if (dx > 0 && dy < 0) radians = std::fabs(std::atan(double(dy / dx)));
    else if (dx < 0 && dy < 0) radians = pi / 2 + std::fabs(std::atan(double(dx / dy)));
    else if (dx < 0) radians = pi + std::fabs(std::atan(double(dy / dx)));
    else radians = 3 * pi / 2 + std::fabs(std::atan(double(dx / dy)));
    angle = Nearest(radians * 180 / pi);
}

}  // namespace pf
