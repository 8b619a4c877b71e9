#pragma once
// Stand-in for the drill banks until they are built: the bank globals start-up
// and the error report use, and the catalogue services start-up calls, doing the
// least that keeps start-up going (one bank, no drills).
#include <QString>
#include <cstdint>
#include <vector>

namespace pf::standin {

extern int16_t gCat1Count, gCurrentBank, gMainBank, gDrillCount, gDrillCapacity, gDBCount;
extern int16_t gDBListReady;
extern std::vector<QString> gBankNames;  // gBanks column 2 by bank number, "" for a deleted bank
extern std::vector<std::vector<QString>> gCategories;  // 0..201 x 0..201
extern std::vector<std::vector<QString>> gDrillIndex;  // 0..1000 x 0..6
void CreateBankTables();

void GetDbAllInfo();
void GetDBDrillInfo(int16_t bank, int16_t record);
void UpdateDBCombo();
void ConvertDBtoV4(int16_t sourceMode, int16_t convertDrills, int16_t convertPractices);
void OuvrirDrill();

}  // namespace pf::standin
