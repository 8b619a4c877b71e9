#include "startup/startup.h"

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
#include "banks/bank_conversion.h"
#include "banks/library_recovery.h"
#include "banks/open_windows.h"
#include "model/bank_tables.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_services.h"
#include "core/main_window_state.h"
#include "mainwindow/main_form_work_area.h"
#include "model/drill_store.h"
#include "drills/sheet_display.h"
#include "drills/drill_template.h"
#include "model/number_text.h"
#include "drills/template_list.h"
#include "exchange/restore_commit.h"
#include "platform/dialogs.h"
#include "platform/file_save.h"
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
#include <QDirIterator>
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

// In the diagnostic mode the splash names each finished step.
void Caption(const QString& text) {
    if (gDebugMode != 1 || !splash) return;
    splash->Label1->setText(text);
    splash->Label1->repaint();
}

void ProcessEvents() { QCoreApplication::processEvents(); }

struct PathRow {
    QString* target;
    const char* french;
    const char* english;  // nullptr: same as French
    bool inProgramFolder;
};

// The folder paths and default names, one row each.
const PathRow kPaths[] = {
    {&gPaths.HDFilePath, "HD.tth", nullptr, true},
    {&gPaths.DefDrillTemplate, kDefDrillTemplateFrench, kDefDrillTemplateEnglish, false},
    {&gPaths.DefPractTemplate, kDefPractTemplateFrench, kDefPractTemplateEnglish, false},
    {&gPaths.RinkColorFile, "RinkColor.bmp", nullptr, false},
    {&gPaths.PractFilePath, "practFil.tth", nullptr, true},
    {&gPaths.TutorialFile, "PFtut_Fr.ptu", "PFtut_En.ptu", true},
    {&gPaths.TemplatesDir, "Templates", nullptr, true},
    {&gPaths.TemplatesBmpDir, "Templates/bmp", nullptr, true},
    {&gPaths.ExportDir, "Export", nullptr, true},
    {&gPaths.DrillDBDir, "DrillDB", nullptr, true},
};

struct LabelRow {
    QString* target;
    const char* french;
    const char* english;
};

// File-kind labels of the file lists, ten characters each.
const LabelRow kLabels[] = {
    {&gFileLabels.Drills, " Exercice ", "  Drills  "},
    {&gFileLabels.Practice, " Séance   ", " Practice "},
    {&gFileLabels.DrillTempl, " Patron Ex", "Templ-Dril"},
    {&gFileLabels.PractTempl, "Patron Séa", "Templ-Prac"},
    {&gFileLabels.Backup, " Archive  ", " Backup   "},
    {&gFileLabels.Collection, "Collection", "Collection"},
    {&gFileLabels.Invalid, "Non valide", " Invalid  "},
};

// The 16 text colours, 0x00BBGGRR; colour 15 is &HFFFF06, not &HFFFF00.
constexpr int32_t kTextColors[17] = {0,        0x0,      0x80,     0x8000,   0x8080,   0x800000,
                                     0x800080, 0x808000, 0x808080, 0xC0C0C0, 0xFF,     0xFF00,
                                     0xFFFF,   0xFF0000, 0xFF00FF, 0xFFFF06, 0xFFFFFF};

const QString kUninstallKey = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

QString ReadMachineValue(const QString& name) { return RegRetrieve(kMachineProductKey, name).value; }

float ReadLastRun(const QString& key) {
    // A missing value or key reads "-", which is 0.
    return float(ReadNumber(RegRetrieve(key, "LastRun").value));
}

void WriteProductValue(const QString& key, const QString& name, const QString& value) {
    RegUpdate(key, name, value);
}

// File-system failures of the upgrade are run-time errors, so the report names them.
void MakeFolder(const QString& path) {
    if (!MakeFolders(path)) throw RunTimeError::PathNotFound(path);
}

void MoveEntry(const QString& from, const QString& to) {
    if (!QFileInfo::exists(from)) throw RunTimeError::FileNotFound(from);
    if (QFileInfo::exists(to)) throw RunTimeError(58, "File already exists: " + to);
    if (!QDir().rename(from, to)) throw RunTimeError::PermissionDenied(from);
}

void CopyFolder(const QString& from, const QString& to) {
    MakeFolder(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(source);
        if (QFileInfo(source).isDir()) {
            MakeFolder(target);
            continue;
        }
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly)) throw RunTimeError::PermissionDenied(source);
        // A full disk is told as that, and never leaves half a copy.
        const SaveFailure failure = SaveFile(target, in.readAll(), false);
        if (failure != SaveFailure::None) RaiseSaveFailure(failure, target);
    }
}

// Version 4.0 kept the bank folders and their catalogue in the program folder.
void MoveBanksIntoDrillDB() {
    ProcTrace trace("MoveBanksIntoDrillDB");
    QDir program(ProgramFolder());
    MakeFolder(gPaths.DrillDBDir);
    for (const QString& bank : program.entryList({"PFDB*"}, QDir::Dirs | QDir::NoDotAndDotDot))
        MoveEntry(program.filePath(bank), gPaths.DrillDBDir + "/" + bank);
    const QString catalogue = PathNoCase(program.path(), "PFDBAll.tth");
    if (QFileInfo::exists(catalogue)) MoveEntry(catalogue, gPaths.DrillDBDir + "/PFDBAll.tth");
    for (const QString& work : program.entryList({"Ar*.tth"}, QDir::Files))
        if (!program.remove(work)) throw RunTimeError::PermissionDenied(program.filePath(work));
}

void SetUpExportFolders(const QString& exportDir, const QString& imagesDir, PrefsFill fill) {
    ProcTrace trace("SetUpExportFolders");
    if (!QFileInfo(exportDir).isDir()) {
        const QString oldExport = ProgramFolder() + "/Export";
        if (QFileInfo(oldExport).isDir()) {
            CopyFolder(oldExport, exportDir);  // raises on failure, so the old folder stays
            QDir(oldExport).removeRecursively();
        } else {
            MakeFolder(exportDir);
        }
    }
    if (!QFileInfo(imagesDir).isDir()) MakeFolder(imagesDir);
    if (fill == PrefsFill::OnlyMissing) {
        GetOnePrefStr("LastUsedExpDir", gLastUsedExpDir, exportDir);
        GetOnePrefStr("LastUsedImpDir", gLastUsedImpDir, exportDir);
        GetOnePrefStr("LastUsedImageDir", gLastUsedImageDir, imagesDir);
        return;
    }
    gLastUsedExpDir = exportDir;
    gLastUsedImpDir = exportDir;
    gLastUsedImageDir = imagesDir;
    SaveOnePrefStr("LastUsedExpDir", gLastUsedExpDir);
    SaveOnePrefStr("LastUsedImpDir", gLastUsedImpDir);
    SaveOnePrefStr("LastUsedImageDir", gLastUsedImageDir);
}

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

void StartChoice(MainForm& form, int16_t choice) {
    switch (choice) {
    case 1:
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

void SetPathsAndLabels() {
    const QString program = ProgramFolder();
    for (const PathRow& row : kPaths) {
        const char* name = (!IsFrench() && row.english) ? row.english : row.french;
        *row.target = row.inProgramFolder ? program + "/" + name : QString::fromUtf8(name);
    }
    gPaths.TempDir = ScratchFolder();
    SetFileKindLabels();
}

void SetFileKindLabels() {
    for (const LabelRow& row : kLabels)
        *row.target = Tr(QString::fromUtf8(row.french), QString::fromUtf8(row.english));
}

void SetDrawingStartValues() {
    SelectSlot(1);
    SetStartLineSizes();
    gRestoringWindow = false;
    std::copy(std::begin(kTextColors), std::end(kTextColors), gTextColors.begin());
}

void ReadLastRunVersion() {
    const float machine = ReadLastRun(kMachineProductKey);
    const float user = ReadLastRun(kUserProductKey);
    gLastRunVersion = std::max(machine, user);
}

QString UninstallerPath(const QString& installDir) {
#ifdef Q_OS_WIN
    return installDir + "\\UnInstall.exe";
#else
    // Installed beside the program (bin/ of the installation's prefix).
    Q_UNUSED(installDir);
    return QCoreApplication::applicationDirPath() + "/puckforge-uninstall";
#endif
}

void WriteUninstallEntry() {
    const QString installDir = ReadMachineValue("InstallDir");
    const QString productName = ReadMachineValue("ProductName");
    WriteProductValue(kUninstallKey + productName + "\\", "UninstallString", UninstallerPath(installDir));
}

bool FirstRun() {
    if (gLastRunVersion != 0) return true;
    int16_t admin = 0;
    CheckAdmin(admin);
    if (admin != 0) {
        // What was stored before the first start (a language set beforehand) stays.
        GenUserPrefs(PrefsFill::OnlyMissing);
        int16_t language = gLanguage;
        GetOnePref("Language", language, gLanguage);  // so the user finds the setting to change
        return true;
    }
    MsgBox(Tr(QString::fromUtf8("Puckforge ne peut être installé correctement puisque les droits "
                                "d'administrateur ne sont pas disponibles pour cet usager."),
              "Puckforge can not be installed properly because "
              "Administrator rights are not available for this user."),
           vbCritical, Tr("Erreur d'installation", "Installation error"));
    return false;
}

void FindSpecialFolders() {
    gPaths.DesktopDir.clear();
    gPaths.DesktopDir = DesktopFolder();
    Caption("desktop done");
    gPaths.DocumentsDir.clear();
    gPaths.DocumentsDir = DocumentsFolder();
    Caption("documents done");
}

bool UpgradeOlderInstallation(float v) {
    ProcTrace trace("UpgradeOlderInstallation");
    bool ok = true;
    const auto step = [&ok](const std::function<void()>& work) { ok = GuardedStep(work) && ok; };
    const QString exportDir = gPaths.DocumentsDir + "/Puckforge Export";
    const QString imagesDir = gPaths.DocumentsDir + "/Puckforge Images";
    const QString logosDir = gPaths.DocumentsDir + "/Puckforge Logos";
    if (v > 2.0f && v < 3.9f) step([] { ConvertDBtoV4(OldBankSource::ProgramFile, true, true); });
    else if (v == 4.0f) step(MoveBanksIntoDrillDB);
    Caption("DB done");
    if (v < 4.02f) {
        Caption("last run:" + PlainSingle(v));
        // An older version's folders are replaced; a first start keeps what was set beforehand.
        const PrefsFill fill = v == 0 ? PrefsFill::OnlyMissing : PrefsFill::All;
        step([&] { SetUpExportFolders(exportDir, imagesDir, fill); });
    } else {
        step([&] {
            if (!QFileInfo(imagesDir).isDir()) MakeFolder(imagesDir);
        });
        step([&] { GetOnePrefStr("LastUsedExpDir", gLastUsedExpDir, exportDir); });
        step([&] { GetOnePrefStr("LastUsedImpDir", gLastUsedImpDir, exportDir); });
        step([&] { GetOnePrefStr("LastUsedImageDir", gLastUsedImageDir, imagesDir); });
    }
    Caption("last run done");
    if (v < 4.2f)
        step([&] {
            if (!QFileInfo(logosDir).isDir()) MakeFolder(logosDir);
        });
    step([&] { GetOnePrefStr("LastUsedLogoDir", gLastUsedLogoDir, logosDir); });
    Caption("logo dir done");
    return ok;
}

void WriteLastRun() {
    WriteProductValue(kUserProductKey, "LastRun", kProgramVersion);
    WriteProductValue(kMachineProductKey, "LastRun", kProgramVersion);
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
         Caption("splash done");
         gWaitStart = ClockSeconds();
         WaitSinceStart(1.0);
         Caption("redim done");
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
         Caption("second redim done");
         CopyFirstImage(r.form->LogoImages, 123);
         Caption("fill up done");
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
         Caption("getDball done");
         SelectLastUsedBank();
         ChooseExistingBank();
         ChooseMainBank(gCurrentBank);
         Caption("databaseList done");
         gReportValues.A = -5;
         gDBListReady = true;
         GetDBDrillInfo(gCurrentBank, 0);
         Caption("GetDBDrillInfo done");
         UpdateDBCombo();
         Caption("UpdateDBCombo done");
     }},
    {"practice index",
     [](StartRun&) {
         PractReadFileInfo();
         Caption("PractReadFileInfo done");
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
         Caption("gNewPrinterName done");
     }},
    // Without the window (its failure was reported) there is nothing to show.
    {"main window made",
     [](StartRun& r) {
         if (!r.form) r.stop = StartOutcome::Running;
         else Caption("Load(MainForm) done");
     }},
    {"user preferences",
     [](StartRun&) {
         ReadUserPrefs();
         Caption("ReadUserPrefs done");
     }},
    {"practice sections skipped", [](StartRun&) { GetOnePref("PractgSkipSect", gPractgSkipSect, 0); }},
    {"main window shown",
     [](StartRun& r) {
         r.form->show();
         Caption("MainForm.Show done");
     }},
    {"main window laid out",
     [](StartRun& r) {
         r.form->Form_Resize();
         Caption("MainForm.Form_Resize done");
     }},
    {"main window active",
     [](StartRun& r) {
         r.form->SetActive(true);
     }},
    {"drill-collection menu",
     [](StartRun&) {
         UpdateDrillCollectMenu();
         Caption("UpdateDrillCollectMenu done");
     }},
    {"version's features",
     [](StartRun&) {
         SetUpProperVersion();
         Caption("SetUpProperVersion done");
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
         Caption("GetTemplateList done");
     }},
    {"drill editing mode",
     [](StartRun&) {
         SetMode(c_ModeIdle);
         Caption("c_ModeIdle done");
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
