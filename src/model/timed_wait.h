#pragma once
// Timed waits that keep the window alive, and the drill count of the main
// window.
#include <QString>
#include <cstdint>
#include <functional>

namespace pf {

extern int16_t gTimerTick;   // 0 while a timed wait runs; the interval timer's tick sets 1

// Waits the milliseconds on the interval timer while processing events, with
// gBusy raised for the time of the wait and then given back its value.
void WaitInterval(int16_t milliseconds);
// The interval timer's tick: switches the timer off and ends the wait.
void IntervalTimer_Timer();

// Shows gDrillCount in the main window's drill-count box, as plain digits.
void ShowNumOfDrills();
QString DrillCountText();
// The main window installs the box that shows the count.
void SetDrillCountDisplay(std::function<void(const QString&)> display);

}  // namespace pf
