// Errors raised inside the handlers Qt calls (a control's signal, a timer) are
// reported in the error report window, and the program goes on.
#include "app/error_fatal.h"
#include "core/error_report.h"
#include "core/busy.h"
#include "core/language.h"
#include "core/run_time_error.h"
#include "platform/program_application.h"
#include "test_support.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace pf;

namespace {

// Answers the next report window with Continue as soon as it shows, keeping
// the first two lines of its report (the error's number and text).
void ContinueNextReport(QString& firstLines, int& reports) {
    auto* watch = new QTimer;
    watch->setInterval(5);
    QObject::connect(watch, &QTimer::timeout, [watch, &firstLines, &reports] {
        auto* dialog = qobject_cast<frmErrorFatal*>(QApplication::activeModalWidget());
        if (!dialog) return;
        watch->stop();
        watch->deleteLater();
        ++reports;
        const QStringList lines = dialog->Text1->toPlainText().split('\n');
        firstLines = lines.value(0) + lines.value(1);
        dialog->Continue->click();
    });
    watch->start();
}

}  // namespace

class TestEventErrorTrap : public QObject {
    Q_OBJECT
private slots:
    void init() {
        gLanguage = 1;
        gBusy = false;
        InstallErrorReport();
    }
    void cleanup() { SetErrorReportHandler(nullptr); }

    void errorInButtonHandlerIsReported() {
        QPushButton button("Ouvrir");
        int clicks = 0;
        connect(&button, &QPushButton::clicked, [&] {
            ++clicks;
            throw RunTimeError::FileNotFound("PFDR7.tth");
        });
        button.show();
        QString report;
        int reports = 0;
        ContinueNextReport(report, reports);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(reports, 1);
        QCOMPARE(report, QString(" 53,File not found: PFDR7.tth,"));
        // The program goes on: the next click runs the handler again.
        ContinueNextReport(report, reports);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
        QCOMPARE(reports, 2);
    }

    void errorInTimerIsReported() {
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, [] { throw RunTimeError::DiskFull(); });
        QString report;
        int reports = 0;
        ContinueNextReport(report, reports);
        timer.start(0);
        QTRY_COMPARE(reports, 1);
        QVERIFY(report.startsWith(" 61,"));
        bool laterEventRan = false;
        QTimer::singleShot(0, [&] { laterEventRan = true; });
        QTRY_VERIFY(laterEventRan);
    }

    void otherExceptionsAreReportedToo() {
        test::ErrorReportCatcher shown;
        QTimer::singleShot(0, [] { throw std::runtime_error("table index"); });
        QTimer::singleShot(0, [] { throw 7; });
        QTRY_COMPARE(shown.reports.size(), 2);
        QCOMPARE(shown.reports[0].number, 51);
        QCOMPARE(shown.reports[0].description, QString("Internal error: table index"));
        QCOMPARE(shown.reports[1].description, QString("Internal error"));
    }
};

int main(int argc, char** argv) {
    ProgramApplication app(argc, argv);
    test::ScriptedDialogs noMessageBoxes;
    TestEventErrorTrap test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_event_error_trap.moc"
