/*
 * Holds the bank count and the state of the loaded drill list, and fills the main window's bank
 * combo from the shared bank table gBanks. GetDbAllInfo backs up the catalogue and makes sure at
 * least one bank has a name; UpdateDBCombo then lists the named banks and selects gCurrentBank.
 * GetDBDrillInfo sets the drill count and capacity for one bank. The remaining commands log their
 * call, and some set a global as their result.
 */
#include "banks/banks_mainwindow_standin.h"

#include "core/call_trace.h"
#include "core/globals.h"
#include "model/preference_store.h"
#include "core/standin_log.h"
#include "app/about_form.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "core/main_window_services.h"
#include "core/work_area_state.h"
#include "core/main_window_state.h"
#include "drills/change_guard.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "drills/drill_template.h"
#include "drills/template_list.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"
#include "platform/dialogs.h"
#include "platform/folders.h"

#include <QComboBox>
#include <QFile>
#include <QSignalBlocker>

namespace pf {

int16_t gDBCount = 1, gDBListReady = 1, gCategoryDeleted = 0, gDBChanged = 0;
int16_t gDrillCapacity = 0;
int16_t gDrillIndexBank = 0;

// A number outside 1..kMaxBanks answers "" like a deleted row, so a caller's loop may run past the
// table without reading outside it.
QString BankName(int bank) { return bank >= 1 && bank <= kMaxBanks ? gBanks[bank][kBankName] : QString(); }

void CreateBankTables() {
    for (auto& row : gCategories) row.fill(QString());
    for (auto& row : gDrillIndex) row.fill(QString());
}

void GetDBDrillInfo(int16_t bank, int16_t record) {
    ProcTrace trace("GetDBDrillInfo");
    LogStandIn(QString("GetDBDrillInfo %1").arg(bank));
    gDrillIndexBank = bank;
    gDrillCount = bank >= 1 && bank <= kMaxBanks ? int16_t(gBanks[bank][kBankDrillCount].toInt()) : 0;
    // The capacity is the count plus 20 free rows: 45 drills give 65.
    gDrillCapacity = int16_t(gDrillCount + 20);
}

void GetDbAllInfo() {
    ProcTrace trace("GetDbAllInfo");
    LogStandIn("GetDbAllInfo");
    gBusy = true;
    const QString all = gDrillDBDir + "/PFDBAll.tth";
    // With no folder set, the path would become "/PFDBAll.tth" at the root of the drive, hence the
    // first test.
    if (!gDrillDBDir.isEmpty() && QFile::exists(all)) {
        // QFile::copy does not overwrite an existing file, so the previous backup has to go first.
        QFile::remove(gDrillDBDir + "/DBAutoBack.tth");
        QFile::copy(all, gDrillDBDir + "/DBAutoBack.tth");
    }
    bool named = false;
    for (int k = 1; k <= gDBCount && k <= kMaxBanks; ++k) named = named || !BankName(k).isEmpty();
    if (!named) {
        gBanks[1][kBankName] = Tr("Mes exercices", "My drills");
        gDBCount = 1;
    }
    gCat1Count = 0;
}

// Refills the combo; selecting the current bank's entry is reported like a
// user's choice, as the bank combo's click handler expects.
void UpdateDBCombo() {
    auto* combo = static_cast<QComboBox*>(MainWindow().Ctl("DatabaseName"));
    if (!combo) return;
    int selected = -1;
    {
        // Clearing and filling would otherwise report passing selections to the combo's handler.
        const QSignalBlocker block(combo);
        combo->clear();
        for (int k = 1; k <= gDBCount; ++k) {
            if (BankName(k).isEmpty()) continue;
            // The count before the insertion is the index the entry will get. With banks 1 and 3
            // named, 2 deleted and 3 current, it is 1.
            if (k == gCurrentBank) selected = combo->count();
            combo->addItem(BankName(k), k);
        }
        // Qt selects the first entry added to an empty combo. Going back to -1 makes the selection
        // below a real change, reported even for index 0.
        combo->setCurrentIndex(-1);
    }
    if (selected >= 0) combo->setCurrentIndex(selected);
}

void OuvrirDrill() {
    LogStandIn("OuvrirDrill");
    gOpenWinKind = 1;
}

void EditCategories() { LogStandIn("EditCategories"); }
void ShowDeleteDrillForm() { LogStandIn("DeleteDrillForm"); gDialogCode = 0; }
void ShowDBChange() { LogStandIn("DBChange"); gAnswer = 0; }

void ShowDrillDBTransfer() { LogStandIn("DrillDBTransfer"); }
void ShowCreatePackage() { LogStandIn("CreatePackage"); }

}  // namespace pf
