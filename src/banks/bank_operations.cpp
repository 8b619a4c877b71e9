#include "banks/bank_operations.h"

#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/library_change.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/run_time_error.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "platform/file_undo.h"
#include "platform/file_writes.h"
#include "platform/folders.h"
#include "platform/shared_folder.h"

#include <QDir>
#include <QFile>

namespace pf {

namespace {

QString NameTaken() {
    return Tr("Ce nom de banque d'exercices existe déjà.", "This drill bank name already exists.");
}

QString TableFull() {
    return Tr("Le tableau des banques d'exercices est plein : aucune autre banque ne peut être créée avant le "
              "prochain démarrage.",
              "The drill bank table is full: no other bank can be created before the next start.");
}

QString NotCreated(const RunTimeError& error) {
    return NotDoneText(QString::fromUtf8("La banque d'exercices n'a pu être créée"), "The drill bank could not be created",
                       error);
}

void Refuse(QString* refusal, const QString& why) {
    if (refusal) *refusal = why;
}

// True when another named row than `bank` uses the folder.
bool FolderShared(int16_t bank, const QString& folder) {
    for (int b = 1; b <= gDBCount; ++b)
        if (b != bank && !BankName(b).isEmpty() &&
            gBanks[b][kBankFolder].trimmed().compare(folder, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The folder and its files; during a command that may be undone, only set aside.
void RemoveBankFolder(const QString& folder) {
    const QString path = PathNoCase(DrillDBFolder(), folder);
    if (QFileInfo(path).isDir()) RemoveUndoably(path);
}

bool FileNamedByAnotherRow(const QString& file, int rows) {
    for (int k = 1; k <= rows && k < int(gDrillIndex.size()); ++k)
        if (gDrillIndex[k][kIndexFileName].compare(file, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

int16_t NewBankRow(QString* refusal) {
    for (int b = 1; b <= gDBCount; ++b)
        if (BankName(b).isEmpty()) return int16_t(b);
    if (gDBCount + 1 >= int(gBanks.size()) || gDBCount >= kMaxBankRows) {
        Refuse(refusal, TableFull());
        return 0;
    }
    return int16_t(gDBCount + 1);
}

namespace {
bool FolderInUse(int n) {
    const QString name = BankFolderName(n);
    if (QFileInfo::exists(PathNoCase(DrillDBFolder(), name))) return true;
    for (int b = 1; b <= gDBCount; ++b)
        if (gBanks[b][kBankFolder].trimmed().compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}
}  // namespace

int16_t NextBankFolderNumber() {
    int n = gLastDBNum + 1;
    while (n <= INT16_MAX && FolderInUse(n)) ++n;
    return n <= INT16_MAX ? int16_t(n) : int16_t(0);
}

bool BankNameTaken(const QString& name, int except) {
    const QString upper = name.toUpper();
    for (int b = 1; b <= gDBCount; ++b)
        if (b != except && !BankName(b).isEmpty() && BankName(b).toUpper() == upper) return true;
    return false;
}

int16_t CreateBank(const QString& typed, QString* refusal, int16_t collectionNumber) {
    try {
        return CreateBankOrRaise(typed, refusal, collectionNumber);
    } catch (const RunTimeError& error) {
        Refuse(refusal, NotCreated(error));
        return 0;
    }
}

int16_t CreateBankOrRaise(const QString& typed, QString* refusal, int16_t collectionNumber) {
    ProcTrace trace("CreateBank");
    if (!LibraryWritable()) {
        Refuse(refusal, LibraryReadOnlyText());
        return 0;
    }
    const QString name = typed.left(kBankNameLength);
    if (BankNameTaken(name)) {
        Refuse(refusal, NameTaken());
        return 0;
    }
    const int16_t row = NewBankRow(refusal);
    const int16_t folderNumber = NextBankFolderNumber();
    if (row == 0) return 0;
    if (folderNumber == 0) {
        Refuse(refusal, TableFull());
        return 0;
    }
    const int16_t countBefore = gDBCount, lastBefore = gLastDBNum;
    gLastDBNum = folderNumber;
    gDBCount = std::max(gDBCount, row);
    gBanks[row] = BankRow{};
    gBanks[row][kBankFolder] = BankFolderName(folderNumber);
    gBanks[row][kBankName] = name;
    gBanks[row][kBankDrillCount] = NumText(0);
    if (collectionNumber != 0) {
        gBanks[row][kBankSpecialCount] = NumText(0);
        gBanks[row][kBankCollectionNo] = NumText(int(collectionNumber));
    }
    // No row without its folder and catalogue, and no folder that no catalogue
    // lists: the folder was made here, as no folder of that number was there.
    const auto undo = [&] {
        gBanks[row] = BankRow{};
        gDBCount = countBefore;
        gLastDBNum = lastBefore;
        RemoveBankFolder(BankFolderName(folderNumber));
    };
    try {
        SaveDBInfo(row, 0, 1, 0);
        WriteDbAllInfo();
    } catch (...) {
        undo();
        throw;
    }
    return row;
}

bool RenameBank(int16_t bank, const QString& typed, QString* refusal) {
    ProcTrace trace("RenameBank");
    if (IsDrillCollection(bank)) {
        Refuse(refusal, Tr("Les collections d'exercices ne peuvent être renommées.", "Drill collections cannot be renamed."));
        return false;
    }
    const QString name = typed.left(kBankNameLength);
    if (BankNameTaken(name, bank)) {
        Refuse(refusal, NameTaken());
        return false;
    }
    const QString before = gBanks[bank][kBankName];
    gBanks[bank][kBankName] = name;
    try {
        WriteDbAllInfo();
    } catch (const RunTimeError& error) {
        gBanks[bank][kBankName] = before;
        Refuse(refusal, NotDoneText(QString::fromUtf8("La banque d'exercices n'a pu être renommée"),
                                    "The drill bank could not be renamed", error));
        return false;
    } catch (...) {
        gBanks[bank][kBankName] = before;
        throw;
    }
    return true;
}

bool BankDeletable(int16_t bank) {
    if (IsDrillCollection(bank)) return true;
    int ordinary = 0;
    for (int b = 1; b <= gDBCount; ++b)
        if (!BankName(b).isEmpty() && !IsDrillCollection(b)) ++ordinary;
    return ordinary > 1;
}

bool DeleteBank(int16_t bank, QString* refusal) {
    try {
        DeleteBankOrRaise(bank);
    } catch (const RunTimeError& error) {
        Refuse(refusal, NotDoneText(QString::fromUtf8("La banque d'exercices n'a pu être supprimée"),
                                    "The drill bank could not be deleted", error));
        return false;
    }
    return true;
}

void DeleteBankOrRaise(int16_t bank) {
    ProcTrace trace("DeleteBank");
    if (!IsBankRow(bank)) return;
    const QString folder = gBanks[bank][kBankFolder].trimmed();
    const BankRow before = gBanks[bank];
    gBanks[bank] = BankRow{};
    try {
        WriteDbAllInfo();
    } catch (...) {
        gBanks[bank] = before;
        throw;
    }
    // Only once the catalogue no longer lists the bank; never a folder another bank uses.
    if (IsBankFolderName(folder) && !FolderShared(bank, folder)) RemoveBankFolder(folder);
    if (gDrillIndexBank == bank) gDrillIndexBank = 0;
}

bool DeleteBankDrill(int16_t bank, int16_t row) {
    ProcTrace trace("DeleteBankDrill");
    if (IsDrillCollection(bank) || ReadNumber(gBanks[bank][kBankSpecialCount]) != 0) return false;
    MakeBankCurrent(bank);
    if (!BankIndexWritable(bank) || row < 1 || row > gDrillCount) return false;
    const QString file = gDrillIndex[row][kIndexFileName];
    const auto before = gDrillIndex;
    const int16_t countBefore = gDrillCount;
    const QString countText = gBanks[bank][kBankDrillCount];
    // The rows after it move up and the deleted one goes last, still counted: a
    // crash before the all-banks catalogue has the lower count lists every drill
    // once (a shorter list would show the last drill twice, and hide the next
    // one deleted). The lower count then leaves it out.
    const DrillIndexRow deleted = gDrillIndex[row];
    for (int i = row; i < gDrillCount; ++i) gDrillIndex[i] = gDrillIndex[i + 1];
    gDrillIndex[gDrillCount] = deleted;
    bool rowsWritten = false;
    try {
        SaveDBInfo(bank, 0, 0, gLastDrillNum);
        rowsWritten = true;
        --gDrillCount;
        gBanks[bank][kBankDrillCount] = NumText(int(gDrillCount));
        WriteDbAllInfo();
    } catch (...) {
        gDrillCount = countBefore;
        gBanks[bank][kBankDrillCount] = countText;
        const auto moved = gDrillIndex;
        gDrillIndex = before;
        // The bank's catalogue put back as it was; when even that cannot be
        // written, the rows stay as it holds them: moved up, the deleted one
        // last and still counted, every drill listed once.
        if (rowsWritten) {
            try {
                SaveDBInfo(bank, 0, 0, gLastDrillNum);
            } catch (...) {
                gDrillIndex = moved;
            }
        }
        throw;
    }
    // The file goes last, and only when no row still points to it, so an
    // interrupted deletion never leaves a row without its drill.
    if (IsDrillFileName(file) && !FileNamedByAnotherRow(file, gDrillCount))
        RemoveUndoably(PathNoCase(BankFolderPath(bank), file));
    return true;
}

int CountDrillsUnder(int16_t category1, int16_t category2, bool& complete) {
    ProcTrace trace("CountDrillsUnder");
    complete = true;
    int count = 0;
    for (int b = 1; b <= gDBCount; ++b) {
        if (BankName(b).isEmpty()) continue;
        BankIndex index;
        if (!ReadBankIndex(b, index).isEmpty()) {
            complete = false;
            continue;
        }
        for (size_t k = 1; k < index.rows.size(); ++k)
            if (ReadNumber(index.rows[k][kIndexCategory1]) == category1 &&
                ReadNumber(index.rows[k][kIndexCategory2]) == category2)
                ++count;
    }
    return count;
}

void StartNewLibrary() {
    ProcTrace trace("StartNewLibrary");
    MakeFolders(DrillDBFolder());
    CreateBank(Tr("Mes exercices", "My drills"));
}

}  // namespace pf
