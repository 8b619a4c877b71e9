/*
 * Reports what a slot's page contains, read from the drill store, and keeps the drill-collection
 * menu in step with the bank list. UpdateDrillCollectMenu and PutBackDrillCollectMenu both let
 * CollectionCaptions scan the banks, which also recounts gCollectionCount, and pass the captions
 * to the main window; they differ in how visibility is decided.
 */
#include "sheet/sheet_helpers.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "model/number_text.h"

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
    // Cleared before the slot test, so an invalid slot reports an empty page and no old values.
    rinkShown = descriptionShown = drillSequence = sheetHeight = logoOn = 0;
    if (slot < 0 || slot >= kSlotCount) return;
    const int16_t code = gFieldInts[slot][0][0];
    if (code != 0 && code <= 90) {
        drillSequence = 1;
        // Both sides must exceed 2; a box exactly 2 wide counts as no rink.
        if (InfoNumber(slot, kInfoBoxWidth) > 2 && InfoNumber(slot, kInfoBoxHeight) > 2) rinkShown = 1;
        if (gFieldInts[slot][kRowDescription][kBoxVisible] == -1) descriptionShown = 1;
        // A height beyond the 16-bit range is held at its end.
        sheetHeight = int16_t(std::clamp(std::nearbyint(InfoNumber(slot, kInfoTemplateHeight)), -32768.0, 32767.0));
    }
    // Outside the test of the code, so a slot without a drill sequence can still report a logo.
    if (InfoNumber(slot, kInfoLogoState) != 0) logoOn = 1;
}

namespace {

// The captions take the language of the moment, so a language change shows only after a rebuild.
QStringList CollectionCaptions() {
    gCollectionCount = 0;
    QStringList captions;
    // Banks count from 1, and the second bound stops at the end of gBanks should gDBCount be
    // larger.
    for (int bank = 1; bank <= gDBCount && bank < int(gBanks.size()); ++bank) {
        if (!IsDrillCollection(bank)) continue;
        ++gCollectionCount;
        captions << QString::fromUtf8(gLanguage == 1 ? "Information de: " : "Information on: ") + gBanks[bank][kBankName];
    }
    return captions;
}

}  // namespace

void UpdateDrillCollectMenu() {
    ProcTrace trace("UpdateDrillCollectMenu");
    const QStringList captions = CollectionCaptions();
    MainWindow().ShowDrillCollections(captions, !captions.isEmpty() || MainWindow().DrillCollectionsShown());
}

bool DrillCollectMenuShown() { return MainWindow().DrillCollectionsShown(); }

// Visibility follows the caller's earlier DrillCollectMenuShown answer, not the present state; a
// menu with collections is shown regardless.
void PutBackDrillCollectMenu(bool shownBefore) {
    const QStringList captions = CollectionCaptions();
    MainWindow().ShowDrillCollections(captions, shownBefore || !captions.isEmpty());
}

void CursorHand(QWidget* control) {
    if (control) control->setCursor(Qt::PointingHandCursor);
}

}  // namespace pf
