/*
 * Draws the rink from fractions of the given rectangle, so one routine serves pictures of
 * different sizes. ProductIcon prepares a transparent square with a rounded background, then calls
 * DrawProductRink with strokes scaled to the icon.
 */
#include "app/product_rink.h"

#include <QPainter>
#include <algorithm>

namespace pf {

namespace {
const QColor kPictureBack(213, 229, 245);
}  // namespace

void DrawProductRink(QPainter& painter, const QRectF& rink, double linePen, double circlePen) {
    // Paired with restore() at the end, so the caller's pen, brush and render hints come back
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), linePen));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rink, rink.height() * 0.28, rink.height() * 0.28);
    painter.setPen(QPen(QColor(200, 30, 30), linePen));
    painter.drawLine(QPointF(rink.center().x(), rink.top()), QPointF(rink.center().x(), rink.bottom()));
    painter.setPen(QPen(QColor(30, 60, 200), linePen));
    for (double f : {0.36, 0.64})
        painter.drawLine(QPointF(rink.left() + rink.width() * f, rink.top()),
                         QPointF(rink.left() + rink.width() * f, rink.bottom()));
    painter.setPen(QPen(QColor(200, 30, 30), circlePen));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(rink.center(), rink.height() * 0.2, rink.height() * 0.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The added pixel keeps the puck visible in a small rink: a height of 30 gives a radius of
    // 2.8.
    const double puck = rink.height() * 0.06 + 1;
    painter.drawEllipse(QPointF(rink.left() + rink.width() * 0.78, rink.center().y() + rink.height() * 0.1), puck, puck);
    painter.restore();
}

QImage ProductIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the corners outside the rounded square are never
    // painted.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // The About box's picture is 60 pixels wide: its strokes keep their share of the width.
    const double scale = size / 60.0;
    // Strokes never go below one pixel. At size 60 the pen is 1.5; at 16 it would be 0.4 and is
    // raised to 1.
    const double pen = std::max(1.0, 1.5 * scale);
    painter.setPen(QPen(QColor(120, 140, 165), std::max(1.0, scale)));
    painter.setBrush(kPictureBack);
    const QRectF square = QRectF(0, 0, size, size).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(square, size * 0.16, size * 0.16);
    DrawProductRink(painter, QRectF(size * 0.05, size * 0.25, size * 0.90, size * 0.50), pen, std::max(1.0, 2 * scale));
    return icon;
}

}  // namespace pf
