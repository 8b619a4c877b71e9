// Start-up: command line, hand-off to a running instance, start values, first
// run, upgrade of older installations, and whole starts.
#include "banks/all_banks_catalogue.h"
#include "banks/bank_operations.h"
#include "core/edit_state.h"
#include "exchange/backup_archive.h"
#include "exchange/restore_commit.h"
#include "platform/progress_window.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/globals.h"
#include "core/busy.h"
#include "core/language.h"
#include "core/program_files.h"
#include "render/line_state.h"
#include "sheet/text_format_panel.h"
#include "model/preference_store.h"
#include "startup/splash.h"
#include "startup/startup.h"
#include "app/user_prefs.h"
#include "mainwindow/main_form.h"
#include "platform/picture_box.h"
#include "model/drill_store.h"
#include "model/drill_sequences.h"
#include "model/bank_tables.h"
#include "model/number_text.h"
#include "model/user_pref_values.h"
#include "core/main_window_state.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/single_instance.h"
#include "drills/drill_template.h"
#include "exchange/exchange_archive.h"
#include "model/drill_text.h"
#include "edit_state_names.h"
#include "test_support.h"
#include "tutorial_gate_fixture.h"
#include "window_clicks.h"
#include "repeated_starts.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace pf;

namespace {

QString Read(const QString& key, const QString& name) {
    const RegReading read = RegRetrieve(key, name);
    return read.ok() ? read.value : QString("<missing>");
}

// Closes every modal window a start opens and keeps their names.
class ModalCloser : public QObject {
public:
    QStringList shown;
    ModalCloser() {
        timer_.setInterval(50);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown << modal->objectName();
                // The start-up chooser is left only by a choice: the last drill template.
                if (auto* choice = modal->findChild<QPushButton*>("DrillLast")) choice->click();
                else modal->close();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Documents and desktop folders of a scratch home, never the user's own.
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toUtf8());
    }
    void init() {
        // The splash's waits move the wait clock on at once.
        SetInstantWaits(true);
        gLanguage = 1;
        gDebugMode = 0;
        ReadCommandLine({});
        gPaths.DocumentsDir = documents_.path();
    }
    void cleanup() {
        SetInstantWaits(false);
        ReleaseInstanceLock();
        ReleaseLibraryLock();
        UnloadMainForm();
        SetErrorReportHandler(nullptr);
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("debugMode");
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("nothing") << QStringList{} << 0 << "";
        QTest::newRow("debug") << QStringList{"debug"} << 1 << "";
        QTest::newRow("Debug is a file") << QStringList{"Debug"} << 0 << "\"Debug\"";
        QTest::newRow("debug and a blank") << QStringList{"debug "} << 0 << "\"debug \"";
        QTest::newRow("a path") << QStringList{"/tmp/Mes drills.pfe"} << 0 << "\"/tmp/Mes drills.pfe\"";
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        ReadCommandLine(arguments);
        QTEST(int(gDebugMode), "debugMode");
        QTEST(CommandLine(), "commandLine");
    }

    void secondStartHandsOver_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("thingToDo");
        QTest::newRow("no argument") << QStringList{} << "WakeUp";
        QTest::newRow("debug") << QStringList{"debug"} << "WakeUp";
        QTest::newRow("a file") << QStringList{"/tmp/a.pfe"} << "\"/tmp/a.pfe\"";
    }
    void secondStartHandsOver() {
        QFETCH(QStringList, arguments);
        test::ScratchStores stores;
        QLockFile running(InstanceLockPath());  // the first instance
        QVERIFY(running.tryLock(0));
        ReadCommandLine(arguments);
        QVERIFY(HandOffToRunningInstance());
        const QString marker = StepMarker();
        QFETCH(QString, thingToDo);
        QCOMPARE(Read(kUserPrefsKey, "ThingToDo"), thingToDo);
        QCOMPARE(marker, "PrevInstance:" + thingToDo);
    }

    void firstInstanceKeepsTheLock() {
        test::ScratchStores stores;
        LockRelease release;
        ReadCommandLine({});
        QVERIFY(!HandOffToRunningInstance());
        QCOMPARE(Read(kUserPrefsKey, "ThingToDo"), QString("<missing>"));
        QLockFile other(InstanceLockPath());
        QVERIFY(!other.tryLock(0));
    }

    void pathsAndLabels_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("drillTemplate");
        QTest::addColumn<QString>("practTemplate");
        QTest::addColumn<QString>("tutorial");
        QTest::addColumn<QString>("practiceLabel");
        QTest::addColumn<QString>("invalidLabel");
        QTest::newRow("French") << 1 << "Patron Exerc #2_Couleur.pft" << "Patron Seance #1_Couleur.pft"
                                << "PFtut_Fr.ptu" << QString::fromUtf8(" Séance   ") << "Non valide";
        QTest::newRow("English") << 2 << "Drill Template #2_Color.pft" << "Pract Templ #1_Color.pft"
                                 << "PFtut_En.ptu" << " Practice " << " Invalid  ";
    }
    void pathsAndLabels() {
        QFETCH(int, language);
        test::ScratchStores stores;
        gLanguage = int16_t(language);
        SetPathsAndLabels();
        QTEST(gPaths.DefDrillTemplate, "drillTemplate");
        QTEST(gPaths.DefPractTemplate, "practTemplate");
        QFETCH(QString, tutorial);
        QCOMPARE(gPaths.TutorialFile, stores.home() + "/" + tutorial);
        QCOMPARE(gPaths.DrillDBDir, stores.home() + "/DrillDB");
        QCOMPARE(gPaths.TemplatesBmpDir, stores.home() + "/Templates/bmp");
        QCOMPARE(gPaths.HDFilePath, stores.home() + "/HD.tth");
        QTEST(gFileLabels.Practice, "practiceLabel");
        QTEST(gFileLabels.Invalid, "invalidLabel");
        for (const QString* label : {&gFileLabels.Drills, &gFileLabels.Practice, &gFileLabels.DrillTempl, &gFileLabels.PractTempl,
                                     &gFileLabels.Backup, &gFileLabels.Collection, &gFileLabels.Invalid})
            QCOMPARE(label->size(), 10);
    }

    void languagePreference_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("qtCancel");  // Qt's own button text follows
        QTest::newRow("missing") << "" << 1 << "Annuler";
        QTest::newRow("English") << "2" << 2 << "Cancel";
        QTest::newRow("French") << "1" << 1 << "Annuler";
        QTest::newRow("anything else") << "7" << 1 << "Annuler";
    }
    void languagePreference() {
        QFETCH(QString, stored);
        test::ScratchStores stores;
        if (!stored.isEmpty()) Write(kUserPrefsKey, "Language", stored);
        SetLanguage();
        QTEST(int(gLanguage), "language");
        QTEST(QCoreApplication::translate("QPlatformTheme", "Cancel"), "qtCancel");
    }

    void drawingStartValues() {
        test::ScratchStores stores;
        SetDrawingStartValues();
        QCOMPARE(gTextColors[15], int32_t(0xFFFF06));
        QCOMPARE(gTextColors[1], int32_t(0));
        QCOMPARE(gTextColors[16], int32_t(0xFFFFFF));
        QCOMPARE(gLineEnds.ArrowAngle, int16_t(18));
        QCOMPARE(gLineEnds.ShotArrowInset, int16_t(16));
        GenUserPrefs();
        ReadUserPrefs();
        QCOMPARE(gLineEnds.ArrowHeadLength, int16_t(8));
        QCOMPARE(gLineEnds.ShotArrowInset, int16_t(16));  // keeps the built-in head length's inset
    }

    void lastRunVersion_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("user");
        QTest::addColumn<float>("version");
        QTest::newRow("never run") << "" << "" << 0.0f;
        QTest::newRow("machine only") << "4.17" << "" << 4.17f;
        QTest::newRow("the larger counts") << "3.5" << "4.0" << 4.0f;
        QTest::newRow("unreadable") << "abc" << "" << 0.0f;
    }
    void lastRunVersion() {
        QFETCH(QString, machine);
        QFETCH(QString, user);
        test::ScratchStores stores;
        RegCreateKey(kUserProductKey);
        if (!machine.isEmpty()) Write(kMachineProductKey, "LastRun", machine);
        if (!user.isEmpty()) Write(kUserProductKey, "LastRun", user);
        ReadLastRunVersion();
        QTEST(gLastRunVersion, "version");
    }

    void firstRunWritesTheDefaults() {
        test::ScratchStores stores(false);
        test::ScriptedDialogs dialogs;
        gLastRunVersion = 0;
        gPaths.DefDrillTemplate = "Patron Exerc #2_Couleur.pft";
        QVERIFY(FirstRun());
        QCOMPARE(Read(kUserPrefsKey, "ArrowAngle"), QString("20"));
        QCOMPARE(Read(kUserPrefsKey, "Language"), QString("1"));
        QVERIFY(MessagesShown().isEmpty());
    }

    void firstRunWithoutTheRightToInstall_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("French") << 1 << "Erreur d'installation"
                                << QString::fromUtf8("Puckforge ne peut être installé correctement puisque les droits "
                                                     "d'administrateur ne sont pas disponibles pour cet usager.");
        QTest::newRow("English") << 2 << "Installation error"
                                 << "Puckforge can not be installed properly because Administrator rights are not "
                                    "available for this user.";
    }
    void firstRunWithoutTheRightToInstall() {
        QFETCH(int, language);
        test::ScratchStores stores(false, false);  // the machine-wide store cannot be written
        test::ScriptedDialogs dialogs;
        ScriptAnswer(vbOK);
        gLanguage = int16_t(language);
        gLastRunVersion = 0;
        QVERIFY(!FirstRun());
        QCOMPARE(DialogsShown().size(), 1);
        QTEST(DialogsShown().first().title, "title");
        QTEST(DialogsShown().first().text, "text");
        QCOMPARE(DialogsShown().first().style, int(vbCritical));
        QCOMPARE(Read(kUserPrefsKey, "ArrowAngle"), QString("<missing>"));
    }

    void uninstallEntry() {
        test::ScratchStores stores;
        const QString key = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Puckforge\\";
        Write(kMachineProductKey, "InstallDir", "/opt/puckforge");
        Write(kMachineProductKey, "ProductName", "Puckforge");
        WriteUninstallEntry();
        QCOMPARE(Read(key, "UninstallString"), QString("<missing>"));  // no key: nothing written
        RegCreateKey(key);
        WriteUninstallEntry();
        // The uninstaller installed beside the program, which the system runs.
        const QString uninstaller = Read(key, "UninstallString");
        QCOMPARE(uninstaller, QCoreApplication::applicationDirPath() + "/puckforge-uninstall");
        QVERIFY(QFileInfo(uninstaller).isExecutable());
    }

    void upgradeFromVersion40() {
        test::ScratchStores stores;
        SetPathsAndLabels();
        const QString home = stores.home();
        Touch(home + "/PFDB1/PFDBInfo.tth");
        Touch(home + "/PFDB2/PFDBInfo.tth");
        Touch(home + "/PFDBAll.tth");
        Touch(home + "/Ar31Dr.tth");
        Touch(home + "/Ar40RI.tth");
        Touch(home + "/practFil.tth");
        QVERIFY(UpgradeOlderInstallation(4.0f));
        QVERIFY(QFile::exists(home + "/DrillDB/PFDB1/PFDBInfo.tth"));
        QVERIFY(QFile::exists(home + "/DrillDB/PFDB2/PFDBInfo.tth"));
        QVERIFY(QFile::exists(home + "/DrillDB/PFDBAll.tth"));
        QVERIFY(!IsDir(home + "/PFDB1"));
        QVERIFY(!QFile::exists(home + "/PFDBAll.tth"));
        QVERIFY(!QFile::exists(home + "/Ar31Dr.tth"));
        QVERIFY(!QFile::exists(home + "/Ar40RI.tth"));
        QVERIFY(QFile::exists(home + "/practFil.tth"));
        const QString exportDir = gPaths.DocumentsDir + "/Puckforge Export";
        QVERIFY(IsDir(exportDir));
        QVERIFY(IsDir(gPaths.DocumentsDir + "/Puckforge Images"));
        QVERIFY(IsDir(gPaths.DocumentsDir + "/Puckforge Logos"));
        QCOMPARE(Read(kUserPrefsKey, "LastUsedExpDir"), exportDir);
        QCOMPARE(Read(kUserPrefsKey, "LastUsedImpDir"), exportDir);
        QCOMPARE(Read(kUserPrefsKey, "LastUsedImageDir"), gPaths.DocumentsDir + "/Puckforge Images");
        QCOMPARE(gLastUsedLogoDir, gPaths.DocumentsDir + "/Puckforge Logos");
    }

    // Which conversion runs, by the version of the previous run.
    void conversionByVersion_data() {
        QTest::addColumn<float>("version");
        QTest::addColumn<bool>("version3Converted");
        QTest::addColumn<bool>("banksMoved");
        QTest::newRow("2.0") << 2.0f << false << false;
        QTest::newRow("3.5") << 3.5f << true << false;
        QTest::newRow("3.9") << 3.9f << false << false;
        QTest::newRow("4.0") << 4.0f << false << true;
        QTest::newRow("4.01") << 4.01f << false << false;
        QTest::newRow("4.17") << 4.17f << false << false;
    }
    void conversionByVersion() {
        QFETCH(float, version);
        test::ScratchStores stores;
        test::ScriptedDialogs dialogs;  // an empty version-3 bank is a reading error
        ScriptAnswer(vbOK);
        QTemporaryDir documents;
        gPaths.DocumentsDir = documents.path();
        SetPathsAndLabels();
        Touch(stores.home() + "/HD.tth");
        Touch(stores.home() + "/PFDB1/PFDBInfo.tth");
        QVERIFY(UpgradeOlderInstallation(version));
        // The conversion of a version-3 bank first keeps a copy of the old files.
        QTEST(QFile::exists(stores.home() + "/BackupV3V4/HD.tth"), "version3Converted");
        QTEST(IsDir(stores.home() + "/DrillDB/PFDB1"), "banksMoved");
        QVERIFY(QFile::exists(stores.home() + "/HD.tth"));
    }

    void upgradeMovesTheOldExportFolder() {
        test::ScratchStores stores;
        QTemporaryDir documents;
        gPaths.DocumentsDir = documents.path();
        SetPathsAndLabels();
        Touch(stores.home() + "/Export/Mes exercices.pfe");
        Write(kUserPrefsKey, "LastUsedExpDir", "/elsewhere");
        QVERIFY(UpgradeOlderInstallation(4.01f));
        QVERIFY(QFile::exists(documents.path() + "/Puckforge Export/Mes exercices.pfe"));
        QVERIFY(!IsDir(stores.home() + "/Export"));
        QCOMPARE(Read(kUserPrefsKey, "LastUsedExpDir"), documents.path() + "/Puckforge Export");
    }

    void currentVersionOnlyCreatesMissingFolders() {
        test::ScratchStores stores;
        QTemporaryDir documents;
        gPaths.DocumentsDir = documents.path();
        SetPathsAndLabels();
        Write(kUserPrefsKey, "LastUsedExpDir", "/elsewhere");
        Touch(stores.home() + "/Export/kept.pfe");
        QVERIFY(UpgradeOlderInstallation(4.17f));
        QCOMPARE(gLastUsedExpDir, QString("/elsewhere"));
        QCOMPARE(gLastUsedImpDir, documents.path() + "/Puckforge Export");
        QVERIFY(!IsDir(documents.path() + "/Puckforge Export"));
        QVERIFY(IsDir(documents.path() + "/Puckforge Images"));
        QVERIFY(IsDir(documents.path() + "/Puckforge Logos"));
        QVERIFY(QFile::exists(stores.home() + "/Export/kept.pfe"));
    }

    void failedUpgradeIsReported() {
        test::ScratchStores stores;
        SetPathsAndLabels();
        Touch(stores.home() + "/PFDB1/PFDBInfo.tth");
        Touch(stores.home() + "/DrillDB/PFDB1/PFDBInfo.tth");  // already there: the move fails
        QStringList reported;
        SetErrorReportHandler([&](const ErrorInfo& info) {
            reported << info.trace.join(">");
            return ErrorChoice::Continue;
        });
        QVERIFY(!UpgradeOlderInstallation(4.0f));
        QCOMPARE(reported, QStringList{"UpgradeOlderInstallation>MoveBanksIntoDrillDB"});
        QVERIFY(IsDir(stores.home() + "/PFDB1"));  // nothing lost
        QVERIFY(IsDir(gPaths.DocumentsDir + "/Puckforge Export"));  // the other steps went on
    }

    void firstStart() {
        test::ScratchStores stores(false);
        LockRelease release;
        QVERIFY(InstallProgramFolder());
        ModalCloser closer;
        test::ErrorReportCatcher errors;
        const qint64 started = WaitClockMs();
        // The introduction plays at the first start; the user leaves it at once.
        const test::TutorialEndsAtFirstWait tutorial;
        QCOMPARE(Main({}), StartOutcome::Running);
        QVERIFY(WaitClockMs() - started >= 3000);  // the splash stayed three seconds
        QCOMPARE(errors.Descriptions(), QStringList{});
        QCOMPARE(tutorial.steps, QList<int>{100});
        QCOMPARE(Read(kUserPrefsKey, "DemoTutComp"), QString("1"));
        // The tutorial menu, closed, ends the tutorial with its goodbye message
        // (a message box, without a name); then the tips and the chooser.
        QCOMPARE(closer.shown, (QStringList{"TutMenu", "", "TipOfDay", "StartUp"}));
        QVERIFY(!gBusy);
        QCOMPARE(CallTrace().gTraceDepth, int16_t(0));
        QVERIFY(!CurrentSplash());
        QVERIFY(gMainForm && gMainForm->isVisible());
        QCOMPARE(gMainForm->size(), QSize(800, 557));  // the tutorial restored the width of 800
        QVERIFY(gMainForm->ToDoTimer.isActive());
        QCOMPARE(gMainForm->ToDoTimer.interval(), 5000);
        QCOMPARE(gEditState, c_ModeIdle);
        QCOMPARE(Read(kUserPrefsKey, "ArrowAngle"), QString("20"));
        QCOMPARE(Read(kUserPrefsKey, "FullView"), QString("2"));
        QCOMPARE(Read(kUserProductKey, "LastRun"), QString("4.17"));
        QCOMPARE(Read(kMachineProductKey, "LastRun"), QString("4.17"));
        const QString documents = home_.path() + "/Documents";
        QVERIFY(IsDir(documents + "/Puckforge Export"));
        QVERIFY(IsDir(documents + "/Puckforge Images"));
        QVERIFY(IsDir(documents + "/Puckforge Logos"));
        QCOMPARE(gLastUsedLogoDir, documents + "/Puckforge Logos");
        // The chooser's last drill template: a new drill on its sheet, rink shown.
        QCOMPARE(gLastDrillTemplate, QString("Patron Exerc #2_Couleur.pft"));
        QCOMPARE(gFieldInts[31][0][0], int16_t(1));
        QVERIFY(gMainForm->SheetRinkBox()->isVisible());
        QVERIFY(gMainForm->SheetRinkBox()->width() > 300);
        QVERIFY(!gMainForm->DrillBox2->isVisible());
    }

    // A settings file prepared before the first start (by an administrator,
    // or copied from another computer) holds the key of the preferences alone
    // with a few of them: the first start runs in the language set there,
    // keeps every value it holds and fills in only the missing ones.
    void firstStartKeepsWhatWasSetBefore_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("arrow head") << "ArrowHeadLength" << "12";
        QTest::newRow("palette colour") << "3Red" << "17";
        QTest::newRow("export folder") << "LastUsedExpDir" << "/srv/coaches/export";
    }
    void firstStartKeepsWhatWasSetBefore() {
        QFETCH(QString, name);
        QFETCH(QString, value);
        test::ScratchStores stores(false);
        LockRelease release;
        QVERIFY(InstallProgramFolder());
        const QString settings = stores.root() + "/user/HKEY_CURRENT_USER.reg";
        QDir().mkpath(QFileInfo(settings).absolutePath());
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Software\\Puckforge\\UserPrefs]\r\n\"Language\"=\"2\"\r\n\"" + name.toUtf8() + "\"=\"" +
                   value.toUtf8() + "\"\r\n");
        file.close();
        ModalCloser closer;
        const test::TutorialEndsAtFirstWait tutorial;
        QCOMPARE(Main({}), StartOutcome::Running);
        QCOMPARE(tutorial.steps, QList<int>{100});  // still a first start
        QCOMPARE(gLanguage, int16_t(2));
        QCOMPARE(gMainForm->Menu("mnuFile")->text(), QString("&File"));
        QFile written(settings);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        QVERIFY2(text.contains("\"Language\"=\"2\""), text.constData());
        QCOMPARE(Read(kUserPrefsKey, name), value);
        QCOMPARE(Read(kUserPrefsKey, "ArrowAngle"), QString("20"));  // what was missing is there
        QCOMPARE(Read(kUserPrefsKey, "4Red"), QString("249"));
        QCOMPARE(Read(kUserPrefsKey, "LastOpenDrillTemplate"), QString("Drill Template #2_Color.pft"));
        QCOMPARE(Read(kUserProductKey, "LastRun"), QString("4.17"));
        if (name == "ArrowHeadLength") QCOMPARE(gLineEnds.ArrowHeadLength, int16_t(12));
        if (name == "LastUsedExpDir") QCOMPARE(gLastUsedExpDir, value);
    }

    void diagnosticStartAfterAFailedUpgrade() {
        test::ScratchStores stores;
        LockRelease release;
        QVERIFY(InstallProgramFolder());
        RegCreateKey(kUserProductKey);
        Write(kUserProductKey, "LastRun", "4.0");
        Write(kUserPrefsKey, "TipsAtStartup", "0");
        Write(kUserPrefsKey, "StartUpPref", "3");
        Write(kUserPrefsKey, "DemoTutComp", "1");  // the older version's user has had the introduction
        Touch(stores.home() + "/PFDB1/PFDBInfo.tth");
        Touch(stores.home() + "/DrillDB/PFDB1/PFDBInfo.tth");
        ModalCloser closer;
        test::ErrorReportCatcher errors;
        QCOMPARE(Main({"debug"}), StartOutcome::Running);
        QCOMPARE(errors.reports.size(), 1);
        QCOMPARE(closer.shown, QStringList{});
        // The upgrade is tried again at the next start.
        QCOMPARE(Read(kUserProductKey, "LastRun"), QString("4.0"));
        QCOMPARE(Read(kMachineProductKey, "LastRun"), QString("<missing>"));
        QVERIFY(CurrentSplash() && CurrentSplash()->isVisible());
        QCOMPARE(CurrentSplash()->Label1->text(), QString("c_ModeIdle done"));
        QCOMPARE(gDebugMode, int16_t(1));
        QVERIFY(CommandLine().isEmpty());
    }

    void startWithAFile() {
        test::ScratchStores stores;
        LockRelease release;
        QVERIFY(InstallProgramFolder());
        RegCreateKey(kUserProductKey);
        Write(kUserProductKey, "LastRun", "4.17");
        Write(kMachineProductKey, "LastRun", "4.17");
        Write(kUserPrefsKey, "ArrowAngle", "20");
        Write(kUserPrefsKey, "Language", "2");
        Write(kUserPrefsKey, "TipsAtStartup", "0");
        Write(kUserPrefsKey, "DemoTutComp", "1");
        ModalCloser closer;
        QCOMPARE(Main({"/tmp/Mes exercices.pfe"}), StartOutcome::Running);
        QCOMPARE(closer.shown, QStringList{});
        QCOMPARE(gLanguage, int16_t(2));
        QCOMPARE(gPaths.DefDrillTemplate, QString("Drill Template #2_Color.pft"));
        QVERIFY(gQueuedImport.pending);
        QCOMPARE(Read(kUserPrefsKey, "ThingToDo"), QString("\"/tmp/Mes exercices.pfe\""));
        // The sheet is covered by the overlay with its waiting text.
        const QLabel* overlay = gMainForm->DrillBox2;
        QVERIFY(overlay->isVisible());
        const QImage picture = overlay->pixmap().toImage();
        int dark = 0;
        for (int y = 150; y < 175; ++y)
            for (int x = 300; x < 480; ++x) dark += qGray(picture.pixel(x, y)) < 128;
        QVERIFY(dark > 100);
        QCOMPARE(Read(kUserPrefsKey, "StartUpPref"), QString("<missing>"));  // not consulted
    }

    // Drill and practice files that no catalogue or index names (a kill between
    // writing a file and listing it, or between unlisting and deleting it) and
    // bank folders no bank row names go into Recovered at the next start, which
    // says so once; the user's other files stay where they are.
    // A bank whose catalogue is gone while its row counts three drills: the
    // start moves their files into Recovered and says so, and the toolbar
    // counts the drills the bank holds as read, at this start and the next.
    void toolbarCountsTheBankAsRead() {
        RepeatedStarts starts;
        const auto shownCount = [] {
            const auto* count = gMainForm ? gMainForm->findChild<QLabel*>("EnBanque") : nullptr;
            return count ? count->text() : QString("<none>");
        };
        starts.Again();  // a new library: one empty bank
        QCOMPARE(shownCount(), QString("0"));
        const QString bank = starts.Home() + "/DrillDB/PFDB1Fld";
        gBanks[1][kBankDrillCount] = NumText(3);
        WriteDbAllInfo();
        for (const char* file : {"PFDR1.tth", "PFDR2.tth", "PFDR3.tth"}) Touch(bank + "/" + file);
        QVERIFY(QFile::remove(bank + "/PFDBInfo.tth"));
        starts.Again();
        QCOMPARE(MessagesShown().size(), 1);
        QVERIFY2(MessagesShown()[0].startsWith(QString::fromUtf8("3 fichier(s) d'exercices ou de séances")),
                 qPrintable(MessagesShown()[0]));
        QVERIFY(QFile::exists(starts.Home() + "/Recovered/PFDB1Fld/PFDR2.tth"));
        QCOMPARE(shownCount(), QString("0"));
        starts.Again();
        QVERIFY(MessagesShown().isEmpty());
        QCOMPARE(shownCount(), QString("0"));
        QCOMPARE(gBanks[1][kBankDrillCount].trimmed(), QString("0"));
    }

    void unlistedFilesGoIntoRecovered() {
        RepeatedStarts starts;
        starts.Again();  // a new library: one empty bank
        QVERIFY(MessagesShown().isEmpty());
        const QString program = starts.Home(), bank = program + "/DrillDB/PFDB1Fld";
        QVERIFY(IsDir(bank));
        for (const QString& file : {bank + "/PFDR7.tth", program + "/DrillDB/PFDB9Fld/PFDBInfo.tth",
                                    program + "/DrillDB/PFDB9Fld/PFDR1.tth", program + "/PInf5.tth",
                                    bank + "/notes.txt", program + "/PInf5.tth.backup"})
            Touch(file);
        starts.Again();
        QCOMPARE(MessagesShown().size(), 1);
        QVERIFY2(MessagesShown()[0].startsWith(QString::fromUtf8("3 fichier(s) d'exercices ou de séances")),
                 qPrintable(MessagesShown()[0]));
        QVERIFY(MessagesShown()[0].contains(program + "/Recovered"));
        QVERIFY(QFile::exists(program + "/Recovered/PFDB1Fld/PFDR7.tth"));
        QVERIFY(QFile::exists(program + "/Recovered/PFDB9Fld/PFDR1.tth"));
        QVERIFY(QFile::exists(program + "/Recovered/PInf5.tth"));
        QVERIFY(!QFile::exists(bank + "/PFDR7.tth"));
        QVERIFY(!IsDir(program + "/DrillDB/PFDB9Fld"));
        QVERIFY(QFile::exists(bank + "/notes.txt"));
        QVERIFY(QFile::exists(program + "/PInf5.tth.backup"));
        QVERIFY(QFile::exists(bank + "/PFDBInfo.tth"));
        // Said once: the next start finds nothing to move. A second file of the same name keeps both.
        starts.Again();
        QVERIFY(MessagesShown().isEmpty());
        Touch(program + "/PInf5.tth");
        starts.Again();
        QCOMPARE(MessagesShown().size(), 1);
        QVERIFY(QFile::exists(program + "/Recovered/PInf5.tth"));
        QVERIFY(QFile::exists(program + "/Recovered/PInf5-2.tth"));
    }

    // The templates a coach deleted or renamed in the template manager stay
    // so at the next start; the shipped ones of a kind come back only once no
    // template of that kind is left, and the other kind's stay as they were.
    void templatesTheCoachRemovedStayRemoved() {
        RepeatedStarts starts;
        // As every start of the program: the program folder filled from the installed data first.
        const auto start = [&] {
            QVERIFY(InstallProgramFolder());
            starts.Again();
        };
        const QString folder = starts.Home() + "/Templates/";
        const auto files = [&] { return QDir(folder).entryList({"*.pft"}, QDir::Files, QDir::Name); };
        const QStringList shipped = {"Drill Template #2_Color.pft", "Patron Exerc #2_Couleur.pft",
                                     "Patron Seance #1_Couleur.pft", "Pract Templ #1_Color.pft",
                                     "Practice Section #1_Color.pft", "Section Seance #1_Couleur.pft"};
        // In the manager: one drill template renamed, the other deleted, by the coach's clicks.
        const auto manage = [](const QList<std::pair<QString, QString>>& changes) {
            ScriptWindow([changes](QDialog& window) {
                auto* list = window.findChild<QListWidget*>("List1");
                for (const auto& [name, newName] : changes) {
                    int row = -1;
                    for (int i = 0; i < list->count(); ++i)
                        if (list->item(i)->text().startsWith(name + "  ")) row = i;
                    test::ClickRow(list, row);
                    if (newName.isEmpty()) {
                        ScriptAnswer(int(vbOK));
                        test::ClickAt(window.findChild<QPushButton*>("Delete"));
                    } else {
                        ScriptAnswer(newName);
                        test::ClickAt(window.findChild<QPushButton*>("Rename"));
                    }
                }
                test::ClickAt(window.findChild<QPushButton*>("Done"));
            });
            gMainForm->Menu("mnuManagTempl")->trigger();
            QCOMPARE(PendingScriptWindows(), 0);
        };
        start();
        QCOMPARE(files(), shipped);
        manage({{"Drill Template #2_Color", "Our drills"}, {"Patron Exerc #2_Couleur", ""},
                {"Practice Section #1_Color", ""}, {"Section Seance #1_Couleur", ""}});
        start();
        QCOMPARE(files(), QStringList({"Our drills.pft", "Patron Seance #1_Couleur.pft", "Pract Templ #1_Color.pft"}));
        // The last drill template gone: the shipped drill templates come back, the practice ones stay.
        manage({{"Our drills", ""}, {"Pract Templ #1_Color", "Season"}});
        start();
        QCOMPARE(files(), QStringList({"Drill Template #2_Color.pft", "Patron Exerc #2_Couleur.pft",
                                       "Patron Seance #1_Couleur.pft", "Practice Section #1_Color.pft",
                                       "Season.pft", "Section Seance #1_Couleur.pft"}));
    }

    // A start in English after a start in French: the last drill template
    // stored is French's default, which the coach never chose; the new drill
    // is on the English default. A template the coach chose stays, and so
    // does the French default when the English one is gone.
    void lastTemplateFollowsTheLanguage_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("englishDefaultThere");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("caption");
        QTest::newRow("French default") << "Patron Exerc #2_Couleur.pft" << true << "Drill Template #2_Color.pft"
                                        << "Category #1:";
        QTest::newRow("the coach's template") << "Mine.pft" << true << "Mine.pft" << QString::fromUtf8("Catégorie #1 :");
        QTest::newRow("English default deleted") << "Patron Exerc #2_Couleur.pft" << false
                                                 << "Patron Exerc #2_Couleur.pft" << QString::fromUtf8("Catégorie #1 :");
    }
    void lastTemplateFollowsTheLanguage() {
        QFETCH(QString, stored);
        QFETCH(bool, englishDefaultThere);
        RepeatedStarts starts;
        const QString folder = starts.Home() + "/Templates/";
        QFile::copy(folder + "Patron Exerc #2_Couleur.pft", folder + "Mine.pft");
        if (!englishDefaultThere) QVERIFY(QFile::remove(folder + "Drill Template #2_Color.pft"));
        Write(kUserPrefsKey, "Language", "2");
        Write(kUserPrefsKey, "ArrowAngle", "20");
        Write(kUserPrefsKey, "LastOpenDrillTemplate", stored);
        Write(kUserPrefsKey, "StartUpPref", "1");  // a new drill on the last drill template
        starts.Again();
        QTEST(gLastDrillTemplate, "used");
        QTEST(gMainForm->findChild<QLabel*>("lbText(1)")->text(), "caption");
    }

    // Esc in the start-up chooser of a plain start: the chooser closes and the
    // sheet is the last drill template's, as a start without the chooser
    // gives it, ready to draw on.
    void escInTheChooserStartsOnTheLastTemplate() {
        RepeatedStarts starts;
        Write(kUserPrefsKey, "Language", "2");
        Write(kUserPrefsKey, "LastOpenDrillTemplate", "Patron Exerc #2_Couleur.pft");
        Write(kUserPrefsKey, "StartUpPref", "0");  // the chooser at each start
        QString chooser;
        QTimer esc;
        QObject::connect(&esc, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != "StartUp" || !modal->isVisible()) return;
            esc.stop();
            chooser = modal->windowTitle();
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == modal ? focus : modal, Qt::Key_Escape);
        });
        esc.start(10);
        starts.Again();
        QVERIFY(!chooser.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(gLastDrillTemplate, QString("Drill Template #2_Color.pft"));
        QCOMPARE(gMainForm->findChild<QLabel*>("lbText(1)")->text(), QString("Category #1:"));
        QCOMPARE(gSlotModified[gWorkAreaSlot], int16_t(0));
    }

    // A drill template exported on an English computer, handed to the first
    // start of a French one: the template that opens is the exported sheet,
    // its English captions and its rink, once the start is done.
    void templateGivenToAStartOpensAsExported() {
        QTemporaryDir elsewhere;
        const QString file = elsewhere.path() + "/TRAVAIL.PFE";
        {
            test::ScratchStores english;
            LockRelease release;
            QVERIFY(InstallProgramFolder());
            gLanguage = 2;
            gEditState = c_ModeIdle;
            OpenDrillTempl(31, "Drill Template #2_Color.pft", TemplateUse::NewSheet, false);
            QVERIFY(WriteDrill(31, 0, 1, DrillTextForm::Template));
            QCOMPARE(WriteContainerFile(file, "Content=3@?@ExportVer=4.1@?@NumOf=1@?@PractName=Travail@?@",
                                        {{"Dr1.tth", ExchangeDrillFile(1)}}),
                     QString());
        }
        test::ScratchStores stores(false);
        LockRelease release;
        QVERIFY(InstallProgramFolder());
        test::ScriptedDialogs dialogs;
        ModalCloser closer;
        const test::TutorialEndsAtFirstWait tutorial;
        QCOMPARE(Main({file}), StartOutcome::Running);
        ScriptAnswer(QString("Travail"));
        gMainForm->ToDoTimer_Timer();  // the hand-off timer takes the file
        QApplication::processEvents();
        QCOMPARE(gLanguage, int16_t(1));
        QVERIFY(QFile::exists(stores.home() + "/Templates/Travail.pft"));
        QCOMPARE(gMainForm->findChild<QLabel*>("lbText(1)")->text(), QString("Category #1:"));
        QVERIFY(gMainForm->SheetRinkBox()->isVisible());
        const QImage rink = gMainForm->SheetRinkBox()->Picture();
        QVERIFY(test::CentreLineDrawn(rink));
    }

    // A restore cut short while it put the backup's files in place is
    // finished by the next start before the library is read: the bank list is
    // the backup's, the start says so and nothing goes into Recovered.
    void aRestoreCutShortIsFinishedBeforeTheLibraryIsRead() {
        RepeatedStarts starts;
        SetProgressPause(0);
        starts.Again();  // a new library: one empty bank
        const QStringList before = BankNames();
        QVERIFY(CreateBank("Club") != 0);
        const QString backup = starts.Root() + "/CLUB.PFA";
        QCOMPARE(WriteBackupFile(backup, BackupChoice::DrillsOnly), QString());
        DeleteBank(2);
        QCOMPARE(BankNames(), before);
        // Cut short after its record and a few moves, as a kill would.
        struct Killed {};
        SetRestoreStepHook([](int step) {
            if (step == 4) throw Killed{};
        });
        QVERIFY_THROWS_EXCEPTION(Killed, RestoreBackupArchive(backup));
        SetRestoreStepHook(nullptr);
        CloseProgress();
        QVERIFY(RestoreRecordPending());
        starts.Again();
        QCOMPARE(MessagesShown(), QStringList{QString::fromUtf8(
                                      "Une restauration d'archive a été interrompue. Elle a été terminée : les banques "
                                      "d'exercices et les séances d'entraînement qu'elle contenait sont celles de "
                                      "l'archive.")});
        QCOMPARE(BankNames(), before + QStringList{"Club"});
        QVERIFY(!RestoreRecordPending());
        QVERIFY(!IsDir(starts.Home() + "/Recovered"));
        QCOMPARE(QDir(starts.Home()).entryList({"RestoreStaging*"}, QDir::Dirs).size(), 0);
    }

    // A restore killed while it unpacked the backup, before it wrote its
    // record, leaves its staging folder and nothing else: the next start
    // removes it and tells the user, in the user's language, that the restore
    // did not take place and the library is as it was.
    void aRestoreKilledBeforeItsRecordIsToldAsNotDone_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("told");
        QTest::newRow("French") << 1
                                << QString::fromUtf8("Une restauration d'archive a été interrompue avant que ses fichiers "
                                                     "ne soient mis en place. Elle n'a pas eu lieu : les banques "
                                                     "d'exercices et les séances d'entraînement sont comme avant la "
                                                     "restauration.");
        QTest::newRow("English") << 2
                                 << "A restore of a backup was interrupted before its files were put in place. It did "
                                    "not take place: the drill banks and practice plans are as they were before the "
                                    "restore.";
    }
    void aRestoreKilledBeforeItsRecordIsToldAsNotDone() {
        QFETCH(int, language);
        QFETCH(QString, told);
        RepeatedStarts starts;
        Write(kUserPrefsKey, "Language", QString::number(language));
        starts.Again();
        const QStringList before = BankNames();
        Touch(starts.Home() + "/RestoreStaging-a1B2c3/DrillDB/PFDBAll.tth");
        Touch(starts.Home() + "/RestoreStaging-a1B2c3/DrillDB/PFDB1Fld/PFDR1.tth");
        starts.Again();
        QCOMPARE(MessagesShown(), QStringList{told});
        QVERIFY(!IsDir(starts.Home() + "/RestoreStaging-a1B2c3"));
        QCOMPARE(BankNames(), before);
        QVERIFY(!IsDir(starts.Home() + "/Recovered"));
    }

private:
    QTemporaryDir home_;
    QTemporaryDir documents_;
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
