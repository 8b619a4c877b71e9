/*
 * Replaces the clear passwords of logo locks by salted verifiers, in place in the shared slot and
 * header tables. Both entry points decide from the stored lock state whether a password can be
 * there and leave the rest to one helper.
 */
#include "model/logo_lock_values.h"

#include "model/drill_store.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "platform/password_hash.h"

namespace pf {

namespace {

void HashClearLockValue(QString& value, bool passwordLock) {
    if (!passwordLock || !LockValueHoldsPassword(value) || IsPasswordVerifier(value)) return;
    // The slots of one drill share a password: hash it once for all.
    static QString lastClear, lastVerifier;
    // Remembers only the last password. Since the hash is salted, this also gives slots hashed in
    // succession with the same password the identical verifier.
    if (value != lastClear || lastVerifier.isEmpty()) {
        lastClear = value;
        lastVerifier = MakePasswordVerifier(value);
    }
    value = lastVerifier;
}

}  // namespace

bool LockValueHoldsPassword(const QString& value) { return !value.isEmpty() && value != QLatin1String("0"); }

void HashClearSlotLock(int slot) {
    HashClearLockValue(gRinkInfo[slot][kInfoLogoLock], SlotLogoState(slot) == 2);
}

void HashClearHeaderLocks() {
    HashClearLockValue(gHeaderPictures[kHeaderLeftLockCheck], ReadNumber(gHeaderPictures[kHeaderLeftLock]) != 0);
    HashClearLockValue(gHeaderPictures[kHeaderRightLockCheck], ReadNumber(gHeaderPictures[kHeaderRightLock]) != 0);
}

}  // namespace pf
