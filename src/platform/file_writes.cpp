/*
 * Carries out the basic removals, renames and unique folder creation, each after asking one
 * process-wide fault hook whether to fail instead. The removals answer true at once when nothing
 * is there, without asking the hook.
 */
#include "platform/file_writes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace pf {

namespace {
WriteFaults& Faults() {
    static WriteFaults faults;
    return faults;
}

// The second test finds links that point to nothing, which must still be removable.
bool Exists(const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }
}  // namespace

void SetWriteFaults(WriteFaults faults) { Faults() = std::move(faults); }

WriteFault AskWriteFault(WriteKind kind, const QString& path) {
    const WriteFault fault = Faults() ? Faults()(kind, path) : WriteFault::None;
    // No system call has run when a fault is injected, so errno is set by hand; ShortWrite counts
    // as a full disk here.
    if (fault == WriteFault::NoAccess) errno = EACCES;
    else if (fault != WriteFault::None) errno = ENOSPC;
    return fault;
}

bool RemoveFile(const QString& path) {
    if (!Exists(path)) return true;
    if (AskWriteFault(WriteKind::Remove, path) != WriteFault::None) return false;
    return QFile::remove(path);
}

bool RemoveFolder(const QString& folder) {
    if (!Exists(folder)) return true;
    if (AskWriteFault(WriteKind::Remove, folder) != WriteFault::None) return false;
    return QDir(folder).removeRecursively();
}

bool RemoveEmptyFolder(const QString& folder) {
    if (!Exists(folder)) return true;
    if (AskWriteFault(WriteKind::Remove, folder) != WriteFault::None) return false;
    return QDir().rmdir(folder);
}

QString MakeUniqueFolder(const QString& pattern) {
    if (AskWriteFault(WriteKind::Folder, pattern) != WriteFault::None) return QString();
    // mkdtemp writes the chosen name over the XXXXXX, so it needs a buffer of its own, which is
    // then read back.
    QByteArray name = QFile::encodeName(pattern);
    return ::mkdtemp(name.data()) ? QFile::decodeName(name) : QString();
}

bool RenameEntry(const QString& from, const QString& to) {
    if (AskWriteFault(WriteKind::Rename, to) != WriteFault::None) return false;
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

}  // namespace pf
