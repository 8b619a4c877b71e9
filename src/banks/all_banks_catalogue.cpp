#include "banks/all_banks_catalogue.h"

#include "banks/bank_operations.h"
#include "banks/catalogue_io.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/globals.h"
#include "core/text_codec.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "platform/dialogs.h"

#include <QFile>
#include <QFileInfo>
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

// A count or counter line: a whole number from 0 to max.
bool ReadCount(const QString& line, int max, int16_t& value) {
    const double n = ReadNumber(line);
    if (!std::isfinite(n) || n < 0 || n > max) return false;
    value = int16_t(std::nearbyint(n));
    return value <= max;
}

bool IsCount(const QString& text, int max, int& value) {
    const double n = ReadNumber(text);
    if (n < 0 || n > max) return false;
    value = int(std::nearbyint(n));
    return true;
}

QString CheckBankRow(const BankRow& row, int b) {
    if (row[kBankName].isEmpty()) return QString();  // a deleted bank
    if (!IsBankFolderName(row[kBankFolder].trimmed()))
        return Tr("la banque %1 nomme un dossier qui n'est pas un dossier de banque (« %2 »)",
                  "bank %1 names a folder that is not a bank folder (\"%2\")")
            .arg(b)
            .arg(row[kBankFolder]);
    int drills = 0, specials = 0;
    if (!IsCount(row[kBankDrillCount], kMaxDrillRows, drills) ||
        !IsCount(row[kBankSpecialCount], kMaxDrillRows, specials) || drills + specials > kMaxDrillRows)
        return Tr("la banque %1 compte plus d'exercices que les listes n'en tiennent (%2)",
                  "bank %1 counts more drills than the lists hold (%2)")
            .arg(b)
            .arg(kMaxDrillRows);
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
    for (QStringList& list : c.categoryLists) {
        for (int j = 0; j <= limit; ++j) {
            if (!in.Next(line)) return Ended(in.LineNumber());
            list << line;
            if (line == kCategoryEnd) break;
        }
    }
    c.banks.assign(size_t(c.dbCount) + 1, BankRow{});
    for (int b = 1; b <= c.dbCount; ++b) {
        for (int col = 1; col < kBankCols; ++col)
            if (!in.Next(c.banks[b][col])) return Ended(in.LineNumber());
        const QString problem = CheckBankRow(c.banks[b], b);
        if (!problem.isEmpty()) return problem;
    }
    return QString();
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

QByteArray ComposeAllBanksCatalogue() {
    QStringList lines = {kCatalogueVersion, CatalogueDate(), CatalogueTime(), QString::number(gLastDBNum),
                         QString::number(gDBCount), QString::number(gCat1Count)};
    for (int i = 1; i <= gCat1Count; ++i) {
        for (int j = 0; j <= kMaxCategories; ++j) {
            lines << OneLine(gCategories[i][j]);
            if (gCategories[i][j] == kCategoryEnd) break;
        }
    }
    for (int b = 1; b <= gDBCount; ++b)
        for (int col = 1; col < kBankCols; ++col) lines << OneLine(gBanks[b][col]);
    return EncodeFileText(lines.join("\r\n") + "\r\n");
}

namespace {

// Reads one catalogue file whole; "" when it can be used.
QString ReadCatalogue(const QString& path, AllBanksCatalogue& catalogue, QByteArray& bytes) {
    if (!ReadCatalogueFile(path, bytes)) return Tr("le fichier ne peut être lu", "the file cannot be read");
    return ParseAllBanksCatalogue(bytes, catalogue);
}

// The damaged file stays beside the catalogue for whoever wants to look at it.
void KeepDamagedCatalogue(const QString& path) {
    if (!QFile::exists(path)) return;
    const QString aside = DrillDBFolder() + "/PFDBAll-" + CatalogueDate() + ".damaged";
    QFile::remove(aside);
    QFile::rename(path, aside);
}

void ShowCatalogueProblem(const QString& problem, const QString& outcome) {
    MsgBox(Tr("Le catalogue des banques d'exercices (PFDBAll.tth) ne peut être utilisé : ",
              "The catalogue of the drill banks (PFDBAll.tth) cannot be used: ") +
               problem + ".\r\n" + outcome,
           vbOKOnly | vbExclamation, Tr("Banques d'exercices", "Drill banks"));
}

}  // namespace

void GetDbAllInfo() {
    ProcTrace trace("GetDbAllInfo");
    gBusy = true;
    const QString path = AllBanksCataloguePath();
    const QString backup = AllBanksBackupPath();
    AllBanksCatalogue catalogue;
    QByteArray bytes;
    if (!QFile::exists(path) && !QFile::exists(backup)) {
        // A new library: one empty bank to put drills in.
        CreateBankTables();
        StartNewLibrary();
        gBusy = false;
        return;
    }
    const QString problem = ReadCatalogue(path, catalogue, bytes);
    if (problem.isEmpty()) {
        ApplyAllBanksCatalogue(catalogue);
        GuardedStep([&] { WriteCatalogueFile(backup, bytes); });
        gBusy = false;
        return;
    }
    if (catalogue.version > kNewestVersion + 1e-9) {
        // Nothing is written over a newer library.
        CreateBankTables();
        ShowCatalogueProblem(problem, Tr("Aucune banque d'exercices n'est disponible.", "No drill bank is available."));
        gBusy = false;
        return;
    }
    AllBanksCatalogue copy;
    QByteArray copyBytes;
    const bool copyOK = ReadCatalogue(backup, copy, copyBytes).isEmpty();
    KeepDamagedCatalogue(path);
    if (copyOK) {
        ApplyAllBanksCatalogue(copy);
        ShowCatalogueProblem(problem,
                             Tr("Sa dernière copie (DBAutoBack.tth) a été lue à sa place.",
                                "Its last copy (DBAutoBack.tth) was read instead."));
        GuardedStep([] { WriteDbAllInfo(); });
    } else {
        CreateBankTables();
        ShowCatalogueProblem(problem, Tr("Une nouvelle banque d'exercices est créée; les dossiers des banques "
                                         "restent dans DrillDB.",
                                         "A new drill bank is created; the bank folders stay in DrillDB."));
        StartNewLibrary();
    }
    gBusy = false;
}

void WriteDbAllInfo() {
    ProcTrace trace("WriteDbAllInfo");
    gBusy = true;
    struct Lower {
        ~Lower() { gBusy = false; }
    } lower;
    WriteCatalogueFile(AllBanksCataloguePath(), ComposeAllBanksCatalogue());
}

}  // namespace pf
