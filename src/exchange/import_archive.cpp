#include "exchange/import_archive.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "core/run_time_error.h"
#include "exchange/exchange_archive.h"

#include <QDir>
#include <QSet>
#include <QRegularExpression>

namespace pf {

bool IsSafeMemberName(const QString& storedName) {
    if (storedName.isEmpty() || storedName.startsWith('/') || storedName.startsWith('\\')) return false;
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
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!kept.contains(name)) folder.remove(name);
}
}  // namespace

void EmptyExchangeFolder() { EmptyExchangeFolderBut({}); }

bool ImportArchive::Open(const QString& path) {
    Close();
    try {
        OpenContainer(zip_, path);
        if (zip_.NumEntries() < 1) throw RunTimeError(kZipInvalidArchive, "No header in " + path);
        header_ = zip_.EntryText(zip_.GetEntryByIndex(0), MemberCap(MemberKind::Text));
        return true;
    } catch (const std::exception&) {
        Close();
        return false;
    }
}

int ImportArchive::MemberCount() const { return zip_.IsOpen() ? std::max(zip_.NumEntries() - 1, 0) : 0; }

QString ImportArchive::MemberName(int member) const {
    if (member < 1 || member > MemberCount()) return QString();
    return zip_.GetEntryByIndex(member).name;
}

ImportFault ImportArchive::ExtractMember(int member, const QString& folder, MemberKind kind,
                                         QString& extracted) const {
    if (member < 1 || member > MemberCount()) return ImportFault::MissingMember;
    try {
        const ZipEntry entry = zip_.GetEntryByIndex(member);
        if (!IsSafeMemberName(entry.name)) return ImportFault::UnsafeName;
        extracted = zip_.ExtractEntry(entry, folder, MemberCap(kind));
        return ImportFault::None;
    } catch (const ZipEntryTooLarge&) {
        return ImportFault::TooLarge;
    } catch (const std::exception&) {
        // Damaged data, a failed checksum or authentication, a wrong password.
        return ImportFault::Unreadable;
    }
}

void ImportArchive::Close() {
    zip_.CloseZip();
    header_.clear();
}

ImportFault ExtractExchangeDrills(const ImportArchive& archive, int count) {
    ProcTrace trace("ExtractExchangeDrills");
    const auto refuse = [](ImportFault fault) {
        EmptyExchangeFolder();
        return fault;
    };
    if (count < 0 || count > kMaxImportDrills) return refuse(ImportFault::TooManyItems);
    if (archive.MemberCount() < count) return refuse(ImportFault::MissingMember);
    // Every name is checked before the first file is written.
    QSet<QString> names;
    for (int i = 1; i <= count; ++i) {
        const QString name = archive.MemberName(i);
        if (!IsSafeMemberName(name)) return refuse(ImportFault::UnsafeName);
        if (ZipArchive::LastNamePart(name) != QString("Dr%1.tth").arg(i)) return refuse(ImportFault::MissingMember);
        names.insert(ZipArchive::LastNamePart(name));
    }
    // The files of the members are written over: only the others go first.
    EmptyExchangeFolderBut(names);
    for (int i = 1; i <= count; ++i) {
        QString extracted;
        const ImportFault fault = archive.ExtractMember(i, ExchangeFolder(), MemberKind::Text, extracted);
        if (fault != ImportFault::None) return refuse(fault);
    }
    return ImportFault::None;
}

QString ImportReadingErrorTitle() { return Tr("Erreur de lecture", "Reading error"); }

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
    case ImportFault::TooLarge:
    case ImportFault::TooManyItems:
        return Tr("Ce fichier d'importation dépasse les limites de Puckforge. Rien n'a été importé.",
                  "This import file is beyond the limits of Puckforge. Nothing was imported.");
    case ImportFault::Unreadable: break;
    }
    return Tr("Ce fichier n'est pas un fichier compatible à l'importation Puckforge",
              "This file is not compatible.");
}

}  // namespace pf
