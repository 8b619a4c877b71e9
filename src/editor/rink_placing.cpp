// The press in c_ModeObjectArmed: one marker, item, goal or text object placed
// at the pointer with the current drawing settings.
#include "editor/editor_state.h"
#include "core/views.h"
#include "editor/palette_view.h"
#include "editor/rink_steps.h"

#include "core/call_trace.h"
#include "workarea/work_area_state.h"
#include "model/number_text.h"
#include "render/object_renderers.h"
#include "render/rink_fonts.h"
#include "tutorial/tutorial_gate.h"


namespace pf {

namespace {

auto& Record() { return gObjects[gCurrentSlot][gObjectNo]; }

// A record taken again starts empty, so nothing of the element that held it
// before (a goal's angle, a text's number) stays with the new one.
void StartRecord(int16_t kind) {
    auto& o = Record();
    std::fill(o.begin(), o.end(), int16_t(0));
    // A non-zero type is what marks the record as taken, because GetNextEmptyObj hands out the
    // first one whose type is 0.
    o[kObjType] = kind;
}

void WriteBox(float left, float top, float right, float bottom) {
    auto& o = Record();
    o[kObjBoxLeft] = ToInt16(left);
    o[kObjBoxTop] = ToInt16(top);
    o[kObjBoxRight] = ToInt16(right);
    o[kObjBoxBottom] = ToInt16(bottom);
}

void WriteColour() {
    auto& o = Record();
    o[kObjRed] = gCurColorR;
    o[kObjGreen] = gCurColorG;
    o[kObjBlue] = gCurColorB;
}

void PlaceMarker(float x, float y) {
    StartRecord(gCurKind);
    auto& o = Record();
    o[kObjChar1] = NextDrawing().gCurLetters.isEmpty() ? 0 : int16_t(NextDrawing().gCurLetters[0].unicode());
    o[kObjChar2] = NextDrawing().gCurLetters.size() < 2 ? 0 : int16_t(NextDrawing().gCurLetters[1].unicode());
    o[kObjSize] = NextDrawing().gCurWidth;
    WriteColour();
    // The box is built from the rounded centre, so it agrees with the stored place. Kind 5 pressed
    // at (100, 50) at scale 1 gets the box 91, 43, 105, 56.
    const int16_t ix = ToInt16(x), iy = ToInt16(y);
    o[kObjX] = ix;
    o[kObjY] = iy;
    const float s = gRinkScale;
    // Triangles stand on their base: their box reaches further left and up.
    if (gCurKind == 5 || gCurKind == 9) WriteBox(ix - 9 * s, iy - 7 * s, ix + 5 * s, iy + 6 * s);
    else WriteBox(ix - 5 * s, iy - 5 * s, ix + 5 * s, iy + 5 * s);
    RedrawRink();
}

void PlaceGoal(float x, float y) {
    StartRecord(gCurKind);
    const bool upright = gCurKind == 12 || gCurKind == 13;
    const float halfW = upright ? 7 : 15, halfH = upright ? 15 : 7;
    auto& o = Record();
    // The pointer is the goal's centre, but the stored place is its top left corner. Kind 12
    // pressed at (100, 80) is stored at (93, 65), with its box ending at (107, 95).
    o[kObjX] = ToInt16(x - halfW);
    o[kObjY] = ToInt16(y - halfH);
    WriteBox(x - halfW, y - halfH, x + halfW, y + halfH);
    o[kObjAngle] = 0;
    RedrawRink();
    // A goal ends the armed state after one press, a request the marker and text paths do not
    // make.
    RequestMode(c_ModeIdle);
}

void PlaceText(float x, float y) {
    PaletteView& palette = View<PaletteView>();
    const QString text = palette.RinkText();
    if (text.isEmpty()) return;
    RinkDraw dc = RinkContext();
    gTextNo = GetNextEmptyObjString(dc);
    // Both early returns come before StartRecord, so without words or a free text number the
    // object record keeps type 0 and stays free.
    if (gTextNo == 0) return;
    const QFont font = palette.RinkTextFont().value_or(QFont());
    StartRecord(11);
    auto& o = Record();
    o[kObjTextNo] = gTextNo;
    o[kObjBold] = font.bold() ? -1 : 0;
    o[kObjItalic] = font.italic() ? -1 : 0;
    o[kObjUnderline] = font.underline() ? -1 : 0;
    o[kObjSize] = ToInt16(font.pointSizeF());
    // Hundredths of a point keep a fractional size: 10.5 is stored as 1050. The measuring below
    // uses at least 200, which is 2 points.
    o[kObjFontSize] = ToInt16(font.pointSizeF() * 100.0);
    WriteColour();
    BoxCanvas& box = RinkCanvas();
    const QString face = font.pointSizeF() > 7 ? QStringLiteral("MS sans serif") : QStringLiteral("small fonts");
    box.SetFont(RinkFont(face, std::max<int16_t>(o[kObjFontSize], 200) / 100.0, font.bold(), font.italic(),
                         font.underline()));
    gObjectTexts[gCurrentSlot][gTextNo][kTextFontName] = font.family();
    gObjectTexts[gCurrentSlot][gTextNo][kTextBody] = text;
    const float w = ToInt16(box.TextWidth(text)), h = ToInt16(box.TextHeight(text));
    o[kObjX] = ToInt16(x - w / 2);
    o[kObjY] = ToInt16(y - h / 2);
    WriteBox(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
    RedrawRink();
}

}  // namespace

void PlaceElement(float x, float y) {
    ProcTrace trace("PlaceElement");
    MarkSlotModified();
    // A placing outline still shown is drawn a second time here, which erases it; after a redraw
    // the same exclusive-or stroke would leave an outline instead.
    CheckObjDrawBox();
    GetNextEmptyObj();
    // Number 0 means the table is full and the user has been told; only the focus is then still
    // given.
    if (gObjectNo != 0) {
        if (gCurKind == 11) PlaceText(x, y);
        else if (gCurKind >= 12 && gCurKind <= 15) PlaceGoal(x, y);
        else PlaceMarker(x, y);
        TutReturn(76, 5);  // an object stands on the rink
    }
    FocusRink();
}

}  // namespace pf
