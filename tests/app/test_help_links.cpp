// Help, web and mail links, the instruction box and the font choice.
#include "core/edit_state.h"
#include "core/language.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "mainwindow/main_form.h"
#include "core/main_window_state.h"
#include "test_support.h"

#include <QPlainTextEdit>
#include <QtTest>

using namespace pf;

// Runs the link, font and instruction functions on tables of cases and compares what leaves the
// program or shows in the main window. Links are caught by scheme and message boxes are answered
// from a script, so a test reads back URLs and message texts. The language, edit state,
// preferences and main form are shared by the tests: init() resets the first two before each row,
// and the box tests set up the rest themselves.
class TestHelpLinks : public QObject {
    Q_OBJECT
private slots:
    void init() {
        gLanguage = 1;
        gEditState = c_ModeIdle;
    }
    // Runs once after the last test, so the box tests reuse one form and must clear what an
    // earlier row left in it.
    void cleanupTestCase() { UnloadMainForm(); }

    void sendMail_data() {
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("link");
        QTest::newRow("body only") << "a@example.org" << "" << "Hello" << "" << "mailto:a@example.org?body=Hello";
        // With every part empty a link is still opened, with no question mark after the scheme.
        QTest::newRow("nothing") << "" << "" << "" << "" << "mailto:";
        // Empty parts are left out; the first one present follows "?", later ones "&", so here the
        // subject comes before cc and no body key appears.
        QTest::newRow("subject and copy") << "a@example.org" << "Regarding...." << "" << "b@example.org"
                                          << "mailto:a@example.org?subject=Regarding....&cc=b@example.org";
        // A bare "&" in the subject would start a new field and a bare "#" in the body a fragment,
        // so both are escaped, as is the line break (%0D%0A).
        QTest::newRow("line breaks and separators") << "a@example.org" << "A & B" << "x=1\r\ny#2" << ""
                                                    << "mailto:a@example.org?subject=A%20%26%20B&body=x%3D1%0D%0Ay%232";
    }
    void sendMail() {
        QFETCH(QString, recipient);
        QFETCH(QString, subject);
        QFETCH(QString, body);
        QFETCH(QString, copy);
        test::UrlCatcher catcher("mailto");
        SendMail(recipient, subject, body, copy);
        QCOMPARE(catcher.urls.size(), 1);
        // The encoded form is compared because toString() would turn escapes such as %20 back into
        // characters.
        QTEST(QString::fromLatin1(catcher.urls.first().toEncoded()), "link");
    }

    void browserGetsTheAddress() {
        test::UrlCatcher catcher("https");
        test::ScriptedDialogs dialogs;
        BrowserToPuckforge(WebSiteAddress());
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.first().toString(), WebSiteAddress());
        QVERIFY(MessagesShown().isEmpty());
    }

    void badWebAddressIsReported_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("French") << 1 << "Incapable de contacter le site";
        QTest::newRow("English") << 2 << "Can't contact Web site";
    }
    void badWebAddressIsReported() {
        QFETCH(int, language);
        gLanguage = int16_t(language);
        test::ScriptedDialogs dialogs;
        // Queued before the call, as the message box comes up inside it.
        ScriptAnswer(vbOK);
        BrowserToPuckforge("no address");
        QFETCH(QString, message);
        QCOMPARE(MessagesShown(), QStringList{message});
    }

    void checkFontName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("nameAfter");
        const QStringList installed = {"DejaVu Sans", "Liberation Mono", "Liberation Sans", "Liberation Serif"};
        // A match ignores case, gives the face in capitals and leaves the name passed in as it
        // was.
        QTest::newRow("installed face, any case") << "dejavu sans" << installed << "DEJAVU SANS" << "dejavu sans";
        QTest::newRow("Arial in lower case") << "arial" << installed << "LIBERATION SANS" << "arial";
        QTest::newRow("Times New Roman") << "Times New Roman" << installed << "LIBERATION SERIF" << "Times New Roman";
        QTest::newRow("Courier New") << "Courier New" << installed << "LIBERATION MONO" << "Courier New";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << installed << "LIBERATION SANS" << "MS Sans Serif";
        QTest::newRow("Small Fonts") << "Small Fonts" << installed << "DEJAVU SANS" << "Small Fonts";
        // The name itself is rewritten to the fallback, which then resolves like a request for
        // Arial.
        QTest::newRow("not installed: Arial") << "Wingdings" << installed << "LIBERATION SANS" << "Arial";
        QTest::newRow("not installed, no Arial: Courier") << "Wingdings" << QStringList{"Foo", "Liberation Mono"}
                                                          << "LIBERATION MONO" << "Courier new";
        // Both fallbacks fail here: the name keeps the last one tried, and the second list entry
        // comes back in its own case.
        QTest::newRow("no fallback: second entry") << "Wingdings" << QStringList{"Foo", "Bar"} << "Bar"
                                                   << "Times New roman";
        // With no second entry to take, the result is empty.
        QTest::newRow("no fallback, one entry") << "Wingdings" << QStringList{"Foo"} << "" << "Times New roman";
    }
    void checkFontName() {
        QFETCH(QString, name);
        QFETCH(QStringList, fonts);
        QTEST(CheckFontName(name, fonts), "result");
        QTEST(name, "nameAfter");
    }

    void installedFontsServeTheWindowsNames() {
        for (const char* name : {"Arial", "Times New Roman", "Courier New", "Small Fonts", "Comic Sans MS"}) {
            // A fresh copy for each name, since the call may rewrite it: Comic Sans MS falling
            // back would return as Arial and fail the comparison below.
            QString asked = QString::fromLatin1(name);
            QVERIFY2(!CheckFontName(asked).isEmpty(), name);
            QCOMPARE(asked, QString::fromLatin1(name));  // found through the alias table
        }
    }

    void instructionBox_data() {
        QTest::addColumn<int>("editState");
        QTest::addColumn<int>("display");
        QTest::addColumn<QString>("messageBox");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("importBox");
        QTest::newRow("shown when asked") << 1 << 1 << "Draw" << true << "";
        QTest::newRow("display 0: to the hidden import box") << 1 << 0 << "" << false << "Draw";
        // Edit state 13 sends the text to the import box even with display 2, the setting that
        // otherwise keeps the message box on view.
        QTest::newRow("import review, display 2") << 13 << 2 << "" << false << "Draw";
    }
    void instructionBox() {
        QFETCH(int, editState);
        QFETCH(int, display);
        MainForm& form = GetMainForm();
        form.MessageBox->clear();
        // Hidden first, so that a visible box can only be the work of ShowInstruction().
        form.MessageBox->hide();
        form.ImpMessageBox->clear();
        // isVisible() is false for a child of a hidden window, whatever the child's own state.
        form.show();
        gEditState = EditState(editState);
        gUserPrefs.InstrcDisplay = int16_t(display);
        ShowInstruction("Draw");
        QTEST(form.MessageBox->toPlainText(), "messageBox");
        QTEST(form.MessageBox->isVisible(), "visible");
        QTEST(form.ImpMessageBox->toPlainText(), "importBox");
    }

    // The text goes in both cases; the setting decides only whether the emptied box stays on view.
    void clearInstruction_data() {
        QTest::addColumn<int>("display");
        QTest::addColumn<bool>("staysVisible");
        QTest::newRow("only with an instruction") << 1 << false;
        QTest::newRow("always shown") << 2 << true;
    }
    void clearInstruction() {
        QFETCH(int, display);
        MainForm& form = GetMainForm();
        form.show();
        gUserPrefs.InstrcDisplay = int16_t(display);
        ShowInstruction("Draw");
        ClearInstruction();
        QCOMPARE(form.MessageBox->toPlainText(), QString());
        QTEST(form.MessageBox->isVisible(), "staysVisible");
    }
};

QTEST_MAIN(TestHelpLinks)
#include "test_help_links.moc"
