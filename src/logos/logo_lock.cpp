/*
 * Decides which side panel a logo command leads to and what lock an apply writes, from the stored
 * state and check value of the target. A command is first mapped to its target, the target to a
 * lock level, and the level to a panel; UnlockMatches then tests a typed password against the same
 * check value. The surface keeps its lock per slot in gRinkInfo, while the two header sides keep
 * theirs in gHeaderPictures, where the slot plays no part. The rest keeps the two remembered
 * passwords, split between the preferences and the secret store.
 */
#include "logos/logo_lock.h"

#include "model/drill_store.h"
#include "model/number_text.h"
#include "model/logo_lock_values.h"
#include "model/practice_tables.h"
#include "model/preference_store.h"
#include "platform/password_hash.h"
#include "platform/secret_store.h"

namespace pf {

namespace {

// What the setting holds while the password is in the secret store.
constexpr char kInSecretStore[] = "(secret store)";

struct RememberNames {
    const char* tick;
    const char* value;
};

// The value name serves twice, as the preference and as the key in the secret store, so both must
// change together.
RememberNames Names(RememberedPassword which) {
    return which == RememberedPassword::Locking ? RememberNames{"LogoMngrRemPass", "LogoMngrPass"}
                                                : RememberNames{"LogoMngrUnlockPassRem", "LogoMngrUnlockPass"};
}

bool IsHeaderLocked(int lockItem) { return ReadNumber(gHeaderPictures[lockItem]) != 0; }

int LockItem(LogoTarget t) { return t == LogoTarget::Left ? kHeaderLeftLock : kHeaderRightLock; }
int CheckItem(LogoTarget t) { return t == LogoTarget::Left ? kHeaderLeftLockCheck : kHeaderRightLockCheck; }

QString TargetCheckValue(LogoTarget target, int16_t slot) {
    if (target == LogoTarget::Surface) return gRinkInfo[slot][kInfoLogoLock];
    return gHeaderPictures[CheckItem(target)];
}

}  // namespace

LogoTarget TargetOf(PendingAction action) {
    switch (action) {
    case PendingAction::ApplyRight:
    case PendingAction::DeleteRight: return LogoTarget::Right;
    case PendingAction::ApplyLeft:
    case PendingAction::DeleteLeft: return LogoTarget::Left;
    // The surface commands land here, and so does None; callers can't tell from the target that no
    // command is pending.
    default: return LogoTarget::Surface;
    }
}

LogoState SlotLogoStateOf(int16_t slot) {
    const int16_t v = SlotLogoState(slot);
    // The range check comes before the cast, so a stored 7 or -1 reads as None and not as an enum
    // value without a name.
    return v >= 0 && v <= 3 ? LogoState(v) : LogoState::None;
}

LockLevel TargetLockLevel(LogoTarget target, int16_t slot) {
    if (target == LogoTarget::Surface) {
        switch (SlotLogoState(slot)) {
        // Locked with a password whose check value is none ("0" or empty): nothing unlocks it.
        case 2: return LockValueHoldsPassword(gRinkInfo[slot][kInfoLogoLock]) ? LockLevel::Password : LockLevel::Permanent;
        case 3: return LockLevel::Permanent;
        default: return LockLevel::Free;
        }
    }
    // A header side has only a locked flag, so the check value alone separates the two locked
    // levels: with a password in it the lock can be opened, without one it is permanent.
    if (!IsHeaderLocked(LockItem(target))) return LockLevel::Free;
    return LockValueHoldsPassword(gHeaderPictures[CheckItem(target)]) ? LockLevel::Password : LockLevel::Permanent;
}

SidePanel PanelFor(PendingAction action, int16_t slot) {
    const LogoTarget target = TargetOf(action);
    if (target == LogoTarget::Surface) {
        const int16_t state = SlotLogoState(slot);
        // The lock is looked at before the command, so applying, moving and deleting all meet the
        // same Unlock or Permanent panel on a locked logo.
        if (state == 2 || state == 3)
            return TargetLockLevel(target, slot) == LockLevel::Password ? SidePanel::Unlock : SidePanel::Permanent;
        switch (action) {
        case PendingAction::ApplySurface: return state <= 1 && state >= 0 ? SidePanel::Options : SidePanel::None;
        // Moving needs a logo already there, hence state 1 only, while applying and deleting also
        // get their panel at state 0.
        case PendingAction::MoveSurface: return state == 1 ? SidePanel::Move : SidePanel::None;
        case PendingAction::DeleteSurface: return state <= 1 && state >= 0 ? SidePanel::Delete : SidePanel::None;
        default: return SidePanel::None;
        }
    }
    switch (TargetLockLevel(target, slot)) {
    case LockLevel::Password: return SidePanel::Unlock;
    case LockLevel::Permanent: return SidePanel::Permanent;
    case LockLevel::Free: break;
    }
    const bool apply = action == PendingAction::ApplyLeft || action == PendingAction::ApplyRight;
    return apply ? SidePanel::Options : SidePanel::Delete;
}

bool UnlockMatches(PendingAction action, int16_t slot, const QString& typed) {
    const QString check = TargetCheckValue(TargetOf(action), slot);
    // The first test makes a permanent lock refuse whatever is typed, an empty password included,
    // before any comparison is made.
    return LockValueHoldsPassword(check) && PasswordMatches(check, typed);
}

// The state numbers differ from those of the header: here "1" means a free logo, whereas
// HeaderLockValues uses "1" for locked.
LockValues SurfaceLockValues(const LockChoice& choice) {
    if (!choice.locked) return {"1", QString()};
    if (choice.password.isEmpty()) return {"3", QString()};
    return {"2", MakePasswordVerifier(choice.password)};
}

LockValues HeaderLockValues(const LockChoice& choice) {
    if (!choice.locked) return {"0", QString()};
    // An empty check value next to state "1" is what TargetLockLevel reads back as a permanent
    // lock.
    return {"1", choice.password.isEmpty() ? QString() : MakePasswordVerifier(choice.password)};
}

bool RememberingOffered() { return SecretStoreAvailable(); }

bool RememberTicked(RememberedPassword which) {
    int16_t v = 0;
    GetOnePref(Names(which).tick, v, 0);
    // A stored tick counts only while a secret store is available; without one the box reads as
    // unticked though the preference stays 1.
    return v == 1 && RememberingOffered();
}

QString RememberedPasswordText(RememberedPassword which) {
    const RememberNames n = Names(which);
    QString stored;
    GetOnePrefStr(n.value, stored, QString());
    if (stored.isEmpty()) return {};
    // The marker can outlive the secret; a failed read then gives an empty password, not the
    // marker text.
    if (stored == kInSecretStore) return ReadSecret(n.value).value_or(QString());
    return stored;  // kept in clear by an earlier version: replaced at the next write
}

void RememberPassword(RememberedPassword which, bool remember, const QString& password) {
    const RememberNames n = Names(which);
    SaveOnePref(n.tick, remember ? 1 : 0);
    // The marker is written only after the secret was stored. Without a tick, with an empty
    // password or after a failed write, control falls through and both the secret and the
    // preference are cleared.
    if (remember && !password.isEmpty() && WriteSecret(n.value, password)) {
        SaveOnePrefStr(n.value, kInSecretStore);
        return;
    }
    RemoveSecret(n.value);
    SaveOnePrefStr(n.value, QString());
}

}  // namespace pf
