/*
 * Decides from an entry's name alone where it belongs in the library and what kind of file it is.
 * Names are matched against a few fixed names and one pattern, without regard to case.
 */
#include "exchange/backup_names.h"

#include <QRegularExpression>
#include <QStringList>

namespace pf {

namespace {

// Nine digits at most keep each number within a 32-bit integer. "PFDB12Fld/PFDR3.tth" matches; a
// second folder level does not.
const QRegularExpression& BankFile() {
    static const QRegularExpression form("^PFDB[0-9]{1,9}Fld/(PFDBInfo|PFDR[0-9]{1,9})\\.tth$",
                                         QRegularExpression::CaseInsensitiveOption);
    return form;
}

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

BackupTarget BackupEntryTarget(const QString& name) {
    if (name.isEmpty() || name.startsWith('/') || name.contains('\\') || name.contains(':'))
        return BackupTarget::Refused;
    if (name.endsWith('/')) return BackupTarget::Skipped;  // a folder entry
    // An empty part comes from a doubled slash, as in "a//b".
    for (const QString& part : name.split('/'))
        if (part.isEmpty() || part == "." || part == "..") return BackupTarget::Refused;
    if (Same(name, kBankCatalogueCopy) || Same(name, kAllBanksCatalogue) || BankFile().match(name).hasMatch())
        return BackupTarget::DrillFolder;
    if (Same(name, kPracticeIndex) || IsPracticeFileName(name)) return BackupTarget::ProgramFolder;
    return BackupTarget::Skipped;
}

// Only the last part of the name is looked at, and whatever matches nothing counts as a drill
// file, so the answer means something only for names that BackupEntryTarget sends to a folder.
BackupFileKind BackupEntryKind(const QString& name) {
    const QString file = name.section('/', -1);
    if (Same(file, kBankCatalogueCopy) || Same(file, kAllBanksCatalogue) || Same(file, kBankCatalogue) ||
        Same(file, kPracticeIndex))
        return BackupFileKind::Catalogue;
    return IsPracticeFileName(file) ? BackupFileKind::PracticeFile : BackupFileKind::DrillFile;
}

}  // namespace pf
