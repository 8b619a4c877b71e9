#pragma once
// The drill editor's shared state (its EditState values are in
// core/edit_state.h with the others): the working values the rink's press,
// move, key and release handlers hand each other, the current drawing settings
// of the palette, and the procedures of the editor that the rink handlers, the
// palette and the mode switcher call across the editor's files.
//
// Who defines what: rink_press.cpp, rink_lines.cpp, rink_placing.cpp,
// rink_move.cpp, line_drag.cpp, rink_keys.cpp and the palette files (the
// press, move and key side and the tools); rink_release.cpp, hit_test.cpp,
// selection_marks.cpp, tool_sample.cpp, rubber_band.cpp, rink_text_entry.cpp
// and rink_drag.cpp (the release, the hit test, the marks, the sample, the
// feedback helpers and the drags that leave the rink).
#include "core/edit_state.h"
#include "model/drill_store.h"
#include "platform/beep.h"
#include "render/free_hand.h"
#include "render/line_state.h"
#include "render/rink_draw.h"
#include "render/rink_surface.h"

#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdint>

namespace pf {

// --- Working values of the rink handlers (rink units unless said) ---
// gEditState, gSelectedNo, gHandleNo, gLineNo, gObjectNo, gTextNo, gPointNo:
// core/edit_state.h. gSavedEditState (the state a logo pick returns to):
// core/main_window_state.h.
struct RinkHandlerValues {
    int16_t gHandleHit = 0;                    // 1: the last hit test grabbed a point of the line
    int16_t gMouseDownX = 0, gMouseDownY = 0;  // press point, or where the box feedback is drawn now
    int16_t gPrevPointX = 0, gPrevPointY = 0;  // free end of the rubber band of the line being drawn
    // Object or logo drag: element position minus pointer position at the press.
    // Rotation: gDragRefX the running angle in degrees, gDragRefY the pointer's
    // last angle around the goal.
    int16_t gDragRefX = 0, gDragRefY = 0;
    int16_t gModifyMissed = 0;   // 1: the last left press in a modify state hit nothing
    bool gPlaceBoxShown = false;  // while a box drawn at (gMouseDownX, gMouseDownY) is on the rink
    int16_t gLogoWidth = 0, gLogoHeight = 0;  // size of the rink logo, taken when it is picked
    // Raw points of the free-hand stroke being drawn, 1..6000 (x in [0], y in [1]);
    // gPointNo is the next free entry while a stroke is drawn.
    FreeHandBuffer gFreeHandPoints;
};
RinkHandlerValues& RinkWork();

// --- Current drawing settings (gCurKind, gFreeHandMode and the colour: core/edit_state.h;
// the palette button marked and its colour: the main window's) ---
struct NextDrawingSettings {
    int16_t gCurWidth = 0;    // pen width of the next line, size of the next object; 0 at start
    int16_t gCurEndType = 0;  // end type 0..6 of the next line
    QString gCurLetters;      // 0, 1 or 2 characters inside the next circle or triangle
};
NextDrawingSettings& NextDrawing();

// Back to the values of a fresh start.
void ResetEditorState();

// --- Small services of the rink handlers (editor_state.cpp) ---
// gEditState, but c_ModeDrawingFree counts as c_ModeDrawing while a shot,
// curve or zone (kinds 5, 7, 8) is drawn.
EditState EffectiveState();
// The rink box takes lines, objects and drags only here: x > 0, y > 10,
// x < ScaleWidth - 2, y < ScaleHeight - 2.
bool InsideDrawableArea(int16_t x, int16_t y);
// The canvas the rink box's picture is drawn on.
BoxCanvas& RinkCanvas();
// The redraw's context for the current slot on the rink box, with the line
// and object being worked on.
RinkDraw RinkContext();
// Shows what inverting feedback drew on the rink box's picture: anywhere on
// it, or only within the part given (in the picture's pixels, which are the
// box's).
void RinkFeedbackDrawn();
void RinkFeedbackDrawnWithin(const QRect& part);
// While one lives, the feedback drawn is shown once, when it ends: the parts
// asked for are joined into the one rectangle that holds them all, and any
// feedback drawn anywhere shows the whole box. A drag step draws dozens of
// strokes, and the box then paints once instead of dozens of times.
class RinkFeedbackGathering {
public:
    RinkFeedbackGathering();
    ~RinkFeedbackGathering();
    RinkFeedbackGathering(const RinkFeedbackGathering&) = delete;
    RinkFeedbackGathering& operator=(const RinkFeedbackGathering&) = delete;
};
// The full redraw of the current slot (DisplayRinkThings 0, surface, factor).
void RedrawRink(RinkSurface surface = RinkSurface::Kept, float factor = 1.0f);
void MarkSlotModified();
// The rink box takes the keyboard focus when the window is active and it is visible.
void FocusRink();
// The sheet box DrillBox takes the focus when it is visible.
void FocusDrillBox();
// The mouse pointer of DrillBox: 1 arrow, 12 no-drop, 0 default.
void SetDrillBoxPointer(int16_t pointer);
// The mode switcher of the main window.
void RequestMode(EditState request);
// Runs fn with gDrawnLine pointing at a copy of line n of the current slot and
// writes the copy's columns back, so the line renderers' helpers (curves,
// free-hand traces) work on a store line.
template <typename Fn>
void WithStoreLine(int16_t n, Fn fn);
// The inverting white curve of curve line n through its three stored points;
// drawn twice it is gone.
void TraceCurveOf(int16_t n);

// --- The press, move and key side (rink_press.cpp, rink_move.cpp, rink_keys.cpp) ---
void RinkBox_MouseDown(int16_t index, int16_t button, int16_t shift, float x, float y);
void RinkBox_MouseMove(int16_t index, int16_t button, int16_t shift, float x, float y);
void RinkBox_KeyDown(int16_t index, int16_t keyCode, int16_t shift);
// A system drag passes over the rink: the outline box follows it.
void RinkBox_OLEDragOver(float x, float y);
// A line being drawn when the drawing state is left otherwise than by the
// right press: closed with its end mark when it has two points or more,
// dropped otherwise, its rubber band erased (rink_lines.cpp).
void CloseLineBeingDrawn();

// --- The release side (defined by the release, hit test, marks, sample and drag files) ---
void RinkBox_MouseUp(int16_t index, int16_t button, int16_t shift, float x, float y);
// Hit test: kind c_ModeIdle nothing, c_ModeLineSelected a line, c_ModeObjectSelected
// an object, c_ModeLogoPicked the logo, c_ModeRotate a goal's rotation handle.
void CheckSomethingClicked(int16_t x, int16_t y, EditState& kind, int16_t& number);
void CalcAngle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t& angle);
// The selection marks of element `number` for selection state `state`, drawn
// with the exclusive-or pen (drawn twice they are gone); showModify: the plain
// selection, which shows the modify button and makes a goal's rotation handle active.
void HighlightSelected(EditState state, int16_t number, bool showModify);
void RemoveHighlight();
// After a redisplay that redrew the rink under a selection: the marks are
// drawn again when the same slot is still shown, otherwise the editor is idle.
void ShowSelectionAgain(bool sameSlotShown);
void DrawDrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// The same stroke, showing only the part of the box it changed: for the
// dragged line, whose step draws nothing but such strokes.
void DrawDrawLinePart(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void DrawMoveBox(int16_t x, int16_t y);
void CheckObjDrawBox();
// The tool sample ModeBox drawn anew for the current tool and state; Hidden
// hides the box first (a drag over the rink), Kept leaves it as the mode has it.
enum class SampleVisibility { Kept, Hidden };
void DisplayCurrentMode(SampleVisibility visibility);
void GetNextEmptyLine();
void GetNextEmptyObj();
// Starts the system drag of the selected object from the rink box (states 4, 15).
void RinkBox_OLEDrag();

// The selected object of the shown slot.
inline auto& SelectedObject() { return gObjects[gCurrentSlot][gSelectedNo]; }

template <typename Fn>
void WithStoreLine(int16_t n, Fn fn) {
    int16_t* row = gLines[gCurrentSlot][n].data();
    LineRecord line;
    std::copy(row, row + 76, line.col.begin());
    line.freePoints = gFreeLinePoints[gCurrentSlot][n];
    const DrawnLineScope drawn(line);
    fn(line);
    std::copy(line.col.begin(), line.col.end(), row);
    gFreeLinePoints[gCurrentSlot][n] = line.freePoints;
}

}  // namespace pf
