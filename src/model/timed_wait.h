#pragma once
// Timed waits that keep the window alive, and the drill count of the main
// window.
#include <QString>
#include <QtGlobal>
#include <cstdint>

namespace pf {

extern bool gTimerTick;   // false while a timed wait runs; the interval timer's tick sets it

// Waits the milliseconds on the interval timer while processing events, with
// gBusy raised for the time of the wait and then given back its value.
void WaitInterval(int16_t milliseconds);
// The interval timer's tick: switches the timer off and ends the wait.
void IntervalTimer_Timer();

// The clock the timed waits read and wait on, in milliseconds (monotonic). It
// runs in real time unless instant waits are on (tests): then a wait lets the
// pending events run and moves the clock on at once, so waits keep their order
// and effects without taking real time.
qint64 WaitClockMs();
// Sleeps the milliseconds without processing events; with instant waits, moves
// the clock on instead.
void WaitClockSleep(int milliseconds);
void SetInstantWaits(bool instant);
bool InstantWaits();

// Shows gDrillCount in the main window's drill-count box, as plain digits.
void ShowNumOfDrills();
QString DrillCountText();

}  // namespace pf
