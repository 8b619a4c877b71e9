#pragma once
// Putting the drill library back together from its bank folders when the
// all-banks catalogue could not be used: the drills each bank folder holds are
// listed again from its own catalogue and, where no record names them, from
// the drill files themselves; bank folders no row names are listed as banks
// again. At every start, files that nothing names are moved into the
// Recovered folder of the program folder, so that nothing is written over
// them and nothing is lost.
#include "model/bank_tables.h"

#include <QString>
#include <cstdint>

namespace pf {

// Lists the drills of an ordinary bank again from its folder: every record of
// its catalogue whose drill file is there (the first record to name a file
// wins), then the drill files no record names, read from the files. The
// catalogue and the bank row's count are written when they change; categories
// the table lacks get a provisional name. A bank whose folder is gone is
// deleted. Answers how many drills more the bank lists than before.
int RecoverBankDrills(int16_t bank);

// The catalogues of ordinary banks cut short (shorter than the records their
// bank row counts): each is kept aside in its folder as
// PFDBInfo-<date>.damaged, and its bank's drills are listed again as above,
// from its whole records and the drill files no record names, into a sound
// catalogue; the bank rows are written with their new counts. A drill
// collection's is left to its reader, as is one that cannot be written now.
// Answers what the user is told of them, "" when there was none.
QString MendCutShortCatalogues();

// Bank folders of DrillDB with their catalogue that no bank row names, listed
// again as banks under their folder's name, with their drills as above.
// Answers the number of banks listed again.
int ListBankFoldersAgain();

// True when DrillDB holds a bank folder with a catalogue.
bool BankFoldersPresent();

// The drill row a bank's drill file describes (category numbers, title,
// sequences), read from the file itself; false when it does not read as a drill.
bool DrillRowOfFile(const QString& path, DrillIndexRow& row);

// Moves into the Recovered folder the drill files of each bank that its
// catalogue does not name and the bank folders that no bank row names (only
// banks whose catalogue reads whole); a bank whose catalogue is gone then
// counts no drill. Answers the number of files moved.
int MoveUnlistedDrillFiles();

}  // namespace pf
