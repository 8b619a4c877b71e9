// The print margins: the page check on a letter page, the quarter-inch steps
// and their refusals, the narrow-margin warning in both languages and units,
// the unit and default buttons, and a box that is left.
#include "platform/printer.h"
#include "prefs/print_margins_page.h"
#include "prefs_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace pf;

namespace {

Printer PrinterWithPaper(int16_t paper) {
    Printer p;
    p.DeviceName = "Bureau";
    p.PaperSize = paper;
    return p;
}

// Argument order is top, left, right, lower, the same order the page shows its boxes in;
// CheckMargins takes left, right, top, bottom instead. The values are inches whatever the unit:
// with the centimetre unit a stored 0.25 appears as 0.64.
MarginSet Stored(float top, float left, float right, float lower, int16_t unit = kMarginInches) {
    MarginSet m;
    m.inches = {top, left, right, lower};
    m.unit = unit;
    return m;
}

QStringList Boxes(const PrintMarginsPage& page) {
    QStringList texts;
    for (const QLineEdit* box : page.SideValue) texts << box->text();
    return texts;
}

// A printer with the given paper for the lifetime of the object.
struct TestPrinter {
    explicit TestPrinter(int16_t paper) { SetTestPrinters(QList<Printer>{PrinterWithPaper(paper)}); }
    // A failed QCOMPARE or QVERIFY returns from the test function, so the reset sits in a
    // destructor to run on that path too and keep the test printer out of the next test.
    ~TestPrinter() { SetTestPrinters(std::nullopt); }
};

constexpr int16_t kLetter = 1, kTabloid = 3;

}  // namespace

// A slot with a _data twin runs once for each row of it. QFETCH and QTEST find columns by name and
// need the exact column type, hence the int and int16_t casts around enum, bool and unit values.
class TestPrintMargins : public QObject {
    Q_OBJECT
private slots:
    void pageSizes() {
        QCOMPARE(PageSizeInches(PrinterWithPaper(kLetter)).width, 8.5f);
        QCOMPARE(PageSizeInches(PrinterWithPaper(kLetter)).height, 11.0f);
        QCOMPARE(PageSizeInches(PrinterWithPaper(kTabloid)).height, 17.0f);
        Printer wide = PrinterWithPaper(kLetter);
        // Landscape swaps the sides: the 8.5 by 11 sheet becomes 11 wide.
        wide.Orientation = vbPRORLandscape;
        QCOMPARE(PageSizeInches(wide).width, 11.0f);
    }

    // More than 4 inches of width and 2 of height must be left.
    void check_data() {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("right");
        QTest::addColumn<float>("top");
        QTest::addColumn<float>("bottom");
        QTest::addColumn<int>("fits");
        QTest::newRow("defaults") << 0.25f << 0.5f << 0.25f << 0.75f << 1;
        // 8.5 - 0.25 - 4.00 leaves 4.25 inches and fits; the next row leaves exactly 4.00 and is
        // refused, so the limit itself is not enough. In height, 11 - 8.00 - 0.75 leaves 2.25 and
        // fits, while 8.25 leaves exactly 2.00. Quarter inches are exact in a float, so no
        // rounding blurs these limits.
        QTest::newRow("right 4.00") << 0.25f << 4.0f << 0.25f << 0.75f << 1;
        QTest::newRow("right 4.25") << 0.25f << 4.25f << 0.25f << 0.75f << 0;
        QTest::newRow("top 8.00") << 0.25f << 0.5f << 8.0f << 0.75f << 1;
        QTest::newRow("top 8.25") << 0.25f << 0.5f << 8.25f << 0.75f << 0;
    }
    void check() {
        QFETCH(float, left);
        QFETCH(float, right);
        QFETCH(float, top);
        QFETCH(float, bottom);
        QTEST(int(CheckMargins(8.5f, 11.0f, left, right, top, bottom)), "fits");
    }

    // Up clicks on a letter page: the right margin climbs to 4.00 inches and
    // the next click beeps; the top margin stops at 8.00.
    void raisingStopsAtThePage_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("last");
        QTest::newRow("right") << int(kMarginRight) << "4.00";
        QTest::newRow("top") << int(kMarginTop) << "8.00";
    }
    void raisingStopsAtThePage() {
        QFETCH(int, side);
        test::PrefsFixture f;
        TestPrinter printer(kLetter);
        PrintMarginsPage page(Stored(0.25f, 0.25f, 0.5f, 0.75f), nullptr);
        // Forty clicks pass the limit on both sides: right needs 14 steps from 0.50 to 4.00, top
        // needs 31 from 0.25 to 8.00, and the rest are refused. The top may climb beyond 5 inches
        // here because that cap applies when a box is left, and click() moves no focus.
        for (int k = 0; k < 40; ++k) page.UpArrow[side]->click();
        QTEST(page.SideValue[side]->text(), "last");
        QVERIFY(page.BeepCount() > 0);
        // The number of refusals so far differs by side, so only the increase is compared: one
        // refused click adds one beep and leaves the text alone.
        const int beeps = page.BeepCount();
        page.UpArrow[side]->click();
        QCOMPARE(page.BeepCount(), beeps + 1);
        QTEST(page.SideValue[side]->text(), "last");
    }

    // Down clicks: the warning below the threshold, in the language and unit.
    void narrowMarginWarning_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("side");
        QTest::addColumn<float>("from");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("texts");
        const QString fr = QString::fromUtf8("causer des problèmes d'impression avec certaines imprimantes.");
        QTest::newRow("top from 0.25") << 1 << 1 << int(kMarginTop) << 0.25f << "0.00"
                                       << QStringList{"Avertissement: Une valeur plus petite que 0.25 pour la marge du haut peut " + fr};
        // At zero the click cannot lower the value, yet the warning still appears.
        QTest::newRow("top at 0") << 1 << 1 << int(kMarginTop) << 0.0f << "0.00"
                                  << QStringList{"Avertissement: Une valeur plus petite que 0.25 pour la marge du haut peut " + fr};
        // 0.75 steps down to 0.50, equal to the right threshold, and stays silent; only a smaller
        // value warns.
        QTest::newRow("right from 0.75") << 1 << 1 << int(kMarginRight) << 0.75f << "0.50" << QStringList{};
        QTest::newRow("right from 0.50") << 1 << 1 << int(kMarginRight) << 0.5f << "0.25"
                                         << QStringList{"Avertissement: Une valeur plus petite que 0.5 pour la marge de droite peut " + fr};
        QTest::newRow("left, cm") << 2 << 2 << int(kMarginLeft) << 0.25f << "0.00"
                                  << QStringList{"Warning: A value smaller than .635 as a left margin could cause printing problems with some printers."};
        // The step stays a quarter inch in centimetres: 0.50 inch drops to 0.25, which is 0.635 cm
        // and shows as 0.64. The threshold of 1.27 is half an inch.
        QTest::newRow("lower, cm") << 2 << 2 << int(kMarginLower) << 0.5f << "0.64"
                                   << QStringList{"Warning: A value smaller than 1.27 as a lower margin could cause printing problems with some printers."};
    }
    void narrowMarginWarning() {
        QFETCH(int, language);
        QFETCH(int, unit);
        QFETCH(int, side);
        QFETCH(float, from);
        test::PrefsFixture f{int16_t(language)};
        TestPrinter printer(kLetter);
        MarginSet margins = Stored(0.25f, 0.25f, 0.5f, 0.75f, int16_t(unit));
        margins.inches[side] = from;
        PrintMarginsPage page(margins, nullptr);
        page.DownArrow[side]->click();
        // The warning does not undo the step; the box already holds the lower value.
        QTEST(page.SideValue[side]->text(), "shown");
        QTEST(MessagesShown(), "texts");
        // The row without a warning has no dialog to index.
        if (!MessagesShown().isEmpty()) {
            QCOMPARE(DialogsShown()[0].title,
                     language == 1 ? QString::fromUtf8("Marge trop étroite?") : QString("Margin value too small?"));
            QCOMPARE(DialogsShown()[0].style, int(vbOKOnly | vbInformation));
        }
    }

    void unitsAndDefaults() {
        test::PrefsFixture f;
        PrintMarginsPage page(Stored(0.25f, 0.25f, 0.5f, 0.75f), nullptr);
        QVERIFY(page.InchOption->isChecked());
        QCOMPARE(Boxes(page), (QStringList{"0.25", "0.25", "0.50", "0.75"}));
        const auto inches = page.Margins().inches;
        // Switching units must not read the rounded text back: 0.25 inch shows as 0.64 cm, which
        // would return as about 0.252. Three round trips must leave the inches unchanged.
        for (int k = 0; k < 3; ++k) {
            page.CentiOption->click();
            QCOMPARE(Boxes(page), (QStringList{"0.64", "0.64", "1.27", "1.91"}));
            page.InchOption->click();
        }
        QCOMPARE(page.Margins().inches, inches);
        page.CentiOption->click();
        // The defaults change only the lower margin here, from 0.75 to 0.50 inch, and keep the
        // chosen unit, so it shows as 1.27.
        page.DefaultBut->click();
        QCOMPARE(Boxes(page), (QStringList{"0.64", "0.64", "1.27", "1.27"}));
        page.InchOption->click();
        QCOMPARE(Boxes(page), (QStringList{"0.25", "0.25", "0.50", "0.50"}));
        QCOMPARE(page.BeepCount(), 0);
    }

    // Leaving a box reads it back: 0.64 cm is 0.252 inch; values above 5 inches
    // (13 cm) are clamped with a beep.
    void leavingABox_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<float>("margin");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<float>("inches");
        QTest::addColumn<int>("beeps");
        QTest::newRow("0.64 cm") << 2 << 0.25f << "0.64" << float(0.64 / 2.54) << 0;
        QTest::newRow("5.5 inches") << 1 << 5.5f << "5.00" << 5.0f << 1;
        // 5.5 inches is 13.97 cm, cut to 13.00. That is about 5.12 inches, so the cap differs
        // slightly between the units.
        QTest::newRow("5.5 inches in cm") << 2 << 5.5f << "13.00" << float(13 / 2.54) << 1;
    }
    void leavingABox() {
        QFETCH(int, unit);
        QFETCH(float, margin);
        test::PrefsFixture f;
        PrintMarginsPage page(Stored(margin, 0.25f, 0.5f, 0.75f, int16_t(unit)), nullptr);
        page.show();
        QApplication::setActiveWindow(&page);
        // Focus changes reach the boxes only in an active window, so the page must be shown and
        // active before focus moves.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.SideValue[kMarginTop]->setFocus();
        QTRY_VERIFY(page.SideValue[kMarginTop]->hasFocus());
        // Nothing is typed; moving focus away is enough to make the page read the top box and
        // replace the stored inches.
        page.SideValue[kMarginLeft]->setFocus();
        QTRY_VERIFY(!page.SideValue[kMarginTop]->hasFocus());
        QTEST(page.SideValue[kMarginTop]->text(), "shown");
        QTEST(page.Margins().inches[kMarginTop], "inches");
        QTEST(page.BeepCount(), "beeps");
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestPrintMargins)
#include "test_print_margins.moc"
