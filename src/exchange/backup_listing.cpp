/*
 * Turns the backup files of a folder into rows of the restore list and reads a chosen row back.
 * Each path is described by opening the file, as an old text backup or as an archive with a
 * header, and the description is then laid out in fixed-width columns. A file that cannot be read
 * still gets a row, marked invalid and with zero counts. The record number at the end of the row
 * is the link back to the entry.
 */
#include "exchange/backup_listing.h"

#include "banks/drill_list_rows.h"
#include "core/language.h"
#include "exchange/backup_archive.h"
#include "exchange/old_text_backup.h"
#include "model/number_text.h"
#include "practice/practice_text.h"

#include <QDir>
#include <QFileInfo>

namespace pf {

QStringList BackupFilesOf(const QString& folder) {
    QDir dir(folder);
    // QDir matches name filters without regard to case unless told otherwise, so "A.PFA" is listed
    // too.
    dir.setNameFilters({"*.pfa"});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList paths;
    for (const QString& name : dir.entryList()) paths << dir.filePath(name);
    return paths;
}

BackupFileEntry DescribeBackupFile(const QString& path) {
    BackupFileEntry entry;
    entry.path = path;
    if (IsOldTextBackup(path)) {
        const OldBackupSummary summary = ReadOldBackupSummary(path);
        entry.readable = summary.readable;
        if (entry.readable) {
            entry.banks = summary.drills;
            entry.practices = summary.practices;
        }
    } else {
        QString header, date;
        float version = 0;
        try {
            entry.readable = ReadExchangeHeader(path, header);
            if (entry.readable) GetBackFileInfo(header, version, entry.banks, entry.practices, date);
        } catch (const std::exception&) {
            // Counts may already have been filled in when the exception came, so they are zeroed
            // again along with the flag.
            entry.readable = false;
            entry.banks = entry.practices = 0;
        }
    }
    if (entry.readable) {
        const QFileInfo info(path);
        // Some file systems record no creation time; the last modification then stands in for it.
        entry.created = (info.birthTime().isValid() ? info.birthTime() : info.lastModified()).date();
    }
    return entry;
}

QString BackupLabel(bool readable) {
    return readable ? Tr(" Archive  ", " Backup   ") : Tr("Non valide", " Invalid  ");
}

QString BackupListRow(const BackupFileEntry& entry, int record) {
    const QString name = QFileInfo(entry.path).fileName();
    const QString date = entry.readable && entry.created.isValid() ? FileDate(QDateTime(entry.created, QTime())) : QString();
    // An invalid file has no date: its blanks keep the columns after it in place.
    return PadTo(name.left(name.size() - 4), 35) + PadTo(date, 10) + "  " + BackupLabel(entry.readable) + "  " +
           PadTo(NumText(int(entry.banks)), 15) + NumText(int(entry.practices)) + QString(50, ' ') +
           NumText(record);
}

// The 50 blanks before the number keep the practice count out of these six characters: record 12
// gives "    12", trimmed to 12. A number of more than six digits would lose its leading ones.
int BackupRecordOfRow(const QString& row) { return int(ReadNumber(row.right(6).trimmed())); }

}  // namespace pf
