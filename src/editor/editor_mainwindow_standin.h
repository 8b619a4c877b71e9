#pragma once
// Stand-in for the drill editor until it is built: the mark and sample
// procedures the mode switcher calls, and the rink's press and key handlers
// the sheet's texts call for Esc and for the keys of the text-format panel.
#include "core/edit_state.h"

#include <cstdint>

namespace pf {

void RemoveHighlight();
void DisplayCurrentMode(int16_t flag);
void CheckObjDrawBox();
// Draws the selection marks of element `selected` in state `state`.
void HighlightSelected(int16_t state, int16_t selected, int16_t flag);
// A press on rink box `index`; button 2 (right) ends the current action.
void RinkBox_MouseDown(int16_t index, int16_t button, int16_t shift, float x, float y);
// A key on rink box `index`; Esc ends the current action.
void RinkBox_KeyDown(int16_t index, int16_t keyCode, int16_t shift);

}  // namespace pf
