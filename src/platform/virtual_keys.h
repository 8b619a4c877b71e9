#pragma once
// Keys and mouse buttons in the numbers the event handlers take: the key's
// virtual key code (65 for A, 27 Esc, 46 Delete, 107 the keypad's plus...),
// the shift state (1 Shift, 2 Ctrl, 4 Alt) and the button (1 left, 2 right,
// 4 middle; a move reports the mask of the buttons held).
#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdint>

namespace pf {

// 0 for a key that has no virtual key code here.
int16_t VirtualKeyCode(const QKeyEvent& event);
int16_t ShiftState(Qt::KeyboardModifiers modifiers);
int16_t ButtonCode(Qt::MouseButton button);
int16_t ButtonMask(Qt::MouseButtons buttons);

}  // namespace pf
