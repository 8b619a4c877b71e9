#include "platform/zip_authentication.h"

// SHA1_Transform: the key derivation hashes one block at a time, from states
// it keeps, which OpenSSL's own derivation does at several times the cost.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>

namespace pf {

namespace {

constexpr int kCheckBytes = 2;    // the password check after the salt
constexpr int kCodeBytes = 10;    // the code closing the entry
constexpr int kIterations = 1000; // of the key derivation, fixed by the format
constexpr int kShaBlock = 64;
constexpr int kShaDigest = SHA_DIGEST_LENGTH;
constexpr int kAesBlock = 16;

bool KnownKeyLength(int keyBytes) { return keyBytes == 16 || keyBytes == 24 || keyBytes == 32; }

// The digest a SHA-1 state stands for, as the hash gives it.
void DigestOf(const SHA_CTX& state, unsigned char* out) {
    const unsigned int words[5] = {state.h0, state.h1, state.h2, state.h3, state.h4};
    for (int i = 0; i < 5; ++i)
        for (int b = 0; b < 4; ++b) out[4 * i + b] = static_cast<unsigned char>(words[i] >> (24 - 8 * b));
}

// An HMAC-SHA1 key as the states of its inner and outer hashes once the
// padded key is in.
struct HmacKey {
    SHA_CTX inner, outer;
    HmacKey(const unsigned char* key, size_t keyBytes) {
        unsigned char padded[kShaBlock] = {};
        if (keyBytes > size_t(kShaBlock)) SHA1(key, keyBytes, padded);
        else std::memcpy(padded, key, keyBytes);
        unsigned char pad[kShaBlock];
        for (int i = 0; i < kShaBlock; ++i) pad[i] = padded[i] ^ 0x36;
        SHA1_Init(&inner);
        SHA1_Update(&inner, pad, kShaBlock);
        for (int i = 0; i < kShaBlock; ++i) pad[i] = padded[i] ^ 0x5c;
        SHA1_Init(&outer);
        SHA1_Update(&outer, pad, kShaBlock);
        OPENSSL_cleanse(padded, sizeof padded);
        OPENSSL_cleanse(pad, sizeof pad);
    }
    ~HmacKey() {
        OPENSSL_cleanse(&inner, sizeof inner);
        OPENSSL_cleanse(&outer, sizeof outer);
    }
    // The code of a message whose inner hash `running` has taken in.
    void Finish(SHA_CTX running, unsigned char* code) const {
        unsigned char digest[kShaDigest];
        SHA1_Final(digest, &running);
        SHA_CTX last = outer;
        SHA1_Update(&last, digest, kShaDigest);
        SHA1_Final(code, &last);
    }
};

}  // namespace

// Past the first, each iteration hashes a 20-byte digest: one block of the
// inner and one of the outer state, padded as a message of 84 bytes. The
// blocks of the output are derived side by side, so that the processor works
// on their hashes at once.
bool DeriveWinZipKeys(const QByteArray& password, const unsigned char* salt, int saltBytes, int iterations,
                      unsigned char* out, int outBytes) {
    if (outBytes < 1 || outBytes > kMostKeyBytes || iterations < 1 || saltBytes < 0) return false;
    constexpr int kMostBlocks = kMostKeyBytes / kShaDigest;
    const int blocks = (outBytes + kShaDigest - 1) / kShaDigest;
    const HmacKey hmac(reinterpret_cast<const unsigned char*>(password.constData()), size_t(password.size()));
    unsigned char message[kMostBlocks][kShaBlock] = {};
    unsigned char sum[kMostBlocks][kShaDigest];
    for (int b = 0; b < blocks; ++b) {
        const unsigned char number[4] = {0, 0, 0, static_cast<unsigned char>(b + 1)};
        SHA_CTX running = hmac.inner;
        SHA1_Update(&running, salt, size_t(saltBytes));
        SHA1_Update(&running, number, sizeof number);
        hmac.Finish(running, message[b]);
        std::memcpy(sum[b], message[b], kShaDigest);
        message[b][kShaDigest] = 0x80;
        message[b][kShaBlock - 2] = ((kShaBlock + kShaDigest) * 8) >> 8;
        message[b][kShaBlock - 1] = ((kShaBlock + kShaDigest) * 8) & 0xff;
    }
    SHA_CTX state[kMostBlocks];
    for (int i = 1; i < iterations; ++i) {
        for (int b = 0; b < blocks; ++b) {
            state[b] = hmac.inner;
            SHA1_Transform(&state[b], message[b]);
        }
        for (int b = 0; b < blocks; ++b) {
            DigestOf(state[b], message[b]);
            state[b] = hmac.outer;
            SHA1_Transform(&state[b], message[b]);
        }
        for (int b = 0; b < blocks; ++b) {
            DigestOf(state[b], message[b]);
            for (int j = 0; j < kShaDigest; ++j) sum[b][j] ^= message[b][j];
        }
    }
    for (int b = 0; b < blocks; ++b)
        std::memcpy(out + b * kShaDigest, sum[b], size_t(std::min(kShaDigest, outBytes - b * kShaDigest)));
    OPENSSL_cleanse(message, sizeof message);
    OPENSSL_cleanse(sum, sizeof sum);
    OPENSSL_cleanse(state, sizeof state);
    return true;
}

namespace {

const EVP_CIPHER* AesOfKeyLength(int keyBytes) {
    if (keyBytes == 32) return EVP_aes_256_ecb();
    if (keyBytes == 24) return EVP_aes_192_ecb();
    return EVP_aes_128_ecb();
}

}  // namespace

struct WinZipAesDecryption::State {
    int keyBytes;
    QByteArray password;
    qint64 stored;
    qint64 taken = 0;
    QByteArray head;  // salt and password check, until both are in
    QByteArray code;  // the last bytes as stored
    bool keyed = false, refused = false;
    std::unique_ptr<HmacKey> mac;
    SHA_CTX running;  // the inner hash of the code, over the encrypted data so far
    EVP_CIPHER_CTX* aes = nullptr;
    // WinZip's counter mode: a 16-byte little-endian counter, 1 for the first block.
    unsigned char counter[kAesBlock] = {};
    unsigned char stream[256 * kAesBlock];
    int streamAt = 0, streamEnd = 0;

    ~State() {
        if (aes) EVP_CIPHER_CTX_free(aes);
        password.fill('\0');
        OPENSSL_cleanse(stream, sizeof stream);
    }
    int SaltBytes() const { return keyBytes / 2; }
    qint64 DataEnd() const { return stored - kCodeBytes; }

    // The keys from the salt; false when the password check does not match.
    bool TakeKeys() {
        unsigned char keys[2 * 32 + kCheckBytes];
        const int keysBytes = 2 * keyBytes + kCheckBytes;
        const auto* salt = reinterpret_cast<const unsigned char*>(head.constData());
        const bool derived = DeriveWinZipKeys(password, salt, SaltBytes(), kIterations, keys, keysBytes);
        const bool holds = derived && CRYPTO_memcmp(keys + 2 * keyBytes, salt + SaltBytes(), kCheckBytes) == 0;
        aes = EVP_CIPHER_CTX_new();
        const bool ready = aes && EVP_EncryptInit_ex(aes, AesOfKeyLength(keyBytes), nullptr, keys, nullptr) == 1 &&
                           EVP_CIPHER_CTX_set_padding(aes, 0) == 1;
        mac = std::make_unique<HmacKey>(keys + keyBytes, size_t(keyBytes));
        running = mac->inner;
        OPENSSL_cleanse(keys, sizeof keys);
        return holds && ready;
    }
    bool MoreStream() {
        constexpr int blocks = int(sizeof stream / kAesBlock);
        unsigned char counters[sizeof stream];
        for (int b = 0; b < blocks; ++b) {
            for (int i = 0; i < kAesBlock && ++counter[i] == 0; ++i) {
            }
            std::memcpy(counters + b * kAesBlock, counter, kAesBlock);
        }
        int made = 0;
        if (EVP_EncryptUpdate(aes, stream, &made, counters, int(sizeof counters)) != 1) return false;
        streamAt = 0;
        streamEnd = made;
        return made > 0;
    }
    bool Decrypt(const unsigned char* data, qsizetype size, QByteArray& plain) {
        SHA1_Update(&running, data, size_t(size));
        const qsizetype start = plain.size();
        plain.resize(start + size);
        auto* out = reinterpret_cast<unsigned char*>(plain.data()) + start;
        for (qsizetype i = 0; i < size; ++i) {
            if (streamAt == streamEnd && !MoreStream()) return false;
            out[i] = data[i] ^ stream[streamAt++];
        }
        return true;
    }
};

WinZipAesDecryption::WinZipAesDecryption(int keyBytes, const QByteArray& password, qint64 storedBytes)
    : state_(std::make_unique<State>()) {
    state_->keyBytes = keyBytes;
    state_->password = password;
    state_->stored = storedBytes;
    state_->refused = !KnownKeyLength(keyBytes) || storedBytes < keyBytes / 2 + kCheckBytes + kCodeBytes;
}

WinZipAesDecryption::~WinZipAesDecryption() = default;

bool WinZipAesDecryption::Feed(const char* stored, qsizetype size, QByteArray& plain) {
    State& s = *state_;
    const auto* bytes = reinterpret_cast<const unsigned char*>(stored);
    if (s.refused || s.taken + size > s.stored) return !(s.refused = true);
    const qsizetype headBytes = s.SaltBytes() + kCheckBytes;
    qsizetype at = 0;
    if (s.taken < headBytes) {
        const qsizetype part = std::min(size, headBytes - qsizetype(s.taken));
        s.head.append(stored, part);
        at = part;
        if (s.head.size() == headBytes && !s.TakeKeys()) return !(s.refused = true);
    }
    const qsizetype dataUntil = std::clamp<qsizetype>(qsizetype(s.DataEnd() - s.taken), at, size);
    if (dataUntil > at && !s.Decrypt(bytes + at, dataUntil - at, plain)) return !(s.refused = true);
    s.code.append(stored + dataUntil, size - dataUntil);
    s.taken += size;
    return true;
}

bool WinZipAesDecryption::CodeHolds() const {
    const State& s = *state_;
    if (s.refused || !s.mac || s.taken != s.stored || s.code.size() != kCodeBytes) return false;
    unsigned char code[kShaDigest];
    s.mac->Finish(s.running, code);
    return CRYPTO_memcmp(code, s.code.constData(), kCodeBytes) == 0;
}

bool WinZipAesCodeHolds(const QByteArray& raw, int keyBytes, const QByteArray& password) {
    WinZipAesDecryption decryption(keyBytes, password, raw.size());
    QByteArray plain;
    return decryption.Feed(raw.constData(), raw.size(), plain) && decryption.CodeHolds();
}

}  // namespace pf
