#pragma once
// The lock of a logo target (the playing-surface logo of a drill, the left and
// right logos of the practice header): free, locked with a password, locked
// for good. The lock keeps honest people from changing a logo; it is no
// protection of the drill file itself. Only a salted hash of a password is
// ever kept (platform/password_hash.h); remembered passwords live in the
// desktop's secret store, never in the settings.
#include <QString>
#include <cstdint>

namespace pf {

// RinkInfo item 21 of a slot.
enum class LogoState : int16_t { None = 0, Free = 1, LockedPassword = 2, LockedPermanent = 3 };
// The command waiting in the logo manager's side panel.
enum class PendingAction : int16_t {
    None = 0, ApplySurface = 1, ApplyRight = 2, ApplyLeft = 3, MoveSurface = 5,
    DeleteSurface = 11, DeleteRight = 12, DeleteLeft = 13,
};
enum class LogoTarget { Surface, Right, Left };
enum class LockLevel { Free, Password, Permanent };
// The side panels of the logo manager.
enum class SidePanel { None, Options, Unlock, Permanent, Move, Delete };

LogoTarget TargetOf(PendingAction action);
LogoState SlotLogoStateOf(int16_t slot);
// The lock level of a target as the data holds it (the surface of `slot`).
LockLevel TargetLockLevel(LogoTarget target, int16_t slot);
// The panel a command shows for its target's lock; None for a state outside
// the known ones (a move on a slot without a logo).
SidePanel PanelFor(PendingAction action, int16_t slot);
// Whether the typed password unlocks the target of the action.
bool UnlockMatches(PendingAction action, int16_t slot, const QString& typed);

// The lock an apply writes.
struct LockChoice {
    bool locked = false;
    QString password;  // empty with `locked`: locked for good
};
// The state and check value an apply writes for the surface ("1"/"", "2"/hash,
// "3"/"") or a header side ("0"/"", "1"/hash or "").
struct LockValues {
    QString state, check;
};
LockValues SurfaceLockValues(const LockChoice& choice);
LockValues HeaderLockValues(const LockChoice& choice);

// Remembered passwords: the locking one (`LogoMngrPass`, ticked by
// `LogoMngrRemPass`) and the unlocking one (`LogoMngrUnlockPass`,
// `LogoMngrUnlockPassRem`).
enum class RememberedPassword { Locking, Unlocking };
// Remembering is offered only where a secret store runs.
bool RememberingOffered();
bool RememberTicked(RememberedPassword which);
// The remembered password, or "" (none, or no secret store). A value that an
// earlier version kept in clear in the settings is read as the password.
QString RememberedPasswordText(RememberedPassword which);
// Stores the tick and, when ticked and a store runs, the password in the
// secret store; the setting then holds only the marker that it is there. A
// clear value of an earlier version is replaced either way.
void RememberPassword(RememberedPassword which, bool remember, const QString& password);

}  // namespace pf
