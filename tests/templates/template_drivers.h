#pragma once
// The template picker driven as a user drives it: the row of the chosen
// template clicked, then the choose button; or the cancel button.
#include "templates/templ_transfer_form.h"
#include "window_clicks.h"

#include <QDialog>
#include <QPushButton>
#include <functional>

namespace pf::test {

// The driver of the next picker (ScriptWindow): chooses `name`, or cancels
// when it is empty.
inline std::function<void(QDialog&)> ChooseTemplate(const QString& name) {
    return [name](QDialog& window) {
        auto& picker = static_cast<TemplTransferForm&>(window);
        if (name.isEmpty()) {
            ClickAt(picker.Cancel);
            return;
        }
        const int row = int(Rows(picker.List1).indexOf(name));
        QVERIFY2(row >= 0, qPrintable(name + " is not offered: " + Rows(picker.List1).join(", ")));
        ClickRow(picker.List1, row);
        ClickAt(picker.Transfer);
    };
}

}  // namespace pf::test
