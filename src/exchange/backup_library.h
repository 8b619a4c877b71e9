#pragma once
// The library a backup carries or brings: its catalogues, practice index and
// the files they name, gathered from the library's folders or from a backup's
// entries before anything of it is unpacked, and read as the start reads them.
#include "exchange/backup_archive.h"
#include "exchange/backup_names.h"
#include "model/file_container.h"
#include "platform/zip_archive.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

namespace pf {

enum class Root { DrillDB, Program };

// The files of a library as they are gathered: from its folders, or from the
// entries of a backup before anything of it is unpacked.
class LibraryFiles {
public:
    virtual ~LibraryFiles() = default;
    // Where the file `name` of the drill-bank folder ("PFDB1Fld/PFDBInfo.tth")
    // or of the program folder is, found as a case-insensitive disk finds it:
    // a path, or an entry's stored name; "" when it is not there.
    virtual QString Find(Root root, const QString& name) const = 0;
    // The bytes of what Find answered; false when they cannot be read.
    virtual bool Read(const QString& where, QByteArray& bytes) const = 0;
};

class FolderFiles final : public LibraryFiles {
public:
    explicit FolderFiles(const LibraryFolders& folders) : folders_(folders) {}
    QString Find(Root root, const QString& name) const override;
    bool Read(const QString& where, QByteArray& bytes) const override;

private:
    LibraryFolders folders_;
};

// The entries of a backup (their names checked already) by the names they
// take in the library. An entry is read in memory once, within the cap of its
// kind: one beyond it, or beyond its stated size, raises that error, and
// LastRead() names it.
class ArchiveFiles final : public LibraryFiles {
public:
    ArchiveFiles(const ZipArchive& zip, const std::vector<ZipEntry>& entries);
    QString Find(Root root, const QString& name) const override;
    bool Read(const QString& where, QByteArray& bytes) const override;
    const QString& LastRead() const { return last_; }
    // What was read, by stored name.
    const QHash<QString, QByteArray>& Read() const { return read_; }

private:
    const ZipArchive& zip_;
    QHash<QString, ZipEntry> entries_;
    mutable QString last_;
    mutable QHash<QString, QByteArray> read_;
};

// The cap of a member of the kind: a catalogue is smaller than a drill or
// practice file can be.
MemberKind CapOf(BackupFileKind kind);

// Where a file of the library goes: each folder and the file looked up
// without regard to case, so that a bank folder the library already has is
// written into.
QString LivePath(const QString& root, const QString& name);

// The banks and practices of `files`; with `whole`, the catalogues must also
// be as a restore asks. Answers "" or what is missing or damaged.
QString CollectFrom(const LibraryFiles& files, bool withBanks, bool withPractices, bool required, bool whole,
                    LibraryContent& content);
// The library a backup holds, read by `files` as a start reads it and whole
// as a restore asks, of the counts its header announces: the banks it cannot
// read whole are left out (content.leftOut); `leftOut` banks were left out
// of its catalogue already.
QString GatherBackedUpLibrary(const LibraryFiles& files, int16_t banks, int16_t practices, LibraryContent& content,
                              int leftOut = 0);

}  // namespace pf
