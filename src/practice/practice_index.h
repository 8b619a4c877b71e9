#pragma once
// The practice index practFil.tth: the saved practices with their file, the
// date and time of their last save and their number of drills.
#include "model/practice_tables.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace pf {

inline const QString kPracticeIndexVersion = QStringLiteral("4.17");

// Reads the index into gPractList, gPracticeCount and gNextPractNum and
// converts the dates of an index older than 4.01 (rewriting it). A file that
// cannot be opened, or one of a newer version, gets the reading-error message
// (Cancel ends the program); a missing one leaves the table as it was, a newer
// one empties it and is never written over (PracticeIndexWritable). A damaged
// one (its lines do not hold together as CheckPracticeIndex asks, or an entry
// names a file that is gone) lists every practice it still can
// (index_recovery.h), is kept aside as practFil-<date>.damaged and replaced by
// a sound index at once, or at the next write when it cannot be written now;
// the user is told which.
void PractReadFileInfo();
// Writes the index from the table, atomically, keeping a damaged index the
// last read found aside first; a failure raises a run-time error (and leaves
// the file on disk as it was), as does an index of a newer version on disk.
void PractWriteFileInfo();
// False while the index on disk is the newer one the last read refused, as it
// stood then: the practices it names stay listed there.
bool PracticeIndexWritable();
// Writes the index from the table in place of whatever stands on disk, a
// damaged index too (a restore replaces the practice plans).
void PractReplaceFileInfo();
// True when the last PractReadFileInfo read the index to its end, or put a
// sound one in place of a damaged one.
bool PracticeIndexReadWhole();
// Moves the practice files of the program folder that the index does not name
// into the Recovered folder (only after the index was read whole); answers how
// many were moved.
int MoveUnlistedPracticeFiles();

// An index, from its bytes, as a restore asks it to be before it replaces the
// practice plans: every line of it there, as PractReadFileInfo reads it, and
// laid out as the program writes it: a version no newer than this one's, the
// empty line, whole numbers for the count and the counter, five lines a
// practice, each naming a practice file no other practice names, and nothing
// after the last practice. Answers "" or what is wrong, in the current language.
QString CheckPracticeIndex(const QByteArray& bytes);

// A row of an older index in the forms a save writes it in: its date as
// yyyy/mm/dd (as an index older than 4.01 is read), its number of drills with
// the blank before it; a cell that does not read as such stays as it is.
PractListRow IndexRowAsSaved(const PractListRow& row);
// The index text of the table as of `when`.
QString ComposePracticeIndex(const QDateTime& when);
// The date of an index older than 4.01, in the form yyyy/mm/dd; the text as it
// stands when it does not read as a date.
QString ConvertIndexDate(const QString& stored);
// Column 3 and 4 of an index row for a save at `when`.
QString IndexDate(const QDateTime& when);
QString IndexTime(const QDateTime& when);


// Writes a text file UTF-8 with CR LF as given, to a temporary file beside it
// renamed over the old one; a failure raises a run-time error and leaves the
// old file whole.
void WriteTextFileAtomically(const QString& path, const QString& text);

}  // namespace pf
