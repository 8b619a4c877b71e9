/*
 * Shows a canvas's image in a widget and passes mouse, key and drag events on as signals in the
 * handlers' numbers. Painting only copies the canvas image, so whatever changes the picture must
 * also ask for an update, as the setters here do. The canvas follows the widget's size in two
 * ways: after KeepSize it is resized with each change of size or pixel ratio, otherwise only while
 * its picture is still 1 by 1.
 */
#include "platform/picture_box.h"

#include "platform/raster_ops.h"
#include "platform/virtual_keys.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace pf {

// The box paints every pixel of itself opaquely (its back colour, its picture
// over it), so what lies behind it is never painted first.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // This size also marks the box as not yet sized: resizeEvent looks for a 1 by 1 picture.
    canvas_.Resize(1, 1);
}

int ScreenPixelRatio(const QWidget& widget) {
    // The 0.01 absorbs rounding noise: 1.25 gives 2, while 2.005 stays 2 instead of becoming 3.
    return std::clamp(int(std::ceil(widget.devicePixelRatioF() - 0.01)), 1, 4);
}

int PictureBox::ScreenRatio() const { return ScreenPixelRatio(*this); }

void PictureBox::KeepSize() {
    keepSize_ = true;
    canvas_.KeepSize(true);
    canvas_.SetPixelRatio(ScreenRatio());
    canvas_.Resize(std::max(1, width()), std::max(1, height()));
}

void PictureBox::SetPicture(const QImage& picture) {
    canvas_.SetPicture(picture);
    update();
}

void PictureBox::SetBackColor(int32_t color) {
    canvas_.SetBackColor(color);
    canvas_.Resize(std::max(1, width()), std::max(1, height()));
    update();
}

// Qt clips the painting to the part of the box asked for. The back colour
// shows only where an opaque picture does not cover the box.
void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& picture = canvas_.Image();
    // Qt clears nothing behind an opaque widget, so uncovered parts must be filled here first: a
    // 100 by 80 canvas does not contain a 120 by 80 box.
    if (picture.hasAlphaChannel() || !QRect(0, 0, canvas_.ScaleWidth(), canvas_.ScaleHeight()).contains(rect()))
        p.fillRect(rect(), QColor(RgbFromColorNumber(canvas_.State().BackColor)));
    p.drawImage(0, 0, picture);
    if (!isEnabled()) p.fillRect(rect(), QColor(255, 255, 255, 110));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // Click comes at the press, before MouseDown, and not at the release.
    if (event->button() == Qt::LeftButton) emit Click();
    const QPointF p = event->position();
    emit MouseDown(ButtonCode(event->button()), ShiftState(event->modifiers()), float(p.x()), float(p.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    // A move event has no button of its own, so the mask of held buttons is sent.
    emit MouseMove(ButtonMask(event->buttons()), ShiftState(event->modifiers()), float(p.x()), float(p.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    emit MouseUp(ButtonCode(event->button()), ShiftState(event->modifiers()), float(p.x()), float(p.y()));
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    emit KeyDown(VirtualKeyCode(*event), ShiftState(event->modifiers()));
}

void PictureBox::dragEnterEvent(QDragEnterEvent* event) {
    event->acceptProposedAction();
    emit DragOver(float(event->position().x()), float(event->position().y()));
}

void PictureBox::dragMoveEvent(QDragMoveEvent* event) {
    event->acceptProposedAction();
    emit DragOver(float(event->position().x()), float(event->position().y()));
}

void PictureBox::dropEvent(QDropEvent* event) {
    // acceptProposedAction would set the source's proposed action again, so the event is accepted
    // plainly.
    event->setDropAction(Qt::LinkAction);
    event->accept();
    emit Drop(float(event->position().x()), float(event->position().y()));
}

void PictureBox::resizeEvent(QResizeEvent*) {
    const QSize size(std::max(1, width()), std::max(1, height()));
    if (keepSize_) {
        if (QSize(canvas_.ScaleWidth(), canvas_.ScaleHeight()) == size && canvas_.PixelRatio() == ScreenRatio()) return;
        // Taken before the canvas changes and put back after, so the picture shown carries over.
        const QImage shown = canvas_.Picture();
        canvas_.SetPixelRatio(ScreenRatio());
        canvas_.Resize(size.width(), size.height());
        canvas_.SetPicture(shown);
    } else if (canvas_.Picture().size() == QSize(1, 1)) {
        canvas_.Resize(size.width(), size.height());
    }
}

}  // namespace pf
