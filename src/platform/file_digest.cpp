/*
 * Feeds a file block by block to OpenSSL's SHA-256, so the memory used does not grow with the
 * file.
 */
#include "platform/file_digest.h"

#include <QFile>

#include <openssl/evp.h>

namespace pf {

QByteArray FileSha256(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    EVP_MD_CTX* hash = EVP_MD_CTX_new();
    bool read = hash && EVP_DigestInit_ex(hash, EVP_sha256(), nullptr) == 1;
    char buffer[65536];
    // Zero bytes mark the end; a negative count is a read error and clears the flag, so a partial
    // digest is not answered.
    for (qint64 got; read && (got = file.read(buffer, sizeof buffer)) != 0;)
        read = got > 0 && EVP_DigestUpdate(hash, buffer, size_t(got)) == 1;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestBytes = 0;
    read = read && EVP_DigestFinal_ex(hash, digest, &digestBytes) == 1;
    EVP_MD_CTX_free(hash);
    return read ? QByteArray(reinterpret_cast<const char*>(digest), int(digestBytes)).toHex() : QByteArray();
}

}  // namespace pf
