#pragma once
// The test whether another instance of the program is already running for
// this user: a lock file beside the user's own settings, held for as long as
// the first instance runs. It is the user's, not the program folder's: a
// second start hands its work over through that same user's settings
// (ThingToDo), and coaches who share a program folder never stop each other.
#include <QString>

namespace pf {

// True when another running instance of this user holds the lock. The first
// call takes the lock when it is free, or when the program that held it is
// gone (killed, crashed), and keeps it until the program ends.
bool PrevInstance();
// The lock file's path (the per-user settings folder + "/Puckforge.lock").
QString InstanceLockPath();
// Gives the lock back (tests; the program keeps it to the end).
void ReleaseInstanceLock();

}  // namespace pf
