#pragma once
// The system beep, and how often it sounded (for tests).
namespace pf {

void Beep();
int BeepCount();

}  // namespace pf
