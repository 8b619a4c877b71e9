/*
 * Holds the bank, drill and category tables as text and answers lookups on them by row number, row
 * 0 being left unused for banks and drills. Name lookups give an empty string for a row outside
 * the tables, while the path functions throw instead. A drill row carries only category numbers,
 * which are resolved through the shared category table. Drill lookups read whichever index is
 * loaded, so the index must match the bank being asked about.
 */
#include "model/bank_tables.h"

#include "core/run_time_error.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "model/preference_store.h"
#include "platform/folders.h"

#include <QRegularExpression>

#include <algorithm>

namespace pf {

std::vector<BankRow> gBanks(kBankSpareRows + 1);
std::vector<DrillIndexRow> gDrillIndex(kDrillSpareRows + 1);
std::array<std::array<QString, kMaxCategories + 2>, kMaxCategories + 2> gCategories;

int16_t gDBCount = 0;
int16_t gCurrentBank = 1;
int16_t gMainBank = 1;

// Only the number changes: gDrillIndex keeps its rows until the index of the new bank is loaded.
void SelectBank(int16_t bank) { gCurrentBank = bank; }
void ChooseMainBank(int16_t bank) { gMainBank = bank; }

void SelectLastUsedBank() {
    int16_t bank = gCurrentBank;
    GetOnePref("LastUsedDB", bank, 1);
    SelectBank(bank);
}
int16_t gLastDBNum = 0;
bool gDBListReady = false;
bool gDBChanged = false;
int16_t gDrillCount = 0;
int32_t gLastDrillNum = 0;
int16_t gCat1Count = 0;
bool gCategoryDeleted = false;
int16_t gDrillCapacity = kDrillSpareRows;
int16_t gDrillIndexBank = 0;
BankFormsOpen gBankFormsOpen;

// Drops the rows held so far. For 250 drills it makes 1251 rows, 0 to 1250, and the capacity is
// the last of them, 1250.
void CreateDrillIndex(int drillCount) {
    gDrillIndex.assign(size_t(drillCount + kDrillSpareRows + 1), DrillIndexRow{});
    gDrillCapacity = int16_t(std::min<int>(drillCount + kDrillSpareRows, INT16_MAX));
}

// Only ever grows the index. Requests above 9999 drills are cut to that, so this function asks for
// at most 11000 rows and a capacity of 10999.
void ReserveDrillRows(int drills) {
    const size_t rows = size_t(std::min(drills, kMaxDrillRows) + kDrillSpareRows + 1);
    if (gDrillIndex.size() >= rows) return;
    gDrillIndex.resize(rows);
    gDrillCapacity = int16_t(std::min<size_t>(rows - 1, INT16_MAX));
}

void EmptyCategoryTable() {
    for (auto& row : gCategories) row.fill(QString());
}

// The selected banks and the highest folder and file numbers keep their values.
void CreateBankTables() {
    gBanks.assign(kBankSpareRows + 1, BankRow{});
    gDBCount = 0;
    EmptyCategoryTable();
    gCat1Count = 0;
    CreateDrillIndex(0);
    gDrillCount = 0;
    gDrillIndexBank = 0;
}

bool IsBankRow(int bank) { return bank >= 1 && bank <= gDBCount && bank < int(gBanks.size()); }

QString BankName(int bank) { return IsBankRow(bank) ? gBanks[bank][kBankName] : QString(); }

// Deleted rows are skipped, so a position in the list is not a bank number: with row 2 of 3
// deleted, bank 3 comes second.
QStringList BankNames() {
    QStringList names;
    for (int b = 1; b <= gDBCount; ++b)
        if (!BankName(b).isEmpty()) names << BankName(b);
    return names;
}

int16_t FirstBank() {
    for (int b = 1; b <= gDBCount; ++b)
        if (!BankName(b).isEmpty()) return int16_t(b);
    return 0;
}

bool IsDrillCollection(int bank) { return IsBankRow(bank) && ReadNumber(gBanks[bank][kBankCollectionNo]) != 0; }

QString CategoryName(int i, int j) {
    if (i < 0 || i > kMaxCategories + 1 || j < 0 || j > kMaxCategories + 1) return QString();
    return gCategories[i][j];
}

namespace {
// The range is tested before the conversion to int, so a huge number gives -1 rather than
// overflowing; CategoryName then answers -1 with an empty name.
int CategoryNumber(const QString& text) {
    const double n = ReadNumber(text);
    return n >= 0 && n <= kMaxCategories + 1 ? int(n) : -1;
}
}  // namespace

QString DrillCategory1Name(int row) {
    if (row < 1 || row >= int(gDrillIndex.size())) return QString();
    return CategoryName(CategoryNumber(gDrillIndex[row][kIndexCategory1]), 0);
}

QString DrillCategory2Name(int row) {
    if (row < 1 || row >= int(gDrillIndex.size())) return QString();
    const auto& r = gDrillIndex[row];
    return CategoryName(CategoryNumber(r[kIndexCategory1]), CategoryNumber(r[kIndexCategory2]));
}

// The whole name: no line end may hide after the number.
bool HasNumberedForm(const QString& name, const QString& prefix, const QString& suffix, qint64 max) {
    static const QRegularExpression digits(QRegularExpression::anchoredPattern("[1-9][0-9]{0,9}"));
    if (!name.startsWith(prefix, Qt::CaseInsensitive) || !name.endsWith(suffix, Qt::CaseInsensitive) ||
        name.size() <= prefix.size() + suffix.size())
        return false;
    // The length test above leaves at least one character here, and keeps prefix and suffix from
    // overlapping: "PFDB12Fld" yields "12".
    const QString number = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
    // At most ten digits match, so toLongLong cannot overflow before the comparison with max.
    return digits.match(number).hasMatch() && number.toLongLong() <= max;
}

bool IsBankFolderName(const QString& name) { return HasNumberedForm(name, "PFDB", "Fld", INT16_MAX); }

bool IsDrillFileName(const QString& name) { return HasNumberedForm(name, "PFDR", ".tth", kMaxDrillFileNumber); }

QString BankFolderName(int folderNumber) { return QString("PFDB%1Fld").arg(folderNumber); }

QString DrillFileName(int32_t fileNumber) { return QString("PFDR%1.tth").arg(fileNumber); }

QString BankFolderPath(int bank) {
    if (!IsBankRow(bank)) throw RunTimeError::SubscriptOutOfRange();
    const QString folder = gBanks[bank][kBankFolder].trimmed();
    // The form is checked before the path is built, so a name with separators or dots never
    // reaches PathNoCase.
    if (!IsBankFolderName(folder)) throw RunTimeError::BadFileNameOrNumber(folder);
    return PathNoCase(DrillDBFolder(), folder);
}

// The row is looked up in the loaded index whatever bank is passed. A spare row has an empty file
// name and ends in the bad-name error.
QString BankDrillFilePath(int bank, int row) {
    if (row < 1 || row >= int(gDrillIndex.size())) throw RunTimeError::SubscriptOutOfRange();
    const QString file = gDrillIndex[row][kIndexFileName].trimmed();
    if (!IsDrillFileName(file)) throw RunTimeError::BadFileNameOrNumber(file);
    return PathNoCase(BankFolderPath(bank), file);
}

void SetBankDrillCount(int bank, const QString& count) { gBanks[size_t(bank)][kBankDrillCount] = count; }

}  // namespace pf
