#pragma once
// The drill library in memory: the bank table, the drill index of the bank
// being worked on and the category table shared by every bank, with their
// counters. The bank code (src/banks/) fills them from the catalogues and
// writes them back; the drill files read them.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace pf {

// DrillBank: columns 1..8 of a bank row; an empty name marks a deleted bank.
constexpr int kBankCols = 9;
enum DrillBankCol : int {
    kBankFolder = 1, kBankName = 2, kBankSpecialCount = 3, kBankDrillCount = 4, kBankCollectionNo = 5,
    kBankReserved = 6,  // columns 6 to 8: kept as read, never filled by the program
};
// Rows for banks added during a run, after those the catalogue holds.
constexpr int kBankSpareRows = 100;
// Bank lists carry the bank number in their last three characters.
constexpr int kMaxBankRows = 999;

// DrillIndexRow: columns 1..5 of a drill row.
constexpr int kDrillIndexCols = 7;
enum DrillIndexCol : int {
    kIndexCategory1 = 1, kIndexCategory2 = 2, kIndexTitle = 3, kIndexFileName = 4, kIndexSequences = 5,
};
// Rows for drills added before the index is read again.
constexpr int kDrillSpareRows = 1000;
// Drill lists carry the drill number in their last four characters.
constexpr int kMaxDrillRows = 9999;
// Highest drill-file number a bank hands out (an unsigned 16-bit counter).
constexpr int32_t kMaxDrillFileNumber = 65535;
// The catalogue's fields are 60 bytes wide.
constexpr int kCatalogueFieldBytes = 60;

// CategoryTable: (i, 0) names category #1 number i, (i, j) category #2 number j
// under it; "99999" ends each list. Numbers 1..200 at each level.
constexpr int kMaxCategories = 200;
inline const QString kCategoryEnd = QStringLiteral("99999");

using BankRow = std::array<QString, kBankCols>;
using DrillIndexRow = std::array<QString, kDrillIndexCols>;

extern std::vector<BankRow> gBanks;              // rows 0..gDBCount + 100
extern std::vector<DrillIndexRow> gDrillIndex;   // rows 0..gDrillCount + 1000
extern std::array<std::array<QString, kMaxCategories + 2>, kMaxCategories + 2> gCategories;

extern int16_t gDBCount;       // bank rows in use, deleted rows included
// Read these two directly; change them through SelectBank and ChooseMainBank.
extern int16_t gCurrentBank;   // the bank whose drills are in gDrillIndex
extern int16_t gMainBank;      // the main window's bank (preference LastUsedDB)
void SelectBank(int16_t bank);
void ChooseMainBank(int16_t bank);
// The bank of the preference LastUsedDB (1 when there is none) becomes current.
void SelectLastUsedBank();
extern int16_t gLastDBNum;     // highest bank-folder number handed out
extern bool gDBListReady;   // once start-up has built the bank list
extern bool gDBChanged;     // set when the current bank changes
extern int16_t gDrillCount;    // ordinary drills of the current bank
extern int32_t gLastDrillNum;  // highest drill-file number of the current bank
extern int16_t gCat1Count;     // category #1 rows in use, emptied ones included
extern bool gCategoryDeleted;  // the category editor changed the table
extern int16_t gDrillCapacity;    // highest row of gDrillIndex
// The bank whose index was read whole from its catalogue; 0 when the last read
// was refused, so nothing is written into that bank.
extern int16_t gDrillIndexBank;
// The bank windows open: each -1 while that window is open, else 0.
struct BankFormsOpen {
    int16_t DeleteDrill = 0, DBChange = 0, DrillDBTransfer = 0, ExportList = 0;
};
extern BankFormsOpen gBankFormsOpen;

// Empty tables of a new start: no bank, no category, an empty drill index.
void CreateBankTables();
void CreateDrillIndex(int drillCount);
// Makes room in the index, its rows kept, for `drills` drills and the spare
// rows after them (at most kMaxDrillRows drills).
void ReserveDrillRows(int drills);
void EmptyCategoryTable();

// True for a row of the bank table that is in use (deleted rows included).
bool IsBankRow(int bank);
// The number of drills the bank's row gives, as its catalogue writes it.
void SetBankDrillCount(int bank, const QString& count);
// The display name of a bank; "" for a deleted or missing row.
QString BankName(int bank);
// The names of the banks there are (rows 1..gDBCount with a name), in row order;
// and the first of them, 0 when there is none.
QStringList BankNames();
int16_t FirstBank();
// A bank is an installed drill collection when its collection number is not 0.
bool IsDrillCollection(int bank);
// The category name at (i, j); "" outside the table.
QString CategoryName(int i, int j);
// The names of drill row n of the current bank (categories through the table).
QString DrillCategory1Name(int row);
QString DrillCategory2Name(int row);

// "<prefix><n><suffix>" as a whole (letter case aside), n a decimal number from
// 1 to max without leading zeros.
bool HasNumberedForm(const QString& name, const QString& prefix, const QString& suffix, qint64 max);
// The program's own name forms of a bank folder ("PFDB<n>Fld") and of a drill
// file ("PFDR<n>.tth"); nothing else from a catalogue is used as a path.
bool IsBankFolderName(const QString& name);
bool IsDrillFileName(const QString& name);
QString BankFolderName(int folderNumber);
QString DrillFileName(int32_t fileNumber);
// The folder of a bank and the drill file of a row of the current bank; raise
// error 52 when the catalogue names them in another form.
QString BankFolderPath(int bank);
QString BankDrillFilePath(int bank, int row);

}  // namespace pf
