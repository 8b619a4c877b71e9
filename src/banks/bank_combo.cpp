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

#include <QComboBox>
#include <QSignalBlocker>

namespace pf {

QString gBankListText;

namespace {
QComboBox* BankList() { return View<BankListView>().BankList(); }
}  // namespace

void UpdateDBCombo() {
    ProcTrace trace("UpdateDBCombo");
    QComboBox* combo = BankList();
    if (!combo) {
        gBankListText = BankName(gCurrentBank);
        return;
    }
    {
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItems(BankNames());
        combo->setCurrentIndex(-1);
    }
    gBankListText.clear();
    const QString current = BankName(gCurrentBank);
    if (current.isEmpty()) return;
    const int entry = combo->findText(current, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (entry >= 0) combo->setCurrentIndex(entry);
}

void ShowBankInList(const QString& name) {
    gBankListText = name;
    QComboBox* combo = BankList();
    if (!combo) return;
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(combo->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    gBankListText = name;
}

void ChangeDefaultDB() {
    ProcTrace trace("ChangeDefaultDB");
    if (gDBListReady == 0) return;
    // Without a window the list shows what the program last put in it.
    const QString shown = BankList() || !gBankListText.isEmpty() ? gBankListText : BankName(gMainBank);
    int bank = 0;
    for (int b = 1; b <= gDBCount && bank == 0; ++b)
        if (!shown.isEmpty() && BankName(b) == shown) bank = b;
    if (bank == 0) return;
    gCurrentBank = gMainBank = int16_t(bank);
    SaveOnePref("LastUsedDB", gMainBank);
    GetDBDrillInfo(gCurrentBank, 0);
    ShowNumOfDrills();
    UpdateOpenWin();
    gDBChanged = 1;
    if (MainWindow().IsActive()) View<SheetView>().FocusSheet();
}

}  // namespace pf
