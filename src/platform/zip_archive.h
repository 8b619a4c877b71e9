#pragma once
// The zip control: one archive at a time, written in the order entries were
// added and read back by index or by a walk in that same order. Entries are
// encrypted with AES under the password. Every failure raises a RunTimeError.
#include "core/run_time_error.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct zip;
struct zip_stat;

namespace pf {

// Error numbers of the zip control.
constexpr int kZipIoError = 75;          // the archive or a member cannot be read or written
constexpr int kZipInvalidArchive = 321;  // not an archive, damaged, or the wrong password
constexpr int kZipNotOpen = 91;          // no archive open, or no such entry

// No member of ours comes near this; callers that know a member's kind ask for less.
constexpr qint64 kMaxEntryBytes = 512LL * 1024 * 1024;

// An entry refused for its size, stated or as read: an error of an invalid
// archive, told apart from damaged data by its type.
class ZipEntryTooLarge : public RunTimeError {
public:
    using RunTimeError::RunTimeError;
};
// An entry whose data goes on past the size it states: damaged or crafted
// data, refused as soon as it shows, whatever the cap of its kind.
class ZipEntryLongerThanStated : public RunTimeError {
public:
    using RunTimeError::RunTimeError;
};

struct ZipEntry {
    int index = -1;
    QString name;   // the stored name, "/" between folders
};

// Writes a working copy (an extracted member, a scratch file) in place,
// without waiting for the disk: it is made again from its archive whenever it
// is needed, so a crash loses nothing. Raises error 70 when it cannot be written.
void WriteWorkingCopy(const QString& target, const QByteArray& data);
// The same for a copy nothing reads back, kept for whoever looks: when it
// cannot be written (a full scratch folder) it is removed, so that it never
// holds what another drill left there, and false is answered.
bool KeepWorkingCopy(const QString& target, const QByteArray& data);
// True when the working copy at `target` holds exactly `data` already.
bool WorkingCopyHolds(const QString& target, const QByteArray& data);

class ZipArchive {
public:
    using ProgressHandler = std::function<void(int percent)>;

    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Whole percentages while an archive is written or its entries extracted.
    void SetProgressHandler(ProgressHandler handler);

    // --- Writing: NewZip, Append..., SetEncryption, SetEncryptKeyLength,
    // SetPassword, WriteZip, CloseZip ---
    void NewZip(const QString& path);
    void AppendString(const QString& name, const QString& text);
    // An entry stored under exactly this name ("/" between folders).
    void AppendData(const QString& name, QByteArray data);
    // A full path, or a pattern with * and ? in its last part; recurse 1 also
    // takes the matching files of the sub-folders. Each call adds its own
    // entries, the same file twice giving two entries, each under the file's
    // own name.
    void AppendFiles(const QString& pathOrPattern, int recurse = 0);
    void SetEncryption(int method);      // 0 none, 1 AES
    void SetEncryptKeyLength(int bits);  // 128, 192 or 256
    void SetPassword(const QString& password);
    // Writes the archive beside its target and renames it over the target, so
    // a failed write leaves the old file whole.
    void WriteZip();
    void CloseZip();

    // --- Reading (SetPassword first) ---
    void OpenZip(const QString& path);
    // The archive held in `bytes`, read in place; `name` stands for it in errors.
    void OpenZipData(const QByteArray& bytes, const QString& name);
    bool IsOpen() const { return archive_ != nullptr; }
    int NumEntries() const;
    ZipEntry GetEntryByIndex(int index) const;
    // The first entry stored under this name (its last part, letters in either
    // case; * and ? as in a file pattern), folder entries passed over: how the
    // members of an archive another tool re-ordered are found. Nothing when
    // there is none.
    std::optional<ZipEntry> FindEntry(const QString& name) const;
    // The walk: the first call gives entry 0, every next call the following
    // one; false after the last.
    void StartWalk() { walk_ = -1; }
    bool NextEntry(ZipEntry& entry);
    // An entry whose stated size, or whose data as read, goes beyond maxBytes
    // is refused (ZipEntryTooLarge), one whose data goes beyond its stated size
    // too (ZipEntryLongerThanStated), before more of it is read: both errors
    // of an invalid archive.
    QByteArray EntryData(const ZipEntry& entry, qint64 maxBytes = kMaxEntryBytes) const;
    // What the archive's directory states of an entry's data, nothing unpacked:
    // its size (-1 when not stated) and its CRC-32 (0 when not stated).
    struct Stated {
        qint64 size = -1;
        quint32 crc = 0;
    };
    Stated EntryStated(const ZipEntry& entry) const;
    QString EntryText(const ZipEntry& entry, qint64 maxBytes = kMaxEntryBytes) const;
    // Extracts the entry into the folder under the last part of its stored
    // name and answers the file's path; an empty name, "." or ".." is refused.
    // With data, the bytes written are given there too.
    QString ExtractEntry(const ZipEntry& entry, const QString& folder, qint64 maxBytes = kMaxEntryBytes,
                         QByteArray* data = nullptr) const;
    // Raises the error of ExtractEntry for an entry whose name it refuses.
    void RequireExtractable(const ZipEntry& entry) const;
    void ExtractAll(const QString& folder) const;
    // True when the entry is stored as a plain file, not as a folder, a
    // symbolic link or a device, by the attributes of the system that wrote it.
    bool IsPlainFile(const ZipEntry& entry) const;
    void ExtractMatching(const QString& folder, const QString& pattern) const;

    // The part of a stored name after its last "/" (or "\").
    static QString LastNamePart(const QString& storedName);

private:
    struct Pending {
        QString name;
        QByteArray data;
    };
    void Report(int percent) const;
    // An entry of the AE-2 form keeps no CRC, so the CRC check of its data
    // fails: the data stands when the entry's authentication code holds.
    bool VouchedByCodeAlone(int index, const zip_stat& stat) const;
    bool IsAe2Entry(int index) const;
    // A WinZip AES entry, stored or deflated, is decrypted and inflated here
    // from its bytes as stored; any other entry is read through libzip.
    bool ReadsAesItself(const zip_stat& stat) const;
    QByteArray DecryptedEntryData(const ZipEntry& entry, const zip_stat& stat, std::uint64_t limit) const;
    QByteArray LibzipEntryData(const ZipEntry& entry, const zip_stat& stat, std::uint64_t limit) const;
    // The archive read, whole, and its size.
    QByteArray ArchiveBytes() const;
    qint64 ArchiveSize() const;

    zip* archive_ = nullptr;       // the archive being read
    QString path_;
    std::optional<QByteArray> memory_;  // the archive being read, when it is held in memory
    bool writing_ = false;
    std::vector<Pending> pending_;
    int encryption_ = 0;
    int keyLength_ = 128;
    QByteArray password_;
    int walk_ = -1;
    ProgressHandler progress_;
    mutable int lastPercent_ = -1;
    mutable std::optional<std::vector<bool>> ae2Entries_;  // read from the file when first asked
    mutable std::optional<QHash<QString, int>> entryOfName_;  // upper-cased last name part: first entry
};

}  // namespace pf
