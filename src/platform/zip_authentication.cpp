#include "platform/zip_authentication.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace pf {

namespace {
constexpr int kCheckBytes = 2;    // the password check after the salt
constexpr int kCodeBytes = 10;    // the code closing the entry
constexpr int kIterations = 1000; // of the key derivation, fixed by the format
}  // namespace

bool WinZipAesCodeHolds(const QByteArray& raw, int keyBytes, const QByteArray& password) {
    if (keyBytes != 16 && keyBytes != 24 && keyBytes != 32) return false;
    const int saltBytes = keyBytes / 2;
    const qsizetype dataBytes = raw.size() - saltBytes - kCheckBytes - kCodeBytes;
    if (dataBytes < 0) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(raw.constData());
    // The derived keys: encryption key, authentication key, password check.
    unsigned char keys[2 * 32 + kCheckBytes];
    const int keysBytes = 2 * keyBytes + kCheckBytes;
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), bytes, saltBytes, kIterations, EVP_sha1(),
                          keysBytes, keys) != 1)
        return false;
    const bool passwordHolds = CRYPTO_memcmp(keys + 2 * keyBytes, bytes + saltBytes, kCheckBytes) == 0;
    unsigned char code[EVP_MAX_MD_SIZE];
    unsigned int codeBytes = 0;
    const bool computed = HMAC(EVP_sha1(), keys + keyBytes, keyBytes, bytes + saltBytes + kCheckBytes,
                               size_t(dataBytes), code, &codeBytes) != nullptr;
    OPENSSL_cleanse(keys, sizeof keys);
    return passwordHolds && computed && codeBytes >= kCodeBytes &&
           CRYPTO_memcmp(code, bytes + raw.size() - kCodeBytes, kCodeBytes) == 0;
}

}  // namespace pf
