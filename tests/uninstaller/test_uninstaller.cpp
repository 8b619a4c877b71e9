// The uninstaller: its own settings reader and administrator test over the
// program's store, the confirmation window, the checks made before anything
// is started, and a removal that deletes the installed files and nothing else.
#include "uninstaller/installation.h"
#include "uninstaller/start.h"
#include "uninstaller/uninstall_form.h"
#include "uninstaller/uninstall_registry.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

using namespace pf::uninstall;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

bool Exists(const QString& path) { return QFileInfo::exists(path); }

// The machine-wide store as the program writes it (backslashes and quotes
// escaped in the quoted texts).
void WriteStore(const QString& programFolder, const QString& installDir, bool withProductKey = true) {
    QByteArray text = "[Software]\r\n";
    QString quoted = installDir;
    quoted.replace("\\", "\\\\").replace("\"", "\\\"");
    if (withProductKey)
        text += "[Software\\Puckforge]\r\n\"InstallDir\"=\"" + quoted.toUtf8() + "\"\r\n\"ProductName\"=\"Puckforge\"\r\n";
    WriteFile(programFolder + "/HKEY_LOCAL_MACHINE.reg", text);
}

// An installation under `prefix` as the install step leaves it.
void Install(const QString& prefix, const QStringList& extraLines = {}) {
    const QStringList files = {"bin/puckforge", "bin/puckforge-uninstall", "share/puckforge/data/TIPOFDAY.TXT",
                               "share/puckforge/data/Templates/Patron.pft"};
    for (const QString& f : files) WriteFile(prefix + "/" + f, "x");
    WriteFile(prefix + "/share/puckforge/install_manifest.txt",
              ((files + extraLines).join("\n") + "\nshare/puckforge/install_manifest.txt\n").toUtf8());
}

// Answers every modal window of a run: message boxes with OK, the
// confirmation with the given key; notes what was shown.
class Answers : public QObject {
public:
    QStringList shown;
    // The key pressed in the uninstaller's window where its focus is, or on
    // the button `focusOn` after Tab has reached it.
    explicit Answers(Qt::Key confirmKey, const QString& focusOn = QString()) : focusOn_(focusOn) {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this, confirmKey] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown << box->windowTitle() + ": " + box->text();
                QCOMPARE(box->icon(), QMessageBox::NoIcon);
                box->button(QMessageBox::Ok)->click();
            } else if (modal->objectName() == "Form1") {
                shown << "Form1";
                // Tab to the button named, as a user does, before the key.
                for (int k = 0; k < 6 && !focusOn_.isEmpty(); ++k) {
                    QWidget* focus = QApplication::focusWidget();
                    if (focus && focus->objectName() == focusOn_) break;
                    QTest::keyClick(focus ? focus : modal, Qt::Key_Tab);
                }
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus && focus->window() == modal ? focus : modal, confirmKey);
            }
        });
        timer_.start();
    }

private:
    QString focusOn_;
    QTimer timer_;
};

}  // namespace

class TestUninstaller : public QObject {
    Q_OBJECT
private slots:
    void init() {
        root_ = std::make_unique<QTemporaryDir>();
        program_ = root_->path() + "/program";
        prefix_ = root_->path() + "/usr";
        SetProgramFolder(program_);
    }
    void cleanup() {
        SetProgramFolder(QString());
        root_.reset();
    }

    // The program's store, read and written by the uninstaller's own copy.
    void settingsStore() {
        WriteStore(program_, "C:\\Programs\\X");
        const auto reading = [](const QString& key, const QString& name) {
            const pf::RegReading read = RegRetrieve(key, name);
            return read.status + ": " + read.value;
        };
        QCOMPARE(reading(kMachineProductKey, "InstallDir"), QString("OK: C:\\Programs\\X"));
        QCOMPARE(reading(kMachineProductKey, "Nothing"), QString("Error 3: -"));
        QCOMPARE(reading("HKEY_LOCAL_MACHINE\\Software\\Autre\\", "Nothing"), QString("Error 1: -"));
        QCOMPARE(reading("HKEY_CURRENT_USER\\Software\\Puckforge\\", "Nothing"), QString("Error 1: -"));
        QVERIFY(CheckAdmin());
        QCOMPARE(reading(kMachineProductKey, "TestItem"), QString("OK: 55"));
        QCOMPARE(reading(kMachineProductKey, "InstallDir"), QString("OK: C:\\Programs\\X"));  // the other values kept
    }

    // A write removes what writes killed before their end left beside the
    // store, and keeps the store's permissions.
    void writeRemovesLeftoversOfKilledWrites() {
        WriteStore(program_, "C:\\Programs\\X");
        const QString store = program_ + "/HKEY_LOCAL_MACHINE.reg";
        QFile::setPermissions(store, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                         QFileDevice::ReadOther);
        for (const char* name : {".HKEY_LOCAL_MACHINE.reg.pf-save-a1B2c3", "HKEY_LOCAL_MACHINE.reg.new4242"})
            WriteFile(program_ + "/" + name, "[Software]\r\n");
        WriteFile(program_ + "/HKEY_CURRENT_USER.reg.new4242", "kept: not this store's");
        WriteFile(program_ + "/HKEY_LOCAL_MACHINE.reg.backup", "kept: the user's own copy");
        QVERIFY(CheckAdmin());
        QCOMPARE(QDir(program_).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"HKEY_CURRENT_USER.reg.new4242", "HKEY_LOCAL_MACHINE.reg", "HKEY_LOCAL_MACHINE.reg.backup"}));
        QVERIFY(QFileInfo(store).permissions() & QFileDevice::ReadOther);
    }

    // A write never creates a key: without the product key there are no rights.
    void noProductKeyNoRights() {
        WriteStore(program_, QString(), false);
        QVERIFY(!CheckAdmin());
    }

    void installerCommand() {
        QCOMPARE(InstallerCommand("C:\\Programs\\X"), QString("C:\\Programs\\X\\setup\\setup.exe  /u"));
    }

    void confirmationWindow() {
        QString flag = "-";
        Form1 form(flag);
        QCOMPARE(form.windowTitle(), QString::fromUtf8("Désinstallation de Puckforge - Étape 1 de 2"));
        QCOMPARE(form.UnInstall->text(), QString::fromUtf8("DÉSINSTALLER"));
        QCOMPARE(form.Cancel->text(), QString("Annuler"));
        QVERIFY(form.UnInstall->isDefault());
        QVERIFY(form.UnInstall->font().bold() && form.UnInstall->font().underline());
        const QString text = form.TextArea->toPlainText();
        QVERIFY(text.startsWith(QString::fromUtf8("Cliquez Désinstaller si vous êtes certain")));
        QVERIFY(ConfirmationText().contains(QString::fromUtf8("sinon cliquez Annuler.\r\n\r\nNotez bien : ")));
        QVERIFY(text.endsWith(QString::fromUtf8("après la nouvelle installation terminée.")));
        QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
        QTest::keyClick(&form, Qt::Key_Escape);
        QCOMPARE(flag, QString("Cancel"));
    }

    // Only lines that name a place under the prefix count.
    void manifestLines() {
        WriteFile(prefix_ + "/share/puckforge/install_manifest.txt",
                  "bin/puckforge\n\n../outside.txt\n/etc/passwd\nshare/../../x\n~/y\nbin/puckforge\r\nshare/a b.txt\n");
        const QStringList expected = {prefix_ + "/bin/puckforge", prefix_ + "/share/a b.txt"};
        QCOMPARE(ManifestFiles(prefix_), expected);
        QVERIFY(ManifestFiles(root_->path() + "/none").isEmpty());
    }

    // Nothing starts for an installation that holds no program of its own.
    void checksBeforeAnything() {
        QDir().mkpath(prefix_);
        QVERIFY(CheckInstallation(prefix_).startsWith(
            QString::fromUtf8("Le programme de Puckforge est introuvable dans cette installation : ")));
        WriteFile(prefix_ + "/share/puckforge/install_manifest.txt", "share/puckforge/data/x\n");
        WriteFile(prefix_ + "/bin/puckforge", "x");
        QVERIFY(!CheckInstallation(prefix_).isEmpty());  // not a file of this installation
        Install(prefix_);
        QCOMPARE(CheckInstallation(prefix_), QString());
    }

    // The installed files go, the manifest last; the folders of the share
    // folder left empty go; a file of the user and anything outside stay.
    void removalDeletesTheInstalledFilesOnly() {
        WriteFile(root_->path() + "/outside.txt", "keep");
        WriteFile(prefix_ + "/share/puckforge/data/user.txt", "mine");
        WriteFile(prefix_ + "/bin/other-program", "keep");
        QFile::link(root_->path() + "/outside.txt", prefix_ + "/share/puckforge/data/link");
        Install(prefix_, {"../outside.txt", "bin", "share/puckforge/data/link"});
        const RemovalResult result = RemoveInstalledFiles(prefix_);
        QCOMPARE(result.failed, QStringList{});
        QCOMPARE(result.removed, 6);
        for (const char* gone : {"bin/puckforge", "bin/puckforge-uninstall", "share/puckforge/data/TIPOFDAY.TXT",
                                 "share/puckforge/data/Templates", "share/puckforge/install_manifest.txt",
                                 "share/puckforge/data/link"})
            QVERIFY2(!Exists(prefix_ + "/" + gone), gone);
        QVERIFY(Exists(prefix_ + "/share/puckforge/data/user.txt"));
        QVERIFY(Exists(prefix_ + "/bin/other-program"));
        QCOMPARE(QFile(root_->path() + "/outside.txt").size(), qint64(4));
        // Run again: nothing left to do, nothing else touched.
        QCOMPARE(RemoveInstalledFiles(prefix_).removed, 0);
    }

    // A folder of the installation that is a link to a folder elsewhere
    // (share/puckforge/data/docs -> outside): the manifest line through it is
    // not the installation's, and what it names outside stays.
    void linkedFolderLeadsNowhereOutside() {
        WriteFile(root_->path() + "/elsewhere/passwd", "keep");
        Install(prefix_, {"share/puckforge/data/docs/passwd"});
        QVERIFY(QFile::link(root_->path() + "/elsewhere", prefix_ + "/share/puckforge/data/docs"));
        const RemovalResult result = RemoveInstalledFiles(prefix_);
        QCOMPARE(result.failed, QStringList{prefix_ + "/share/puckforge/data/docs/passwd"});
        QCOMPARE(result.removed, 5);
        QCOMPARE(QFile(root_->path() + "/elsewhere/passwd").size(), qint64(4));
        QVERIFY(!Exists(prefix_ + "/bin/puckforge"));
    }

    // Without the right to remove the installed files (a folder of the
    // installation the user may not change, as one owned by root for anyone
    // else) only the message is shown: no confirmation, nothing removed. The
    // folders' own rights decide, as for their owner: a read-only folder
    // stands for a folder of another user.
    void runWithoutRights_data() {
        QTest::addColumn<QString>("readOnly");  // under the prefix; empty: none
        QTest::newRow("program folder") << "bin";
        QTest::newRow("templates folder") << "share/puckforge/data/Templates";
        QTest::newRow("folder of the share folder") << "share";  // share/puckforge goes once empty
        QTest::newRow("none") << "";
    }
    void runWithoutRights() {
        QFETCH(QString, readOnly);
        WriteStore(program_, program_);
        Install(prefix_);
        SetFolderAccess([](const QString& folder) {
            const QFileInfo info(folder);
            return info.isDir() && (info.permissions() & QFileDevice::WriteOwner) &&
                   (info.permissions() & QFileDevice::ExeOwner);
        });
        const QString folder = prefix_ + "/" + readOnly;
        const auto writable = QFile::permissions(folder);
        if (!readOnly.isEmpty()) QVERIFY(QFile::setPermissions(folder, writable & ~QFileDevice::WriteOwner & ~QFileDevice::WriteUser));
        Answers answers(Qt::Key_Escape);
        const RunReport report = Start(prefix_);
        QFile::setPermissions(folder, writable);
        SetFolderAccess(nullptr);
        if (readOnly.isEmpty()) {
            QCOMPARE(report.outcome, RunOutcome::Cancelled);
            QCOMPARE(answers.shown, QStringList{"Form1"});
            return;
        }
        QCOMPARE(report.outcome, RunOutcome::NoRights);
        QCOMPARE(answers.shown, QStringList{QString::fromUtf8(
                                    "Erreur de désinstallation: L'utilisateur doit avoir les droits d'administrateur "
                                    "pour être en mesure de désinstaller le logiciel.")});
        QCOMPARE(report.debugText, QString("*"));
        QVERIFY(Exists(prefix_ + "/bin/puckforge"));
        QVERIFY(Exists(prefix_ + "/share/puckforge/data/Templates/Patron.pft"));
    }

    // The system's own rule, for a user who is not the installation's owner:
    // run as another user where the test may make one (as root), else over
    // read-only folders of the test's own.
    void systemRuleForAnotherUser() {
        Install(prefix_);
        if (geteuid() != 0) {
            QVERIFY(FoldersBarringRemoval(prefix_).isEmpty());
            QVERIFY(QFile::setPermissions(prefix_ + "/bin", QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            QCOMPARE(FoldersBarringRemoval(prefix_), QStringList{prefix_ + "/bin"});
            QFile::setPermissions(prefix_ + "/bin", QFile::permissions(prefix_) | QFileDevice::WriteOwner);
            return;
        }
        // The folders of a root installation, as the user nobody finds them.
        QVERIFY(QFile::setPermissions(root_->path(), QFile::permissions(root_->path()) | QFileDevice::ReadOther |
                                                         QFileDevice::ExeOther));
        const auto barringAsNobody = [this] {
            const pid_t child = fork();
            if (child == 0) {
                if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
                _exit(std::min<int>(int(FoldersBarringRemoval(prefix_).size()), 99));
            }
            int status = 0;
            waitpid(child, &status, 0);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        };
        QVERIFY(FoldersBarringRemoval(prefix_).isEmpty());  // root may
        QCOMPARE(barringAsNobody(), 5);  // bin, share, share/puckforge, its data and templates folders
        // Given to nobody, the installation is nobody's to remove.
        QDirIterator it(prefix_, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QCOMPARE(chown(QFile::encodeName(prefix_).constData(), 65534, 65534), 0);
        while (it.hasNext()) QCOMPARE(chown(QFile::encodeName(it.next()).constData(), 65534, 65534), 0);
        QCOMPARE(barringAsNobody(), 0);
    }

    // The installation removed is the one the uninstaller sits in, found by
    // its manifest; the settings' installation folder counts only where it
    // holds a manifest (the program keeps its data folder under that name).
    void findsItsInstallation_data() {
        QTest::addColumn<bool>("inAnInstallation");  // a manifest under the uninstaller's own prefix
        QTest::addColumn<QString>("settings");        // what InstallDir names: "", "data folder", "other"
        QTest::addColumn<QString>("removed");         // "own", "other" or "" (nothing)
        QTest::newRow("own place, no settings") << true << "" << "own";
        QTest::newRow("own place, settings name the data folder") << true << "data folder" << "own";
        QTest::newRow("own place, settings name another installation") << true << "other" << "own";
        QTest::newRow("no installation, settings name the data folder") << false << "data folder" << "";
        QTest::newRow("no installation, no settings") << false << "" << "";
        QTest::newRow("no installation, settings name an installation") << false << "other" << "other";
    }
    void findsItsInstallation() {
        QFETCH(bool, inAnInstallation);
        QFETCH(QString, settings);
        QFETCH(QString, removed);
        const QString other = root_->path() + "/opt";
        Install(other);
        if (inAnInstallation) Install(prefix_);
        else QDir().mkpath(prefix_ + "/bin");  // a build folder, say
        WriteFile(program_ + "/DrillDB/PFDB1Fld/PFDR1.tth", "drill");
        if (settings == "data folder") WriteStore(program_, program_);
        if (settings == "other") WriteStore(program_, other);
        Answers answers(Qt::Key_Return);
        const RunReport report = Start(prefix_);
        QCOMPARE(report.debugText, QString("*1\r\n2\r\n3\r\n4\r\n"));
        QCOMPARE(Exists(prefix_ + "/bin/puckforge"), inAnInstallation && removed != "own");
        QCOMPARE(Exists(other + "/bin/puckforge"), removed != "other");
        QVERIFY(Exists(program_ + "/DrillDB/PFDB1Fld/PFDR1.tth"));
        if (!removed.isEmpty()) {
            QCOMPARE(report.outcome, RunOutcome::Removed);
            QCOMPARE(answers.shown.value(0), QString("Form1"));
            return;
        }
        QCOMPARE(report.outcome, RunOutcome::NotInstalled);
        QString where = QString::fromUtf8("aucune installation dans ") + prefix_;
        if (!settings.isEmpty()) where += QString::fromUtf8(" ni dans ") + program_;
        QCOMPARE(answers.shown,
                 QStringList{QString::fromUtf8("Erreur de désinstallation: Le dossier d'installation de Puckforge est "
                                               "introuvable : ") +
                             where + QString::fromUtf8(".\r\nLa désinstallation n'a pas été faite.")});
    }

    void escapeCancels() {
        WriteStore(program_, program_);
        Install(prefix_);
        Answers answers(Qt::Key_Escape);
        const RunReport report = Start(prefix_);
        QCOMPARE(report.outcome, RunOutcome::Cancelled);
        QCOMPARE(answers.shown, QStringList{"Form1"});
        QCOMPARE(report.debugText, QString("*1\r\n2\r\n3\r\n4\r\n"));
        QVERIFY(Exists(prefix_ + "/bin/puckforge"));
        QVERIFY(Exists(prefix_ + "/share/puckforge/install_manifest.txt"));
    }

    // Enter on Cancel, reached by Tab, cancels: the installation stays.
    void enterOnCancelCancels() {
        WriteStore(program_, program_);
        Install(prefix_);
        Answers answers(Qt::Key_Return, "Cancel");
        const RunReport report = Start(prefix_);
        QCOMPARE(report.outcome, RunOutcome::Cancelled);
        QCOMPARE(answers.shown, QStringList{"Form1"});
        QVERIFY(Exists(prefix_ + "/bin/puckforge"));
    }

    // Enter removes the installation; the user's data stay where they are.
    void enterRemoves() {
        WriteStore(program_, program_);
        WriteFile(program_ + "/DrillDB/PFDB1Fld/PFDR1.tth", "drill");
        Install(prefix_);
        Answers answers(Qt::Key_Return);
        const RunReport report = Start(prefix_);
        QCOMPARE(report.outcome, RunOutcome::Removed);
        QCOMPARE(answers.shown.size(), 2);
        QCOMPARE(answers.shown[0], QString("Form1"));
        QCOMPARE(answers.shown[1], QString::fromUtf8("Désinstallation de Puckforge - Étape 2 de 2: Puckforge a été "
                                                     "supprimé de cet ordinateur.\r\nVos exercices et vos séances "
                                                     "restent dans le dossier ") +
                                       program_ + ".");
        QVERIFY(!Exists(prefix_ + "/bin/puckforge"));
        QVERIFY(!Exists(prefix_ + "/share/puckforge"));
        QVERIFY(Exists(program_ + "/DrillDB/PFDB1Fld/PFDR1.tth"));
        QVERIFY(Exists(program_ + "/HKEY_LOCAL_MACHINE.reg"));
    }

    // An installation as `cmake --install` makes it, on a computer where the
    // program never ran (no settings at all, as for an administrator): the
    // uninstaller in its bin folder finds it and removes every file installed.
    void removesAnInstallationMadeByCmake() {
        const QString installed = root_->path() + "/prefix";
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(PUCKFORGE_CMAKE_COMMAND, {"--install", PUCKFORGE_BUILD_DIR, "--prefix", installed});
        QVERIFY(cmake.waitForFinished(120000));
        QVERIFY2(cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0, cmake.readAll().constData());
        const QStringList files = ManifestFiles(installed);
        QVERIFY(files.contains(installed + "/bin/puckforge"));
        QVERIFY(files.contains(installed + "/bin/puckforge-uninstall"));
        QVERIFY(!Exists(program_));
        Answers answers(Qt::Key_Return);
        // Where the installed uninstaller's main looks.
        const RunReport report = Start(QDir::cleanPath(installed + "/bin/.."));
        QCOMPARE(report.outcome, RunOutcome::Removed);
        QCOMPARE(answers.shown.value(0), QString("Form1"));
        // No folder of drills is named: this user has none.
        QCOMPARE(answers.shown.value(1), QString::fromUtf8("Désinstallation de Puckforge - Étape 2 de 2: Puckforge a "
                                                           "été supprimé de cet ordinateur.\r\nLes exercices et les "
                                                           "séances de chaque utilisateur restent dans son propre "
                                                           "dossier."));
        QVERIFY(!Exists(program_));
        for (const QString& file : files) QVERIFY2(!Exists(file), qPrintable(file));
        QVERIFY(!Exists(installed + "/share/puckforge"));
    }

private:
    std::unique_ptr<QTemporaryDir> root_;
    QString program_;  // the program folder with the settings store
    QString prefix_;   // the installation
};

QTEST_MAIN(TestUninstaller)
#include "test_uninstaller.moc"
