#include "uninstaller/start.h"

#include "uninstaller/installation.h"
#include "uninstaller/uninstall_form.h"
#include "uninstaller/uninstall_registry.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

namespace pf::uninstall {

namespace {

const char* const kErrorTitle = "Erreur de désinstallation";
const char* const kDoneTitle = "Désinstallation de Puckforge - Étape 2 de 2";

#ifndef Q_OS_WIN
// The user's drills and practices stay in the program folder. A user who never
// started the program (an administrator removing it for everyone) has none:
// the others' stay in their own folders.
QString RemovedMessage() {
    const QString removed = QString::fromUtf8("Puckforge a été supprimé de cet ordinateur.\r\n");
    const QString folder = ProgramFolder();
    if (QFileInfo(folder).isDir())
        return removed + QString::fromUtf8("Vos exercices et vos séances restent dans le dossier ") + folder + ".";
    return removed + QString::fromUtf8("Les exercices et les séances de chaque utilisateur restent dans son propre "
                                       "dossier.");
}
#endif

// `installation`: on Windows the installation folder, elsewhere the prefix.
RunOutcome Removal(const QString& installation) {
#ifdef Q_OS_WIN
    // The installer, in removal mode, with its own window; the run does not wait.
    QProcess::startDetached(installation + "\\setup\\setup.exe", {"/u"});
    return RunOutcome::InstallerStarted;
#else
    const RemovalResult result = RemoveInstalledFiles(installation);
    if (result.failed.isEmpty()) {
        ShowMessage(RemovedMessage(), QString::fromUtf8(kDoneTitle));
        return RunOutcome::Removed;
    }
    ShowMessage(QString::fromUtf8("Ces fichiers n'ont pas pu être supprimés (droits insuffisants?) :\r\n") +
                    result.failed.mid(0, 10).join("\r\n"),
                QString::fromUtf8(kErrorTitle));
    return RunOutcome::RemovedInPart;
#endif
}

// The administrator rights the removal needs. On Windows: the right to write
// the machine-wide settings. Elsewhere the removal deletes the installed
// files itself, so the rights are those over the folders holding them; the
// settings the uninstaller could write are the user's own.
bool HasRemovalRights(const QString& prefix) {
#ifdef Q_OS_WIN
    Q_UNUSED(prefix);
    return CheckAdmin();
#else
    return FoldersBarringRemoval(prefix).isEmpty();
#endif
}

}  // namespace

void ShowMessage(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.setObjectName("UninstallMessage");
    box.exec();
}

RunReport Start(const QString& ownPrefix) {
    RunReport report;
    DebugForm debug;
    const auto finish = [&](RunOutcome outcome) {
        report.outcome = outcome;
        report.debugText = debug.Text();
        return report;
    };
    // Found before anything is shown: the rights are those over this installation.
    const RegReading install = RegRetrieve(kMachineProductKey, "InstallDir");
    const QString prefix = FindInstallation(ownPrefix, install.value, install.ok());
    if (!HasRemovalRights(prefix.isEmpty() ? ownPrefix : prefix)) {
        ShowMessage(QString::fromUtf8("L'utilisateur doit avoir les droits d'administrateur pour être en mesure de "
                                      "désinstaller le logiciel."),
                    QString::fromUtf8(kErrorTitle));
        return finish(RunOutcome::NoRights);
    }
    for (const char* mark : {"1", "2", "3", "4"}) debug.AddMark(mark);
    // Nothing is started for an installation that is not there or holds no program.
    const QString problem =
        prefix.isEmpty() ? NotFoundMessage(ownPrefix, install.value, install.ok()) : CheckInstallation(prefix);
    if (!problem.isEmpty()) {
        ShowMessage(problem, QString::fromUtf8(kErrorTitle));
        return finish(RunOutcome::NotInstalled);
    }
    QString cancelFlag = "-";
    Form1 confirmation(cancelFlag);
    confirmation.exec();
    if (cancelFlag == "Cancel") return finish(RunOutcome::Cancelled);
    return finish(Removal(prefix));
}

}  // namespace pf::uninstall
