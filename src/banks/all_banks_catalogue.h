#pragma once
// The all-banks catalogue PFDBAll.tth of DrillDB: the bank-folder counter, the
// bank table and the category table shared by every bank, one value a line.
//   "4.17", date, time, gLastDBNum, gDBCount, gCat1Count,
//   each category #1 with its categories #2 and "99999" (at most 201 lines),
//   eight lines a bank row.
// DBAutoBack.tth beside it is the copy of the last catalogue read whole.
#include "model/bank_tables.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace pf {

inline const QString kCatalogueVersion = QStringLiteral("4.17");

// A catalogue as read, before it replaces the tables.
struct AllBanksCatalogue {
    double version = 0;
    int16_t lastDBNum = 0;
    int16_t dbCount = 0;
    int16_t cat1Count = 0;
    std::vector<QStringList> categoryLists;  // list i - 1: (i, 0), (i, 1), ... as stored
    std::vector<BankRow> banks;              // rows 1..dbCount at their index
};

// Reads a catalogue's bytes. Answers "" when it can be used, else what is
// wrong with it, in the current language; counts, numbers and folder names are
// checked here, so the tables never receive what they cannot hold.
QString ParseAllBanksCatalogue(const QByteArray& bytes, AllBanksCatalogue& catalogue);
// Whether a catalogue that reads line by line also holds together, as the
// start asks before it uses one: what the program never writes is not there (a
// field of a bank row it leaves empty, a blank line before the end mark of a
// list, a folder counter below a folder in use), and the drills of the banks
// are filed under categories the table names. A name the category table may
// hold is never taken for damage: a category #2 named as its category #1, a
// category #1 named as the count of categories #1.
// `bankCatalogue` gives the bytes of a bank folder's catalogue (false when
// there is none, and the bank is left to its own reader). "" when it holds
// together, else what is wrong.
using BankCatalogueReader = std::function<bool(const QString& folder, QByteArray& bytes)>;
QString CheckCatalogueCoherence(const AllBanksCatalogue& catalogue, const BankCatalogueReader& bankCatalogue);
// The catalogue of a bank folder of DrillDB, as the start reads it.
bool ReadLiveBankCatalogue(const QString& folder, QByteArray& bytes);
// Puts a catalogue read whole into the tables (the category table is written
// over where the file reaches it).
void ApplyAllBanksCatalogue(const AllBanksCatalogue& catalogue);
// The catalogue of the tables as they stand.
QByteArray ComposeAllBanksCatalogue();
// A catalogue's bytes with the bank rows named (1..) emptied, as a deleted
// bank leaves its row; the rest as it stands. Empty when it does not read.
QByteArray CatalogueWithBanksDeleted(const QByteArray& bytes, const std::vector<int>& rows);

QString AllBanksCataloguePath();
QString AllBanksBackupPath();

// Reads PFDBAll.tth into the tables, every line checked for the form its field
// needs, then the whole for holding together: the fields the program leaves
// empty are empty, no category #1 name stands twice, no blank line
// comes before the end mark of a category list, the folder counter
// is not below a folder in use, and the drills of the banks are filed under
// categories the table names. A missing library becomes a new one with one
// empty bank, or, when bank folders are there, the banks they hold listed
// again. A damaged catalogue is kept aside and its last good copy
// (DBAutoBack.tth) read instead, with what the bank folders hold since; one
// that reads but does not hold together gives way only to a copy that does.
// The copy is written only from a catalogue read whole that holds together,
// when it differs. A catalogue of a newer version
// is refused and left as it is: no command writes it while this version runs.
void GetDbAllInfo();
// Writes PFDBAll.tth from the tables, atomically; raises error 75 over a
// newer catalogue.
void WriteDbAllInfo();
// True once the last GetDbAllInfo listed the whole library (read, or put
// together again), so that what no bank names is truly unnamed.
bool LibraryListed();
// False while the catalogue on disk is of a newer version, which no command
// writes over; the text says why.
bool LibraryWritable();
QString LibraryReadOnlyText();

}  // namespace pf
