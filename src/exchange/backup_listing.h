#pragma once
// The restore list's description of the backup files of a folder: whether a
// file reads as a backup (an archive whose header holds the backup items, or
// an older text backup of a known kind) and how many banks and practices it
// holds; and the row that shows it.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace pf {

struct BackupFileEntry {
    QString path;
    bool readable = false;
    QDate created;  // the file's creation date; shown for a readable file only
    int16_t banks = 0, practices = 0;
};

// The "*.pfa" files of a folder, in alphabetical order.
QStringList BackupFilesOf(const QString& folder);
BackupFileEntry DescribeBackupFile(const QString& path);
// name without its extension padded to 35, date, two blanks, the content
// label, two blanks, the banks (leading blank) padded to 15, the practices
// (leading blank), 50 blanks, the record number (leading blank).
QString BackupListRow(const BackupFileEntry& entry, int record);
// The record number of a row: its last six characters.
int BackupRecordOfRow(const QString& row);
// The ten-character content labels.
QString BackupLabel(bool readable);

}  // namespace pf
