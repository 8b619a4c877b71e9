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
    kHeaderLeftLockCheck = 13, kHeaderRightLockCheck = 14,  // the lock's check value; empty: no password
};

// A logo lock's check value as files keep it: a password that an earlier
// version kept in clear becomes its salted hash (in place, so that it is
// hashed once); a hash or an empty value stays.
void HashClearLockValue(QString& value);

}  // namespace pf
