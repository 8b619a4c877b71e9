/*
 * Keeps one shared set of sheet-control records, created on first use, with a bank-change hook and
 * an event pump.
 */
#include "mainwindow/sheet_controls_standin.h"

#include "app/call_trace.h"
#include "model/drill_store.h"

#include <QCoreApplication>

namespace pf::mainform_standin {

std::function<void(int16_t, int16_t)> gMainFormDbMessage;

MainFormControls& MainForm() {
    static MainFormControls controls;
    return controls;
}

// The hook gets both numbers by value, so it cannot change the caller's variables.
void MainFormDbMessage(int16_t& code, int16_t& bank) {
    if (gMainFormDbMessage) gMainFormDbMessage(code, bank);
}

void DoEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace pf::mainform_standin

namespace pf::layout_standin {


}  // namespace pf::layout_standin
