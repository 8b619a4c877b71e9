#pragma once
// The backup archive (*.pfa): a container whose header says how many drill
// banks and practice plans it holds, followed by the library's files as they
// lie on disk:
//   "data": "BackupVer=4@?@NumOfDBs=" b "@?@NumOfPracts=" p "@?@ProgVerNum=4.17@?@Date=..@?@Time=..@?@"
//   DBAutoBack.tth, PFDBAll.tth, per named bank PFDB<n>Fld/PFDBInfo.tth and the
//   drill files its catalogue lists (when b is not 0); practFil.tth and the
//   practice files it lists, in its order (when p is not 0).
// A restore checks every member's name, type and kind against the header and
// reads the backup's catalogues and index before it unpacks any, takes only
// the members they name into a staging folder, each within the size a file of
// its kind can have and read as what it is, checks that they make a whole
// library of the counts the header announces, and only then puts them in place
// of the files they replace, all of them or none, even across a kill
// (restore_commit.h).
#include "exchange/exchange_archive.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

namespace pf {

constexpr float kBackupVersion = 4.f;

enum class BackupChoice { DrillsAndPractices = 0, DrillsOnly = 1, PracticesOnly = 2 };

QString ComposeBackupHeader(int16_t banks, int16_t practices, const QDateTime& when);
// "BackupVer=" (4 when its "@?@" is missing), "NumOfDBs=", "NumOfPracts="
// (0) and "Date=" ("") of a backup header. A header without one of the four
// keys is no backup header: raises a run-time error (the callers' reading error).
void GetBackFileInfo(const QString& header, float& version, int16_t& banks, int16_t& practices, QString& date);

// Where a library lies: its drill-bank folder and its program folder.
struct LibraryFolders {
    QString drillDB;
    QString program;
};
LibraryFolders LiveLibrary();

// The files of a library that a backup carries, in the archive's order.
struct LibraryContent {
    int16_t banks = 0;      // named banks of the all-banks catalogue
    int16_t practices = 0;  // practices of the practice index
    std::vector<ArchiveMember> drillMembers;     // names relative to the drill-bank folder
    std::vector<ArchiveMember> practiceMembers;  // names relative to the program folder
    // What a restore leaves out: the banks of the all-banks catalogue (their
    // rows) whose catalogue cannot be read whole, each with its folder and
    // why, in the current language.
    struct LeftOutBank {
        int row = 0;
        QString folder, why;
    };
    std::vector<LeftOutBank> leftOut;
};
// Gathers the banks (withBanks) and the practices (withPractices) of the
// library in `folders`: the catalogues must read, and every file they list
// must be there. A library without a catalogue or an index holds no bank or
// no practice, unless `required`, when that is what is wrong. Answers "" or
// what is missing or damaged, in the current language.
QString CollectLibrary(const LibraryFolders& folders, bool withBanks, bool withPractices, bool required,
                       LibraryContent& content);

// Writes a backup of the library as it lies on disk. Answers "" when the
// archive is complete, else what failed (nothing is then written).
QString WriteBackupFile(const QString& target, BackupChoice choice, LibraryContent* written = nullptr);

// What a restore of an archive did: whether the library changed (all of the
// archive is then in place), its counts, or the message that refused it.
struct RestoreOutcome {
    bool changed = false;
    QString refusal;
    QString note;  // what the user is told of a restore done: the banks left out, the members passed over
    int16_t banks = 0, practices = 0;
};
// The progress title of a restore: the two counts, each behind one blank.
QString RestoreProgressTitle(int16_t banks, int16_t practices);
// Restores the archive over the live library: the members its catalogues and
// practice index name, the others passed over. Nothing is changed unless they
// were all read, checked as what they are (each catalogue and the index as
// the start reads them, each drill and practice file as it is opened) and put
// in place; a bank of the backup whose catalogue cannot be read whole is
// left out and named, the rest restored; a backup whose members would not fit on the disk with a margin is
// refused as a full disk ("Disk full") before any is unpacked, an archive that
// holds no bank and no practice as having nothing to restore.
RestoreOutcome RestoreBackupArchive(const QString& path);

}  // namespace pf
