/*
 * Builds a fixed-size window with the product picture above a centred version line, filling both
 * from Form_Load once the constructor has laid them out.
 */
#include "startup/splash.h"

#include "app/help_links.h"
#include "app/product_picture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScreen>

namespace pf {


frmSplash::frmSplash() : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmSplash");
    setWindowTitle("Puckforge");
    // The divisions give 248 by 264 pixels; the label starts at 246 and is 18 high, so it ends
    // exactly at the window's bottom edge.
    setFixedSize(3720 / 15, 3960 / 15);
    LogoPic = new QLabel(this);
    LogoPic->setGeometry(0, 0, 3750 / 15, 3675 / 15);
    Label1 = new QLabel(this);
    Label1->setGeometry(225 / 15, 3690 / 15, 3240 / 15, 270 / 15);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    QPalette white = Label1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Label1->setPalette(white);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    Form_Load();
}

void frmSplash::Form_Load() {
    LogoPic->move(0, 0);
    // The picture is requested at the label's size, so the geometry must be set first.
    LogoPic->setPixmap(ProductPicture(LogoPic->width(), LogoPic->height()));
    LogoPic->setVisible(true);
    Label1->setText(VersionCaption());
}

}  // namespace pf
