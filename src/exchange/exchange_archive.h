#pragma once
// Exchange files and backups on disk: one writer of their containers, checked
// at every step, and the readers of their members. A container is written
// beside its target and renamed over it once complete, so a failed write
// leaves no half file and an old file whole.
#include <QByteArray>
#include <QString>
#include <vector>

namespace pf {

// The exchange folder PFDBEx: the exports prepare their drill files Dr<i>.tth
// there and the imports extract the members of an exchange file into it.
QString ExchangeFolder();
// Dr<i>.tth of the exchange folder.
QString ExchangeDrillFile(int i);

// One member of a container: its entry name and the disk file it is made of.
struct ArchiveMember {
    QString name;
    QString path;
};

// Writes the container at target: "data" holding the header, then the members
// in order, under the container password with the encryption settings 1 and
// 128. Answers "" when the file is complete, else what failed (the target is
// then as it was). The zip component's record of the write goes into log.xml
// of the program folder; the password is in neither.
QString WriteContainerFile(const QString& target, const QString& header, const std::vector<ArchiveMember>& members);
QString ExportLogPath();
// What an export that met a full disk (61 Disk full) while it prepared its
// files tells: the folder `path` lies in (the scratch folder when it is
// there or unknown), and that no file was written.
QString ExportDiskFullMessage(const QString& path);
// Shows that message, titled "Export cancelled", when the innermost
// FullDiskLeftToCaller met a full disk; false when none did, the caller then
// telling its own failure.
bool ShowExportDiskFullIfMet();

// The header ("data") of an exchange file; false when the file does not open
// as a container of the program.
bool ReadExchangeHeader(const QString& path, QString& header);
// Extracts the members in their written order (Dr1.tth, Dr2.tth ... as the
// exports write them) under their own names into the exchange folder, at most
// `count`; answers how many there were. A failure raises the zip component's
// error.
int ExtractDrillMembers(const QString& path, int count);

}  // namespace pf
