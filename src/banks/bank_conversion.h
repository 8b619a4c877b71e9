#pragma once
// The single-file drill banks of version 3 (HD.tth) turned into a bank of the
// current layout: one drill file a drill and the two catalogues. The converted
// bank is added to the banks that exist, and its categories join the shared
// category table by name, so no drill of another bank changes category.
#include "model/old_drill_bank.h"

#include <QString>
#include <cstdint>

namespace pf {

// The version-3 bank of the program folder.
QString HDFilePath();

// Where the old drills are: HD.tth in the program folder, a file the user
// picks, or slots 1..gDrillCount of the drill store with their category
// numbers in the category table (an older backup's restore).
enum class OldBankSource { ProgramFile, Picked, Store };
// With convertBank the drills become a new bank; with convertPractices the
// saved practices are read and saved again in the current format; then the
// all-banks catalogue is read again. True when a bank was written. A source
// that cannot be read whole converts nothing.
bool ConvertDBtoV4(OldBankSource source, bool convertBank, bool convertPractices);

// The all-banks catalogue that ConvertOldBackup would write for `bank`, read
// as the start reads it: "" when it reads and holds together, else what is
// wrong, in the current language. The tables are left as they are.
QString CheckConvertedCatalogue(const OldDrillBank& bank);
// The drills and categories of an older text backup, read whole, become a new
// bank; with convertPractices the practices of the index are read and saved
// again in the current format; then the all-banks catalogue is read again.
// True when the bank was written.
bool ConvertOldBackup(const OldDrillBank& bank, bool convertPractices);
// Copies the program folder's *.tth files into BackupV3V4, unless that folder
// exists: what was there before the first conversion stays at hand.
void BackUpProgramFiles();

// Writes the drills of an old bank as a new bank named "Banque originale" /
// "Original drill bank" (made unique among the banks); the new row, 0 when the
// bank table is full.
int16_t SaveDrillsFrom_Pre4(const OldDrillBank& bank);

}  // namespace pf
