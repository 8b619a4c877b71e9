#pragma once
// The rink of the product's picture, drawn by itself so that the icon tool of
// the build draws the same picture without the rest of the program.
#include <QImage>
#include <QRectF>

class QPainter;

namespace pf {

// A rink seen from above inside `rink`: boards, red centre line and circle,
// blue lines, a puck; `linePen` and `circlePen` are the strokes' widths.
void DrawProductRink(QPainter& painter, const QRectF& rink, double linePen, double circlePen);

// The program's icon at `size` x `size` pixels: the product's picture without
// its title (as the About box shows it) on a square with rounded corners.
QImage ProductIcon(int size);

}  // namespace pf
