#pragma once
// The test whether another instance of the program is already running: a lock
// file in the program folder, held for as long as the first instance runs.
#include <QString>

namespace pf {

// True when another running instance holds the lock. The first call takes the
// lock when it is free and keeps it until the program ends.
bool PrevInstance();
// The lock file's path (program folder + "/Puckforge.lock").
QString InstanceLockPath();
// Gives the lock back (tests; the program keeps it to the end).
void ReleaseInstanceLock();

}  // namespace pf
