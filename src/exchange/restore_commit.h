#pragma once
// Putting the files of a restore in place so that a kill or a power cut at any
// moment leaves the library wholly as it was or wholly as the backup has it.
// Before the first file moves, the record RestoreIntent.tth of the program
// folder names every move: the staged file, the place it goes, where the file
// it replaces is kept aside in the staging folder, and the size and checksum
// of the new file. The record is written whole and synced, and removed once
// every file is in place; the next start finishes or undoes a restore whose
// record it finds, before anything reads the library. The staging folder is
// renamed as that of a whole restore before the record goes, so that a start
// which finds it without a record does not take it for a restore cut short.
#include <QString>
#include <functional>
#include <vector>

namespace pf {

// One file of a restore: where it was staged and where it goes.
struct RestoreMove {
    QString staged;
    QString live;
};

// A new staging folder "RestoreStaging-XXXXXX" of the program folder; raises
// 61 Disk full or 70 Permission denied when none can be made.
QString MakeRestoreStaging();

// Puts the staged files of `staging` in place in their order, each file they
// replace kept aside in `staging`, then removes `staging`. On a failure every
// file is put back as it was and the failure raised as a run-time error (61
// Disk full when the record finds no room). When even that fails the record
// stays, and with it the staging folder, for the next start. The staging
// folder of a failure is otherwise the caller's to remove.
void CommitRestore(const QString& staging, const std::vector<RestoreMove>& moves);

// True while the record of a restore lies in the program folder: a restore
// is being put in place, or one was cut short and its staging folder is needed.
bool RestoreRecordPending();

// What the start found of a restore cut short.
enum class RestoreRecovery {
    None,      // nothing was cut short
    NotDone,   // a staging folder without a record: nothing had moved, the library is as it was
    Finished,  // every file of the backup is in place
    Undone,    // the library is as it was before the restore
    Kept,      // neither could be done, or the record does not read: its files are in Recovered
};
// Finishes or undoes the restore the record names, removes the record and
// every staging folder, and tells the user which it did (nothing for None: no
// staging folder, or only that of a restore which ended whole).
RestoreRecovery FinishInterruptedRestore();

// Test seam: called with the number of each step of CommitRestore as it is
// reached: 0 before the record is written, 1 once it is, then one after each
// file moved (aside or into place), two at the end (the moves synced, the
// record removed), and one once the first file of the staging folder is
// removed. Null (the default) does nothing.
void SetRestoreStepHook(std::function<void(int step)> hook);

}  // namespace pf
