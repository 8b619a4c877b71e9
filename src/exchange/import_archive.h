#pragma once
// Reading an exchange file for an import, without a window: the archive is
// opened under the container password and its header ("data") read; then only
// the members the import needs are extracted, each under its own name into the
// exchange folder of the scratch folder and under the size cap of its kind. A
// stored name that would lead out of that folder (an absolute path, a drive,
// "..") refuses the file before anything is written. The header and the
// drills are found by their names, wherever another zip tool put them. The
// template imports and the bank transfer read their files through the same
// layer.
#include "model/file_container.h"
#include "platform/zip_archive.h"

#include <QString>
#include <vector>

namespace pf {

// Why a file cannot be imported.
enum class ImportFault {
    None,
    Unreadable,     // not an archive of the program, damaged, or the wrong password
    MissingMember,  // the header announces more members than the archive holds
    UnsafeName,     // a member's stored name leads out of the folder
    TooLarge,       // a member beyond its kind's cap
    TooManyItems,   // a count of the header beyond what the program ever writes
    NoneAnnounced,  // the header announces no drill over a file that holds drills
    DiskFull,       // no room left in the scratch folder for what the import unpacks
};

// True when every part of the stored name is a plain name: not empty, no
// "." or "..", no drive ("C:"), not absolute, no control character.
bool IsSafeMemberName(const QString& storedName);

// The exchange folder emptied of what earlier imports and exports left, so that
// a member missing from an archive is never read from an older file.
void EmptyExchangeFolder();

class ImportArchive {
public:
    // Opens the file and reads its header; false (and the archive closed) when
    // it is no readable container.
    bool Open(const QString& path);
    bool IsOpen() const { return zip_.IsOpen(); }
    const QString& Header() const { return header_; }
    // Members in their written order, 1 the first, folder entries left out:
    // the entries after "data" as the program writes them; in a file another
    // tool re-ordered, the drill files Dr<i>.tth by their number, then the
    // other entries in the archive's order.
    int MemberCount() const { return int(members_.size()); }
    QString MemberName(int member) const;
    // The member stored under this name (as ZipArchive::FindEntry matches
    // names), 0 when there is none.
    int MemberNamed(const QString& name) const;
    // Extracts member `member` into `folder` under the last part of its stored
    // name and answers the file's path; ImportFault::None on success.
    ImportFault ExtractMember(int member, const QString& folder, MemberKind kind, QString& extracted) const;
    void Close();

private:
    ZipArchive zip_;
    QString header_;
    std::vector<int> members_;   // entry of each member, in written order
    std::vector<int> memberOf_;  // member of each entry, 0 for the header and folders
};

// The drills Dr1.tth .. Dr<count>.tth of an exchange file of drills or of a
// drill collection, found by their names (whatever folder part they carry)
// and extracted into the exchange folder. Every other file of the folder goes
// first, the members' own files are written over; a file that is refused
// leaves the folder empty. Counts above kMaxImportDrills are refused, and so
// is a count of 0 over a file that holds drills (its header is damaged).
constexpr int kMaxImportDrills = 9999;
ImportFault ExtractExchangeDrills(const ImportArchive& archive, int count);

// The refusal of a file that cannot be read, in the current language, and
// the title of its message.
QString ImportFaultMessage(ImportFault fault);
QString ImportFaultTitle(ImportFault fault);
QString ImportReadingErrorTitle();
// A full disk met by an import, the file `path` not written: the message names
// the scratch folder or the program folder it lies in.
QString ImportDiskFullMessage(const QString& path);

}  // namespace pf
