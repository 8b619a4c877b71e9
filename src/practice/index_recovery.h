#pragma once
// Putting the practice index back together when the one on disk is damaged:
// the entries of it that can be trusted, then the practice files of the
// program folder that none of them names, each listed again from its own
// file, so that no saved practice is left out of the list.
#include <QByteArray>
#include <QString>

namespace pf {

// What a damaged index gave.
struct IndexRecovery {
    int kept = 0;           // entries of the index kept as they stand
    int found = 0;          // practice files listed again from themselves
    bool retitled = false;  // one of those took a provisional or numbered title
};

// Fills gPractList, gPracticeCount and gNextPractNum from the bytes of a
// damaged index and the practice files of the program folder. First, in the
// index's order, the entries as far as the index goes whose five lines are
// there, that name an existing practice file no entry before names, under a
// title no entry before takes (letter case aside). Then, by their numbers, the
// practice files no entry kept names that read as practices, under the title
// each holds (an older one holds none: "Practice <N>"; a taken title gets
// " (2)", " (3)" ...), dated by the file. The counter is never below the
// number of a file listed.
IndexRecovery ListPracticesAgain(const QByteArray& damaged);

// Whether `name` is a practice file's own name and that file is in the
// program folder (letter case aside).
bool PracticeFileThere(const QString& name);

// The first entry of the index in memory whose practice file is not in the
// program folder, as the message of a damaged index words it; "" when every
// entry has its file.
QString EntryWithoutItsFile();

}  // namespace pf
