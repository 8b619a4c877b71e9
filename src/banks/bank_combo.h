#pragma once
// The main window's bank list DatabaseName and the switch of the current bank.
#include <QString>

namespace pf {

// The text the main window's bank list shows; kept by the list itself.
extern QString gBankListText;

// Refills DatabaseName with the banks that have a name, in bank order, and
// selects the first entry that reads the current bank's name; the selection
// raises the list's click, as a user's choice does.
void UpdateDBCombo();
// Puts the name into the bank list as its text, without the list's click.
void ShowBankInList(const QString& name);
// Makes the bank named in DatabaseName the current and the main bank (saved as
// LastUsedDB), reads its drill list and refreshes the open drill-open window.
// Without a window the list names the main bank. Nothing while gDBListReady
// is 0, or when no bank carries the name.
void ChangeDefaultDB();

}  // namespace pf
