#include "sheet/sheet_helpers.h"

#include "model/bank_tables.h"
#include "core/call_trace.h"
#include "core/globals.h"
#include "core/main_window_services.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "model/number_text.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace pf {

int16_t gCollectionCount = 0;

namespace {

// A number of the rink information, read as the layout reads it.
double InfoNumber(int16_t slot, int item) { return ReadNumber(gRinkInfo[slot][item]); }

}  // namespace

void CheckItemIsPresent(int16_t slot, int16_t& rinkShown, int16_t& descriptionShown, int16_t& drillSequence,
                        int16_t& sheetHeight, int16_t& logoOn) {
    ProcTrace trace("CheckItemIsPresent");
    rinkShown = descriptionShown = drillSequence = sheetHeight = logoOn = 0;
    if (slot < 0 || slot >= kSlotCount) return;
    const int16_t code = gFieldInts[slot][0][0];
    if (code != 0 && code <= 90) {
        drillSequence = 1;
        if (InfoNumber(slot, kInfoBoxWidth) > 2 && InfoNumber(slot, kInfoBoxHeight) > 2) rinkShown = 1;
        if (gFieldInts[slot][kRowDescription][kBoxVisible] == -1) descriptionShown = 1;
        // A height beyond the 16-bit range is held at its end.
        sheetHeight = int16_t(std::clamp(std::nearbyint(InfoNumber(slot, kInfoTemplateHeight)), -32768.0, 32767.0));
    }
    if (InfoNumber(slot, kInfoLogoState) != 0) logoOn = 1;
}

void UpdateDrillCollectMenu() {
    ProcTrace trace("UpdateDrillCollectMenu");
    gCollectionCount = 0;
    QAction* holder = MainWindow().Menu("mnuDrillCollect");
    QMenu* menu = holder ? holder->menu() : nullptr;
    if (!menu) return;
    const QList<QAction*> items = menu->actions();
    for (QAction* item : items)
        if (item->objectName() != "mnuDrillCollectSub(0)") {
            menu->removeAction(item);
            item->deleteLater();
        }
    for (int bank = 1; bank <= gDBCount && bank < int(gBanks.size()); ++bank) {
        if (!IsDrillCollection(bank)) continue;
        holder->setVisible(true);
        ++gCollectionCount;
        QAction* item = menu->addAction(QString::fromUtf8(gLanguage == 1 ? "Information de: " : "Information on: ") +
                                        gBanks[bank][kBankName]);
        item->setObjectName(QString("mnuDrillCollectSub(%1)").arg(gCollectionCount));
        item->setVisible(true);
        QObject::connect(item, &QAction::triggered, item,
                         [item] { MainWindow().mnuDrillCollectSub_Click(item->text()); });
    }
}

void CursorHand(QWidget* control) {
    if (control) control->setCursor(Qt::PointingHandCursor);
}

}  // namespace pf
