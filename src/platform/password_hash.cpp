/*
 * Turns a password into one line of text for keeping and checks typed text against it later.
 * Making and checking both go through Derive, so the same password, salt and count give the same
 * digest. Parse alone decides whether a stored value is a verifier, and the check and the
 * conversion for storage both branch on its answer. A failed derivation comes back empty, which
 * SameBytes refuses, so it cannot count as a match.
 */
#include "platform/password_hash.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace pf {

namespace {

constexpr char kScheme[] = "pbkdf2-sha256";
constexpr int kIterations = 210000;  // the usual recommendation for PBKDF2-HMAC-SHA-256
constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;
// Bounds on a count read from stored text; the upper one caps the time a check can take.
// kIterations must stay between them, or Parse would turn down newly made verifiers.
constexpr int kMinIterations = 1000, kMaxIterations = 10000000;

QByteArray Derive(const QByteArray& password, const QByteArray& salt, int iterations) {
    QByteArray digest(kDigestBytes, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                                     reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                                     iterations, EVP_sha256(), kDigestBytes,
                                     reinterpret_cast<unsigned char*>(digest.data()));
    return ok == 1 ? digest : QByteArray();
}

bool SameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size() || a.isEmpty()) return false;
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

struct Parsed {
    int iterations = 0;
    QByteArray salt, digest;
};

bool Parse(const QString& text, Parsed& out) {
    const QStringList parts = text.split('$');
    if (parts.size() != 4 || parts[0] != kScheme) return false;
    bool ok = false;
    out.iterations = parts[1].toInt(&ok);
    if (!ok || out.iterations < kMinIterations || out.iterations > kMaxIterations) return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto digest = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // A longer salt is accepted, but the digest must be exactly 32 bytes, the length Derive gives.
    if (!salt || !digest || salt.decoded.size() < kSaltBytes || digest.decoded.size() != kDigestBytes) return false;
    out.salt = salt.decoded;
    out.digest = digest.decoded;
    return true;
}

}  // namespace

QString MakePasswordVerifier(const QString& password) {
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1) return QString();
    const QByteArray digest = Derive(password.toUtf8(), salt, kIterations);
    if (digest.isEmpty()) return QString();
    // Base64 has no '$', so Parse's split finds exactly four parts.
    return QString("%1$%2$%3$%4").arg(kScheme).arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(digest.toBase64()));
}

bool IsPasswordVerifier(const QString& text) {
    Parsed p;
    return Parse(text, p);
}

bool PasswordMatches(const QString& stored, const QString& typed) {
    if (stored.isEmpty()) return false;
    Parsed p;
    if (!Parse(stored, p)) return SameBytes(stored.toUtf8(), typed.toUtf8());
    // The stored count is used, not kIterations, so changing that constant leaves existing
    // verifiers valid.
    return SameBytes(Derive(typed.toUtf8(), p.salt, p.iterations), p.digest);
}

QString VerifierForStorage(const QString& stored) {
    if (stored.isEmpty() || IsPasswordVerifier(stored)) return stored;
    return MakePasswordVerifier(stored);
}

}  // namespace pf
