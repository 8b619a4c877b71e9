/*
 * Builds zip archives from entries queued in memory and reads entries back out of them, turning
 * libzip's failures into run-time errors. Writing runs from NewZip through the Append calls to
 * WriteZip, which builds a new file beside the target and swaps it in last. Reading starts with
 * OpenZip or OpenZipData; an entry is then found by index, name or walk, and EntryData unpacks it
 * through its own AES decryption or through libzip. The text and extraction methods all go through
 * EntryData. CloseZip resets both sides and runs before each new or opened archive, but it leaves
 * the password and encryption settings as they are.
 */
#include "platform/zip_archive.h"

#include "platform/file_save.h"
#include "platform/shared_folder.h"
#include "platform/zip_authentication.h"
#include "platform/zip_layout.h"

#include "core/text_codec.h"
#include "core/run_time_error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <set>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace pf {

namespace {


// The message is copied into the exception, so the caller still owns `error` and may finish it
// once this returns.
RunTimeError ZipError(int number, const QString& what, zip_error_t* error) {
    return RunTimeError(number, what + ": " + QString::fromUtf8(zip_error_strerror(error)));
}

// Failures to read, write, open, rename or remove a file get the I/O number; all others, a wrong
// password among them, count as an invalid archive. The error belongs to the archive, so this has
// to be called before the archive is discarded.
RunTimeError ArchiveError(zip* archive, const QString& what) {
    zip_error_t* error = zip_get_error(archive);
    const int code = zip_error_code_zip(error);
    const bool io = code == ZIP_ER_READ || code == ZIP_ER_WRITE || code == ZIP_ER_OPEN ||
                    code == ZIP_ER_TMPOPEN || code == ZIP_ER_RENAME || code == ZIP_ER_REMOVE;
    return ZipError(io ? kZipIoError : kZipInvalidArchive, what, error);
}

RunTimeError NotOpen() { return RunTimeError(kZipNotOpen, "No archive is open"); }

// A key length other than 192 or 256 gives AES-128.
zip_uint16_t AesMethod(int bits) {
    if (bits == 192) return ZIP_EM_AES_192;
    if (bits == 256) return ZIP_EM_AES_256;
    return ZIP_EM_AES_128;
}

// libzip passes a fraction from 0 to 1, cut here to whole percent: 0.379 becomes 37. `state`
// points at the function object in WriteZip, which has to live until zip_close returns.
void ProgressCallback(zip*, double done, void* state) {
    static_cast<std::function<void(int)>*>(state)->operator()(int(done * 100));
}

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) throw RunTimeError::FileNotFound(path);
    if (!file.open(QIODevice::ReadOnly)) throw RunTimeError::PermissionDenied(path);
    return file.readAll();
}


// Names that repeat. libzip keeps the names of an archive apart, so an entry
// whose name is taken is written under a stand-in name of the same length,
// put back in the written file afterwards.
QByteArray StandInName(int length, int number) {
    // One byte leaves room for 94 different names, '!' to '~': number 0 gives '!', 93 gives '~',
    // and 94 starts again at '!'.
    if (length == 1) return QByteArray(1, char('!' + number % 94));
    // The number follows in base 36, padded with '_' or cut to the length: length 4 and number 40
    // give the byte 0x7f and then "14_". Cutting can make two numbers give the same name, so the
    // caller checks each result against the names in use.
    QByteArray name = "\x7f" + QByteArray::number(number, 36);
    return name.leftJustified(length, '_', true);
}

// Zero stands for a method that is not AES; the callers use that as their test.
int AesKeyBytes(zip_uint16_t method) {
    if (method == ZIP_EM_AES_128) return 16;
    if (method == ZIP_EM_AES_192) return 24;
    if (method == ZIP_EM_AES_256) return 32;
    return 0;
}
}  // namespace

// The folder an archive or a member goes into, made when missing: a disk with
// no room left is told as that, any other failure as a path not found.
void MakeFolderOrRaiseMissing(const QString& folder) {
    if (MakeFolders(folder)) return;
    if (FailureOfLastError() == SaveFailure::NoSpace) throw RunTimeError::DiskFull(folder);
    throw RunTimeError::PathNotFound(folder);
}

// Raises on failure and then leaves an empty file at the target, not the old copy.
void WriteWorkingCopy(const QString& target, const QByteArray& data) {
    // Written over the old copy and cut to length: freeing the old copy's
    // blocks first costs more than the write itself.
    QFile file(target);
    // ReadWrite keeps the old bytes in place, where WriteOnly alone would empty the file on
    // opening. Unbuffered sends the data past Qt's buffer, so a full disk shows at the write and
    // not at a later flush.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) RaiseSaveFailure(FailureOfLastError(), target);
    ShareWithFolderGroup(target);  // a member unpacked into the program folder (a restore's)
    // With an old copy of 100 bytes and 60 new ones the file still ends at 100 after the write and
    // is cut to 60. An old copy of 40 bytes simply grows.
    const bool longer = file.size() > data.size();  // an old copy that ends past the new one is cut
    SaveFailure failure = WriteAllOrFault(file, data, WriteKind::WorkingCopy, target);
    if (failure == SaveFailure::None && longer && !file.resize(data.size())) failure = FailureOfLastError();
    if (failure != SaveFailure::None) {
        // The cause is already kept in `failure`, so closing and emptying the file cannot change
        // what is reported.
        file.close();
        file.resize(0);  // no half copy stays to be taken for the member
        RaiseSaveFailure(failure, target);
    }
}

// For a copy the caller can do without: a failure becomes false instead of an error, and the
// emptied file that WriteWorkingCopy leaves behind is removed.
bool KeepWorkingCopy(const QString& target, const QByteArray& data) {
    try {
        WriteWorkingCopy(target, data);
        return true;
    } catch (const RunTimeError&) {
        RemoveFile(target);
        return false;
    }
}

// The size is compared first, so a file of another length is not read. A file that cannot be
// opened answers false.
bool WorkingCopyHolds(const QString& target, const QByteArray& data) {
    QFile file(target);
    return file.open(QIODevice::ReadOnly) && file.size() == data.size() && file.readAll() == data;
}

ZipArchive::ZipArchive() = default;

// Entries still queued are dropped with the object; only WriteZip puts them on disk.
ZipArchive::~ZipArchive() {
    CloseZip();
    password_.fill('\0');
}

void ZipArchive::SetProgressHandler(ProgressHandler handler) { progress_ = std::move(handler); }

// Passes a percentage on only when it differs from the last one. CloseZip sets the last one to -1,
// so the next archive's 0 is reported again.
void ZipArchive::Report(int percent) const {
    if (!progress_ || percent == lastPercent_) return;
    lastPercent_ = percent;
    progress_(percent);
}

// Both separators count, whichever comes last: "a/b\c.txt" gives "c.txt". A name without any gives
// itself, since -1 + 1 starts at 0, and a folder entry such as "a/b/" gives an empty string.
QString ZipArchive::LastNamePart(const QString& storedName) {
    const int cut = int(std::max(storedName.lastIndexOf('/'), storedName.lastIndexOf('\\')));
    return storedName.mid(cut + 1);
}

// --- Writing ---

void ZipArchive::NewZip(const QString& path) {
    // Closing comes first because it also empties the queue and clears `writing_`. The disk is not
    // touched until WriteZip.
    CloseZip();
    path_ = path;
    writing_ = true;
}

void ZipArchive::AppendString(const QString& name, const QString& text) {
    if (!writing_) throw NotOpen();
    pending_.push_back({name, EncodeFileText(text)});
}

// An entry stored under exactly this name ("/" between folders).
void ZipArchive::AppendData(const QString& name, QByteArray data) {
    if (!writing_) throw NotOpen();
    pending_.push_back({name, std::move(data)});
}

void ZipArchive::AppendFiles(const QString& pathOrPattern, int recurse) {
    if (!writing_) throw NotOpen();
    const QFileInfo info(pathOrPattern);
    const QString pattern = info.fileName();
    if (!pattern.contains('*') && !pattern.contains('?')) {
        QByteArray data = ReadWholeFile(pathOrPattern);
        pending_.push_back({pattern, std::move(data)});
        return;
    }
    const QDir base(info.absolutePath());
    QDirIterator it(base.path(), {pattern}, QDir::Files,
                    recurse != 0 ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    QStringList found;
    while (it.hasNext()) found << it.next();
    // The iterator gives files in no set order; sorting makes the order of the entries repeatable.
    found.sort();
    for (const QString& file : found) {
        QByteArray data = ReadWholeFile(file);
        pending_.push_back({base.relativeFilePath(file), std::move(data)});
    }
}

// Zero leaves entries unencrypted, any other value turns AES on. WriteZip reads these settings for
// the whole queue, so they also apply to entries appended before the call.
void ZipArchive::SetEncryption(int method) { encryption_ = method; }
void ZipArchive::SetEncryptKeyLength(int bits) { keyLength_ = bits; }
// To be called before OpenZip or OpenZipData, since libzip is given the password as the archive
// opens.
void ZipArchive::SetPassword(const QString& password) { password_ = password.toUtf8(); }

// The old archive stays in place until the finished file replaces it, so an earlier failure leaves
// it as it was. The queue is kept afterwards: a second call writes the same entries again, with
// any appended since.
void ZipArchive::WriteZip() {
    if (!writing_) throw NotOpen();
    const QFileInfo target(path_);
    MakeFolderOrRaiseMissing(target.absolutePath());
    RemoveSaveLeftovers(path_);
    // libzip creates the file itself, and its own beside it.
    const QString temporary = NewNameBeside(path_);
    if (temporary.isEmpty()) throw RunTimeError::PermissionDenied(path_);
    int errorCode = 0;
    // ZIP_EXCL makes the open fail if a file of that name already exists, instead of adding to it.
    zip* out = zip_open(QFile::encodeName(temporary).constData(), ZIP_CREATE | ZIP_EXCL, &errorCode);
    if (!out) {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        const RunTimeError failure = ZipError(kZipIoError, "Cannot create " + path_, &error);
        zip_error_fini(&error);
        throw failure;
    }
    // Ends WriteZip by throwing, so the lines after a call to it rely on `out` being valid. The
    // error is built before zip_discard, which frees the archive that holds it.
    auto fail = [&](const QString& what) {
        // A disk with no room left is told as that, whatever libzip was doing.
        const int system = zip_error_code_system(zip_get_error(out));
        const RunTimeError failure = system == ENOSPC || system == EDQUOT ? RunTimeError::DiskFull(path_)
                                                                          : ArchiveError(out, what);
        zip_discard(out);
        QFile::remove(temporary);
        throw failure;
    };
    std::set<QByteArray> taken;
    std::map<QByteArray, QByteArray> realNames;  // stand-in -> the entry's own name
    for (const Pending& entry : pending_) taken.insert(entry.name.toUtf8());
    std::set<QByteArray> written;
    int standIns = 0;
    for (const Pending& entry : pending_) {
        QByteArray name = entry.name.toUtf8();
        if (!written.insert(name).second) {
            QByteArray standIn;
            do standIn = StandInName(int(name.size()), standIns++);
            while (taken.count(standIn) && standIns < 1000000);
            taken.insert(standIn);
            realNames[standIn] = name;
            name = standIn;
        }
        // libzip takes over the copy, but keeps (and frees) no buffer for an empty member.
        const size_t length = size_t(entry.data.size());
        void* copy = nullptr;
        if (length > 0) {
            copy = std::malloc(length);
            if (!copy) fail("Out of memory");
            std::memcpy(copy, entry.data.constData(), length);
        }
        // The last argument lets libzip free the buffer together with the source. Until a source
        // exists the copy is still ours, hence the free() when none is made.
        zip_source_t* source = zip_source_buffer(out, copy, zip_uint64_t(length), 1);
        if (!source) {
            std::free(copy);
            fail("Cannot add " + entry.name);
        }
        // An accepted source belongs to the archive; only a refused one is freed here.
        const zip_int64_t index = zip_file_add(out, name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            fail("Cannot add " + entry.name);
        }
        if (encryption_ != 0 &&
            zip_file_set_encryption(out, zip_uint64_t(index), AesMethod(keyLength_), password_.constData()) < 0)
            fail("Cannot encrypt " + entry.name);
    }
    // zip_close calls back into this object, so it has to stay in scope until that call has
    // returned.
    std::function<void(int)> report = [this](int percent) { Report(percent); };
    if (progress_) zip_register_progress_callback_with_state(out, 0.01, ProgressCallback, nullptr, &report);
    // The compressing, encrypting and writing happen in this call. When it fails the archive stays
    // allocated, so `fail` can still read its error and discard it.
    if (zip_close(out) < 0) fail("Cannot write " + path_);
    if (pending_.empty()) {
        // libzip writes nothing for an empty archive; keep the old file.
        QFile::remove(temporary);
        return;
    }
    if (!realNames.empty() && !PutNamesBack(temporary, realNames)) {
        QFile::remove(temporary);
        throw RunTimeError(kZipIoError, "Cannot write " + path_);
    }
    const SaveFailure failure = ReplaceWithNewFile(temporary, path_, WriteKind::Archive);
    if (failure != SaveFailure::None) RaiseSaveFailure(failure, path_);
    // If libzip has already reported 100, Report drops this one as a repeat.
    Report(100);
}

// Discards without writing. The archive goes before `memory_`, because libzip reads those bytes in
// place. The two tables hold entry indexes of the closed archive and would give wrong answers for
// the next one. Calling it with nothing open does no harm.
void ZipArchive::CloseZip() {
    if (archive_) zip_discard(archive_);
    archive_ = nullptr;
    memory_.reset();
    ae2Entries_.reset();
    entryOfName_.reset();
    writing_ = false;
    pending_.clear();
    walk_ = -1;
    lastPercent_ = -1;
}

// --- Reading ---

void ZipArchive::OpenZip(const QString& path) {
    const QByteArray password = password_;
    CloseZip();
    password_ = password;
    path_ = path;
    // Tested apart from the open, so that a missing file is told as such and not as a libzip
    // error.
    if (!QFileInfo::exists(path)) throw RunTimeError::FileNotFound(path);
    int errorCode = 0;
    archive_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &errorCode);
    if (!archive_) {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        const bool io = errorCode == ZIP_ER_OPEN || errorCode == ZIP_ER_READ;
        const RunTimeError failure = ZipError(io ? kZipIoError : kZipInvalidArchive, "Cannot open " + path, &error);
        zip_error_fini(&error);
        throw failure;
    }
    if (!password_.isEmpty()) zip_set_default_password(archive_, password_.constData());
}

// `name` serves the messages; the bytes come from memory. A failure is always reported as an
// invalid archive, since no file is involved.
void ZipArchive::OpenZipData(const QByteArray& bytes, const QString& name) {
    const QByteArray password = password_;
    CloseZip();
    password_ = password;
    path_ = name;
    memory_ = bytes;  // shared, not copied: libzip reads it in place for as long as it is open
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the bytes, which `memory_` owns.
    zip_source_t* source = zip_source_buffer_create(memory_->constData(), zip_uint64_t(memory_->size()), 0, &error);
    if (source) archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive_) {
        // An archive that opens takes the source over; after a failed open it is still ours to
        // free, and that before the bytes under it are released.
        if (source) zip_source_free(source);
        memory_.reset();
        const RunTimeError failure = ZipError(kZipInvalidArchive, "Cannot open " + name, &error);
        zip_error_fini(&error);
        throw failure;
    }
    zip_error_fini(&error);
    if (!password_.isEmpty()) zip_set_default_password(archive_, password_.constData());
}

// Raises when no archive is open; the lookups below rely on this as their own check.
int ZipArchive::NumEntries() const {
    if (!archive_) throw NotOpen();
    return int(zip_get_num_entries(archive_, 0));
}

// Asking for NumEntries in the range test also makes sure that an archive is open before its name
// is read. libzip guesses the encoding of the stored name and hands it over as UTF-8.
ZipEntry ZipArchive::GetEntryByIndex(int index) const {
    if (index < 0 || index >= NumEntries()) throw RunTimeError(kZipNotOpen, "No such entry in " + path_);
    const char* name = zip_get_name(archive_, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
    if (!name) throw ArchiveError(archive_, "Cannot read " + path_);
    return {index, QString::fromUtf8(name)};
}

// Compares with the last part of the stored names, ignoring case, so a name given with a folder
// finds nothing. A pattern answers its first match in archive order.
std::optional<ZipEntry> ZipArchive::FindEntry(const QString& name) const {
    const int count = NumEntries();
    if (name.contains('*') || name.contains('?')) {
        const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(name),
                                       QRegularExpression::CaseInsensitiveOption);
        for (int i = 0; i < count; ++i) {
            const ZipEntry entry = GetEntryByIndex(i);
            if (!entry.name.endsWith('/') && match.match(LastNamePart(entry.name)).hasMatch()) return entry;
        }
        return std::nullopt;
    }
    // Exchange files hold up to thousands of drills, each looked up by name.
    if (!entryOfName_) {
        QHash<QString, int> names;
        for (int i = 0; i < count; ++i) {
            const ZipEntry entry = GetEntryByIndex(i);
            const QString key = LastNamePart(entry.name).toUpper();
            // The first of several equal names wins: with "a/x.txt" at 0 and "b/X.TXT" at 3, both
            // have the key "X.TXT" and the lookup gives entry 0. The table is built on the first
            // lookup and kept until CloseZip.
            if (!entry.name.endsWith('/') && !names.contains(key)) names.insert(key, i);
        }
        entryOfName_ = std::move(names);
    }
    const int index = entryOfName_->value(name.toUpper(), -1);
    if (index < 0) return std::nullopt;
    return GetEntryByIndex(index);
}

// `walk_` starts at -1, so the first call gives entry 0. At the end `entry` is left unchanged, and
// the walk starts over only once the archive is opened again.
bool ZipArchive::NextEntry(ZipEntry& entry) {
    if (walk_ + 1 >= NumEntries()) return false;
    entry = GetEntryByIndex(++walk_);
    return true;
}

namespace {

[[noreturn]] void RaiseTooLarge(const ZipEntry& entry, zip_uint64_t size, zip_uint64_t limit) {
    const QString what = QString("Entry too large: %1 (%2 bytes; at most %3 for a member of its kind)");
    throw ZipEntryTooLarge(kZipInvalidArchive, what.arg(entry.name).arg(size).arg(limit));
}

// What an entry that gives more than it may raises: more than its stated
// size, or, stating none, more than the cap of its kind.
[[noreturn]] void RaiseBeyond(const ZipEntry& entry, bool sized, zip_uint64_t stated, zip_uint64_t given,
                              zip_uint64_t limit) {
    if (!sized) RaiseTooLarge(entry, given, limit);
    const QString what = QString("Entry larger than its stated size: %1 (%2 bytes stated)");
    throw ZipEntryLongerThanStated(kZipInvalidArchive, what.arg(entry.name).arg(stated));
}

RunTimeError Unreadable(const ZipEntry& entry, const QString& why) {
    return RunTimeError(kZipInvalidArchive, "Cannot read " + entry.name + ": " + why);
}

// The data of an entry as it comes out of its decryption: inflated, or as it
// is for a stored entry. Put() answers false on data that does not inflate.
class Inflation {
public:
    explicit Inflation(bool deflated) : deflated_(deflated) {
        // The negative window size selects raw deflate data, which is how a zip entry holds it,
        // without the zlib header and checksum. A failed start makes every later Put() answer
        // false.
        if (deflated_ && inflateInit2(&stream_, -MAX_WBITS) != Z_OK) failed_ = true;
    }
    ~Inflation() {
        if (deflated_) inflateEnd(&stream_);
    }
    // zlib's internal state points back at its stream, so a copy would not work.
    Inflation(const Inflation&) = delete;
    Inflation& operator=(const Inflation&) = delete;
    // Appends what `in` gives to `out`; `room` is called with the size about to be added.
    template <class Room>
    bool Put(const QByteArray& in, QByteArray& out, const Room& room) {
        if (!deflated_) {
            // `room` may throw, and is called before the append, so `out` never grows past what it
            // allows.
            room(in.size());
            out.append(in);
            return true;
        }
        if (failed_) return false;
        if (ended_) return true;  // what follows the end of the data is not the entry's
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        stream_.avail_in = uInt(in.size());
        // A full chunk means that more output may be waiting. Input that gives 150000 bytes takes
        // three rounds, 65536, 65536 and 18928, and the last one leaves room in the chunk and ends
        // the loop.
        do {
            stream_.next_out = chunk_;
            stream_.avail_out = sizeof chunk_;
            const int result = inflate(&stream_, Z_NO_FLUSH);
            // Z_BUF_ERROR only says that nothing could be done, as when the round before filled
            // the chunk exactly and no input is left. Other results are failures, and `failed_`
            // makes them last.
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) return !(failed_ = true);
            const qsizetype made = qsizetype(sizeof chunk_ - stream_.avail_out);
            room(made);
            out.append(reinterpret_cast<const char*>(chunk_), made);
            if (result == Z_STREAM_END) ended_ = true;
        } while (!ended_ && stream_.avail_out == 0);
        return true;
    }
    // Tells a deflated entry that was cut off before its final block from a complete one. Stored
    // data has no end mark, so it always counts as ended.
    bool Ended() const { return !deflated_ || ended_; }

private:
    bool deflated_;
    bool failed_ = false, ended_ = false;
    z_stream stream_{};
    Bytef chunk_[65536];
};

}  // namespace

QByteArray ZipArchive::EntryData(const ZipEntry& entry, qint64 maxBytes) const {
    if (!archive_) throw NotOpen();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, zip_uint64_t(entry.index), 0, &stat) < 0)
        throw ArchiveError(archive_, "Cannot read " + entry.name);
    // Clamped while still signed: -1 becomes 0, whereas as an unsigned number it would be an
    // enormous limit. A request above kMaxEntryBytes is held to that.
    const zip_uint64_t limit = zip_uint64_t(std::clamp<qint64>(maxBytes, 0, kMaxEntryBytes));
    // Refused on its stated size, before anything is unpacked; and while it is
    // unpacked, as soon as it gives more than it says it holds.
    const bool sized = stat.valid & ZIP_STAT_SIZE;
    if (sized && stat.size > limit) RaiseTooLarge(entry, stat.size, limit);
    return ReadsAesItself(stat) ? DecryptedEntryData(entry, stat, limit) : LibzipEntryData(entry, stat, limit);
}

// Needs a password, an AES method, a known stored length and data that is stored or deflated, the
// two forms Inflation handles. Everything else is left to libzip.
bool ZipArchive::ReadsAesItself(const zip_stat_t& stat) const {
    const zip_uint64_t needed = ZIP_STAT_ENCRYPTION_METHOD | ZIP_STAT_COMP_METHOD | ZIP_STAT_COMP_SIZE;
    return !password_.isEmpty() && (stat.valid & needed) == needed && AesKeyBytes(stat.encryption_method) != 0 &&
           (stat.comp_method == ZIP_CM_STORE || stat.comp_method == ZIP_CM_DEFLATE);
}

// Each block read goes through the decryption into `plain` and through the inflation into `data`.
// The code, the end of the data, the size and the CRC are checked after the last block, and
// nothing is returned before they hold.
QByteArray ZipArchive::DecryptedEntryData(const ZipEntry& entry, const zip_stat_t& stat, zip_uint64_t limit) const {
    const bool sized = stat.valid & ZIP_STAT_SIZE;
    const zip_uint64_t most = sized ? stat.size : limit;
    // The entry as stored: nothing of it decrypted or inflated by libzip.
    zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(entry.index), ZIP_FL_ENCRYPTED);
    if (!file) throw ArchiveError(archive_, "Cannot read " + entry.name);
    WinZipAesDecryption decryption(AesKeyBytes(stat.encryption_method), password_, qint64(stat.comp_size));
    Inflation inflation(stat.comp_method == ZIP_CM_DEFLATE);
    QByteArray data;
    // EntryData has already refused a stated size above the limit, so this reservation is bounded.
    if (sized) data.reserve(qsizetype(stat.size));
    // Closes the file before raising, as nothing else would. With 100 bytes stated and 96 held, 10
    // more make 106, and the entry is refused before they are added.
    const auto room = [&](qsizetype more) {
        const zip_uint64_t given = zip_uint64_t(data.size()) + zip_uint64_t(more);
        if (given > most) {
            zip_fclose(file);
            RaiseBeyond(entry, sized, stat.size, given, limit);
        }
    };
    const auto refuse = [&](const QString& why) {
        zip_fclose(file);
        throw Unreadable(entry, why);
    };
    char buffer[65536];
    QByteArray plain;
    // Read to its stated length and no further: at its end libzip would take
    // the stored bytes of an entry it does not inflate for its data, and
    // check them against the data's CRC and size.
    for (zip_uint64_t left = stat.comp_size; left > 0;) {
        const zip_int64_t got = zip_fread(file, buffer, std::min<zip_uint64_t>(sizeof buffer, left));
        if (got < 0) {
            // The error belongs to the open file, so its text is taken before the file is closed.
            const RunTimeError failure =
                ZipError(kZipInvalidArchive, "Cannot read " + entry.name, zip_file_get_error(file));
            zip_fclose(file);
            throw failure;
        }
        if (got == 0) break;
        left -= zip_uint64_t(got);
        plain.clear();
        if (!decryption.Feed(buffer, qsizetype(got), plain)) refuse("Wrong password provided");
        if (!inflation.Put(plain, data, room)) refuse("Compressed data invalid");
    }
    zip_fclose(file);
    if (!decryption.CodeHolds()) throw Unreadable(entry, "CRC error");
    if (!inflation.Ended()) throw Unreadable(entry, "Compressed data invalid");
    // An entry that is too long was already stopped by `room`; this catches one that ends short.
    if (sized && zip_uint64_t(data.size()) != stat.size) throw Unreadable(entry, "Zip archive inconsistent");
    // An entry of the AE-2 form keeps no CRC: its code, checked above, vouches for it.
    const bool crcHolds = !(stat.valid & ZIP_STAT_CRC) ||
                          crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())) == stat.crc;
    // The AE-2 question comes last because answering it may mean reading the whole archive.
    if (!crcHolds && !IsAe2Entry(entry.index)) throw Unreadable(entry, "CRC error");
    return data;
}

QByteArray ZipArchive::LibzipEntryData(const ZipEntry& entry, const zip_stat_t& stat, zip_uint64_t limit) const {
    const bool sized = stat.valid & ZIP_STAT_SIZE;
    const zip_uint64_t most = sized ? stat.size : limit;
    zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(entry.index), 0);
    if (!file) throw ArchiveError(archive_, "Cannot read " + entry.name);
    // A sized entry is read straight into its bytes, then once more to find
    // its end where it says.
    QByteArray data(sized ? qsizetype(stat.size) : 0, Qt::Uninitialized);
    qsizetype filled = 0;
    char buffer[65536];
    for (;;) {
        // With 100 bytes stated, reads fill `data` up to 100 and the next goes to `buffer`: 0 ends
        // the entry there, a single byte makes 101 and is refused. An entry without a stated size
        // starts with empty `data`, so all its reads go through `buffer`.
        const bool inPlace = filled < data.size();
        const zip_int64_t got = inPlace ? zip_fread(file, data.data() + filled, zip_uint64_t(data.size() - filled))
                                        : zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            const bool crc = zip_error_code_zip(zip_file_get_error(file)) == ZIP_ER_CRC;
            const RunTimeError failure = ZipError(kZipInvalidArchive, "Cannot read " + entry.name, zip_file_get_error(file));
            zip_fclose(file);
            data.resize(filled);
            // libzip checks the CRC once the data is out, so on this error the bytes may all be
            // there. They are accepted only if the full stated size arrived and the entry is an
            // AE-2 one whose authentication code holds.
            if (crc && zip_uint64_t(data.size()) == stat.size && VouchedByCodeAlone(entry.index, stat)) return data;
            throw failure;
        }
        if (got == 0) break;
        if (inPlace) {
            filled += qsizetype(got);
            continue;
        }
        if (zip_uint64_t(filled) + zip_uint64_t(got) > most) {
            zip_fclose(file);
            RaiseBeyond(entry, sized, stat.size, zip_uint64_t(filled) + zip_uint64_t(got), limit);
        }
        data.append(buffer, qsizetype(got));
        filled += qsizetype(got);
    }
    zip_fclose(file);
    data.resize(filled);  // an entry shorter than it says
    return data;
}

// The first call reads the whole archive to build the table, which is then kept until CloseZip. An
// index past its end answers false.
bool ZipArchive::IsAe2Entry(int index) const {
    if (!ae2Entries_) ae2Entries_ = Ae2Entries(ArchiveBytes());
    return size_t(index) < ae2Entries_->size() && (*ae2Entries_)[size_t(index)];
}

bool ZipArchive::VouchedByCodeAlone(int index, const zip_stat_t& stat) const {
    if (!IsAe2Entry(index)) return false;
    const int keyBytes = AesKeyBytes(stat.encryption_method);
    // A stored length beyond the archive's own is no entry's.
    if (keyBytes == 0 || !(stat.valid & ZIP_STAT_COMP_SIZE) || stat.comp_size > zip_uint64_t(ArchiveSize()))
        return false;
    // The entry as stored, read to its stated length and no further.
    zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(index), ZIP_FL_ENCRYPTED);
    if (!file) return false;
    // Allocated only after the test above has bounded the length by the size of the archive.
    QByteArray raw(qsizetype(stat.comp_size), '\0');
    qsizetype filled = 0;
    // A read may give less than asked for, so it is repeated. If the data ends early the entry is
    // not vouched for.
    while (filled < raw.size()) {
        const zip_int64_t got = zip_fread(file, raw.data() + filled, zip_uint64_t(raw.size() - filled));
        if (got <= 0) break;
        filled += qsizetype(got);
    }
    zip_fclose(file);
    return filled == raw.size() && WinZipAesCodeHolds(raw, keyBytes, password_);
}

// A file that cannot be opened gives no bytes rather than an error.
QByteArray ZipArchive::ArchiveBytes() const {
    if (memory_) return *memory_;
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 ZipArchive::ArchiveSize() const { return memory_ ? memory_->size() : QFileInfo(path_).size(); }

// Gives what the archive says of the entry; nothing is unpacked or checked against it. A value the
// archive does not state is left unset by this method.
ZipArchive::Stated ZipArchive::EntryStated(const ZipEntry& entry) const {
    if (!archive_) throw NotOpen();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, zip_uint64_t(entry.index), 0, &stat) < 0)
        throw ArchiveError(archive_, "Cannot read " + entry.name);
    Stated stated;
    if (stat.valid & ZIP_STAT_SIZE) stated.size = qint64(stat.size);
    if (stat.valid & ZIP_STAT_CRC) stated.crc = stat.crc;
    return stated;
}

QString ZipArchive::EntryText(const ZipEntry& entry, qint64 maxBytes) const {
    return DecodeFileText(EntryData(entry, maxBytes));
}

// An entry is written under the last part of its name alone, and these three name no file in the
// folder: "a/" leaves an empty part, "a/.." leaves "..".
void ZipArchive::RequireExtractable(const ZipEntry& entry) const {
    const QString name = LastNamePart(entry.name);
    if (name.isEmpty() || name == "." || name == "..")
        throw RunTimeError(kZipInvalidArchive, "Invalid member name in " + path_);
}

QString ZipArchive::ExtractEntry(const ZipEntry& entry, const QString& folder, qint64 maxBytes,
                                 QByteArray* data) const {
    RequireExtractable(entry);
    const QString name = LastNamePart(entry.name);
    // The entry is unpacked and checked before the folder is made or the target opened, so one
    // that cannot be read leaves an existing copy as it was.
    QByteArray bytes = EntryData(entry, maxBytes);
    MakeFolderOrRaiseMissing(folder);
    const QString target = folder + "/" + name;
    WriteWorkingCopy(target, bytes);
    // Moved only after the write, which still needs the bytes.
    if (data) *data = std::move(bytes);
    return target;
}

bool ZipArchive::IsPlainFile(const ZipEntry& entry) const {
    if (!archive_) throw NotOpen();
    if (entry.name.endsWith('/')) return false;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive_, zip_uint64_t(entry.index), 0, &system, &attributes) < 0)
        throw ArchiveError(archive_, "Cannot read " + entry.name);
    if (system == ZIP_OPSYS_UNIX) {
        // Unix systems keep the file mode in the upper 16 bits: 0x81A40000 gives 0x81A4, octal
        // 100644, a regular file. A symbolic link, octal 120777, is not plain. Type 0 means that
        // no kind was recorded, and the entry is taken for a file.
        const zip_uint32_t type = (attributes >> 16) & S_IFMT;
        return type == 0 || type == S_IFREG;
    }
    // The other systems follow MS-DOS, whose attribute 0x10 marks a folder.
    return (attributes & 0x10) == 0;
}

void ZipArchive::ExtractAll(const QString& folder) const { ExtractMatching(folder, "*"); }

// The first entry that fails ends the run by its error, and the files written before it stay.
void ZipArchive::ExtractMatching(const QString& folder, const QString& pattern) const {
    // Entries land under the last part of their name, so that part is matched.
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                   QRegularExpression::CaseInsensitiveOption);
    const int count = NumEntries();
    for (int i = 0; i < count; ++i) {
        const ZipEntry entry = GetEntryByIndex(i);
        if (entry.name.endsWith('/')) continue;  // a folder entry
        if (pattern == "*" || match.match(LastNamePart(entry.name)).hasMatch()) ExtractEntry(entry, folder);
        // Counts by place in the archive, matched or not: the third of 8 entries reports 300 / 8 =
        // 37. An empty archive never gets here, so the division has no zero case.
        Report((i + 1) * 100 / count);
    }
}

}  // namespace pf
