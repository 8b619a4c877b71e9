/*
 * Runs one turn of a waiting loop, asking an installed function for an action or letting Qt sleep
 * until an event.
 */
#include "core/coach_wait.h"

#include <QCoreApplication>

namespace pf {

namespace {
std::function<bool()>& Turns() {
    static std::function<bool()> turns;
    return turns;
}
}  // namespace

bool AwaitCoach(QEventLoop& loop) {
    if (Turns()) {
        if (!Turns()()) return false;
        // Handles what the action caused without sleeping, as no further event need come.
        loop.processEvents();
    } else {
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    return !QCoreApplication::closingDown();
}

void SetCoachTurns(std::function<bool()> turn) { Turns() = std::move(turn); }
bool CoachTurnsGiven() { return bool(Turns()); }

}  // namespace pf
