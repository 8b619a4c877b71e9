// Menu commands of the File, Edit, Mode and Options menus and the two palette
// buttons that open windows. Each asks the tutorial gate, brings the rink back
// to normal size, then runs its action.
#include "mainwindow/main_form.h"

#include "core/call_trace.h"
#include "core/busy.h"
#include "model/preference_store.h"
#include "app/about_form.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "banks/delete_drill_form.h"
#include "exchange/exchange_windows.h"
#include "exchange/export_file_dialog.h"
#include "exchange/practice_export.h"
#include "logos/logo_control.h"
#include "core/main_window_state.h"
#include "mainwindow/main_form_work_area.h"
#include "drills/change_guard.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "drills/drill_template.h"
#include "drills/template_list.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "core/run_time_error.h"
#include "model/drill_changes.h"
#include "practice/practice_lifecycle.h"
#include "practice/sequence_commands.h"
#include "model/practice_tables.h"
#include "prefs/options_form.h"
#include "print/print_window.h"
#include "tutorial/tutorial_player.h"
#include "model/slot_shown.h"
#include "model/drill_sequences.h"
#include "workarea/rink_services.h"

#include <QCoreApplication>

namespace pf {

// Steps 1 and 2 of every menu handler; false when the gate refuses.
#define PF_MENU_GATE(code, zoom)                 \
    if ((code) >= 0 && !CheckTutOK((code), 0)) return; \
    if ((zoom) && gZoomedIn) ZoomInOutRink(RinkZoom::Out, true)

void MainForm::mnuFileOpen_Click() { PF_MENU_GATE(32, true); ToolBarClick(2); }
void MainForm::mnuImport_Click() { PF_MENU_GATE(39, true); ToolBarClick(9); }
void MainForm::mnuFileSave_Click() { PF_MENU_GATE(35, true); ToolBarClick(4); }
void MainForm::mnuFileSaveAs_Click() { PF_MENU_GATE(36, true); ToolBarClick(5); }
void MainForm::mnuFilePrintPro_Click() { PF_MENU_GATE(33, true); ToolBarClick(12); }
void MainForm::mnuEditCat_Click() { PF_MENU_GATE(28, true); ToolBarClick(14); }
void MainForm::mnuDrillMode_Click() { PF_MENU_GATE(27, true); ToolBarClick(19); }
void MainForm::mnuPractMode_Click() { PF_MENU_GATE(47, true); ToolBarClick(20); }

void MainForm::mnuSurfOptions_Click() {
    ProcTrace trace("mnuSurfOptions_Click");
    ToolBarClick(18);
}

void MainForm::mnuNewDrill_Click() {
    ProcTrace trace("mnuNewDrill_Click");
    PF_MENU_GATE(41, true);
    int16_t answer = 1;
    CheckDrillChanged(answer, gWorkAreaSlot, 1);
    if (answer != 1) return TutCommandNotDone();
    BeginBusy();
    ClearToNewDrill();
    GiveNewDrillItsTemplate();
    DisplayWorkSeq();
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    EndBusy();
}

// The work area emptied down to the one sequence of a new drill, shown.
void MainForm::ClearToNewDrill() {
    AreaSetupMode(c_ModeIdle);
    ShowSlotOfMode();
    HideDrillBox();
    ShowFirstSequence();
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::KeptCovered, RinkSurface::Rebuilt);
    // The cleared area's first sequence is shown now.
    ClearWA(ClearedSequences::AllButFirst);
    StartNewDrill(gCurrentSlot);
}

// An emptied sequence keeps the sheet its template gave it; a work area that
// never held a drill has no sheet to keep, and would stay empty.
void MainForm::GiveNewDrillItsTemplate() {
    const int16_t first = FirstSequenceSlot(gWorkAreaSlot);
    if (gFieldInts[first][0][kHeaderContent] != 0) return;
    OpenDrillTempl(first, gLastDrillTemplate, TemplateUse::NewSheet, false);
    ApplyRinkDefaults(first, false);
}

void MainForm::mnuNewDrill_Templ_Click() {
    PF_MENU_GATE(41, false);
    // A new drill on the chosen template takes the place of the drill shown,
    // so its unsaved changes are asked about first, as for a new drill.
    int16_t answer = 1;
    CheckDrillChanged(answer, gWorkAreaSlot, 1);
    if (answer != 1) return;
    const QString chosen = ChooseDrillTemplate();
    if (chosen.isEmpty()) return;
    BeginBusy();
    ClearToNewDrill();
    LoadTemplateInSequence(chosen);
    EndBusy();
}

void MainForm::mnuNewPract_Click() {
    ProcTrace trace("mnuNewPract_Click");
    PF_MENU_GATE(42, true);
    int16_t answer = 1;
    CheckDrillChanged(answer, 0, 2);
    if (answer != 1) return;
    HideDrillBox();
    AreaSetupMode(c_ModePractice);
    NewPracticeSheet(gLastPractTemplate);
}

void MainForm::mnuDrillExport_Click() {
    PF_MENU_GATE(26, true);
    ShowOwned(ShowExportExerc);
}

void MainForm::mnuPractExport_Click() {
    PF_MENU_GATE(46, true);
    ExpPract(false);
}

void MainForm::PictureExport(const QString& request) {
    StoreDisplayedArray(gCurrentSlot);
    FocusSheet();
    QString path;
    ExpImageGetFilename(path, 1, QString());
    if (path.isEmpty()) return;
    ChoosePrintRequest(request);
    if (gEditState == c_ModePractice) {
        ChoosePrintItem(gCurrentSection);
        {
            PracticeAsDrill asDrill;
            ShowPrintOptions(path);
            QCoreApplication::processEvents();
        }
    } else {
        ChoosePrintItem(gCurrentSlot);
        ShowPrintOptions(path);
    }
    ShowSlotOfMode();
}

void MainForm::mnuDrillPictExport_Click() {
    ProcTrace trace("mnuDrillPictExport_Click");
    PF_MENU_GATE(45, true);
    PictureExport("DrillPicture");
}

void MainForm::mnuRinkPictExport_Click() {
    ProcTrace trace("mnuRinkPictExport_Click");
    PF_MENU_GATE(54, true);
    PictureExport("RinkPicture");
}

// The printer set-up goes through the printer-dialog object: the current
// printer's values go in, the chosen printer, its colour mode and its
// orientation come back. Whatever the system, this is the one dialog there is.
void MainForm::mnuFilePrintSetup_Click() {
    ProcTrace trace("mnuFilePrintSetup_Click");
    PF_MENU_GATE(34, true);
    // A cancel raises an error, and any error ends the command quietly: the
    // printer, gNewPrinterName and PrintOrient stay as they were.
    try {
        PrinterDialog dialog;
        static_cast<PrinterSettings&>(dialog) = CurrentPrinter();
        CurrentPrinter().TrackDefault = true;
        dialog.CancelError = true;
        dialog.Min = dialog.Max = dialog.FromPage = dialog.ToPage = dialog.Copies = 1;
        dialog.Flags = 64;
        dialog.ShowPrinter();
        gNewPrinterName = dialog.DeviceName.toUpper();
        if (gNewPrinterName != CurrentPrinter().DeviceName.toUpper()) SelectPrinter(gNewPrinterName);
        CurrentPrinter().ColorMode = dialog.ColorMode;
        CurrentPrinter().Orientation = dialog.Orientation;
        SaveOnePref("PrintOrient", CurrentPrinter().Orientation == vbPRORPortrait ? 1 : 2);
    } catch (const RunTimeError&) {
    }
}

void MainForm::mnuFileExit_Click() {
    PF_MENU_GATE(31, false);
    close();
}

void MainForm::mnuDelDrill_Click() {
    PF_MENU_GATE(22, true);
    ShowOwned(ShowDeleteDrillForm);
}

void MainForm::mnuDelPract_Click() {
    PF_MENU_GATE(23, true);
    DeletePractice();
}

void MainForm::mnuPrefs_Click() {
    PF_MENU_GATE(48, true);
    ShowOptions(this, 1);
    QCoreApplication::processEvents();
}

void MainForm::DispOptions_Click() {
    PF_MENU_GATE(6, false);
    ShowOptions(this, 6);
    QCoreApplication::processEvents();
}

void MainForm::ExportProBut_Click() {
    PF_MENU_GATE(137, false);
    ShowOwned(ShowExportPro);
}

#undef PF_MENU_GATE

}  // namespace pf
