#pragma once
// A drill library in a scratch program folder: banks made as the program makes
// them, drills saved through the drill-save routine, a fixed catalogue clock,
// and a snapshot of everything the catalogues carry.
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/bank_operations.h"
#include "banks/catalogue_io.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "drills/drill_save.h"
#include "model/bank_tables.h"
#include "model/drill_fixture.h"
#include "model/drill_store.h"

#include <QDateTime>
#include <QFile>

namespace pf::test {

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void PutFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// A 60-byte catalogue field.
inline QByteArray Field(const QByteArray& text) { return text + QByteArray(60 - text.size(), ' '); }

// The clock every catalogue of the tests records.
inline QDateTime CatalogueMoment() { return QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)); }

// Everything the two catalogues carry, as the tables hold it.
struct LibrarySnapshot {
    int16_t dbCount = 0, lastDBNum = 0, cat1Count = 0;
    std::vector<BankRow> banks;
    std::vector<std::vector<QString>> categories;
    std::vector<std::vector<DrillIndexRow>> indexes;  // per bank: rows 1..count (+ special)
    std::vector<int32_t> lastDrillNums;
    bool operator==(const LibrarySnapshot&) const = default;
};

inline LibrarySnapshot SnapshotLibrary() {
    LibrarySnapshot s;
    s.dbCount = gDBCount;
    s.lastDBNum = gLastDBNum;
    s.cat1Count = gCat1Count;
    s.banks.assign(gBanks.begin(), gBanks.begin() + gDBCount + 1);
    for (const auto& row : gCategories) s.categories.emplace_back(row.begin(), row.end());
    for (int b = 1; b <= gDBCount; ++b) {
        BankIndex index;
        ReadBankIndex(b, index);
        s.indexes.emplace_back(index.rows.begin(), index.rows.end());
        s.lastDrillNums.push_back(index.lastDrillNum);
    }
    return s;
}

struct BankLibrary {
    DrillWorkspace ws;

    BankLibrary() {
        SetCatalogueClock([] { return CatalogueMoment(); });
        gLanguage = 1;
        gEditState = c_ModeIdle;
        CreateBankTables();
        gLastDBNum = 0;
        gDBListReady = true;
        gBankListText.clear();
        gBankFormsOpen.DeleteDrill = gBankFormsOpen.DBChange = gBankFormsOpen.DrillDBTransfer = gBankFormsOpen.ExportList = 0;
        ForgetReportedBanks();
    }
    ~BankLibrary() { SetCatalogueClock(nullptr); }

    // Banks made with these names; the first becomes the current and main bank.
    void Banks(const QStringList& names) {
        for (const QString& name : names) CreateBank(name);
        Use(1);
    }
    void Use(int16_t bank) {
        gCurrentBank = gMainBank = bank;
        GetDBDrillInfo(bank, 0);
        gBankListText = BankName(bank);
    }
    // A drill of n sequences with this identity, saved into the current bank.
    void Save(const QString& cat1, const QString& cat2, const QString& title, int n = 1) {
        FillDrill(31, n);
        for (int s = 31; s < 31 + n; ++s) {
            gFieldStrs[s][kRowCategory1][kFieldText] = cat1;
            gFieldStrs[s][kRowCategory2][kFieldText] = cat2;
            gFieldStrs[s][kRowTitle][kFieldText] = title;
        }
        gFieldInts[31][0][kHeaderContent] = 1;
        gSlotModified[31] = 1;
        SaveDrill(31);
    }
    // The catalogues read afresh, as the next start reads them.
    void ReadAgain() {
        CreateBankTables();
        GetDbAllInfo();
        gCurrentBank = gMainBank = 1;
        GetDBDrillInfo(1, 0);
    }
    QString BankFile(int bank, const QString& name) const { return BankFolderPath(bank) + "/" + name; }
};

}  // namespace pf::test
