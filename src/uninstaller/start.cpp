#include "uninstaller/start.h"

#include "uninstaller/installation.h"
#include "uninstaller/uninstall_form.h"
#include "uninstaller/uninstall_registry.h"

#include <QMessageBox>
#include <QProcess>

namespace pf::uninstall {

namespace {

const char* const kErrorTitle = "Erreur de désinstallation";
const char* const kDoneTitle = "Désinstallation de Puckforge - Étape 2 de 2";

RunOutcome Removal(const QString& installDir, const QString& prefix) {
#ifdef Q_OS_WIN
    // The installer, in removal mode, with its own window; the run does not wait.
    Q_UNUSED(prefix);
    QProcess::startDetached(installDir + "\\setup\\setup.exe", {"/u"});
    return RunOutcome::InstallerStarted;
#else
    Q_UNUSED(installDir);
    const RemovalResult result = RemoveInstalledFiles(prefix);
    if (result.failed.isEmpty()) {
        ShowMessage(QString::fromUtf8("Puckforge a été supprimé de cet ordinateur.\r\nVos exercices et vos séances "
                                      "restent dans le dossier ") +
                        ProgramFolder() + ".",
                    QString::fromUtf8(kDoneTitle));
        return RunOutcome::Removed;
    }
    ShowMessage(QString::fromUtf8("Ces fichiers n'ont pas pu être supprimés (droits insuffisants?) :\r\n") +
                    result.failed.mid(0, 10).join("\r\n"),
                QString::fromUtf8(kErrorTitle));
    return RunOutcome::RemovedInPart;
#endif
}

}  // namespace

void ShowMessage(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.setObjectName("UninstallMessage");
    box.exec();
}

RunReport Start(const QString& prefix) {
    RunReport report;
    DebugForm debug;
    const auto finish = [&](RunOutcome outcome) {
        report.outcome = outcome;
        report.debugText = debug.Text();
        return report;
    };
    if (!CheckAdmin()) {
        ShowMessage(QString::fromUtf8("L'utilisateur doit avoir les droits d'administrateur pour être en mesure de "
                                      "désinstaller le logiciel."),
                    QString::fromUtf8(kErrorTitle));
        return finish(RunOutcome::NoRights);
    }
    debug.AddMark("1");
    gRegKey = kMachineProductKey;
    gRegValueName = "InstallDir";
    const bool read = RegRetrieve() == "OK";
    const QString installDir = gRegValue;
    for (const char* mark : {"2", "3", "4"}) debug.AddMark(mark);
    // Nothing is started for a folder that is not there or holds no program.
    const QString problem = CheckInstallation(installDir, read, prefix);
    if (!problem.isEmpty()) {
        ShowMessage(problem, QString::fromUtf8(kErrorTitle));
        return finish(RunOutcome::NotInstalled);
    }
    QString cancelFlag = "-";
    Form1 confirmation(cancelFlag);
    confirmation.exec();
    if (cancelFlag == "Cancel") return finish(RunOutcome::Cancelled);
    return finish(Removal(installDir, prefix));
}

}  // namespace pf::uninstall
