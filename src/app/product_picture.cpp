#include "app/product_picture.h"

#include "app/help_links.h"

#include <QLocale>
#include <QPainter>

namespace pf {

QString VersionCaption() { return "version " + QLocale().toString(4.17, 'f', 2) + "c"; }

QPixmap ProductPicture(int width, int height, bool withTitle) {
    QPixmap picture(width, height);
    picture.fill(QColor(213, 229, 245));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A rink seen from above: boards, red centre line, blue lines, a puck.
    const QRectF rink = withTitle ? QRectF(width * 0.08, height * 0.30, width * 0.84, height * 0.42)
                                  : QRectF(width * 0.05, height * 0.25, width * 0.90, height * 0.50);
    const double pen = withTitle ? 3 : 1.5;
    painter.setPen(QPen(QColor(40, 40, 40), pen));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rink, rink.height() * 0.28, rink.height() * 0.28);
    painter.setPen(QPen(QColor(200, 30, 30), pen));
    painter.drawLine(QPointF(rink.center().x(), rink.top()), QPointF(rink.center().x(), rink.bottom()));
    painter.setPen(QPen(QColor(30, 60, 200), pen));
    for (double f : {0.36, 0.64})
        painter.drawLine(QPointF(rink.left() + rink.width() * f, rink.top()),
                         QPointF(rink.left() + rink.width() * f, rink.bottom()));
    painter.setPen(QPen(QColor(200, 30, 30), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(rink.center(), rink.height() * 0.2, rink.height() * 0.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const double puck = rink.height() * 0.06 + 1;
    painter.drawEllipse(QPointF(rink.left() + rink.width() * 0.78, rink.center().y() + rink.height() * 0.1), puck, puck);
    if (!withTitle) return picture;
    QString face = "Comic Sans MS";
    QFont title(CheckFontName(face), 22, QFont::Bold);
    painter.setFont(title);
    painter.setPen(QColor(20, 40, 90));
    painter.drawText(QRectF(0, height * 0.05, width, height * 0.22), Qt::AlignCenter, "Puckforge");
    return picture;
}

}  // namespace pf
