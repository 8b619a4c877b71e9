#pragma once
// One write of a coach's command made to fail, for the harnesses that fail
// the Nth write: the input chooses whether a write fails, which one (the Nth
// the command makes, through the file layer's write fault) and how; after the
// command, whether it fired, on what, and whether the coach must be told.
#include "platform/file_writes.h"

#include <QList>
#include <QString>

#include <functional>

namespace pf::fuzz {

// The write made to fail in the command running now.
struct InjectedFault {
    int at = 0;  // the Nth write, 0 for none
    WriteFault fault = WriteFault::None;
    int count = 0;
    bool fired = false;
    WriteKind kind = WriteKind::File;
    QString path;
};
const InjectedFault& Injected();

// Arms a fault for the next command, or none, from `pick` (0 .. n - 1), with
// one of `faults`. The scratch folder's working copies, which nothing reads
// back, are never failed here: every slot cleared makes one.
void ArmWriteFault(const std::function<int(int)>& pick, const QList<WriteFault>& faults);
// No write fails any more; what failed, as a step's note
// ("[write 2 failed, no room: file DrillDB/PFDBAll.tth]"), empty when none did.
QString DisarmWriteFault();

// The write that failed is one the command must tell: what a coach keeps (a
// file, an archive, a folder, a copy or a rename of the library or of an
// export, all in the program folder), not a working copy, a leftover removed
// or a setting of the settings store (a window's place, the last bank used).
bool FailedWriteMustBeTold();

// The practice index as the next start reads it: told damaged by no message,
// and listing the practices the program lists. The problem, empty when none.
QString PracticesReadAgainProblem();

}  // namespace pf::fuzz
