// The installation as the start finds it: the folder paths and file-kind
// labels, the version of the last run, the uninstall entry, the first run and
// the data of older versions brought up to date.
#include "startup/start_steps.h"
#include "startup/startup.h"

#include "app/user_prefs.h"
#include "banks/bank_conversion.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/program_files.h"
#include "core/run_time_error.h"
#include "model/number_text.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"
#include "platform/file_save.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/shared_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace pf {

namespace {

// One path to fill at start: target points at the global that receives it. Without inProgramFolder
// the global gets the bare file name, with no folder in front.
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

// Ends in a backslash because the product name is appended directly as the subkey.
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

// Checks both ends before renaming, so that a missing source and an occupied target each raise
// their own error and an existing target is not replaced. Only a rename that fails after both
// checks is reported as a denied permission.
void MoveEntry(const QString& from, const QString& to) {
    if (!QFileInfo::exists(from)) throw RunTimeError::FileNotFound(from);
    if (QFileInfo::exists(to)) throw RunTimeError(58, "File already exists: " + to);
    if (!RenameEntry(from, to)) throw RunTimeError::PermissionDenied(from);
}

// Copies the whole tree, hidden entries included, and leaves the source untouched. The first
// failure throws and ends the copy, with what was already copied left in place.
void CopyFolder(const QString& from, const QString& to) {
    MakeFolder(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The path below the source folder is kept: from/a/b.txt becomes to/a/b.txt.
        const QString target = to + "/" + QDir(from).relativeFilePath(source);
        // Folders come up as entries of their own, so empty ones are copied too.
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
    // Needs gPaths.DrillDBDir, so SetPathsAndLabels must have run. Each move takes its entry out
    // of the program folder, so a repeat after a failure finds only what is still left there. The
    // Ar*.tth files are deleted, not moved, and only after the banks and the catalogue have been
    // moved.
    ProcTrace trace("MoveBanksIntoDrillDB");
    QDir program(ProgramFolder());
    MakeFolder(gPaths.DrillDBDir);
    for (const QString& bank : program.entryList({"PFDB*"}, QDir::Dirs | QDir::NoDotAndDotDot))
        MoveEntry(program.filePath(bank), gPaths.DrillDBDir + "/" + bank);
    const QString catalogue = PathNoCase(program.path(), "PFDBAll.tth");
    if (QFileInfo::exists(catalogue)) MoveEntry(catalogue, gPaths.DrillDBDir + "/PFDBAll.tth");
    for (const QString& work : program.entryList({"Ar*.tth"}, QDir::Files))
        if (!RemoveFile(program.filePath(work))) throw RunTimeError::PermissionDenied(program.filePath(work));
}

// Makes sure both folders exist, then sets the three last-used folders. An Export folder in the
// program folder is taken over only when exportDir does not exist yet; otherwise it stays where it
// is.
void SetUpExportFolders(const QString& exportDir, const QString& imagesDir, PrefsFill fill) {
    ProcTrace trace("SetUpExportFolders");
    if (!QFileInfo(exportDir).isDir()) {
        const QString oldExport = ProgramFolder() + "/Export";
        if (QFileInfo(oldExport).isDir()) {
            CopyFolder(oldExport, exportDir);  // raises on failure, so the old folder stays
            RemoveFolder(oldExport);
        } else {
            MakeFolder(exportDir);
        }
    }
    if (!QFileInfo(imagesDir).isDir()) MakeFolder(imagesDir);
    // Returns before the assignments and saves below, which would overwrite choices already
    // stored. Here the folders are only handed over as fallbacks.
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

}  // namespace

// Needs the language set first, since it selects the names. In English the tutorial row gives the
// program folder plus "/PFtut_En.ptu"; the "HD.tth" row has no English name and uses the same one
// in both languages; "RinkColor.bmp" stays without a folder.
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

// Takes the newer of the machine's and the user's record: 4.0 and 4.2 give 4.2. The result is 0
// only if neither key holds a version, which FirstRun and UpgradeOlderInstallation treat as a
// first start.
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

// Returns whether the start may go on, not whether this is a first run: an installation that has
// run before returns true at once. False, after the message, makes the start end with
// NotInstalled.
bool FirstRun() {
    if (gLastRunVersion != 0) return true;
    int16_t admin = 0;
    CheckAdmin(admin);
    if (admin != 0) {
        // What was stored before the first start (a language set beforehand) stays.
        GenUserPrefs(PrefsFill::OnlyMissing);
        // Only receives the value; nothing reads it afterwards, as gLanguage was already set by
        // SetLanguage.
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

// Must run before UpgradeOlderInstallation, which builds the export, images and logos folders from
// DocumentsDir.
void FindSpecialFolders() {
    gPaths.DesktopDir.clear();
    gPaths.DesktopDir = DesktopFolder();
    SplashCaption("desktop done");
    gPaths.DocumentsDir.clear();
    gPaths.DocumentsDir = DocumentsFolder();
    SplashCaption("documents done");
}

// Brings the data of version v up to date, where v is 0 at a first start. A failed step does not
// stop the later ones, but it makes the result false. The caller then leaves LastRun unwritten and
// the next start runs the steps again, so each must cope with work already done, as the folder
// checks do.
bool UpgradeOlderInstallation(float v) {
    ProcTrace trace("UpgradeOlderInstallation");
    bool ok = true;
    // The work stands before ok in the condition: the other way round, one failure would
    // short-circuit and skip every later step.
    const auto step = [&ok](const std::function<void()>& work) { ok = GuardedStep(work) && ok; };
    const QString exportDir = gPaths.DocumentsDir + "/Puckforge Export";
    const QString imagesDir = gPaths.DocumentsDir + "/Puckforge Images";
    const QString logosDir = gPaths.DocumentsDir + "/Puckforge Logos";
    // 3.5 converts the old banks and 4.0 moves them into DrillDB; 0 and 4.1 do neither. The
    // equality test works because 4.0 is exact as a float.
    if (v > 2.0f && v < 3.9f) step([] { ConvertDBtoV4(OldBankSource::ProgramFile, true, true); });
    else if (v == 4.0f) step(MoveBanksIntoDrillDB);
    SplashCaption("DB done");
    if (v < 4.02f) {
        SplashCaption("last run:" + PlainSingle(v));
        // An older version's folders are replaced; a first start keeps what was set beforehand.
        const PrefsFill fill = v == 0 ? PrefsFill::OnlyMissing : PrefsFill::All;
        step([&] { SetUpExportFolders(exportDir, imagesDir, fill); });
    } else {
        // Separate steps, so that a failure with one folder or preference does not keep the others
        // from being handled.
        step([&] {
            if (!QFileInfo(imagesDir).isDir()) MakeFolder(imagesDir);
        });
        step([&] { GetOnePrefStr("LastUsedExpDir", gLastUsedExpDir, exportDir); });
        step([&] { GetOnePrefStr("LastUsedImpDir", gLastUsedImpDir, exportDir); });
        step([&] { GetOnePrefStr("LastUsedImageDir", gLastUsedImageDir, imagesDir); });
    }
    SplashCaption("last run done");
    // The f suffix matters: a stored "4.2" becomes about 4.1999998 as a float, which is below the
    // double 4.2 and would count as older. Against 4.2f it is equal, so the block is skipped.
    if (v < 4.2f)
        step([&] {
            if (!QFileInfo(logosDir).isDir()) MakeFolder(logosDir);
        });
    step([&] { GetOnePrefStr("LastUsedLogoDir", gLastUsedLogoDir, logosDir); });
    SplashCaption("logo dir done");
    return ok;
}

// ReadLastRunVersion takes the larger of the two, so either record is enough for the next start to
// know this version.
void WriteLastRun() {
    WriteProductValue(kUserProductKey, "LastRun", kProgramVersion);
    WriteProductValue(kMachineProductKey, "LastRun", kProgramVersion);
}

}  // namespace pf
