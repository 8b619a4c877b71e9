#pragma once
// The bank combo of the main window's toolbar (DatabaseName), as the banks
// fill and read it (a typed view, core/views.h); null until the main window
// installs it.
class QComboBox;

namespace pf {

class BankListView {
public:
    virtual ~BankListView() = default;
    virtual QComboBox* BankList() { return nullptr; }
};

}  // namespace pf
