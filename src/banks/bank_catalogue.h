#pragma once
// The catalogue PFDBInfo.tth of a bank folder: records of 420 bytes, seven
// fields of 60 bytes each, blank-filled.
//   record 1: "4.17", date, time, last drill-file number, "-", "-", "-"
//   record k + 1: drill k: category #1 number, category #2 number, title,
//                 file name PFDR<n>.tth, number of sequences, "-", "-"
// The file is never shortened: records after the drills may remain.
#include "model/bank_tables.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pf {

constexpr int kCatalogueRecordBytes = 420;
using CatalogueRecord = std::array<QString, 7>;

// A record: each field in UTF-8, cut at a character boundary to 60 bytes and
// filled with blanks.
QByteArray ComposeRecord(const CatalogueRecord& fields);
// Record n (from 1) of a catalogue's bytes, each field decoded by itself and
// without its blanks; empty fields beyond the end of the file.
CatalogueRecord ReadRecord(const QByteArray& file, int record);
// The byte length of a field as the catalogue stores it.
int FieldBytes(const QString& text);

// A bank's drill index as its catalogue holds it.
struct BankIndex {
    int32_t lastDrillNum = 0;
    int drillCount = 0;          // from the bank row
    int specialCount = 0;        // special-section drills after the ordinary ones
    std::vector<DrillIndexRow> rows;  // rows 1..drillCount + specialCount at their index
};
// Reads the index of a bank from its catalogue. Answers "" when it can be used,
// else what is wrong with it (current language): a folder or file name that is
// not of the program's own forms, a count or number outside what the tables
// hold, a catalogue cut short. A catalogue that is gone reads as blank rows.
QString ReadBankIndex(int bank, BankIndex& index);
// The drill rows of a catalogue record by record, from drill 1 to the first
// record beyond the end of the file; checked as ReadBankIndex checks them.
struct CatalogueRows {
    int32_t lastDrillNum = 0;
    std::vector<DrillIndexRow> rows;  // drill k at k - 1
};
CatalogueRows ReadCatalogueRows(const QByteArray& file);
// Whether a drill row is one the lists, the reader and the writer can trust.
bool IsUsableDrillRow(const DrillIndexRow& row);
// Writes the catalogue of a bank anew from rows 1..n of `index` (its header
// with index.lastDrillNum); the records after them stay.
void WriteBankIndex(int bank, const BankIndex& index);
// The same from a bank row and the bytes of its catalogue (a backup checks
// the banks it brings before they replace any): a catalogue without the
// records of all its drills is damage.
QString ReadBankIndexFrom(const BankRow& row, const QByteArray& catalogue, BankIndex& index);
// "" when the catalogue's bytes hold the header and the records of `drills`
// drills, else what is wrong (current language).
QString ShorterThanItsRecords(const QByteArray& catalogue, int drills);
QString BankCataloguePath(int bank);

// record 0: reads the whole drill index of the bank into gDrillIndex, gDrillCount
// and gLastDrillNum; record n: reads drill n into row n only. A catalogue that
// cannot be used is reported (once a bank) and leaves an empty index that
// nothing is written into.
void GetDBDrillInfo(int16_t bank, int16_t record);
// The bank becomes the current bank and its whole drill index is read.
void MakeBankCurrent(int16_t bank);
// While one lives, the bank code may work on another bank; however the scope
// ends, the bank to come back to (the one current at its start, unless named)
// is current again with its drill index read.
class BankSwitch {
public:
    BankSwitch();                                 // nothing switched yet
    explicit BankSwitch(int16_t bank);            // bank made current
    BankSwitch(int16_t bank, int16_t backTo);     // bank made current; backTo after
    ~BankSwitch();
    BankSwitch(const BankSwitch&) = delete;
    BankSwitch& operator=(const BankSwitch&) = delete;

private:
    int16_t back_;
};
// mode 0, record 0: writes the header and drill rows 1..gDrillCount; mode 0,
// record n: the header and row n; mode 1: prepares the bank folder (deletes the
// working files Ar*.tth, or creates it) and writes an empty catalogue. The
// file is rewritten whole and atomically. Mode 0 is refused (error 75) for a
// bank whose index was not read whole.
void SaveDBInfo(int16_t bank, int16_t record, int16_t mode, int32_t lastNumber);
// Writes the header and drill rows 1..lastRow (at most the index's last) of
// the bank's catalogue, rewritten whole and atomically; refused as mode 0 is.
void SaveDrillRows(int16_t bank, int lastRow, int32_t lastNumber);
// True when the drills of the bank may be written: its index is the one in
// memory and was read whole.
bool BankIndexWritable(int bank);
// Forgets which damaged banks were reported, so the next read reports again.
void ForgetReportedBanks();

}  // namespace pf
