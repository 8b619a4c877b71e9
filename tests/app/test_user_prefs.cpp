// The program-wide preference block: first-run values, reading at start and
// writing back at exit.
#include "core/globals.h"
#include "core/program_files.h"
#include "model/preference_store.h"
#include "app/user_prefs.h"
#include "mainwindow/main_form.h"
#include "core/main_window_state.h"
#include "platform/registry.h"
#include "core/run_time_error.h"
#include "test_support.h"

#include <QPushButton>
#include <QtTest>

using namespace pf;

// Runs the preference block through a first run, a read at start and a write at exit, comparing
// the stored text with the program-wide variables and the main form. GenUserPrefs fills the store,
// ReadUserPrefs carries it into the globals and the form, and SaveUserPrefs takes both back.
// Stored window places are in twips, 15 to a pixel, while the form works in pixels. A restart is
// played by unloading the main form, getting it again and reading once more. The globals outlive a
// test, so a test sets those its result depends on.
class TestUserPrefs : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row. The two template names
    // must be set before GenUserPrefs or ReadUserPrefs runs, because they supply the expected
    // last-opened templates.
    void init() {
        stores_ = std::make_unique<test::ScratchStores>(false);
        gPaths.DefDrillTemplate = "Patron Exerc #2_Couleur.pft";
        gPaths.DefPractTemplate = "Patron Seance #1_Couleur.pft";
        gLastRunVersion = 0;
    }
    // The form is unloaded while the scratch stores still exist; they are released after it.
    void cleanup() {
        UnloadMainForm();
        stores_.reset();
    }

    // One first run, every value of the table checked against it.
    void firstRunCreatesTheKeyAndValues() {
        GenUserPrefs();
        const QList<QPair<const char*, const char*>> rows = {
            {"ArrowAngle", "20"},   {"ArrowHeadLength", "8"}, {"DashOnLenght", "1"},
            {"DashOffLenght", "1"}, {"NumOfColorPicks", "12"}, {"1Red", "0"},
            {"2Red", "255"},        {"2Green", "255"},       {"2Blue", "0"},
            {"3Blue", "212"},       {"4Green", "45"},        {"5Red", "247"},
            {"6Green", "151"},      {"8Blue", "188"},        {"9Red", "180"},
            {"10Green", "253"},     {"11Blue", "172"},       {"12Red", "255"},
            {"12Green", "214"},     {"12Blue", "157"},       {"WindowLeft", "0"},
            {"WindowTop", "0"},     {"WindowWidth", "12000"}, {"WindowHeight", "8250"},
            {"Maximized", "0"},     {"FullView", "1"},
            {"LastOpenDrillTemplate", "Patron Exerc #2_Couleur.pft"},
            // Values the first run leaves to be created later.
            {"DefPresCurve", "<missing>"}, {"LastOpenPractTemplate", "<missing>"},
            {"InstrcDisplay", "<missing>"}, {"OpenWinOpened", "<missing>"},
        };
        // StoredPref gives "<missing>" for a value that is not there, so one comparison covers
        // both the written values and those that must be absent.
        for (const auto& row : rows)
            QVERIFY2(test::StoredPref(row.first) == QLatin1String(row.second),
                     qPrintable(QString("%1 = %2").arg(row.first, test::StoredPref(row.first))));
    }

    void readAfterFirstRun() {
        GenUserPrefs();
        MainForm& form = GetMainForm();
        gLineEnds.ArrowAngle = 18;  // start-up's built-in values, replaced by the stored ones
        gLineEnds.ArrowHeadLength = 10;
        ReadUserPrefs();
        QCOMPARE(gLineEnds.ArrowAngle, int16_t(20));
        QCOMPARE(gLineEnds.ArrowHeadLength, int16_t(8));
        QCOMPARE(gLineEnds.DashOnLength, int16_t(1));
        QCOMPARE(gLineEnds.DashOffLength, int16_t(1));
        QCOMPARE(gUserPrefs.ColorPickCount, int16_t(12));
        // Colours count from 1, and so do their components: 1 is red, 2 green and 3 blue. Entry 0
        // is not used here.
        for (int n = 1; n <= 12; ++n) {
            QCOMPARE(gUserPrefs.ColorPicks[n][1], kDefaultPalette[n].red);
            QCOMPARE(gUserPrefs.ColorPicks[n][3], kDefaultPalette[n].blue);
        }
        QWidget* pick = form.Ctl("ColorPick(3)");
        // Samples the middle of the control, away from any border. 71, 71, 212 is the third
        // palette colour, so the stored pick has reached the screen and not just the array.
        QCOMPARE(pick->grab().toImage().pixelColor(pick->width() / 2, pick->height() / 2), QColor(71, 71, 212));
        // The stored height of 8250 twips would be 550 pixels, yet the form opens at its standard
        // 557. The width agrees with the store: 12000 / 15 = 800.
        QCOMPARE(form.geometry(), QRect(0, 0, 800, 557));
        // The first run stores 1; reading turns it into 2 and writes that back at once, without
        // waiting for the save.
        QCOMPARE(gUserPrefs.FullView, int16_t(2));
        QCOMPARE(test::StoredPref("FullView"), QString("2"));
        // A missing curve gets 6 in memory while the store stays without it, unlike FullView
        // above.
        QCOMPARE(gLineEnds.DefPresCurve, int16_t(6));
        QCOMPARE(test::StoredPref("DefPresCurve"), QString("<missing>"));
        QCOMPARE(gUserPrefs.InstrcDisplay, int16_t(1));
        // With no LastOpenPractTemplate stored, the name comes from gPaths.DefPractTemplate, set
        // in init.
        QCOMPARE(gLastPractTemplate, QString("Patron Seance #1_Couleur.pft"));
    }

    void missingArrowAngleRewritesTheFirstRunValues() {
        GenUserPrefs();
        // An ArrowAngle of 0 is taken as a sign that the block is not there, so the read writes
        // the first-run values again, over good values too: 3Red goes from 1 back to 71 and the
        // width from 9000 to 12000.
        QVERIFY(test::StorePref("ArrowAngle", "0"));
        QVERIFY(test::StorePref("3Red", "1"));
        QVERIFY(test::StorePref("WindowWidth", "9000"));
        ReadUserPrefs();
        QCOMPARE(gLineEnds.ArrowAngle, int16_t(20));
        QCOMPARE(test::StoredPref("3Red"), QString("71"));
        QCOMPARE(test::StoredPref("WindowWidth"), QString("12000"));
    }

    void eightColourPaletteGainsFourColours() {
        GenUserPrefs();
        // With a stored count of 8, picks 1 to 8 come from the store and 9 to 12 from the default
        // palette. So 5Red keeps its 1, while the 2 stored for 10Red is ignored in favour of 150.
        QVERIFY(test::StorePref("NumOfColorPicks", "8"));
        QVERIFY(test::StorePref("5Red", "1"));
        QVERIFY(test::StorePref("10Red", "2"));
        GetColorPicks();
        QCOMPARE(gUserPrefs.ColorPickCount, int16_t(12));
        QCOMPARE(gUserPrefs.ColorPicks[5][1], int16_t(1));
        QCOMPARE(gUserPrefs.ColorPicks[10][1], int16_t(150));
        QCOMPARE(test::StoredPref("NumOfColorPicks"), QString("8"));  // written at exit
    }

    void windowPlacement_data() {
        QTest::addColumn<float>("lastRun");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("centred");
        // This row and the next differ in the last-run version alone, which shows that a height of
        // 8000 leads to centring just for the older version. The last two rows are centred under
        // the current version because of their size.
        QTest::newRow("old version, short window") << 3.1f << 12000 << 8000 << true;
        QTest::newRow("current version keeps its place") << 4.17f << 12000 << 8000 << false;
        QTest::newRow("narrow window") << 4.17f << 6000 << 8250 << true;
        QTest::newRow("flat window") << 4.17f << 12000 << 1500 << true;
    }
    void windowPlacement() {
        QFETCH(float, lastRun);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, centred);
        RegCreateKey(kUserPrefsKey);
        // The key is made by hand so that the placement values are the test's own. ArrowAngle must
        // not be 0, or the read would replace them with the first-run ones.
        QVERIFY(test::StorePref("ArrowAngle", "20"));
        QVERIFY(test::StorePref("NumOfColorPicks", "12"));
        QVERIFY(test::StorePref("WindowLeft", "300"));
        QVERIFY(test::StorePref("WindowTop", "450"));
        QVERIFY(test::StorePref("WindowWidth", QString::number(width)));
        QVERIFY(test::StorePref("WindowHeight", QString::number(height)));
        gLastRunVersion = lastRun;
        MainForm& form = GetMainForm();
        ReadUserPrefs();
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        // Centred in twips (15 a pixel), halves to even, then back to pixels.
        const auto centre = [](int screenPixels, int windowPixels) {
            // The expected value needs the same two roundings as the program. For a screen 1080
            // high: (16200 - 8355) / 2 = 3922.5, which goes to the even 3922, and 3922 / 15 gives
            // 261.
            const double twips = std::nearbyint((screenPixels * 15 - windowPixels * 15) / 2.0);
            return int(std::nearbyint(twips / 15));
        };
        // Centring uses the standard 800 by 557, not the stored size. Otherwise the stored place
        // is kept: 300 / 15 = 20 and 450 / 15 = 30.
        const QPoint expected = centred ? QPoint(centre(screen.width(), 800), centre(screen.height(), 557))
                                        : QPoint(20, 30);
        QCOMPARE(form.geometry().topLeft(), expected);
        QCOMPARE(form.geometry().size(), QSize(800, 557));
    }

    void saveWritesTheBlockBack() {
        GenUserPrefs();
        MainForm& form = GetMainForm();
        ReadUserPrefs();
        // In twips this is 150, 300, 10500 and 7500, the numbers expected below.
        form.setGeometry(10, 20, 700, 500);
        gLineEnds.ArrowAngle = 25;
        gUserPrefs.ColorPicks[12][2] = 77;
        gLineEnds.DefPresCurve = 9;
        // The leading spaces must survive the save, since the name is stored untrimmed.
        gLastPractTemplate = "  Ma seance.pft";
        SaveUserPrefs();
        QCOMPARE(test::StoredPref("ArrowAngle"), QString("25"));
        QCOMPARE(test::StoredPref("12Green"), QString("77"));
        QCOMPARE(test::StoredPref("DefPresCurve"), QString("9"));
        QCOMPARE(test::StoredPref("NumOfColorPicks"), QString("12"));
        QCOMPARE(test::StoredPref("WindowLeft"), QString("150"));
        QCOMPARE(test::StoredPref("WindowTop"), QString("300"));
        QCOMPARE(test::StoredPref("WindowWidth"), QString("10500"));
        QCOMPARE(test::StoredPref("WindowHeight"), QString("7500"));
        QCOMPARE(test::StoredPref("Maximized"), QString("0"));
        QCOMPARE(test::StoredPref("LastOpenPractTemplate"), QString("  Ma seance.pft"));
        QCOMPARE(test::StoredPref("OpenWinOpened"), QString("0"));
        QCOMPARE(test::StoredPref("OpenWinKeep"), QString("0"));
        QCOMPARE(test::StoredPref("OuvrirListAllLeft"), QString("<missing>"));
    }

    // The stored place is the frame's, title bar included: the first start's
    // (0, 0) keeps the title bar on the screen, and a start after a close puts
    // the window back where it was. A window closed maximized stores it and
    // its normal place, and opens maximized over that place, to which it goes
    // back at the standard size when restored.
    void placementIsTheFramesAcrossStarts() {
        GenUserPrefs();
        MainForm& form = GetMainForm();
        ReadUserPrefs();
        form.show();
        // The window system adds the frame when the window is shown, so the frame's place can be
        // checked only once it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.frameGeometry().topLeft(), QPoint(0, 0));
        QVERIFY(form.geometry().top() >= 0);
        form.move(40, 60);  // the user drags it by its title bar
        QCOMPARE(form.frameGeometry().topLeft(), QPoint(40, 60));
        form.showMaximized();
        QVERIFY(QTest::qWaitFor([&] { return form.isMaximized(); }));
        SaveUserPrefs();
        QCOMPARE(test::StoredPref("Maximized"), QString("1"));
        // The place stored is the one before maximizing: 40 * 15 = 600 and 60 * 15 = 900.
        QCOMPARE(test::StoredPref("WindowLeft"), QString("600"));
        QCOMPARE(test::StoredPref("WindowTop"), QString("900"));
        UnloadMainForm();

        MainForm& next = GetMainForm();
        ReadUserPrefs();
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        QVERIFY(next.isMaximized());
        next.showNormal();  // the window's restore button
        // The window system may restore the window some time after the call, so the place is
        // polled rather than compared once.
        QTRY_COMPARE(next.frameGeometry().topLeft(), QPoint(40, 60));
        QCOMPARE(next.size(), QSize(800, 557));
        // Closed normal, it opens normal.
        SaveUserPrefs();
        QCOMPARE(test::StoredPref("Maximized"), QString("0"));
        UnloadMainForm();
        MainForm& third = GetMainForm();
        ReadUserPrefs();
        third.show();
        QVERIFY(QTest::qWaitForWindowExposed(&third));
        QVERIFY(!third.isMaximized());
    }

    // A window closed at the standard size opens at it again, start after
    // start: its size is stored and read as the inside's, whatever frame the
    // window system gives it.
    void standardSizeHoldsAcrossRestarts() {
        GenUserPrefs();
        QStringList stored;
        // The first start reads 8250 and already saves 8355, which is 557 * 15. Three rounds would
        // show a size that grows or shrinks by the frame at every start.
        for (int start = 1; start <= 3; ++start) {
            MainForm& form = GetMainForm();
            ReadUserPrefs();
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            stored << QString("%1x%2").arg(form.width()).arg(form.height());
            SaveUserPrefs();
            stored << test::StoredPref("WindowWidth") + " " + test::StoredPref("WindowHeight");
            UnloadMainForm();
        }
        QCOMPARE(stored, (QStringList{"800x557", "12000 8355", "800x557", "12000 8355", "800x557", "12000 8355"}));
    }

    // GenUserPrefs is not called, so the key does not exist; the save must not create it or leave
    // a partial block.
    void saveWithoutTheKeyStoresNothing() {
        gLineEnds.ArrowAngle = 25;
        SaveUserPrefs();
        QCOMPARE(test::StoredPref("ArrowAngle"), QString("<missing>"));
    }

    // A stored number beyond 16 bits reads as a missing value does, never as
    // an overflow in the middle of the start.
    void storedNumberOutOfRangeReadsAsAMissingOne() {
        GenUserPrefs();
        QVERIFY(test::StorePref("ArrowHeadLength", "40000"));
        // 40000 is above 32767, the largest 16-bit value, and reads as 0. The angle is kept valid
        // because a 0 there would bring back the first-run values and hide that result behind an
        // 8.
        QVERIFY(test::StorePref("ArrowAngle", "25"));
        ReadUserPrefs();
        QCOMPARE(int(gLineEnds.ArrowHeadLength), 0);
        QCOMPARE(int(gLineEnds.ArrowAngle), 25);
    }

private:
    // Held by pointer so that init and cleanup can replace the stores between tests of the same
    // object.
    std::unique_ptr<test::ScratchStores> stores_;
};

// The macro's main creates the application object that the form and the screen size need. The moc
// output is included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestUserPrefs)
#include "test_user_prefs.moc"
