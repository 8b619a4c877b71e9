#include "platform/beep.h"

#include <QApplication>

#include <atomic>

namespace pf {

namespace {
std::atomic<int> beeps{0};
}

void Beep() {
    ++beeps;
    // The system beep; tests, which run without a screen, only count it.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        QApplication::platformName() != QLatin1String("offscreen"))
        QApplication::beep();
}

int BeepCount() { return beeps; }

}  // namespace pf
