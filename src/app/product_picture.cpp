/*
 * Draws the product picture in proportion to the requested size, with or without the title, and
 * formats the version caption.
 */
#include "app/product_picture.h"

#include "app/help_links.h"
#include "app/product_rink.h"

#include <QLocale>
#include <QPainter>

namespace pf {

// The user's locale sets the decimal sign: "4.17" or "4,17".
QString VersionCaption() { return "version " + QLocale().toString(4.17, 'f', 2) + "c"; }

QPixmap ProductPicture(int width, int height, bool withTitle) {
    QPixmap picture(width, height);
    picture.fill(QColor(213, 229, 245));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // With a title, the rink starts at 30% of the height, just under the title's band, which ends
    // at 27%. Without one it is centred.
    const QRectF rink = withTitle ? QRectF(width * 0.08, height * 0.30, width * 0.84, height * 0.42)
                                  : QRectF(width * 0.05, height * 0.25, width * 0.90, height * 0.50);
    DrawProductRink(painter, rink, withTitle ? 3 : 1.5, 2);
    if (!withTitle) return picture;
    QString face = "Comic Sans MS";
    QFont title(CheckFontName(face), 22, QFont::Bold);
    painter.setFont(title);
    painter.setPen(QColor(20, 40, 90));
    painter.drawText(QRectF(0, height * 0.05, width, height * 0.22), Qt::AlignCenter, "Puckforge");
    return picture;
}

}  // namespace pf
