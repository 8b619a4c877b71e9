#pragma once
// The program's own loops that wait for the coach's next action (the import
// review, a drill collection's page, a tutorial step) turn through here. The
// loop sleeps until the next event; a harness that walks the window's
// commands gives the coach's actions instead, one a turn.
#include <QEventLoop>

#include <functional>

namespace pf {

// One turn of a loop waiting for the coach: the events that came are handled.
// False once the program closes, or once the harness's coach has no action
// left: the loop then ends as at the program's close.
bool AwaitCoach(QEventLoop& loop);

// The coach's next action, taken by a harness on each turn; false when there
// is none left. Unset by an empty function.
void SetCoachTurns(std::function<bool()> turn);
bool CoachTurnsGiven();

}  // namespace pf
