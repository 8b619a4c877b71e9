/*
 * Records how files and folders below one folder change during a command, so that the changes can
 * be reversed. The outermost FileUndo puts itself in `current`, and the free functions at the end
 * pass each note or removal on to it. Each noted change becomes a record in `changes_`; Undo walks
 * that list backwards, while Done deletes the kept entries and empties it. A replacement must be
 * noted before the new file is in place, because whether the target exists at that moment decides
 * if undoing restores or removes it.
 */
#include "platform/file_undo.h"

#include "platform/file_save.h"
#include "platform/file_writes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <unistd.h>

namespace pf {

namespace {

const QString kKeptTag = QStringLiteral(".pf-undo-");

FileUndo* current = nullptr;

// Gives one spelling to each path, so that the prefix test in Within and the lookups in `noted_`
// work on plain strings: "/a/b/../c" becomes "/a/c". Symbolic links are not resolved.
QString Clean(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// A name of the kept form beside `path` that nothing takes yet.
QString KeptNameFor(const QString& path) {
    const QFileInfo info(path);
    static const QByteArray letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // After 100 taken names it gives up with an empty string, which callers must test before using
    // it as a path.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString random;
        for (int k = 0; k < 6; ++k) random += QChar(letters[QRandomGenerator::global()->bounded(int(letters.size()))]);
        const QString name = info.absolutePath() + "/." + info.fileName() + kKeptTag + random;
        // exists() follows links and answers false for one whose target is gone, so the link
        // itself is tested too.
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) return name;
    }
    return QString();
}

bool RenamePath(const QString& from, const QString& to) { return RenameEntry(from, to); }

// A file, or a folder and all it holds.
bool RemovePath(const QString& path) {
    const QFileInfo info(path);
    // A link to a folder goes through RemoveFile, so the link goes and the folder it points to
    // keeps its contents.
    return info.isDir() && !info.isSymLink() ? RemoveFolder(path) : RemoveFile(path);
}

}  // namespace

FileUndo::FileUndo(const QString& folder) : folder_(Clean(folder)), outer_(current == nullptr) {
    if (outer_) current = this;
}

FileUndo::~FileUndo() {
    if (!outer_) return;
    // After Done the list is empty and this does nothing; on an early return or an exception it
    // rolls the command back.
    Undo();
    current = nullptr;
}

FileUndo* FileUndo::Current() { return current; }

// The added slash keeps "/a/bc" from counting as inside "/a/b"; the folder itself is not inside
// either.
bool FileUndo::Within(const QString& path) const { return path.startsWith(folder_ + "/"); }

void FileUndo::BeforeReplacing(const QString& target) {
    const QString path = Clean(target);
    // Only the first note for a path counts. A second save in the same command would otherwise
    // keep that command's own output as the old content.
    if (!Within(path) || noted_.contains(path)) return;
    noted_.insert(path);
    if (!QFileInfo::exists(path)) {
        changes_.push_back({Kind::Made, path, QString(), std::nullopt});
        return;
    }
    const QString kept = KeptNameFor(path);
    // The hard link holds the old content because a save renames a new file over `path`. Writing
    // into the file in place would change the kept name's content as well.
    if (!kept.isEmpty() && ::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) == 0) {
        changes_.push_back({Kind::Replaced, path, kept, std::nullopt});
        return;
    }
    // A file system without hard links: the old content waits in memory.
    QFile old(path);
    if (old.open(QIODevice::ReadOnly)) changes_.push_back({Kind::Replaced, path, QString(), old.readAll()});
}

void FileUndo::FolderMade(const QString& folder) {
    const QString path = Clean(folder);
    if (!Within(path) || noted_.contains(path)) return;
    noted_.insert(path);
    changes_.push_back({Kind::FolderMade, path, QString(), std::nullopt});
}

bool FileUndo::Remove(const QString& target) {
    const QString path = Clean(target);
    // Outside the watched folder the removal is immediate and cannot be undone.
    if (!Within(path)) return RemovePath(path);
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return true;
    const QString kept = KeptNameFor(path);
    if (kept.isEmpty() || !RenamePath(path, kept)) return false;
    // `noted_` is left alone. If a file is removed and then saved anew, the list reads Removed,
    // Made; backwards, the new file is deleted first and the old one is then renamed into the free
    // place.
    changes_.push_back({Kind::Removed, path, kept, std::nullopt});
    return true;
}

bool FileUndo::Holds(const QString& keptPath) const {
    const QString path = Clean(keptPath);
    for (const Change& change : changes_)
        if (change.kept == path) return true;
    return false;
}

void FileUndo::Forget() {
    changes_.clear();
    noted_.clear();
}

void FileUndo::Done() {
    if (!outer_) return;
    for (const Change& change : changes_)
        if (!change.kept.isEmpty()) RemovePath(change.kept);
    Forget();
}

bool FileUndo::Undo() {
    if (!outer_) return true;
    bool whole = true;
    QSet<QString> folders;
    // The order matters: files made inside a new folder are dealt with before the folder, and a
    // path changed twice ends at its oldest state.
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
        folders.insert(QFileInfo(change->path).absolutePath());
        switch (change->kind) {
        case Kind::Replaced:
            // The call stands before `&& whole` here and below, so that one failure does not skip
            // the remaining steps. The path is still in `noted_`, so a note for this save adds no
            // record to the list being walked.
            if (change->kept.isEmpty()) whole = SaveFile(change->path, *change->bytes) == SaveFailure::None && whole;
            else whole = RenamePath(change->kept, change->path) && whole;
            break;
        case Kind::Made: whole = RemovePath(change->path) && whole; break;
        case Kind::FolderMade: whole = RemovePath(change->path) && whole; break;
        case Kind::Removed: whole = RenamePath(change->kept, change->path) && whole; break;
        }
    }
    for (const QString& folder : folders)
        if (QFileInfo(folder).isDir()) SyncFolder(folder);
    Forget();
    return whole;
}

void NoteFileReplaced(const QString& target) {
    if (current) current->BeforeReplacing(target);
}

void NoteFolderMade(const QString& folder) {
    if (current) current->FolderMade(folder);
}

bool RemoveUndoably(const QString& path) { return current ? current->Remove(path) : RemovePath(path); }

bool IsUndoKeptName(const QString& fileName) {
    // For example, ".a.txt.pf-undo-Ab3xY9" matches; a tail of five or seven characters does not.
    static const QRegularExpression kept(QRegularExpression::anchoredPattern(
        "\\..+" + QRegularExpression::escape(kKeptTag) + "[A-Za-z0-9]{6}"));
    return fileName.startsWith('.') && fileName.contains(kKeptTag) && kept.match(fileName).hasMatch();
}

void RemoveUndoLeftovers(const QString& folder) {
    QStringList folders{folder};
    // Goes one level down only. Hidden folders are not listed here, so a kept folder is not
    // searched but removed whole by the loop below.
    for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) folders << folder + "/" + name;
    for (const QString& in : folders) {
        const QDir dir(in);
        // Kept names start with a dot and show up only with Hidden; System adds links whose target
        // is gone.
        for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const QString path = dir.filePath(name);
            // Entries that the running FileUndo still needs for its Undo are passed over.
            if (IsUndoKeptName(name) && !(current && current->Holds(path))) RemovePath(path);
        }
    }
}

}  // namespace pf
