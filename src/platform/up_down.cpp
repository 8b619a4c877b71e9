/*
 * Stacks two arrow buttons in one widget and passes their clicks on as UpClick and DownClick.
 */
#include "platform/up_down.h"

#include <QToolButton>

namespace pf {

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setObjectName("Up");
    down_->setObjectName("Down");
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up_, down_}) {
        // A button held down keeps sending clicks, and so steps; without focus of its own it
        // leaves the focus in the field beside it.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, &UpDown::UpClick);
    connect(down_, &QToolButton::clicked, this, &UpDown::DownClick);
}

void UpDown::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 17 gives 8 and 9.
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace pf
