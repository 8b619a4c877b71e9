#pragma once
// Start-up: the fixed sequence that runs once, before the event loop, from the
// single-instance test to the first piece of work.
#include <QString>
#include <QStringList>

namespace pf {

enum class StartOutcome {
    Running,       // the main window is up; the event loop runs the program
    HandedOver,    // another instance runs: the command line went to it
    NotInstalled,  // first run without the right to install
    Ended,         // the user chose to end the program while it started
    LibraryInUse,  // another user's running program uses the program folder's library
};

// The program's entry point after the application object exists.
StartOutcome Main(const QStringList& arguments);
// Creates the application, installs the program folder, runs Main and the loop.
int RunProgram(int argc, char* argv[]);

// Steps of the sequence, in their order; tests drive them one by one.
void CreateGlobalTables();
void ReadCommandLine(const QStringList& arguments);
// The file handed to the program, in double quotes, or "".
const QString& CommandLine();
bool HandOffToRunningInstance();  // true when another instance took the command line
void SetLanguage();
void SetPathsAndLabels();
// The file-kind labels of the file lists, in the current language.
void SetFileKindLabels();
void SetDrawingStartValues();
void ReadLastRunVersion();
// The removal command the uninstall entry names: the uninstaller of this
// installation.
QString UninstallerPath(const QString& installDir);
void WriteUninstallEntry();
bool FirstRun();                  // false when the program must end
void FindSpecialFolders();
// Brings data of the previous version v up to date; true when every step succeeded.
bool UpgradeOlderInstallation(float v);
void WriteLastRun();

class MainForm;
// What start-up does with the start-up chooser's choice (1..6).
void StartChoice(MainForm& form, int16_t choice);

class frmSplash;
// The splash while it is up (it stays up in the diagnostic mode), else nullptr.
frmSplash* CurrentSplash();

// Seconds on the timed waits' clock, the base of the splash timing.
double ClockSeconds();
// Processes events until `seconds` have passed since gWaitStart.
void WaitSinceStart(double seconds);

}  // namespace pf
