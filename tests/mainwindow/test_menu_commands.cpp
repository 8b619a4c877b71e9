// Menu commands with an action of their own: the printer set-up, the web site
// and the e-mail link (the help and the printable guide: app_test_help_window).
#include "main_form_fixture.h"
#include "tutorial_gate_fixture.h"
#include "exchange/drill_export.h"
#include "platform/printer.h"
#include "tutorial/tutorial_player.h"

#include <QDesktopServices>
#include <QFile>
#include <QtTest>
#include <optional>

using namespace pf;

namespace {

Printer NamedPrinter(const QString& name, int16_t orientation = vbPRORPortrait) {
    Printer p;
    p.DeviceName = name;
    p.Orientation = orientation;
    return p;
}

}  // namespace

using Handler = void (MainForm::*)();
Q_DECLARE_METATYPE(Handler)

// What a command did: the modes it reported to the tutorial, the tutorial it started, the dialogs it showed, the links it
// opened and whether it ended the program.
class EffectRecorder : public QObject {
    Q_OBJECT
public:
    QStringList effects;
    EffectRecorder() {
        for (const char* scheme : {"file", "https", "mailto"}) QDesktopServices::setUrlHandler(scheme, this, "open");
        // A window the command opens modally is noted by its name and closed.
        modalCloser_.setInterval(20);
        connect(&modalCloser_, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                effects << "window:" + modal->objectName();
                modal->close();
            }
        });
        modalCloser_.start();
    }
    ~EffectRecorder() override {
        for (const char* scheme : {"file", "https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    QString Of(const test::FormFixture& f) const {
        QStringList all = effects + reports.calls.filter("TutReturnMode");
        for (int step : tutorial.steps) all << QString("tutorial at %1").arg(step);
        for (const ShownDialog& d : DialogsShown()) all << d.kind + ":" + d.title;
        // The program's own modeless windows, by their names.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != f.form.get() && w->isVisible() && !w->objectName().isEmpty()) all << "shown:" + w->objectName();
        if (f.ended) all << "ended";
        return all.join(" | ");
    }
    test::TutorialReports reports;
    test::TutorialEndsAtFirstWait tutorial;

public slots:
    void open(const QUrl& url) { effects << "open:" + url.scheme(); }

private:
    QTimer modalCloser_;
};

class MenuCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        SetTestPrinters(std::nullopt);
    }
    void gatesOfTheMenuItems_data();
    void gatesOfTheMenuItems();
    void printerSetup_data();
    void printerSetup();
    void printerSetupCancelledChangesNothing();
    void webSiteAndMail();
};

void MenuCommandsTest::gatesOfTheMenuItems_data() {
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<int>("gate");        // the item's own gate, -1 for none
    QTest::addColumn<int>("dispatcher");  // the gate of the toolbar command it runs, 0 for none
    QTest::addColumn<int>("mode");        // the mode the window is in
    QTest::addColumn<QString>("effect");  // a part of what the command does once let through
    // Items handed to the toolbar dispatcher.
    QTest::newRow("mnuFileOpen") << &MainForm::mnuFileOpen_Click << 32 << 88 << 1 << "shown:OuvrirListAll";
    QTest::newRow("mnuImport") << &MainForm::mnuImport_Click << 39 << 92 << 1 << "Window:Importation de fichier Puckforge";
    QTest::newRow("mnuFileSave") << &MainForm::mnuFileSave_Click << 35 << 89 << 1 << "MsgBox:Enregistrement";
    QTest::newRow("mnuFileSaveAs") << &MainForm::mnuFileSaveAs_Click << 36 << 90 << 11 << "InputBox:Enregistrer sous...";
    QTest::newRow("mnuFilePrintPro") << &MainForm::mnuFilePrintPro_Click << 33 << 94 << 1 << QString::fromUtf8("Window:Prévisionnement d'impression");
    QTest::newRow("mnuEditCat") << &MainForm::mnuEditCat_Click << 28 << 95 << 1 << "Window:Editer les catégories";
    QTest::newRow("mnuDrillMode") << &MainForm::mnuDrillMode_Click << 27 << 97 << 11 << "TutReturnMode 110";
    QTest::newRow("mnuPractMode") << &MainForm::mnuPractMode_Click << 47 << 98 << 1 << "TutReturnMode 117";
    QTest::newRow("mnuSurfOptions") << &MainForm::mnuSurfOptions_Click << -1 << 146 << 1 << "window:RinkOptionsForm";
    // Items with an action of their own.
    QTest::newRow("mnuNewDrill") << &MainForm::mnuNewDrill_Click << 41 << 0 << 1 << "TutReturnMode 110";
    QTest::newRow("mnuNewDrill_Templ") << &MainForm::mnuNewDrill_Templ_Click << 41 << 0 << 1 << "Window:Patron d'exercice";
    QTest::newRow("mnuNewPract") << &MainForm::mnuNewPract_Click << 42 << 0 << 1 << "MsgBox:Erreur patron";
    QTest::newRow("mnuDrillExport") << &MainForm::mnuDrillExport_Click << 26 << 0 << 1 << "shown:ExportExerc";
    QTest::newRow("mnuPractExport") << &MainForm::mnuPractExport_Click << 46 << 0 << 1 << "window:OuvrirPractList";
    QTest::newRow("mnuFileExit") << &MainForm::mnuFileExit_Click << 31 << 0 << 1 << "ended";
    QTest::newRow("mnuDelDrill") << &MainForm::mnuDelDrill_Click << 22 << 0 << 1 << "shown:DeleteDrillForm";
    QTest::newRow("mnuDelPract") << &MainForm::mnuDelPract_Click << 23 << 0 << 1 << "window:OuvrirPractList";
    QTest::newRow("mnuPrefs") << &MainForm::mnuPrefs_Click << 48 << 0 << 1 << "Window:Options";
    QTest::newRow("DispOptions") << &MainForm::DispOptions_Click << 6 << 0 << 1 << "Window:Options";
    QTest::newRow("ExportProBut") << &MainForm::ExportProBut_Click << 137 << 0 << 1 << "shown:ExportPro";
    QTest::newRow("mnuTransfer") << &MainForm::mnuTransfer_Click << 56 << 0 << 1 << "Window:Transfert de patron";
    QTest::newRow("mnuManagTempl") << &MainForm::mnuManagTempl_Click << 40 << 0 << 1 << "Window:Patrons";
    QTest::newRow("mnuBackup") << &MainForm::mnuBackup_Click << 20 << 0 << 1 << "Window:ARCHIVE";
    QTest::newRow("mnuRestore") << &MainForm::mnuRestore_Click << 52 << 0 << 1 << "MsgBox:Restaurer Archive";
    QTest::newRow("mnuWEB") << &MainForm::mnuWEB_Click << 60 << 0 << 1 << "open:https";
    QTest::newRow("mnuEmail") << &MainForm::mnuEmail_Click << 29 << 0 << 1 << "open:mailto";
    QTest::newRow("mnuCreatePack") << &MainForm::mnuCreatePack_Click << -1 << 0 << 1 << "Window:Création de \"packages\"";
    QTest::newRow("mnuCreateTempl") << &MainForm::mnuCreateTempl_Click << -1 << 0 << 1
                                    << "Save:Choisissez l'endroit et le nom à donner au fichier d'exportation";
    QTest::newRow("mnuHelpGen") << &MainForm::mnuHelpGen_Click << 38 << 0 << 1 << "shown:HelpWindow";
    QTest::newRow("mnuTipOfDay") << &MainForm::mnuTipOfDay_Click << 55 << 0 << 1 << "window:TipOfDay";
    QTest::newRow("mnuTutCompl") << &MainForm::mnuTutCompl_Click << 58 << 0 << 1 << "tutorial at 100";
    QTest::newRow("mnuGuide") << &MainForm::mnuGuide_Click << 140 << 0 << 1 << "open:file";
}

// Each item asks its own gate (and the dispatcher its command's): refused,
// the item does nothing at all; let through, it runs its action. A gate is
// refused by a tutorial step that allows only the other gate of the command.
void MenuCommandsTest::gatesOfTheMenuItems() {
    QFETCH(Handler, handler);
    QFETCH(int, gate);
    QFETCH(int, dispatcher);
    QFETCH(int, mode);
    QFETCH(QString, effect);
    QList<int> refusals;  // each gate refused in turn, then none (0)
    if (gate >= 0) refusals << gate;
    if (dispatcher > 0) refusals << dispatcher;
    refusals << 0;
    // A refused item changes nothing, so one window serves every attempt.
    test::FormFixture f;
    f.Request(EditState(mode));
    gCurrentSection = 1;
    gPaths.TutorialFile = ProgramFolder() + "/PFtut_Fr.ptu";
    // A drill chosen in an earlier export, which the export as template asks a file for.
    ResetExportSelection(1);
    gExportSelection[0] = {1, 0};
    gExportSelection[1] = {1, 1};
    EffectRecorder recorder;
    for (int refused : refusals) {
        ClearDialogsShown();
        recorder.reports.calls.clear();
        ScriptAnswer(vbYes);
        {
            std::optional<test::TutorialStepOnShow> tutorial;
            const int other = refused == gate ? dispatcher : gate;
            if (refused) tutorial.emplace(std::pair<int16_t, int16_t>{int16_t(other > 0 ? other : 1), 0});
            (f.form.get()->*handler)();
        }
        const QString done = recorder.Of(f);
        if (refused == 0) QVERIFY2(done.contains(effect), qPrintable(done));
        else QVERIFY2(done.isEmpty(), qPrintable(QString("refused %1: %2").arg(refused).arg(done)));
    }
}

void MenuCommandsTest::printerSetup_data() {
    QTest::addColumn<QVariantMap>("choice");
    QTest::addColumn<QString>("current");   // the current printer afterwards
    QTest::addColumn<QString>("newName");   // gNewPrinterName
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("orient");    // PrintOrient stored
    QTest::newRow("same printer, landscape")
        << QVariantMap{{"Orientation", 2}} << "Bureau" << "BUREAU" << 2 << "2";
    QTest::newRow("another printer, any letter case")
        << QVariantMap{{"DeviceName", "laser aréna"}, {"ColorMode", 1}} << "Laser Aréna" << "LASER ARÉNA" << 1 << "1";
    QTest::newRow("a printer the collection lacks")
        << QVariantMap{{"DeviceName", "Ailleurs"}, {"Orientation", 1}} << "Bureau" << "AILLEURS" << 2 << "1";
    // Anything but portrait is stored as landscape.
    QTest::newRow("unknown orientation") << QVariantMap{{"Orientation", 0}} << "Bureau" << "BUREAU" << 2 << "2";
}

void MenuCommandsTest::printerSetup() {
    QFETCH(QVariantMap, choice);
    test::FormFixture f;
    f.Request(c_ModeIdle);
    SetTestPrinters(QList<Printer>{NamedPrinter("Bureau"), NamedPrinter("Laser Aréna", vbPRORLandscape)});
    ScriptAnswer(choice);
    f.form->mnuFilePrintSetup_Click();
    QCOMPARE(DialogsShown().size(), 1);
    QCOMPARE(DialogsShown()[0].kind, QString("Printer"));
    QCOMPARE(DialogsShown()[0].text, QString("Bureau"));  // the current printer is offered
    QCOMPARE(DialogsShown()[0].style, 64);                 // in its set-up form
    QTEST(CurrentPrinter().DeviceName, "current");
    QTEST(gNewPrinterName, "newName");
    QTEST(int(CurrentPrinter().ColorMode), "colour");
    QCOMPARE(int(CurrentPrinter().Orientation), choice.value("Orientation", 1).toInt());
    QTEST(test::StoredPref("PrintOrient"), "orient");
}

void MenuCommandsTest::printerSetupCancelledChangesNothing() {
    test::FormFixture f;
    f.Request(c_ModeIdle);
    SetTestPrinters(QList<Printer>{NamedPrinter("Bureau"), NamedPrinter("Laser")});
    gNewPrinterName = "BUREAU";
    ScriptAnswer(QVariant());  // Cancel
    f.form->mnuFilePrintSetup_Click();
    QCOMPARE(DialogsShown().size(), 1);
    QCOMPARE(CurrentPrinter().DeviceName, QString("Bureau"));
    QCOMPARE(gNewPrinterName, QString("BUREAU"));
    QCOMPARE(test::StoredPref("PrintOrient"), QString("<missing>"));
    QVERIFY(MessagesShown().isEmpty());  // no error report either
    // Refused by the tutorial gate, the dialog does not even open.
    ClearDialogsShown();
    gBusy = true;
    f.form->mnuFilePrintSetup_Click();
    gBusy = false;
    QVERIFY(DialogsShown().isEmpty());
}

void MenuCommandsTest::webSiteAndMail() {
    test::FormFixture f{2};
    f.Request(c_ModeIdle);
    test::UrlCatcher web("https");
    test::UrlCatcher mail("mailto");
    f.form->mnuWEB_Click();
    f.form->mnuEmail_Click();
    gBusy = true;  // refused by the gate: nothing opens
    f.form->mnuWEB_Click();
    f.form->mnuEmail_Click();
    gBusy = false;
    QCOMPARE(web.urls, QList<QUrl>{QUrl(WebSiteAddress())});
    QCOMPARE(mail.urls, QList<QUrl>{QUrl("mailto:")});
    QVERIFY(MessagesShown().isEmpty());
}

QTEST_MAIN(MenuCommandsTest)
#include "test_menu_commands.moc"
