#pragma once
// The names under which a backup archive holds the library: only these are
// ever written from a backup, so that no entry can reach another file.
//   DrillDB: "DBAutoBack.tth", "PFDBAll.tth", "PFDB<n>Fld/PFDBInfo.tth",
//            "PFDB<n>Fld/PFDR<n>.tth"
//   program folder: "practFil.tth", "PInf<N>.tth"
// Letters compare without regard to case, as on the disks the format comes from.
#include <QString>

#include "model/practice_tables.h"  // IsPracticeFileName

namespace pf {

inline const QString kBankCatalogueCopy = QStringLiteral("DBAutoBack.tth");
inline const QString kAllBanksCatalogue = QStringLiteral("PFDBAll.tth");
inline const QString kBankCatalogue = QStringLiteral("PFDBInfo.tth");
inline const QString kPracticeIndex = QStringLiteral("practFil.tth");

enum class BackupTarget { Refused, DrillFolder, ProgramFolder, Skipped };
// Where an entry of a backup goes: DrillFolder or ProgramFolder for the names
// above; Skipped for a plain name of another kind (a leftover the older
// backups took along); Refused for a name that could lead elsewhere: empty,
// absolute, with a drive, a backslash, "." or ".." parts, or more folders.
BackupTarget BackupEntryTarget(const QString& name);

// What an entry of one of the names above is, and so how large it may be.
enum class BackupFileKind { Catalogue, DrillFile, PracticeFile };
BackupFileKind BackupEntryKind(const QString& name);

}  // namespace pf
