/*
 * Packs and unpacks the encrypted containers of exchange files. For an export, member files
 * already on disk go through WriteContainerFile, which turns the errors it catches into returned
 * text and logs the outcome. In the other direction the header is read by itself, and
 * ExtractDrillMembers unpacks the drills into the exchange folder, throwing on failure instead of
 * returning text.
 */
#include "exchange/exchange_archive.h"
#include "exchange/import_archive.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/run_time_error.h"
#include "model/container_password.h"
#include "model/file_container.h"
#include "model/file_rights.h"
#include "platform/dialogs.h"
#include "platform/file_save.h"
#include "platform/folders.h"
#include "platform/shared_folder.h"
#include "platform/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pf {

namespace {

// Keeps three failures apart: a missing file, one that will not open and one that breaks off while
// being read. The last needs its own test because readAll may return only the bytes it got, with
// no other sign of trouble.
QByteArray ReadMember(const QString& path) {
    QFile file(path);
    if (!file.exists()) throw RunTimeError::FileNotFound(path);
    if (!file.open(QIODevice::ReadOnly)) throw RunTimeError::PermissionDenied(path);
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) throw RunTimeError(kZipIoError, "Cannot read " + path);
    return data;
}

// What the zip component records of a write: the file, its entries and the
// outcome. A log that cannot be written is no reason to fail the export.
void WriteExportLog(const QString& target, int entries, const QString& outcome) {
    // Target and outcome are escaped because a path or message may hold a character such as & that
    // would break the XML.
    const QString xml = QString("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<ZipWrite>\r\n"
                                "  <File>%1</File>\r\n  <Entries>%2</Entries>\r\n  <Result>%3</Result>\r\n"
                                "</ZipWrite>\r\n")
                            .arg(target.toHtmlEscaped())
                            .arg(entries)
                            .arg(outcome.isEmpty() ? QStringLiteral("Success") : outcome.toHtmlEscaped());
    MakeFolders(ProgramFolder());
    SaveWholeFile(ExportLogPath(), xml.toUtf8());
}

}  // namespace

QString ExchangeFolder() { return ScratchFolder() + "/PFDBEx"; }
QString ExchangeDrillFile(int i) { return ExchangeFolder() + QString("/Dr%1.tth").arg(i); }
QString ExportLogPath() { return ProgramFolder() + "/log.xml"; }

QString WriteContainerFile(const QString& target, const QString& header, const std::vector<ArchiveMember>& members) {
    ProcTrace trace("WriteContainerFile");
    QString failure;
    try {
        ZipArchive zip;
        zip.SetProgressHandler(ZipFile_Progress);
        zip.NewZip(target);
        zip.AppendString(kHeaderEntry, header);
        // Each file is read whole into memory, and one that is missing or unreadable ends the
        // write before WriteZip is reached.
        for (const ArchiveMember& member : members) zip.AppendData(member.name, ReadMember(member.path));
        QString password;
        GZP(password);
        zip.SetEncryption(1);
        zip.SetEncryptKeyLength(128);
        zip.SetPassword(password);
        // The blanking has to follow SetPassword, which needs the real characters.
        password.fill(QChar(0));
        zip.WriteZip();
        zip.CloseZip();
        SetUserRights(target);
    } catch (const RunTimeError& error) {
        failure = error.description();
    } catch (const std::bad_alloc&) {
        failure = QStringLiteral("Out of memory");
    }
    // Reached after success and after either caught failure. The extra 1 counts the header entry,
    // so 3 members are logged as 4 entries.
    WriteExportLog(target, int(members.size()) + 1, failure);
    return failure;
}

QString ExportDiskFullMessage(const QString& path) {
    // A file anywhere below the scratch folder, such as PFDBEx/Dr3.tth, is reported as the scratch
    // folder itself. The added slash keeps a sibling folder whose name merely begins the same from
    // matching.
    const QString folder = path.isEmpty() || path.startsWith(ScratchFolder() + "/") ? ScratchFolder()
                                                                                    : QFileInfo(path).absolutePath();
    return Tr("Le disque est plein (61 Disk full) : il ne reste plus de place dans le dossier %1 pour préparer "
              "l'exportation. L'exportation est annulée; aucun fichier n'a été écrit.",
              "The disk is full (61 Disk full): no room is left in the folder %1 to prepare the export. The export "
              "is cancelled; no file was written.")
        .arg(QDir::toNativeSeparators(folder));
}

bool ShowExportDiskFullIfMet() {
    const FullDiskLeftToCaller* fullDisk = FullDiskLeftToCaller::Current();
    if (!fullDisk || !fullDisk->Met()) return false;
    MsgBox(ExportDiskFullMessage(fullDisk->Path()), vbOKOnly | vbExclamation,
           Tr(QString::fromUtf8("Exportation annulée"), "Export cancelled"));
    return true;
}

bool ReadExchangeHeader(const QString& path, QString& header) { return ReadContainerHeader(path, header); }

int ExtractDrillMembers(const QString& path, int count) {
    ProcTrace trace("ExtractDrillMembers");
    ImportArchive archive;
    if (!archive.Open(path)) throw RunTimeError(kZipInvalidArchive, "Cannot read " + path);
    // The smaller count wins and a negative one becomes 0: asking for 5 of 3 members gives 3,
    // asking for -2 gives 0 and skips the loop.
    const int available = std::max(std::min(count, archive.MemberCount()), 0);
    for (int i = 1; i <= available; ++i) {
        QString extracted;
        // Members are numbered from 1. The first failure ends the loop, and nothing here removes
        // the members already extracted.
        if (archive.ExtractMember(i, ExchangeFolder(), MemberKind::Text, extracted) != ImportFault::None)
            throw RunTimeError(kZipInvalidArchive, "Cannot extract member " + QString::number(i) + " of " + path);
    }
    return available;
}

}  // namespace pf
