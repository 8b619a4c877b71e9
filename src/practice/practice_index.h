#pragma once
// The practice index practFil.tth: the saved practices with their file, the
// date and time of their last save and their number of drills.
#include "model/practice_tables.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace pf {

inline const QString kPracticeIndexVersion = QStringLiteral("4.17");

// Reads the index into gPractList, gPracticeCount and gNextPractNum, drops the
// entries whose practice file is missing and converts the dates of an index
// older than 4.01 (rewriting it). A file that cannot be read, or whose lines
// do not hold together as CheckPracticeIndex asks, gets the reading-error
// message (Cancel ends the program); a missing one leaves the table as it
// was, a damaged one empties it and is never written over (PracticeIndexWritable).
void PractReadFileInfo();
// Writes the index from the table, atomically; a failure raises a run-time
// error, as does an index on disk that was refused as damaged.
void PractWriteFileInfo();
// False while the index on disk is the one the last read refused as damaged,
// as it stood then: the practices it names stay listed there until it is
// mended or replaced.
bool PracticeIndexWritable();
// Writes the index from the table in place of whatever stands on disk, a
// damaged index too (a restore replaces the practice plans).
void PractReplaceFileInfo();
// True when the last PractReadFileInfo read the index to its end.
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
