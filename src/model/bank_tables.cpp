#include "model/bank_tables.h"

namespace pf {

std::array<std::array<QString, kBankCols>, kMaxBanks + 1> gBanks;
std::array<std::array<QString, kMaxCategories + 2>, kMaxCategories + 2> gCategories;
std::array<std::array<QString, kDrillIndexCols>, kMaxDrills + 1> gDrillIndex;
int16_t gCat1Count = 0;
int16_t gDrillCount = 0;
int16_t gCurrentBank = 1;
int16_t gMainBank = 1;

}  // namespace pf
