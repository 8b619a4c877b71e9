#include "exchange/backup_archive.h"

#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "exchange/backup_names.h"
#include "exchange/restore_commit.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "model/preference_store.h"
#include "model/text_lines.h"
#include "platform/file_save.h"
#include "platform/folders.h"
#include "platform/progress_window.h"
#include "platform/zip_archive.h"
#include "practice/practice_text.h"

#include <QDir>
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

// A file of the folder by its name, looked up as a case-insensitive disk would.
QString FileIn(const QString& folder, const QString& name) {
    const QString path = PathNoCase(folder, name);
    return QFileInfo(path).isFile() ? path : QString();
}

QString Missing(const QString& what) {
    return Tr("il y manque %1", "%1 is missing").arg(what);
}

QString CollectBanks(const LibraryFolders& f, bool required, LibraryContent& content) {
    const QString catalogue = FileIn(f.drillDB, kAllBanksCatalogue);
    if (catalogue.isEmpty())
        return required ? Missing(Tr("le catalogue des banques d'exercices", "the catalogue of the drill banks"))
                        : QString();
    QByteArray bytes;
    AllBanksCatalogue all;
    QString problem = ReadBytes(catalogue, bytes) ? ParseAllBanksCatalogue(bytes, all)
                                                  : Tr("il ne peut être lu", "it cannot be read");
    if (!problem.isEmpty())
        return Tr("le catalogue des banques d'exercices ne peut être lu : %1",
                  "the catalogue of the drill banks cannot be read: %1")
            .arg(problem);
    const QString copy = FileIn(f.drillDB, kBankCatalogueCopy);
    if (!copy.isEmpty()) content.drillMembers.push_back({kBankCatalogueCopy, copy});
    content.drillMembers.push_back({kAllBanksCatalogue, catalogue});
    for (int b = 1; b < int(all.banks.size()); ++b) {
        const BankRow& row = all.banks[size_t(b)];
        if (row[kBankName].isEmpty()) continue;  // a deleted bank
        ++content.banks;
        const QString folderName = row[kBankFolder].trimmed();
        const QString folder = PathNoCase(f.drillDB, folderName);
        const QString bankName = Quoted(row[kBankName].trimmed());
        const QString bankCatalogue = FileIn(folder, kBankCatalogue);
        if (bankCatalogue.isEmpty())
            return Missing(Tr("le catalogue de la banque %1", "the catalogue of the bank %1").arg(bankName));
        BankIndex index;
        QByteArray records;
        problem = ReadBytes(bankCatalogue, records) ? ReadBankIndexFrom(row, records, index)
                                                    : Tr("il ne peut être lu", "it cannot be read");
        if (!problem.isEmpty())
            return Tr("le catalogue de la banque %1 ne peut être lu : %2", "the catalogue of the bank %1 cannot be read: %2")
                .arg(bankName, problem);
        content.drillMembers.push_back({folderName + "/" + QFileInfo(bankCatalogue).fileName(), bankCatalogue});
        QSet<QString> taken;
        for (int k = 1; k < int(index.rows.size()); ++k) {
            const QString name = index.rows[size_t(k)][kIndexFileName].trimmed();
            if (name.isEmpty() || name == "-" || taken.contains(name.toUpper())) continue;
            taken.insert(name.toUpper());
            const QString drill = FileIn(folder, name);
            if (drill.isEmpty())
                return Missing(Tr("le fichier d'exercice %1 de la banque %2", "the drill file %1 of the bank %2")
                                   .arg(Quoted(name), bankName));
            content.drillMembers.push_back({folderName + "/" + QFileInfo(drill).fileName(), drill});
        }
    }
    return QString();
}

QString CollectPractices(const LibraryFolders& f, bool required, LibraryContent& content) {
    const QString index = FileIn(f.program, kPracticeIndex);
    if (index.isEmpty())
        return required ? Missing(Tr("l'index des séances d'entraînement", "the index of the practice plans")) : QString();
    QByteArray bytes;
    if (!ReadBytes(index, bytes)) return Tr("l'index des séances ne peut être lu", "the practice index cannot be read");
    std::vector<ArchiveMember> files;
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
                return Tr("l'index des séances nomme un fichier qui n'est pas une séance (%1)",
                          "the practice index names a file that is not a practice (%1)")
                    .arg(Quoted(name));
            const QString practice = FileIn(f.program, name);
            if (practice.isEmpty())
                return Missing(Tr("le fichier de séance %1", "the practice file %1").arg(Quoted(name)));
            files.push_back({QFileInfo(practice).fileName(), practice});
        }
        content.practices = std::max<int16_t>(count, 0);
    } catch (const RunTimeError&) {
        return Tr("l'index des séances ne peut être lu", "the practice index cannot be read");
    }
    // An empty index is no practice: neither it nor a practice file is carried.
    if (content.practices == 0) return QString();
    content.practiceMembers.push_back({QFileInfo(index).fileName(), index});
    content.practiceMembers.insert(content.practiceMembers.end(), files.begin(), files.end());
    return QString();
}

// --- Restoring ---

QString ReadingError() {
    return Tr("Erreur lors de la lecture du fichier !", "Error reading the selected file !");
}

QString NewerBackup() {
    return Tr(QString::fromUtf8("Ce fichier archive a été créé par une version plus récente du logiciel. Il est "
                                "impossible pour la version utilisée présentement de le restaurer."),
              "This backup file has been created by a more recent version of the program. It is not possible "
              "for this version of the program to restore it.");
}

QString Damaged(const QString& problem) {
    return Tr(QString::fromUtf8("Ce fichier archive est incomplet ou endommagé : %1.\rRien n'a été restauré."),
              "This backup file is incomplete or damaged: %1.\rNothing was restored.")
        .arg(problem);
}

// The staged file of an entry, its folders made.
QString StagedPath(const QString& root, const QString& name) {
    const QString path = root + "/" + name;
    MakeFolderOrRaise(QFileInfo(path).absolutePath());
    return path;
}

// Where a staged file goes: each folder and the file looked up without regard
// to case, so that a bank folder the library already has is written into.
QString LivePath(const QString& root, const QString& name) {
    QString path = root;
    for (const QString& part : name.split('/')) path = PathNoCase(path, part);
    return path;
}

// The staged files of one folder, bank folders first and catalogues last, so
// that a catalogue only ever lists files already in place.
QStringList CommitOrder(const QString& stagedRoot, const QStringList& lastNames) {
    QStringList files, last;
    QDir root(stagedRoot);
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QStringList inFolder = QDir(stagedRoot + "/" + folder).entryList(QDir::Files, QDir::Name);
        QString catalogue;
        for (const QString& file : inFolder) {
            if (file.compare(kBankCatalogue, Qt::CaseInsensitive) == 0) catalogue = folder + "/" + file;
            else files << folder + "/" + file;
        }
        if (!catalogue.isEmpty()) files << catalogue;
    }
    for (const QString& file : root.entryList(QDir::Files, QDir::Name)) {
        bool isLast = false;
        for (const QString& name : lastNames) isLast = isLast || file.compare(name, Qt::CaseInsensitive) == 0;
        (isLast ? last : files) << file;
    }
    std::sort(last.begin(), last.end(), [&](const QString& a, const QString& b) {
        auto rank = [&](const QString& n) {
            for (int i = 0; i < lastNames.size(); ++i)
                if (n.compare(lastNames[i], Qt::CaseInsensitive) == 0) return i;
            return int(lastNames.size());
        };
        return rank(a) < rank(b);
    });
    return files + last;
}

// The moves that put the staged files of a folder in place, in commit order.
void AddMoves(std::vector<RestoreMove>& moves, const QString& stagedRoot, const QString& liveRoot,
              const QStringList& lastNames) {
    for (const QString& name : CommitOrder(stagedRoot, lastNames))
        moves.push_back({stagedRoot + "/" + name, LivePath(liveRoot, name)});
}

QString KindName(BackupFileKind kind) {
    switch (kind) {
    case BackupFileKind::Catalogue: return Tr("un catalogue", "a catalogue");
    case BackupFileKind::DrillFile: return Tr("un fichier d'exercice", "a drill file");
    case BackupFileKind::PracticeFile: return Tr(QString::fromUtf8("un fichier de séance"), "a practice file");
    }
    return QString();
}

MemberKind CapOf(BackupFileKind kind) {
    return kind == BackupFileKind::Catalogue ? MemberKind::Catalogue : MemberKind::Text;
}

QString HoldsNothing() {
    return Tr(QString::fromUtf8("Cette archive ne contient aucune banque d'exercices ni aucune séance "
                                "d'entraînement. Rien n'a été restauré."),
              "This backup holds no drill bank and no practice plan. Nothing was restored.");
}

// A failure to write the files: no room left is told as that.
QString NotPutInPlace(const RunTimeError& error) {
    if (error.number() == RunTimeError::DiskFull().number())
        return Tr(QString::fromUtf8("Disque plein (61 Disk full) : il ne reste plus assez de place sur le disque du "
                                    "dossier du programme pour restaurer cette archive. Rien n'a été restauré."),
                  "Disk full: there is not enough room left on the disk of the program folder to restore this "
                  "backup. Nothing was restored.");
    return Tr(QString::fromUtf8("Les fichiers de l'archive n'ont pu être mis en place (%1). Rien n'a été restauré."),
              "The files of the backup could not be put in place (%1). Nothing was restored.")
        .arg(error.description());
}

// The counts of the header, as far as they can be checked before anything is unpacked.
QString CheckCounts(int16_t banks, int16_t practices) {
    if (banks >= 0 && practices >= 0 && banks <= kMaxBankRows) return QString();
    return Tr(QString::fromUtf8("son en-tête annonce %1 banque(s) d'exercices et %2 séance(s), ce qu'aucune archive ne "
                                "contient"),
              "its header announces %1 drill bank(s) and %2 practice plan(s), which no backup holds")
        .arg(banks)
        .arg(practices);
}

// The entries a restore unpacks, every one checked before the first is:
// names that stay in the program's folders, plain files, each name once,
// and only files of the kinds the header announces. Answers the refusal, or
// "" and the entries.
QString ChooseEntries(const ZipArchive& zip, int16_t banks, int16_t practices, std::vector<ZipEntry>& entries) {
    QSet<QString> names;
    // Every entry, wherever another tool put the header: "data" is no name of
    // the library and is passed over.
    for (int i = 0; i < zip.NumEntries(); ++i) {
        const ZipEntry entry = zip.GetEntryByIndex(i);
        const BackupTarget target = BackupEntryTarget(entry.name);
        if (target == BackupTarget::Refused)
            return Tr(QString::fromUtf8("un membre porte un nom qui mène hors des dossiers du programme (%1)"),
                      "a member is named to lead outside the program's folders (%1)")
                .arg(Quoted(entry.name));
        if (target == BackupTarget::Skipped) continue;
        if (!zip.IsPlainFile(entry))
            return Tr("le membre %1 n'est pas un fichier ordinaire", "the member %1 is not a plain file")
                .arg(Quoted(entry.name));
        if (names.contains(entry.name.toUpper()))
            return Tr("le membre %1 s'y trouve deux fois", "the member %1 is there twice").arg(Quoted(entry.name));
        names.insert(entry.name.toUpper());
        if (target == BackupTarget::DrillFolder && banks == 0)
            return Tr(QString::fromUtf8("son en-tête n'annonce aucune banque d'exercices, mais elle contient %1"),
                      "its header announces no drill bank, yet it holds %1")
                .arg(Quoted(entry.name));
        if (target == BackupTarget::ProgramFolder && practices == 0)
            return Tr(QString::fromUtf8("son en-tête n'annonce aucune séance d'entraînement, mais elle contient %1"),
                      "its header announces no practice plan, yet it holds %1")
                .arg(Quoted(entry.name));
        entries.push_back(entry);
    }
    return QString();
}

// The restore's staging folder, removed with what it holds unless an
// interrupted restore still needs it.
struct StagingFolder {
    QString path;
    ~StagingFolder() {
        if (!path.isEmpty() && !RestoreRecordPending()) QDir(path).removeRecursively();
    }
};

}  // namespace

QString RestoreProgressTitle(int16_t banks, int16_t practices) {
    return Tr(QString::fromUtf8("Restoration de") + NumText(int(banks)) + QString::fromUtf8(" banque(s) d'exercices et de") +
                  NumText(int(practices)) + QString::fromUtf8(" séances d'entraînement."),
              "Restoring backup of" + NumText(int(banks)) + " drill bank and of" + NumText(int(practices)) +
                  " practice plan(s).");
}

QString ComposeBackupHeader(int16_t banks, int16_t practices, const QDateTime& when) {
    QString text;
    auto item = [&text](const char* key, const QString& value) { text += QString::fromLatin1(key) + value + kItemEnd; };
    item("BackupVer=", PlainSingle(kBackupVersion));
    item("NumOfDBs=", QString::number(banks));
    item("NumOfPracts=", QString::number(practices));
    item("ProgVerNum=", kProgramVersion);
    item("Date=", FileDate(when));
    item("Time=", FileTime(when));
    return text;
}

void GetBackFileInfo(const QString& header, float& version, int16_t& banks, int16_t& practices, QString& date) {
    ProcTrace trace("GetBackFileInfo");
    for (const char* key : {"BackupVer=", "NumOfDBs=", "NumOfPracts=", "Date="})
        if (!header.contains(QLatin1String(key))) throw RunTimeError(5, "Not a backup header");
    QString value;
    version = HeaderItem(header, "BackupVer=", value) ? float(ReadNumber(value)) : kBackupVersion;
    banks = HeaderItem(header, "NumOfDBs=", value) ? ReadInt16(value) : int16_t(0);
    practices = HeaderItem(header, "NumOfPracts=", value) ? ReadInt16(value) : int16_t(0);
    date = HeaderItem(header, "Date=", value) ? value : QString();
}

LibraryFolders LiveLibrary() { return {DrillDBFolder(), ProgramFolder()}; }

QString CollectLibrary(const LibraryFolders& folders, bool withBanks, bool withPractices, bool required,
                       LibraryContent& content) {
    ProcTrace trace("CollectLibrary");
    content = LibraryContent{};
    QString problem = withBanks ? CollectBanks(folders, required, content) : QString();
    if (problem.isEmpty() && withPractices) problem = CollectPractices(folders, required, content);
    return problem;
}

QString WriteBackupFile(const QString& target, BackupChoice choice, LibraryContent* written) {
    ProcTrace trace("WriteBackupFile");
    LibraryContent content;
    const QString problem = CollectLibrary(LiveLibrary(), choice != BackupChoice::PracticesOnly,
                                           choice != BackupChoice::DrillsOnly, false, content);
    if (!problem.isEmpty()) return problem;
    std::vector<ArchiveMember> members;
    if (content.banks != 0) members = content.drillMembers;
    if (content.practices != 0)
        members.insert(members.end(), content.practiceMembers.begin(), content.practiceMembers.end());
    const QString header =
        ComposeBackupHeader(content.banks != 0 ? content.banks : int16_t(0), content.practices, QDateTime::currentDateTime());
    if (written) *written = content;
    return WriteContainerFile(target, header, members);
}

RestoreOutcome RestoreBackupArchive(const QString& path) {
    ProcTrace trace("RestoreBackupArchive");
    RestoreOutcome outcome;
    ZipArchive zip;
    zip.SetProgressHandler(ZipFile_Progress);
    float version = 0;
    QString date;
    std::vector<ZipEntry> entries;
    QString refusal;
    try {
        OpenContainer(zip, path);
        GetBackFileInfo(zip.EntryText(HeaderEntry(zip), MemberCap(MemberKind::Text)), version, outcome.banks,
                        outcome.practices, date);
        if (version <= kBackupVersion) {
            refusal = CheckCounts(outcome.banks, outcome.practices);
            if (refusal.isEmpty()) refusal = ChooseEntries(zip, outcome.banks, outcome.practices, entries);
        }
    } catch (const std::exception&) {
        outcome.refusal = ReadingError();
        return outcome;
    }
    if (version > kBackupVersion) {
        outcome.refusal = NewerBackup();
        return outcome;
    }
    if (!refusal.isEmpty()) {
        outcome.refusal = Damaged(refusal);
        return outcome;
    }
    if (outcome.banks == 0 && outcome.practices == 0) {  // and so no entry to restore
        outcome.refusal = HoldsNothing();
        return outcome;
    }
    ShowProgress(RestoreProgressTitle(outcome.banks, outcome.practices));
    ZipProgressIgnored zipProgress;
    auto finish = [&](const QString& refusal) {
        CloseProgress();
        outcome.refusal = refusal;
        return outcome;
    };
    StagingFolder staging;
    try {
        staging.path = MakeRestoreStaging();
        const LibraryFolders staged{staging.path + "/DrillDB", staging.path + "/Program"};
        for (size_t i = 0; i < entries.size(); ++i) {
            const ZipEntry& entry = entries[i];
            const BackupFileKind kind = BackupEntryKind(entry.name);
            QByteArray data;
            const auto oversized = [&] {
                return finish(Damaged(Tr(QString::fromUtf8("le membre %1 dépasse la taille qu'il annonce ou celle que "
                                                           "peut avoir %2"),
                                         "the member %1 is larger than it says or than %2 can be")
                                          .arg(Quoted(entry.name), KindName(kind))));
            };
            try {
                data = zip.EntryData(entry, MemberCap(CapOf(kind)));
            } catch (const ZipEntryTooLarge&) {
                return oversized();
            } catch (const ZipEntryLongerThanStated&) {
                return oversized();
            } catch (const std::exception&) {
                return finish(ReadingError());
            }
            const bool drills = BackupEntryTarget(entry.name) == BackupTarget::DrillFolder;
            WriteWorkingCopy(StagedPath(drills ? staged.drillDB : staged.program, entry.name), data);
            int32_t percent = int32_t((i + 1) * 100 / entries.size());
            SetProgress(percent);
        }
        zip.CloseZip();
        LibraryContent content;
        const QString problem = CollectLibrary(staged, outcome.banks != 0, outcome.practices != 0, true, content);
        if (!problem.isEmpty()) return finish(Damaged(problem));
        if (content.banks != outcome.banks || content.practices != outcome.practices)
            return finish(Damaged(Tr(QString::fromUtf8("son en-tête annonce %1 banque(s) d'exercices et %2 séance(s), "
                                                       "mais elle en contient %3 et %4"),
                                     "its header announces %1 drill bank(s) and %2 practice plan(s), but it holds %3 "
                                     "and %4")
                                      .arg(outcome.banks)
                                      .arg(outcome.practices)
                                      .arg(content.banks)
                                      .arg(content.practices)));
        std::vector<RestoreMove> moves;
        if (outcome.banks != 0) AddMoves(moves, staged.drillDB, DrillDBFolder(), {kAllBanksCatalogue, kBankCatalogueCopy});
        if (outcome.practices != 0) AddMoves(moves, staged.program, ProgramFolder(), {kPracticeIndex});
        CommitRestore(staging.path, moves);
    } catch (const RunTimeError& error) {
        return finish(NotPutInPlace(error));
    }
    outcome.changed = true;
    return finish(QString());
}

}  // namespace pf
