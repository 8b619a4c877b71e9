#pragma once
// The drawing palette's handlers and the small events around the rink: line
// tools (line_tools.cpp), object tools, letters and the goal picker
// (object_tools.cpp), colour and width tools (colour_width_tools.cpp), the
// selection and erase commands (selection_commands.cpp) and the tool-sample
// drag with the rink-side events (rink_side_events.cpp). The main window
// calls them from its controls' events.
#include <cstdint>
#include <functional>

class QDrag;

namespace pf {

// Every key that reaches a palette control, the modify panel or the goal
// picker acts as the same key on the rink.
void PaletteKeyDown(int16_t keyCode, int16_t shift);

// Line tools.
void LineSelect_Click(int16_t index);   // 1..22
void LineEnd_Click(int16_t index);      // 1..7
void BackSkateToggle_Click();
void WithPuckToggle_Click();
void LineModeBox_Click();
void FreeHandBut_Click();
void LineModeBut_Click();

// Object tools, letters and the goal orientation picker.
void Object_Click(int16_t index);       // 1..16, 17..20 the picker's directions
void ConeTireToggle_Click();
void Lettre_Click(int16_t index);       // 0..17
// The letters letter button `index` (0..17) puts inside circles and triangles
// in the language: what its face shows.
QString PaletteLetters(int index, int16_t language);
void OrientationImage_Click(int16_t index);  // 17 left, 18 right, 19 top, 20 bottom
// The pointer over the picker: over a direction image (17..20) or its background (0).
void OrientationSelect_MouseMove(int16_t overImage);
void OrientationX_Click();
void mnuGoalsPosition_Click();

// Colour and width tools.
void ColorPick_Click(int16_t index);    // 1..12
void PlusLarge_Click();
void MoinsLarge_Click();

// Selection and erase commands.
void ModSelection_Click();
void ModDone_Click();
void DeleteSelection_Click();
void FilterLine_Click();
void EraseRinkBut_Click();
void EraseText_Click();

// The tool-sample drag and the events around the rink.
// Answers whether a drag of the sample is to start (left button alone, a
// tool armed or a line being drawn).
bool ModeBox_MouseMove(int16_t button);
// The drag's data: false when the tutorial refuses the drag.
bool ModeBox_OLEStartDrag();
// The effect the drag ended with: 1 copy, 0 none, other values dropped on the rink.
void ModeBox_OLECompleteDrag(int32_t effect);
// A move over the tool sample with these buttons held: starts and runs its drag
// when ModeBox_MouseMove says so; answers whether it did.
bool ModeBoxDrag(int16_t buttons);
// Tests stand in for the system's drag loop of the sample (as for the rink's,
// editor/rink_drag.h); empty: the system's own.
void SetToolSampleDragLoop(std::function<int(QDrag&)> loop);
void RinkLogoBut_Click(int16_t index);
void ButtonBox_MouseDown(int16_t button);
void ButtonBox_KeyPress(int16_t keyAscii);
void DrillBox_Click();
void DrillBox_KeyPress(int16_t keyAscii);
void Form_Click();

}  // namespace pf
