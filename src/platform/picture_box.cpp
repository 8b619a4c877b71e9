#include "platform/picture_box.h"

#include "platform/raster_ops.h"

#include <QMouseEvent>
#include <QPainter>

namespace pf {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { canvas_.Resize(1, 1); }

void PictureBox::SetPicture(const QImage& picture) {
    canvas_.SetPicture(picture);
    update();
}

void PictureBox::SetBackColor(int32_t color) {
    canvas_.SetBackColor(color);
    canvas_.Resize(std::max(1, width()), std::max(1, height()));
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(RgbFromColorNumber(canvas_.State().BackColor)));
    p.drawImage(0, 0, canvas_.Picture());
    if (!isEnabled()) p.fillRect(rect(), QColor(255, 255, 255, 110));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit Click();
}

void PictureBox::resizeEvent(QResizeEvent*) {
    if (canvas_.Picture().size() == QSize(1, 1)) canvas_.Resize(std::max(1, width()), std::max(1, height()));
}

}  // namespace pf
