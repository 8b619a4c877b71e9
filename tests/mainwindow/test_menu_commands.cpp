// Menu commands with an action of their own: the printer set-up, the user
// guide, the web site and the e-mail link.
#include "main_form_fixture.h"
#include "platform/printer.h"

#include <QDesktopServices>
#include <QFile>
#include <QtTest>

using namespace pf;

namespace {

Printer NamedPrinter(const QString& name, int16_t orientation = vbPRORPortrait) {
    Printer p;
    p.DeviceName = name;
    p.Orientation = orientation;
    return p;
}

}  // namespace

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    bool answer = true;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class MenuCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetTestPrinters(std::nullopt); }
    void printerSetup_data();
    void printerSetup();
    void printerSetupCancelledChangesNothing();
    void userGuide();
    void webSiteAndMail();
};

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

void MenuCommandsTest::userGuide() {
    test::FormFixture f;
    f.Request(c_ModeIdle);
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    // No guide in the program folder: the program to open it cannot be found.
    f.form->mnuGuide_Click();
    QCOMPARE(MessagesShown(), QStringList{"Incapable de trouver Microsoft Word."});
    QVERIFY(catcher.urls.isEmpty());
    // With the guide there, the desktop opens it.
    const QString guide = ProgramFolder() + "/guide.doc";
    QFile file(guide);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ClearDialogsShown();
    f.form->mnuGuide_Click();
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(guide)});
    QVERIFY(MessagesShown().isEmpty());
}

void MenuCommandsTest::webSiteAndMail() {
    test::FormFixture f{2};
    f.Request(c_ModeIdle);
    UrlCatcher web, mail;
    QDesktopServices::setUrlHandler("https", &web, "open");
    QDesktopServices::setUrlHandler("mailto", &mail, "open");
    f.form->mnuWEB_Click();
    f.form->mnuEmail_Click();
    gBusy = true;  // refused by the gate: nothing opens
    f.form->mnuWEB_Click();
    f.form->mnuEmail_Click();
    gBusy = false;
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
    QCOMPARE(web.urls, QList<QUrl>{QUrl(WebSiteAddress())});
    QCOMPARE(mail.urls, QList<QUrl>{QUrl("mailto:")});
    QVERIFY(MessagesShown().isEmpty());
}

QTEST_MAIN(MenuCommandsTest)
#include "test_menu_commands.moc"
