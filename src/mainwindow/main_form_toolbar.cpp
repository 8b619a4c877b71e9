// The toolbar command dispatcher: every toolbar command, and the menu
// commands and the hand-off that share its numbers, run through ToolBarClick.
#include "mainwindow/main_form.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/globals.h"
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
#include "exchange/exchange_files.h"
#include "mainwindow/main_form_texts.h"
#include "core/main_window_state.h"
#include "mainwindow/main_form_work_area.h"
#include "drills/change_guard.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "drills/sheet_display.h"
#include "drills/drill_template.h"
#include "drills/template_list.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"
#include "practice/practice_mainwindow_standin.h"
#include "print/print_window.h"
#include "mainwindow/rink_options_form.h"
#include "mainwindow/rink_services.h"
#include "sheet/sheet_mainwindow_standin.h"
#include "templates/template_check.h"
#include "templates/template_windows.h"
#include "tutorial/tutorial_player.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>

namespace pf {

void MainForm::ZoomOut() {
    if (gZoomedIn != 0) ZoomInOutRink(0, 1);
}

void MainForm::Redisplay() { RedisplayWorkArea(1, 0, 1); }

void MainForm::FocusSheet() {
    if (!DrillBox->isHidden()) DrillBox->setFocus();
}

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
        int16_t r = c_ModePractice;
        AreaSetupMode(r);
    });
    GuardedStep([this, announceLoad] {
        if (gCurrentSection == 0) {
            if (announceLoad) showLoadPrevMess();
            NewPracticeSheet(gLastPractTemplate);
        } else {
            gCurrentSlot = gCurrentSection;
            gDescChanged = 0;
            Redisplay();
        }
    });
    GuardedStep([] { PractShowTitle(); });
}

void MainForm::ToolBarClick(int16_t command) {
    ProcTrace trace("ToolBarClick-" + QString::number(command));
    if (gBusy) return;
    // Every statement runs under the error convention: a failure is reported
    // and the command goes on.
    auto step = [](const std::function<void()>& f) { GuardedStep(f); };
    step([&] {
        if (gEditState != c_ModePractice) FocusSheet();
        CheckTextBoxExit();
    });
    const bool practice = gEditState == c_ModePractice;
    int16_t answer = 1;
    switch (command) {
    case 1:
        if (!CheckTutOK(87, 0)) return;
        if (practice) CheckDrillChanged(answer, ByVal(0), ByVal(2));
        else CheckDrillChanged(answer, gCurrentSlot, ByVal(1));
        if (answer != 1) return;
        step([&] { ZoomOut(); });
        if (practice) {
            step([&] { showLoadPrevMess(); });
            step([&] { NewPracticeSheet(gLastPractTemplate); });
        } else {
            step([&] { ClearWA(0); });
            step([&] {
                int16_t first = gCurrentSlot;
                GoToSeq1(gCurrentSlot, first);
                gCurrentSlot = first;
                EraseRink(gCurrentSlot, ByVal(0));
                for (int n = 1; n <= 25; ++n) gFieldStrs[gCurrentSlot][n][4].clear();
                gFieldInts[gCurrentSlot][0][1] = 1;
                gCurrentSequence = 1;
            });
            step([&] { DisplayWorkSeq(); });
            step([&] { HideDrillBox(); });
            step([&] { Redisplay(); });
        }
        break;
    case 2:
        if (!CheckTutOK(88, 0)) return;
        step([&] { ZoomOut(); });
        if (practice) {
            step([&] { OuvrirPractice(); });
        } else {
            step([&] {
                int16_t window = 0;
                OpenIsOpen(window);
                if (window == 0) OuvrirDrill();
                else OpenWinFocus(window);
            });
        }
        break;
    case 4:
        if (!CheckTutOK(89, 0)) return;
        step([&] { ZoomOut(); });
        if (practice) {
            step([&] { PractSavePractice(0, 0, 0); });
        } else {
            step([&] { StoreDisplayedArray(gWorkAreaSlot); });
            step([&] {
                int16_t first = gWorkAreaSlot;
                GoToSeq1(gWorkAreaSlot, first);
                gWorkAreaSlot = first;
                gCurrentSlot = gWorkAreaSlot;
                gCurrentSequence = 1;
            });
            step([&] { DisplayWorkSeq(); });
            step([&] { HideDrillBox(); });
            step([&] { Redisplay(); });
            step([&] { SaveDrill(gWorkAreaSlot, ByVal(1), ByVal(0), ByVal(0)); });
            step([&] { UpdateOpenWin(); });
        }
        break;
    case 5:
        if (!CheckTutOK(90, 0)) return;
        if (practice) step([&] { PractSavePracticeAs(1); });
        break;
    case 7:
        if (!CheckTutOK(91, 0)) return;
        step([&] { ZoomOut(); });
        if (practice) step([&] { DeletePractice(); });
        else step([&] { gDialogCode = 0; ShowOwned(ShowDeleteDrillForm); });
        break;
    case 9: {
        if (!CheckTutOK(92, 0)) return;
        step([&] { ZoomOut(); });
        if (gEditState != C_ModeImport && gPractImportReview == 0) {
            step([&] { StoreDisplayedArray(gCurrentSlot); });
            gModeBeforeImport = gEditState;
        }
        if (gImportPending == 0) step([&] { ShowImportForm(); });
        QCoreApplication::processEvents();
        gImportPending = 1;
        while (gImportPending != 0) {
            gImportPending = 0;
            switch (gDialogCode) {
            case 1: step([&] { ImpImportDrill(); }); gSavedEditState = 1; break;
            case 2:
                step([&] {
                    if (gCurrentSection != 0 && gSavedPracticeName != QLatin1String(kNoPracticeCopy)) {
                        gSavedPracticeName = gPracticeName;
                        PractSavePractice(0, 1, 0);
                    } else {
                        gSavedPracticeName = QString::fromLatin1(kNoPracticeCopy);
                    }
                });
                step([&] { ImpImportPract(); });
                gSavedEditState = 0;
                break;
            case 3: step([&] { ImpImportTempl(); }); gSavedEditState = 1; break;
            case 4: step([&] { ImpPractTempl(); }); gSavedEditState = 1; break;
            case 5: step([&] { ImpDrillCollection(); }); gSavedEditState = 1; break;
            default: break;
            }
        }
        if (gSavedEditState != 0) {
            if (gModeBeforeImport == c_ModePractice) {
                ReturnToPractice(false);
            } else {
                step([&] { FocusSheet(); });
                step([&] { int16_t r = c_ModeIdle; AreaSetupMode(r); });
                step([&] {
                    gCurrentSlot = gWorkAreaSlot;
                    gDescChanged = 0;
                    Redisplay();
                    FocusSheet();
                });
            }
            step([&] { ChangeDefaultDB(); });
        }
        step([&] { UpdateOpenWin(); });
        break;
    }
    case 10:
        if (!CheckTutOK(93, 0)) return;
        step([&] { ZoomOut(); });
        step([&] { StoreDisplayedArray(gCurrentSlot); });
        if (practice) step([&] { ExpPract(0); });
        else step([&] { gDialogCode = 0; ShowOwned(ShowExportExerc); });
        break;
    case 12: {
        if (!CheckTutOK(94, 0)) return;
        step([&] { ZoomOut(); });
        step([&] { StoreDisplayedArray(gCurrentSlot); });
        const int16_t remembered = gCurrentSlot;
        step([&] {
            int16_t first = gCurrentSlot;
            GoToSeq1(gCurrentSlot, first);
            gPrintItem = first;
            if (gEditState != c_ModePractice && gPractImportReview == 0) {
                for (int k = 0; k <= 8; ++k)
                    if (gPrintItem + k < kSlotCount && gFieldInts[gPrintItem + k][0][0] > 1)
                        CheckCatTitlPosi(int16_t(gPrintItem + k));
            } else {
                for (int s = 1; s <= 30; ++s)
                    if (gFieldInts[s][0][0] > 1) CheckCatTitlPosi(int16_t(s));
            }
        });
        step([&] { gPrintRequest.clear(); ShowPrintOptions(); });
        QCoreApplication::processEvents();
        gCurrentSlot = remembered;
        break;
    }
    case 14:
        if (!CheckTutOK(95, 0)) return;
        step([&] { EditCategories(); });
        step([&] { if (gCategoryDeleted) WriteDbAllInfo(); });
        break;
    case 16:
        if (!CheckTutOK(96, 0)) return;
        step([&] { ZoomOut(); });
        step([&] { StoreDisplayedArray(gCurrentSlot); });
        step([&] { mnuTransfer_Click(); });
        break;
    case 17:
        if (!CheckTutOK(129, 0)) return;
        step([&] {
            if (gZoomedIn != 0) {
                ZoomInOutRink(0, 1);
                return;
            }
            int16_t rink = 0, a = 0, b = 0, c = 0, d = 0;
            CheckItemIsPresent(gCurrentSlot, rink, a, b, c, d);
            if (rink) {
                StoreDisplayedArray(gCurrentSlot);
                ZoomInOutRink(1, 1);
            } else {
                QApplication::beep();
                SetToolbarPressed(17, false);
            }
        });
        break;
    case 18:
        if (!CheckTutOK(146, 0)) return;
        step([&] { StoreDisplayedArray(gCurrentSlot); });
        step([&] { ShowRinkOptionsForm(gCurrentSlot, this); });
        break;
    case 19:
        if (!CheckTutOK(97, 0)) return;
        step([&] { ZoomOut(); });
        if (gEditState == c_ModePractice || gEditState == C_ModeImport) {
            if (gEditState != C_ModeImport) step([&] { StoreDisplayedArray(gCurrentSlot); });
            step([&] { FocusSheet(); });
            QCoreApplication::processEvents();
            step([&] { HideDrillBox(); });
            step([&] { int16_t r = c_ModeIdle; AreaSetupMode(r); });
            step([&] {
                gCurrentSlot = gWorkAreaSlot;
                gDescChanged = 0;
                Redisplay();
                DisplayWorkSeq();
                FocusSheet();
            });
        } else {
            SetToolbarPressed(19, true);
        }
        break;
    case 20:
        if (!CheckTutOK(98, 0)) return;
        step([&] { ZoomOut(); });
        if (gEditState == c_ModePractice) {
            SetToolbarPressed(20, true);
        } else {
            if (gEditState != C_ModeImport) step([&] { StoreDisplayedArray(gCurrentSlot); });
            step([&] { FocusSheet(); });
            QCoreApplication::processEvents();
            ReturnToPractice(true);
        }
        break;
    case 25: close(); break;
    case 27:
        if (!CheckTutOK(100, 0)) return;
        step([&] { OpenHelpFile(); });
        break;
    case 29:
        if (!CheckTutOK(130, 0)) return;
        step([&] { ZoomOut(); });
        step([&] { StoreDisplayedArray(gCurrentSlot); });
        if (!CheckTutOK(21, 0)) return;
        step([&] { ZoomOut(); });
        step([&] { ShowDBChange(); });
        if (gAnswer == 1) {
            QCoreApplication::processEvents();
            step([&] { ShowOwned(ShowDrillDBTransfer); });
        }
        QCoreApplication::processEvents();
        step([&] { ChangeDefaultDB(); });
        break;
    default: break;
    }
}

void MainForm::Toolbar1_ButtonClick(int button) {
    ToolBarClick(int16_t(button));
    if (gDebugMode != 0 && gTraceDepth != 1) {
        MessageBox->show();
        QApplication::beep();
        MessageBox->clear();
        QString log;
        for (int k = 1; k <= kTraceLogSize; ++k) log += gTraceLog[k] + "\r\n";
        MessageBox->setPlainText(log);
        QApplication::beep();
        SetAddInsSize();
    }
}

void MainForm::Toolbar1_ButtonMenuClick(const QString& text) {
    ProcTrace trace("Toolbar1_ButtonMenuClick");
    if (text == QString::fromUtf8(kExportDrillsFr) || text == QString::fromUtf8(kExportDrillsEn)) {
        if (!CheckTutOK(84, 0)) return;
        gDialogCode = 0;
        ShowOwned(ShowExportExerc);
        return;
    }
    if (text == QString::fromUtf8(kExportPracticeFr) || text == QString::fromUtf8(kExportPracticeEn)) {
        if (!CheckTutOK(85, 0)) return;
        ExpPract(0);
        return;
    }
    if (!CheckTutOK(86, 0)) return;
    const QString file = text + ".pft";
    int16_t answer = 1;
    if (gEditState == c_ModePractice) {
        CheckDrillChanged(answer, ByVal(0), ByVal(2));
        if (answer == 1) NewPracticeSheet(file);
        return;
    }
    FocusSheet();
    int16_t first = gCurrentSlot;
    GoToSeq1(gCurrentSlot, first);
    const bool wholeDrill = first == gCurrentSlot;
    CheckDrillChanged(answer, gCurrentSlot, ByVal(wholeDrill ? 1 : 0));
    if (answer != 1) return;
    // The template is checked before anything is cleared, so a missing or
    // newer template leaves the work area as it was.
    int16_t height = 0, usable = 0, refused = 0;
    CheckTemplate(file, height, usable, refused);
    if (refused == 1 || usable == 0) return;
    if (wholeDrill) {
        ClearWA(0);
        gSlotModified[first] = 0;
        gFieldInts[gCurrentSlot][0][0] = 1;
        gFieldInts[gCurrentSlot][0][1] = 1;
        gCurrentSequence = 1;
        int16_t idle = c_ModeIdle;
        AreaSetupMode(idle);
    } else {
        int16_t idle = c_ModeIdle;
        AreaSetupMode(idle);
        gSlotModified[first] = 1;
        gDescChanged = 0;
    }
    HideDrillBox();
    OpenDrillTempl(gWorkAreaSlot, file, ByVal(0), ByVal(0));
    ApplyRinkDefaults(gWorkAreaSlot, 0);
    CheckCatTitlPosi(gWorkAreaSlot);
    Redisplay();
    ResizeRink();
    DisplayWorkSeq();
}

}  // namespace pf
