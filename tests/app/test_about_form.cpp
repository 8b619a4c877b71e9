// The About box in both languages, its links and the user agreement files.
#include "app/about_form.h"
#include "core/language.h"
#include "app/help_links.h"
#include "platform/folders.h"
#include "test_support.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace pf;

// Each test sets the language first and then builds its own AboutForm, because the captions are
// compared straight after construction with no further call to the form. Clicks that would open a
// mail program or a text file are observed through a UrlCatcher for the scheme concerned.
class TestAboutForm : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test and each data row, so the language one row leaves in the
    // global does not reach the next.
    void init() { gLanguage = 1; }

    void texts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("continueText");
        QTest::addColumn<QString>("web");
        QTest::addColumn<QString>("comm");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("licence");
        QTest::addColumn<QString>("comment");
        // The spaces around the Continue text and after some other texts are part of what is
        // compared.
        QTest::newRow("French") << 1 << "A propos" << " Continuer " << "Puckforge sur le web : "
                                << "Pour communiquer avec nous :" << QString::fromUtf8("ou écrivez-nous à : ")
                                << "Contrat de Licence Utilisateur" << "commentaires@example.org";
        QTest::newRow("English") << 2 << "About" << " Continue " << "Puckforge on the Web : "
                                 << "To communicate with us :" << "or write to us at :"
                                 << "User contract agreement " << "comments@example.org";
    }
    void texts() {
        QFETCH(int, language);
        gLanguage = int16_t(language);
        AboutForm about;
        QTEST(about.windowTitle(), "caption");
        QTEST(about.Continue->text(), "continueText");
        QTEST(about.Label3->text(), "web");
        QTEST(about.CommLabel->text(), "comm");
        QTEST(about.AddressFrame->title(), "address");
        QTEST(about.Licence->text(), "licence");
        QTEST(about.EmailComment->text(), "comment");
        QCOMPARE(about.VersionLabel->text(), QString("version 4.17c"));
        QCOMPARE(about.WelcomeLbl->text(), QString("Puckforge "));
        QCOMPARE(about.EmailSupport->text(), QString("support@example.org"));
        QCOMPARE(about.Web->text(), WebSiteAddress());
        // Two parts mean that the notice holds exactly one line break.
        QCOMPARE(about.NoticeLabel->text().split("\n").size(), 2);
        QVERIFY(!about.Adresse->text().isEmpty());
        QCOMPARE(about.size(), QSize(398, 371));
    }

    void mailButtons_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("support");
        QTest::addColumn<QString>("comment");
        QTest::newRow("French") << 1 << "mailto:support@example.org?subject=A%20propos%20de...."
                                << "mailto:commentaires@example.org?subject=A%20propos%20de....";
        QTest::newRow("English") << 2 << "mailto:support@example.org?subject=Regarding...."
                                 << "mailto:comments@example.org?subject=Regarding....";
    }
    void mailButtons() {
        QFETCH(int, language);
        gLanguage = int16_t(language);
        // The catcher has to exist before the clicks, since it collects the addresses they open.
        test::UrlCatcher catcher("mailto");
        AboutForm about;
        about.EmailSupport->click();
        about.EmailComment->click();
        QCOMPARE(catcher.urls.size(), 2);
        // The order of the clicks decides the index: support is 0, comment is 1. The encoded form
        // is compared, so a space in the subject must arrive as %20.
        QTEST(QString::fromLatin1(catcher.urls[0].toEncoded()), "support");
        QTEST(QString::fromLatin1(catcher.urls[1].toEncoded()), "comment");
    }

    void licenceOpensTheFileOfTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("French") << 1 << "Contrat Utilisateur.txt" << "CONTRAT DE LICENCE UTILISATEUR DE PUCKFORGE";
        QTest::newRow("English") << 2 << "Licence Agreement.txt" << "PUCKFORGE USER LICENCE AGREEMENT";
    }
    void licenceOpensTheFileOfTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, file);
        QFETCH(QString, firstLine);
        test::ScratchStores stores;
        // The licence file is expected in the home folder of the scratch stores, so the program
        // folder is installed there before the button is clicked.
        QVERIFY(InstallProgramFolder());
        gLanguage = int16_t(language);
        test::UrlCatcher catcher("file");
        AboutForm about;
        about.Licence->click();
        QCOMPARE(catcher.urls.size(), 1);
        const QString path = catcher.urls.first().toLocalFile();
        QCOMPARE(path, stores.home() + "/" + file);
        QFile text(path);
        QVERIFY(text.open(QIODevice::ReadOnly));
        // readLine keeps the line's end, which trimmed() removes before the comparison.
        QCOMPARE(QString::fromUtf8(text.readLine()).trimmed(), firstLine);
    }

    void enterAndEscapeClose_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void enterAndEscapeClose() {
        QFETCH(int, key);
        AboutForm about;
        about.show();
        // Without this wait the final check would prove little, as a window that never showed is
        // not visible either.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::keyClick(&about, Qt::Key(key));
        QVERIFY(!about.isVisible());
    }
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestAboutForm)
#include "test_about_form.moc"
