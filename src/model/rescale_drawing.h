#pragma once
// Rescaling of the coordinates stored in a slot when its rink picture changes
// size: line points, free-hand point texts, object boxes and goal positions.
// The record forms work on one record's columns; the slot forms are the
// procedures the slot rescaling calls, on line gLineNo / object gObjectNo.
#include <QString>
#include <cstdint>

namespace pf {

// Line points, columns 7..76 as x, y pairs; a pair whose x is 9999 is left.
void RescaleLinePoints(int16_t* lineColumns, float horizontal, float vertical);
// A free-hand point text "x,y,x,y," with each product written in single
// precision. A text that breaks the form raises error 5 and nothing is returned.
QString RescalePointText(const QString& points, float horizontal, float vertical);
// Object columns 10..15: centre x, y and box left, top, right, bottom.
void RescaleObjectBox(int16_t* objectColumns, float horizontal, float vertical);
// A goal coordinate item of RinkInfo, multiplied in double precision and kept
// as text with its sign place (" 120").
QString RescaleGoalItem(const QString& item, float factor);

}  // namespace pf

namespace pf {
// The procedures the slot rescaling calls: line gLineNo, object gObjectNo or
// the goal items 8..11 of the slot.
void FixStraightLine(int16_t slot, float horizontal, float vertical);
void FixFreeLine(int16_t slot, float horizontal, float vertical);
void FixObjectPosition(int16_t slot, float horizontal, float vertical);
void FixRinkInfo(int16_t slot, float horizontal, float vertical);
}  // namespace pf
