#include "banks/bank_transfer.h"

#include "banks/bank_catalogue.h"
#include "banks/bank_notices.h"
#include "banks/bank_operations.h"
#include "banks/drill_identity.h"
#include "banks/drill_opening.h"
#include "banks/library_change.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/run_time_error.h"
#include "drills/drill_save.h"
#include "model/bank_tables.h"
#include "model/drill_changes.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/number_text.h"
#include "platform/dialogs.h"

#include <QCoreApplication>

namespace pf {

namespace {

constexpr int16_t kTransferFirst = kFirstTransferSlot;
constexpr int16_t kTransferLast = kFirstTransferSlot + kMaxSequences - 1;

void CollectionRefusal(const QString& french, const QString& english) {
    MsgBox(Tr(french, english), vbOKOnly,
           Tr("Collection d'exercices", "Drill collection"));
}

// The drill of the source read into the transfer slots, its category numbers
// turned into names (category #2 first: it needs the number of #1).
bool ReadTransferredDrill(int16_t source, int16_t row) {
    MakeBankCurrent(source);
    if (gDrillIndexBank != source || row < 1 || row > gDrillCount) return false;
    int16_t first = kTransferFirst, last = kTransferLast;
    ClearArrays(first, last, true);
    if (!ReadDrill(row, kTransferFirst, ReadProgress::Hidden, 0)) return false;
    const auto& fields = gFieldStrs[kTransferFirst];
    const int c1 = ReadInt16(fields[kRowCategory1][kFieldText]);
    const int c2 = ReadInt16(fields[kRowCategory2][kFieldText]);
    SetDrillCategories(kTransferFirst, CategoryName(c1, 0), CategoryName(c1, c2));
    return true;
}

// OK when the target holds no drill of that identity, or the user agrees to
// write over it.
bool MayWriteIntoTarget(int16_t target, const TransferredDrill& drill) {
    MakeBankCurrent(target);
    int16_t row = 0, status = 0, number1 = 0, number2 = 0;
    CheckDrillExist(drill.category1, drill.category2, drill.title, false, row, status, number1, number2);
    if (row == 0) return true;
    return MsgBox(Tr(QString::fromUtf8("Cet exercice existe déjà, voulez-vous enregistrer par-dessus ?"),
                     "This drill already exists. Do you want to overwrite it?"),
                  vbOKCancel | vbQuestion, Tr("Confirmer", "Please confirm")) == vbOK;
}

void Notify(int16_t bank) { SendBankNotice(DbMessageBankChanged, bank, BankWindow::DrillDBTransfer); }

}  // namespace

TransferredDrill ListedDrill(int16_t row) {
    const DrillIdentity identity = IdentityOfRow(row);
    return {row, identity.category1, identity.category2, identity.title};
}

namespace {

// The transfer that could not be done whole: the banks are as they were.
void ShowNotTransferred(TransferKind kind, const RunTimeError& error) {
    const bool copy = kind == TransferKind::Copy;
    MsgBox(NotDoneText(copy ? QString::fromUtf8("L'exercice n'a pu être copié") : QString::fromUtf8("L'exercice n'a pu être déplacé"),
                       copy ? "The drill could not be copied" : "The drill could not be moved", error),
           vbOKOnly | vbExclamation, Tr("Transfert entre banques d'exercices", "Transfer between drill banks"));
}

// The copy into the target and, for a move, the removal from the source.
// Refusals and the overwrite question as the user meets them; a drill that
// cannot be read or saved is told by the reader or the save.
TransferOutcome TransferWhole(int16_t source, int16_t target, const TransferredDrill& drill, TransferKind kind) {
    const bool move = kind == TransferKind::Move;
    if (IsDrillCollection(target)) {
        CollectionRefusal("Vous ne pouvez ajouter d'exercices à une collection d'exercices.",
                          "You can't add drills to a drill collection.");
        return TransferOutcome::TargetIsCollection;
    }
    if (move && IsDrillCollection(source)) {
        CollectionRefusal("Vous ne pouvez déplacer d'exercices à l'extérieur d'une collection d'exercices.",
                          "You can't move drills out of a drill collection.");
        return TransferOutcome::SourceIsCollection;
    }
    if (drill.row == 0) {
        SystemBeep();
        return TransferOutcome::NoSelection;
    }
    if (!ReadTransferredDrill(source, drill.row)) return TransferOutcome::ReadFailed;
    const bool agreed = MayWriteIntoTarget(target, drill);
    QCoreApplication::processEvents();
    MakeBankCurrent(target);
    if (!agreed) {
        if (!move) Notify(target);
        return TransferOutcome::Declined;
    }
    if (!SaveDrill(kTransferFirst)) return TransferOutcome::SaveFailed;
    if (move && !DeleteBankDrill(source, drill.row)) return TransferOutcome::SaveFailed;
    return TransferOutcome::Done;
}

}  // namespace

TransferOutcome TransferDrill(int16_t source, int16_t target, const TransferredDrill& drill, TransferKind kind) {
    ProcTrace trace(kind == TransferKind::Copy ? "CopyDrill" : "MoveDrill");
    // Both banks whole: the drill in the target and, for a move, out of the
    // source, or both banks as they were.
    LibraryChange transfer;
    FullDiskLeftToCaller fullDisk;
    TransferOutcome outcome = TransferOutcome::SaveFailed;
    try {
        fullDisk.Run([&] { outcome = TransferWhole(source, target, drill, kind); });
    } catch (const RunTimeError& error) {
        transfer.Undo();
        ShowNotTransferred(kind, error);
        return TransferOutcome::SaveFailed;
    }
    if (fullDisk.Met()) {
        transfer.Undo();
        ShowNotTransferred(kind, RunTimeError::DiskFull(fullDisk.Path()));
        return outcome == TransferOutcome::ReadFailed ? outcome : TransferOutcome::SaveFailed;
    }
    // A save refused, or a move whose drill could not leave its bank: the target as it was too.
    if (outcome == TransferOutcome::SaveFailed) return outcome;
    transfer.Done();
    if (outcome != TransferOutcome::Done) return outcome;
    if (kind == TransferKind::Move) Notify(source);
    Notify(target);
    return TransferOutcome::Done;
}

}  // namespace pf
