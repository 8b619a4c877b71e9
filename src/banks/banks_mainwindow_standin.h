#pragma once
// Stand-in for the drill banks and the bank transfer windows until they are
// built: the bank count, the catalogue reads, the bank list of the main window
// and the services start-up and the main window call. The bank list, the
// category table and the drill index are the real ones (banks/bank_tables.h);
// the catalogue writers, the default bank and the version-3 conversion are the
// drill model's stand-ins (banks/bank_save_standin.h, bank_conversion_standin.h).
#include "banks/bank_conversion_standin.h"
#include "banks/bank_save_standin.h"
#include "model/bank_tables.h"

#include <QString>
#include <cstdint>

namespace pf {

extern int16_t gDBCount;         // bank rows in use
extern int16_t gDBListReady;
extern int16_t gCategoryDeleted, gDBChanged;
extern int16_t gDrillCapacity;   // drill rows the index can take
extern int16_t gDrillIndexBank;  // bank whose drill list is loaded in gDrillIndex
// The display name of bank k (column 2 of the bank list); "" for a deleted row.
QString BankName(int bank);

// Empties the category table and the drill index (start-up).
void CreateBankTables();
// Reads the all-banks catalogue; keeps a copy of it first (DBAutoBack.tth).
// Without a named bank, bank 1 is "My drills".
void GetDbAllInfo();
// Loads the bank's drill list: here only its drill count (column 4).
void GetDBDrillInfo(int16_t bank, int16_t record);
void UpdateDBCombo();
void OuvrirDrill();
void EditCategories();
void ShowDeleteDrillForm();
void ShowDBChange();
void ShowDrillDBTransfer();
void ShowCreatePackage();

}  // namespace pf
