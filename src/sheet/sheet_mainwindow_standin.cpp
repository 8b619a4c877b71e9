/*
 * Supplies a small set of sheet services: clearing the text target, the hand pointer, a collection
 * menu built straight from the bank names, and a page test that reports the rink alone. Several
 * functions and gCollectionCount are also defined in sheet_helpers.cpp, and ScaleRTFImages in
 * rtf_scaling.cpp, so a program must not link both sets.
 */
#include "sheet/sheet_mainwindow_standin.h"

#include "core/call_trace.h"
#include "core/globals.h"
#include "core/standin_log.h"
#include "model/bank_tables.h"
#include "core/main_window_services.h"
#include "drills/change_guard.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "drills/drill_template.h"
#include "drills/template_list.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace pf {

int16_t gTextTarget = 0;
int16_t gDescChanged = 0;
int16_t gCollectionCount = 0;

// Only the target is cleared; gDescChanged keeps its value.
void CheckTextBoxExit() { gTextTarget = 0; }

void CursorHand(QWidget* control) {
    if (control) control->setCursor(Qt::PointingHandCursor);
}

void UpdateDrillCollectMenu() {
    ProcTrace trace("UpdateDrillCollectMenu");
    gCollectionCount = 0;
    QAction* collections = MainWindow().Menu("mnuDrillCollect");
    if (!collections) return;
    QMenu* menu = collections->menu();
    const QList<QAction*> items = menu->actions();
    // Starts at 1 to keep the menu's first entry. The list is a copy, so removing actions does not
    // disturb the loop.
    for (int k = 1; k < items.size(); ++k) menu->removeAction(items[k]);
    int count = 0;
    for (int bank = 1; bank <= gDBCount; ++bank) {
        const QString name = BankName(bank);
        if (!name.startsWith('*')) continue;
        QAction* item = menu->addAction(Tr("Information de: ", "Information on: ") + name);
        // Counts listed collections, not banks: if banks 2 and 5 qualify, they become items 1 and
        // 2.
        item->setObjectName(QString("mnuDrillCollectSub(%1)").arg(++count));
        QObject::connect(item, &QAction::triggered, menu,
                         [item] { MainWindow().mnuDrillCollectSub_Click(item->text()); });
    }
    gCollectionCount = int16_t(count);
    collections->setVisible(count > 0);
}

void CheckItemIsPresent(int16_t slot, int16_t& rinkPresent, int16_t& f2, int16_t& f3, int16_t& f4,
                        int16_t& f5) {
    // The slot is used as an index untested, so the caller must pass a valid one. Codes 1 to 90
    // give a rink; 0 and 91 do not.
    const int code = gFieldInts[slot][0][0];
    rinkPresent = (code >= 1 && code <= 90) ? 1 : 0;
    f2 = f3 = f4 = f5 = 0;
}

void ScaleRTFImages(float, QString&) {}

}  // namespace pf
