#pragma once
// The uninstaller's run: the installation found from its own place, the
// administrator test, the checks of the installation, the confirmation and
// the removal.
#include <QString>

namespace pf::uninstall {

enum class RunOutcome { NoRights, NotInstalled, Cancelled, Removed, RemovedInPart, InstallerStarted };

struct RunReport {
    RunOutcome outcome = RunOutcome::Cancelled;
    QString debugText;  // the debug window's marks
};

// `ownPrefix` is the folder above the uninstaller's own bin folder
// (FindInstallation says which installation is removed).
RunReport Start(const QString& ownPrefix);

// Message boxes of the run: French texts, an OK button, no icon.
void ShowMessage(const QString& text, const QString& title);

}  // namespace pf::uninstall
