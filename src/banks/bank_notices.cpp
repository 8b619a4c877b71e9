/*
 * Passes a bank change to the handlers set for the four bank windows, then to the main window's
 * dbmessage.
 */
#include "banks/bank_notices.h"

#include "core/main_window_services.h"
#include "model/bank_tables.h"

#include <array>

namespace pf {

namespace {
std::array<BankNoticeHandler, 4>& Handlers() {
    static std::array<BankNoticeHandler, 4> handlers;
    return handlers;
}
}  // namespace

void SetBankNoticeHandler(BankWindow window, BankNoticeHandler handler) {
    // None has the value 4, one past the last handler slot.
    if (window != BankWindow::None) Handlers()[size_t(window)] = std::move(handler);
}

void SendBankNotice(int16_t code, int16_t bank, BankWindow sender) {
    // The flags stand in BankWindow order, because the index w picks both the flag and the
    // handler.
    const std::array<int16_t*, 4> openFlags = {&gBankFormsOpen.DeleteDrill, &gBankFormsOpen.DBChange, &gBankFormsOpen.DrillDBTransfer,
                                               &gBankFormsOpen.ExportList};
    for (size_t w = 0; w < openFlags.size(); ++w) {
        if (BankWindow(w) == sender || *openFlags[w] == 0) continue;
        // A copy: the handler may close its own window.
        const BankNoticeHandler handler = Handlers()[w];
        if (handler) handler(code, bank);
    }
    MainWindow().dbmessage(code, bank);
}

}  // namespace pf
