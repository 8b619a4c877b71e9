#pragma once
// What the start-up learns of the previous run, and the file the import
// command imports next. The language is in core/language.h, the program's
// folders and file names in core/program_files.h, the busy gate in
// core/busy.h.
#include <QString>
#include <cstdint>

namespace pf {

extern float gLastRunVersion;  // version of the previous run, 0 on a first run

// The file the import command imports next: its content kind (1 drills,
// 2 practice, 3 drill template, 4 practice template, 5 drill collection, 0 none)
// and its path, and whether it waits (a handed-over file, queued by a second
// start, possibly during a review). Written by the import command from the
// import browser's choice and by the hand-off.
struct QueuedImport {
    bool pending = false;
    int16_t kind = 0;
    QString path;
};
extern QueuedImport gQueuedImport;

}  // namespace pf
