/*
 * Keeps the main window's bank list and the current bank in step, with gBankListText as the
 * meeting point. UpdateDBCombo and ShowBankInList put a name there or into the list;
 * ChangeDefaultDB looks that name up among the banks, switches to the match and refreshes what
 * depends on it.
 */
#include "banks/bank_combo.h"

#include "core/views.h"
#include "banks/bank_list_view.h"
#include "sheet/sheet_view.h"
#include "banks/bank_catalogue.h"
#include "banks/open_drill_windows.h"
#include "core/call_trace.h"
#include "core/main_window_services.h"
#include "model/bank_tables.h"
#include "model/preference_store.h"
#include "model/timed_wait.h"

namespace pf {

QString gBankListText;

void UpdateDBCombo() {
    ProcTrace trace("UpdateDBCombo");
    BankListView& list = View<BankListView>();
    if (!list.HasBankList()) {
        gBankListText = BankName(gCurrentBank);
        return;
    }
    list.ListBanks(BankNames());
    // ListBanks leaves nothing chosen, so the text is emptied to match before ChooseBank picks an
    // entry.
    gBankListText.clear();
    const QString current = BankName(gCurrentBank);
    if (!current.isEmpty()) list.ChooseBank(current);
}

void ShowBankInList(const QString& name) {
    gBankListText = name;
    View<BankListView>().ShowBank(name);
}

void ChangeDefaultDB() {
    ProcTrace trace("ChangeDefaultDB");
    if (!gDBListReady) return;
    // Without a window the list shows what the program last put in it.
    const QString shown = View<BankListView>().HasBankList() || !gBankListText.isEmpty() ? gBankListText : BankName(gMainBank);
    int bank = 0;
    // The lowest bank wins: if banks 2 and 3 both read the shown name, bank is 2.
    for (int b = 1; b <= gDBCount && bank == 0; ++b)
        if (!shown.isEmpty() && BankName(b) == shown) bank = b;
    if (bank == 0) return;
    SelectBank(int16_t(bank));
    ChooseMainBank(int16_t(bank));
    SaveOnePref("LastUsedDB", gMainBank);
    GetDBDrillInfo(gCurrentBank, 0);
    ShowNumOfDrills();
    UpdateOpenWin();
    gDBChanged = true;
    if (MainWindow().IsActive()) View<SheetBoxView>().FocusSheet();
}

}  // namespace pf
