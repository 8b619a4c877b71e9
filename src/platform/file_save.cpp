#include "platform/file_save.h"

#include "core/run_time_error.h"
#include "platform/file_undo.h"
#include "platform/file_writes.h"
#include "platform/shared_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace pf {

namespace {

const QString kNewFileTag = QStringLiteral(".pf-save-");

SaveFailure Rename(const QString& newFile, const QString& target) {
    // A command that may be undone keeps the file it replaces.
    NoteFileReplaced(target);
    if (std::rename(QFile::encodeName(newFile).constData(), QFile::encodeName(target).constData()) == 0)
        return SaveFailure::None;
    const SaveFailure failure = FailureOfLastError();
    QFile::remove(newFile);
    return failure;
}

// Writes the new file to its end and closes it; the first failure is answered.
SaveFailure WriteNewFile(const QString& path, const QString& target, const QByteArray& bytes, bool sync) {
    QFile file(path);
    // Unbuffered: a full disk shows at the write, not in a close nobody checks.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return FailureOfLastError();
    SaveFailure failure = WriteAllOrFault(file, bytes, WriteKind::File, target);
    if (failure == SaveFailure::None && sync && ::fsync(file.handle()) != 0) failure = FailureOfLastError();
    file.close();
    if (failure == SaveFailure::None && file.error() != QFileDevice::NoError) failure = FailureOfWrite(file);
    return failure;
}

}  // namespace

SaveFailure FailureOfFault(WriteFault fault) {
    switch (fault) {
    case WriteFault::None: return SaveFailure::None;
    case WriteFault::NoAccess: return SaveFailure::NoAccess;
    default: return SaveFailure::NoSpace;
    }
}

SaveFailure WriteAllOrFault(QFileDevice& file, const QByteArray& bytes, WriteKind kind, const QString& target) {
    const WriteFault fault = AskWriteFault(kind, target);
    if (fault == WriteFault::None) return WriteAll(file, bytes);
    // A write cut short puts part of the bytes in before the disk is full.
    if (fault == WriteFault::ShortWrite) file.write(bytes.left(bytes.size() / 2));
    return FailureOfFault(fault);
}

SaveFailure FailureOfLastError() {
    return errno == ENOSPC || errno == EDQUOT ? SaveFailure::NoSpace : SaveFailure::NoAccess;
}

SaveFailure FailureOfWrite(const QFileDevice& file) {
    // Qt tells no room as a resource error; a quota, or a write it cut short,
    // only through the system's error.
    if (file.error() == QFileDevice::ResourceError) return SaveFailure::NoSpace;
    return FailureOfLastError();
}

bool SyncFolder(const QString& folder) {
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}

bool SyncFileSystem(const QString& path) {
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) return false;
    const bool synced = ::syncfs(handle) == 0;
    ::close(handle);
    return synced;
}

SaveFailure WriteAll(QFileDevice& file, const QByteArray& bytes) {
    // A write cut short by a disk that is full says nothing of why; the next
    // one finds no room at all and fails with the system's reason.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return FailureOfWrite(file);
        done += qsizetype(written);
    }
    return SaveFailure::None;
}

SaveFailure SaveFile(const QString& target, const QByteArray& bytes, bool sync) {
    RemoveSaveLeftovers(target);
    const QString newFile = NewFileBeside(target);
    if (newFile.isEmpty()) return FailureOfLastError();
    const SaveFailure failure = WriteNewFile(newFile, target, bytes, sync);
    if (failure != SaveFailure::None) {
        QFile::remove(newFile);
        return failure;
    }
    return Rename(newFile, target);
}

bool SaveWholeFile(const QString& target, const QByteArray& bytes) {
    return SaveFile(target, bytes) == SaveFailure::None;
}

void SaveWholeFileOrRaise(const QString& target, const QByteArray& bytes) {
    const SaveFailure failure = SaveFile(target, bytes);
    if (failure != SaveFailure::None) RaiseSaveFailure(failure, target);
}

void RaiseSaveFailure(SaveFailure failure, const QString& target) {
    if (failure == SaveFailure::NoSpace) throw RunTimeError::DiskFull(target);
    throw RunTimeError::PermissionDenied(target);
}

void MakeFolderOrRaise(const QString& folder) {
    if (!MakeFolders(folder)) RaiseSaveFailure(FailureOfLastError(), folder);
}

SaveFailure ReplaceWithNewFile(const QString& newFile, const QString& target, WriteKind kind) {
    const SaveFailure failure = FailureOfFault(AskWriteFault(kind, target));
    if (failure != SaveFailure::None) {
        QFile::remove(newFile);
        return failure;
    }
    ShareWithFolderGroup(newFile);
    return Rename(newFile, target);
}

void SetSaveFault(SaveFault fault) {
    if (!fault) {
        SetWriteFaults(nullptr);
        return;
    }
    SetWriteFaults([fault = std::move(fault)](WriteKind kind, const QString& path) {
        if (kind != WriteKind::File && kind != WriteKind::Archive) return WriteFault::None;
        switch (fault(path)) {
        case SaveFailure::None: return WriteFault::None;
        case SaveFailure::NoSpace: return WriteFault::NoSpace;
        default: return WriteFault::NoAccess;
        }
    });
}

namespace {
FreeBytesProbe& Probe() {
    static FreeBytesProbe probe;
    return probe;
}
}  // namespace

qint64 FreeBytesOn(const QString& folder) {
    if (Probe()) return Probe()(folder);
    QString existing = QFileInfo(folder).absoluteFilePath();
    while (!QFileInfo::exists(existing) && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    const QStorageInfo volume(existing);
    return volume.isValid() ? std::max<qint64>(volume.bytesAvailable(), 0) : 0;
}

void SetFreeBytesProbe(FreeBytesProbe probe) { Probe() = std::move(probe); }

namespace {
// The folders and kinds swept while a LeftoversSweptOnce lives.
std::optional<QSet<QString>> swept;
}  // namespace

LeftoversSweptOnce::LeftoversSweptOnce() : outer_(!swept) {
    if (outer_) swept.emplace();
}

LeftoversSweptOnce::~LeftoversSweptOnce() {
    if (outer_) swept.reset();
}

void RemoveSaveLeftovers(const QString& target) {
    const QFileInfo info(target);
    // Files of one kind share a folder (the drill files of a bank): a killed save of
    // a new drill leaves a name no later save takes again, so every leftover of the
    // target's kind goes. Saves run one at a time, so none of them is in progress.
    // Only the program's own names: a user's "PFDBAll.tth.backup" is no leftover.
    const QString suffix = info.suffix();
    const QString kind = suffix.isEmpty() ? QRegularExpression::escape(info.fileName())
                                          : ".+\\." + QRegularExpression::escape(suffix);
    const QString sweep = info.absolutePath() + "/" + kind;
    if (swept && swept->contains(sweep)) return;
    if (swept) swept->insert(sweep);
    const QString random = QStringLiteral("[A-Za-z0-9]{6}");
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        "\\." + kind + QRegularExpression::escape(kNewFileTag) + random + "(\\." + random + ")?"));
    QDirIterator entries(info.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QString name = entries.fileName();
        // Every leftover's name starts with a dot and holds the tag: only those are matched.
        if (name.startsWith('.') && name.contains(kNewFileTag) && leftover.match(name).hasMatch()) QFile::remove(path);
    }
}

QString NewNameBeside(const QString& target) {
    const QFileInfo info(target);
    if (!QFileInfo(info.absolutePath()).isWritable()) return QString();
    static const QByteArray letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString random;
        for (int k = 0; k < 6; ++k) random += QChar(letters[QRandomGenerator::global()->bounded(int(letters.size()))]);
        const QString name = info.absolutePath() + "/." + info.fileName() + kNewFileTag + random;
        if (!QFileInfo::exists(name)) return name;
    }
    return QString();
}

QString NewFileBeside(const QString& target) {
    const QFileInfo info(target);
    QTemporaryFile file(info.absolutePath() + "/." + info.fileName() + kNewFileTag + "XXXXXX");
    file.setAutoRemove(false);
    if (!file.open()) return QString();
    // The new file takes the old one's permissions (a temporary file's are the owner's only).
    const QFileDevice::Permissions kept = info.exists() ? info.permissions()
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    file.setPermissions(kept);
    ShareWithFolderGroup(file.fileName());
    return file.fileName();
}

}  // namespace pf
