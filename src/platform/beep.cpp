#include "platform/beep.h"

#include <QApplication>

#include <atomic>

namespace pf {

namespace {
std::atomic<int> beeps{0};
}

void Beep() {
    ++beeps;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

int BeepCount() { return beeps; }

}  // namespace pf
