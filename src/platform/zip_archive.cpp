#include "platform/zip_archive.h"

#include "platform/file_save.h"

#include "core/text_codec.h"
#include "core/run_time_error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pf {

namespace {


RunTimeError ZipError(int number, const QString& what, zip_error_t* error) {
    return RunTimeError(number, what + ": " + QString::fromUtf8(zip_error_strerror(error)));
}

RunTimeError ArchiveError(zip* archive, const QString& what) {
    zip_error_t* error = zip_get_error(archive);
    const int code = zip_error_code_zip(error);
    const bool io = code == ZIP_ER_READ || code == ZIP_ER_WRITE || code == ZIP_ER_OPEN ||
                    code == ZIP_ER_TMPOPEN || code == ZIP_ER_RENAME || code == ZIP_ER_REMOVE;
    return ZipError(io ? kZipIoError : kZipInvalidArchive, what, error);
}

RunTimeError NotOpen() { return RunTimeError(kZipNotOpen, "No archive is open"); }

zip_uint16_t AesMethod(int bits) {
    if (bits == 192) return ZIP_EM_AES_192;
    if (bits == 256) return ZIP_EM_AES_256;
    return ZIP_EM_AES_128;
}

void ProgressCallback(zip*, double done, void* state) {
    static_cast<std::function<void(int)>*>(state)->operator()(int(done * 100));
}

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) throw RunTimeError::FileNotFound(path);
    if (!file.open(QIODevice::ReadOnly)) throw RunTimeError::PermissionDenied(path);
    return file.readAll();
}

}  // namespace

void WriteWorkingCopy(const QString& target, const QByteArray& data) {
    // Written over the old copy and cut to length: freeing the old copy's
    // blocks first costs more than the write itself.
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite)) RaiseSaveFailure(FailureOfLastError(), target);
    if (file.write(data) != data.size() || !file.resize(data.size()) || !file.flush()) {
        const QFileDevice::FileError error = file.error();
        file.close();
        file.resize(0);  // no half copy stays to be taken for the member
        RaiseSaveFailure(error == QFileDevice::ResourceError ? SaveFailure::NoSpace : SaveFailure::NoAccess, target);
    }
}

ZipArchive::ZipArchive() = default;

ZipArchive::~ZipArchive() {
    CloseZip();
    password_.fill('\0');
}

void ZipArchive::SetProgressHandler(ProgressHandler handler) { progress_ = std::move(handler); }

void ZipArchive::Report(int percent) const {
    if (!progress_ || percent == lastPercent_) return;
    lastPercent_ = percent;
    progress_(percent);
}

QString ZipArchive::LastNamePart(const QString& storedName) {
    const int cut = int(std::max(storedName.lastIndexOf('/'), storedName.lastIndexOf('\\')));
    return storedName.mid(cut + 1);
}

// --- Writing ---

void ZipArchive::NewZip(const QString& path) {
    CloseZip();
    path_ = path;
    writing_ = true;
}

// A name already taken (case-insensitively) is stored as "2/name", "3/name"...
void ZipArchive::AddPending(const QString& name, QByteArray data) {
    QString unique = name;
    for (int n = 2; pendingNames_.contains(unique.toCaseFolded()); ++n) unique = QString("%1/%2").arg(n).arg(name);
    pendingNames_.insert(unique.toCaseFolded());
    pending_.push_back({unique, std::move(data)});
}

void ZipArchive::AppendString(const QString& name, const QString& text) {
    if (!writing_) throw NotOpen();
    AddPending(name, EncodeFileText(text));
}

void ZipArchive::AppendData(const QString& name, QByteArray data) {
    if (!writing_) throw NotOpen();
    AddPending(name, std::move(data));
}

void ZipArchive::AppendFiles(const QString& pathOrPattern, int recurse) {
    if (!writing_) throw NotOpen();
    const QFileInfo info(pathOrPattern);
    const QString pattern = info.fileName();
    if (!pattern.contains('*') && !pattern.contains('?')) {
        QByteArray data = ReadWholeFile(pathOrPattern);
        AddPending(pattern, std::move(data));
        return;
    }
    const QDir base(info.absolutePath());
    QDirIterator it(base.path(), {pattern}, QDir::Files,
                    recurse != 0 ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    QStringList found;
    while (it.hasNext()) found << it.next();
    found.sort();
    for (const QString& file : found) {
        QByteArray data = ReadWholeFile(file);
        AddPending(base.relativeFilePath(file), std::move(data));
    }
}

void ZipArchive::SetEncryption(int method) { encryption_ = method; }
void ZipArchive::SetEncryptKeyLength(int bits) { keyLength_ = bits; }
void ZipArchive::SetPassword(const QString& password) { password_ = password.toUtf8(); }

void ZipArchive::WriteZip() {
    if (!writing_) throw NotOpen();
    const QFileInfo target(path_);
    if (!QDir().mkpath(target.absolutePath())) throw RunTimeError::PathNotFound(target.absolutePath());
    RemoveSaveLeftovers(path_);
    const QString temporary = NewFileBeside(path_);
    if (temporary.isEmpty() || !QFile::remove(temporary)) throw RunTimeError::PermissionDenied(path_);
    // (removed again: libzip creates the file itself, and its own beside it)
    int errorCode = 0;
    zip* out = zip_open(QFile::encodeName(temporary).constData(), ZIP_CREATE | ZIP_EXCL, &errorCode);
    if (!out) {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        const RunTimeError failure = ZipError(kZipIoError, "Cannot create " + path_, &error);
        zip_error_fini(&error);
        throw failure;
    }
    auto fail = [&](const QString& what) {
        // A disk with no room left is told as that, whatever libzip was doing.
        const int system = zip_error_code_system(zip_get_error(out));
        const RunTimeError failure = system == ENOSPC || system == EDQUOT ? RunTimeError::DiskFull(path_)
                                                                          : ArchiveError(out, what);
        zip_discard(out);
        QFile::remove(temporary);
        throw failure;
    };
    for (const Pending& entry : pending_) {
        // libzip takes over the copy, but keeps (and frees) no buffer for an empty member.
        const size_t length = size_t(entry.data.size());
        void* copy = nullptr;
        if (length > 0) {
            copy = std::malloc(length);
            if (!copy) fail("Out of memory");
            std::memcpy(copy, entry.data.constData(), length);
        }
        zip_source_t* source = zip_source_buffer(out, copy, zip_uint64_t(length), 1);
        if (!source) {
            std::free(copy);
            fail("Cannot add " + entry.name);
        }
        const zip_int64_t index = zip_file_add(out, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            fail("Cannot add " + entry.name);
        }
        if (encryption_ != 0 &&
            zip_file_set_encryption(out, zip_uint64_t(index), AesMethod(keyLength_), password_.constData()) < 0)
            fail("Cannot encrypt " + entry.name);
    }
    std::function<void(int)> report = [this](int percent) { Report(percent); };
    if (progress_) zip_register_progress_callback_with_state(out, 0.01, ProgressCallback, nullptr, &report);
    if (zip_close(out) < 0) fail("Cannot write " + path_);
    if (pending_.empty()) {
        // libzip writes nothing for an empty archive; keep the old file.
        QFile::remove(temporary);
        return;
    }
    const SaveFailure failure = ReplaceWithNewFile(temporary, path_);
    if (failure != SaveFailure::None) RaiseSaveFailure(failure, path_);
    Report(100);
}

void ZipArchive::CloseZip() {
    if (archive_) zip_discard(archive_);
    archive_ = nullptr;
    writing_ = false;
    pending_.clear();
    pendingNames_.clear();
    walk_ = -1;
    lastPercent_ = -1;
}

// --- Reading ---

void ZipArchive::OpenZip(const QString& path) {
    const QByteArray password = password_;
    CloseZip();
    password_ = password;
    path_ = path;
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

int ZipArchive::NumEntries() const {
    if (!archive_) throw NotOpen();
    return int(zip_get_num_entries(archive_, 0));
}

ZipEntry ZipArchive::GetEntryByIndex(int index) const {
    if (index < 0 || index >= NumEntries()) throw RunTimeError(kZipNotOpen, "No such entry in " + path_);
    const char* name = zip_get_name(archive_, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
    if (!name) throw ArchiveError(archive_, "Cannot read " + path_);
    return {index, QString::fromUtf8(name)};
}

bool ZipArchive::NextEntry(ZipEntry& entry) {
    if (walk_ + 1 >= NumEntries()) return false;
    entry = GetEntryByIndex(++walk_);
    return true;
}

QByteArray ZipArchive::EntryData(const ZipEntry& entry, qint64 maxBytes) const {
    if (!archive_) throw NotOpen();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, zip_uint64_t(entry.index), 0, &stat) < 0)
        throw ArchiveError(archive_, "Cannot read " + entry.name);
    const zip_uint64_t limit = zip_uint64_t(std::clamp<qint64>(maxBytes, 0, kMaxEntryBytes));
    const auto tooLarge = [&](zip_uint64_t size) {
        return RunTimeError(kZipInvalidArchive, QString("Entry too large: %1 (%2 bytes; at most %3 for a member of its kind)")
                                                    .arg(entry.name)
                                                    .arg(size)
                                                    .arg(limit));
    };
    // Refused on its stated size, before anything is unpacked.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > limit) throw tooLarge(stat.size);
    zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(entry.index), 0);
    if (!file) throw ArchiveError(archive_, "Cannot read " + entry.name);
    QByteArray data;
    if (stat.valid & ZIP_STAT_SIZE) data.reserve(qsizetype(stat.size));
    char buffer[65536];
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            const RunTimeError failure = ZipError(kZipInvalidArchive, "Cannot read " + entry.name, zip_file_get_error(file));
            zip_fclose(file);
            throw failure;
        }
        if (got == 0) break;
        if (zip_uint64_t(data.size()) + zip_uint64_t(got) > limit) {
            zip_fclose(file);
            throw tooLarge(zip_uint64_t(data.size()) + zip_uint64_t(got));
        }
        data.append(buffer, qsizetype(got));
    }
    zip_fclose(file);
    return data;
}

QString ZipArchive::EntryText(const ZipEntry& entry, qint64 maxBytes) const {
    return DecodeFileText(EntryData(entry, maxBytes));
}

QString ZipArchive::ExtractEntry(const ZipEntry& entry, const QString& folder, qint64 maxBytes) const {
    const QString name = LastNamePart(entry.name);
    if (name.isEmpty() || name == "." || name == "..")
        throw RunTimeError(kZipInvalidArchive, "Invalid member name in " + path_);
    const QByteArray data = EntryData(entry, maxBytes);
    if (!QDir().mkpath(folder)) throw RunTimeError::PathNotFound(folder);
    const QString target = folder + "/" + name;
    WriteWorkingCopy(target, data);
    return target;
}

void ZipArchive::ExtractAll(const QString& folder) const { ExtractMatching(folder, "*"); }

void ZipArchive::ExtractMatching(const QString& folder, const QString& pattern) const {
    // Entries land under the last part of their name, so that part is matched.
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                   QRegularExpression::CaseInsensitiveOption);
    const int count = NumEntries();
    for (int i = 0; i < count; ++i) {
        const ZipEntry entry = GetEntryByIndex(i);
        if (entry.name.endsWith('/')) continue;  // a folder entry
        if (pattern == "*" || match.match(LastNamePart(entry.name)).hasMatch()) ExtractEntry(entry, folder);
        Report((i + 1) * 100 / count);
    }
}

}  // namespace pf
