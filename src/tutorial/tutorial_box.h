#pragma once
// The tutorial box as the player and the editor use it: laid out from a step
// of the work steps, shown, hidden, and its arrows drawn.
#include <cstdint>

namespace pf {

// Lays the box out from element `index` of gTutSteps; with `runEntry` the
// step's entry routine runs first. While the editor is open the text is
// editable and the box opens without its sound and animation.
void SetUpTutBox(int16_t index, bool runEntry);
// Shows the step in element 1 (the argument is not used).
void DisplayTutStep(int16_t step);
// Recomputes the heads of both arrows from their shafts.
void TutCalcArrow();
// Hidden and disabled: at start-up, at the tutorial's end, when the editor closes.
void HideTutBox();
// Shown and enabled with an editable text, for the editor.
void OpenTutBoxForEditor();
// The box's place on the sheet (its left and top in pixels of the drill area).
bool TutBoxPlace(int& left, int& top);
void MoveTutBox(int left, int top);

}  // namespace pf
