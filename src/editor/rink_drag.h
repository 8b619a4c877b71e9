#pragma once
// A marker dragged off the rink with the system's drag and drop: dropped on
// the rink it moves there, dropped on the description its picture goes in at
// the drop point. The drop on the rink also takes the tool sample dragged out
// of the palette, as a left press there. RinkBox_OLEDrag (declared with the
// editor's shared state) runs the whole drag.
#include <QImage>
#include <cstdint>
#include <functional>

class QDrag;

namespace pf {

// What the target answered: none, the description took it, or the rink did.
constexpr int32_t kDropNone = 0;
constexpr int32_t kDropMove = 2;
constexpr int32_t kDropOnRink = int32_t(0x80000000);

// The start: the tutorial gate, then the picture of the selected object drawn
// by the tool sample with the object's own kind, letters, size and colour; the
// palette's settings are given back unchanged. False when the gate refuses.
bool RinkBox_OLEStartDrag(QImage& picture);
// A drag dropped on the rink box at (x, y); answers the effect for the source.
int32_t RinkBox_OLEDragDrop(float x, float y);
// The end of the drag of the selected object, with the target's effect.
void RinkBox_OLECompleteDrag(int32_t effect);

// Tests stand in for the system's drag loop: the function gets the prepared
// drag and answers the action it ended with. Empty: the system's own.
using RinkDragLoop = std::function<int(QDrag&)>;
void SetRinkDragLoop(RinkDragLoop loop);

}  // namespace pf
