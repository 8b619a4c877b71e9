#pragma once
// The New button's menu as a user opens it: the arrow of the button clicked
// where it shows, the entries read once the menu is up, and one clicked where
// it shows (or the menu closed when none is named).
#include "mainwindow/main_form.h"
#include "user_input.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>

namespace pf::test {

// The entries the user saw; `look` sees the menu while it is up.
inline QStringList NewButtonMenu(MainForm& form, const QString& pick = QString(),
                                 const std::function<void(QMenu&)>& look = {}) {
    auto* newButton = qobject_cast<QToolButton*>(form.Toolbar1->widgetForAction(form.ToolbarButton(1)));
    if (!newButton) return {"no New button"};
    QStringList entries{"no menu"};
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        entries.clear();
        for (QAction* action : menu->actions()) entries << action->text();
        if (look) look(*menu);
        for (QAction* action : menu->actions())
            if (!pick.isEmpty() && action->text() == pick) {
                Click(*menu, menu->actionGeometry(action).center());
                return;
            }
        menu->close();
    });
    Click(form, newButton->mapTo(&form, QPoint(newButton->width() - 3, newButton->height() / 2)));
    QCoreApplication::processEvents();
    return entries;
}

}  // namespace pf::test
