#pragma once
// The editor's state that the whole program reads: EditState (the one value that
// is both the main window's mode and the drill editor's state) and the element
// the editor works on. The redraw, the rescaling of drills and the error report
// read them; the editor and the mode switcher set them.
#include <cstdint>

namespace pf {

// The editor's states, all of them: the window's mode and the drill editor's
// state are one value. The numbers are the ones an error report shows.
enum class EditState : int16_t {
    c_ModeNone = 0,  // before the first mode request
    c_ModeIdle = 1,
    c_ModeLineSelected = 2,
    c_ModeObjectSelected = 3,
    c_ModeDragStart = 4,
    c_ModeModify = 5,
    c_ModeModifyLine = 6,
    c_ModeModifyObject = 7,
    c_ModeLineArmed = 8,
    c_ModeDrawing = 9,
    c_ModeObjectArmed = 10,
    c_ModePractice = 11,
    c_ModePrintDrill = 12,
    c_ModeImport = 13,
    c_ModeDragLine = 14,        // the selected line is dragged
    c_ModeDragModify = 15,
    c_ModeDragModifyLine = 16,  // the line open for modification is dragged
    c_ModePrintPractice = 17,
    c_ModeDrawingFree = 18,
    c_ModePractImport = 19,
    c_ModeCollectImport = 20,
    c_ModeLogoPicked = 21,      // the rink logo was pressed in the logo manager's move mode
    c_ModeLogoDrag = 22,        // the rink logo is dragged
    c_ModeRotate = 23,          // the selected goal is rotated by its handle
    c_ModeRotateModify = 24,    // the goal open for modification is rotated
};
// The states are written by their names alone: c_ModeIdle, c_ModePractice...
using enum EditState;

extern EditState gEditState;

// gEditState is set by the editor and the mode switcher; the rest of the
// program reads it, and changes it for a while only through these.
//
// While one lives gEditState is `state`; however the scope ends the state it
// had comes back.
class EditStateScope {
public:
    explicit EditStateScope(EditState state);
    ~EditStateScope();
    EditStateScope(const EditStateScope&) = delete;
    EditStateScope& operator=(const EditStateScope&) = delete;

private:
    EditState before_;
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
    EditState before_;
};

// Gives gEditState back a value kept before a stretch (a dialog) that may
// have changed it.
void RestoreEditState(EditState kept);

extern int16_t gLineNo, gObjectNo, gTextNo;  // line, object and text record worked on or drawn, 0 none
extern int16_t gPointNo;                      // column of the next point of the line drawn
extern int16_t gHandleNo;
extern int16_t gCurKind, gSelectedNo;
extern int16_t gFreeHandMode;                 // 0 straight segments, 1 free hand
extern int16_t gCurColorR, gCurColorG, gCurColorB;  // the drawing colour

}  // namespace pf
