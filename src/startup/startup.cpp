// The start-up sequence, step by step, from the command line to the first piece of work (startup.h).
#include "startup/startup.h"
#include "startup/start_steps.h"

#include "core/program_end.h"

#include "render/goal_pictures.h"

#include "model/file_container.h"
#include "core/call_trace.h"
#include "app/error_fatal.h"
#include "core/globals.h"
#include "core/busy.h"
#include "core/language.h"
#include "core/program_files.h"
#include "render/line_state.h"
#include "sheet/text_format_panel.h"
#include "app/help_links.h"
#include "model/preference_store.h"
#include "startup/splash.h"
#include "app/user_prefs.h"
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/library_recovery.h"
#include "banks/open_windows.h"
#include "model/bank_tables.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_services.h"
#include "core/main_window_state.h"
#include "mainwindow/main_form_work_area.h"
#include "model/drill_store.h"
#include "drills/sheet_display.h"
#include "drills/change_guard.h"
#include "drills/drill_template.h"
#include "model/number_text.h"
#include "drills/template_list.h"
#include "exchange/restore_commit.h"
#include "platform/dialogs.h"
#include "platform/file_undo.h"
#include "platform/folders.h"
#include "platform/program_application.h"
#include "platform/printer.h"
#include "platform/qt_language.h"
#include "platform/registry.h"
#include "platform/shared_folder.h"
#include "core/run_time_error.h"
#include "platform/single_instance.h"
#include "practice/practice_header_box.h"
#include "practice/practice_index.h"
#include "practice/practice_lifecycle.h"
#include "model/practice_tables.h"
#include "model/timed_wait.h"
#include "prefs/start_up_form.h"
#include "prefs/tip_of_day.h"
#include "workarea/rink_services.h"
#include "render/rink_image.h"
#include "sheet/practice_table.h"
#include "sheet/sheet_helpers.h"
#include "templates/template_pickers.h"
#include "tutorial/tutorial_player.h"
#include "model/slot_shown.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <optional>

namespace pf {


namespace {

QString gCommandLine;  // the file handed to the program, or ""
double gWaitStart = 0;  // clock reading (s) at which the splash timing starts

// A plain pointer: a splash left open in the diagnostic mode goes with the
// application, never after it.
QPointer<frmSplash> splash;

void CloseSplash() {
    delete splash.data();
    splash = nullptr;
}

}  // namespace

void SplashCaption(const QString& text) {
    if (gDebugMode != 1 || !splash) return;
    splash->Label1->setText(text);
    splash->Label1->repaint();
}

namespace {

void ProcessEvents() { QCoreApplication::processEvents(); }

// The 16 text colours, 0x00BBGGRR; colour 15 is &HFFFF06, not &HFFFF00.
constexpr int32_t kTextColors[17] = {0,        0x0,      0x80,     0x8000,   0x8080,   0x800000,
                                     0x800080, 0x808000, 0x808080, 0xC0C0C0, 0xFF,     0xFF00,
                                     0xFFFF,   0xFF0000, 0xFF00FF, 0xFFFF06, 0xFFFFFF};

// Files that a killed save or deletion left and that nothing names any more go
// where no later save writes over them; the user is told once.
void MoveUnlistedFiles() {
    ProcTrace trace("MoveUnlistedFiles");
    int moved = 0;
    if (LibraryListed()) moved += MoveUnlistedDrillFiles();
    // The bank's drills as they are now, for the lists and the toolbar's count.
    if (moved > 0) GetDBDrillInfo(gCurrentBank, 0);
    moved += MoveUnlistedPracticeFiles();
    if (moved == 0) return;
    MsgBox(Tr("%1 fichier(s) d'exercices ou de séances que ni les catalogues des banques ni l'index des séances "
              "ne nommaient ont été placés dans le dossier %2, d'où ils peuvent être importés de nouveau.",
              "%1 drill or practice file(s) that neither the bank catalogues nor the practice index named were "
              "moved into the folder %2, from where they can be imported again.")
               .arg(moved)
               .arg(QDir::toNativeSeparators(RecoveredFolder())),
           vbOKOnly | vbInformation, Tr("Fichiers récupérés", "Recovered files"));
}

// The bank named by LastUsedDB may have been deleted: take the first with a name.
void ChooseExistingBank() {
    const auto named = [](int bank) {
        return bank >= 1 && bank <= gDBCount && !BankName(bank).isEmpty();
    };
    if (named(gCurrentBank)) return;
    for (int bank = 1; bank <= gDBCount; ++bank)
        if (named(bank)) {
            SelectBank(int16_t(bank));
            return;
        }
}

void CopyFirstImage(QList<QImage>& list, int count) {
    while (list.size() < 2) list.append(QImage());
    const QImage first = list[1];
    for (int i = 1; i <= count; ++i) {
        if (i < list.size()) list[i] = first;
        else list.append(first);
    }
}

// A new sheet on a drill template in the work area's slot.
void OpenTemplateAsNew(const QString& templateFile, int16_t redisplay) {
    OpenDrillTempl(gWorkAreaSlot, templateFile, TemplateUse::NewSheet, redisplay != 0);
}

void SetMode(EditState mode) {
    if (gMainForm) gMainForm->AreaSetupMode(mode);
}


void FirstPieceOfWork(MainForm& form) {
    if (!gCommandLine.isEmpty()) {
        OpenWinOpened();
        form.activateWindow();
        OpenTemplateAsNew(gLastDrillTemplate, 1);
        HideDrillBox();
        form.PrintOnOverlay(300, 150, "Arial", 14, Tr("Un instant s.v.p...", "One moment please..."));
        gQueuedImport.pending = true;
        SaveOnePrefStr("ThingToDo", gCommandLine);
        return;
    }
    int16_t startUpPref = 0;
    GetOnePref("StartUpPref", startUpPref, 0);
    switch (startUpPref) {
    case 0: {
        const int16_t choice = ShowStartUp(&form);
        ProcessEvents();
        OpenWinOpened();
        form.activateWindow();
        form.SetActive(true);
        StartChoice(form, choice);
        break;
    }
    case 1:
        showLoadPrevMess();
        OpenWinOpened();
        form.activateWindow();
        OpenTemplateAsNew(gLastDrillTemplate, 0);
        ApplyRinkDefaults(gWorkAreaSlot, true);
        break;
    case 2:
        OpenWinOpened();
        form.activateWindow();
        SetMode(c_ModePractice);
        NewPracticeSheet(gLastPractTemplate);
        break;
    default:
        break;
    }
}

}  // namespace

frmSplash* CurrentSplash() { return splash.data(); }

namespace {

// Whether the choice may replace the work in the window: a drill typed
// before the chooser came up (in the tutorial) or a practice is asked about
// as the menu's New commands ask.
bool MayReplaceWork(bool practice) {
    int16_t answer = 1;
    if (practice) CheckDrillChanged(answer, 0, 2);
    else CheckDrillChanged(answer, gWorkAreaSlot, 1);
    return answer == 1;
}

}  // namespace

void StartChoice(MainForm& form, int16_t choice) {
    switch (choice) {
    case 1:
        if (!MayReplaceWork(false)) break;
        OpenTemplateAsNew(gLastDrillTemplate, 0);
        ApplyRinkDefaults(gWorkAreaSlot, true);
        break;
    case 2: {
        int16_t open = 0;
        OpenIsOpen(open);
        if (open != 0) OpenWinFocus(open);
        else OuvrirDrill();
        break;
    }
    case 3:
    case 6: {
        const bool drill = choice == 3;
        if (!MayReplaceWork(!drill)) break;
        const QString chosen = ShowTemplateStart(&form, drill ? kTemplKindDrill : kTemplKindPractice);
        ProcessEvents();
        if (chosen.isEmpty()) break;
        if (drill) {
            OpenTemplateAsNew(chosen + ".pft", 0);
            ApplyRinkDefaults(gWorkAreaSlot, true);
            ResizeRink();
        } else {
            SetMode(c_ModePractice);
            NewPracticeSheet(chosen + ".pft");
        }
        break;
    }
    case 4:
        if (!MayReplaceWork(true)) break;
        SetMode(c_ModePractice);
        NewPracticeSheet(gLastPractTemplate);
        break;
    case 5:
        OuvrirPractice();
        break;
    default:
        break;
    }
}

double ClockSeconds() { return WaitClockMs() / 1000.0; }

void WaitSinceStart(double seconds) {
    while (ClockSeconds() - gWaitStart < seconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        WaitClockSleep(10);
    }
}

void CreateGlobalTables() {
    CreateHeaderTables();
    CreateGridTables();
    CreateDrillStore();
    CreateBankTables();
    ClearSurfaceCache();
}

const QString& CommandLine() { return gCommandLine; }

void ReadCommandLine(const QStringList& arguments) {
    gDebugMode = 0;
    // A file arrives the way the system hands a path over: in double quotes, which
    // the hand-off takes off again.
    gCommandLine = arguments.isEmpty() ? QString() : "\"" + arguments.join(' ') + "\"";
    if (arguments.size() == 1 && arguments[0] == "debug") {
        gDebugMode = 1;
        gCommandLine.clear();
    }
}

bool HandOffToRunningInstance() {
    if (!PrevInstance()) return false;
    const QString thing = gCommandLine.isEmpty() ? QString("WakeUp") : gCommandLine;
    SaveOnePrefStr("ThingToDo", thing);
    MarkStep("PrevInstance:" + thing);
    return true;
}

// French unless the preference Language asks for English (2).
void SetLanguage() {
    int16_t language = 1;
    GetOnePref("Language", language, 1);
    gLanguage = language == 2 ? 2 : 1;
    ApplyQtLanguage();
}

void SetDrawingStartValues() {
    SelectSlot(1);
    SetStartLineSizes();
    gRestoringWindow = false;
    std::copy(std::begin(kTextColors), std::end(kTextColors), gTextColors.begin());
}

namespace {

// What the steps of the start share; a step that ends the start early says how.
struct StartRun {
    QStringList arguments;
    MainForm* form = nullptr;
    std::optional<StartOutcome> stop;
};

// One step of the start: what it does, in the words of a reader of the start.
// Each step runs under the start's error trap: a failure is reported and the
// start goes on with the next step.
struct StartStep {
    const char* name;
    void (*run)(StartRun&);
};

void PendingEvents(StartRun&) { ProcessEvents(); }

void TellLibraryInUse(const QString& holder) {
    const QString who = holder.isEmpty() ? Tr("un autre utilisateur", "another user") : holder;
    MsgBox(Tr("La bibliothèque d'exercices de %1 est ouverte par %2 dans un autre Puckforge. Un seul programme "
              "à la fois s'en sert, pour qu'aucun exercice ne se perde : fermez Puckforge là-bas, puis "
              "relancez-le ici.",
              "The drill library in %1 is open in another Puckforge, by %2. One program at a time uses it, so "
              "that no drill is lost: close Puckforge there, then start it again here.")
               .arg(QDir::toNativeSeparators(ProgramFolder()), who),
           vbOKOnly | vbExclamation, Tr("Bibliothèque d'exercices occupée", "Drill library in use"));
}

// Another coach's program on a shared program folder holds the library: this
// start says by whom and ends before it reads or writes any of it. Taken
// again once a first run made the folder (a lock already held is kept).
void TakeTheLibrary(StartRun& r) {
    if (const std::optional<QString> holder = TakeLibraryLock(ProgramFolder())) {
        TellLibraryInUse(*holder);
        r.stop = StartOutcome::LibraryInUse;
    }
}

const StartStep kStartSteps[] = {
    {"read the command line", [](StartRun& r) { ReadCommandLine(r.arguments); }},
    {"hand the file to a running instance",
     [](StartRun& r) {
         if (HandOffToRunningInstance()) r.stop = StartOutcome::HandedOver;
     }},
    {"show the splash",
     [](StartRun&) {
         splash = new frmSplash;
         splash->show();
     }},
    {"pending events", PendingEvents},
    {"language, palette and tutorial steps",
     [](StartRun&) {
         SetLanguage();
         ResetUserPrefValues();
         gTutCreatorOn = false;
         CreateTutSteps();
     }},
    {"paths and file labels", [](StartRun&) { SetPathsAndLabels(); }},
    {"the library free of other programs", TakeTheLibrary},
    {"shipped files", [](StartRun&) { InstallShippedFiles(); }},
    // Before anything reads the library: a restore cut short is finished or
    // undone, so the library is wholly the old one or wholly the backup's.
    {"a restore cut short", [](StartRun&) { FinishInterruptedRestore(); }},
    // What a command killed before its end kept to undo it is no part of the library.
    {"kept files of a command cut short",
     [](StartRun&) {
         RemoveUndoLeftovers(DrillDBFolder());
         RemoveUndoLeftovers(ProgramFolder());  // a practice save's
     }},
    // The goal pictures the rink drawing merges are the program's own drawings.
    {"goal pictures", [](StartRun&) { WriteMissingGoalPictures(ProgramFolder()); }},
    {"drawing values", [](StartRun&) { SetDrawingStartValues(); }},
    {"version of the last run", [](StartRun&) { ReadLastRunVersion(); }},
    {"uninstall entry", [](StartRun&) { WriteUninstallEntry(); }},
    {"first run",
     [](StartRun& r) {
         if (!FirstRun()) r.stop = StartOutcome::NotInstalled;
     }},
    {"the library of a first run free of other programs", TakeTheLibrary},
    {"the splash's first second",
     [](StartRun&) {
         SplashCaption("splash done");
         gWaitStart = ClockSeconds();
         WaitSinceStart(1.0);
         SplashCaption("redim done");
     }},
    {"desktop and documents folders", [](StartRun&) { FindSpecialFolders(); }},
    // LastRun is written only once the upgrade went through, so a failed
    // upgrade is tried again at the next start.
    {"upgrade of an older installation",
     [](StartRun&) {
         if (UpgradeOlderInstallation(gLastRunVersion)) WriteLastRun();
     }},
    {"main window",
     [](StartRun& r) {
         r.form = &GetMainForm();
         SetDialogParent(r.form);
         CopyFirstImage(r.form->RinkImagStorage, 21);
         SplashCaption("second redim done");
         CopyFirstImage(r.form->LogoImages, 123);
         SplashCaption("fill up done");
     }},
    {"work area",
     [](StartRun&) {
         ShowFirstWorkArea();
         gReportValues.A = -1;
     }},
    {"pending events", PendingEvents},
    {"drill banks",
     [](StartRun&) {
         gReportValues.A = -4;
         SelectBank(1);
         gDBListReady = false;
         GetDbAllInfo();
         BeginBusy();
         SplashCaption("getDball done");
         SelectLastUsedBank();
         ChooseExistingBank();
         ChooseMainBank(gCurrentBank);
         SplashCaption("databaseList done");
         gReportValues.A = -5;
         gDBListReady = true;
         GetDBDrillInfo(gCurrentBank, 0);
         SplashCaption("GetDBDrillInfo done");
         UpdateDBCombo();
         SplashCaption("UpdateDBCombo done");
     }},
    {"practice index",
     [](StartRun&) {
         PractReadFileInfo();
         SplashCaption("PractReadFileInfo done");
     }},
    // A reading error above may have ended the program.
    {"end asked for while starting",
     [](StartRun& r) {
         if (EndRequested()) r.stop = StartOutcome::Ended;
     }},
    {"files the banks do not list", [](StartRun&) { MoveUnlistedFiles(); }},
    {"the splash's third second, the printer",
     [](StartRun&) {
         WaitSinceStart(3.0);
         if (!Printers().isEmpty()) gNewPrinterName = CurrentPrinter().DeviceName;
         SplashCaption("gNewPrinterName done");
     }},
    // Without the window (its failure was reported) there is nothing to show.
    {"main window made",
     [](StartRun& r) {
         if (!r.form) r.stop = StartOutcome::Running;
         else SplashCaption("Load(MainForm) done");
     }},
    {"user preferences",
     [](StartRun&) {
         ReadUserPrefs();
         SplashCaption("ReadUserPrefs done");
     }},
    {"practice sections skipped", [](StartRun&) { GetOnePref("PractgSkipSect", gPractgSkipSect, 0); }},
    {"main window shown",
     [](StartRun& r) {
         r.form->show();
         SplashCaption("MainForm.Show done");
     }},
    {"main window laid out",
     [](StartRun& r) {
         r.form->Form_Resize();
         SplashCaption("MainForm.Form_Resize done");
     }},
    {"main window active",
     [](StartRun& r) {
         r.form->SetActive(true);
     }},
    {"drill-collection menu",
     [](StartRun&) {
         UpdateDrillCollectMenu();
         SplashCaption("UpdateDrillCollectMenu done");
     }},
    {"version's features",
     [](StartRun&) {
         SetUpProperVersion();
         SplashCaption("SetUpProperVersion done");
     }},
    {"splash closed",
     [](StartRun&) {
         if (gDebugMode != 1) CloseSplash();
     }},
    {"template list",
     [](StartRun&) {
         if (const QString shipped = InstalledDataFolder(); !shipped.isEmpty())
             RestoreShippedTemplates(shipped + "/Templates");
         GetTemplateList();
         SplashCaption("GetTemplateList done");
     }},
    {"drill editing mode",
     [](StartRun&) {
         SetMode(c_ModeIdle);
         SplashCaption("c_ModeIdle done");
         HideDrillBox();
         if (gUserPrefs.InstrcDisplay == 2) ShowInstruction(" ");
     }},
    {"no longer busy",
     [](StartRun&) {
         ProcessEvents();
         EndBusy();
     }},
    {"tutorial at the first start",
     [](StartRun&) {
         GetOnePref("DemoTutComp", gDemoTutComp, 0);
         if (gDemoTutComp == 0) TutStart(100);
     }},
    {"tip of the day",
     [](StartRun& r) {
         int16_t tips = 1;
         GetOnePref("TipsAtStartup", tips, 1);
         if (tips != 0) {
             ShowTipOfDay(r.form);
             ProcessEvents();
         }
     }},
    {"pending events", PendingEvents},
    {"first piece of work", [](StartRun& r) { FirstPieceOfWork(*r.form); }},
    {"drill-open window and sequence",
     [](StartRun&) {
         UpdateOpenWin();
         if (!gQueuedImport.pending) DisplayWorkSeq();
     }},
    {"hand-off timer",
     [](StartRun& r) {
         r.form->ToDoTimer.setInterval(MainForm::HandOffIntervalMs());
         r.form->ToDoTimer.start();
     }},
};

}  // namespace

StartOutcome Main(const QStringList& arguments) {
    // The lower folders reach the window and its work area through these services.
    InstallMainFormServices();
    InstallDrillOpenWindows();
    // The tables, then the trap; every step below runs under it.
    gReportValues.A = 0;
    gReportValues.B = 0;
    MarkStep("doing arrays");
    GuardedStep(CreateGlobalTables);
    MarkStep("arrays done");
    ResetTraceDepth();
    FollowZipProgress();
    ProcTrace trace("Main");
    MarkStep("Main set");
    BeginBusy();

    StartRun run;
    run.arguments = arguments;
    for (const StartStep& step : kStartSteps) {
        GuardedStep([&] { step.run(run); });
        if (run.stop) return *run.stop;
    }
    return StartOutcome::Running;
}

int RunProgram(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName("Puckforge");
    QApplication::setOrganizationName("Puckforge");
    // The installed desktop entry (puckforge.desktop): the desktop shows the
    // running window under its name and icon.
    QGuiApplication::setDesktopFileName("puckforge");
    QApplication::setQuitOnLastWindowClosed(true);
    // Only the folder: its content waits until the start holds the library.
    if (!MakeProgramFolder()) {
        MsgBox("Puckforge: the program folder " + ProgramFolder() + " cannot be created.", vbCritical);
        return 1;
    }
    InstallErrorReport();
    const StartOutcome outcome = Main(QApplication::arguments().mid(1));
    const int result = outcome == StartOutcome::Running && !EndRequested() ? app.exec() : 0;
    UnloadMainForm();
    CloseSplash();
    return result;
}

}  // namespace pf
