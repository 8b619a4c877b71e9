// The bank combo of the toolbar, the bank-change messages other windows send,
// and the sheet's vertical scroll bar.
#include "mainwindow/main_form.h"


#include "core/call_trace.h"
#include "core/busy.h"
#include "model/preference_store.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/open_drill_windows.h"
#include "model/bank_tables.h"
#include "mainwindow/main_form_work_area.h"
#include "drills/change_guard.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "drills/drill_template.h"
#include "drills/template_list.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"
#include "tutorial/tutorial_player.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QScrollBar>

namespace pf {

// Ties the main window to the bank in use and the sheet to its scroll bar. A pick in the combo
// goes on to ChangeDefaultDB only if one of two CheckTutOK calls returns true. Messages 1 to 5
// refresh the combo, the drill count or the open windows, with gMainBank selected meanwhile. Both
// scroll handlers record the bar's value, then move and redisplay the sheet unless gBusy is set.
void MainForm::DatabaseName_Click() {
    ProcTrace trace("DatabaseName_Click");
    // Both checks run on every call; joined in one || expression, the second would be skipped
    // whenever the first returned true.
    const bool first = CheckTutOK(132, 0);
    const bool second = CheckTutOK(126, 0);
    gBankListText = DatabaseName->currentText();
    if (first || second) ChangeDefaultDB();
}

void MainForm::dbmessage(int16_t RxMess, int16_t DBNumber) {
    ProcTrace trace("Main-dbmessage");
    if (RxMess < 1 || RxMess > 5) return;
    // Taken before message 1 may replace gMainBank, so the later test still sees that the message
    // concerned the main bank.
    const bool mainBank = DBNumber == gMainBank;
    if (RxMess == 3 && !mainBank) return;
    // Work on the main window's bank, then give the sender back its own.
    const BankSwitch back;
    // With no first bank (0), gMainBank stays as it was and is saved all the same.
    if (RxMess == 1 && mainBank) {
        if (const int16_t first = FirstBank()) ChooseMainBank(first);
        SaveOnePref("LastUsedDB", gMainBank);
    }
    SelectBank(gMainBank);
    switch (RxMess) {
    case 1:
        UpdateDBCombo();
        if (mainBank) {
            GetDBDrillInfo(gCurrentBank, 0);
            ShowNumOfDrills();
            UpdateOpenWin();
        }
        break;
    case 2:
    case 4: UpdateDBCombo(); break;
    case 3:
        GetDBDrillInfo(gCurrentBank, 0);
        ShowNumOfDrills();
        UpdateOpenWin();
        break;
    case 5: UpdateOpenWin(); break;
    }
}

void MainForm::VScroll_Change() {
    // The laid-out sheet keeps the bar's state; a redisplay shows the bar from it.
    TheWorkAreaWindow().vScroll.value = int16_t(VScroll->value());
    if (gBusy) return;
    gSheetScrollTop = int16_t(VScroll->value());
    SetDrillBoxOffset();
    RedisplayWorkArea(SheetRefill::FieldsOnly(), DrillBoxAfter::Shown, RinkSurface::Kept);
    if (gTutorialOn) SetUpTutBox(1, 0);
}

void MainForm::VScroll_Scroll() {
    TheWorkAreaWindow().vScroll.value = int16_t(VScroll->value());
    if (gBusy) return;
    gSheetScrollTop = int16_t(VScroll->value());
    SetDrillBoxOffset();
    // Pending events run here, so other handlers can act between the new offset and the redisplay.
    QCoreApplication::processEvents();
    RedisplayWorkArea(SheetRefill::FieldsOnly(), DrillBoxAfter::Shown, RinkSurface::Kept);
    if (gTutorialOn) SetUpTutBox(1, 0);
}

}  // namespace pf
