#pragma once
// Backups of the versions before 4.0: one text file, first line "Puckforge -
// Backup", then the kind, the format version, the numbers of drills and of
// practice records, three more lines; one bank's category table; the drills;
// the practice index; the practice records. The restore reads the whole file
// first, then adds its drills as a new bank, and writes its practices and
// their index in place of the practice plans; nothing is written from a file
// that does not read whole.
#include "model/old_drill_bank.h"
#include "model/practice_tables.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace pf {

inline const QString kOldBackupSignature = QStringLiteral("Puckforge - Backup");

// What the file's first five lines say (the restore list shows it).
struct OldBackupSummary {
    bool readable = false;  // the signature, then "BOTH", "DRILL" or "PRACTICE"
    QString kind;
    int16_t drills = 0, practices = 0;
};
// Lines 1 to 5 of a file; readable false when it is no older backup or its
// kind is none of the three.
OldBackupSummary ReadOldBackupSummary(const QString& path);
// True when the file's first line is the signature, compared exactly.
bool IsOldTextBackup(const QString& path);

struct OldBackupPractice {
    PractListRow row;     // title, file name (PInf<N>.tth), date, time, number of drills
    bool present = false; // false for a record "9999": the backup does not hold its text
    QString text;         // the practice text, in a layout the practice loader reads
};

struct OldBackup {
    float version = 0;
    OldDrillBank bank;            // the category table and the drills
    int16_t practiceRecords = 0;  // P
    int16_t nextPracticeNumber = 0;
    std::vector<OldBackupPractice> practices;  // index rows 1..N
};

// Reads the whole file after checking its signature. Answers "" or, in the
// current language, why it cannot be restored (it ends early, a count is
// beyond the format's limits, a practice is named otherwise than PInf<N>.tth).
QString ReadOldBackup(const QString& path, OldBackup& backup);

// What the restore did: whether the library changed (and must be read
// again), and what the user is to be told.
struct OldRestoreOutcome {
    bool changed = false;
    QString message;
};
// RestoreBackup_Pre40: reads the file whole and checks that the catalogue of
// the drill banks it makes would read as the start reads it; then, when it holds practice
// records, writes their practice files and its index; adds its drills and
// categories as a new bank; converts the listed practices to the current format.
OldRestoreOutcome RestoreBackup_Pre40(const QString& path);

}  // namespace pf
