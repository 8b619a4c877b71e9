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

class TextLines;

// The record readers of the formats before 4, shared by the old banks and the
// older text backups. Counts and lengths are those the file gives, read only
// as far as the file holds them; a record beyond the tables raises error 9, a
// file that ends early error 62.
// C, then C category lists of at most maxLines lines each ended by "99999"; a
// full list without its end mark gets one at maxLines when markLongLists.
void ReadOldCategories(TextLines& in, OldDrillBank& bank, int maxLines, bool markLongLists);
// Sheet rows 1..25: 31 integers, 7 strings (string 4 a long text), 6 rule values.
void ReadOldSheetRows(TextLines& in, OldBankDrill& drill);
// Line records up to their "9999", at most 50, each closed by its own 9999.
// Without markAfterFull (the exchange text form) a 50th record ends the block
// with no "9999" after it.
void ReadOldLineRecords(TextLines& in, OldBankDrill& drill, bool markAfterFull = true);
// The 50 free-hand point texts; a free-hand line whose own text is empty takes
// the next one that holds points.
void ReadOldFreeLineTexts(TextLines& in, OldBankDrill& drill);
// Object records from firstRecord up to their "9999", 21 values each; without
// markAfterFull record 100 ends the block with no "9999" after it.
void ReadOldObjectRecords(TextLines& in, OldBankDrill& drill, int firstRecord, bool markAfterFull = true);
// The 50 object texts, 3 lines each.
void ReadOldObjectTexts(TextLines& in, OldBankDrill& drill);
// The goals of the formats before 2.6 from rink-information items 8 to 11:
// record 1 the left goal, 2 the right (as PlaceGoal places them), 3 and 4 empty.
void PlaceOldGoals(OldBankDrill& drill);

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
