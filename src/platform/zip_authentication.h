#pragma once
// WinZip AES entries, read by the program itself rather than by libzip,
// whose derivation of the keys costs most of the time an archive of small
// entries takes to unpack. An entry as stored is its salt, a two-byte password
// check, the encrypted data and a ten-byte HMAC-SHA1 code of the encrypted
// data. An entry of the AE-2 form (what many zip tools write) stores no CRC:
// its data is vouched for by that code alone.
#include <QByteArray>

#include <memory>

namespace pf {

// The most bytes the key derivation gives: four SHA-1 blocks, enough for
// AES-256 (two 32-byte keys and the password check take 66).
constexpr int kMostKeyBytes = 80;

// PBKDF2 with HMAC-SHA1 (RFC 8018), as the format derives its keys (with 1000
// iterations): outBytes bytes into `out`. False, with nothing written, for a
// length outside 1 to kMostKeyBytes or no iteration.
bool DeriveWinZipKeys(const QByteArray& password, const unsigned char* salt, int saltBytes, int iterations,
                      unsigned char* out, int outBytes);

// `raw` is the entry's data as stored; keyBytes 16, 24 or 32 (AES-128, -192,
// -256). True when the password is the entry's and the code matches the
// encrypted data.
bool WinZipAesCodeHolds(const QByteArray& raw, int keyBytes, const QByteArray& password);

// Decrypts an entry as stored, fed in pieces of any size, and checks its code
// once the last piece is in.
class WinZipAesDecryption {
public:
    // storedBytes: the length of the entry as stored, salt and code included.
    WinZipAesDecryption(int keyBytes, const QByteArray& password, qint64 storedBytes);
    ~WinZipAesDecryption();
    WinZipAesDecryption(const WinZipAesDecryption&) = delete;
    WinZipAesDecryption& operator=(const WinZipAesDecryption&) = delete;

    // Takes the next stored bytes and appends the data they decrypt to to
    // `plain`. False once the password proves not to be the entry's, or the
    // entry is too short to be one.
    bool Feed(const char* stored, qsizetype size, QByteArray& plain);
    // True when every stored byte came in and the code matches.
    bool CodeHolds() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pf
