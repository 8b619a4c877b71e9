#pragma once
// Drill banks of the versions before 4: one text file (HD.tth by default) that
// holds the bank's category table and every drill, one sheet each. Only the
// conversion of old banks reads them; nothing writes this format any more.
#include "model/drill_store.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pf {

// One drill of an old bank, in the columns of the drill store's slot tables.
using OldBankDrill = SlotRecord;

constexpr int kOldCategorySize = 202;  // the category table is 202 x 202

struct OldDrillBank {
    float version = 0;
    int16_t drillCount = 0;   // N, as the file gives it
    int16_t cat1Count = 0;    // C
    // (k, 0) category #1 number k, (k, j) its category #2 number j, "99999" ends a list.
    std::vector<std::array<QString, kOldCategorySize>> categories =
        std::vector<std::array<QString, kOldCategorySize>>(kOldCategorySize);
    std::vector<OldBankDrill> drills;  // drills[d - 1] is drill d
    QString lastSurfacePicture;        // item 5 of the last drill read (the reader's slot 0)
};

// Reads a bank file of any format before 4 (3.1 and later, or the older layout).
// True when the whole file was read. On a failure the reading message is shown
// (OK returns false with what was read so far, Cancel ends the program) — the
// conversion then writes nothing.
bool GetDrills_Pre4(const QString& path, OldDrillBank& bank);
// The older layout (format below 3.1); called by GetDrills_Pre4.
bool GetDrillsPre3_1(const QString& path, OldDrillBank& bank);

}  // namespace pf

namespace pf {
// Puts a drill read from an old bank into a slot of the drill store (its
// sheet, drawing and texts; the other items of the slot are emptied first).
void LoadOldDrillIntoSlot(const OldBankDrill& drill, int16_t slot);
}  // namespace pf
