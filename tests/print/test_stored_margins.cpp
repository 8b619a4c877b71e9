// Print margins stored out of range (below 0, too wide or too tall for the
// page, a text that is no number) are brought into the range the print
// window's arrows allow and stored back corrected, wherever they are read: the
// print window's boxes, the printed page (which the window's preview shows),
// and the preferences window's margin page. The page is the one used when no
// printer is installed: A4 in portrait, 8.27 by 11.69 inches; a margin in
// range leaves more than 4 inches across and 2 down.
#include "platform/printer.h"
#include "prefs/options_form.h"
#include "prefs/print_margins_page.h"
#include "print/print_margins.h"
#include "print_window_fixture.h"
#include "window_clicks.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

const char* const kSettings[4] = {"PrinterTopMarg", "PrinterLeftMarg", "PrinterRightMarg", "PrinterLowerMarg"};
const int kDefaults[4] = {25, 25, 50, 75};

// The four stored margins in hundredths after a reader read them, by side
// (top, left, right, bottom).
QList<int> StoredMargins() {
    QList<int> margins;
    for (const char* name : kSettings) margins << StoredPref(name).toInt();
    return margins;
}

// The margins expected after the reading: the row's side corrected, the
// others at their defaults.
QList<int> Expected(int side, int hundredths) {
    QList<int> margins(std::begin(kDefaults), std::end(kDefaults));
    margins[side] = hundredths;
    return margins;
}

QString Shown(int hundredths) { return QString::number(hundredths / 100.0, 'f', 2); }

// The share of the rows of the band (y from top to bottom, pixels) in which
// column x is ink.
double ColumnInk(const QImage& page, int x, int top, int bottom) {
    int ink = 0;
    for (int y = top; y <= bottom; ++y) ink += qGray(page.pixel(x, y)) < 200;
    return double(ink) / std::max(1, bottom - top + 1);
}

}  // namespace

class TestStoredMargins : public QObject {
    Q_OBJECT
private slots:
    void printWindow_data() { Rows(); }
    void printWindow();
    void printedPage_data() { Rows(); }
    void printedPage();
    void preferencesWindow_data() { Rows(); }
    void preferencesWindow();

private:
    void Rows();
};

void TestStoredMargins::Rows() {
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("kept");
    QTest::newRow("left -100") << int(kPrintLeft) << "-100" << 0;
    QTest::newRow("left 0") << int(kPrintLeft) << "0" << 0;
    // 8.27 - 4 inches of printable width - 0.50 on the right: below 3.77.
    QTest::newRow("left too wide") << int(kPrintLeft) << "900" << 376;
    QTest::newRow("left abc") << int(kPrintLeft) << "abc" << 25;
    QTest::newRow("right -5") << int(kPrintRight) << "-5" << 0;
    // 11.69 - 2 inches of printable height - 0.75 at the bottom: below 8.94.
    QTest::newRow("top too tall") << int(kPrintTop) << "1200" << 893;
    QTest::newRow("bottom beyond an integer") << int(kPrintLower) << "99999" << 943;
}

// The box of the margin shows it in range; the window stores it so.
void TestStoredMargins::printWindow() {
    QFETCH(int, side);
    QFETCH(QString, stored);
    QFETCH(int, kept);
    WindowFixture w;
    FillPrintedDrill();
    StorePref(kSettings[side], stored);
    QStringList shown;
    OpenPrintWindow(kDrillSlot, [&](PrintOptions& p) {
        for (QLineEdit* box : p.SideValue) shown << box->text();
        ClickAt(p.CancelPrint);
    });
    QStringList expected;
    for (int hundredths : Expected(side, kept)) expected << Shown(hundredths);
    QCOMPARE(shown, expected);
    QCOMPARE(StoredMargins(), Expected(side, kept));
}

// The page as printed and previewed: the first of the drill's three sheets
// stands where the margins in range put it. Its description's frame is
// found at its place, 463 sheet units right of the left margin.
void TestStoredMargins::printedPage() {
    QFETCH(int, side);
    QFETCH(QString, stored);
    QFETCH(int, kept);
    WindowFixture w;
    FillPrintedDrill();
    StorePref(kSettings[side], stored);
    PrintRun().gPrintOptions.JobItem = kDrillSlot;
    PrintRun().gPrintOptions.Content = ContentMode::Sheet;
    CountJobPages();
    SetPrinterPage();
    constexpr double kDpi = 96;
    const QImage page = JobPagePicture(1, kDpi);
    QCOMPARE(StoredMargins(), Expected(side, kept));

    const QList<int> m = Expected(side, kept);
    const double top = m[0] / 100.0, left = m[1] / 100.0, right = m[2] / 100.0, lower = m[3] / 100.0;
    const double width = PrintRun().gPrintPageWidth / 1440.0, height = PrintRun().gPrintPageHeight / 1440.0;
    // Inches a sheet unit: three sheets of 340 units stacked on the page.
    const double unit = std::min((width - left - right) / 792, (height - top - lower) / 1020);
    const int x = int(std::lround((left + 463 * unit) * kDpi));
    const int bandTop = int((top + 60 * unit) * kDpi), bandBottom = int((top + 220 * unit) * kDpi);
    double best = 0;
    for (int dx = -2; dx <= 2; ++dx) best = std::max(best, ColumnInk(page, x + dx, bandTop, bandBottom));
    if (best < 0.9) page.save(QDir::tempPath() + "/stored_margins_page.png");
    QVERIFY2(best >= 0.9, qPrintable(QString("the frame's left side at x = %1 px: %2").arg(x).arg(best)));
}

// The preferences window's boxes show the margins in range, stored at once.
void TestStoredMargins::preferencesWindow() {
    QFETCH(int, side);
    QFETCH(QString, stored);
    QFETCH(int, kept);
    WindowFixture w;
    for (int k = 0; k < 4; ++k) StorePref(kSettings[k], QString::number(kDefaults[k]));
    StorePref(kSettings[side], stored);
    QStringList shown;
    {
        Options window;
        window.show();
        for (QLineEdit* box : window.MarginPage->SideValue) shown << box->text();
        window.close();
    }
    QStringList expected;
    for (int hundredths : Expected(side, kept)) expected << Shown(hundredths);
    QCOMPARE(shown, expected);
    QCOMPARE(StoredMargins(), Expected(side, kept));
}

QTEST_MAIN(TestStoredMargins)
#include "test_stored_margins.moc"
