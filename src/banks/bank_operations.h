#pragma once
// What the bank windows do to the library, as procedures that run without a
// window (the practice plans, the exchange files and the tests call them too):
// creating, renaming and deleting banks, deleting a drill, counting the drills
// filed under a category.
#include <QString>
#include <cstdint>

namespace pf {

// Bank names are kept to their first 25 characters.
constexpr int kBankNameLength = 25;

// The row a new bank takes: the first deleted row, else a new last row; 0
// when the table has no room left (the refusal is then in `refusal`).
int16_t NewBankRow(QString* refusal = nullptr);
// The first folder number after gLastDBNum whose folder does not exist.
int16_t NextBankFolderNumber();

// True when another bank than `except` carries the name, compared without
// regard to case.
bool BankNameTaken(const QString& name, int except = 0);

// Creates an ordinary bank with the name (first 25 characters): its folder,
// its empty catalogue, the all-banks catalogue. Answers the new row, or 0 with
// the reason in `refusal` (name taken, table full, a catalogue that could not
// be written, as on a full disk: then the tables, the folders and the
// all-banks catalogue are as they were). With a collection number the bank is
// an empty drill collection of that number.
int16_t CreateBank(const QString& name, QString* refusal = nullptr, int16_t collectionNumber = 0);
// The same, a catalogue that cannot be written raising its error (61 on a
// full disk) with the library as it was.
int16_t CreateBankOrRaise(const QString& name, QString* refusal, int16_t collectionNumber);
// Renames an ordinary bank; a drill collection, a name another bank carries,
// or an all-banks catalogue that cannot be written is refused with the reason,
// the bank keeping its name.
bool RenameBank(int16_t bank, const QString& name, QString* refusal = nullptr);
// True when the bank may be deleted: a drill collection, or an ordinary bank
// while another ordinary bank remains.
bool BankDeletable(int16_t bank);
// Deletes the bank: its row is emptied and the all-banks catalogue written
// first, then the files of its folder and the folder go. False, with the
// reason in `refusal` and the bank as it was, when the catalogue could not be
// written.
bool DeleteBank(int16_t bank, QString* refusal = nullptr);
// The same, a catalogue that cannot be written raising its error.
void DeleteBankOrRaise(int16_t bank);

// Deletes drill `row` of the bank: the rows after it move up, both catalogues
// are rewritten, and then the drill file goes, unless another row still names
// it. The bank becomes the current bank (its index read again first).
// Answers false (nothing changed) for a drill collection or a bank whose
// catalogue could not be read whole.
bool DeleteBankDrill(int16_t bank, int16_t row);

// The drills filed under category #1 n and category #2 m in every named bank,
// drill collections and their special-section drills included. `complete` is
// false when a bank's catalogue could not be read.
int CountDrillsUnder(int16_t category1, int16_t category2, bool& complete);

// A library without a catalogue starts with one empty bank.
void StartNewLibrary();

}  // namespace pf
