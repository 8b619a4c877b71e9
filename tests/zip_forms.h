#pragma once
// Archives as other zip tools write them. The AE-2 form of WinZip AES: an
// archive the program wrote (AE-1, CRC kept) rewritten in place with vendor
// version 2 in each entry's AES extra field (0x9901) and the CRC set to 0, in
// the local headers and in the central directory alike. And an archive
// re-packed by 7-Zip, which stores its entries sorted by name.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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

// The entry names of an archive in its order, as 7-Zip lists them.
inline QStringList SevenZipEntries(const QString& archive, const QString& password) {
    QProcess tool;
    tool.start("7z", {"l", "-slt", "-p" + password, archive});
    tool.waitForFinished(60000);
    QStringList names;
    bool listing = false;
    for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("----------")) listing = true;
        if (listing && line.startsWith("Path = ")) names << line.mid(7).trimmed();
    }
    return names;
}

// The archive unpacked by 7-Zip into a folder and packed again in its place
// as 7-Zip packs a folder: entries sorted by name, folders as entries of their
// own, a name met twice kept once; with a password in its AES form (AE-2),
// without one as a plain zip. Answers the entry names in the new order
// (empty when the tool failed).
inline QStringList RepackWithSevenZip(const QString& archive, const QString& password, bool encrypted) {
    QTemporaryDir folder;
    const auto run = [](const QString& in, const QStringList& arguments) {
        QProcess tool;
        tool.setWorkingDirectory(in);
        tool.start("7z", arguments);
        return tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    };
    const QString repacked = folder.path() + "/repacked.zip";
    QDir().mkpath(folder.path() + "/in");
    if (!run(folder.path(), {"x", "-y", "-aoa", "-p" + password, "-o" + folder.path() + "/in", archive})) return {};
    QStringList pack{"a", "-tzip", "-y"};
    if (encrypted) pack << "-mem=AES128" << "-p" + password;
    if (!run(folder.path() + "/in", pack << repacked << "*")) return {};
    QFile::remove(archive);
    if (!QFile::copy(repacked, archive)) return {};
    return SevenZipEntries(archive, password);
}

}  // namespace pf::test
