#include "exchange/drill_export.h"

#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "model/drill_sequences.h"
#include "exchange/exchange_archive.h"
#include "exchange/exchange_header.h"
#include "exchange/export_file_dialog.h"
#include "model/bank_tables.h"
#include "model/drill_changes.h"
#include "model/drill_sequences.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/progress_window.h"

#include <QCoreApplication>
#include <QDateTime>

namespace pf {

std::vector<std::array<int16_t, 2>> gExportSelection(2, {0, 0});

void ResetExportSelection(int count) { gExportSelection.assign(size_t(std::max(count, 1)) + 1, {0, 0}); }

int16_t ExportSelectionCount() { return gExportSelection.empty() ? 0 : gExportSelection[0][0]; }

namespace {

constexpr int16_t kFirst = kFirstExchangeSlot;
constexpr int16_t kLast = kFirstExchangeSlot + kMaxSequences - 1;


// The drill is named by its title and its bank, as the user knows it.
void ShowDrillFailure(const QString& title, int16_t bank, bool read) {
    const QString which = Tr("L'exercice %1 de la banque %2", "The drill %1 of the bank %2")
                              .arg(Quoted(title.trimmed()), Quoted(BankName(bank).trimmed()));
    const QString what = read ? Tr(" n'a pu être lu.", " could not be read.")
                              : Tr(" n'a pu être préparé pour l'exportation.", " could not be prepared for the export.");
    MsgBox(which + what + "\r" + Tr("L'exportation est annulée; aucun fichier n'a été écrit.",
                                    "The export is cancelled; no file was written."),
           vbOKOnly | vbExclamation, Tr("Exportation annulée", "Export cancelled"));
}

void ShowFileFailure(const QString& path, const QString& failure) {
    MsgBox(Tr("Le fichier %1 n'a pu être écrit :", "The file %1 could not be written:").arg(Quoted(path.trimmed())) + "\r" +
               failure,
           vbOKOnly | vbExclamation, Tr("Exportation annulée", "Export cancelled"));
}

// The category numbers of the drill's first slot become their names, category #2 first.
void CategoryNamesForNumbers(int16_t slot) {
    const auto& strs = gFieldStrs[slot];
    const int16_t c1 = ReadInt16(strs[kRowCategory1][kFieldText]);
    const int16_t c2 = ReadInt16(strs[kRowCategory2][kFieldText]);
    SetDrillCategories(slot, CategoryName(c1, 0), CategoryName(c1, c2));
}

bool RowHoldsDrill(int16_t row) {
    return row >= 1 && row < int(gDrillIndex.size()) && !gDrillIndex[row][kIndexFileName].trimmed().isEmpty();
}

// The template variant of the drill in the exchange slots: no categories and
// no title in any of its sequences; the title the drill had answers.
QString TemplateFields(int16_t first) {
    const QString title = gFieldStrs[first][kRowTitle][kFieldText];
    const int n = std::clamp<int>(gFieldInts[first][0][kHeaderSequences], 1, kMaxSequences);
    for (int s = first; s < first + n; ++s) ClearCategoriesAndTitle(s);
    return title;
}

// The refusal of a drill that could not be read or written: a full disk is
// told as that, the drill being whole.
void ShowPreparationFailure(const QString& title, int16_t bank, bool read) {
    if (!ShowExportDiskFullIfMet()) ShowDrillFailure(title, bank, read);
}

// Drill `row` of `bank` into the exchange slots and out as Dr<position>.tth,
// with its category names and the package content kind, or, given
// `templateName`, as a drill template whose title goes there. False, after a
// message naming the drill, when it could not be read or written.
bool PrepareBankDrill(int16_t row, int16_t bank, int16_t position, int16_t packageKind, QString* templateName) {
    if (bank != gCurrentBank) {
        MakeBankCurrent(bank);
    }
    const QString title = RowHoldsDrill(row) ? gDrillIndex[row][kIndexTitle] : QString::number(row);
    int16_t first = kFirst, last = kLast, fromBank = 0;
    ClearArrays(first, last, true);
    if (!RowHoldsDrill(row) || !ReadDrill(row, first, ReadProgress::Hidden, fromBank)) {
        ShowPreparationFailure(title, bank, true);
        return false;
    }
    if (templateName) *templateName = TemplateFields(first);
    else CategoryNamesForNumbers(first);
    SetPackageKind(first, packageKind);
    int16_t drillRow = 0;
    if (!WriteDrill(first, drillRow, position, templateName ? DrillTextForm::Template : DrillTextForm::Drill)) {
        ShowPreparationFailure(title, bank, false);
        return false;
    }
    return true;
}

std::vector<ArchiveMember> DrillMembers(int count) {
    std::vector<ArchiveMember> members;
    for (int i = 1; i <= count; ++i) members.push_back({QString("Dr%1.tth").arg(i), ExchangeDrillFile(i)});
    return members;
}

// Packs the prepared drills behind the header; the beep only for a complete file.
void PackDrills(const QString& target, const ExchangeHeader& header, int count) {
    FollowZipProgress();
    ShowProgress(Tr("Création du fichier...", "Creating file..."));
    const QString failure = WriteContainerFile(target, ComposeExchangeHeader(header), DrillMembers(count));
    CloseProgress();
    if (!failure.isEmpty()) {
        ShowFileFailure(target, failure);
        return;
    }
    Beep();
}

// Reads and prepares rows 1..n of the selection; false when one failed. With
// `templateName` the drills are written as templates, named after the title
// of the last one.
bool PrepareSelection(int n, int16_t ordinary, const QString& progressTitle, QString* templateName = nullptr) {
    // A full scratch folder is told once, by the export, never as an error to report.
    FullDiskLeftToCaller fullDisk;
    ShowProgress(progressTitle);
    IgnoreZipProgress();
    for (int16_t d = 1; d <= n; ++d) {
        int32_t percent = int32_t(double(d) / std::max<int>(ordinary, 1) * 100);
        SetProgress(percent);
        const auto& row = gExportSelection[size_t(d)];
        const int16_t kind = d > ordinary ? 1 : 0;
        // A full disk met outside the reader's and the writer's steps (the
        // working files of the slots) ends the preparation there.
        bool prepared = false, ended = false;
        fullDisk.Run([&] {
            prepared = PrepareBankDrill(row[0], row[1], d, kind, templateName);
            ended = true;
        });
        if (!ended) ShowPreparationFailure(QString(), 0, true);
        if (!prepared) {
            CloseProgress();
            FollowZipProgress();
            return false;
        }
    }
    CloseProgress();
    return true;
}

// Every row of the selection within the table.
int SelectionRows(int wanted) { return std::clamp(wanted, 0, int(gExportSelection.size()) - 1); }

void BackToMainBank() {
    FollowZipProgress();
    QCoreApplication::processEvents();
    ChangeDefaultDB();
}

}  // namespace

void ExpDrill(DrillExport what) {
    ProcTrace trace("ExpDrill");
    const bool asTemplate = what == DrillExport::SelectionAsTemplate;
    const int n = SelectionRows(ExportSelectionCount());
    QString path, templateName;
    if (n > 0) ExpGetFilename(path, kExportExchange);
    if (!path.isEmpty() && PrepareSelection(n, int16_t(n), Tr("Exportation des exercices...", "Exporting Drills..."),
                                            asTemplate ? &templateName : nullptr)) {
        ExchangeHeader header;
        header.content = asTemplate ? kExchangeDrillTemplate : kExchangeDrills;
        header.numOf = int16_t(n);
        header.practName = asTemplate ? templateName : " ";
        header.when = QDateTime::currentDateTime();
        PackDrills(path, header, n);
    }
    BackToMainBank();
}

void ExpCollection(const QString& name, int16_t number) {
    ProcTrace trace("ExpCollection");
    const int16_t ordinary = int16_t(SelectionRows(ExportSelectionCount()));
    // At most ten special sections, and only those the selection holds rows for.
    const int room = std::min(10, int(gExportSelection.size()) - 1 - ordinary);
    const int16_t special = int16_t(std::clamp<int>(gExportSelection[0][1], 0, std::max(room, 0)));
    QString path;
    if (ordinary > 0) ExpGetFilename(path, kExportCollection);
    const int n = ordinary + special;
    if (!path.isEmpty() &&
        PrepareSelection(n, ordinary, Tr("Création de la collection d'exercices...", "Creating drill collection..."))) {
        ExchangeHeader header;
        header.content = kExchangeCollection;
        header.numOf = ordinary;
        header.numSpcl = special;
        header.practName = name;
        header.collectNumber = number;
        header.when = QDateTime::currentDateTime();
        PackDrills(path, header, n);
    }
    BackToMainBank();
}

}  // namespace pf
