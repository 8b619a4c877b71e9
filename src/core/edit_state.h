#pragma once
// The editor's state that the whole program reads: EditState (the one value that
// is both the main window's mode and the drill editor's state) and the element
// the editor works on. The redraw, the rescaling of drills and the error report
// read them; the editor and the mode switcher set them.
#include <cstdint>

namespace pf {

// EditState values, all of them: the window's mode and the drill editor's state.
constexpr int16_t c_ModeIdle = 1;
constexpr int16_t c_ModeLineSelected = 2;
constexpr int16_t c_ModeObjectSelected = 3;
constexpr int16_t c_ModeDragStart = 4;
constexpr int16_t c_ModeModify = 5;
constexpr int16_t c_ModeModifyLine = 6;
constexpr int16_t c_ModeModifyObject = 7;
constexpr int16_t c_ModeLineArmed = 8;
constexpr int16_t c_ModeDrawing = 9;
constexpr int16_t c_ModeObjectArmed = 10;
constexpr int16_t c_ModePractice = 11;
constexpr int16_t c_ModePrintDrill = 12;
constexpr int16_t C_ModeImport = 13;
constexpr int16_t c_ModeDragLine = 14;        // the selected line is dragged
constexpr int16_t c_ModeDragModify = 15;
constexpr int16_t c_ModeDragModifyLine = 16;  // the line open for modification is dragged
constexpr int16_t c_ModePrintPractice = 17;
constexpr int16_t c_ModeDrawingFree = 18;
constexpr int16_t c_ModePractImport = 19;
constexpr int16_t c_ModeCollectImport = 20;
constexpr int16_t c_ModeLogoPicked = 21;      // the rink logo was pressed in the logo manager's move mode
constexpr int16_t c_ModeLogoDrag = 22;        // the rink logo is dragged
constexpr int16_t c_ModeRotate = 23;          // the selected goal is rotated by its handle
constexpr int16_t c_ModeRotateModify = 24;    // the goal open for modification is rotated
extern int16_t gEditState;  // 0 before the first mode request

// gEditState is set by the editor and the mode switcher; the rest of the
// program reads it, and changes it for a while only through these.
//
// While one lives gEditState is `state`; however the scope ends the state it
// had comes back.
class EditStateScope {
public:
    explicit EditStateScope(int16_t state);
    ~EditStateScope();
    EditStateScope(const EditStateScope&) = delete;
    EditStateScope& operator=(const EditStateScope&) = delete;

private:
    int16_t before_;
};

// While one lives, a practice section is shown, printed and drawn as a drill
// is: practice mode reads as c_ModeIdle (any other state is left alone).
class PracticeAsDrill {
public:
    PracticeAsDrill();
    ~PracticeAsDrill();
    PracticeAsDrill(const PracticeAsDrill&) = delete;
    PracticeAsDrill& operator=(const PracticeAsDrill&) = delete;

private:
    int16_t before_;
};

// Gives gEditState back a value kept before a stretch (a dialog) that may
// have changed it.
void RestoreEditState(int16_t kept);

extern int16_t gLineNo, gObjectNo, gTextNo;  // line, object and text record worked on or drawn, 0 none
extern int16_t gPointNo;                      // column of the next point of the line drawn
extern int16_t gHandleNo;
extern int16_t gCurKind, gSelectedNo;
extern int16_t gFreeHandMode;                 // 0 straight segments, 1 free hand
extern int16_t gCurColorR, gCurColorG, gCurColorB;  // the drawing colour

}  // namespace pf
