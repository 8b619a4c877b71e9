#pragma once
// The bytes of an archive as the zip format lays them out, read and patched
// where libzip gives no way: its central directory's records and their extra
// fields.
#include <QByteArray>
#include <QString>

#include <map>
#include <vector>

namespace pf {

// Writes the real names over the stand-ins, in the central directory and in
// each entry's local header. False when the file is not laid out as expected.
bool PutNamesBack(const QString& path, const std::map<QByteArray, QByteArray>& realNames);

// Which entries, in the central directory's order, are in the AE-2 form of
// WinZip AES (vendor version 2 in their 0x9901 extra field), of an archive
// held whole.
std::vector<bool> Ae2Entries(const QByteArray& b);

}  // namespace pf
