#pragma once
// The file container shared by drill files, practice files, exchange files,
// backups and templates in archive form: a zip archive under the container
// password whose first entry "data" is a header of key=value items each
// followed by "@?@", then member files in an order fixed by each kind and
// read back by position. Another zip tool may re-order the entries (7-Zip
// sorts them by name): the header is then found by its name, and so are the
// members.
#include "platform/zip_archive.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace pf {

inline const QString kHeaderEntry = QStringLiteral("data");
inline const QString kItemEnd = QStringLiteral("@?@");

// Progress of a zip operation: when the scale is not 0 the bar is set to
// scale * percent + offset, rounded. A caller sets the pair around a long
// operation (0.5 and 50 while a practice file is packed after its text). Read
// them directly; change them through the three below.
struct ZipProgressMap {
    double Scale = 1, Offset = 0;
};
extern ZipProgressMap gZipProgress;
// The bar follows the zip: scale * percent + offset (1 and 0: as it comes).
void FollowZipProgress(double scale = 1, double offset = 0);
// The zip moves no bar (its caller moves its own); the offset stays.
void IgnoreZipProgress();
// While one lives the zip moves no bar; the scale it had comes back.
class ZipProgressIgnored {
public:
    ZipProgressIgnored();
    ~ZipProgressIgnored();
    ZipProgressIgnored(const ZipProgressIgnored&) = delete;
    ZipProgressIgnored& operator=(const ZipProgressIgnored&) = delete;

private:
    double scale_;
};
// The main window's handler of the zip component's progress events.
void ZipFile_Progress(int percent);

// --- Header items (keys are case-sensitive and end with "=") ---
// A delimited item: the text from the end of the key's first occurrence to the
// next "@?@"; false when the key or that "@?@" is missing.
bool HeaderItem(const QString& header, const QString& key, QString& value);
// A delimited item read by the leading-number rule; `absent` when missing.
double HeaderNumber(const QString& header, const QString& key, double absent);
int16_t HeaderNumberItem(const QString& header, const QString& key, int16_t absent);
// A one-character item ("Logo=", "TemplL=", "RinkImag="): the number of the
// character right after the key; 0 when absent.
int16_t HeaderCharItem(const QString& header, const QString& key);

// What a member holds, and so how large it may be. The caps stand well above
// what the program itself writes: a drill or practice text holds at most 30
// sections of 50 lines, 100 objects and 50 texts each, under 4 MB, the rest
// left to the pictures a coach pastes into descriptions; a logo is at most
// 200 x 200 pixels, 160 KB as a 32-bit bitmap, and the rink and placeholder
// pictures are smaller still. A catalogue (the all-banks catalogue, a bank's,
// the practice index) of the fullest tables stays under 8 MB: a bank of 9999
// drills is 4.2 MB of records. Anything larger was not written by Puckforge.
// A drill or practice file that an archive carries whole is a Text member.
enum class MemberKind { Text, Picture, Catalogue };
constexpr qint64 kMaxTextMemberBytes = 64LL * 1024 * 1024;
constexpr qint64 kMaxPictureMemberBytes = 8LL * 1024 * 1024;
constexpr qint64 kMaxCatalogueMemberBytes = 8LL * 1024 * 1024;
qint64 MemberCap(MemberKind kind);

// The last 40 characters of a path, as the step marker of a container error.
QString MarkerOfPath(const QString& path);

// Writing one container: each step runs guarded (a failure is reported and the
// next step runs). When a member could not be added the archive is not
// written, so the old file stays whole; the report says so.
class ContainerWriter {
public:
    ContainerWriter(const QString& target, const QString& stepMarker);
    ~ContainerWriter();
    // Runs one step; false when it failed. Later member steps still run.
    bool Step(const std::function<void()>& step);
    // Adds "data".
    void AddHeader(const QString& header);
    // Adds a file from disk (no sub-folders).
    void AddMember(const QString& path);
    // Adds a member from memory under this name (a picture needs no scratch file).
    void AddMemberData(const QString& name, const QByteArray& data);
    // Encrypts, sets the password, writes, closes and opens the file to every
    // user of the computer; false when the file was not written.
    bool Finish();
    ZipArchive& Zip() { return zip_; }

private:
    QString target_;
    QString marker_;
    ZipArchive zip_;
    bool complete_ = true;
};

// While one lives, the readers of containers and drill files report nothing:
// a step that fails answers false, a drill that cannot be read answers false
// to its caller, which says what it could not read (an import names the drills
// it did not take). A drill of a newer version is still refused with its own
// message. A step that failed because the disk had no room left goes to the
// caller that tells a full disk itself (core/error_report.h), if any: it is no
// fault of the file.
class QuietReading {
public:
    QuietReading();
    ~QuietReading();
    QuietReading(const QuietReading&) = delete;
    QuietReading& operator=(const QuietReading&) = delete;

private:
    bool before_;
};
bool ReadingQuietly();

// --- Entries of an open container ---
// The header "data": entry 0 as the program writes it, or wherever another
// tool put it. Raises the error of an invalid archive when there is none.
ZipEntry HeaderEntry(const ZipArchive& zip);
// True when the header stands first: the members then follow in the order
// their container's kind writes them.
bool HeaderStandsFirst(const ZipArchive& zip);
// A member: the one at `position` after the header (1 the first) when the
// header stands first; else, the order being lost, the first entry stored
// under one of the names, tried in turn (as ZipArchive::FindEntry matches
// them). Raises the error of an invalid archive when there is none.
ZipEntry MemberEntry(const ZipArchive& zip, int position, const QStringList& names);

// Reading one container: opens it under the password and reads its header; a
// step that needs the archive is passed over once the archive failed to open
// (the failure was reported already, unless reading quietly). The members are
// taken one after the other in their written order; each take names the
// member as the program stores it, by which it is found when another tool
// re-ordered the archive.
// Whether a reader's failing steps go to the error report, or are left to the
// caller, who tells the user in its own words (the drill reader's reading
// error).
enum class StepErrors { Reported, LeftToCaller };

class ContainerReader {
public:
    ContainerReader(const QString& path, const QString& stepMarker, StepErrors errors = StepErrors::Reported);
    // A container held in memory, `name` standing for it in errors.
    ContainerReader(const QByteArray& bytes, const QString& name, const QString& stepMarker);
    ~ContainerReader();
    bool Step(const std::function<void()>& step);
    bool IsOpen() const { return zip_.IsOpen(); }
    const QString& Header() const { return header_; }
    // The members start again from the first after the header.
    void StartMembers() { position_ = 0; }
    // Extracts the next member and puts it at target, replacing that file;
    // answers the bytes put there. A member larger than its kind allows (on
    // its stated size, before it is unpacked) raises the error of a damaged
    // archive.
    QByteArray ExtractNextTo(const QString& target, MemberKind kind, const QStringList& names);
    // The next member's bytes, read into memory (a picture needs no scratch file).
    QByteArray ReadNext(MemberKind kind, const QStringList& names);
    // The bytes ExtractNextTo would put at its target, nothing written.
    QByteArray ReadNextAsExtracted(MemberKind kind, const QStringList& names);
    // The same, its copies (the extracted member, the working copy at target)
    // kept when the scratch folder has room for them: nothing reads them back,
    // so a full scratch folder leaves none, and the reading goes on.
    QByteArray ReadNextKeepingCopy(const QString& target, MemberKind kind, const QStringList& names);
    // Passes over the next member without unpacking it.
    void SkipNext() { ++position_; }
    // False when another tool re-ordered the archive: its members are then
    // found by their names, and counting its entries tells nothing.
    bool InWrittenOrder() const { return HeaderStandsFirst(zip_); }
    int EntryCount() const { return zip_.NumEntries(); }
    void Close();

private:
    ZipEntry TakeNext(const QStringList& names);
    void ReadHeader(const std::function<void()>& open);

    QString marker_;
    StepErrors errors_ = StepErrors::Reported;
    ZipArchive zip_;
    QString header_;
    int position_ = 0;
};

// The header text ("data") of a container under the password; "" when the
// file does not open or read as a container. Nothing is reported: callers
// that only classify a file treat that as "no kind".
QString ContainerHeaderText(const QString& path);
// The same, false when the file is not a container (an empty header is one).
bool ReadContainerHeader(const QString& path, QString& header);

// Opens a container for reading under the container password (raises the
// archive's error when it cannot be opened).
void OpenContainer(ZipArchive& zip, const QString& path);
void OpenContainerData(ZipArchive& zip, const QByteArray& bytes, const QString& name);

// The bytes of a file; raises 53 when it is missing, 70 when it cannot be read.
QByteArray ReadFileOrRaise(const QString& source);
// Copies a file over target (written in place as a working copy); answers
// the bytes copied.
QByteArray ReplaceWithFile(const QString& source, const QString& target);
// A picture as the bitmap a container holds; empty when there is none or it
// cannot be encoded.
QByteArray BitmapBytes(const QImage& picture);
// Loads a picture file or a picture's bytes; false (and the image unchanged)
// when the loader refuses it.
bool LoadPicture(const QString& path, QImage& image);
bool LoadPictureData(const QByteArray& data, QImage& image);

}  // namespace pf
