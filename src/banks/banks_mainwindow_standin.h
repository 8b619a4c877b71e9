#pragma once
// Stand-in for the drill banks and the bank transfer windows until they are
// built: the bank table, the drill list of the current bank and the services
// the main window calls.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace pf {

extern QStringList gBankNames;     // row k-1 = column 2 of bank k; "" for a deleted row
extern QList<int> gBankDrillCounts; // drills of each bank
extern int16_t gDBCount, gCurrentBank, gMainBank, gDBListReady, gCategoryDeleted, gDBChanged;
extern int16_t gDrillIndexBank;    // bank whose drill list is loaded in gDrillIndex
inline QString BankName(int bank) { return gBankNames.value(bank - 1); }
int DrillCountOfCurrentBank();

void GetDBDrillInfo(int16_t bank, int16_t record);
void GetDbAllInfo();
void WriteDbAllInfo();
void ChangeDefaultDB();
void UpdateDBCombo();
void OuvrirDrill();
void EditCategories();
void ShowDeleteDrillForm();
void ShowDBChange();
// False when the user cancelled the file dialog (nothing was converted).
bool ConvertDBtoV4(int16_t askFile, int16_t convertBank, int16_t convertPractices);
void ShowDrillDBTransfer();
void ShowCreatePackage();

}  // namespace pf
