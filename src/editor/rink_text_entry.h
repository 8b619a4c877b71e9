#pragma once
// The words of a rink text object are typed in the window's box Text1 while
// the object is open for modification; each change reaches the drill at once.
#include <cstdint>
#include <QString>

namespace pf {

// The user changed the text of Text1 (text the program puts there is not a change).
void Text1_Change(const QString& text);
// A key pressed in Text1: Esc acts as a right press on the rink.
void Text1_KeyDown(int16_t keyCode, int16_t shift);

}  // namespace pf
