#include "banks/all_banks_catalogue.h"

#include "banks/bank_catalogue.h"
#include "banks/bank_operations.h"
#include "banks/catalogue_io.h"
#include "banks/library_recovery.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/busy.h"
#include "core/language.h"
#include "core/text_codec.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "platform/file_writes.h"
#include "platform/dialogs.h"
#include "platform/folders.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cmath>

namespace pf {

namespace {

constexpr double kNewestVersion = 4.17;

// The lines of a text file, CR LF or LF, without the empty rest after the last end.
QStringList FileLines(const QByteArray& bytes) {
    QStringList lines = DecodeFileText(bytes).split('\n');
    for (QString& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// True the first time a name is met, letter case aside.
bool Unique(QSet<QString>& seen, const QString& name) {
    const QString key = name.toUpper();
    if (seen.contains(key)) return false;
    seen.insert(key);
    return true;
}

class LineReader {
public:
    explicit LineReader(const QStringList& lines) : lines_(lines) {}
    bool Next(QString& line) {
        if (next_ >= lines_.size()) return false;
        line = lines_[next_++];
        return true;
    }
    int LineNumber() const { return int(next_); }

private:
    const QStringList& lines_;
    qsizetype next_ = 0;
};

QString Ended(int lineNumber) {
    return Tr("le fichier s'arrête à la ligne %1", "the file ends at line %1").arg(lineNumber);
}

// A count or counter line: a whole number from 0 to max, and nothing else on the line.
bool ReadCount(const QString& line, int max, int16_t& value) {
    const auto n = ReadWholeNumber(line, 0, max);
    if (n) value = int16_t(*n);
    return n.has_value();
}

// The version line: a number, with a decimal point or comma.
bool IsVersionLine(const QString& line) { return IsVersionText(line); }

QString BankRowDamaged(int b) {
    return Tr("la banque %1 n'a pas la forme d'une banque", "bank %1 does not have the form of a bank").arg(b);
}

// A bank row as the program writes it: a deleted bank is eight empty lines; a
// bank has its folder, a name of at most 25 characters and its counts.
QString CheckBankRow(const BankRow& row, int b) {
    if (row[kBankName].isEmpty()) {
        for (int col = 1; col < kBankCols; ++col)
            if (!row[col].isEmpty()) return BankRowDamaged(b);
        return QString();
    }
    if (!IsBankFolderName(row[kBankFolder].trimmed()))
        return Tr("la banque %1 nomme un dossier qui n'est pas un dossier de banque",
                  "bank %1 names a folder that is not a bank folder")
            .arg(b);
    constexpr int64_t kAnyCount = 999999999;
    const auto drills = ReadWholeNumber(row[kBankDrillCount], 0, kAnyCount);
    const auto specials = row[kBankSpecialCount].isEmpty() ? std::optional<int64_t>(0)
                                                           : ReadWholeNumber(row[kBankSpecialCount], 0, kAnyCount);
    const bool collectionNumber = row[kBankCollectionNo].isEmpty() ||
                                  ReadWholeNumber(row[kBankCollectionNo], 0, INT32_MAX).has_value();
    if (row[kBankName].size() > kBankNameLength || !drills || !specials || !collectionNumber)
        return BankRowDamaged(b);
    if (*drills + *specials > kMaxDrillRows)
        return Tr("la banque %1 compte plus d'exercices que les listes n'en tiennent (%2)",
                  "bank %1 counts more drills than the lists hold (%2)")
            .arg(b)
            .arg(kMaxDrillRows);
    return QString();
}

QString CategoryListDamaged(int i) {
    return Tr("la liste de la catégorie #1 numéro %1 est abîmée", "the list of category #1 number %1 is damaged").arg(i);
}

// A category list as the program leaves it: a name (or an emptied category #1,
// whose categories #2 are all emptied), no name twice in it, the end mark only last.
QString CheckCategoryList(const QStringList& list, int i, QSet<QString>& names1) {
    const QString damaged = CategoryListDamaged(i);
    if (list.first() == kCategoryEnd) return damaged;
    if (!list.first().isEmpty() && !Unique(names1, list.first())) return damaged;
    QSet<QString> names2;
    for (qsizetype j = 1; j < list.size() && list[j] != kCategoryEnd; ++j) {
        if (list[j].isEmpty()) continue;
        if (list.first().isEmpty() || !Unique(names2, list[j])) return damaged;
    }
    return QString();
}

// Two banks never share a folder: saving into one would write over the other's drills.
QString CheckFolders(const AllBanksCatalogue& c) {
    QSet<QString> folders;
    for (int b = 1; b <= c.dbCount; ++b)
        if (!c.banks[b][kBankName].isEmpty() && !Unique(folders, c.banks[b][kBankFolder].trimmed()))
            return Tr("deux banques nomment le dossier %1", "two banks name the folder %1")
                .arg(ShownName(c.banks[b][kBankFolder].trimmed()));
    return QString();
}

// One line of the file: a name is one line, whatever it holds.
QString OneLine(const QString& text) {
    QString line = text;
    line.replace('\r', ' ');
    line.replace('\n', ' ');
    return line;
}

}  // namespace

QString AllBanksCataloguePath() { return DrillDBFolder() + "/PFDBAll.tth"; }
QString AllBanksBackupPath() { return DrillDBFolder() + "/DBAutoBack.tth"; }

QString ParseAllBanksCatalogue(const QByteArray& bytes, AllBanksCatalogue& c) {
    const QStringList lines = FileLines(bytes);
    LineReader in(lines);
    QString line, date, time;
    if (!in.Next(line) || !in.Next(date) || !in.Next(time)) return Ended(in.LineNumber());
    if (!IsVersionLine(line))
        return Tr("sa première ligne n'est pas un numéro de version", "its first line is not a version number");
    c.version = ReadNumber(line);
    if (c.version > kNewestVersion + 1e-9)
        return Tr("il a été créé par une version plus récente de Puckforge",
                  "it was created by a more recent version of Puckforge");
    if (!in.Next(line)) return Ended(in.LineNumber());
    if (!ReadCount(line, INT16_MAX, c.lastDBNum))
        return Tr("le compteur de dossiers n'est pas un nombre valable", "the folder counter is not a valid number");
    if (!in.Next(line)) return Ended(in.LineNumber());
    if (!ReadCount(line, kMaxBankRows, c.dbCount))
        return Tr("il compte plus de banques que le programme n'en tient (%1)",
                  "it counts more banks than the program holds (%1)")
            .arg(kMaxBankRows);
    if (!in.Next(line)) return Ended(in.LineNumber());
    if (!ReadCount(line, kMaxCategories, c.cat1Count))
        return Tr("il compte plus de catégories #1 que le tableau des catégories n'en tient (%1)",
                  "it counts more categories #1 than the category table holds (%1)")
            .arg(kMaxCategories);
    const int limit = c.version < 4.1 ? 50 : kMaxCategories;
    c.categoryLists.assign(size_t(c.cat1Count), QStringList());
    QSet<QString> names1;
    for (int i = 1; i <= c.cat1Count; ++i) {
        QStringList& list = c.categoryLists[size_t(i - 1)];
        for (int j = 0; j <= limit; ++j) {
            if (!in.Next(line)) return Ended(in.LineNumber());
            list << line;
            if (line == kCategoryEnd) break;
        }
        const QString problem = CheckCategoryList(list, i, names1);
        if (!problem.isEmpty()) return problem;
    }
    c.banks.assign(size_t(c.dbCount) + 1, BankRow{});
    for (int b = 1; b <= c.dbCount; ++b) {
        for (int col = 1; col < kBankCols; ++col)
            if (!in.Next(c.banks[b][col])) return Ended(in.LineNumber());
        const QString problem = CheckBankRow(c.banks[b], b);
        if (!problem.isEmpty()) return problem;
    }
    // The counts hold what the file holds, no more and no less.
    if (in.Next(line))
        return Tr("le fichier continue après sa dernière banque (ligne %1)",
                  "the file goes on after its last bank (line %1)")
            .arg(in.LineNumber());
    return CheckFolders(c);
}

void ApplyAllBanksCatalogue(const AllBanksCatalogue& c) {
    gLastDBNum = c.lastDBNum;
    gDBCount = c.dbCount;
    gBanks.assign(size_t(c.dbCount) + kBankSpareRows + 1, BankRow{});
    for (int b = 1; b <= c.dbCount; ++b) gBanks[b] = c.banks[b];
    const int limit = c.version < 4.1 ? 50 : kMaxCategories;
    gCat1Count = c.cat1Count;
    for (int i = 1; i <= c.cat1Count; ++i) {
        const QStringList& list = c.categoryLists[i - 1];
        for (int j = 0; j < list.size(); ++j) gCategories[i][j] = list[j];
        // A list cut at its limit still ends inside the table.
        if (list.last() != kCategoryEnd) gCategories[i][limit + 1] = kCategoryEnd;
    }
    if (gCat1Count < limit) gCategories[gCat1Count + 1][0] = kCategoryEnd;
    else gCategories[limit][0] = kCategoryEnd;
}

namespace {

// The lines of category #1 number i: its name, its categories #2 and the end
// mark, which a full list has no room for. Emptied categories #2 at the end of
// the list are left out, the end mark in the place of the first: the next
// category #2 added takes that number either way, and a blank line before an
// end mark is then always damage.
QStringList CategoryLines(int i) {
    QStringList list;
    for (int j = 0; j <= kMaxCategories && gCategories[i][j] != kCategoryEnd; ++j) list << OneLine(gCategories[i][j]);
    while (list.size() > 1 && list.last().isEmpty()) list.removeLast();
    if (list.size() <= kMaxCategories) list << kCategoryEnd;
    return list;
}

}  // namespace

QByteArray ComposeAllBanksCatalogue() {
    QStringList lines = {kCatalogueVersion, CatalogueDate(), CatalogueTime(), QString::number(gLastDBNum),
                         QString::number(gDBCount), QString::number(gCat1Count)};
    for (int i = 1; i <= gCat1Count; ++i) lines << CategoryLines(i);
    for (int b = 1; b <= gDBCount; ++b)
        for (int col = 1; col < kBankCols; ++col) lines << OneLine(gBanks[b][col]);
    return EncodeFileText(lines.join("\r\n") + "\r\n");
}

QByteArray CatalogueWithBanksDeleted(const QByteArray& bytes, const std::vector<int>& rows) {
    AllBanksCatalogue c;
    if (!ParseAllBanksCatalogue(bytes, c).isEmpty()) return {};
    // The bank rows are the file's last lines, kBankCols - 1 of them a bank.
    QStringList lines = FileLines(bytes);
    const qsizetype first = lines.size() - qsizetype(c.dbCount) * (kBankCols - 1);
    for (const int b : rows)
        if (b >= 1 && b <= c.dbCount)
            for (int col = 1; col < kBankCols; ++col) lines[first + (b - 1) * (kBankCols - 1) + col - 1].clear();
    return EncodeFileText(lines.join("\r\n") + "\r\n");
}

namespace {

int FolderNumber(const QString& folder) { return folder.mid(4, folder.size() - 7).toInt(); }

// Category i, j as the drills of a bank refer to it: a name of the table, not
// an emptied entry nor a place beyond a list's end.
bool NamesCategory(const AllBanksCatalogue& c, int64_t i, int64_t j) {
    if (i < 1 || i > c.cat1Count || j < 1) return false;
    const QStringList& list = c.categoryLists[size_t(i - 1)];
    return !list.first().isEmpty() && j < list.size() && list[j] != kCategoryEnd && !list[j].isEmpty();
}

// Every drill a bank's catalogue lists is filed under a category the table
// names (a category is emptied only once no drill refers to it); a bank whose
// catalogue cannot be read is left to its own reader.
QString CheckDrillFiling(const AllBanksCatalogue& c, const BankCatalogueReader& bankCatalogue) {
    for (int b = 1; b <= c.dbCount; ++b) {
        const BankRow& row = c.banks[size_t(b)];
        if (row[kBankName].isEmpty()) continue;
        QByteArray records;
        BankIndex index;
        if (!bankCatalogue(row[kBankFolder].trimmed(), records) || !ReadBankIndexFrom(row, records, index).isEmpty())
            continue;
        for (size_t k = 1; k < index.rows.size(); ++k) {
            const DrillIndexRow& drill = index.rows[k];
            if (!IsUsableDrillRow(drill)) continue;
            const auto i = ReadWholeNumber(drill[kIndexCategory1], 0, kMaxCategories + 1);
            const auto j = ReadWholeNumber(drill[kIndexCategory2], 0, kMaxCategories + 1);
            if (!i || !j || !NamesCategory(c, *i, *j))
                return Tr("l'exercice %1 de la banque %2 est classé sous une catégorie que le tableau des "
                          "catégories ne nomme pas",
                          "the drill %1 of the bank %2 is filed under a category the category table does "
                          "not name")
                    .arg(Quoted(drill[kIndexTitle]), Quoted(row[kBankName]));
        }
    }
    return QString();
}

}  // namespace

QString CheckCatalogueCoherence(const AllBanksCatalogue& c, const BankCatalogueReader& bankCatalogue) {
    for (int b = 1; b <= c.dbCount; ++b) {
        const BankRow& row = c.banks[size_t(b)];
        for (int col = kBankReserved; col < kBankCols; ++col)
            if (!row[col].isEmpty()) return BankRowDamaged(b);
        const QString folder = row[kBankFolder].trimmed();
        if (!row[kBankName].isEmpty() && FolderNumber(folder) > c.lastDBNum)
            return Tr("le compteur de dossiers (%1) est plus petit que le numéro du dossier %2",
                      "the folder counter (%1) is below the number of the folder %2")
                .arg(c.lastDBNum)
                .arg(folder);
    }
    // A category #1 may be named as the count of categories #1, and a
    // category #2 as its own category #1: the table holds both, so neither
    // tells a line written twice.
    for (int i = 1; i <= c.cat1Count; ++i) {
        const QStringList& list = c.categoryLists[size_t(i - 1)];
        // The program writes no emptied category #2 just before an end mark: a
        // blank line there stands for a name that is gone, or a line put in.
        if (list.size() > 2 && list.last() == kCategoryEnd && list[list.size() - 2].isEmpty())
            return CategoryListDamaged(i);
    }
    return CheckDrillFiling(c, bankCatalogue);
}

bool ReadLiveBankCatalogue(const QString& folder, QByteArray& bytes) {
    return ReadCatalogueFile(PathNoCase(PathNoCase(DrillDBFolder(), folder), "PFDBInfo.tth"), bytes);
}

namespace {

// Reads one catalogue file whole; "" when it can be used.
QString ReadCatalogue(const QString& path, AllBanksCatalogue& catalogue, QByteArray& bytes) {
    if (!ReadCatalogueFile(path, bytes)) return Tr("le fichier ne peut être lu", "the file cannot be read");
    return ParseAllBanksCatalogue(bytes, catalogue);
}

void ShowLibraryMessage(const QString& text) {
    MsgBox(text.trimmed(), vbOKOnly | vbExclamation, Tr("Banques d'exercices", "Drill banks"));
}

QString CannotBeUsed(const QString& problem) {
    return Tr("Le catalogue des banques d'exercices (PFDBAll.tth) ne peut être utilisé : ",
              "The catalogue of the drill banks (PFDBAll.tth) cannot be used: ") +
           problem + ".\r\n";
}

QString KeptAs(const QString& aside) {
    if (aside.isEmpty()) return QString();
    return Tr("Il est gardé sous le nom %1. ", "It is kept as %1. ").arg(aside);
}

QString ListedAgain(int banks, int drills) {
    QString text;
    if (banks > 0)
        text += Tr("%1 banque(s) trouvée(s) dans DrillDB sont listées de nouveau sous le nom de leur dossier : "
                   "renommez-les dans le gestionnaire des banques. ",
                   "%1 bank(s) found in DrillDB are listed again under their folder's name: rename them in the "
                   "bank manager. ")
                    .arg(banks);
    if (drills > 0)
        text += Tr("%1 exercice(s) que le catalogue ne nommait pas sont listés de nouveau. ",
                   "%1 drill(s) the catalogue did not name are listed again. ")
                    .arg(drills);
    if (banks > 0 || drills > 0)
        text += Tr("Une catégorie dont le nom s'est perdu porte un nom provisoire.",
                   "A category whose name was lost carries a provisional name.");
    return text;
}

// The drills each bank folder holds beyond what the tables list, and the bank
// folders they do not list at all; the catalogue is written when they changed.
QString RecoverFromFolders(bool writeAlways) {
    int drills = 0;
    for (int b = 1; b <= gDBCount; ++b) drills += RecoverBankDrills(int16_t(b));
    const int banks = ListBankFoldersAgain();
    if (writeAlways || banks > 0 || drills > 0) GuardedStep([] { WriteDbAllInfo(); });
    return ListedAgain(banks, drills);
}

// DBAutoBack.tth follows a catalogue that read whole, and only when it differs.
void CopyCatalogue(const QByteArray& bytes) {
    QByteArray copy;
    if (ReadCatalogueFile(AllBanksBackupPath(), copy) && copy == bytes) return;
    try {
        WriteCatalogueFile(AllBanksBackupPath(), bytes);
    } catch (const RunTimeError& error) {
        ShowLibraryMessage(Tr("La copie du catalogue des banques (DBAutoBack.tth) n'a pu être mise à jour (%1 %2). "
                              "L'ancienne copie est gardée.",
                              "The copy of the bank catalogue (DBAutoBack.tth) could not be brought up to date "
                              "(%1 %2). The old copy is kept.")
                               .arg(error.number())
                               .arg(error.description()));
    }
}

// Whether the copy reads whole and holds together.
bool CoherentCopy(const QString& backup) {
    AllBanksCatalogue copy;
    QByteArray bytes;
    return ReadCatalogue(backup, copy, bytes).isEmpty() && CheckCatalogueCoherence(copy, ReadLiveBankCatalogue).isEmpty();
}

bool& Listed() {
    static bool listed = false;
    return listed;
}

}  // namespace

// The catalogue on disk is the one to ask: whatever the tables hold, a newer
// library there is never written over.
bool LibraryWritable() {
    QFile file(AllBanksCataloguePath());
    if (!file.open(QIODevice::ReadOnly)) return true;
    const QString first = QString::fromLatin1(file.readLine(64)).trimmed();
    return !IsVersionLine(first) || ReadNumber(first) <= kNewestVersion + 1e-9;
}

bool LibraryListed() { return Listed() && LibraryWritable(); }

QString LibraryReadOnlyText() {
    return Tr("Le catalogue des banques d'exercices (PFDBAll.tth) a été créé par une version plus récente de "
              "Puckforge : il n'est pas modifié.",
              "The catalogue of the drill banks (PFDBAll.tth) was created by a more recent version of Puckforge: "
              "it is not changed.");
}

namespace {

void ReadTheCatalogue() {
    Listed() = false;
    // Every way out of the read that gets here lists the whole library.
    struct Done {
        bool reached = false;
        ~Done() { Listed() = reached; }
    } done;
    const QString path = AllBanksCataloguePath();
    const QString backup = AllBanksBackupPath();
    AllBanksCatalogue catalogue;
    QByteArray bytes;
    if (!QFile::exists(path) && !QFile::exists(backup)) {
        CreateBankTables();
        gLastDBNum = 0;  // a library of its own: the folders it finds count from there
        if (!BankFoldersPresent()) {
            StartNewLibrary();  // a new library: one empty bank to put drills in
            done.reached = true;
            return;
        }
        const QString listed = RecoverFromFolders(true);
        ShowLibraryMessage(Tr("Le catalogue des banques d'exercices (PFDBAll.tth) et sa copie (DBAutoBack.tth) "
                              "sont introuvables.\r\n",
                              "The catalogue of the drill banks (PFDBAll.tth) and its copy (DBAutoBack.tth) are "
                              "missing.\r\n") +
                           listed);
        done.reached = true;
        return;
    }
    QString problem = ReadCatalogue(path, catalogue, bytes);
    if (problem.isEmpty()) {
        // A catalogue that reads but does not hold together gives way to a
        // copy that does; without one it is the best there is, and is used,
        // but never copied over the copy.
        const QString incoherence = CheckCatalogueCoherence(catalogue, ReadLiveBankCatalogue);
        if (incoherence.isEmpty() || !CoherentCopy(backup)) {
            ApplyAllBanksCatalogue(catalogue);
            if (incoherence.isEmpty()) CopyCatalogue(bytes);
            done.reached = true;
            return;
        }
        problem = incoherence;
    }
    if (catalogue.version > kNewestVersion + 1e-9) {
        // Nothing is written over a newer library while this version runs.
        CreateBankTables();
        ShowLibraryMessage(CannotBeUsed(problem) +
                           Tr("Aucune banque d'exercices n'est disponible et le catalogue n'est pas modifié.",
                              "No drill bank is available and the catalogue is not changed."));
        return;
    }
    AllBanksCatalogue copy;
    QByteArray copyBytes;
    const bool copyOK = ReadCatalogue(backup, copy, copyBytes).isEmpty();
    const QString aside = KeepAsDamaged(path, CatalogueDay());
    if (copyOK) {
        ApplyAllBanksCatalogue(copy);
        const QString listed = RecoverFromFolders(true);
        ShowLibraryMessage(CannotBeUsed(problem) + KeptAs(aside) +
                           Tr("Sa dernière copie (DBAutoBack.tth) a été lue à sa place. ",
                              "Its last copy (DBAutoBack.tth) was read instead. ") +
                           listed);
        done.reached = true;
        return;
    }
    CreateBankTables();
    gLastDBNum = 0;
    const QString listed = RecoverFromFolders(true);
    if (gDBCount == 0) StartNewLibrary();
    done.reached = true;
    ShowLibraryMessage(CannotBeUsed(problem) + KeptAs(aside) +
                       Tr("Sa copie (DBAutoBack.tth) ne peut être lue non plus. ",
                          "Its copy (DBAutoBack.tth) cannot be read either. ") +
                       (gDBCount > 0 && !listed.isEmpty()
                            ? listed
                            : Tr("Une nouvelle banque d'exercices est créée.", "A new drill bank is created.")));
}

}  // namespace

void GetDbAllInfo() {
    ProcTrace trace("GetDbAllInfo");
    BusyScope busy(BusyAfter::Lowered);
    ReadTheCatalogue();
    // What a bank's catalogue cut short still lists, listed again.
    if (LibraryListed())
        if (const QString mended = MendCutShortCatalogues(); !mended.isEmpty()) ShowLibraryMessage(mended);
}

void WriteDbAllInfo() {
    ProcTrace trace("WriteDbAllInfo");
    if (!LibraryWritable()) throw RunTimeError(75, "Path/File access error: " + LibraryReadOnlyText());
    BusyScope busy(BusyAfter::Lowered);
    WriteCatalogueFile(AllBanksCataloguePath(), ComposeAllBanksCatalogue());
}

}  // namespace pf
