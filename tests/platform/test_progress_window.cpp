// The progress window, the timed wait and the drill count.
#include "core/busy.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "model/bank_tables.h"
#include "model/file_container.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <ctime>

using namespace pf;

namespace {

// The main window's drill-count box as the count is shown in it.
struct DrillCountBox : MainWindowServices {
    QString text;
    void ShowDrillCount(const QString& count) override { text = count; }
};

}  // namespace

class TestProgressWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        CloseProgress();
        gZipProgress.Scale = 1;
        gZipProgress.Offset = 0;
    }

    void showsItsTitleAndAnEmptyBar() {
        QElapsedTimer clock;
        clock.start();
        ShowProgress("Loading drill...");
        QVERIFY(clock.elapsed() >= 100);
        QCOMPARE(ProgressTitle(), QString("Loading drill..."));
        QCOMPARE(ProgressValue(), 0);
        QWidget* window = ProgressWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QString("   "));
        QCOMPARE(window->size(), QSize(292, 77));
        QVERIFY(window->windowFlags() & Qt::Tool);
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
        int32_t percent = 40;
        SetProgress(percent);
        const QString picture = qEnvironmentVariable("PUCKFORGE_PROGRESS_PNG");
        if (!picture.isEmpty()) window->grab().save(picture);
    }

    // The pause lets events run while it waits, but sleeps between them: a
    // pause that spins on the event queue burns its whole length of processor
    // time.
    void pauseWaitsWithoutBusyProcessor() {
        ShowProgress("Loading drill...");  // the window made and shown once
        bool eventRan = false;
        QTimer::singleShot(20, [&] { eventRan = true; });
        QElapsedTimer clock;
        clock.start();
        const std::clock_t processorBefore = std::clock();
        ShowProgress("Loading drill...");
        const double processorMs = 1000.0 * double(std::clock() - processorBefore) / CLOCKS_PER_SEC;
        QVERIFY(clock.elapsed() >= 100);
        QVERIFY(eventRan);
        QVERIFY2(processorMs < 30, qPrintable(QString("a pause of 0.1 s used %1 ms of processor").arg(processorMs)));
    }

    // The window's pause lets the events that come due meanwhile run: a
    // timer set to fire within it has fired when the pause ends, and one set
    // past it has not.
    void pauseRunsTheEventsDueWithinIt() {
        bool within = false, past = false;
        QTimer::singleShot(40, [&] { within = true; });
        QTimer::singleShot(400, [&] { past = true; });
        QElapsedTimer clock;
        clock.start();
        ShowProgress("Loading drill...");
        QVERIFY(clock.elapsed() >= 100);
        QVERIFY(within);
        QVERIFY(!past);
    }

    // A carriage return in the title breaks its line, as a print's title
    // breaks between the printer's name and the wait: two lines of text, both
    // above the bar.
    void carriageReturnBreaksTheTitle_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("French") << QString("Impression: PDF Printer\r Un instant s.v.p...");
        QTest::newRow("English") << QString("Printing on: PDF Printer\r One moment please...");
    }
    void carriageReturnBreaksTheTitle() {
        QFETCH(QString, message);
        ShowProgress(message);
        QCOMPARE(ProgressTitle().split('\n').size(), 2);
        QWidget* window = ProgressWindow();
        auto* bar = window->findChild<QProgressBar*>();
        QVERIFY(bar);
        const QImage picture = window->grab().toImage();
        // Bands of rows holding dark text pixels, from the window's top down to the bar.
        int bands = 0;
        bool inText = false;
        for (int y = 0; y < bar->y(); ++y) {
            bool dark = false;
            for (int x = 0; x < picture.width() && !dark; ++x) dark = qGray(picture.pixel(x, y)) < 100;
            if (dark && !inText) ++bands;
            inText = dark;
        }
        QCOMPARE(bands, 2);
        QVERIFY(!inText);  // the second line ends above the bar
    }

    void barIsLimitedTo100_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("shown");
        QTest::newRow("150") << 150 << 100;
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("55") << 55 << 55;
    }
    void barIsLimitedTo100() {
        QFETCH(int, asked);
        QFETCH(int, shown);
        ShowProgress("Loading drill...");
        int32_t percent = asked;
        SetProgress(percent);
        QCOMPARE(ProgressValue(), shown);
        QCOMPARE(int(percent), shown);
    }

    void secondShowResetsTitleAndBar() {
        ShowProgress("First");
        int32_t percent = 70;
        SetProgress(percent);
        QWidget* window = ProgressWindow();
        ShowProgress("Chargement de l'exercice...");
        QCOMPARE(ProgressWindow(), window);
        QCOMPARE(ProgressTitle(), QString("Chargement de l'exercice..."));
        QCOMPARE(ProgressValue(), 0);
    }

    void closedWindowShowsNothing() {
        ShowProgress("Loading drill...");
        CloseProgress();
        QCOMPARE(ProgressValue(), -1);
        QVERIFY(ProgressWindow() == nullptr);
        int32_t percent = 150;
        SetProgress(percent);
        QCOMPARE(int(percent), 100);
        QCOMPARE(ProgressValue(), -1);
    }

    void zipProgressFollowsScaleAndOffset_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("offset");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("shown");
        QTest::newRow("plain") << 1.0 << 0.0 << 37 << 37;
        QTest::newRow("practice packing") << 0.5 << 50.0 << 41 << 70;   // 70.5 to even
        QTest::newRow("off") << 0.0 << 0.0 << 90 << 12;
    }
    void zipProgressFollowsScaleAndOffset() {
        QFETCH(double, scale);
        QFETCH(double, offset);
        QFETCH(int, percent);
        QFETCH(int, shown);
        ShowProgress("Loading drill...");
        int32_t start = 12;
        SetProgress(start);
        gZipProgress.Scale = scale;
        gZipProgress.Offset = offset;
        ZipFile_Progress(percent);
        QCOMPARE(ProgressValue(), shown);
    }

    void waitKeepsTheBusyFlag_data() {
        QTest::addColumn<bool>("busy");
        QTest::newRow("raised") << true;
        QTest::newRow("not raised") << false;
    }
    void waitKeepsTheBusyFlag() {
        QFETCH(bool, busy);
        gBusy = busy;
        bool busyDuring = false;
        QTimer::singleShot(20, [&] { busyDuring = gBusy; });
        QElapsedTimer clock;
        clock.start();
        WaitInterval(60);
        QVERIFY(clock.elapsed() >= 60);
        QVERIFY(busyDuring);
        QCOMPARE(gBusy, busy);
        QVERIFY(gTimerTick);
        gBusy = false;
    }

    void drillCountIsPlainDigits_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty bank") << 0 << 1 << "0";
        QTest::newRow("12, French") << 12 << 1 << "12";
        QTest::newRow("12, English") << 12 << 2 << "12";
    }
    void drillCountIsPlainDigits() {
        QFETCH(int, count);
        QFETCH(int, language);
        QFETCH(QString, shown);
        DrillCountBox box;
        InstallMainWindowServices(&box);
        gDrillCount = int16_t(count);
        gLanguage = int16_t(language);
        ShowNumOfDrills();
        InstallMainWindowServices(nullptr);
        QCOMPARE(box.text, shown);
        gLanguage = 1;
        gDrillCount = 0;
    }
};

QTEST_MAIN(TestProgressWindow)
#include "test_progress_window.moc"
