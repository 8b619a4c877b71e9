#pragma once
// Bank-change notices: the window that changed a bank tells every other open
// window that shows banks, in a fixed order, and always the main window last.
#include <cstdint>
#include <functional>

namespace pf {

enum DbMessageCode : int16_t {
    DbMessageBankDeleted = 1,
    DbMessageBankRenamed = 2,
    DbMessageBankChanged = 3,
    DbMessageBankCreated = 4,
    DbMessageCategoryRenamed = 5,
};

// The windows that show banks besides the main window, in the order notices
// reach them.
enum class BankWindow { DeleteDrillForm, DBChange, DrillDBTransfer, ExportExerc, None };

// A window's dbmessage while it is loaded; null when it is not.
using BankNoticeHandler = std::function<void(int16_t code, int16_t bank)>;
void SetBankNoticeHandler(BankWindow window, BankNoticeHandler handler);

// Sends the notice to each open window (its open flag -1 and a handler set)
// but the sender, then to the main window.
void SendBankNotice(int16_t code, int16_t bank, BankWindow sender = BankWindow::None);

}  // namespace pf
