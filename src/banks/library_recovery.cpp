/*
 * Rebuilds bank catalogues and bank rows from what the bank folders really hold. The shared path
 * runs through RowsOfFolder, which merges the catalogue records with the drill files, and
 * RecoverBankDrillsFrom, which makes sure of their categories, sets the count and writes the
 * catalogue. Single banks, catalogues cut short and unlisted folders all go through it.
 * MoveUnlistedDrillFiles works the other way round: it trusts the catalogues that read whole and
 * moves out what they do not name. The tables in memory are changed directly, and DrillRowOfFile
 * borrows a transfer slot of the drill store.
 */
#include "banks/library_recovery.h"

#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_operations.h"
#include "banks/catalogue_io.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/run_time_error.h"
#include "model/drill_file.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <map>

namespace pf {

namespace {

// DrillRowOfFile clears this slot and the eight after it before and after use, so nothing kept
// there survives a recovery.
constexpr int16_t kScratchSlot = kFirstTransferSlot;

// Drops the first four and the last three characters and reads the rest as the number; a rest that
// is no number gives 0.
int FolderNumber(const QString& folder) { return folder.mid(4, folder.size() - 7).toInt(); }

// Drops "PFDR" and ".tth": PFDR0012.tth gives 12.
int FileNumber(const QString& file) { return file.mid(4, file.size() - 8).toInt(); }

// The drill files of a bank folder by their number.
std::map<int, QString> DrillFilesIn(const QString& folder) {
    // The map gives the files in number order; of two names with the same number, emplace keeps
    // the first.
    std::map<int, QString> files;
    for (const QString& name : QDir(folder).entryList({"PFDR*.tth"}, QDir::Files))
        if (IsDrillFileName(name)) files.emplace(FileNumber(name), name);
    return files;
}

// Numbering starts at 2: if "Passes" is taken, "Passes (2)" is tried, then "Passes (3)", until
// taken() says no.
QString Unused(const QString& name, const std::function<bool(const QString&)>& taken) {
    QString candidate = name;
    for (int n = 2; taken(candidate); ++n) candidate = QString("%1 (%2)").arg(name).arg(n);
    return candidate;
}

// Looks along row i up to its end mark, without regard to case. Column 0 holds the name of
// category #1, so a search among the second categories starts at column 1.
bool TakenIn(int i, int fromColumn, const QString& name) {
    for (int j = fromColumn; j <= kMaxCategories + 1 && gCategories[i][j] != kCategoryEnd; ++j)
        if (gCategories[i][j].compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool Category1Taken(const QString& name) {
    for (int i = 1; i <= gCat1Count; ++i)
        if (gCategories[i][0].compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Category i, j named, with a provisional name when the table has none for it
// (the drill was filed under a category the copy of the catalogue predates).
// False when the numbers lie outside the table.
bool EnsureCategory(int i, int j) {
    // Row kMaxCategories itself is refused because growing the table puts an end mark in the row
    // after the last one used.
    if (i < 1 || i >= kMaxCategories || j < 1 || j > kMaxCategories) return false;
    // Adds rows up to i, each without a second category, and moves the end mark of the table
    // along. With 3 rows and i = 5, rows 4 and 5 are added and row 6 gets the mark; row 4 stays
    // unnamed until a drill asks for it.
    while (gCat1Count < i) {
        ++gCat1Count;
        gCategories[gCat1Count][0].clear();
        gCategories[gCat1Count][1] = kCategoryEnd;
        gCategories[gCat1Count + 1][0] = kCategoryEnd;
    }
    if (gCategories[i][0].isEmpty())
        gCategories[i][0] = Unused(Tr("Catégorie %1", "Category %1").arg(i), Category1Taken);
    int end = 1;
    while (end <= kMaxCategories && gCategories[i][end] != kCategoryEnd) ++end;
    // Column end holds the old end mark, which would cut the row short if it stayed. With end = 3
    // and j = 5, columns 3 to 5 are emptied and the mark goes to 6; only column 5 is then named.
    if (j >= end) {
        for (int k = end; k < j; ++k) gCategories[i][k].clear();
        gCategories[i][j].clear();
        if (j + 1 <= kMaxCategories + 1) gCategories[i][j + 1] = kCategoryEnd;
    }
    if (gCategories[i][j].isEmpty())
        gCategories[i][j] = Unused(Tr("Catégorie %1.%2", "Category %1.%2").arg(i).arg(j),
                                   [i](const QString& name) { return TakenIn(i, 1, name); });
    return true;
}

// Text that gives no number becomes 0, which EnsureCategory refuses.
int Number(const QString& text) { return int(ReadWholeNumber(text, 0, kMaxCategories + 1).value_or(0)); }

// The rows a bank folder holds: the whole records of its catalogue whose file
// is there, then the files no record names.
std::vector<DrillIndexRow> RowsOfFolder(const QString& folder, const QByteArray& bytes, int32_t& lastDrillNum) {
    const CatalogueRows catalogue = ReadCatalogueRows(bytes);
    const std::map<int, QString> files = DrillFilesIn(folder);
    QSet<QString> listed;
    std::vector<DrillIndexRow> rows;
    for (const DrillIndexRow& row : catalogue.rows) {
        const QString file = row[kIndexFileName].trimmed();
        if (!IsUsableDrillRow(row) || listed.contains(file.toUpper())) continue;
        // The map is keyed by number, so the whole name is compared too: the number alone does not
        // prove that the record means this file.
        if (!files.count(FileNumber(file)) || files.at(FileNumber(file)).compare(file, Qt::CaseInsensitive) != 0)
            continue;  // a drill deleted since: its file went
        listed.insert(file.toUpper());
        rows.push_back(row);
    }
    lastDrillNum = catalogue.lastDrillNum;
    for (const auto& [number, file] : files) {
        // Files already listed count here as well, so the last number is never below that of a
        // file present: a catalogue saying 12 beside file 15 gives 15.
        lastDrillNum = std::max<int32_t>(lastDrillNum, number);
        if (listed.contains(file.toUpper())) continue;
        DrillIndexRow row;
        // A file that does not read as a drill gets no row, and stays in the folder.
        if (DrillRowOfFile(folder + "/" + file, row)) rows.push_back(row);
    }
    // The catalogue's rows come first, so rows read from files are the first to be dropped when
    // there are too many.
    if (rows.size() > size_t(kMaxDrillRows)) rows.resize(size_t(kMaxDrillRows));
    return rows;
}

// A bank whose catalogue is gone holds no drill (its files went into
// Recovered): its row counts none and it gets an empty catalogue, so that the
// lists and the toolbar show the bank as read. True when the row changed.
bool CountNoDrillWithoutCatalogue(int16_t bank) {
    if (QFileInfo::exists(BankCataloguePath(bank))) return false;
    // Looked up before the counts are set to zero, as the caller writes the bank rows again only
    // when one really changed.
    const bool counted = ReadNumber(gBanks[bank][kBankDrillCount]) != 0 || ReadNumber(gBanks[bank][kBankSpecialCount]) != 0;
    gBanks[bank][kBankDrillCount] = NumText(0);
    // An empty special count stays empty; only one that holds text becomes zero.
    if (!gBanks[bank][kBankSpecialCount].isEmpty()) gBanks[bank][kBankSpecialCount] = NumText(0);
    GuardedStep([bank] { SaveDBInfo(bank, 0, 1, 0); });
    return counted;
}

}  // namespace

// Checks the header version, then reads the drill text into the scratch slot and copies out the
// fields a row needs. On a container error or a newer version the row is left untouched; after
// that point it is filled even when the answer is false, so callers must go by the answer.
bool DrillRowOfFile(const QString& path, DrillIndexRow& row) {
    QString text;
    try {
        ZipArchive zip;
        OpenContainer(zip, path);
        if (DrillHeaderVersion(zip.EntryText(HeaderEntry(zip))) > kDrillFileVersion) return false;
        text = zip.EntryText(DrillTextEntry(zip), MemberCap(MemberKind::Text));
    } catch (const RunTimeError&) {
        return false;
    }
    ClearArrays(kScratchSlot, kScratchSlot + 8, true);
    // ReadDrillText answers with a problem text, so empty means that the drill was read.
    const bool read = ReadDrillText(text, kScratchSlot, 0, ReadProgress::Hidden).isEmpty();
    const auto& fields = gFieldStrs[kScratchSlot];
    row = DrillIndexRow{};
    row[kIndexCategory1] = NumText(Number(fields[kRowCategory1][kFieldText]));
    row[kIndexCategory2] = NumText(Number(fields[kRowCategory2][kFieldText]));
    row[kIndexTitle] = fields[kRowTitle][kFieldText].trimmed();
    row[kIndexFileName] = QFileInfo(path).fileName();
    row[kIndexSequences] = NumText(int(gFieldInts[kScratchSlot][0][kHeaderSequences]));
    // The row holds its own values by now, so the slot can be emptied before answering.
    ClearArrays(kScratchSlot, kScratchSlot + 8, true);
    return read && !row[kIndexTitle].isEmpty() && IsUsableDrillRow(row);
}

namespace {

// Banks that have a name, are no drill collection and have a special count of zero; the recovery
// rewrites no other catalogue.
bool OrdinaryBank(int16_t bank) {
    return !BankName(bank).isEmpty() && !IsDrillCollection(bank) && ReadNumber(gBanks[bank][kBankSpecialCount]) == 0;
}

// Takes the catalogue as bytes, not from its file, so that it also works once the damaged file has
// been set aside. WriteBankIndex may throw when the bank row already has its new count; a caller
// that carries on must put the row back.
int RecoverBankDrillsFrom(int16_t bank, const QByteArray& catalogue) {
    const QString folder = PathNoCase(DrillDBFolder(), gBanks[bank][kBankFolder].trimmed());
    BankIndex index;
    const std::vector<DrillIndexRow> rows = RowsOfFolder(folder, catalogue, index.lastDrillNum);
    // Row 0 is a placeholder: drills are numbered from 1, hence the count of size - 1 below.
    index.rows.assign(1, DrillIndexRow{});
    // EnsureCategory names missing categories as it goes; a drill whose numbers lie outside the
    // table is left out.
    for (const DrillIndexRow& row : rows)
        if (EnsureCategory(Number(row[kIndexCategory1]), Number(row[kIndexCategory2]))) index.rows.push_back(row);
    const int before = int(ReadNumber(gBanks[bank][kBankDrillCount]));
    const int after = int(index.rows.size()) - 1;
    gBanks[bank][kBankDrillCount] = NumText(after);
    WriteBankIndex(bank, index);
    // A loss is not reported as a negative gain: from 10 drills to 7 gives 0, from 0 to 7 gives 7.
    return std::max(0, after - before);
}

// The catalogue of an ordinary bank shorter than the records its row counts,
// as its reader would refuse it; "" when it is not.
QString CutShort(int16_t bank, QByteArray& bytes) {
    if (!OrdinaryBank(bank) || !IsBankFolderName(gBanks[bank][kBankFolder].trimmed())) return QString();
    int16_t drills = 0;
    // Without a believable count there is nothing to measure the file against, so the catalogue is
    // not called short.
    if (!ReadInt16Within(gBanks[bank][kBankDrillCount], drills) || drills <= 0 || drills > kMaxDrillRows) return QString();
    const QString path = BankCataloguePath(bank);
    if (!QFileInfo(path).isFile() || !ReadCatalogueFile(path, bytes)) return QString();
    return ShorterThanItsRecords(bytes, drills);
}

// The number of drills is read from the bank row, so this must be called after the recovery has
// updated it.
QString MendedText(int16_t bank, const QString& problem, const QString& aside) {
    return Tr("Le catalogue de la banque d'exercices %1 est abîmé : %2.\r\nIl est gardé dans son dossier sous le nom %3. "
              "Ses exercices sont listés de nouveau d'après ses fiches entières et les fichiers d'exercices de son "
              "dossier : %4 exercice(s).",
              "The catalogue of the drill bank %1 is damaged: %2.\r\nIt is kept in its folder as %3. Its drills "
              "are listed again from its whole records and the drill files of its folder: %4 drill(s).")
        .arg(Quoted(BankName(bank)), problem, gBanks[bank][kBankFolder].trimmed() + "/" + aside)
        .arg(int(ReadNumber(gBanks[bank][kBankDrillCount])));
}

}  // namespace

int RecoverBankDrills(int16_t bank) {
    ProcTrace trace("RecoverBankDrills");
    if (!OrdinaryBank(bank)) return 0;  // a drill collection never changes
    const QString folder = PathNoCase(DrillDBFolder(), gBanks[bank][kBankFolder].trimmed());
    if (!QFileInfo(folder).isDir()) {
        // The row is emptied, not removed, so the other banks keep their numbers.
        gBanks[bank] = BankRow{};  // deleted since the copy was taken
        return 0;
    }
    QByteArray bytes;
    // The answer is not looked at: with no usable catalogue, the drill files supply the rows.
    ReadCatalogueFile(PathNoCase(folder, "PFDBInfo.tth"), bytes);
    return RecoverBankDrillsFrom(bank, bytes);
}

QString MendCutShortCatalogues() {
    ProcTrace trace("MendCutShortCatalogues");
    QStringList told;
    for (int16_t b = 1; b <= gDBCount; ++b) {
        QByteArray bytes;
        const QString problem = CutShort(b, bytes);
        if (problem.isEmpty()) continue;
        const QString path = BankCataloguePath(b);
        // RecoverBankDrillsFrom changes the count before it writes, so the row is copied first to
        // be put back on failure.
        const BankRow row = gBanks[b];
        // The damaged file is set aside before the new catalogue is written under its name; its
        // bytes are already in memory from CutShort.
        const QString aside = KeepAsDamaged(path, CatalogueDay());
        if (aside.isEmpty()) continue;  // left as it is: its reader refuses it
        try {
            RecoverBankDrillsFrom(b, bytes);
        } catch (const RunTimeError&) {
            // No room for the new catalogue: the bank stays as it was, refused by its reader.
            gBanks[b] = row;
            PutDamagedBack(aside, path);
            continue;
        }
        told << MendedText(b, problem, aside);
    }
    if (told.isEmpty()) return QString();
    // The bank rows count what the catalogues list now; written again at the
    // next change when there is no room now.
    try {
        WriteDbAllInfo();
    } catch (const RunTimeError&) {
    }
    return told.join("\r\n");
}

int ListBankFoldersAgain() {
    ProcTrace trace("ListBankFoldersAgain");
    QSet<QString> named;
    // Folder names are compared in capitals, so a difference of case does not list a bank twice.
    for (int b = 1; b <= gDBCount; ++b)
        if (!BankName(b).isEmpty()) named.insert(gBanks[b][kBankFolder].trimmed().toUpper());
    QStringList folders;
    for (const QString& folder : QDir(DrillDBFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (IsBankFolderName(folder) && !named.contains(folder.toUpper()) &&
            QFileInfo::exists(PathNoCase(DrillDBFolder() + "/" + folder, "PFDBInfo.tth")))
            folders << folder;
    // Sorted by number, not by text, so folder 2 gets its row before folder 10.
    std::sort(folders.begin(), folders.end(),
              [](const QString& a, const QString& b) { return FolderNumber(a) < FolderNumber(b); });
    int listed = 0;
    for (const QString& folder : folders) {
        const int16_t row = NewBankRow();
        // Zero means that no row is left: the remaining folders stay unlisted and are not counted.
        if (row == 0) break;
        // The row may lie below the present count, which must then not shrink.
        gDBCount = std::max(gDBCount, row);
        gLastDBNum = int16_t(std::max(int(gLastDBNum), FolderNumber(folder)));
        gBanks[row] = BankRow{};
        gBanks[row][kBankFolder] = folder;
        gBanks[row][kBankName] = Unused(folder, [](const QString& name) { return BankNameTaken(name); });
        gBanks[row][kBankDrillCount] = NumText(0);
        // Comes after the name, folder and count are set: an unnamed bank is not ordinary and
        // would be passed over, and the drills are looked for in the folder named here.
        RecoverBankDrills(row);
        ++listed;
    }
    return listed;
}

// Applies the same folder test as ListBankFoldersAgain, but also answers true for folders that a
// bank row already names.
bool BankFoldersPresent() {
    for (const QString& folder : QDir(DrillDBFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (IsBankFolderName(folder) && QFileInfo::exists(PathNoCase(DrillDBFolder() + "/" + folder, "PFDBInfo.tth")))
            return true;
    return false;
}

int MoveUnlistedDrillFiles() {
    ProcTrace trace("MoveUnlistedDrillFiles");
    int moved = 0;
    QSet<QString> named;
    bool recounted = false;
    for (int b = 1; b <= gDBCount; ++b) {
        if (BankName(b).isEmpty()) continue;
        const QString folder = gBanks[b][kBankFolder].trimmed();
        // Noted before the catalogue is read, so that the folder of a bank that fails to read is
        // not taken for an unnamed one and moved by the second loop.
        named.insert(folder.toUpper());
        BankIndex index;
        if (!ReadBankIndex(b, index).isEmpty()) continue;  // nothing is taken from a bank that did not read whole
        QSet<QString> listed;
        for (size_t k = 1; k < index.rows.size(); ++k) listed.insert(index.rows[k][kIndexFileName].trimmed().toUpper());
        const QString path = PathNoCase(DrillDBFolder(), folder);
        for (const auto& [number, file] : DrillFilesIn(path))
            if (!listed.contains(file.toUpper()) && MoveIntoRecovered(path + "/" + file, folder)) ++moved;
        // The call stands before the ||, so it is made for this bank even when an earlier one has
        // already set recounted.
        recounted = CountNoDrillWithoutCatalogue(int16_t(b)) || recounted;
    }
    if (recounted) GuardedStep([] { WriteDbAllInfo(); });
    for (const QString& folder : QDir(DrillDBFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!IsBankFolderName(folder) || named.contains(folder.toUpper())) continue;
        // Counted before the move, after which the folder is no longer there. A folder moved
        // without drill files still counts as 1, one with five files as 5.
        const int files = int(DrillFilesIn(DrillDBFolder() + "/" + folder).size());
        if (MoveIntoRecovered(DrillDBFolder() + "/" + folder)) moved += std::max(files, 1);
    }
    return moved;
}

}  // namespace pf
