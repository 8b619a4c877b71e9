// The library a backup carries or brings, gathered and read (backup_library.h).
#include "exchange/backup_library.h"

#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "model/bank_tables.h"
#include "model/text_lines.h"
#include "platform/folders.h"
#include "practice/practice_index.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace pf {

namespace {

bool ReadBytes(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

QString Missing(const QString& what) {
    return Tr("il y manque %1", "%1 is missing").arg(what);
}

QString CannotBeRead() { return Tr("il ne peut être lu", "it cannot be read"); }

}  // namespace

QString LivePath(const QString& root, const QString& name) {
    QString path = root;
    for (const QString& part : name.split('/')) path = PathNoCase(path, part);
    return path;
}

QString FolderFiles::Find(Root root, const QString& name) const {
    const QString path = LivePath(root == Root::DrillDB ? folders_.drillDB : folders_.program, name);
    return QFileInfo(path).isFile() ? path : QString();
}

bool FolderFiles::Read(const QString& where, QByteArray& bytes) const { return ReadBytes(where, bytes); }

MemberKind CapOf(BackupFileKind kind) {
    return kind == BackupFileKind::Catalogue ? MemberKind::Catalogue : MemberKind::Text;
}

ArchiveFiles::ArchiveFiles(const ZipArchive& zip, const std::vector<ZipEntry>& entries) : zip_(zip) {
    for (const ZipEntry& entry : entries) entries_.insert(entry.name.toUpper(), entry);
}

QString ArchiveFiles::Find(Root root, const QString& name) const {
    const auto found = entries_.constFind(name.toUpper());
    if (found == entries_.cend()) return QString();
    const BackupTarget target = BackupEntryTarget(found->name);
    return target == (root == Root::DrillDB ? BackupTarget::DrillFolder : BackupTarget::ProgramFolder) ? found->name
                                                                                                       : QString();
}

bool ArchiveFiles::Read(const QString& where, QByteArray& bytes) const {
    last_ = where;
    const auto known = read_.constFind(where);
    if (known != read_.cend()) bytes = *known;
    else bytes = zip_.EntryData(entries_.value(where.toUpper()), MemberCap(CapOf(BackupEntryKind(where))));
    read_.insert(where, bytes);
    return true;
}

namespace {

// The number of a drill file name "PFDR<n>.tth".
int32_t DrillFileNumber(const QString& name) { return name.mid(4, name.size() - 8).toInt(); }

// What a restore asks of a bank's catalogue beyond what the start reads of
// it: its header even without drills, each drill naming a drill file of its
// own, numbered within the bank's last file number (the next new drill would
// otherwise be written over one of them).
QString CheckWholeBankIndex(const QByteArray& records, const BankIndex& index) {
    const int drills = index.drillCount + index.specialCount;
    // A restored bank brings its header even when it holds no drill.
    if (QString shorter = ShorterThanItsRecords(records, drills); !shorter.isEmpty()) return shorter;
    QSet<QString> named;
    for (int k = 1; k <= drills; ++k) {
        const DrillIndexRow& row = index.rows[size_t(k)];
        const QString file = row[kIndexFileName].trimmed();
        if (!IsUsableDrillRow(row))
            return Tr("l'exercice %1 ne nomme aucun fichier d'exercice", "drill %1 names no drill file").arg(k);
        if (named.contains(file.toUpper()))
            return Tr("deux exercices nomment le fichier %1", "two drills name the file %1").arg(ShownName(file));
        named.insert(file.toUpper());
        if (DrillFileNumber(file) > index.lastDrillNum)
            return Tr("l'exercice %1 nomme le fichier %2, au-delà du dernier numéro de fichier de la banque (%3)",
                      "drill %1 names the file %2, beyond the last file number of the bank (%3)")
                .arg(QString::number(k), ShownName(file), QString::number(index.lastDrillNum));
    }
    return QString();
}

// The members of one bank: its catalogue and every drill file it names, each
// there; with `whole`, its catalogue as a restore asks (CheckWholeBankIndex).
// Answers "" or what is wrong with the bank, naming it; `missing` tells a
// member that is not there from a catalogue that cannot be read.
QString CollectBank(const LibraryFiles& files, const BankRow& row, bool whole, std::vector<ArchiveMember>& members,
                    bool& missing) {
    const QString folderName = row[kBankFolder].trimmed();
    const QString bankName = Quoted(row[kBankName].trimmed());
    const QString bankCatalogue = files.Find(Root::DrillDB, folderName + "/" + kBankCatalogue);
    missing = true;
    if (bankCatalogue.isEmpty())
        return Missing(Tr("le catalogue de la banque %1", "the catalogue of the bank %1").arg(bankName));
    missing = false;
    BankIndex index;
    QByteArray records;
    QString problem = files.Read(bankCatalogue, records) ? ReadBankIndexFrom(row, records, index) : CannotBeRead();
    if (problem.isEmpty() && whole) problem = CheckWholeBankIndex(records, index);
    if (!problem.isEmpty())
        return Tr("le catalogue de la banque %1 ne peut être lu : %2", "the catalogue of the bank %1 cannot be read: %2")
            .arg(bankName, problem);
    missing = true;  // from here on, what is wrong is a drill file that is not there
    members.push_back({folderName + "/" + ZipArchive::LastNamePart(bankCatalogue), bankCatalogue});
    QSet<QString> taken;
    for (int k = 1; k < int(index.rows.size()); ++k) {
        const QString name = index.rows[size_t(k)][kIndexFileName].trimmed();
        if (name.isEmpty() || name == "-" || taken.contains(name.toUpper())) continue;
        taken.insert(name.toUpper());
        const QString drill = files.Find(Root::DrillDB, folderName + "/" + name);
        if (drill.isEmpty())
            return Missing(Tr("le fichier d'exercice %1 de la banque %2", "the drill file %1 of the bank %2")
                               .arg(Quoted(name), bankName));
        members.push_back({folderName + "/" + ZipArchive::LastNamePart(drill), drill});
    }
    return QString();
}

// With `whole`, the catalogues must also be as a restore asks: each as the
// start reads it and holding together as it asks, the copy readable too.
QString CollectBanks(const LibraryFiles& files, bool required, bool whole, LibraryContent& content) {
    const QString catalogue = files.Find(Root::DrillDB, kAllBanksCatalogue);
    if (catalogue.isEmpty())
        return required ? Missing(Tr("le catalogue des banques d'exercices", "the catalogue of the drill banks"))
                        : QString();
    QByteArray bytes;
    AllBanksCatalogue all;
    QString problem = files.Read(catalogue, bytes) ? ParseAllBanksCatalogue(bytes, all) : CannotBeRead();
    const auto bankCatalogue = [&files](const QString& folder, QByteArray& records) {
        const QString found = files.Find(Root::DrillDB, folder + "/" + kBankCatalogue);
        return !found.isEmpty() && files.Read(found, records);
    };
    if (problem.isEmpty() && whole) {
        // As at the start: a catalogue that does not hold together gives way
        // to a copy that does, and is refused here for it; with no such copy
        // the start uses it as it is (an older version's library), and so is
        // it restored.
        problem = CheckCatalogueCoherence(all, bankCatalogue);
        const QString copy = files.Find(Root::DrillDB, kBankCatalogueCopy);
        AllBanksCatalogue copied;
        QByteArray copyBytes;
        const bool coherentCopy = !copy.isEmpty() && files.Read(copy, copyBytes) &&
                                  ParseAllBanksCatalogue(copyBytes, copied).isEmpty() &&
                                  CheckCatalogueCoherence(copied, bankCatalogue).isEmpty();
        if (!coherentCopy) problem.clear();
    }
    if (!problem.isEmpty())
        return Tr("le catalogue des banques d'exercices ne peut être lu : %1",
                  "the catalogue of the drill banks cannot be read: %1")
            .arg(problem);
    const QString copy = files.Find(Root::DrillDB, kBankCatalogueCopy);
    if (!copy.isEmpty()) {
        AllBanksCatalogue copied;
        problem = !whole ? QString() : files.Read(copy, bytes) ? ParseAllBanksCatalogue(bytes, copied) : CannotBeRead();
        if (!problem.isEmpty())
            return Tr("la copie du catalogue des banques d'exercices (%1) ne peut être lue : %2",
                      "the copy of the catalogue of the drill banks (%1) cannot be read: %2")
                .arg(kBankCatalogueCopy, problem);
        content.drillMembers.push_back({kBankCatalogueCopy, copy});
    }
    content.drillMembers.push_back({kAllBanksCatalogue, catalogue});
    for (int b = 1; b < int(all.banks.size()); ++b) {
        const BankRow& row = all.banks[size_t(b)];
        if (row[kBankName].isEmpty()) continue;  // a deleted bank
        std::vector<ArchiveMember> members;
        bool missing = false;
        problem = CollectBank(files, row, whole, members, missing);
        if (problem.isEmpty()) {
            ++content.banks;
            content.drillMembers.insert(content.drillMembers.end(), members.begin(), members.end());
        } else if (whole && !missing) {
            // A restore brings back every bank whose catalogue it can read
            // whole, and names the others; a backup missing a member is not whole.
            content.leftOut.push_back({b, row[kBankFolder].trimmed(), problem});
        } else {
            return problem;
        }
    }
    return QString();
}

QString CollectPractices(const LibraryFiles& files, bool required, bool whole, LibraryContent& content) {
    const QString index = files.Find(Root::Program, kPracticeIndex);
    if (index.isEmpty())
        return required ? Missing(Tr("l'index des séances d'entraînement", "the index of the practice plans")) : QString();
    QByteArray bytes;
    if (!files.Read(index, bytes)) return Tr("l'index des séances ne peut être lu", "the practice index cannot be read");
    if (whole)
        if (const QString problem = CheckPracticeIndex(bytes); !problem.isEmpty())
            return Tr("l'index des séances ne peut être lu : %1", "the practice index cannot be read: %1").arg(problem);
    std::vector<ArchiveMember> practiceFiles;
    try {
        TextLines in(DecodeFileText(bytes));
        for (int line = 1; line <= 4; ++line) in.ReadLine();
        const int16_t count = in.ReadInt16Line();
        in.ReadLine();
        for (int k = 1; k <= count; ++k) {
            in.ReadLine();
            const QString name = in.ReadLine().trimmed();
            for (int line = 3; line <= 5; ++line) in.ReadLine();
            if (!IsPracticeFileName(name))
                return Tr("l'index des séances nomme un fichier qui n'est pas une séance",
                          "the practice index names a file that is not a practice");
            const QString practice = files.Find(Root::Program, name);
            if (practice.isEmpty())
                return Missing(Tr("le fichier de séance %1", "the practice file %1").arg(Quoted(name)));
            practiceFiles.push_back({ZipArchive::LastNamePart(practice), practice});
        }
        content.practices = std::max<int16_t>(count, 0);
    } catch (const RunTimeError&) {
        return Tr("l'index des séances ne peut être lu", "the practice index cannot be read");
    }
    // An empty index is no practice: neither it nor a practice file is carried.
    if (content.practices == 0) return QString();
    content.practiceMembers.push_back({ZipArchive::LastNamePart(index), index});
    content.practiceMembers.insert(content.practiceMembers.end(), practiceFiles.begin(), practiceFiles.end());
    return QString();
}

}  // namespace

QString CollectFrom(const LibraryFiles& files, bool withBanks, bool withPractices, bool required, bool whole,
                    LibraryContent& content) {
    content = LibraryContent{};
    QString problem = withBanks ? CollectBanks(files, required, whole, content) : QString();
    if (problem.isEmpty() && withPractices) problem = CollectPractices(files, required, whole, content);
    return problem;
}

// The library a backup holds, read by `files` as a start reads it and whole
// as a restore asks (CollectBanks, CollectPractices), of the counts its header announces.
QString GatherBackedUpLibrary(const LibraryFiles& files, int16_t banks, int16_t practices, LibraryContent& content,
                              int leftOut) {
    const QString problem = CollectFrom(files, banks != 0, practices != 0, true, true, content);
    const int counted = content.banks + int(content.leftOut.size()) + leftOut;
    if (!problem.isEmpty() || (counted == banks && content.practices == practices)) return problem;
    return Tr(QString::fromUtf8("son en-tête annonce %1 banque(s) d'exercices et %2 séance(s), mais elle en contient %3 "
                                "et %4"),
              "its header announces %1 drill bank(s) and %2 practice plan(s), but it holds %3 and %4")
        .arg(banks)
        .arg(practices)
        .arg(content.banks)
        .arg(content.practices);
}

QString CollectLibrary(const LibraryFolders& folders, bool withBanks, bool withPractices, bool required,
                       LibraryContent& content) {
    ProcTrace trace("CollectLibrary");
    return CollectFrom(FolderFiles(folders), withBanks, withPractices, required, false, content);
}

}  // namespace pf
