// The marks of the selected rink element: a square on each point of a line,
// a crossed square on each end of a free-hand line, squares outside the
// corners of an object and the red rotation handle of a goal. They are drawn
// inverting, so drawing them once more takes them away.
#include "editor/selection_marks.h"

#include "core/views.h"
#include "editor/palette_view.h"
#include "editor/editor_state.h"

#include "core/call_trace.h"
#include "model/number_text.h"
#include "render/surface_services.h"

#include <QStringList>

namespace pf {

// Draws the marks of the selected element, and removes them by drawing the same marks again with
// the inverting pen. HighlightSelected sets up the canvas and picks LineMarks or ObjectMarks by
// edit state. RemoveHighlight repeats that call for the current state and number, so it must run
// before the state, the number, the scale or the element's coordinates change. For a goal,
// ObjectMarks also fills in the one shared RotationHandle returned here, whose Hit answers whether
// a point grabs it.
RotationHandle& RotHandle() {
    static RotationHandle handle;
    return handle;
}

namespace {

// In both colours red is the low byte and blue the high one.
constexpr int32_t kMarkFill = 0xC00000;    // dark blue
constexpr int32_t kHandleFill = 0x0000FF;  // red

void Square(BoxCanvas& box, float x1, float y1, float x2, float y2) { box.LineBox(x1, y1, x2, y2, -1, false); }

void PointSquare(BoxCanvas& box, float x, float y) {
    // At scale 1 this is 3.2, so the square is 6.4 units wide around the point.
    const float h = gRinkScale * 4 * 0.8f;
    Square(box, x - h, y - h, x + h, y + h);
}

void CrossedSquare(BoxCanvas& box, float x, float y) {
    const float h = 4.5f * gRinkScale;
    Square(box, x - h, y - h, x + h, y + h);
    box.Line(x - h, y - h, x + h, y + h);
    box.Line(x - h, y + h, x + h, y - h);
}

// The first and last point of a free-hand point text "x,y,...,x,y,".
bool FreeHandEnds(const QString& points, float& x1, float& y1, float& x2, float& y2) {
    // The closing comma would give an empty last part, which is skipped: "10,20,30,40," yields
    // four parts and the ends (10,20) and (30,40). A list of one point passes the size test and
    // yields that point twice.
    const QStringList v = points.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (v.size() < 2) return false;
    x1 = float(ReadNumber(v[0]));
    y1 = float(ReadNumber(v[1]));
    x2 = float(ReadNumber(v[v.size() - 2]));
    y2 = float(ReadNumber(v[v.size() - 1]));
    return true;
}

// Answers false when the line is empty and nothing was drawn.
bool LineMarks(BoxCanvas& box, int16_t n) {
    const auto& line = gLines[gCurrentSlot][n];
    const int16_t type = line[kLineType];
    if (type == 0) return false;
    // This type has its two marked points in the fixed slots 7 to 10, so the list is not walked up
    // to kEndMark.
    if (type == 8) {
        box.SetDrawWidth(2);
        PointSquare(box, line[7], line[8]);
        PointSquare(box, line[9], line[10]);
    } else if ((type >= 1 && type <= 7) || type == 9 || type == 10) {
        for (int k = kLineFirstPoint; k <= kLineLastWritten && line[k] != kEndMark; k += 2)
            PointSquare(box, line[k], line[k + 1]);
    } else if (type >= kFirstFreeHandType && type <= 60) {
        // An empty point list draws nothing: the marks never change the drill.
        float x1, y1, x2, y2;
        if (FreeHandEnds(gFreeLinePoints[gCurrentSlot][n], x1, y1, x2, y2)) {
            CrossedSquare(box, x1, y1);
            CrossedSquare(box, x2, y2);
        }
    }
    // A free-hand line without points also answers true, so the caller still reports the drawing
    // and sets the modify button.
    return true;
}

// Puts the squares outside the box corners, 3 units wide at scale 1. A goal gets no plain square
// at the bottom right, because its rotation handle takes that corner.
bool ObjectMarks(BoxCanvas& box, int16_t n, bool showModify) {
    const auto& o = gObjects[gCurrentSlot][n];
    const int16_t type = o[kObjType];
    if (type == 0) return false;
    const float l = o[kObjBoxLeft], t = o[kObjBoxTop], r = o[kObjBoxRight], b = o[kObjBoxBottom];
    const float m = 3 * gRinkScale;
    Square(box, r, t, r + m, t - m);
    Square(box, l, t, l - m, t - m);
    Square(box, l, b, l - m, b + m);
    if (type < kObjGoalLeft || type > kObjGoalBottom) {
        Square(box, r, b, r + m, b + m);
        return true;
    }
    // HighlightSelected has just set this to 0, so a call without showModify leaves the handle out
    // of reach unless the goal picker is shown.
    if (showModify == 1 || View<PaletteView>().GoalPickerShown()) RotHandle().gRotHandleOn = -1;
    box.SetFillColor(kHandleFill);
    // The pick rectangle is larger than the square drawn. At scale 1 with r = 50 and b = 80, the
    // square covers 50 to 56 by 80 to 86, while a grab counts between 44 and 59 by 74 and 89.
    RotHandle().gRotHandleLeft = Nearest(r - 2 * m);
    RotHandle().gRotHandleTop = Nearest(b - 2 * m);
    RotHandle().gRotHandleRight = Nearest(r + 3 * m);
    RotHandle().gRotHandleBottom = Nearest(b + 3 * m);
    box.SetDrawWidth(1);
    box.SetForeColor(0xFFFFFF);
    box.Line(r, b + 2 * m, r + 2 * m, b);
    Square(box, r, b, r + 2 * m, b + 2 * m);
    return true;
}

}  // namespace

void HighlightSelected(EditState state, int16_t number, bool showModify) {
    ProcTrace trace("HighlightSelected");
    BoxCanvas& box = RinkCanvas();
    box.SetFillColor(kMarkFill);
    box.SetFillStyle(vbFSSolid);
    box.SetDrawMode(vbXorPen);
    box.SetForeColor(0xFFFFFF);
    box.SetDrawWidth(1);
    // Cleared before the state is looked at, so a line, another object or an empty slot never
    // keeps the handle of an earlier goal alive.
    RotHandle().gRotHandleOn = 0;
    bool drawn = false;
    if (state == c_ModeLineSelected || state == c_ModeModifyLine) drawn = LineMarks(box, number);
    else if (state == c_ModeObjectSelected || state == c_ModeDragStart || state == c_ModeModifyObject ||
             state == c_ModeDragModify)
        drawn = ObjectMarks(box, number, showModify);
    if (!drawn) return;
    RinkFeedbackDrawn();
    View<PaletteView>().ShowModifyButton(showModify);
}

void RemoveHighlight() {
    ProcTrace trace("RemoveHighlight");
    switch (gEditState) {
    case c_ModeLineSelected: case c_ModeObjectSelected: case c_ModeDragStart:
    case c_ModeModifyLine: case c_ModeModifyObject: case c_ModeDragModify:
        HighlightSelected(gEditState, gSelectedNo, false);
        break;
    default: break;
    }
}

// Draws the marks once, so it must be called when they are not on the rink, or the inverting pen
// would remove them. If another slot is shown, gSelectedNo would point at a different element, so
// the mode goes back to idle. The modify states pass false for the button.
void ShowSelectionAgain(bool sameSlotShown) {
    switch (gEditState) {
    case c_ModeLineSelected: case c_ModeObjectSelected: case c_ModeDragStart:
        if (sameSlotShown) HighlightSelected(gEditState, gSelectedNo, true);
        else RequestMode(c_ModeIdle);
        break;
    case c_ModeModifyLine: case c_ModeModifyObject: case c_ModeDragModify:
        if (sameSlotShown) HighlightSelected(gEditState, gSelectedNo, false);
        else RequestMode(c_ModeIdle);
        break;
    default: break;
    }
}

}  // namespace pf
