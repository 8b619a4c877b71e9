#pragma once
// The authentication code of a WinZip AES entry. An entry of the AE-2 form
// (what many zip tools write) stores no CRC: its data is vouched for by the
// ten-byte HMAC-SHA1 code that follows the encrypted data alone.
#include <QByteArray>

namespace pf {

// `raw` is the entry's data as stored: salt, password check, encrypted data,
// code; keyBytes 16, 24 or 32 (AES-128, -192, -256). True when the password
// is the entry's and the code matches the encrypted data.
bool WinZipAesCodeHolds(const QByteArray& raw, int keyBytes, const QByteArray& password);

}  // namespace pf
