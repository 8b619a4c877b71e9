#pragma once
// The New button's menu as a user opens it (ToolButtonMenu): the entries
// read once the menu is up, and one clicked where it shows (or the menu closed
// when none is named).
#include "mainwindow/main_form.h"
#include "user_input.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <functional>

namespace pf::test {

// The entries the user saw; `look` sees the menu while it is up.
inline QStringList NewButtonMenu(MainForm& form, const QString& pick = QString(),
                                 const std::function<void(QMenu&)>& look = {}) {
    auto* newButton = qobject_cast<QToolButton*>(form.Toolbar1->widgetForAction(form.ToolbarButton(1)));
    if (!newButton) return {"no New button"};
    return ToolButtonMenu(form, *newButton, pick, look);
}

}  // namespace pf::test
