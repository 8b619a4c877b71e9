#pragma once
// The line renderers, one per line kind, each drawing the line gDrawnLine
// with its end symbol on the current target.
#include <cstdint>

namespace pf {

// Skating and pass lines.
void doOneNormalLine();
void doOneDashLine();
void doOneNormalFree();
void doOneDashFree();
// Backward skating, without and with the puck.
void doOneReculLine();
void doOneReculFree();
void doOneReculLine_Puck();
void doOneReculFree_wPuck();
// Skating with the puck: the wave alone, or withChords with its chords.
void doOnewPuckLine(bool withChords);
void doOnewPuckFree(bool withChords);
// Shots.
void doOneShootLine();
void doShotArrowEnd(int16_t c, bool withStop, int16_t widthClass, int16_t& len);
void shootLineCenterStart(int16_t e, int16_t dist, int16_t& x, int16_t& y);
// Side steps.
void doOneSideStepLine();
void doOneSideStepFree();
// Curves.
void doOneCurveLine();
// What traceCurveLine does with the curve of gDrawnLine: draws it with its end
// symbol, draws it in XOR without symbol (the rubber band, sampled coarser),
// or tests whether (hitX, hitY) lies on it.
enum class CurveTrace { Drawn, RubberBand, HitTest };
// True when the hit test found the point on the curve.
bool traceCurveLine(CurveTrace how, int16_t hitX = 0, int16_t hitY = 0);

}  // namespace pf
