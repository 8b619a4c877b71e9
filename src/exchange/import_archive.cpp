/*
 * Opens an exchange archive, gives its entries member numbers and unpacks the drills an import
 * needs. Opening reads the header and builds two tables, from member to entry and back, on which
 * the later lookups rest. The drill extraction first settles the count, the names and the presence
 * of each drill, and only then writes into the exchange folder. Exceptions of the archive layer
 * are turned into a false, a 0 or a fault code, and a fault code is turned into a message in the
 * current language.
 */
#include "exchange/import_archive.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "core/run_time_error.h"
#include "exchange/exchange_archive.h"
#include "platform/file_writes.h"
#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <optional>

namespace pf {

bool IsSafeMemberName(const QString& storedName) {
    if (storedName.isEmpty() || storedName.startsWith('/') || storedName.startsWith('\\')) return false;
    // Both slash kinds separate parts on each platform. "a/../b" is refused for its "..", "a//b"
    // for its empty part, and "a/" too, which is why folder entries must be left out of the
    // members beforehand.
    for (const QString& part : storedName.split(QRegularExpression("[/\\\\]"))) {
        if (part.isEmpty() || part == "." || part == "..") return false;
        if (part.contains(':')) return false;
        for (QChar c : part)
            if (c.unicode() < 32) return false;
    }
    return true;
}

namespace {
// Every file of the exchange folder removed but those named.
void EmptyExchangeFolderBut(const QSet<QString>& kept) {
    QDir folder(ExchangeFolder());
    if (!folder.exists()) return;
    // Only files directly in the folder are listed; subfolders stay. Names are compared with exact
    // case, so an older "dr1.tth" goes even when "Dr1.tth" is kept.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!kept.contains(name)) RemoveFile(folder.filePath(name));
}
}  // namespace

void EmptyExchangeFolder() { EmptyExchangeFolderBut({}); }

namespace {

// The number i of a drill file Dr<i>.tth; 0 for another name.
int DrillNumber(const QString& storedName) {
    // At most nine digits, so the number fits an int (999999999 is below 2147483647). The first
    // digit cannot be 0, which leaves 0 free to mean "no drill".
    static const QRegularExpression form("^Dr([1-9][0-9]{0,8})\\.tth$", QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(ZipArchive::LastNamePart(storedName));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The entries of the members in their written order (see MemberCount).
std::vector<int> WrittenOrder(const ZipArchive& zip) {
    const int header = HeaderEntry(zip).index;
    // Ranks are indexed by entry, not by place in the order. Entries that are no drills keep the
    // largest rank: Dr10.tth, notes.txt, Dr2.tth sort to Dr2.tth, Dr10.tth, notes.txt, and the
    // stable sort keeps equal ranks in archive order.
    std::vector<int> order, rank(size_t(zip.NumEntries()), std::numeric_limits<int>::max());
    for (int i = 0; i < zip.NumEntries(); ++i) {
        const QString name = zip.GetEntryByIndex(i).name;
        if (i == header || name.endsWith('/')) continue;
        order.push_back(i);
        if (const int number = DrillNumber(name)) rank[size_t(i)] = number;
    }
    // Another tool's order tells nothing of the written one: the drills go first, by their number.
    if (!HeaderStandsFirst(zip))
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank[size_t(a)] < rank[size_t(b)]; });
    return order;
}

}  // namespace

bool ImportArchive::Open(const QString& path) {
    // Drops an archive opened before, so its header and tables cannot mix with the new one's.
    Close();
    try {
        OpenContainer(zip_, path);
        header_ = zip_.EntryText(HeaderEntry(zip_), MemberCap(MemberKind::Text));
        members_ = WrittenOrder(zip_);
        // The inverse of members_. With the entries data, Dr1.tth, a folder and Dr2.tth, members_
        // is {1, 3} and memberOf_ is {0, 1, 0, 2}.
        memberOf_.assign(size_t(zip_.NumEntries()), 0);
        for (size_t m = 0; m < members_.size(); ++m) memberOf_[size_t(members_[m])] = int(m) + 1;
        return true;
    } catch (const std::exception&) {
        // The failure may come after the container was opened, so the archive and the tables are
        // cleared together.
        Close();
        return false;
    }
}

QString ImportArchive::MemberName(int member) const {
    // Members count from 1 while the vector counts from 0, hence the "- 1" below.
    if (member < 1 || member > MemberCount()) return QString();
    return zip_.GetEntryByIndex(members_[size_t(member - 1)]).name;
}

int ImportArchive::MemberNamed(const QString& name) const {
    if (!zip_.IsOpen()) return 0;
    try {
        const std::optional<ZipEntry> entry = zip_.FindEntry(name);
        // The header and folder entries have 0 here, so finding one of them by name answers the
        // same as finding nothing.
        return entry ? memberOf_[size_t(entry->index)] : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

ImportFault ImportArchive::ExtractMember(int member, const QString& folder, MemberKind kind,
                                         QString& extracted) const {
    if (member < 1 || member > MemberCount()) return ImportFault::MissingMember;
    try {
        const ZipEntry entry = zip_.GetEntryByIndex(members_[size_t(member - 1)]);
        // Checked here as well as in ExtractExchangeDrills, because this method can be called on
        // its own.
        if (!IsSafeMemberName(entry.name)) return ImportFault::UnsafeName;
        extracted = zip_.ExtractEntry(entry, folder, MemberCap(kind));
        return ImportFault::None;
    } catch (const ZipEntryTooLarge&) {
        // The handlers are tried in order: the particular errors must stay ahead of
        // std::exception, which would otherwise take those derived from it.
        return ImportFault::TooLarge;
    } catch (const RunTimeError& error) {
        // No room left for the member's file; any other failure as below.
        return error.IsDiskFull() ? ImportFault::DiskFull : ImportFault::Unreadable;
    } catch (const std::exception&) {
        // Damaged data, a failed checksum or authentication, a wrong password.
        return ImportFault::Unreadable;
    }
}

void ImportArchive::Close() {
    zip_.CloseZip();
    header_.clear();
    members_.clear();
    memberOf_.clear();
}

ImportFault ExtractExchangeDrills(const ImportArchive& archive, int count) {
    ProcTrace trace("ExtractExchangeDrills");
    // Each refusal empties the folder, so a later read finds neither older drills nor part of this
    // file's.
    const auto refuse = [](ImportFault fault) {
        EmptyExchangeFolder();
        return fault;
    };
    // Bounded before the loop below, which does one lookup for each announced drill.
    if (count < 0 || count > kMaxImportDrills) return refuse(ImportFault::TooManyItems);
    // A count the header does not give reads as 0: nothing would be imported
    // from a file that holds drills.
    if (count == 0 && archive.MemberNamed("Dr*.tth") != 0) return refuse(ImportFault::NoneAnnounced);
    // Every name is checked before the first file is written.
    for (int member = 1; member <= archive.MemberCount(); ++member)
        if (!IsSafeMemberName(archive.MemberName(member))) return refuse(ImportFault::UnsafeName);
    // First pass: each announced drill is located and its name noted. Nothing is unpacked until
    // all of them are found.
    std::vector<int> drills;
    QSet<QString> names;
    for (int i = 1; i <= count; ++i) {
        const QString expected = QString("Dr%1.tth").arg(i);
        const int member = archive.MemberNamed(expected);
        if (member == 0) return refuse(ImportFault::MissingMember);
        // ReadDrill opens Dr<i>.tth as written, whatever the disk's case rules.
        if (ZipArchive::LastNamePart(archive.MemberName(member)) != expected) return refuse(ImportFault::MissingMember);
        names.insert(expected);
        drills.push_back(member);
    }
    // The files of the members are written over: only the others go first.
    EmptyExchangeFolderBut(names);
    // Second pass. A fault at, say, the third drill also removes the two already written, through
    // refuse.
    for (const int member : drills) {
        QString extracted;
        const ImportFault fault = archive.ExtractMember(member, ExchangeFolder(), MemberKind::Text, extracted);
        if (fault != ImportFault::None) return refuse(fault);
    }
    return ImportFault::None;
}

QString ImportReadingErrorTitle() { return Tr("Erreur de lecture", "Reading error"); }

QString ImportDiskFullMessage(const QString& path) {
    // The added "/" keeps a sibling out: "/tmp/scratch2/a" does not lie within "/tmp/scratch".
    const auto within = [&](const QString& folder) { return path == folder || path.startsWith(folder + "/"); };
    // An empty path counts as the scratch folder. A file outside both known folders is reported
    // under its own parent folder.
    const QString folder = path.isEmpty() || within(ScratchFolder()) ? ScratchFolder()
                           : within(ProgramFolder()) ? ProgramFolder()
                                                     : QFileInfo(path).absolutePath();
    return Tr("Le disque est plein (61 Disk full) : il ne reste plus de place dans le dossier %1 pour importer ce "
              "fichier. Libérez de la place sur ce disque, puis importez le fichier de nouveau.",
              "The disk is full (61 Disk full): no room is left in the folder %1 to import this file. Free some "
              "room on that disk, then import the file again.")
        .arg(QDir::toNativeSeparators(folder));
}

QString ImportFaultTitle(ImportFault fault) {
    return fault == ImportFault::DiskFull ? Tr("Disque plein", "Disk full") : ImportReadingErrorTitle();
}

QString ImportFaultMessage(ImportFault fault) {
    switch (fault) {
    case ImportFault::None: return QString();
    case ImportFault::MissingMember:
        return Tr("Ce fichier d'importation est incomplet : il lui manque des exercices annoncés. "
                  "Rien n'a été importé.",
                  "This import file is incomplete: drills it announces are missing. Nothing was imported.");
    case ImportFault::UnsafeName:
        return Tr("Ce fichier d'importation contient un nom de fichier non valide. Rien n'a été importé.",
                  "This import file holds an invalid file name. Nothing was imported.");
    case ImportFault::NoneAnnounced:
        return Tr("Ce fichier d'importation est endommagé : son en-tête n'annonce aucun exercice, mais il en "
                  "contient. Rien n'a été importé.",
                  "This import file is damaged: its header announces no drill, yet it holds drills. Nothing was "
                  "imported.");
    case ImportFault::TooLarge:
    case ImportFault::TooManyItems:
        return Tr("Ce fichier d'importation dépasse les limites de Puckforge. Rien n'a été importé.",
                  "This import file is beyond the limits of Puckforge. Nothing was imported.");
    case ImportFault::DiskFull: return ImportDiskFullMessage(ExchangeFolder());
    // Leaves the switch for the general message below, which a value without a case would also
    // get.
    case ImportFault::Unreadable: break;
    }
    return Tr("Ce fichier n'est pas un fichier compatible à l'importation Puckforge",
              "This file is not compatible.");
}

}  // namespace pf
