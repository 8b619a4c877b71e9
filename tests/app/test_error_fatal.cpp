// The fatal-error report: its text, its window in both languages, Continue and
// the e-mail link.
#include "core/call_trace.h"
#include "app/error_fatal.h"
#include "core/busy.h"
#include "core/language.h"
#include "app/help_links.h"
#include "core/run_time_error.h"
#include "platform/system_info.h"
#include "test_support.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

using namespace pf;

namespace {

// Raises an error inside nested procedures and answers the report's info.
ErrorInfo ErrorInside(const QStringList& procedures, const RunTimeError& error) {
    // The catcher must be in place before the step runs, because it is what receives the report.
    // The lambda calls itself once per name, and each level holds a ProcTrace while the deeper
    // ones run, so the error is thrown with the whole list open. With an empty list it is thrown
    // at once, outside any procedure. If nothing was reported, an empty ErrorInfo comes back.
    test::ErrorReportCatcher errors;
    GuardedStep([&] {
        std::function<void(int)> enter = [&](int depth) {
            if (depth == procedures.size()) throw error;
            ProcTrace trace(procedures[depth]);
            enter(depth + 1);
        };
        enter(0);
    });
    return errors.reports.isEmpty() ? ErrorInfo{} : errors.reports.last();
}

}  // namespace

// The report is reached in two ways here. Some tests build frmErrorFatal from an ErrorInfo and
// read its controls, and others throw inside GuardedStep and let a handler show the dialog. The
// expected line positions depend on the number of open procedures, since each one adds a line
// between the description and the "Last:" line.
class TestErrorFatal : public QObject {
    Q_OBJECT
private slots:
    // The report prints these globals, so they are put back before each test and data row. The
    // empty NoteProc is what makes later tests read "Last: ," with no name.
    void init() {
        gLanguage = 1;
        gBusy = false;
        gReportValues.A = 0;
        gReportValues.B = 0;
        NoteProc(QString());
    }

    void reportLines() {
        NoteProc("DrawArrow");
        gReportValues.A = -4;
        gReportValues.B = 2.5;
        const ErrorInfo info = ErrorInside({"Main", "SaveDrill"}, RunTimeError::SubscriptOutOfRange());
        frmErrorFatal dialog(info);
        const QStringList lines = dialog.report().split("\r\n");
        // Ten lines come from two traced procedures: number, description, the two names, the last
        // noted procedure, version, system, the two report values, dbgProcIn and the "m:" line.
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], QString(" 9,"));
        QCOMPARE(lines[1], QString("Subscript out of range,"));
        QCOMPARE(lines[2], QString("Main,"));
        QCOMPARE(lines[3], QString("SaveDrill,"));
        QCOMPARE(lines[4], QString("Last: DrawArrow,"));
        QCOMPARE(lines[5], QString("4F17c,"));
        // The system line in its number form: platform, version, build.
        QCOMPARE(lines[6], OsLine(SystemOsNumbers()));
        // The comparison above would also pass if OsLine built a malformed line on both sides, so
        // the shape is checked on its own. The pattern leaves the numbers open because they depend
        // on the machine.
        QVERIFY2(QRegularExpression("^ \\d+- \\d+(\\.\\d+)?- \\d+,$").match(lines[6]).hasMatch(), qPrintable(lines[6]));
        QCOMPARE(lines[7], QString("-4,2.5"));
        QCOMPARE(lines[8], QString("dbgProcIn 3"));
        QVERIFY(lines[9].startsWith("m:"));
        // Drops the "m:" prefix, so that index 0 is the first value.
        const QStringList values = lines[9].mid(2).split(",");
        QCOMPARE(values.size(), 36);
        QCOMPARE(values[19], QString("True"));   // the dialog raised gBusy
        QCOMPARE(values[31], QString("False"));  // no tutorial runs
        QCOMPARE(values[35], QString("0"));      // every procedure has returned
        // Split would show a closing line break only as an empty last part, so its absence is
        // checked directly.
        QVERIFY(!dialog.report().endsWith("\r\n"));
    }

    // What the system says, in the report's three numbers.
    void systemLineNumberForm_data() {
        QTest::addColumn<QString>("kernelType");
        QTest::addColumn<QString>("kernelVersion");
        QTest::addColumn<QString>("line");
        // The first number follows the kernel type: 2 for winnt, 6 for darwin and 4 for the
        // others, an empty type included. The second joins major and minor version, and the third
        // is the third part of the version. The "-18" of this kernel name is not taken for a
        // build, which stays 0.
        QTest::newRow("Debian") << "linux" << "6.1.0-18-amd64" << " 4- 6.1- 0,";
        QTest::newRow("patch level") << "linux" << "5.15.153-microsoft-standard-WSL2" << " 4- 5.15- 153,";
        QTest::newRow("Windows XP") << "winnt" << "5.1.2600" << " 2- 5.1- 2600,";
        // The version is printed as a number, so 10.0 loses its zero and reads 10.
        QTest::newRow("Windows 11") << "winnt" << "10.0.22631" << " 2- 10- 22631,";
        QTest::newRow("macOS") << "darwin" << "23.4.0" << " 6- 23.4- 0,";
        QTest::newRow("BSD") << "freebsd" << "14.0-RELEASE" << " 4- 14- 0,";
        QTest::newRow("nothing known") << "" << "" << " 4- 0- 0,";
        // A third part of 99999 is held at 32767, the largest value of a signed 16-bit integer.
        QTest::newRow("build beyond 16 bits") << "linux" << "6.1.99999" << " 4- 6.1- 32767,";
    }
    void systemLineNumberForm() {
        QFETCH(QString, kernelType);
        QFETCH(QString, kernelVersion);
        QTEST(OsLine(OsNumbersOf(kernelType, kernelVersion)), "line");
    }

    void errorAtDepthZeroHasNoTraceLines() {
        const ErrorInfo info = ErrorInside({}, RunTimeError::Overflow());
        frmErrorFatal dialog(info);
        const QStringList lines = dialog.report().split("\r\n");
        QCOMPARE(lines[0], QString(" 6,"));
        // With no procedure open, the "Last:" line follows the description directly.
        QCOMPARE(lines[2], QString("Last: ,"));
    }

    void fullTraceStack() {
        QStringList names;
        // P0 to P21 are 22 names, one more than the trace takes. The innermost call is therefore
        // never reached, and the report shows error 9 from the failed push in place of the
        // Overflow passed in.
        for (int i = 0; i < 22; ++i) names << QString("P%1").arg(i);
        const ErrorInfo info = ErrorInside(names, RunTimeError::Overflow());
        frmErrorFatal dialog(info);
        const QStringList lines = dialog.report().split("\r\n");
        QCOMPARE(lines[0], QString(" 9,"));  // the 22nd push failed
        QCOMPARE(lines[2], QString("P0,"));
        QCOMPARE(lines[22], QString("P20,"));
        QCOMPARE(lines[23], QString("Last: ,"));
        // Counted from the end, where the "m:" line is last, so the long trace does not shift it.
        QCOMPARE(lines[lines.size() - 2], QString("dbgProcIn 1"));
        // The entries pushed before the failure have been taken off again as the calls unwound.
        QCOMPARE(CallTrace().gTraceDepth, int16_t(0));
    }

    void captions_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("sendEmail");
        QTest::addColumn<QString>("continueText");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("firstParagraph");
        QTest::newRow("French") << 1 << "Erreur" << "Envoyer courriel" << QString::fromUtf8("Continuer quand même")
                                << QString::fromUtf8("Arrêter")
                                << QString::fromUtf8("Une erreur a été détectée, le logiciel doit arrêter.");
        QTest::newRow("English") << 2 << "Error !" << "Send Email" << "Continue anyway" << "Stop program"
                                 << "An error has been detected, the program must stop.";
    }
    void captions() {
        QFETCH(int, language);
        gLanguage = int16_t(language);
        // The info is made directly, without raising an error, as only the captions and the first
        // report line matter here.
        frmErrorFatal dialog(MakeErrorInfo(53, "File not found"));
        QTEST(dialog.windowTitle(), "caption");
        QTEST(dialog.SendEmail->text(), "sendEmail");
        QTEST(dialog.Continue->text(), "continueText");
        QTEST(dialog.Stop->text(), "stop");
        const QStringList paragraphs = dialog.Label1->text().split("\n");
        QCOMPARE(paragraphs.size(), 4);
        QTEST(paragraphs[0], "firstParagraph");
        // The report's lines end in CR LF, but the text control gives its lines back with a plain
        // line feed, hence the different split.
        QCOMPARE(dialog.Text1->toPlainText().split("\n").first(), QString(" 53,"));
    }

    void continueGivesBusyBack_data() {
        QTest::addColumn<bool>("busyBefore");
        QTest::newRow("idle") << false;
        QTest::newRow("busy") << true;
    }
    void continueGivesBusyBack() {
        QFETCH(bool, busyBefore);
        bool busyWhileShown = false;
        // Stands in for the installed report: the dialog is built but not run, and Continue_Click
        // is called directly, so no event loop is needed. The flag is read before that call
        // because Continue is what ends the busy state of the dialog.
        SetErrorReportHandler([&](const ErrorInfo& info) {
            frmErrorFatal dialog(info);
            busyWhileShown = gBusy;
            dialog.Continue_Click();
            return dialog.choice();
        });
        gBusy = busyBefore;
        bool nextStepRan = false;
        GuardedStep([] {
            // The failing step leaves the flag raised. In the idle row it goes from false to true
            // here and must be false again after the report, so the value from before the step is
            // the one that counts.
            gBusy = true;
            throw RunTimeError::DiskFull();
        });
        nextStepRan = true;
        // The handler refers to a local variable, and a failed QVERIFY returns at once, so it is
        // removed before the checks.
        SetErrorReportHandler(nullptr);
        QVERIFY(busyWhileShown);
        QCOMPARE(gBusy, busyBefore);
        QVERIFY(nextStepRan);
    }

    void installedReportIsTheDialog() {
        InstallErrorReport();
        QString shownTitle;
        // Queued before the error is raised, because the dialog holds up GuardedStep until it is
        // answered. The timer fires in the dialog's own event loop, notes the title and clicks
        // Continue, which lets the step return.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmErrorFatal*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            shownTitle = dialog->windowTitle();
            dialog->Continue->click();
        });
        const bool ran = GuardedStep([] { throw RunTimeError::FileNotFound("Ar31Dr.tth"); });
        SetErrorReportHandler(nullptr);
        // GuardedStep answers false for a step that threw, even when the report was answered with
        // Continue.
        QVERIFY(!ran);
        QCOMPARE(shownTitle, QString("Erreur"));
    }

    void escapePressesStop() {
        frmErrorFatal dialog(MakeErrorInfo(6, "Overflow"));
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.choice() == ErrorChoice::Stop);
    }

    void mailLink_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("encodedStart");
        QTest::addColumn<QString>("note");
        QTest::newRow("French") << 1 << "Overflow"
                                << "mailto:support@example.org?subject=Puckforge%20-%20Erreur%20d%C3%A9tect%C3%A9e%20!&body=%0D%0A%206,%0D%0AOverflow,"
                                << QString::fromUtf8("*** Vous pouvez ajouter de l'information supplémentaire à la fin de ce texte, merci. ***");
        // Characters that end a query part must arrive as written.
        QTest::newRow("English, & and # in the text") << 2 << "Bank A&B #2 = 50%"
                                << "mailto:support@example.org?subject=Puckforge%20-%20Error%20detected%20!&body=%0D%0A%206,%0D%0ABank%20A%26B%20%232%20%3D%2050%25,"
                                << "*** You can add some additional information at the end of this text, thank you. ***";
    }
    void mailLink() {
        QFETCH(int, language);
        QFETCH(QString, description);
        QFETCH(QString, note);
        gLanguage = int16_t(language);
        test::UrlCatcher catcher("mailto");
        frmErrorFatal dialog(MakeErrorInfo(6, description));
        dialog.SendEmail->click();
        QCOMPARE(catcher.urls.size(), 1);
        const QUrl url = catcher.urls.first();
        const QString encoded = QString::fromLatin1(url.toEncoded());
        QFETCH(QString, encodedStart);
        // Only the start is compared, since later lines of the body, such as the system line,
        // differ between machines.
        QVERIFY2(encoded.startsWith(encodedStart), qPrintable(encoded.left(200)));
        const QUrlQuery query(url);
        // Decoding the body must give back the report unchanged, between a leading line break and
        // the note. This also shows that an & or # in the description did not cut the query short.
        QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), "\r\n" + dialog.report() + "\r\n\n" + note);
        QVERIFY(!query.hasQueryItem("cc"));
    }
};

// The dialogs under test are widgets, so main has to create an application object before the tests
// run.
QTEST_MAIN(TestErrorFatal)
#include "test_error_fatal.moc"
