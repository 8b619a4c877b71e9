#include "platform/zip_layout.h"

#include <QFile>

#include <algorithm>
#include <functional>

namespace pf {

namespace {

quint32 Read32(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
quint16 Read16(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}
quint64 Read64(const QByteArray& b, qsizetype at) { return Read32(b, at) | quint64(Read32(b, at + 4)) << 32; }

// Calls visit(at) with the offset in `b`, an archive held whole, of each
// record of its central directory in turn; false when `b` is not laid out as
// an archive or a visit answered false.
bool ForEachCentralRecord(const QByteArray& b, const std::function<bool(qsizetype at)>& visit) {
    const qsizetype end = b.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > b.size()) return false;
    quint64 count = Read16(b, end + 10), directory = Read32(b, end + 16);
    if (directory == 0xFFFFFFFFu || count == 0xFFFF) {
        const qsizetype locator = end - 20;
        if (locator < 0 || Read32(b, locator) != 0x07064b50u) return false;
        const quint64 record = Read64(b, locator + 8);
        if (record + 56 > quint64(b.size()) || Read32(b, qsizetype(record)) != 0x06064b50u) return false;
        count = Read64(b, qsizetype(record) + 32);
        directory = Read64(b, qsizetype(record) + 48);
    }
    if (directory > quint64(b.size())) return false;
    qsizetype at = qsizetype(directory);
    for (quint64 k = 0; k < count; ++k) {
        if (at + 46 > b.size() || Read32(b, at) != 0x02014b50u) return false;
        const quint16 nameLength = Read16(b, at + 28), extraLength = Read16(b, at + 30);
        const quint16 commentLength = Read16(b, at + 32);
        if (at + 46 + nameLength + extraLength > b.size() || !visit(at)) return false;
        at += 46 + nameLength + extraLength + commentLength;
    }
    return true;
}

// Where the data of extra field `id` of the central record at `at` starts in
// `b`, and its size; -1 when the record has none.
qsizetype ExtraField(const QByteArray& b, qsizetype at, quint16 id, quint16& size) {
    const qsizetype first = at + 46 + Read16(b, at + 28), end = first + Read16(b, at + 30);
    for (qsizetype e = first; e + 4 <= end; e += 4 + size) {
        size = Read16(b, e + 2);
        if (Read16(b, e) == id) return e + 4 + size <= end ? e + 4 : -1;
    }
    return -1;
}

}  // namespace

bool PutNamesBack(const QString& path, const std::map<QByteArray, QByteArray>& realNames) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    QByteArray b = file.readAll();
    const bool named = ForEachCentralRecord(b, [&](qsizetype at) {
        const quint16 nameLength = Read16(b, at + 28);
        const auto real = realNames.find(b.mid(at + 46, nameLength));
        if (real == realNames.end()) return true;
        quint64 local = Read32(b, at + 42);
        quint16 size = 0;
        const qsizetype zip64 = ExtraField(b, at, 0x0001, size);
        if (local == 0xFFFFFFFFu && zip64 >= 0) {
            // In the zip64 extra field the offset follows the sizes that did not fit.
            qsizetype field = zip64;
            if (Read32(b, at + 24) == 0xFFFFFFFFu) field += 8;
            if (Read32(b, at + 20) == 0xFFFFFFFFu) field += 8;
            if (field + 8 <= zip64 + size) local = Read64(b, field);
        }
        if (local + 30 + nameLength > quint64(b.size()) || Read32(b, qsizetype(local)) != 0x04034b50u ||
            Read16(b, qsizetype(local) + 26) != nameLength)
            return false;
        b.replace(at + 46, nameLength, real->second);
        b.replace(qsizetype(local) + 30, nameLength, real->second);
        // A name beyond ASCII is marked as UTF-8 in both headers.
        if (std::any_of(real->second.begin(), real->second.end(), [](char c) { return uchar(c) >= 0x80; })) {
            b[at + 9] = char(uchar(b[at + 9]) | 0x08);
            b[qsizetype(local) + 7] = char(uchar(b[qsizetype(local) + 7]) | 0x08);
        }
        return true;
    });
    return named && file.seek(0) && file.write(b) == b.size() && file.flush();
}

std::vector<bool> Ae2Entries(const QByteArray& b) {
    std::vector<bool> ae2;
    ForEachCentralRecord(b, [&](qsizetype at) {
        quint16 size = 0;
        const qsizetype aes = ExtraField(b, at, 0x9901, size);
        ae2.push_back(aes >= 0 && size >= 7 && Read16(b, aes) == 2);
        return true;
    });
    return ae2;
}

}  // namespace pf
