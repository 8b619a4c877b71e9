#include "model/logo_lock_values.h"

#include "platform/password_hash.h"

namespace pf {

void HashClearLockValue(QString& value) {
    if (value.isEmpty() || IsPasswordVerifier(value)) return;
    // The slots of one drill share a password: hash it once for all.
    static QString lastClear, lastVerifier;
    if (value != lastClear || lastVerifier.isEmpty()) {
        lastClear = value;
        lastVerifier = MakePasswordVerifier(value);
    }
    value = lastVerifier;
}

}  // namespace pf
