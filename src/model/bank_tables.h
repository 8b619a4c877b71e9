#pragma once
// The drill-bank tables that the drill files read and write: the bank list,
// the category table of the active bank and its drill index. The bank code
// fills them from the catalogues.
#include <QString>
#include <array>
#include <cstdint>

namespace pf {

constexpr int kMaxBanks = 100;
constexpr int kBankCols = 6;           // DrillBank: 1 folder name, 2 display name, 4 drill count
constexpr int kMaxCategories = 200;    // CategoryTable: 0..201 x 0..201
constexpr int kMaxDrills = 1000;       // DrillIndexRow list: 0..1000 x 0..6
constexpr int kDrillIndexCols = 7;
inline const QString kCategoryEnd = QStringLiteral("99999");

enum DrillBankCol : int { kBankFolder = 1, kBankName = 2, kBankDrillCount = 4 };
enum DrillIndexCol : int {
    kIndexCategory1 = 1, kIndexCategory2 = 2, kIndexTitle = 3, kIndexFileName = 4, kIndexSequences = 5,
};

extern std::array<std::array<QString, kBankCols>, kMaxBanks + 1> gBanks;
// (i, 0) name of category #1 number i; (i, j) name of category #2 number j
// under it; "99999" ends a list.
extern std::array<std::array<QString, kMaxCategories + 2>, kMaxCategories + 2> gCategories;
extern std::array<std::array<QString, kDrillIndexCols>, kMaxDrills + 1> gDrillIndex;
extern int16_t gCat1Count;
extern int16_t gDrillCount;
extern int16_t gCurrentBank;
extern int16_t gMainBank;

}  // namespace pf
