#include "model/timed_wait.h"

#include "core/call_trace.h"
#include "core/busy.h"
#include "core/main_window_services.h"
#include "model/bank_tables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace pf {

bool gTimerTick = false;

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


bool instantWaits = false;
qint64 clockOffset = 0;   // added to the real reading, so the clock never runs back
qint64 instantReading = 0;

qint64 RealMs() {
    static const QElapsedTimer started = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
    return started.elapsed();
}

}  // namespace

void IntervalTimer_Timer() {
    IntervalTimer().stop();
    gTimerTick = true;
}

qint64 WaitClockMs() { return instantWaits ? instantReading : RealMs() + clockOffset; }

void WaitClockSleep(int milliseconds) {
    if (instantWaits) instantReading += std::max(milliseconds, 0);
    else QThread::msleep(std::max(milliseconds, 0));
}

void SetInstantWaits(bool instant) {
    if (instant == instantWaits) return;
    if (instant) instantReading = WaitClockMs();
    else clockOffset = std::max<qint64>(clockOffset, instantReading - RealMs());
    instantWaits = instant;
}

bool InstantWaits() { return instantWaits; }

void WaitInterval(int16_t milliseconds) {
    ProcTrace trace("WaitInterval");
    BusyScope busy;
    // Without an event loop (tools, benchmarks) a wait only sleeps; an instant
    // wait lets the pending events run and moves the clock on.
    if (instantWaits || !QCoreApplication::instance()) {
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
        WaitClockSleep(milliseconds);
        gTimerTick = true;
        return;
    }
    gTimerTick = false;
    QTimer& timer = IntervalTimer();
    timer.setInterval(std::max<int>(milliseconds, 0));
    timer.start();
    while (!gTimerTick) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    timer.stop();
}

QString DrillCountText() { return QString::number(gDrillCount); }

void ShowNumOfDrills() {
    ProcTrace trace("ShowNumOfDrills");
    MainWindow().ShowDrillCount(DrillCountText());
}

}  // namespace pf
