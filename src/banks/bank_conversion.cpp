/*
 * Turns the drills of an old single-file bank into a new bank and, on request, loads and saves the
 * practices again. A source is read whole into an OldDrillBank; SaveDrillsFrom_Pre4 then creates
 * the bank, merges the categories and passes the drills one by one through a transfer slot into
 * the new bank. The category table, gDrillIndex, gDrillCount and gLastDrillNum are shared globals,
 * so the order of these steps matters. CheckConvertedCatalogue rehearses the category filing and
 * the new bank row on the same tables, then puts them back.
 */
#include "banks/bank_conversion.h"

#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_operations.h"
#include "banks/drill_identity.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/program_files.h"
#include "core/main_window_state.h"
#include "core/run_time_error.h"
#include "model/bank_tables.h"
#include "model/drill_changes.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/progress_window.h"
#include "platform/shared_folder.h"
#include "practice/practice_index.h"
#include "practice/practice_save_load.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace pf {

namespace {

// Each drill passes through this one slot in turn, and SaveDrillsFrom_Pre4 clears it after the
// last one.
constexpr int16_t kConversionSlot = kFirstTransferSlot;

// The plain name is tried first; if it and "(2)" are taken, the loop ends at "(3)".
QString UniqueBankName() {
    const QString base = Tr("Banque originale", "Original drill bank");
    QString name = base;
    for (int n = 2; BankNameTaken(name); ++n) name = QString("%1 (%2)").arg(base).arg(n);
    return name;
}

// Indexes outside the old table, and the kCategoryEnd marker, both come back as an empty name, so
// callers need only one test.
QString OldCategory(const OldDrillBank& bank, int i, int j) {
    if (i < 0 || i >= kOldCategorySize || j < 0 || j >= kOldCategorySize) return QString();
    const QString& name = bank.categories[size_t(i)][size_t(j)];
    return name == kCategoryEnd ? QString() : name;
}

// The old bank's categories join the shared table in their own order, so a
// library without categories keeps the old numbers.
void MergeCategories(const OldDrillBank& bank) {
    for (int i = 1; i <= bank.cat1Count; ++i) {
        const QString name1 = OldCategory(bank, i, 0);
        if (name1.isEmpty()) continue;
        for (int j = 1; j <= kMaxCategories; ++j) {
            // The marker ends the row, while a blank name is only a gap: A, blank, B, marker adds
            // A and B. The raw cell is tested because OldCategory would turn the marker into a
            // blank.
            if (bank.categories[size_t(i)][size_t(j)] == kCategoryEnd) break;
            const QString name2 = OldCategory(bank, i, j);
            if (name2.isEmpty()) continue;
            int16_t row = 0, status = 0, n1 = 0, n2 = 0;
            // Only the adding matters here; the numbers returned are dropped, and FileOldDrill
            // asks for them again drill by drill.
            CheckDrillExist(name1, name2, QString(), true, row, status, n1, n2);
        }
    }
}

// Starts one past gLastDrillNum and steps over numbers whose file already exists: with 4 as the
// last number and files 5 and 6 present, it gives 7.
int32_t NextDrillFileNumber(int bank) {
    int32_t n = gLastDrillNum + 1;
    const QString folder = BankFolderPath(bank);
    while (n < kMaxDrillFileNumber && QFileInfo::exists(PathNoCase(folder, DrillFileName(n)))) ++n;
    return n;
}

// The numbers of the categories of the shared table that drill i of the old
// bank goes under, by its category names, added to the table when missing.
// Raises a run-time error when the table cannot take them.
void FileOldDrill(const OldDrillBank& bank, int i, int16_t& number1, int16_t& number2) {
    const auto& strs = bank.drills[size_t(i - 1)].fieldStrs;
    const int16_t old1 = ReadInt16(strs[kRowCategory1][kFieldText]);
    const int16_t old2 = ReadInt16(strs[kRowCategory2][kFieldText]);
    const QString none = Tr("Sans catégorie", "No category");
    QString name1 = OldCategory(bank, old1, 0), name2 = OldCategory(bank, old1, old2);
    // Category numbers that lead to no name still give the drill a place. If old1 is out of range,
    // both names are blank and the drill goes under "No category" at both levels.
    if (name1.isEmpty()) name1 = none;
    if (name2.isEmpty()) name2 = none;
    int16_t found = 0, status = 0;
    CheckDrillExist(name1, name2, QString(), true, found, status, number1, number2);
    // Zero means the table gave no number. Stopping here keeps SaveOldDrill from using 0 as a
    // category index, and gives CheckConvertedCatalogue its signal.
    if (number1 == 0 || number2 == 0) throw RunTimeError::SubscriptOutOfRange();
}

// Saving and rehearsal both take their limit from here, so they cover the same drills.
int DrillsToConvert(const OldDrillBank& bank) { return std::min<int>(int(bank.drills.size()), kMaxDrillRows); }

// Drill i of the old bank into the new bank's row i, filed under its category names.
void SaveOldDrill(const OldDrillBank& bank, int i, int16_t bankRow) {
    int16_t slot = kConversionSlot;
    LoadOldDrillIntoSlot(bank.drills[size_t(i - 1)], slot);
    const auto& strs = gFieldStrs[slot];
    int16_t number1 = 0, number2 = 0;
    // Filing comes before the drill is written, so a full category table raises its error while no
    // file of this drill exists.
    FileOldDrill(bank, i, number1, number2);
    // The slot is given the category names, whereas the index row below keeps the numbers.
    SetDrillCategories(slot, gCategories[number1][0], gCategories[number1][number2]);
    MakeSingleSequence(slot);
    // A height of 340 is left alone; 341 becomes "970" with size 4.
    if (ReadNumber(gRinkInfo[slot][kInfoTemplateHeight]) > 340) SetTemplateHeight(slot, "970", 4);
    // The row's file name is built from this number, and the search for the next drill starts
    // after it.
    gLastDrillNum = NextDrillFileNumber(bankRow);
    auto& row = gDrillIndex[i];
    row[kIndexCategory1] = NumText(int(number1));
    row[kIndexCategory2] = NumText(int(number2));
    row[kIndexTitle] = strs[kRowTitle][kFieldText];
    row[kIndexFileName] = DrillFileName(gLastDrillNum);
    row[kIndexSequences] = "1";
    WriteDrill(slot, int16_t(i), 0, DrillTextForm::Drill);
    gDrillCount = int16_t(i);
    SaveDBInfo(bankRow, int16_t(i), 0, gLastDrillNum);
}

// The drills of an older backup's restore, as the restore left them in the store.
OldDrillBank BankFromStore() {
    OldDrillBank bank;
    bank.cat1Count = gCat1Count;
    for (int i = 0; i < kOldCategorySize; ++i)
        std::copy(gCategories[i].begin(), gCategories[i].end(), bank.categories[size_t(i)].begin());
    // Slots count from 1, so the highest usable one is kSlotCount - 1; a negative count becomes 0
    // and gives a bank without drills.
    const int count = std::clamp<int>(gDrillCount, 0, kSlotCount - 1);
    bank.drillCount = int16_t(count);
    // Slot s lands at position s - 1, which is where SaveOldDrill and FileOldDrill look for drill
    // s.
    for (int s = 1; s <= count; ++s) bank.drills.push_back(ReadSlot(s));
    return bank;
}

void ConvertPractices() {
    ShowProgress(Tr("Conversion des SÉANCES en format version 4,\r un instant s.v.p....",
                    "Converting PRACTICES to version 4 format,\r one moment please..."));
    CreateDrillStore();
    CreateDrillIndex(0);
    int32_t percent = 5;
    SetProgress(percent);
    PractReadFileInfo();
    ClearArrays(1, 30, false);
    percent = 10;
    SetProgress(percent);
    for (int k = 1; k <= gPracticeCount; ++k) {
        // Set afresh for each practice, so one that fails to load is passed over without affecting
        // the next.
        int16_t success = 1;
        PractLoadPract(int16_t(k), success, QString());
        EmptyHeaderLogos();
        if (success != 0) PractSaveListedPractice();
        // Four practices move the bar to 25, 50, 75 and 100. With no practices the loop body never
        // runs, so the division cannot meet a zero.
        percent = int32_t(k * 100 / gPracticeCount);
        SetProgress(percent);
    }
    CloseProgress();
}

}  // namespace

void BackUpProgramFiles() {
    const QString folder = ProgramFolder();
    const QString backup = folder + "/BackupV3V4";
    if (QFileInfo(backup).isDir()) return;
    MakeFolders(backup);
    for (const QString& name : QDir(folder).entryList({"*.tth"}, QDir::Files))
        CopyFileShared(folder + "/" + name, backup + "/" + name);
}

// A path set in gPaths takes precedence over HD.tth in the program folder.
QString HDFilePath() { return gPaths.HDFilePath.isEmpty() ? ProgramFolder() + "/HD.tth" : gPaths.HDFilePath; }

int16_t SaveDrillsFrom_Pre4(const OldDrillBank& bank) {
    ProcTrace trace("SaveDrillsFrom_Pre4");
    QString refusal;
    const int16_t row = CreateBank(UniqueBankName(), &refusal);
    if (row == 0) {
        MsgBox(refusal, vbOKOnly | vbExclamation, Tr("Banques d'exercices", "Drill banks"));
        return 0;
    }
    // Merging waits until the bank row exists, so a refused bank leaves the shared categories
    // untouched.
    MergeCategories(bank);
    SelectBank(row);
    const int count = DrillsToConvert(bank);
    CreateDrillIndex(count);
    gDrillCount = 0;
    // With the last number at 0, the search for the first drill's file starts at 1.
    gLastDrillNum = 0;
    gDrillIndexBank = row;
    for (int i = 1; i <= count; ++i) {
        // The bar stays in the middle of its range here: with 10 drills, the first gives (10 + 50)
        // / 2 = 30 and the last 75.
        int32_t percent = (i * 100 / count + 50) / 2;
        SetProgress(percent);
        SaveOldDrill(bank, i, row);
    }
    SetBankDrillCount(row, NumText(int(gDrillCount)));
    WriteDbAllInfo();
    int16_t first = kConversionSlot, last = kConversionSlot;
    ClearArrays(first, last, false);
    return row;
}

namespace {

void ShowBankProgress() {
    MakeFolders(DrillDBFolder());
    ShowProgress(Tr("Conversion de la BANQUE D'EXERCICES en format version 4, un instant s.v.p....",
                    "Converting DRILL BANK to version 4 format,\rone moment please..."));
}

}  // namespace

bool ConvertDBtoV4(OldBankSource source, bool convertBank, bool convertPractices) {
    ProcTrace trace("ConvertDBtoV4");
    if (convertBank && !LibraryWritable()) {
        MsgBox(LibraryReadOnlyText(), vbOKOnly | vbExclamation, Tr("Banques d'exercices", "Drill banks"));
        return false;
    }
    // The backup is made before the user picks a file, so it exists even when the choice is
    // cancelled.
    BackUpProgramFiles();
    QString path = HDFilePath();
    if (source == OldBankSource::Picked) {
        path = GetOpenFileName(Tr("Choisissez le fichier à convertir", "Select version 3 file to convert"),
                               ProgramFolder(), "(*.tth)");
        if (path.isEmpty()) return false;
    }
    // A missing file is not an error: the bank step is skipped and the practices can still be
    // converted.
    const bool present = source == OldBankSource::Store || QFileInfo(path).isFile();
    bool written = false;
    if (convertBank && present) {
        ShowBankProgress();
        // The whole old bank is read before anything is written.
        OldDrillBank bank;
        // The comma expression fills bank from the store and yields true, since that source has no
        // read that can fail.
        const bool read = source == OldBankSource::Store ? (bank = BankFromStore(), true) : GetDrills_Pre4(path, bank);
        if (read) written = SaveDrillsFrom_Pre4(bank) != 0;
        CloseProgress();
        // A source that cannot be read also stops the practices from being converted.
        if (!read) return false;
    }
    if (convertPractices) ConvertPractices();
    // The catalogue as written; with nothing converted the tables are the truth.
    if (written || convertPractices) GetDbAllInfo();
    return written;
}

QString CheckConvertedCatalogue(const OldDrillBank& bank) {
    ProcTrace trace("CheckConvertedCatalogue");
    // The trial works in the tables; they come back as they were.
    struct Kept {
        // These copies are taken when kept is built, and its destructor writes them back on every
        // way out, including the early returns below.
        const std::vector<BankRow> banks = gBanks;
        const int16_t dbCount = gDBCount, lastDBNum = gLastDBNum, cat1Count = gCat1Count;
        const std::unique_ptr<std::remove_reference_t<decltype(gCategories)>> categories =
            std::make_unique<std::remove_reference_t<decltype(gCategories)>>(gCategories);
        ~Kept() {
            gBanks = banks;
            gDBCount = dbCount;
            gLastDBNum = lastDBNum;
            gCat1Count = cat1Count;
            gCategories = *categories;
        }
    } kept;
    try {
        // Same order as the real conversion, merge first and drills after, so the category table
        // fills up in the same way.
        MergeCategories(bank);
        for (int i = 1; i <= DrillsToConvert(bank); ++i) {
            int16_t number1 = 0, number2 = 0;
            FileOldDrill(bank, i, number1, number2);
        }
    } catch (const RunTimeError&) {
        return Tr("le tableau des catégories ne peut tenir les catégories de ses exercices",
                  "the category table cannot hold the categories of its drills");
    }
    // The row the new bank takes; without one the conversion says so itself.
    const int16_t row = NewBankRow(), folder = NextBankFolderNumber();
    if (row == 0 || folder == 0) return QString();
    gLastDBNum = folder;
    // A reused row lies within the count and leaves it alone; a row past the end raises it. With 3
    // banks, row 2 keeps 3 and row 4 makes it 4.
    gDBCount = std::max(gDBCount, row);
    // The row is blanked first so that no field of an earlier bank shows up in the composed
    // catalogue.
    gBanks[row] = BankRow{};
    gBanks[row][kBankFolder] = BankFolderName(folder);
    gBanks[row][kBankName] = UniqueBankName();
    gBanks[row][kBankDrillCount] = NumText(DrillsToConvert(bank));
    AllBanksCatalogue catalogue;
    QString problem = ParseAllBanksCatalogue(ComposeAllBanksCatalogue(), catalogue);
    // Coherence is checked only on a catalogue that parsed; otherwise the parse problem is the
    // answer.
    if (problem.isEmpty()) problem = CheckCatalogueCoherence(catalogue, ReadLiveBankCatalogue);
    return problem;
}

bool ConvertOldBackup(const OldDrillBank& bank, bool convertPractices) {
    ProcTrace trace("ConvertOldBackup");
    BackUpProgramFiles();
    ShowBankProgress();
    const bool written = SaveDrillsFrom_Pre4(bank) != 0;
    CloseProgress();
    if (convertPractices) ConvertPractices();
    // Runs even when no bank was written, unlike ConvertDBtoV4, which rereads only after a
    // conversion.
    GetDbAllInfo();
    return written;
}

}  // namespace pf
