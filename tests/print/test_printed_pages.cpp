// Whole documents composed to PDF through QPrinter and turned into pictures
// with pdftoppm (poppler-utils): the drill of three sequences on one page,
// one sequence a page with the playing surface only, and the practice of 30
// sections on ten pages; their first pages against the stored reference
// pictures, and probes of what stands where.
//
// PUCKFORGE_WRITE_PRINT_REFERENCES=1 writes the reference pictures anew
// (after a change of the printed pages that was looked at);
// PUCKFORGE_PRINT_PDF_DIR=folder keeps the PDF files there, to look at.
#include "print_documents.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

constexpr int kDpi = 50;

// The pages of a PDF file as pictures at kDpi.
QList<QImage> PdfPages(const QString& pdf) {
    QTemporaryDir dir;
    QProcess run;
    run.start("pdftoppm", {"-r", QString::number(kDpi), "-png", pdf, dir.path() + "/page"});
    if (!run.waitForFinished(60000) || run.exitCode() != 0) return {};
    QList<QImage> pages;
    const QStringList files = QDir(dir.path()).entryList({"page*.png"}, QDir::Files, QDir::Name);
    for (const QString& file : files) pages << QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32);
    return pages;
}

QList<QImage> Compose(const QString& name, const std::function<void(PageCanvas&)>& document, qint64* size = nullptr) {
    QTemporaryDir dir;
    const QString kept = qEnvironmentVariable("PUCKFORGE_PRINT_PDF_DIR");
    const QString path = kept.isEmpty() ? dir.filePath(name) : kept + "/" + name;
    {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdf(printer, path);
        PrinterPage page(printer);
        document(page);
    }
    if (size) *size = QFileInfo(path).size();
    return PdfPages(path);
}

// The share of pixels of a rectangle (in twips of the page) that are not white.
double Ink(const QImage& page, double left, double top, double width, double height) {
    const double k = kDpi / 1440.0;
    const QRect r = QRect(int(left * k), int(top * k), std::max(1, int(width * k)), std::max(1, int(height * k))) & page.rect();
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ink += qGray(page.pixel(x, y)) < 200;
    return double(ink) / std::max(1, r.width() * r.height());
}

// The darkest row of a band: a line across the band fills one row.
double RowInk(const QImage& page, double left, double top, double width, double height) {
    const double k = kDpi / 1440.0;
    double best = 0;
    for (int y = int(top * k); y <= int((top + height) * k); ++y) best = std::max(best, Ink(page, left, y / k, width, 1 / k));
    return best;
}

// The page against its stored picture: compared at half size, at most 1 % of
// the pixels apart by more than a quarter of the range.
void CompareWithReference(const QImage& page, const QString& name) {
    const QString path = QString(PUCKFORGE_FIXTURES_DIR) + "/print/" + name;
    if (qEnvironmentVariableIsSet("PUCKFORGE_WRITE_PRINT_REFERENCES")) {
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(page.save(path));
        return;
    }
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!reference.isNull(), qPrintable("reference picture missing: " + path));
    QCOMPARE(page.size(), reference.size());
    const QSize half = page.size() / 2;
    const QImage a = page.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = reference.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int apart = 0;
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            apart += d > 64;
        }
    const double share = double(apart) / (half.width() * half.height());
    QVERIFY2(share <= 0.01, qPrintable(QString("%1 % of the pixels differ from %2").arg(share * 100).arg(name)));
}

}  // namespace

class TestPrintedPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void drillOfThreeSequences();
    void oneSequenceAPageWithTheSurfaceOnly();
    void practiceOfThirtySections();
};

void TestPrintedPages::initTestCase() {
    QProcess probe;
    probe.start("pdftoppm", {"-v"});
    QVERIFY2(probe.waitForFinished(10000), "pdftoppm (poppler-utils) turns the PDF pages into pictures");
}

// Three sequences of a third of a page each, stacked on one Letter page.
void TestPrintedPages::drillOfThreeSequences() {
    PrintWorkspace ws;
    FillPrintedDrill();
    const QList<QImage> pages = Compose("drill.pdf", [](PageCanvas& page) { PrintDrillPages(kDrillSlot, ContentMode::Sheet, page); });
    QCOMPARE(pages.size(), 1);
    const QImage& page = pages.first();
    QCOMPARE(page.size(), QSize(425, 550));
    const double sx = 11160.0 / 792, third = 340 * sx;
    for (int k = 0; k < 3; ++k) {
        const double top = 360 + k * third;
        // The rink box holds the surface and the drawing; beside it the
        // description and the notes; the title above; the footer at the rink's
        // bottom right.
        QVERIFY2(Ink(page, 360 + 8 * sx, top + 48 * sx, 447 * sx, 212 * sx) > 0.08, qPrintable(QString::number(k)));
        QVERIFY(Ink(page, 360 + 465 * sx, top + 48 * sx, 320 * sx, 60 * sx) > 0.04);
        QVERIFY(Ink(page, 360 + 100 * sx, top + 22 * sx, 260 * sx, 20 * sx) > 0.05);
        QVERIFY(Ink(page, 360 + 330 * sx, top + 250 * sx, 110 * sx, 10 * sx) > 0.03);
        // The separator at the top of each sheet.
        QVERIFY(RowInk(page, 360 + 100 * sx, top, 600 * sx, 4 * sx) > 0.9);
    }
    // Nothing in the right margin (the description's frame reaches 10 units
    // past its box, up to the margin) or below the third item.
    QCOMPARE(Ink(page, 12240 - 600, 0, 600, 15840), 0.0);
    QVERIFY(Ink(page, 0, 360 + 3 * third + 200, 12240, 15840 - (360 + 3 * third + 200)) < 0.001);
    CompareWithReference(page, "drill_page.png");
}

// The playing surface only: one sequence a page, fitted to the page's width.
void TestPrintedPages::oneSequenceAPageWithTheSurfaceOnly() {
    PrintWorkspace ws;
    FillPrintedDrill();
    const QList<QImage> pages = Compose("rink.pdf", [](PageCanvas& page) { PrintDrillPages(kDrillSlot, ContentMode::Rink, page); });
    QCOMPARE(pages.size(), 3);
    // Each page is one rink, fitted as the first of three stacked items: a
    // third of the printable height (14400 / 3) for its 212 units.
    const double sx = 14400.0 / 3 / 212;
    for (const QImage& page : pages) {
        QVERIFY(Ink(page, 360 + sx, 360 + sx, 447 * sx, 212 * sx) > 0.08);
        QVERIFY(Ink(page, 0, 360 + 230 * sx, 12240, 2000) < 0.001);
    }
    CompareWithReference(pages[2], "rink_page.png");
}

// The header with its boxes, logos and table, then sections three a page.
void TestPrintedPages::practiceOfThirtySections() {
    PrintWorkspace ws;
    FillPrintedPractice();
    qint64 size = 0;
    const QList<QImage> pages = Compose("practice.pdf", [](PageCanvas& page) { PrintPracticePages(30, page); }, &size);
    QCOMPARE(pages.size(), 10);
    const double sx = 11160.0 / 792, third = 340 * sx;
    const QImage& first = pages.first();
    // The two logos of the header (blue left, red right) and its table.
    const QRgb left = first.pixel(int((360 + 60 * sx) * kDpi / 1440), int((360 + 60 * sx) * kDpi / 1440));
    const QRgb right = first.pixel(int((360 + 730 * sx) * kDpi / 1440), int((360 + 60 * sx) * kDpi / 1440));
    QVERIFY2(qBlue(left) > 120 && qRed(left) < 80, qPrintable(QColor(left).name()));
    QVERIFY2(qRed(right) > 120 && qBlue(right) < 80, qPrintable(QColor(right).name()));
    QVERIFY(Ink(first, 360 + 240 * sx, 360 + 110 * sx, 300 * sx, 120 * sx) > 0.02);
    for (const QImage& page : pages.mid(1))
        for (int k = 0; k < 3; ++k) QVERIFY(Ink(page, 360 + 8 * sx, 360 + k * third + 48 * sx, 447 * sx, 212 * sx) > 0.08);
    CompareWithReference(first, "practice_page1.png");
    qInfo("practice of 30 sections: %lld bytes", size);
}

QTEST_MAIN(TestPrintedPages)
#include "test_printed_pages.moc"
