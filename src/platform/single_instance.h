#pragma once
// The test whether another instance of the program is already running for
// this user: a lock file beside the user's own settings, held for as long as
// the first instance runs. It is the user's, not the program folder's: a
// second start hands its work over through that same user's settings
// (ThingToDo). Another coach's program on a shared program folder is told
// apart by the library's own lock below.
#include <QString>
#include <optional>

namespace pf {

// True when another running instance of this user holds the lock. The first
// call takes the lock when it is free, or when the program that held it is
// gone (killed, crashed), and keeps it until the program ends.
bool PrevInstance();
// The lock file's path (the per-user settings folder + "/Puckforge.lock").
QString InstanceLockPath();
// Gives the lock back (tests; the program keeps it to the end).
void ReleaseInstanceLock();

// The drill library of a program folder is used by one running program at a
// time: two coaches' programs on a shared folder would each write the bank
// catalogues and the practice index from their own copy, and the later save
// would drop what the other one added. The lock is `Library.lock` in the
// program folder, held for as long as the program runs.
//
// Takes the library's lock: nothing when the start may go on (the lock is
// this program's now: it was free, or left by a program that is gone; or no
// lock can be made in a read-only folder), otherwise the user whose running
// program holds it ("" when unknown).
std::optional<QString> TakeLibraryLock(const QString& programFolder);
void ReleaseLibraryLock();

}  // namespace pf
