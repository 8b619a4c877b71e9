#pragma once
// Bringing a drill from the sheet into its drill bank: the sheet's texts and
// formats back into a slot (StoreDisplayedArray), and the drill that starts at
// a slot into the active bank (SaveDrill).
#include <QString>
#include <cstdint>

namespace pf {

// Red, green and blue of a colour (red in the low byte). A system colour (a
// negative value) is taken as the colour it stands for. With `limit` each
// component is at most 255.
void SplitColor(int32_t color, bool limit, int16_t& red, int16_t& green, int16_t& blue);

void StoreDisplayedArray(int16_t slot);
// How a drill is saved.
struct SaveDrillOptions {
    // Show the confirmation first; after the save the bank of the main window's
    // list is the active one again.
    bool confirm = false;
    // A new drill takes row gLastDrillNum + 1 and leaves gDrillCount to the
    // caller, instead of a row appended.
    bool rowAfterLastFile = false;
    // Categories #1 and #2 taken from the first slot of the block first.
    bool categoriesFromFirst = false;
    // A new row even when the bank holds a drill of the same identity: the
    // drills of a collection each get their own, as they were composed.
    bool newRow = false;
};
// Saves the drill that starts at the slot into the active bank. The modified
// flag is cleared only once the drill file holds the drill. True when the
// drill file and the catalogues hold the drill; false when it was refused or
// could not be written (the bank as it was).
bool SaveDrill(int16_t slot, SaveDrillOptions how = {});

// Many drills saved into one bank (a collection import). While a batch lives,
// each drill saved into the bank that was current when it began has its file
// written at once, and the catalogues that name the drills, the notices and
// the lists wait for Commit (or the batch's end): the catalogues are written
// once, after every drill file they name. When they cannot be written, the
// bank is given back as it was before the batch (its new drill files
// removed) and the error raised. One batch at a time: a batch begun inside
// another leaves the saves to the outer one.
class DrillSaveBatch {
public:
    DrillSaveBatch();
    ~DrillSaveBatch();  // commits what is left, an error reported
    DrillSaveBatch(const DrillSaveBatch&) = delete;
    DrillSaveBatch& operator=(const DrillSaveBatch&) = delete;
    void Commit();
    // Gives the bank back as it was before the batch, its new drill files
    // removed; nothing is written.
    void Cancel();

    struct Saves;

private:
    Saves* saves_ = nullptr;
};

}  // namespace pf
