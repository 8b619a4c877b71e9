#pragma once
// The AE-2 form of WinZip AES, as other zip tools write it: an archive the
// program wrote (AE-1, CRC kept) rewritten in place with vendor version 2 in
// each entry's AES extra field (0x9901) and the CRC set to 0, in the local
// headers and in the central directory alike.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace pf::test {

namespace ae2 {
inline quint32 U32(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
inline quint16 U16(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}
inline void Put(QByteArray& b, qsizetype at, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = char((value >> (8 * i)) & 0xFF);
}
// Marks the AES extra field among the `length` bytes at `at`; false when there is none.
inline bool MarkAe2(QByteArray& b, qsizetype at, int length) {
    for (qsizetype e = at; e + 4 <= at + length; e += 4 + U16(b, e + 2))
        if (U16(b, e) == 0x9901) {
            Put(b, e + 4, 2, 2);
            return true;
        }
    return false;
}
}  // namespace ae2

// False when the file is not such an archive (no AES entry, or zip64).
inline bool RewriteAsAe2(const QString& path) {
    using namespace ae2;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    QByteArray b = file.readAll();
    const qsizetype end = b.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0) return false;
    qsizetype at = U32(b, end + 16);
    for (int k = 0, count = U16(b, end + 10); k < count; ++k) {
        if (U32(b, at) != 0x02014b50u) return false;
        const int name = U16(b, at + 28), extra = U16(b, at + 30), comment = U16(b, at + 32);
        const qsizetype local = U32(b, at + 42);
        if (!MarkAe2(b, at + 46 + name, extra)) return false;
        Put(b, at + 16, 0, 4);
        if (U32(b, local) != 0x04034b50u) return false;
        if (!MarkAe2(b, local + 30 + U16(b, local + 26), U16(b, local + 28))) return false;
        Put(b, local + 14, 0, 4);
        at += 46 + name + extra + comment;
    }
    return file.seek(0) && file.write(b) == b.size();
}

}  // namespace pf::test
