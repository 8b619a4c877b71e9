#pragma once
// A command that changes several files of the drill library (a collection
// installed, a drill copied or moved between banks, the category table, a
// bank created, renamed or deleted) kept whole or undone. While a
// LibraryChange lives, the files of the drill library are noted as they
// change (FileUndo) and its tables are kept as they were when it began. Done()
// keeps what the command did; Undo(), and the end of a LibraryChange that is
// not Done, gives the library back as it was: its files, the bank and category
// tables, the drill index, the current and the main bank; the bank windows,
// the bank list and the drill-collection menu are told of the banks that
// change again. One at a time: one begun inside another leaves the keeping to
// the outer one.
#include "core/run_time_error.h"
#include "model/bank_tables.h"
#include "platform/file_undo.h"

#include <QString>
#include <memory>
#include <vector>

namespace pf {

class LibraryChange {
public:
    LibraryChange();
    ~LibraryChange();
    LibraryChange(const LibraryChange&) = delete;
    LibraryChange& operator=(const LibraryChange&) = delete;

    void Done();
    void Undo();

private:
    struct Tables;
    FileUndo files_;
    std::unique_ptr<Tables> before_;  // null once done or undone, and in an inner change
};

// What a command undone on a full or read-only disk says: "<what> (61 Disk
// full: <file>). Rien n'a été changé." in the user's language, `french` and
// `english` saying what could not be done.
QString NotDoneText(const QString& french, const QString& english, const RunTimeError& error);

}  // namespace pf
