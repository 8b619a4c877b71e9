// Writing a backup archive and restoring one over the library (backup_archive.h).
#include "exchange/backup_archive.h"

#include "banks/all_banks_catalogue.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "exchange/backup_library.h"
#include "exchange/backup_names.h"
#include "exchange/restore_commit.h"
#include "model/bank_tables.h"
#include "model/drill_file.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "model/preference_store.h"
#include "platform/file_save.h"
#include "platform/folders.h"
#include "platform/progress_window.h"
#include "platform/zip_archive.h"
#include "practice/practice_save_load.h"
#include "practice/practice_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace pf {

namespace {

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

// The staged file of an entry, its folders made unless `made` holds them.
QString StagedPath(const QString& root, const QString& name, QSet<QString>& made) {
    const QString path = root + "/" + name;
    const QString folder = QFileInfo(path).absolutePath();
    if (!made.contains(folder)) {
        MakeFolderOrRaise(folder);
        made.insert(folder);
    }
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

// The entries of the library's names, every one checked before any is read:
// names that stay in the program's folders, plain files, each name once,
// and only files of the kinds the header announces. Answers the refusal, or
// "" and the entries; `others` counts the files of other names.
QString ChooseEntries(const ZipArchive& zip, int16_t banks, int16_t practices, std::vector<ZipEntry>& entries,
                      int& others) {
    QSet<QString> names;
    // Every entry but the header, wherever another tool put it: "data" is no
    // name of the library, and no file passed over either.
    const int header = HeaderEntry(zip).index;
    for (int i = 0; i < zip.NumEntries(); ++i) {
        if (i == header) continue;
        const ZipEntry entry = zip.GetEntryByIndex(i);
        const BackupTarget target = BackupEntryTarget(entry.name);
        if (target == BackupTarget::Refused)
            return Tr(QString::fromUtf8("un membre porte un nom qui mène hors des dossiers du programme (%1)"),
                      "a member is named to lead outside the program's folders (%1)")
                .arg(Quoted(entry.name));
        if (target == BackupTarget::Skipped) {
            if (!entry.name.endsWith('/')) ++others;
            continue;
        }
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

// The entries that make the library: those its catalogues and index name.
std::vector<ZipEntry> NamedEntries(const std::vector<ZipEntry>& entries, const LibraryContent& content) {
    QSet<QString> named;
    for (const auto* members : {&content.drillMembers, &content.practiceMembers})
        for (const ArchiveMember& member : *members) named.insert(member.path.toUpper());
    std::vector<ZipEntry> chosen;
    for (const ZipEntry& entry : entries)
        if (named.contains(entry.name.toUpper())) chosen.push_back(entry);
    return chosen;
}

QString Oversized(const QString& name) {
    return Damaged(Tr(QString::fromUtf8("le membre %1 dépasse la taille qu'il annonce ou celle que peut avoir %2"),
                      "the member %1 is larger than it says or than %2 can be")
                       .arg(Quoted(name), KindName(BackupEntryKind(name))));
}

// A member whose stated size is beyond what a file of its kind can be, before anything is unpacked.
QString StatedBeyondItsCap(const ZipArchive& zip, const std::vector<ZipEntry>& entries) {
    for (const ZipEntry& entry : entries)
        if (zip.EntryStated(entry).size > MemberCap(CapOf(BackupEntryKind(entry.name)))) return Oversized(entry.name);
    return QString();
}

// The room the unpacking takes on the disk of the program folder: each member
// by the size it states, which the unpacking holds it to (its kind's cap when
// it states none), in whole blocks of the disk, and a margin, so that a restore
// never leaves the disk full.
constexpr qint64 kDiskBlock = 4096;
constexpr qint64 kRestoreMargin = 8LL * 1024 * 1024;
qint64 RoomToUnpack(const ZipArchive& zip, const std::vector<ZipEntry>& entries) {
    qint64 room = kRestoreMargin;
    for (const ZipEntry& entry : entries) {
        const qint64 cap = MemberCap(CapOf(BackupEntryKind(entry.name)));
        const qint64 stated = zip.EntryStated(entry).size;
        room += ((stated < 0 ? cap : std::min(stated, cap)) / kDiskBlock + 1) * kDiskBlock;
    }
    return room;
}

QString NewerMember(const QString& name) {
    return Tr("le membre %1 a été créé par une version plus récente de Puckforge",
              "the member %1 was created by a more recent version of Puckforge")
        .arg(Quoted(name));
}

// A drill file is read as into the slots the bank transfer works in; none of them changes.
constexpr int16_t kCheckSlot = kFirstTransferSlot;

// A drill file, as it was unpacked, read as the import reads one. "" when it
// reads. A header of a newer version is told as such when it is a drill's;
// another file's (a practice file's) is no drill.
QString CheckDrillMember(const QByteArray& file, const QString& name) {
    const QString notADrill =
        Tr("le membre %1 ne se lit pas comme un fichier d'exercice", "the member %1 does not read as a drill file")
            .arg(Quoted(name));
    const QuietReading quiet;
    QString header;
    bool tooNew = false;
    const std::optional<QByteArray> text = UnzipDrillText(file, name, header, tooNew);
    if (tooNew) return HeaderNumberItem(header, "Content=", 0) == kContentDrill ? NewerMember(name) : notADrill;
    return text && CheckDrillText(DecodeFileText(*text), kCheckSlot).isEmpty() ? QString() : notADrill;
}

// A practice file read as the practice list opens one, nothing of it kept. "" when it reads.
QString CheckPracticeMember(const QString& path, const QString& name) {
    LoadedPractice loaded;
    ReadResult result = ReadResult::Unreadable;
    {
        const QuietReading quiet;
        result = ReadPracticeContainer(path, false, loaded);
    }
    if (result == ReadResult::Ok) return QString();
    if (result == ReadResult::Newer) return NewerMember(name);
    return Tr(QString::fromUtf8("le membre %1 ne se lit pas comme un fichier de séance"),
              "the member %1 does not read as a practice file")
        .arg(Quoted(name));
}

// "" when the unpacked member, its bytes `data` written at `path`, reads as
// what its name says it is; the catalogues are read together once every
// member is unpacked.
QString CheckMember(const QByteArray& data, const QString& path, const QString& name) {
    switch (BackupEntryKind(name)) {
    case BackupFileKind::DrillFile: return CheckDrillMember(data, name);
    case BackupFileKind::PracticeFile: return CheckPracticeMember(path, name);
    case BackupFileKind::Catalogue: return QString();
    }
    return QString();
}

QString DiskFull() { return NotPutInPlace(RunTimeError::DiskFull()); }

// A backup that holds no copy of the banks' catalogue gets one made of its
// catalogue: the copy of the library it replaces would otherwise stay, and
// the start would read that copy in place of a catalogue that does not hold
// together, mixing the two libraries.
void StageCatalogueCopy(const LibraryFolders& staged) {
    const FolderFiles files(staged);
    if (!files.Find(Root::DrillDB, kBankCatalogueCopy).isEmpty()) return;
    const QString catalogue = files.Find(Root::DrillDB, kAllBanksCatalogue);
    QByteArray bytes;
    if (!catalogue.isEmpty() && files.Read(catalogue, bytes))
        WriteWorkingCopy(staged.drillDB + "/" + kBankCatalogueCopy, bytes);
}

// The staged catalogue and its copy without the banks left out, as if they
// had been deleted: the library restored lists only banks it reads whole.
void StageWithoutBanks(const LibraryFolders& staged, const std::vector<LibraryContent::LeftOutBank>& leftOut) {
    if (leftOut.empty()) return;
    std::vector<int> rows;
    for (const auto& bank : leftOut) rows.push_back(bank.row);
    const FolderFiles files(staged);
    for (const QString& name : {kAllBanksCatalogue, kBankCatalogueCopy}) {
        const QString catalogue = files.Find(Root::DrillDB, name);
        QByteArray bytes;
        if (catalogue.isEmpty() || !files.Read(catalogue, bytes)) continue;
        WriteWorkingCopy(catalogue, CatalogueWithBanksDeleted(bytes, rows));
    }
}

// What the coach is told of the banks a restore left out.
QString LeftOutNote(const std::vector<LibraryContent::LeftOutBank>& leftOut) {
    QStringList why;
    for (const auto& bank : leftOut) why << bank.why;
    return Tr(QString::fromUtf8("L'archive a été restaurée sans %1 banque(s) d'exercices qu'elle ne peut rendre entière(s) "
                                "; les autres banques et les séances le sont :\r%2"),
              "The backup was restored without %1 drill bank(s) it cannot bring back whole; the other banks and the "
              "practices are restored:\r%2")
        .arg(leftOut.size())
        .arg(why.join("\r"));
}

// The entries of the folders of the banks left out.
int EntriesOfBanks(const std::vector<ZipEntry>& entries, const std::vector<LibraryContent::LeftOutBank>& leftOut) {
    int count = 0;
    for (const ZipEntry& entry : entries)
        for (const auto& bank : leftOut)
            if (entry.name.startsWith(bank.folder + "/", Qt::CaseInsensitive)) ++count;
    return count;
}

// The members that make the library, as the backup's own catalogues and
// index name them, read in memory before anything is unpacked, and the disk
// room they take checked. Answers the refusal, or "" and the chosen entries;
// `read` gets the members read on the way (the catalogues, the index), by
// stored name.
QString ChooseNamedEntries(const ZipArchive& zip, const std::vector<ZipEntry>& entries, int16_t banks,
                           int16_t practices, std::vector<ZipEntry>& chosen, QHash<QString, QByteArray>& read,
                           LibraryContent& content) {
    const ArchiveFiles archived(zip, entries);
    QString problem;
    try {
        problem = GatherBackedUpLibrary(archived, banks, practices, content);
    } catch (const ZipEntryTooLarge&) {
        return Oversized(archived.LastRead());
    } catch (const ZipEntryLongerThanStated&) {
        return Oversized(archived.LastRead());
    } catch (const std::exception&) {
        return ReadingError();
    }
    if (!problem.isEmpty()) return Damaged(problem);
    read = archived.Read();
    chosen = NamedEntries(entries, content);
    problem = StatedBeyondItsCap(zip, chosen);
    if (problem.isEmpty() && RoomToUnpack(zip, chosen) > FreeBytesOn(ProgramFolder())) problem = DiskFull();
    return problem;
}

QString PassedOver(int files) {
    return Tr(QString::fromUtf8("L'archive a été restaurée. %1 de ses fichiers ont été laissés de côté : ni ses "
                                "catalogues ni son index des séances ne les nomment."),
              "The backup was restored. %1 of its files were passed over: neither its catalogues nor its practice "
              "index name them.")
        .arg(files);
}

// The restore's staging folder, removed with what it holds unless an
// interrupted restore still needs it.
struct StagingFolder {
    QString path;
    ~StagingFolder() {
        if (!path.isEmpty() && !RestoreRecordPending()) RemoveFolder(path);
    }
};

}  // namespace

QString RestoreProgressTitle(int16_t banks, int16_t practices) {
    return Tr(QString::fromUtf8("Restauration de") + NumText(int(banks)) + QString::fromUtf8(" banque(s) d'exercices et de") +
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
    int others = 0;
    QString refusal;
    try {
        OpenContainer(zip, path);
        GetBackFileInfo(zip.EntryText(HeaderEntry(zip), MemberCap(MemberKind::Text)), version, outcome.banks,
                        outcome.practices, date);
        if (version <= kBackupVersion) {
            refusal = CheckCounts(outcome.banks, outcome.practices);
            if (refusal.isEmpty()) refusal = ChooseEntries(zip, outcome.banks, outcome.practices, entries, others);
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
    std::vector<ZipEntry> chosen;
    QHash<QString, QByteArray> read;
    LibraryContent archived;
    outcome.refusal = ChooseNamedEntries(zip, entries, outcome.banks, outcome.practices, chosen, read, archived);
    if (!outcome.refusal.isEmpty()) return outcome;
    const std::vector<LibraryContent::LeftOutBank>& leftOut = archived.leftOut;
    const int passedOver = others + int(entries.size() - chosen.size()) - EntriesOfBanks(entries, leftOut);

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
        QSet<QString> madeFolders;
        for (size_t i = 0; i < chosen.size(); ++i) {
            const ZipEntry& entry = chosen[i];
            QByteArray data = read.take(entry.name);  // a catalogue read already
            try {
                if (data.isNull()) data = zip.EntryData(entry, MemberCap(CapOf(BackupEntryKind(entry.name))));
            } catch (const ZipEntryTooLarge&) {
                return finish(Oversized(entry.name));
            } catch (const ZipEntryLongerThanStated&) {
                return finish(Oversized(entry.name));
            } catch (const std::exception&) {
                return finish(ReadingError());
            }
            const bool drills = BackupEntryTarget(entry.name) == BackupTarget::DrillFolder;
            const QString file = StagedPath(drills ? staged.drillDB : staged.program, entry.name, madeFolders);
            WriteWorkingCopy(file, data);
            if (const QString wrongKind = CheckMember(data, file, entry.name); !wrongKind.isEmpty())
                return finish(Damaged(wrongKind));
            int32_t percent = int32_t((i + 1) * 100 / chosen.size());
            SetProgress(percent);
        }
        zip.CloseZip();
        StageWithoutBanks(staged, leftOut);
        if (outcome.banks != 0) StageCatalogueCopy(staged);
        // What was unpacked, read again as the start will read it.
        LibraryContent content;
        const QString problem = GatherBackedUpLibrary(FolderFiles(staged), outcome.banks, outcome.practices, content,
                                                      int(leftOut.size()));
        if (!problem.isEmpty()) return finish(Damaged(problem));
        std::vector<RestoreMove> moves;
        if (outcome.banks != 0) AddMoves(moves, staged.drillDB, DrillDBFolder(), {kAllBanksCatalogue, kBankCatalogueCopy});
        if (outcome.practices != 0) AddMoves(moves, staged.program, ProgramFolder(), {kPracticeIndex});
        CommitRestore(staging.path, moves);
    } catch (const RunTimeError& error) {
        return finish(NotPutInPlace(error));
    }
    outcome.changed = true;
    QStringList notes;
    if (!leftOut.empty()) notes << LeftOutNote(leftOut);
    if (passedOver > 0) notes << PassedOver(passedOver);
    outcome.note = notes.join("\r\r");
    return finish(QString());
}

}  // namespace pf
