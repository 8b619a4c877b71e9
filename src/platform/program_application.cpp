/*
 * Runs the delivery of each event inside GuardedStep and hands Qt's answer back.
 */
#include "platform/program_application.h"

#include "core/error_report.h"

namespace pf {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    // Stays false when a handler raises before Qt's answer is stored.
    bool handled = false;
    GuardedStep([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace pf
