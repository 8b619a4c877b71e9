#include "model/timed_wait.h"

#include "core/call_trace.h"
#include "core/globals.h"
#include "model/bank_tables.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace pf {

int16_t gTimerTick = 0;

namespace {

QTimer& IntervalTimer() {
    static QTimer* timer = [] {
        auto* t = new QTimer(QCoreApplication::instance());
        t->setTimerType(Qt::PreciseTimer);  // a coarse timer may end a wait early
        t->setInterval(500);
        QObject::connect(t, &QTimer::timeout, [] { IntervalTimer_Timer(); });
        return t;
    }();
    return *timer;
}

std::function<void(const QString&)> drillCountDisplay;

}  // namespace

void IntervalTimer_Timer() {
    IntervalTimer().stop();
    gTimerTick = 1;
}

void WaitInterval(int16_t milliseconds) {
    ProcTrace trace("WaitInterval");
    const bool busyBefore = gBusy;
    gBusy = true;
    if (!QCoreApplication::instance()) {  // no event loop to wait on (tools, benchmarks)
        QThread::msleep(std::max<int>(milliseconds, 0));
        gTimerTick = 1;
        gBusy = busyBefore;
        return;
    }
    gTimerTick = 0;
    QTimer& timer = IntervalTimer();
    timer.setInterval(std::max<int>(milliseconds, 0));
    timer.start();
    while (gTimerTick == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    timer.stop();
    gBusy = busyBefore;
}

QString DrillCountText() { return QString::number(gDrillCount); }

void ShowNumOfDrills() {
    ProcTrace trace("ShowNumOfDrills");
    if (drillCountDisplay) drillCountDisplay(DrillCountText());
}

void SetDrillCountDisplay(std::function<void(const QString&)> display) {
    drillCountDisplay = std::move(display);
}

}  // namespace pf
