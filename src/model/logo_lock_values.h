#pragma once
// Where the logo locks live in the stored data, and the check value a file
// keeps of a lock's password.
#include <QString>

namespace pf {

// Items of gHeaderPictures, the practice header's logos.
enum HeaderPictureItem : int {
    kHeaderLeftX = 1, kHeaderLeftY = 2, kHeaderLeftWidth = 3, kHeaderLeftHeight = 4, kHeaderLeftPresent = 5,
    kHeaderRightX = 6, kHeaderRightY = 7, kHeaderRightWidth = 8, kHeaderRightHeight = 9, kHeaderRightPresent = 10,
    kHeaderLeftLock = 11, kHeaderRightLock = 12,            // "0" free, "1" locked
    kHeaderLeftLockCheck = 13, kHeaderRightLockCheck = 14,  // the lock's check value; empty or "0": no password
};

// Whether a stored check value stands for a password: a salted hash, or a
// password an earlier version kept in clear. Empty and "0" (the filler that
// templates and imported practices carry) mean no password.
bool LockValueHoldsPassword(const QString& value);

// The check values of a slot's surface logo and of the practice header's two
// logos as files keep them. Only the value of a lock with a password (the
// surface's state "2", a header side's lock "1") can be a password: kept in
// clear by an earlier version, it becomes its salted hash, in place, so that
// it is hashed once. A hash, the filler and the value of any other lock stay
// as they are.
void HashClearSlotLock(int slot);
void HashClearHeaderLocks();

}  // namespace pf
