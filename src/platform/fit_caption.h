#pragma once
// Captions that do not fit their control at the designed size: the control
// keeps its place and size, and its font steps down until the caption fits.
#include <QWidget>

namespace pf {

// True when the caption of a label, button or check box, at its font, lies
// inside the control (or, for a label that wraps, above `bottom` of its
// parent when given).
bool CaptionFits(const QWidget& control, int bottom = -1);
// Steps the control's font down by half points, to no less than 6 points,
// until its caption fits. Answers whether it fits.
bool FitCaption(QWidget& control, int bottom = -1);

}  // namespace pf
