// The toolbar command dispatcher: every toolbar command, and the menu
// commands and the hand-off that share its numbers, run through ToolBarClick.
#include "mainwindow/main_form.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/globals.h"
#include "core/busy.h"
#include "app/about_form.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "banks/all_banks_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/bank_manager.h"
#include "banks/category_form.h"
#include "banks/delete_drill_form.h"
#include "banks/drill_transfer.h"
#include "banks/open_windows.h"
#include "exchange/exchange_windows.h"
#include "exchange/import_files.h"
#include "exchange/practice_export.h"
#include "mainwindow/main_form_texts.h"
#include "core/main_window_state.h"
#include "mainwindow/main_form_work_area.h"
#include "drills/change_guard.h"
#include "drills/drill_save.h"
#include "editor/editor_state.h"
#include "model/drill_store.h"
#include "drills/sheet_display.h"
#include "drills/drill_template.h"
#include "drills/template_list.h"
#include "model/timed_wait.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/progress_window.h"
#include "practice/practice_header_box.h"
#include "practice/practice_lifecycle.h"
#include "practice/practice_save_load.h"
#include "practice/practice_templates.h"
#include "model/practice_tables.h"
#include "print/print_window.h"
#include "mainwindow/rink_options_form.h"
#include "model/drill_changes.h"
#include "workarea/rink_services.h"
#include "sheet/description.h"
#include "sheet/sheet_helpers.h"
#include "sheet/text_target.h"
#include "templates/template_check.h"
#include "templates/template_windows.h"
#include "tutorial/tutorial_player.h"
#include "model/slot_shown.h"
#include "workarea/work_area_redisplay.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace pf {

// Does nothing when the rink is not zoomed, so commands call it first without asking, and a
// repeated call, as in BankManager, is harmless.
void MainForm::ZoomOut() {
    if (gZoomedIn != 0) ZoomInOutRink(RinkZoom::Out, true);
}

void MainForm::Redisplay() { RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt); }

// Qt remembers a focus request made to a hidden widget and grants it when the widget is shown, so
// the test keeps the sheet from taking the focus later on.
void MainForm::FocusSheet() {
    if (!DrillBox->isHidden()) DrillBox->setFocus();
}

// The event pass lets waiting repaints and clicks be handled after the opener returns, before the
// caller goes on.
void MainForm::ShowOwned(const std::function<void()>& show) {
    show();
    QCoreApplication::processEvents();
}

// Practice mode again, on its current section or, when none is shown yet, on
// a new sheet of the last practice template (announced when asked); each
// step reports its own error and the next one runs.
void MainForm::ReturnToPractice(bool announceLoad) {
    GuardedStep([] { HideDrillBox(); });
    GuardedStep([this] {
        AreaSetupMode(c_ModePractice);
    });
    GuardedStep([announceLoad] {
        if (gCurrentSection == 0) {
            if (announceLoad) showLoadPrevMess();
            NewPracticeSheet(gLastPractTemplate);
        } else {
            RedisplaySlotOfMode();
        }
    });
    GuardedStep([] { PractShowTitle(); });
}

// One small function a toolbar command; each statement runs under the error
// convention: a failure is reported and the command goes on.
struct ToolbarCommands {
    // Callers capture locals by reference and read them on the next line, such as saved and
    // transferAsked, so the function has to run before Step returns. A step that fails before it
    // assigns leaves the local at its starting value, which is why those begin as false. A return
    // inside the lambda leaves that step only, not the command.
    static void Step(const std::function<void()>& f) { GuardedStep(f); }

    static void NewSheet(MainForm& f, bool practice) {
        // The check may change the answer. 1 lets the command go on; any other value ends it
        // before the sheet is touched.
        int16_t answer = 1;
        if (practice) CheckDrillChanged(answer, 0, 2);
        else CheckDrillChanged(answer, gCurrentSlot, 1);
        if (answer != 1) return TutCommandNotDone();
        Step([&] { f.ZoomOut(); });
        if (practice) {
            Step([] { showLoadPrevMess(); });
            Step([] { NewPracticeSheet(gLastPractTemplate); });
            return;
        }
        Step([] { ClearWA(ClearedSequences::AllButFirst); });
        // These calls share one step because each builds on the one before: gCurrentSlot is read
        // after the first sequence is shown, and if that fails no drill is started on whichever
        // slot was current.
        Step([&] {
            ShowFirstSequence();
            StartNewDrill(gCurrentSlot);
            f.GiveNewDrillItsTemplate();
        });
        Step([] { DisplayWorkSeq(); });
        Step([] { HideDrillBox(); });
        Step([&] { f.Redisplay(); });
    }

    static void Open(MainForm& f, bool practice) {
        Step([&] { f.ZoomOut(); });
        if (practice) {
            Step([] { OuvrirPractice(); });
            return;
        }
        Step([] {
            // 0 means that no window is open to go back to; any other number is passed on to bring
            // that window forward in place of opening another.
            int16_t window = 0;
            OpenIsOpen(window);
            if (window == 0) OuvrirDrill();
            else OpenWinFocus(window);
        });
    }

    static void Save(MainForm& f, bool practice) {
        Step([&] { f.ZoomOut(); });
        bool saved = false;
        if (practice) {
            Step([&] { saved = PractSavePractice(); });
            if (!saved) TutCommandNotDone();
            return;
        }
        // Storing comes before the display moves to sequence 1; afterwards the work area would no
        // longer show the sequence the user was editing.
        Step([] { StoreDisplayedArray(gWorkAreaSlot); });
        // Taken before the switch so that the later step can tell whether the display is still on
        // the user's slot. If sequence 1 was showing, the comparison gives true; if a later
        // sequence was showing and the slot has changed, it gives false.
        const int16_t shown = gCurrentSlot;
        Step([] {
            ShowWorkAreaSlot(FirstSequenceSlot(gWorkAreaSlot));
            SelectSequence(1);
        });
        Step([] { DisplayWorkSeq(); });
        Step([] { HideDrillBox(); });
        Step([&] { f.Redisplay(); });
        Step([shown] { ShowSelectionAgain(gCurrentSlot == shown); });
        Step([&] { saved = SaveDrill(gWorkAreaSlot, {.confirm = true}); });
        Step([] { UpdateOpenWin(); });
        if (!saved) TutCommandNotDone();
    }

    // Outside practice mode this command does nothing.
    static void SaveAs(MainForm&, bool practice) {
        if (practice) Step([] { PractSavePracticeAs(true); });
    }

    static void Delete(MainForm& f, bool practice) {
        Step([&] { f.ZoomOut(); });
        if (practice) Step([] { DeletePractice(); });
        else Step([&] { f.ShowOwned(ShowDeleteDrillForm); });
    }

    // The file chosen or handed over, then each one handed over meanwhile,
    // until no further import waits (gQueuedImport.kind its kind, gQueuedImport.path its
    // path). Answers whether the mode is to be restored: the last import
    // decides (a practice import keeps its own mode). The flag is its own, not
    // the state a logo pick keeps in gSavedEditState.
    static bool RunChosenImports() {
        bool restoreMode = false;
        // Raised here so that the loop runs at least once for a choice made in the import window,
        // which does not set it. It is lowered again before each import, so one handed over while
        // that import runs raises it and gets the next turn. A cancelled choice has kind 0: one
        // pass, nothing imported, false returned. A drill followed by a practice ends in false,
        // the reverse order in true.
        gQueuedImport.pending = true;
        while (gQueuedImport.pending) {
            gQueuedImport.pending = false;
            // A copy, because an import handed over during this one may overwrite the queued path
            // while it is still in use.
            const QString path = gQueuedImport.path;
            switch (gQueuedImport.kind) {
            case 1: Step([&] { ImpImportDrill(path); }); restoreMode = true; break;
            case 2:
                Step([] {
                    // The open practice is stashed under its name only when a section is showing
                    // and the saved name is not the no-copy marker. Otherwise the marker is
                    // written, which records that no copy was stashed.
                    if (gCurrentSection != 0 && gSavedPracticeName != QLatin1String(kNoPracticeCopy)) {
                        gSavedPracticeName = gPracticeName;
                        PractStashPractice();
                    } else {
                        gSavedPracticeName = QString::fromLatin1(kNoPracticeCopy);
                    }
                });
                Step([&] { ImpImportPract(path); });
                restoreMode = false;
                break;
            case 3: Step([&] { ImpImportTempl(path); }); restoreMode = true; break;
            case 4: Step([&] { ImpPractTempl(path); }); restoreMode = true; break;
            case 5: Step([&] { ImpDrillCollection(path); }); restoreMode = true; break;
            default: break;
            }
        }
        return restoreMode;
    }

    static void Import(MainForm& f, bool) {
        Step([&] { f.ZoomOut(); });
        // The mode is noted only on the way in from ordinary editing. An import begun during
        // another keeps the first mode; otherwise the import mode itself would be recorded as the
        // one to return to.
        if (gEditState != c_ModeImport && !gPractImportReview) {
            Step([] { StoreDisplayedArray(gCurrentSlot); });
            gModeBeforeImport = gEditState;
        }
        // When an import is already waiting, its kind and path have been set by the hand-off, and
        // the choice window is skipped.
        if (!gQueuedImport.pending) {
            gQueuedImport.kind = 0;  // a cancelled or failed choice imports nothing
            Step([] {
                const ImportChoice chosen = ShowImportForm();
                gQueuedImport.kind = chosen.kind;
                gQueuedImport.path = chosen.path;
            });
        }
        QCoreApplication::processEvents();
        // After a practice import the answer is false, so the mode that import has set stays and
        // the default bank is not looked at again.
        if (RunChosenImports()) {
            if (gModeBeforeImport == c_ModePractice) {
                f.ReturnToPractice(false);
            } else {
                Step([&] { f.FocusSheet(); });
                Step([&] { f.AreaSetupMode(c_ModeIdle); });
                Step([&] {
                    RedisplaySlotOfMode();
                    f.FocusSheet();
                });
            }
            Step([] { ChangeDefaultDB(); });
        }
        Step([] { UpdateOpenWin(); });
    }

    static void Export(MainForm& f, bool practice) {
        Step([&] { f.ZoomOut(); });
        Step([] { StoreDisplayedArray(gCurrentSlot); });
        if (practice) Step([] { ExpPract(false); });
        else Step([&] { f.ShowOwned(ShowExportExerc); });
    }

    static void Print(MainForm& f, bool) {
        Step([&] { f.ZoomOut(); });
        Step([] { StoreDisplayedArray(gCurrentSlot); });
        // A named local, so it lives until the command returns, past the print options and the
        // event pass. It must be made before the step below moves to the first sequence.
        const SlotSwitch back;
        Step([] {
            int16_t first = gCurrentSlot;
            GoToSeq1(gCurrentSlot, first);
            ChoosePrintItem(first);
            if (gEditState != c_ModePractice && !gPractImportReview) {
                // A drill is checked over nine slots from the print item on, so an item of 31
                // covers 31 to 39. The bound is tested before the array is read, since the last of
                // the nine may lie past its end.
                for (int k = 0; k <= 8; ++k)
                    if (gPrintItem + k < kSlotCount && gFieldInts[gPrintItem + k][0][0] > 1)
                        CheckCatTitlPosi(int16_t(gPrintItem + k));
            } else {
                // In practice mode, or while a practice import is under review, slots 1 to 30 are
                // checked whatever the print item is.
                for (int s = 1; s <= 30; ++s)
                    if (gFieldInts[s][0][0] > 1) CheckCatTitlPosi(int16_t(s));
            }
        });
        Step([] { ChoosePrintRequest(QString()); ShowPrintOptions(); });
        QCoreApplication::processEvents();
    }

    static void Categories(MainForm&, bool) {
        Step([] { EditCategories(); });
    }

    static void Transfer(MainForm& f, bool) {
        Step([&] { f.ZoomOut(); });
        Step([] { StoreDisplayedArray(gCurrentSlot); });
        Step([&] { f.mnuTransfer_Click(); });
    }

    static void Zoom(MainForm& f, bool) {
        Step([&] {
            if (gZoomedIn != 0) {
                ZoomInOutRink(RinkZoom::Out, true);
                return;
            }
            int16_t rink = 0, a = 0, b = 0, c = 0, d = 0;
            // The call fills five values, but only the first counts here: without a rink on the
            // sheet there is nothing to enlarge.
            CheckItemIsPresent(gCurrentSlot, rink, a, b, c, d);
            if (rink) {
                StoreDisplayedArray(gCurrentSlot);
                ZoomInOutRink(RinkZoom::In, true);
            } else {
                QApplication::beep();
                // The zoom did not happen, so the button is released again to agree with
                // gZoomedIn.
                f.SetToolbarPressed(17, false);
            }
        });
    }

    static void SurfaceOptions(MainForm& f, bool) {
        Step([] { StoreDisplayedArray(gCurrentSlot); });
        Step([&] { ShowRinkOptionsForm(gCurrentSlot, &f); });
    }

    static void DrillMode(MainForm& f, bool) {
        Step([&] { f.ZoomOut(); });
        // There is something to leave only in practice or import mode. In any other mode the
        // button is set down again, so that a click on it does not leave it looking released.
        if (gEditState != c_ModePractice && gEditState != c_ModeImport) {
            f.SetToolbarPressed(19, true);
            return;
        }
        if (gEditState != c_ModeImport) Step([] { StoreDisplayedArray(gCurrentSlot); });
        Step([&] { f.FocusSheet(); });
        QCoreApplication::processEvents();
        Step([] { HideDrillBox(); });
        // The mode changes before the redisplay, which picks its slot by the mode.
        Step([&] { f.AreaSetupMode(c_ModeIdle); });
        Step([&] {
            RedisplaySlotOfMode();
            DisplayWorkSeq();
            f.FocusSheet();
        });
    }

    static void PracticeMode(MainForm& f, bool) {
        Step([&] { f.ZoomOut(); });
        if (gEditState == c_ModePractice) {
            f.SetToolbarPressed(20, true);
            return;
        }
        // A sheet shown by an import is not stored on leaving it; the sheet of any other mode is.
        if (gEditState != c_ModeImport) Step([] { StoreDisplayedArray(gCurrentSlot); });
        Step([&] { f.FocusSheet(); });
        QCoreApplication::processEvents();
        f.ReturnToPractice(true);
    }

    // close() sends a close event, so closeEvent still has its say and can keep the window open.
    // The command's table row has tutorial code 0 and is never held back by that gate.
    static void Exit(MainForm& f, bool) { f.close(); }

    static void Help(MainForm&, bool) { Step([] { OpenHelpFile(); }); }

    static void BankManager(MainForm& f, bool) {
        Step([&] { f.ZoomOut(); });
        Step([] { StoreDisplayedArray(gCurrentSlot); });
        // A second tutorial gate, besides code 130, which ToolBarClick has checked already. A
        // refusal here comes after the sheet is stored, but before the bank window opens.
        if (!CheckTutOK(21, 0)) return;
        Step([&] { f.ZoomOut(); });
        // The transfer window is opened only after the bank window has returned, not from inside
        // it. The default bank is looked at again in either case, whether or not a transfer was
        // asked for.
        bool transferAsked = false;
        Step([&] { transferAsked = ShowDBChange(); });
        if (transferAsked) {
            QCoreApplication::processEvents();
            Step([&] { f.ShowOwned(ShowDrillDBTransfer); });
        }
        QCoreApplication::processEvents();
        Step([] { ChangeDefaultDB(); });
    }
};

namespace {

// The rows hold plain function pointers, so a command has to be static and take both parameters
// even if it uses neither. Numbers must be unique, because ToolBarClick stops at the first match.
struct ToolbarCommand {
    int16_t number;
    int16_t tutorialCode;  // the tutorial gate's code, 0 for none
    void (*run)(MainForm&, bool practice);
};

// The toolbar's command numbers, the menu commands and the hand-off share them.
constexpr ToolbarCommand kToolbarCommands[] = {
    {1, 87, ToolbarCommands::NewSheet},      {2, 88, ToolbarCommands::Open},
    {4, 89, ToolbarCommands::Save},          {5, 90, ToolbarCommands::SaveAs},
    {7, 91, ToolbarCommands::Delete},        {9, 92, ToolbarCommands::Import},
    {10, 93, ToolbarCommands::Export},       {12, 94, ToolbarCommands::Print},
    {14, 95, ToolbarCommands::Categories},   {16, 96, ToolbarCommands::Transfer},
    {17, 129, ToolbarCommands::Zoom},        {18, 146, ToolbarCommands::SurfaceOptions},
    {19, 97, ToolbarCommands::DrillMode},    {20, 98, ToolbarCommands::PracticeMode},
    {25, 0, ToolbarCommands::Exit},          {27, 100, ToolbarCommands::Help},
    {29, 130, ToolbarCommands::BankManager},
};

// A template of the menu is of the mode's kind (a drill template in drill
// editing, a practice template in practice mode) before anything is cleared;
// another file is refused with a message. A missing file is left to the
// template check, which names it.
bool TemplateOfTheMode(const QString& file) {
    const QString path = PathNoCase(TemplatesFolder(), file);
    if (!QFileInfo(path).isFile()) return true;
    // Practice mode alone expects a practice template; every other mode, import included, counts
    // as drill editing here.
    const bool practice = gEditState == c_ModePractice;
    if (TemplateFileKind(path) == (practice ? kTemplKindPractice : kTemplKindDrill)) return true;
    ShowUnreadableTemplate(file, practice ? kTemplKindPractice : kTemplKindDrill);
    return false;
}

}  // namespace

void MainForm::ToolBarClick(int16_t command) {
    ProcTrace trace("ToolBarClick-" + QString::number(command));
    // A command that arrives while the program is busy is dropped, not queued.
    if (gBusy) return;
    // The text box being edited is closed off before the command runs, so that the command works
    // on finished text. Outside practice mode the focus goes to the sheet first, which takes it
    // away from the box.
    ToolbarCommands::Step([&] {
        if (gEditState != c_ModePractice) FocusSheet();
        CheckTextBoxExit();
    });
    // Read once, after the box is closed off, and handed down, so a command that changes the mode
    // on its way still acts for the mode it was started in. Command 4 in practice mode, for
    // example, passes gate 89 and then runs Save with practice true. A number without a row, such
    // as 3, does nothing.
    const bool practice = gEditState == c_ModePractice;
    for (const ToolbarCommand& row : kToolbarCommands) {
        if (row.number != command) continue;
        if (row.tutorialCode != 0 && !CheckTutOK(row.tutorialCode, 0)) return;
        row.run(*this, practice);
        return;
    }
}

void MainForm::Toolbar1_ButtonClick(int button) {
    ToolBarClick(int16_t(button));
    // With the command finished, a trace depth of 1 counts as balanced. Any other depth in debug
    // mode puts the trace log in the message box. Log entries are numbered from 1, so the loop
    // includes kTraceLogSize.
    if (gDebugMode != 0 && CallTrace().gTraceDepth != 1) {
        MessageBox->show();
        QApplication::beep();
        MessageBox->clear();
        QString log;
        for (int k = 1; k <= kTraceLogSize; ++k) log += CallTrace().gTraceLog[k] + "\r\n";
        MessageBox->setPlainText(log);
        QApplication::beep();
        SetAddInsSize();
    }
}

void MainForm::Toolbar1_ButtonMenuClick(const QString& text) {
    ProcTrace trace("Toolbar1_ButtonMenuClick");
    if (text == QString::fromUtf8(kExportDrillsFr) || text == QString::fromUtf8(kExportDrillsEn)) {
        if (!CheckTutOK(84, 0)) return;
        ShowOwned(ShowExportExerc);
        return;
    }
    if (text == QString::fromUtf8(kExportPracticeFr) || text == QString::fromUtf8(kExportPracticeEn)) {
        if (!CheckTutOK(85, 0)) return;
        ExpPract(false);
        return;
    }
    if (!CheckTutOK(86, 0)) return;
    // A text that is none of the export entries is a template's name without its ending:
    // "Breakout" becomes "Breakout.pft".
    const QString file = text + ".pft";
    if (!TemplateOfTheMode(file)) return;
    int16_t answer = 1;
    if (gEditState == c_ModePractice) {
        CheckDrillChanged(answer, 0, 2);
        // Readability is tested before the new sheet is made, so an unreadable template leaves the
        // current practice in place.
        if (answer == 1 && PractTemplateReadable(file)) NewPracticeSheet(file);
        return;
    }
    FocusSheet();
    int16_t first = gCurrentSlot;
    GoToSeq1(gCurrentSlot, first);
    // On the drill's first sequence the template replaces the whole drill. On a later one, first
    // differs from gCurrentSlot and only that sequence receives it, so the change check is asked
    // with 0 in place of 1.
    const bool wholeDrill = first == gCurrentSlot;
    CheckDrillChanged(answer, gCurrentSlot, wholeDrill ? 1 : 0);
    if (answer != 1) return;
    // The template is read before anything is cleared, so a missing, newer or
    // damaged template leaves the work area as it was.
    if (!DrillTemplateUsable(file, TemplateUse::NewSheet, gWorkAreaSlot)) return;
    if (wholeDrill) {
        ClearWA(ClearedSequences::AllButFirst);
        MarkDrillUnchanged(first);
        // The other sequences were cleared above, so the drill is cut down to a single one before
        // sequence 1 is selected.
        MakeSingleSequence(gCurrentSlot);
        SelectSequence(1);
        AreaSetupMode(c_ModeIdle);
    } else {
        AreaSetupMode(c_ModeIdle);
        // The drill lives on with one sequence replaced, so its first slot is marked changed,
        // where the whole-drill branch marks it unchanged.
        MarkDrillChanged(first);
        MarkDescriptionUnchanged();
    }
    HideDrillBox();
    OpenDrillTempl(gWorkAreaSlot, file, TemplateUse::NewSheet, false);
    // The rink defaults and the title check work on what the template has put in the slot, so they
    // follow its loading and come before the redisplay that shows the result.
    ApplyRinkDefaults(gWorkAreaSlot, false);
    CheckCatTitlPosi(gWorkAreaSlot);
    Redisplay();
    ResizeRink();
    DisplayWorkSeq();
}

}  // namespace pf
