#pragma once
// Copying and moving one drill between two drill banks, without a window: the
// drill is read whole from its bank into the transfer slots (94 on), named by
// its categories, saved into the other bank (over the drill of the same
// identity there when the user agrees), and for a move only then removed from
// its bank. Drill collections take no drill and give none away by a move.
#include <QString>
#include <cstdint>

namespace pf {

enum class TransferKind { Copy, Move };

enum class TransferOutcome {
    TargetIsCollection,  // refused: the target bank is a drill collection
    SourceIsCollection,  // refused: a move out of a drill collection
    NoSelection,         // no drill chosen in the source list: a beep
    ReadFailed,          // the drill could not be read: nothing saved, both banks as they were
    Declined,            // the user kept the drill of the same identity in the target
    SaveFailed,          // refused, or not written whole (a full disk): both banks as they were
    Done,
};

// The drill being transferred, as the source list showed it.
struct TransferredDrill {
    int16_t row = 0;  // its row in the source bank's drill table; 0 when none is chosen
    QString category1, category2, title;
};

// The identity of drill `row` of the loaded bank: its category names and its
// title without surrounding blanks.
TransferredDrill ListedDrill(int16_t row);

// Transfers the drill from bank `source` into bank `target` (both by number),
// with the refusals and the overwrite question in the user's language; a
// transfer that cannot be written whole (a full disk) leaves both banks as
// they were and says so. The
// notices of the banks it changed go to the other open bank windows and the
// main window (for a copy also after a declined overwrite); the transfer
// window refills its own lists. gCurrentBank is the last bank it loaded.
TransferOutcome TransferDrill(int16_t source, int16_t target, const TransferredDrill& drill, TransferKind kind);

}  // namespace pf
