#pragma once
// The steps of the rink's press and move handlers that live in files of their
// own: drawing lines press by press, placing objects and texts, dragging and
// reshaping lines.
#include <cstdint>

namespace pf {

// rink_lines.cpp: the press in c_ModeLineArmed (first point or free-hand
// stroke), a further press while drawing, and the right press while drawing.
void StartLine(int16_t px, int16_t py);
void AddLinePoint(int16_t px, int16_t py);
void EndOrCancelLine();

// rink_placing.cpp: the press in c_ModeObjectArmed at the unrounded point.
void PlaceElement(float x, float y);

// line_drag.cpp: the first move of a drag of the selected line and every later one.
void LineDragStart(int16_t ix, int16_t iy);
void LineDragStep(int16_t ix, int16_t iy);

}  // namespace pf
