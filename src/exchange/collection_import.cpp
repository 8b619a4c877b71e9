// The import of a drill collection as a new read-only bank, and the
// collection's information page.
#include "exchange/import_files.h"

#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/bank_notices.h"
#include "banks/bank_operations.h"
#include "banks/all_banks_catalogue.h"
#include "banks/library_change.h"
#include "core/call_trace.h"
#include "core/coach_wait.h"
#include "core/edit_state.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "core/run_time_error.h"
#include "core/views.h"
#include "drills/drill_save.h"
#include "exchange/drill_import.h"
#include "exchange/exchange_header.h"
#include "exchange/import_archive.h"
#include "exchange/import_panel_view.h"
#include "exchange/import_review.h"
#include "model/bank_tables.h"
#include "model/drill_sequences.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "model/slot_shown.h"
#include "model/user_pref_values.h"
#include "platform/dialogs.h"
#include "platform/progress_window.h"
#include "practice/practice_header_box.h"
#include "practice/practice_lifecycle.h"
#include "sheet/description.h"
#include "sheet/sheet_helpers.h"
#include "workarea/work_area_procedures.h"
#include "workarea/work_area_redisplay.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <cmath>

namespace pf {

namespace {

// The collection page works in slots 76 to 84: ShowSpecialSection clears this slot and the eight
// after it before it reads a section there.
constexpr int16_t kPageFirstSlot = 76;

// A number of a bank row with its leading blank, as the catalogue keeps it.
QString SignedText(int value) { return (value < 0 ? "" : " ") + QString::number(value); }

// The count told to the user is that of the ordinary drills; the special sections are not in it.
// Both values go in through one arg call, which fills the places in a single pass, so a collection
// name that itself holds %2 stays as written.
bool AskContinue(const QString& name, int n) {
    const QString french = QString::fromUtf8("Importation de la collection d'exercices :%1\rCette collection d'exercices "
                                             "contient : %2 exercices.\r\rUne nouvelle banque d'exercice nommée: *%1*  "
                                             "va être créée.\rTous les exercices de cette collection vont être inclus "
                                             "dans cette nouvelle banque d'exercice.\rDésirez-vous continuer?")
                               .arg(ShownName(name), QString::number(n));
    const QString english = QString("Importing content of drill collection named :%1\rThis drill collection contains "
                                    "%2 drills.\r\rA new drill bank called : *%1*  will now be created.\rEvery drill "
                                    "from this drill collection will be included in this new drill bank.\rDo you want "
                                    "to continue?")
                                .arg(ShownName(name), QString::number(n));
    return MsgBox(Tr(french, english), vbOKCancel,
                  Tr("Importation de collections d'exercices", "Importing drill collection")) == vbOK;
}

// The installed bank of that name (compared in upper case), 0 when there is none.
int16_t BankNamed(const QString& name) {
    // Bank rows count from 1 to gDBCount inclusive, which leaves 0 free for none. A row without a
    // name never matches, and among equal names the lowest row wins.
    for (int b = 1; b <= gDBCount; ++b)
        if (!BankName(b).isEmpty() && BankName(b).toUpper() == name.toUpper()) return int16_t(b);
    return 0;
}

void ShowFirstCollectionNotice() {
    const QString french = QString::fromUtf8(
        "Un nouveau menu nommé 'Collections d'exercices' a été créé sur la barre des menus ci-dessus. Les éléments sous "
        "ce menu vous permettent de voir l'information disponible sur vos collections d'exercices.\r\rUne nouvelle "
        "banque d'exercices contenant tous les exercices de la collection d'exercices a été créée. Vous pouvez "
        "accéder aux exercices de cette banque d'exercices en la sélectionnant dans la liste de banque d'exercices "
        "affichée sur la barre d'outils ci-dessus.  Cliquez sur la tête de flèche juste à la droite du nom de la "
        "banque présentement sélectionnée pour voir tous vos banques d'exercices disponibles.\r\rVous pouvez "
        "transférer des exercices d'une banque à l'autre en cliquant sur l'icône bleu (la filière) sur la barre "
        "d'outils ci-dessus.\r\rCliquez sur Oui (Ok) pour voir l'information sur la collection d'exercices que vous "
        "venez d'importer.");
    const QString english =
        "A new menu called 'Drill collections' has been added on the menu bar above. The items under that menu allow "
        "you to view the information available from your drill collections.\r\rA new drill bank containing all the "
        "drills from the drill collection has also been created. You can access the drills in that drill bank by "
        "selecting it from the list of drill banks displayed on the toolbar just above.  Click on the down arrow to "
        "the right of the current drill bank name to see all of your drill banks.\r\rYou can also transfer drills "
        "between drill banks by clicking on the blue filing cabinet on the toolbar above.\r\rClick on Ok to see more "
        "information about your newly imported drill collection.";
    MsgBox(Tr(french, english), vbOKOnly, "New drill collection imported");
}

void Refuse(ImportFault fault) { MsgBox(ImportFaultMessage(fault), vbExclamation, ImportReadingErrorTitle()); }

// What an install that could not be done whole says; the library is as it was.
void ShowNotInstalled(const QString& why) {
    MsgBox(why, vbExclamation, Tr("Importation de collections d'exercices", "Importing drill collection"));
}

QString NotInstalled(const RunTimeError& error) {
    return NotDoneText(QString::fromUtf8("La collection d'exercices n'a pu être installée"),
                       "The drill collection could not be installed", error);
}

QString UnreadableDrill(int i, int count) {
    return Tr(QString::fromUtf8("La collection d'exercices n'a pu être installée : son exercice %1 (sur %2) est "
                                "illisible. Rien n'a été changé."),
              "The drill collection could not be installed: its drill %1 (of %2) cannot be read. Nothing was changed.")
        .arg(i)
        .arg(count);
}

// The drills of the collection saved into its bank, each in a row of its own,
// the ordinary ones first, then the special sections; the catalogues written
// once after the last drill file. "" when every drill was saved, else why the
// install stops (the bank then holds none of them).
QString SaveCollectionDrills(int16_t bank, int n, int s) {
    // A full disk met inside Run is kept in this object, so the loop can ask Met() and hand the
    // caller one text for it.
    FullDiskLeftToCaller fullDisk;
    QString failure;
    ShowProgress(Tr("Importation...", "Importing..."));
    View<ImportPanelView>().ShowCounter(true);
    {
        // The special sections are saved from the import slot, which is current meanwhile.
        SlotSwitch saving;
        ZipProgressIgnored zipProgress;
        // Room in the index for every drill of the collection.
        ReserveDrillRows(gDrillCount + n + s);
        // The batch holds the catalogues back while the drill files are written; the outcome of
        // the loop decides between Commit and Cancel below.
        DrillSaveBatch batch;
        for (int i = 1; i <= n + s && failure.isEmpty(); ++i) {
            // Ordinary drills and special sections share one scale, rounded down: with n = 10 and
            // s = 2, drill 5 gives 5 / 12 and so 41. An empty collection never enters the loop, so
            // there is no division by zero.
            int32_t percent = int32_t(std::floor(double(i) / (n + s) * 100));
            SetProgress(percent);
            // During the special sections the counter keeps the caption of the last ordinary
            // drill, because i has then passed n.
            if (i <= n) View<ImportPanelView>().SetCounter(ImportCounterCaption(i, n));
            // The window shows the progress; what the user does waits for the import's end.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // Both start as false, so a step that a full disk cuts short counts as not done.
            bool read = false, saved = false;
            fullDisk.Run([&] {
                ClearArrays(kImportFirstSlot, kImportFirstSlot + 8, true);
                int16_t first = kImportFirstSlot;
                const QuietReading quiet;
                // The drill's number as last argument selects extracted drill file i;
                // ShowSpecialSection passes 0 there to read a row of the current bank.
                read = ReadDrill(int16_t(i), first, ReadProgress::Hidden, int16_t(i));
            });
            if (read && !fullDisk.Met()) {
                // With n = 20 and s = 3, numbers 21 to 23 are the special sections: their slot is
                // made current before the save, and rowAfterLastFile is set for them alone.
                if (i > n) saving.To(kImportFirstSlot);
                HideDrillBox();
                fullDisk.Run([&] { saved = SaveDrill(kImportFirstSlot, {.rowAfterLastFile = i > n, .newRow = true}); });
            }
            // The full disk is asked about first: it leaves read or saved false as well, and the
            // drill would otherwise be called unreadable when the disk was the cause.
            if (fullDisk.Met()) failure = NotInstalled(RunTimeError::DiskFull(fullDisk.Path()));
            else if (!read || !saved) failure = UnreadableDrill(i, n + s);
        }
        if (failure.isEmpty()) {
            // The special sections are counted once they are all in the catalogue.
            gBanks[bank][kBankSpecialCount] = SignedText(s);
            // A Commit that fails becomes a failure text like one from the loop, so the caller has
            // a single test for undoing the whole install.
            try {
                batch.Commit();
            } catch (const RunTimeError& error) {
                failure = NotInstalled(error);
            }
        } else {
            batch.Cancel();
        }
    }
    CloseProgress();
    // User input was kept out of the loop's event handling; it is let through only now that the
    // last drill is dealt with.
    QCoreApplication::processEvents();
    return failure;
}

}  // namespace

// Runs in two halves. Up to the closing of the archive it only checks, asks and extracts, so each
// return there leaves the banks untouched. From LibraryChange on, each way out goes through Undo
// or Done. A finished install ends on the collection's information page, which returns when the
// user leaves it.
void ImpDrillCollection(const QString& path) {
    ProcTrace trace("ImpDrillCollection");
    HideDrillBox();
    // The mode to go back to is noted only when no import is under way. A second import started
    // from the import panel would otherwise record the import mode itself, and ReturnToModeBefore
    // could no longer find the practice.
    if (gEditState != c_ModeImport && !gPractImportReview) {
        StoreDisplayedArray(gCurrentSlot);
        gModeBeforeImport = gEditState;
    }
    MainWindow().AreaSetupMode(c_ModeCollectImport);
    ImportPanelView& panel = View<ImportPanelView>();
    panel.HideConflict();
    panel.ShowCounter(false);
    panel.SetTitle(Tr("Collection d'exercices - Importation", "Importing - Drill collection"));

    ImportArchive archive;
    if (!archive.Open(path)) {
        Refuse(ImportFault::Unreadable);
        return;
    }
    int16_t content = 0, n = 0, s = 0, number = 0;
    float version = 4;
    QString name, date;
    try {
        // A run-time error raised by the header's fields is told as too many items, the same
        // answer as for counts beyond the limit below.
        GetCollectFileInfo(archive.Header(), content, version, n, s, name, number, date);
    } catch (const RunTimeError&) {
        Refuse(ImportFault::TooManyItems);
        return;
    }
    // A header without the collection's name was not written by a collection export.
    if (content != kExchangeCollection || name.trimmed().isEmpty()) {
        Refuse(ImportFault::Unreadable);
        return;
    }
    // Version 4.1 itself is still accepted here, while the drill import accepts nothing above 4.0.
    if (version > 4.1f) {
        ShowNewerFileRefusal();
        return;
    }
    // The limit holds for both kinds together, and the sum is formed as int: 30000 and 10000 give
    // 40000, which an int16_t could not hold. Negative counts are refused because n and s serve as
    // loop bounds and row offsets later.
    if (n < 0 || s < 0 || int(n) + s > kMaxImportDrills) {
        Refuse(ImportFault::TooManyItems);
        return;
    }
    if (!AskContinue(name, n)) return;

    // The stars are part of the bank's name. The search uses the name cut to kBankNameLength,
    // while CreateBankOrRaise gets it whole; uncut, a long name would miss a bank kept under its
    // shortened form.
    const QString bankName = "*" + name + "*";
    const int16_t same = BankNamed(bankName.left(kBankNameLength));
    // Only a bank that is itself a drill collection may be replaced. An ordinary bank of the same
    // name stops the import, with no question about overwriting.
    if (same != 0 && !IsDrillCollection(same)) {
        MsgBox(Tr(QString::fromUtf8("Une banque d'exercices ordinaire porte déjà ce nom. Renommez-la avant "
                                    "d'importer cette collection."),
                  "An ordinary drill bank already carries this name. Rename it before importing this collection."),
               vbInformation, Tr("Banque d'exercice...", "Drill banks..."));
        return;
    }
    if (same != 0 &&
        MsgBox(Tr(QString::fromUtf8("Ce nom de banque d'exercice existe déjà. Voulez-vous l'écraser?"),
                  "This drill bank name already exists. Do you want to overwrite it?"),
               vbOKCancel | vbInformation, Tr("Banque d'exercice...", "Drill banks...")) != vbOK)
        return;
    // Every drill is out of the archive before a bank is touched.
    if (const ImportFault fault = ExtractExchangeDrills(archive, n + s); fault != ImportFault::None) {
        Refuse(fault);
        return;
    }
    // From here on the drills are read from the exchange folder, so the archive is no longer
    // needed.
    archive.Close();
    // The bank, its drills, the catalogues and the menu: all of them, or the library as it was.
    LibraryChange install;
    // Stays 0 when the bank could not be made, either because an error was raised or because
    // CreateBankOrRaise refused and gave its reason in refusal. Real rows start at 1, so the one
    // test below covers both.
    int16_t b = 0;
    QString refusal;
    try {
        if (same != 0) {
            QCoreApplication::processEvents();
            // The old bank is made current, deleted, and only then announced as deleted. Its row
            // number is not used after that; the new bank goes by b, which may be another row.
            MakeBankCurrent(same);
            DeleteBankOrRaise(same);
            SendBankNotice(DbMessageBankDeleted, same);
        }
        b = CreateBankOrRaise(bankName, &refusal, number);
    } catch (const RunTimeError& error) {
        refusal = NotInstalled(error);
    }
    // Undo comes before the message, so the old bank, if one was deleted, is back by the time the
    // user reads that nothing was installed.
    if (b == 0) {
        install.Undo();
        ShowNotInstalled(refusal);
        return;
    }
    SendBankNotice(DbMessageBankCreated, b);
    // SaveDrill writes into the current bank, so the new bank has to be chosen before
    // SaveCollectionDrills runs.
    MakeBankCurrent(b);
    UpdateDrillCollectMenu();
    SetUpProperVersion();
    UpdateDBCombo();
    ChangeDefaultDB();
    if (const QString failure = SaveCollectionDrills(b, n, s); !failure.isEmpty()) {
        install.Undo();
        // SetUpProperVersion already ran with the new bank in place, so it runs again once the
        // bank is gone. The failure further up comes before that first call and needs no repeat.
        SetUpProperVersion();
        ShowNotInstalled(failure);
        return;
    }
    install.Done();
    // The explanation of the new menu is given only while this is the sole collection; later
    // imports go straight to the information page.
    if (gCollectionCount == 1) ShowFirstCollectionNotice();
    ShowCollectionInfo(b);
}

namespace {

// Special section k of the collection shown from the page slots, which the
// collection page keeps current.
void ShowSpecialSection(int16_t bank, int k, ReadProgress progress, SlotSwitch& page) {
    // The bank is chosen again for each section, because ReadDrill takes a row of the current
    // bank. Special sections follow the ordinary drills: with 20 of those, k = 0 is row 21 and k =
    // 2 is row 23.
    MakeBankCurrent(bank);
    const int16_t d = ReadInt16(gBanks[bank][kBankDrillCount]);
    HideDrillBox();
    ClearArrays(kPageFirstSlot, kPageFirstSlot + 8, false);
    int16_t first = kPageFirstSlot;
    // A collection without special sections has no record to show.
    if (k < ReadInt16(gBanks[bank][kBankSpecialCount])) ReadDrill(int16_t(d + 1 + k), first, progress, 0);
    View<ImportPanelView>().EnableSheet();
    // The page slot becomes current after it is filled and before the redisplay, so the sheet is
    // drawn from the section just read, or from cleared slots when there is none.
    page.To(kPageFirstSlot);
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    View<ImportPanelView>().SelectSpecialSection(k);
}

// Only the practice mode is restored as such; from whatever other mode the import began, the work
// area goes to idle. In a practice, section 0 gives a new sheet on the last practice template,
// while another section shows its slot again.
void ReturnToModeBefore() {
    if (gModeBeforeImport == c_ModePractice) {
        HideDrillBox();
        MainWindow().AreaSetupMode(c_ModePractice);
        if (gCurrentSection == 0) {
            NewPracticeSheet(gLastPractTemplate);
            PractShowTitle();
        } else {
            RedisplaySlotOfMode();
            PractShowTitle();
        }
        return;
    }
    View<ImportPanelView>().FocusSheet();
    MainWindow().AreaSetupMode(c_ModeIdle);
    RedisplaySlotOfMode();
    View<ImportPanelView>().FocusSheet();
}

}  // namespace

// Runs the page as a loop of its own: it returns only after the page is left. The page's controls
// and this loop talk through gImportAction, which holds kImportWaiting until something is chosen.
void ShowCollectionInfo(int16_t bank) {
    MarkStep("ShowCollectionInfo-In");
    if (!IsBankRow(bank)) return;
    MainWindow().AreaSetupMode(c_ModeCollectImport);
    gCollectInfoShown = true;
    MakeBankCurrent(bank);
    const int d = ReadInt16(gBanks[bank][kBankDrillCount]);
    const int s = ReadInt16(gBanks[bank][kBankSpecialCount]);
    QStringList titles;
    // The titles are those of the rows behind the ordinary drills, d + 1 to d + s. The test
    // against the index size keeps a count larger than the table from reading past its end.
    for (int r = d + 1; r <= d + s && r < int(gDrillIndex.size()); ++r) titles << gDrillIndex[r][kIndexTitle];
    View<ImportPanelView>().ShowCollectionPage(
        Tr("Collection d'exercices :  ", "Drill collection info:  ") + BankName(bank), titles, s > 1);
    {
        // The switch lives as long as the page, and this block closes before ReturnToModeBefore,
        // which has to show the slot of the earlier mode and not the page's.
        SlotSwitch page;
        ShowSpecialSection(bank, 0, ReadProgress::Shown, page);
        QEventLoop loop;
        for (;;) {
            // Reset at each turn, so a choice already carried out is not taken for a new one.
            gImportAction = kImportWaiting;
            while (gImportAction == kImportWaiting) {
                // A wait that ends without the coach is turned into the action that leaves the
                // page, so the loop cannot go on waiting.
                if (!AwaitCoach(loop)) gImportAction = kImportConflictLine;
            }
            if (gImportAction == kImportConflictLine) break;
            // Sections are coded as kImportSpecialSection + k, so that value plus 2 shows the
            // third one. Lower actions other than leaving mean nothing on this page and the wait
            // starts again.
            if (gImportAction < kImportSpecialSection) continue;
            const int k = gImportAction - kImportSpecialSection;
            gImportAction = int16_t(k);
            ShowSpecialSection(bank, k, ReadProgress::Hidden, page);
        }
        View<ImportPanelView>().EndCollectionPage();
    }
    ReturnToModeBefore();
    MarkStep("ShowCollectionInfo-Out");
}

}  // namespace pf
