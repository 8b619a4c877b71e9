#pragma once
// The bank list of the main window's toolbar (DatabaseName), as the banks fill
// and set it (a typed view, core/views.h). Until the main window installs it
// there is no list and every call does nothing.
#include <QString>
#include <QStringList>

namespace pf {

class BankListView {
public:
    virtual ~BankListView() = default;
    virtual bool HasBankList() { return false; }
    // The list holds the names, none of them chosen; the list's click is not raised.
    virtual void ListBanks(const QStringList& names) {}
    // Chooses the first entry that reads the name, as a user's choice does
    // (the list's click is raised); nothing when no entry reads it.
    virtual void ChooseBank(const QString& name) {}
    // Shows the entry that reads the name, or none, without the list's click.
    virtual void ShowBank(const QString& name) {}
};

}  // namespace pf
