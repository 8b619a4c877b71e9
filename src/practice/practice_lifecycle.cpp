/*
 * Starts, opens, names, saves and deletes practices, leaving the reading and writing of the
 * practice itself to the load and save functions. Starting or opening follows one order: load the
 * content, show section 1, redisplay the work area or mark the practice unchanged, so that filling
 * the sheet doesn't count as the user's edit. Saving under a title goes from PractSavePracticeAs
 * through PractSaveAs, which settles the title against the index table, to PractSavePractice. The
 * flag gStartingNewPractice links NewPracticeSheet with NewPracticeAfterFailedLoad.
 */
#include "practice/practice_lifecycle.h"

#include "core/views.h"
#include "practice/practice_view.h"
#include "workarea/work_area_redisplay.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "drills/change_guard.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "model/user_pref_values.h"
#include "platform/dialogs.h"
#include "practice/practice_header_box.h"
#include "practice/practice_list_window.h"
#include "practice/practice_save_load.h"
#include "practice/practice_templates.h"
#include "sheet/description.h"
#include "model/slot_shown.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace pf {

namespace {

// True while NewPracticeSheet runs. It stops a failing template from starting another new practice
// on that same template, without end.
bool gStartingNewPractice = false;

// Builds an empty practice without opening a template, so it can't fail in the way that led to it.
void EmptyUntitledPractice() {
    ClearArrays(1, kMaxSections, true);
    CreateHeaderTables();
    EndPracticeHeader();
    ShowSection(1);
    MarkPracticeUnchanged();
    MarkDescriptionUnchanged();
    gPracticeName.clear();
}

void DebugLine() {
    if (gDebugMode != 0) AddDebugLine(gEditState, gWorkAreaSlot, gCurrentSection, 0, gSheetScrollTop);
}

}  // namespace

// The name is taken by value, so whatever opening the template does to it, the caller's string,
// such as gLastPractTemplate, is not touched.
void NewPracticeSheet(QString templateName) {
    ProcTrace trace("NewPracticeSheet");
    gStartingNewPractice = true;
    // Clears the flag on every way out, an exception included; left set, it would make a later
    // failed load end in an empty practice instead of the last template.
    struct Reset {
        ~Reset() { gStartingNewPractice = false; }
    } reset;
    ClearArrays(1, kMaxSections, false);
    ShowTempSectionMess(1, 300);
    OpenPractTempl(templateName, PractTemplUse::Full);
    ShowSection(1);
    MarkPracticeUnchanged();
    MarkDescriptionUnchanged();
    gPracticeName.clear();
    gPractNeedsTitle = 0;
    PractShowTitle();
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
}

void NewPracticeAfterFailedLoad() {
    ProcTrace trace("NewPracticeAfterFailedLoad");
    if (gStartingNewPractice) {
        // The template of the new practice is what failed: the practice stays empty.
        EmptyUntitledPractice();
        return;
    }
    NewPracticeSheet(gLastPractTemplate);
}

void OuvrirPractice() {
    ProcTrace trace("OuvrirPractice");
    int16_t answer = 0;
    CheckDrillChanged(answer, 0, 2);
    // Anything but 1 from the guard stops the command before the list opens, and the practice
    // shown stays.
    if (answer != 1) return;
    const int16_t practice = ShowPracticeList(PracticeListMode::Open).practice;
    QCoreApplication::processEvents();
    if (practice > 0) OpenListedPractice(practice);
    DebugLine();
}

// The work area is set up and redisplayed even when the load fails, so the window matches whatever
// the load left behind.
void OpenListedPractice(int16_t row) {
    int16_t conversion = 0;
    const bool loaded = PractLoadPract(row, conversion, QString());
    // A practice laid out anew as it was read stays changed.
    const bool asSaved = gPracticeChanged == 0;
    MainWindow().AreaSetupMode(c_ModePractice);
    ShowSection(1);
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    if (loaded) {
        // Relies on the flag as it stood straight after the load, before the redisplay could alter
        // it.
        if (asSaved) MarkPracticeUnchanged();
        MarkDescriptionUnchanged();
    }
}

// Asks until the title is free, accepted for overwriting or given up. Inside the loop result holds
// message box codes (6 Yes, 7 No, 2 Cancel) or 1 for a free title; on return it is 1 or 2, and
// title is changed only with 1.
void PractSaveAs(QString& title, int16_t& result) {
    ProcTrace trace("PractSaveAs");
    QString working = title;
    // Starts at No so that the loop runs once; a No to overwriting asks again with the title just
    // typed.
    result = 7;
    while (result == 7) {
        working = InputBox(Tr("Entrez un titre pour cette séance d'entraînement :", "Enter a title for this practice :"),
                           Tr("Enregistrer sous...", "Save as..."), working);
        // An empty answer counts as cancelling, so a practice can't get an empty title here.
        if (working.isEmpty()) {
            result = 2;
            break;
        }
        int found = 0;
        // Case is ignored, and the practice's own listed title matches too, so saving under it
        // again also asks about overwriting.
        for (int k = 1; k <= gPracticeCount && found == 0; ++k)
            if (PractListAt(k)[1].toUpper() == working.toUpper()) found = k;
        if (found == 0) {
            result = 1;
            break;
        }
        result = int16_t(MsgBox(Tr("Ce titre de séance d'entraînement existe déjà, voulez-vous " + kCr +
                                       "enregistrer par-dessus ?",
                                   "This practice title is already used, do you want " + kCr + "to overwrite it ?"),
                                vbYesNoCancel | vbExclamation, Tr("Enregistrer sous...", "Save As...")));
    }
    if (result == 6 || result == 1) {
        result = 1;
        title = working;
    } else {
        result = 2;
    }
    PractShowTitle();
}

void PractSavePracticeAs(bool askTitle) {
    ProcTrace trace("PractSavePracticeAs");
    QString working = gPracticeName;
    int16_t result = 1;
    if (askTitle) PractSaveAs(working, result);
    if (result != 1) return;
    // Set only once the title is settled, so a cancelled save keeps the practice's name. Without
    // askTitle the current name is used as it is.
    gPracticeName = working;
    PractSavePractice();
}

void PractShowTitle() {
    ProcTrace trace("PractShowTitle");
    // Raised just for the update, since showing the state of gHeadSectOn may set off the same
    // handling as a user's click.
    gIgnoreHeadSectClick = 1;
    View<PracticeView>().ShowPracticeTitle(gPracticeName, gHeadSectOn != 0);
    gIgnoreHeadSectClick = 0;
}

void DeletePractice() {
    ProcTrace trace("DeletePractice");
    ShowPracticeList(PracticeListMode::Delete);
    QCoreApplication::processEvents();
    DebugLine();
}

}  // namespace pf
