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
// Puts a catalogue read whole into the tables (the category table is written
// over where the file reaches it).
void ApplyAllBanksCatalogue(const AllBanksCatalogue& catalogue);
// The catalogue of the tables as they stand.
QByteArray ComposeAllBanksCatalogue();

QString AllBanksCataloguePath();
QString AllBanksBackupPath();

// Reads PFDBAll.tth into the tables. A missing library becomes a new one with
// one empty bank; a damaged catalogue is kept aside and its last good copy
// (DBAutoBack.tth) read instead, with a message; the copy is made only from a
// catalogue read without error.
void GetDbAllInfo();
// Writes PFDBAll.tth from the tables, atomically.
void WriteDbAllInfo();

}  // namespace pf
