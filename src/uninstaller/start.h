#pragma once
// The uninstaller's run: the administrator test, the installation folder from
// the settings, the checks of the installation, the confirmation and the
// removal.
#include <QString>

namespace pf::uninstall {

enum class RunOutcome { NoRights, NotInstalled, Cancelled, Removed, RemovedInPart, InstallerStarted };

struct RunReport {
    RunOutcome outcome = RunOutcome::Cancelled;
    QString debugText;  // the debug window's marks
};

// `prefix` is the installation this uninstaller belongs to (the folder above
// its bin folder).
RunReport Start(const QString& prefix);

// Message boxes of the run: French texts, an OK button, no icon.
void ShowMessage(const QString& text, const QString& title);

}  // namespace pf::uninstall
