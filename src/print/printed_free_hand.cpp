// Free-hand skating, pass and side-step lines on the printed page, drawn from
// their point lists; the point walk and the free-hand end symbols they share
// with the other free-hand lines.
#include "core/call_trace.h"
#include "model/number_text.h"
#include "print/printed_ends.h"
#include "print/printed_lines.h"

#include <algorithm>

namespace pf {
using namespace cols;

namespace {

// An optional sign, digits and at most one decimal point, with a digit.
bool IsNumber(QStringView field) {
    int i = 0, digits = 0;
    bool point = false;
    if (i < field.size() && (field[i] == u'-' || field[i] == u'+')) ++i;
    for (; i < field.size(); ++i) {
        if (field[i].isDigit()) ++digits;
        else if (field[i] == u'.' && !point) point = true;
        else return false;
    }
    return digits > 0;
}

// The number after the cursor up to its comma (or the end of the list).
bool ReadField(const QString& list, int32_t& cursor, float& value) {
    const int length = int(list.size());
    const int comma = int(list.indexOf(u',', cursor));
    const int end = comma < 0 ? length : comma;
    const QStringView field = QStringView(list).mid(cursor, end - cursor).trimmed();
    if (!IsNumber(field)) return false;
    value = float(ReadNumber(field));
    cursor = comma < 0 ? length : comma + 1;
    return true;
}

}  // namespace

bool PrintNextFreePoint(const QString& list, int32_t& cursor, float& x, float& y) {
    NoteProc("PrintNextFreePoint");
    const int length = int(list.size());
    if (cursor >= length) return true;
    float nx = x, ny = y;
    int32_t at = cursor;
    if (!ReadField(list, at, nx) || at >= length || !ReadField(list, at, ny)) return false;
    x = nx, y = ny, cursor = at;
    return true;
}

bool FreeLinePagePoints(PrintDraw& pd, std::vector<PagePt>& points) {
    points.clear();
    const QString& list = pd.FreePoints();
    if (list.isEmpty()) {
        pd.Line()[kLineType] = 0;  // on the composer's copy: the item in the store keeps it
        return false;
    }
    int32_t cursor = 0;
    while (cursor < list.size()) {
        float x = 0, y = 0;
        if (!PrintNextFreePoint(list, cursor, x, y)) return false;
        points.push_back(PageOf(x, y));
    }
    return points.size() >= 2;
}

void PrintFreeEnd(PrintDraw& pd, PagePt d, PagePt e, float arrowFactor) {
    const float k = gPrint.ItemScaleX;
    switch (pd.Col(kLineEnd)) {
        case 1:
        case 2: {
            const bool stop = pd.Col(kLineEnd) == 2;
            const int16_t h = CInt(gPrint.ArrowHeadLength * (stop ? 1.0f : arrowFactor));
            PrintExtendFreeLine(CInt(h / 2.0), d, e);
            PrintArrowEndFree(pd, 0, stop, h, d, e);
            break;
        }
        case 3:
            PrintDefPresAhead(pd, CInt(gPrint.DefPresCurve), d, e);
            break;
        case 4:
        case 5:
            PrintPivotEndFree(pd, 0, pd.Col(kLineEnd) == 5, d, e, true);
            break;
        case 6: {
            int16_t size = CInt(gLineEnds.DropPuckSize * k);
            PrintDropPuckEndFree(pd, size, d, e);
            break;
        }
        default:
            break;
    }
}

namespace {
// The opening of the three lines: the pen, the points, and the end symbol
// aimed from the point `back` places before the last.
bool OpenFreeLine(PrintDraw& pd, std::vector<PagePt>& points, size_t back) {
    SetLinePen(pd);
    if (!FreeLinePagePoints(pd, points)) return false;
    const size_t n = points.size();
    PrintFreeEnd(pd, points[n - 1 - std::min(back, n - 1)], points[n - 1], 0.85f);
    return true;
}
}  // namespace

void PrintOneNormalFree(PrintDraw& pd) {
    ProcTrace trace("PrintOneNormalFree");
    std::vector<PagePt> points;
    if (!OpenFreeLine(pd, points, 2)) return;
    pd.page.Polyline(points, DrawColor());
}

void PrintOneDashFree(PrintDraw& pd) {
    ProcTrace trace("PrintOneDashFree");
    std::vector<PagePt> points;
    if (!OpenFreeLine(pd, points, 2)) return;
    const int16_t width = pd.Col(kLineWidth);
    const int skip = width >= 4 ? 4 : width == 3 ? 3 : 2;
    int k = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        if (k == 0) {
            Stroke(pd, points[i - 1], points[i]);
            k = 1;
        } else {
            k = k == skip ? 0 : k + 1;
        }
    }
}

void PrintOneSideStepFree(PrintDraw& pd) {
    ProcTrace trace("PrintOneSideStepFree");
    std::vector<PagePt> points;
    if (!OpenFreeLine(pd, points, 1)) return;
    const int16_t end = pd.Col(kLineEnd);
    // With an arrow the last tick is at the third point from the end, so the arrow stands alone.
    const size_t stop = (end == 1 || end == 2) && points.size() >= 3 ? points.size() - 3 : points.size() - 1;
    for (size_t i = 1; i < points.size(); ++i) {
        PagePt a = points[i - 1], b = points[i];
        PrintRightAngleAtPointFree(a, b, 1);
        Stroke(pd, a, b);
        if (i >= stop) break;
    }
}

}  // namespace pf
