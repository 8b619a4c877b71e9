#pragma once
// A user's input where it lands: a click on the widget drawn at a point of
// its window, a row of a list clicked where it shows, the rows a list shows.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QWidget>

namespace pf::test {

// Clicks a point of `target` as a user's click lands: the window's widget
// under that point must be the target or inside it.
inline void ClickAt(QWidget* target, QPoint local = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton,
                    bool twice = false) {
    QWidget* window = target->window();
    if (local == QPoint(-1, -1)) local = target->rect().center();
    const QPoint inWindow = target->mapTo(window, local);
    QWidget* hit = window->childAt(inWindow);
    QVERIFY2(hit && (hit == target || target->isAncestorOf(hit)),
             qPrintable(target->objectName() + " of " + target->parentWidget()->objectName() +
                        " is not under the pointer: " + (hit ? hit->objectName() + " " + hit->metaObject()->className()
                                                            : QString("nothing"))));
    const QPoint at = hit->mapFrom(window, inWindow);
    QTest::mouseClick(hit, button, Qt::NoModifier, at);
    if (!twice) return;
    // The second press of a double click arrives as the double-click event.
    QTest::mouseDClick(hit, button, Qt::NoModifier, at);
    QTest::mouseRelease(hit, button, Qt::NoModifier, at);
}

// A row of a list, scrolled into view and clicked where it shows.
inline void ClickRow(QListWidget* list, int row, Qt::MouseButton button = Qt::LeftButton, bool twice = false) {
    QVERIFY(row >= 0 && row < list->count());
    list->scrollToItem(list->item(row));
    // Near the row's start: its text runs far beyond the list's right edge.
    const QRect place = list->visualItemRect(list->item(row));
    ClickAt(list->viewport(), QPoint(place.left() + 12, place.center().y()), button, twice);
}

inline QStringList Rows(const QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
}

// The name a user's press on a combo box chooses: the list opened and the row clicked.
inline void ChooseInCombo(QComboBox* combo, const QString& text) {
    ClickAt(combo);
    // An open list takes no release within a double-click's time of its opening.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QAbstractItemView* view = combo->view();
    const int row = combo->findText(text);
    QVERIFY(view->isVisible() && row >= 0);
    ClickAt(view->viewport(), view->visualRect(view->model()->index(row, 0)).center());
    QApplication::processEvents();
}

}  // namespace pf::test
