/*
 * Reads an old single-file bank whole, then writes its drills as a new bank. ConvertDBtoV4 copies
 * the old categories over the category table, claims a bank row and folder, and empties the index
 * before the loop; SaveOldDrill then takes each drill through the transfer slot into its index row
 * and file. Drill d keeps d as both its row and its file number. gCurrentBank must name the new
 * bank before the loop, because SaveOldDrill saves under it.
 */
#include "banks/bank_conversion_standin.h"

#include "core/standin_log.h"

#include "core/call_trace.h"
#include "core/globals.h"
#include "banks/bank_save_standin.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/number_text.h"
#include "model/old_drill_bank.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/progress_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pf {

namespace {

constexpr int16_t kConversionSlot = kFirstTransferSlot;

void BackUpOldFiles() {
    const QString folder = ProgramFolder();
    const QString backup = folder + "/BackupV3V4";
    QDir().mkpath(backup);
    for (const QString& name : QDir(folder).entryList({"*.tth"}, QDir::Files)) {
        // QFile::copy does not overwrite, so an earlier copy has to go first for the backup to be
        // renewed.
        QFile::remove(backup + "/" + name);
        QFile::copy(folder + "/" + name, backup + "/" + name);
    }
}

int16_t NewBankRow() {
    // The first row without a name is reused before the table grows. The row counts as free until
    // its name is set, so the caller fills it at once.
    for (int b = 1; b <= gDBCount; ++b)
        if (gBanks[b][kBankName].isEmpty()) return int16_t(b);
    return ++gDBCount;
}

// Drill d of the old bank into the new bank's row d, with its category names.
void SaveOldDrill(const OldBankDrill& drill, int16_t row) {
    int16_t slot = kConversionSlot;
    LoadOldDrillIntoSlot(drill, slot);
    auto& strs = gFieldStrs[slot];
    // The numbers are taken now because these same two fields are overwritten with the category
    // names further down.
    const int16_t number1 = ReadInt16(strs[kRowCategory1][kFieldText]);
    const int16_t number2 = ReadInt16(strs[kRowCategory2][kFieldText]);
    auto& index = gDrillIndex[row];
    index[kIndexCategory1] = NumText(int(number1));
    index[kIndexCategory2] = NumText(int(number2));
    index[kIndexTitle] = strs[kRowTitle][kFieldText];
    index[kIndexSequences] = NumText(1);
    index[kIndexFileName] = QString("PFDR%1.tth").arg(row);
    // A number outside the table gives a blank name instead of reading past its edge.
    auto name = [](int i, int j) {
        return i >= 0 && i <= kMaxCategories + 1 && j >= 0 && j <= kMaxCategories + 1 ? gCategories[i][j]
                                                                                       : QString();
    };
    strs[kRowCategory2][kFieldText] = name(number1, number2);
    strs[kRowCategory1][kFieldText] = name(number1, 0);
    gFieldInts[slot][0][kHeaderContent] = 1;
    gFieldInts[slot][0][kHeaderSequences] = 1;
    if (ReadNumber(gRinkInfo[slot][kInfoTemplateHeight]) > 340) {
        gFieldInts[slot][0][kHeaderSize] = 4;
        gRinkInfo[slot][kInfoTemplateHeight] = "970";
    }
    int16_t exportNo = 0, templateFlag = 0;
    WriteDrill(slot, row, exportNo, templateFlag);
    SaveDBInfo(gCurrentBank, row, 0, row);
}

}  // namespace

QString HDFilePath() { return ProgramFolder() + "/HD.tth"; }

bool ConvertDBtoV4(int16_t sourceMode, int16_t convertDrills, int16_t convertPractices) {
    ProcTrace trace("ConvertDBtoV4");
    LogStandIn("ConvertDBtoV4");
    (void)convertPractices;
    BackUpOldFiles();
    // The backup above is made even when no drills are to be converted.
    if (convertDrills == 0) return false;
    QString path = HDFilePath();
    if (sourceMode == 1) {
        path = GetOpenFileName(Tr("Choisissez le fichier à convertir", "Select version 3 file to convert"),
                               ProgramFolder(), "*.tth");
        // An empty path fails this test too, so it ends here like a file of another type.
        if (!path.endsWith(".tth", Qt::CaseInsensitive)) return false;
    }
    if (!QFileInfo(path).isFile()) return false;
    gProgressMessage = Tr("Conversion des exercices...", "Converting drills...");
    ShowProgress();
    // The whole old bank is read before anything is written: a bank that fails
    // to read leaves the library as it was.
    OldDrillBank bank;
    if (!GetDrills_Pre4(path, bank)) {
        CloseProgress();
        return false;
    }
    for (int i = 0; i < kOldCategorySize; ++i) gCategories[i] = bank.categories[i];
    gCat1Count = bank.cat1Count;
    const int16_t b = NewBankRow();
    // The folder number grows even when a bank row is reused: after 7, the folder is PFDB8Fld
    // whatever the row.
    ++gLastDBNum;
    gBanks[b][kBankFolder] = QString("PFDB%1Fld").arg(gLastDBNum);
    gBanks[b][kBankName] = Tr("Banque version 3", "Version 3 bank");
    gCurrentBank = b;
    QDir().mkpath(BankFolder(b));
    for (auto& row : gDrillIndex) row.fill(QString());
    gDrillCount = 0;
    for (int d = 1; d <= bank.drillCount && d <= kMaxDrills; ++d) {
        // The drills fill the second half of the bar: four of them give 62, 75, 87 and 100.
        int32_t percent = 50 + d * 50 / std::max<int>(1, bank.drillCount);
        SetProgress(percent);
        SaveOldDrill(bank.drills[d - 1], int16_t(d));
        gDrillCount = int16_t(d);
    }
    gLastDrillNum = gDrillCount;
    // A bank without drills still gets its info saved, with a blank first row.
    if (gDrillCount == 0) {
        gDrillIndex[1].fill(QString());
        SaveDBInfo(b, 1, 0, 0);
    }
    gBanks[b][kBankDrillCount] = NumText(int(gDrillCount));
    WriteDbAllInfo();
    int16_t first = kConversionSlot, last = kConversionSlot, withHeader = 0;
    ClearArrays(first, last, withHeader);
    CloseProgress();
    return true;
}

}  // namespace pf
