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

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pf {

namespace {

constexpr zip_uint64_t kMaxEntrySize = 512u * 1024u * 1024u;  // no member of ours comes near this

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
    if (!file.open(QIODevice::ReadWrite) || file.write(data) != data.size() || !file.resize(data.size()) ||
        !file.flush())
        throw RunTimeError::PermissionDenied(target);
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

QString ZipArchive::UniqueName(const QString& name) const {
    auto taken = [this](const QString& candidate) {
        for (const Pending& entry : pending_)
            if (entry.name.compare(candidate, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    if (!taken(name)) return name;
    for (int n = 2;; ++n) {
        const QString numbered = QString("%1/%2").arg(n).arg(name);
        if (!taken(numbered)) return numbered;
    }
}

void ZipArchive::AppendString(const QString& name, const QString& text) {
    if (!writing_) throw NotOpen();
    pending_.push_back({UniqueName(name), EncodeFileText(text)});
}

void ZipArchive::AppendData(const QString& name, QByteArray data) {
    if (!writing_) throw NotOpen();
    pending_.push_back({UniqueName(name), std::move(data)});
}

void ZipArchive::AppendFiles(const QString& pathOrPattern, int recurse) {
    if (!writing_) throw NotOpen();
    const QFileInfo info(pathOrPattern);
    const QString pattern = info.fileName();
    if (!pattern.contains('*') && !pattern.contains('?')) {
        QByteArray data = ReadWholeFile(pathOrPattern);
        pending_.push_back({UniqueName(pattern), std::move(data)});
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
        pending_.push_back({UniqueName(base.relativeFilePath(file)), std::move(data)});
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
        const RunTimeError failure = ArchiveError(out, what);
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
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path_).constData()) != 0) {
        QFile::remove(temporary);
        throw RunTimeError::PermissionDenied(path_);
    }
    Report(100);
}

void ZipArchive::CloseZip() {
    if (archive_) zip_discard(archive_);
    archive_ = nullptr;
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

QByteArray ZipArchive::EntryData(const ZipEntry& entry) const {
    if (!archive_) throw NotOpen();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, zip_uint64_t(entry.index), 0, &stat) < 0)
        throw ArchiveError(archive_, "Cannot read " + entry.name);
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > kMaxEntrySize)
        throw RunTimeError(kZipInvalidArchive, "Entry too large: " + entry.name);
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
        if (zip_uint64_t(data.size()) + zip_uint64_t(got) > kMaxEntrySize) {
            zip_fclose(file);
            throw RunTimeError(kZipInvalidArchive, "Entry too large: " + entry.name);
        }
        data.append(buffer, qsizetype(got));
    }
    zip_fclose(file);
    return data;
}

QString ZipArchive::EntryText(const ZipEntry& entry) const { return DecodeFileText(EntryData(entry)); }

QString ZipArchive::ExtractEntry(const ZipEntry& entry, const QString& folder) const {
    const QString name = LastNamePart(entry.name);
    if (name.isEmpty() || name == "." || name == "..")
        throw RunTimeError(kZipInvalidArchive, "Invalid member name in " + path_);
    const QByteArray data = EntryData(entry);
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
