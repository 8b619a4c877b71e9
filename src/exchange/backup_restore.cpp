/*
 * Carries a restore from the choice of a backup to a fresh sheet on screen. Once the user has
 * agreed to give up unsaved work, the open windows are closed and the file goes to the reader for
 * its format, old text or archive. If that changed the library, the state in memory is rebuilt
 * from the restored files, files the restored library does not list are moved aside, and the work
 * area is reset. The rereading has to come before the moving, since what counts as unlisted
 * depends on the catalogues now in force.
 */
#include "exchange/backup_restore.h"

#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/library_recovery.h"
#include "banks/open_drill_windows.h"
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "model/drill_sequences.h"
#include "drills/change_guard.h"
#include "drills/drill_template.h"
#include "exchange/backup_archive.h"
#include "exchange/exchange_windows.h"
#include "exchange/old_text_backup.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "model/preference_store.h"
#include "model/practice_tables.h"
#include "model/timed_wait.h"
#include "model/user_pref_values.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "practice/practice_index.h"
#include "model/slot_shown.h"

#include <QCoreApplication>
#include <QDir>

namespace pf {

namespace {

void ShowRefusal(const QString& message) {
    MsgBox(message, vbOKOnly | vbExclamation, Tr("Archivage", "Backup"));
}

// The drills and practices saved since the backup was made are not in it and
// no longer listed: their files go where a start puts the files nothing
// names, and the restore says so, in its own words.
QString PutAsideWhatTheBackupLacks() {
    // Without a listed library no drill file is moved, as there would be nothing to tell listed
    // files from unlisted ones. Practice files are handled either way.
    const int drills = LibraryListed() ? MoveUnlistedDrillFiles() : 0;
    if (drills > 0) GuardedStep([] { GetDBDrillInfo(gCurrentBank, 0); });
    const int practices = MoveUnlistedPracticeFiles();
    if (drills == 0 && practices == 0) return QString();
    return Tr("%1 fichier(s) d'exercices et %2 fichier(s) de séances enregistrés depuis que cette archive a été faite "
              "n'y sont pas : ils ont été placés dans le dossier %3, d'où ils peuvent être importés de nouveau.",
              "%1 drill file(s) and %2 practice file(s) saved since this backup was made are not in it: they were "
              "moved into the folder %3, from where they can be imported again.")
        .arg(drills)
        .arg(practices)
        .arg(QDir::toNativeSeparators(RecoveredFolder()));
}

}  // namespace

void ShowNewSheetAfterRead() {
    gPracticeName.clear();
    MarkPracticeUnchanged();
    SelectSection(0);
    if (gEditState == c_ModePractice) MainWindow().AreaSetupMode(c_ModeIdle);
    // Without a main window the practice state is still reset, but no template is opened.
    if (!MainWindow().Window()) return;
    OpenDrillTempl(gWorkAreaSlot, gLastDrillTemplate, TemplateUse::NewSheet, true);
}

void ReadLibraryAgain() {
    ProcTrace trace("ReadLibraryAgain");
    CreateDrillStore();
    EmptyCategoryTable();
    CreateDrillIndex(0);
    ShowFirstWorkArea();
    SelectBank(1);
    // The flag stays false while the catalogue is read and a bank is chosen, and is set again only
    // once the main bank is settled.
    gDBListReady = false;
    GetDbAllInfo();
    GuardedStep([] {
        SelectLastUsedBank();
        // The last used bank may not exist in the restored library, which shows as an empty name;
        // the first bank then takes its place. If FirstBank answers 0, the selection stays as it
        // is.
        if (BankName(gCurrentBank).isEmpty())
            if (const int16_t first = FirstBank()) SelectBank(first);
    });
    ChooseMainBank(gCurrentBank);
    gDBListReady = true;
    GuardedStep([] { GetDBDrillInfo(gCurrentBank, 0); });
    GuardedStep([] { UpdateDBCombo(); });
    GuardedStep([] { PractReadFileInfo(); });
    // The bank number is read when the step runs, so this loads the drills of whichever bank is
    // current after the combo and practice steps.
    GuardedStep([] { GetDBDrillInfo(gCurrentBank, 0); });
    GuardedStep([] { ShowNumOfDrills(); });
    GuardedStep([] { UpdateOpenWin(); });
}

void RestoreBackup() {
    ProcTrace trace("RestoreBackup");
    const QString path = ShowRestoreForm();
    QCoreApplication::processEvents();
    if (path.isEmpty()) return;
    // Everything in memory is replaced: unsaved work is the user's to give up.
    int16_t answer = 1;
    CheckDrillChanged(answer, 0, 3);
    // Only 1 goes on. Any other answer ends here, before a window is closed or the backup is
    // opened.
    if (answer != 1) return;
    GuardedStep([] { CloseOpenWin(); });
    bool changed = false;
    QString message, note;
    if (IsOldTextBackup(path)) {
        const OldRestoreOutcome outcome = RestoreBackup_Pre40(path);
        changed = outcome.changed;
        message = outcome.message;
    } else {
        const RestoreOutcome outcome = RestoreBackupArchive(path);
        changed = outcome.changed;
        message = outcome.refusal;
        note = outcome.note;
    }
    // The message and the changed flag are independent: a restore that reports a problem may still
    // have replaced files, and then memory must be reread all the same.
    if (!message.isEmpty()) ShowRefusal(message);
    if (!changed) return;
    ReadLibraryAgain();
    // Both notes are joined into one text and shown last, when the new sheet is already up.
    if (const QString since = PutAsideWhatTheBackupLacks(); !since.isEmpty())
        note = note.isEmpty() ? since : note + kCr + since;
    GuardedStep([] { ShowNewSheetAfterRead(); });
    if (!note.isEmpty()) MsgBox(note, vbOKOnly | vbInformation, Tr("Archivage", "Backup"));
}

}  // namespace pf
