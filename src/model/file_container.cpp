/*
 * Writes and reads password-protected zip containers made of a text header followed by members in
 * a fixed order. For writing, the constructor starts an archive, the header and members are added
 * as separate steps, and Finish encrypts and writes it, unless an addition failed. For reading,
 * the constructor opens the archive and takes the header text, then each take moves a position
 * counter on, so members must be taken or skipped in their written order. Work on either side goes
 * through a Step that answers true or false, and zip progress reaches the bar through the one
 * shared gZipProgress.
 */
#include "model/file_container.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/busy.h"
#include "model/container_password.h"
#include "model/drill_store.h"
#include "model/file_rights.h"
#include "model/number_text.h"
#include "platform/progress_window.h"
#include "platform/shared_folder.h"
#include "core/run_time_error.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace pf {

ZipProgressMap gZipProgress;

void FollowZipProgress(double scale, double offset) {
    gZipProgress.Scale = scale;
    gZipProgress.Offset = offset;
}

void IgnoreZipProgress() { gZipProgress.Scale = 0; }

// The scale is saved before it is set to 0, so nested objects unwind correctly. Only the scale
// comes back: an offset set in the meantime stays.
ZipProgressIgnored::ZipProgressIgnored() : scale_(gZipProgress.Scale) { IgnoreZipProgress(); }
ZipProgressIgnored::~ZipProgressIgnored() { gZipProgress.Scale = scale_; }

// With scale 0.5 and offset 50 the zip fills the upper half of the bar: 40 percent gives 70.
// Halves go to the even number in the default rounding mode, so 25 percent, 62.5, gives 62.
void ZipFile_Progress(int percent) {
    if (gZipProgress.Scale == 0) return;
    int32_t value = int32_t(std::nearbyint(gZipProgress.Scale * percent + gZipProgress.Offset));
    SetProgress(value);
}

// In "Logo=2@?@" the key ends at 5 and the end mark stands at 6, so the value is "2". The key is
// matched anywhere in the header, also as the tail of a longer key, so a new key must not be the
// ending of one that can stand before it.
bool HeaderItem(const QString& header, const QString& key, QString& value) {
    const qsizetype p = header.indexOf(key);
    if (p < 0) return false;
    const qsizetype q = header.indexOf(kItemEnd, p);
    if (q < 0) return false;
    const qsizetype start = p + key.size();
    // A key that ends inside its own "@?@" run has no value.
    value = q >= start ? header.mid(start, q - start) : QString();
    return true;
}

// The absent value covers only a missing item: one that is there but holds no number reads as 0.
double HeaderNumber(const QString& header, const QString& key, double absent) {
    QString value;
    return HeaderItem(header, key, value) ? ReadNumber(value) : absent;
}

// Halves round to even, and a number outside the 16-bit range raises an overflow instead of
// answering absent.
int16_t HeaderNumberItem(const QString& header, const QString& key, int16_t absent) {
    QString value;
    return HeaderItem(header, key, value) ? ReadInt16(value) : absent;
}

// Needs no end mark, since exactly one character is read: "Logo=12" gives 1. A key that ends the
// header leaves an empty text, which reads as 0.
int16_t HeaderCharItem(const QString& header, const QString& key) {
    const qsizetype p = header.indexOf(key);
    if (p < 0) return 0;
    return ReadInt16(header.mid(p + key.size(), 1));
}

QString MarkerOfPath(const QString& path) { return path.right(40); }

namespace {
// The bytes as the working copy at target, its folder made when missing.
void PutWorkingCopy(const QString& target, const QByteArray& data) {
    MakeFolders(QFileInfo(target).absolutePath());
    WriteWorkingCopy(target, data);
}
}  // namespace

QByteArray ReadFileOrRaise(const QString& source) {
    QFile in(source);
    if (!in.exists()) throw RunTimeError::FileNotFound(source);
    if (!in.open(QIODevice::ReadOnly)) throw RunTimeError::PermissionDenied(source);
    return in.readAll();
}

// The source is read whole before the target is touched, so a source that is missing or cannot be
// opened leaves the old target in place.
QByteArray ReplaceWithFile(const QString& source, const QString& target) {
    const QByteArray data = ReadFileOrRaise(source);
    PutWorkingCopy(target, data);
    return data;
}

// A failed save answers a new empty array, so a half-encoded picture never gets out.
QByteArray BitmapBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP")) return {};
    return bytes;
}

// Loads into a local first, because QImage::load turns its image into a null one when it fails.
bool LoadPicture(const QString& path, QImage& image) {
    QImage loaded;
    if (!loaded.load(path)) return false;
    image = loaded;
    return true;
}

bool LoadPictureData(const QByteArray& data, QImage& image) {
    QImage loaded;
    if (!loaded.loadFromData(data)) return false;
    image = loaded;
    return true;
}

// --- Writing ---

ContainerWriter::ContainerWriter(const QString& target, const QString& stepMarker)
    : target_(target), marker_(stepMarker) {
    zip_.SetProgressHandler(ZipFile_Progress);
    Step([&] { zip_.NewZip(target_); });
}

ContainerWriter::~ContainerWriter() { zip_.CloseZip(); }

bool ContainerWriter::Step(const std::function<void()>& step) {
    return GuardedStep([&] {
        MarkStep(marker_);
        step();
    });
}

void ContainerWriter::AddHeader(const QString& header) {
    // Once cleared, complete_ is never set again: later members are still tried, but Finish will
    // refuse to write.
    if (!Step([&] { zip_.AppendString(kHeaderEntry, header); })) complete_ = false;
}

void ContainerWriter::AddMember(const QString& path) {
    if (!Step([&] { zip_.AppendFiles(path, 0); })) complete_ = false;
}

void ContainerWriter::AddMemberData(const QString& name, const QByteArray& data) {
    if (!Step([&] { zip_.AppendData(name, data); })) complete_ = false;
}

bool ContainerWriter::Finish() {
    Step([&] {
        QString password;
        GZP(password);
        zip_.SetEncryption(1);
        zip_.SetEncryptKeyLength(128);
        zip_.SetPassword(password);
        password.fill(QChar(0));
    });
    // Throwing inside the step sends a missing member down the same path as a failing WriteZip:
    // written becomes false and the rights step is passed over.
    const bool written = Step([&] {
        if (!complete_)
            throw RunTimeError(kZipIoError, "A member is missing; the file was not written: " + target_);
        zip_.WriteZip();
    });
    // Closed before the rights step, which works on the finished file by its path.
    zip_.CloseZip();
    // A failure here does not change the answer, as the file itself has been written by then.
    if (written) Step([&] { SetUserRights(target_); });
    return written;
}

// --- Reading ---

namespace {
// Compares the last part of the name without regard to case, so "Data" or "x/data" also counts as
// the header.
bool IsHeaderName(const QString& storedName) {
    return ZipArchive::LastNamePart(storedName).compare(kHeaderEntry, Qt::CaseInsensitive) == 0;
}
}  // namespace

// The count is tested first, so an empty archive answers false and entry 0 is not asked for.
bool HeaderStandsFirst(const ZipArchive& zip) {
    return zip.NumEntries() > 0 && IsHeaderName(zip.GetEntryByIndex(0).name);
}

ZipEntry HeaderEntry(const ZipArchive& zip) {
    if (HeaderStandsFirst(zip)) return zip.GetEntryByIndex(0);
    if (const std::optional<ZipEntry> header = zip.FindEntry(kHeaderEntry)) return *header;
    throw RunTimeError(kZipInvalidArchive, "No header in the file");
}

// With the header at index 0, a member's position is also its index: in an archive of 4 entries
// the positions 1 to 3 are valid and 4 raises. In a re-ordered archive the position is ignored and
// only the names count.
ZipEntry MemberEntry(const ZipArchive& zip, int position, const QStringList& names) {
    if (HeaderStandsFirst(zip)) {
        if (position < 1 || position >= zip.NumEntries())
            throw RunTimeError(kZipInvalidArchive, "Too few members in the file");
        return zip.GetEntryByIndex(position);
    }
    for (const QString& name : names)
        if (const std::optional<ZipEntry> member = zip.FindEntry(name); member && !IsHeaderName(member->name))
            return *member;
    throw RunTimeError(kZipInvalidArchive, "No member " + names.value(0) + " in the file");
}

// marker_ and errors_ must be set before ReadHeader, whose Step uses both. A failure does not
// leave the constructor as an exception; callers see it through IsOpen.
ContainerReader::ContainerReader(const QString& path, const QString& stepMarker, StepErrors errors)
    : marker_(stepMarker), errors_(errors) {
    ReadHeader([&] { OpenContainer(zip_, path); });
}

ContainerReader::ContainerReader(const QByteArray& bytes, const QString& name, const QString& stepMarker)
    : marker_(stepMarker) {
    ReadHeader([&] { OpenContainerData(zip_, bytes, name); });
}

void ContainerReader::ReadHeader(const std::function<void()>& open) {
    zip_.SetProgressHandler(ZipFile_Progress);
    const bool opened = Step([&] {
        open();
        header_ = zip_.EntryText(HeaderEntry(zip_));
    });
    if (!opened) zip_.CloseZip();  // an unreadable header counts as a file that did not open
}

ContainerReader::~ContainerReader() { zip_.CloseZip(); }

namespace {
void UseContainerPassword(ZipArchive& zip) {
    QString password;
    GZP(password);
    zip.SetPassword(password);
    password.fill(QChar(0));
}
}  // namespace

void OpenContainer(ZipArchive& zip, const QString& path) {
    UseContainerPassword(zip);
    zip.OpenZip(path);
}

void OpenContainerData(ZipArchive& zip, const QByteArray& bytes, const QString& name) {
    UseContainerPassword(zip);
    zip.OpenZipData(bytes, name);
}

// Any standard exception, a missing header among them, becomes false. header is assigned only
// after its text was read, so on failure it keeps what the caller had in it.
bool ReadContainerHeader(const QString& path, QString& header) {
    try {
        ZipArchive zip;
        OpenContainer(zip, path);
        header = zip.EntryText(HeaderEntry(zip));
        return true;
    } catch (const std::exception&) {
        return false;  // not a container, or one whose header does not fit in memory
    }
}

QString ContainerHeaderText(const QString& path) {
    QString header;
    return ReadContainerHeader(path, header) ? header : QString();
}

namespace {
bool quietReading = false;
}  // namespace

// Keeps the earlier state, so the end of an inner object does not end the quiet of an outer one.
QuietReading::QuietReading() : before_(quietReading) { quietReading = true; }
QuietReading::~QuietReading() { quietReading = before_; }
bool ReadingQuietly() { return quietReading; }

// Quiet reading is looked up at each step, not when the reader is made, so a QuietReading created
// later still silences an existing reader. Without reporting, the exception ends here and the step
// answers false.
bool ContainerReader::Step(const std::function<void()>& step) {
    const auto run = [&] {
        MarkStep(marker_);
        step();
    };
    if (!quietReading && errors_ == StepErrors::Reported) return GuardedStep(run);
    // Noted before the step runs, because a step that throws midway may leave the busy state
    // changed; the catch puts it back.
    const bool busy = gBusy;
    try {
        run();
        return true;
    } catch (const std::exception& error) {
        // Only a RunTimeError that the waiting caller accepts is kept for it; the step answers
        // false either way.
        const auto* failure = dynamic_cast<const RunTimeError*>(&error);
        if (FullDiskLeftToCaller* caller = FullDiskLeftToCaller::Current(); caller && failure && caller->Takes(*failure))
            caller->Keep(*failure);
        RestoreBusy(busy);
        return false;
    }
}

qint64 MemberCap(MemberKind kind) {
    switch (kind) {
    case MemberKind::Text: return kMaxTextMemberBytes;
    case MemberKind::Picture: return kMaxPictureMemberBytes;
    case MemberKind::Catalogue: return kMaxCatalogueMemberBytes;
    }
    // Reached only by a value outside the three kinds, which then gets the picture cap.
    return kMaxPictureMemberBytes;
}

// Counts up before the lookup, so the first take asks for position 1. The counter moves even when
// the lookup raises, so the next take goes on to the following member.
ZipEntry ContainerReader::TakeNext(const QStringList& names) { return MemberEntry(zip_, ++position_, names); }

// The target is written from the bytes in memory, not by reading the extracted file back.
QByteArray ContainerReader::ExtractNextTo(const QString& target, MemberKind kind, const QStringList& names) {
    QByteArray data;
    zip_.ExtractEntry(TakeNext(names), TempFolder(), MemberCap(kind), &data);
    PutWorkingCopy(target, data);
    return data;
}

QByteArray ContainerReader::ReadNext(MemberKind kind, const QStringList& names) {
    return zip_.EntryData(TakeNext(names), MemberCap(kind));
}

QByteArray ContainerReader::ReadNextAsExtracted(MemberKind kind, const QStringList& names) {
    const ZipEntry entry = TakeNext(names);
    // Comes before the unpacking, so an entry refused here raises without its bytes being read.
    zip_.RequireExtractable(entry);
    return zip_.EntryData(entry, MemberCap(kind));
}

// The bytes are in memory before either copy is tried, so the answer does not depend on the
// copies. Each copy has its own folder check, and one can be kept without the other.
QByteArray ContainerReader::ReadNextKeepingCopy(const QString& target, MemberKind kind, const QStringList& names) {
    const ZipEntry entry = TakeNext(names);
    zip_.RequireExtractable(entry);
    QByteArray data = zip_.EntryData(entry, MemberCap(kind));
    if (MakeFolders(TempFolder())) KeepWorkingCopy(TempFolder() + "/" + ZipArchive::LastNamePart(entry.name), data);
    if (MakeFolders(QFileInfo(target).absolutePath())) KeepWorkingCopy(target, data);
    return data;
}

void ContainerReader::Close() { zip_.CloseZip(); }

}  // namespace pf
