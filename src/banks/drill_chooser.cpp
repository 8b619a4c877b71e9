/*
 * Draws the arrow and eye pictures and wires a pair of drill lists to their window's callbacks. A
 * selection enables that list's button and updates the eye, while a button or a double click runs
 * the window's own add or remove step. The windows keep the drills themselves; nothing is stored
 * here.
 */
#include "banks/drill_chooser.h"

#include "platform/window_support.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace pf {

QPixmap ArrowPicture(bool down) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(down ? QColor(0, 128, 0) : QColor(192, 0, 0));
    p.setPen(Qt::NoPen);
    // The shaft overlaps the head's base at y 16 by one pixel, from 2 to 17 pointing down and from
    // 15 to 30 pointing up, so no seam shows between them.
    const QPolygonF head = down ? QPolygonF({{4, 16}, {28, 16}, {16, 30}}) : QPolygonF({{4, 16}, {28, 16}, {16, 2}});
    p.drawPolygon(head);
    p.drawRect(down ? QRectF(11, 2, 10, 15) : QRectF(11, 15, 10, 15));
    return pixmap;
}

QIcon EyeIcon() {
    QPixmap eye(24, 16);
    eye.fill(Qt::transparent);
    QPainter p(&eye);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 2.5, 21, 11));
    p.setBrush(QColor(40, 90, 170));
    p.drawEllipse(QRectF(8, 4, 8, 8));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(10.5, 6.5, 3, 3));
    return QIcon(eye);
}

void ConnectDrillChooser(QWidget* window, const DrillChooserLists& lists, const std::function<void()>& add,
                         const std::function<void()>& remove, const std::function<void()>& showEye,
                         const std::function<bool()>& quiet) {
    // The handlers outlive this call, so they hold copies of the list pointers and callbacks. The
    // button is only enabled here; disabling it is up to the window.
    const auto follow = [=](QListWidget* list, QPushButton* button) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, window, [=] {
            if (quiet()) return;
            if (SelectedItem(list)) button->setEnabled(true);
            showEye();
        });
    };
    follow(lists.offered, lists.add);
    follow(lists.chosen, lists.remove);
    const auto move = [=](const std::function<void()>& step) {
        return [=] {
            step();
            showEye();
        };
    };
    QObject::connect(lists.offered, &QListWidget::itemDoubleClicked, window, move(add));
    QObject::connect(lists.chosen, &QListWidget::itemDoubleClicked, window, move(remove));
    QObject::connect(lists.add, &QPushButton::clicked, window, [=] { add(); });
    QObject::connect(lists.remove, &QPushButton::clicked, window, [=] { remove(); });
}

int RightPressedList(const QObject* watched, const QEvent* event, const DrillChooserLists& lists) {
    // The type is tested before the cast, which is valid for mouse events alone.
    if (event->type() != QEvent::MouseButtonPress || static_cast<const QMouseEvent*>(event)->button() != Qt::RightButton)
        return 0;
    if (watched == lists.offered->viewport()) return 1;
    if (watched == lists.chosen->viewport()) return 2;
    return 0;
}

}  // namespace pf
