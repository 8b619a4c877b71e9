#pragma once
// Input as a user's pointer and keyboard give it: each mouse event goes to the
// widget under the point of the window (childAt), which passes on what it does
// not take, as the window system delivers it; keys go to the focus widget.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include "scroll_bar_part.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

namespace pf::test {

// The widget a click at the point of the window lands on.
inline QWidget* WidgetAt(QWidget& window, QPoint at) {
    QWidget* under = window.childAt(at);
    return under ? under : &window;
}

inline QPoint InWindow(QWidget& window, const QWidget& widget, QPoint local) {
    return widget.mapTo(&window, local);
}

inline void Press(QWidget& window, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers keys = {}) {
    QWidget* target = WidgetAt(window, at);
    QTest::mousePress(target, button, keys, target->mapFrom(&window, at));
}

inline void Release(QWidget& window, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers keys = {}) {
    QWidget* target = WidgetAt(window, at);
    QTest::mouseRelease(target, button, keys, target->mapFrom(&window, at));
}

inline void Click(QWidget& window, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers keys = {}) {
    Press(window, at, button, keys);
    Release(window, at, button, keys);
    QCoreApplication::processEvents();
}

// A move of the pointer with no button held, over whatever lies under it.
inline void Hover(QWidget& window, QPoint at) {
    QWidget* target = WidgetAt(window, at);
    QMouseEvent move(QEvent::MouseMove, QPointF(target->mapFrom(&window, at)),
                     QPointF(window.mapToGlobal(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

// A move of the pointer with the buttons of the last press still held, and
// their release: both go to the widget the press landed on, which holds the
// mouse while a button is down, whatever lies under the point.
inline void DragTo(QWidget& window, QWidget& pressed, QPoint at) {
    QTest::mouseMove(&pressed, pressed.mapFrom(&window, at));
}

inline void ReleaseOn(QWidget& window, QWidget& pressed, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(&pressed, button, {}, pressed.mapFrom(&window, at));
    QCoreApplication::processEvents();
}

// Wheel notches (positive away from the user, scrolling up) over whatever lies
// under the point, as the window system delivers them: what the widget there
// does not take goes on to its parents.
inline void Wheel(QWidget& window, QPoint at, int notches) {
    QWidget* target = WidgetAt(window, at);
    QWheelEvent wheel(QPointF(target->mapFrom(&window, at)), QPointF(window.mapToGlobal(at)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);  // sendEvent would make it the program's own
    QCoreApplication::processEvents();
}

// The drop-down of a tool button, opened by a click on its arrow: the menu
// waits in its own event loop, so once it is up `onMenu` sees it, its entries
// are read and `pick` is clicked, or the menu is closed when none is given.
// The entries the user saw.
inline QStringList ToolButtonMenu(QWidget& window, QToolButton& button, const QString& pick = QString(),
                                  const std::function<void(QMenu&)>& onMenu = {}) {
    QStringList entries{"no menu"};
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        entries.clear();
        for (QAction* action : menu->actions()) entries << action->text();
        if (onMenu) onMenu(*menu);
        for (QAction* action : menu->actions())
            if (!pick.isEmpty() && action->text() == pick) {
                Click(*menu, menu->actionGeometry(action).center());
                return;
            }
        menu->close();
    });
    Click(window, button.mapTo(&window, QPoint(button.width() - 3, button.height() / 2)));
    QCoreApplication::processEvents();
    return entries;
}

// A command of the window's menu bar chosen with the mouse: the menu's title
// clicked, then each entry of the path where its open menu draws it.
inline void ChooseMenu(QWidget& window, QMenuBar& bar, const QList<QAction*>& path) {
    QVERIFY(!path.isEmpty() && bar.actionGeometry(path.first()).isValid());
    Click(window, bar.mapTo(&window, bar.actionGeometry(path.first()).center()));
    QMenu* open = path.first()->menu();
    for (int k = 1; k < path.size(); ++k) {
        QVERIFY(open);
        QTRY_VERIFY(open->isVisible());
        const QPoint at = open->actionGeometry(path[k]).center();
        QTest::mouseMove(open, at);
        QTest::mouseClick(open, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        open = path[k]->menu();
    }
}

// Keys typed where the keyboard focus is.
inline void Type(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, text);
}

inline void Key(Qt::Key key, Qt::KeyboardModifiers keys = {}) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, keys);
}


}  // namespace pf::test
