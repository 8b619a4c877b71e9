// Whole documents composed to PDF through QPrinter and turned into pictures
// with pdftoppm (poppler-utils): the drill of three sequences on one page,
// one sequence a page with the playing surface only, and the practice of 30
// sections on ten pages; their first pages against the stored reference
// pictures, and probes of what stands where. A description holding a picture
// far larger than its box stays in the box, on the PDF's page and on the
// page picture the preview shows.
//
// PUCKFORGE_WRITE_PRINT_REFERENCES=1 writes the reference pictures anew
// (after a change of the printed pages that was looked at);
// PUCKFORGE_PRINT_PDF_DIR=folder keeps the PDF files there, to look at.
#include "print_documents.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

constexpr int kDpi = 50;

// The pages of a PDF file as pictures at kDpi, or at the resolution given.
QList<QImage> PdfPages(const QString& pdf, int dpi = kDpi) {
    QTemporaryDir dir;
    QProcess run;
    run.start("pdftoppm", {"-r", QString::number(dpi), "-png", pdf, dir.path() + "/page"});
    if (!run.waitForFinished(60000) || run.exitCode() != 0) return {};
    QList<QImage> pages;
    const QStringList files = QDir(dir.path()).entryList({"page*.png"}, QDir::Files, QDir::Name);
    for (const QString& file : files) pages << QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32);
    return pages;
}

QList<QImage> Compose(const QString& name, const std::function<void(PageCanvas&)>& document, qint64* size = nullptr,
                      int dpi = kDpi) {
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
    return PdfPages(path, dpi);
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

// A description of a large picture (4000 by 3000, solid blue), after a line
// of black text or first, and before a line of red text.
QString DescriptionOfALargePicture(bool textBefore) {
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 200));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red220\\green0\\blue0;}"
           "\\pard\\plain\\f0\\fs20 " + QString(textBefore ? "Avant l'image:\\par " : "") +
           "{\\pict\\pngblip\\picw4000\\pich3000\\picwgoal60000\\pichgoal45000 " +
           QString::fromLatin1(png.toHex()) +
           "}\\par \\cf2\\b Texte apr\\'e8s l'image: trois passes et un tir.\\par }";
}

// A drill of one sequence whose sheet holds its description alone, in a box
// 320 units wide of the height given, framed or not; no rink.
void FillDescriptionSheet(int16_t height, int16_t border, bool textBefore) {
    DocSheet(kDrillSlot, 1);
    gFieldInts[kDrillSlot][0][kHeaderSequences] = 1;
    for (int row = 1; row <= kFieldRows; ++row) {
        gFieldInts[kDrillSlot][row][kBoxVisible] = 0;
        gFieldInts[kDrillSlot][row][kLabelVisible] = 0;
        gFieldRules[kDrillSlot][row].fill(0);
    }
    DocField(kDrillSlot, 10, "", 0, 0, DescriptionOfALargePicture(textBefore), 60, 36, 320, height, 9, false, border);
    gRinkInfo[kDrillSlot][kInfoBoxWidth] = "0";
    gRinkInfo[kDrillSlot][kInfoBoxHeight] = "0";
    gRinkInfo[kDrillSlot][kInfoTemplateHeight] = "340";
    for (auto& l : gLines[kDrillSlot]) l.fill(0);
    for (auto& o : gObjects[kDrillSlot]) o.fill(0);
}

bool Blue(QRgb p) { return qBlue(p) > 140 && qRed(p) < 90 && qGreen(p) < 90; }
bool Red(QRgb p) { return qRed(p) > 140 && qGreen(p) < 90 && qBlue(p) < 90; }

// Where the picture and the text after it came out on a page, and whether
// anything stands outside the box's rectangle (grown by a pixel for the
// smoothing of its edges) but on its frame.
struct DescriptionOnPage {
    QRect blue, red;
    int outside = 0;
};
DescriptionOnPage Probe(const QImage& page, const QRectF& boxTwips, const QRectF& frameTwips, double dpi) {
    const double k = dpi / 1440.0;
    const QRect box = QRectF(boxTwips.topLeft() * k, boxTwips.bottomRight() * k).toAlignedRect().adjusted(-1, -1, 1, 1);
    const QRect frame = QRectF(frameTwips.topLeft() * k, frameTwips.bottomRight() * k).toRect();
    const auto onFrame = [&](QPoint p) {
        return !frame.isEmpty() && frame.adjusted(-2, -2, 2, 2).contains(p) && !frame.adjusted(2, 2, -2, -2).contains(p);
    };
    DescriptionOnPage found;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            if (Blue(p)) found.blue |= QRect(x, y, 1, 1);
            if (Red(p)) found.red |= QRect(x, y, 1, 1);
            if (qGray(p) < 235 && !box.contains(x, y) && !onFrame({x, y})) ++found.outside;
        }
    return found;
}

}  // namespace

class TestPrintedPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void drillOfThreeSequences();
    void oneSequenceAPageWithTheSurfaceOnly();
    void practiceOfThirtySections();
    void largePictureInTheDescription_data();
    void largePictureInTheDescription();
    void descriptionEndsAtItsFrame_data();
    void descriptionEndsAtItsFrame();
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

void TestPrintedPages::largePictureInTheDescription_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("textBefore");
    QTest::newRow("room below the picture, framed") << 290 << 1 << true;
    QTest::newRow("room below the picture, no frame") << 290 << 0 << true;
    QTest::newRow("the picture first") << 290 << 1 << false;
    QTest::newRow("a box lower than the picture") << 120 << 1 << true;
}

// The picture is made as narrow as the box (or as low), nothing is drawn
// outside the box, and the text typed after the picture prints under it
// where the box has room; on the page picture the preview shows and in the PDF.
void TestPrintedPages::largePictureInTheDescription() {
    QFETCH(int, height);
    QFETCH(int, border);
    QFETCH(bool, textBefore);
    PrintWorkspace ws;
    FillDescriptionSheet(int16_t(height), int16_t(border), textBefore);
    RecordingCanvas recording;
    PrintDrillPages(kDrillSlot, ContentMode::Sheet, recording.Page());
    QRectF box, frame;
    for (const CanvasCall& call : recording.Drawings()) {
        if (call.name == "PaintRichText") box = QRectF(QPointF(call.args[0], call.args[1]), QPointF(call.args[2], call.args[3]));
        // The frame, drawn in page units: from the corner of the printable area, 0.25 inch in.
        if (call.name == "Box") frame = QRectF(QPointF(call.args[0], call.args[1]), QPointF(call.args[2], call.args[3])).translated(360, 360);
    }
    QVERIFY(box.width() > 3000 && box.height() > 1000);
    QCOMPARE(frame.isNull(), border == 0);
    const QList<QImage> pdf = Compose("description.pdf", [](PageCanvas& page) { PrintDrillPages(kDrillSlot, ContentMode::Sheet, page); });
    QCOMPARE(pdf.size(), 1);
    const QList<std::pair<QImage, double>> pages = {{recording.PagePictures().first(), 96.0}, {pdf.first(), double(kDpi)}};
    for (const auto& [page, dpi] : pages) {
        const DescriptionOnPage found = Probe(page, box, frame, dpi);
        const QString where = QString("at %1 dpi").arg(dpi);
        QVERIFY2(found.outside == 0, qPrintable(where + QString(": %1 pixels outside the box").arg(found.outside)));
        const double k = dpi / 1440.0;
        const QRect inBox = QRectF(box.topLeft() * k, box.bottomRight() * k).toAlignedRect().adjusted(-1, -1, 1, 1);
        QVERIFY2(!found.blue.isEmpty() && inBox.contains(found.blue), qPrintable(where));
        // The picture takes the box's width (or its height), its proportions kept.
        const double across = found.blue.width() / (box.width() * k), down = found.blue.height() / (box.height() * k);
        if (height == 290) {
            QVERIFY2(across > 0.95, qPrintable(where + QString(": %1 of the width").arg(across)));
            QVERIFY2(std::abs(found.blue.width() * 3.0 / found.blue.height() / 4 - 1) < 0.05, qPrintable(where));
            QVERIFY2(!found.red.isEmpty() && inBox.contains(found.red), qPrintable(where));
            QVERIFY2(found.red.top() > found.blue.bottom(), qPrintable(where));
        } else {
            // Below the first line the picture reaches the box's bottom, cut there.
            QVERIFY2(down > 0.75 && found.blue.bottom() >= inBox.bottom() - 3, qPrintable(where + QString(": %1 of the height").arg(down)));
            QVERIFY2(found.red.isEmpty(), qPrintable(where));
        }
    }
}

void TestPrintedPages::descriptionEndsAtItsFrame_data() {
    QTest::addColumn<bool>("textBefore");
    QTest::newRow("a line of text, then the picture") << true;
    QTest::newRow("the picture first") << false;
}

// A framed description whose picture is too high for the box ends at the
// frame's bottom line, which stays drawn whole: seen at 300 dpi, no pixel of
// the picture lies on or below it.
void TestPrintedPages::descriptionEndsAtItsFrame() {
    QFETCH(bool, textBefore);
    PrintWorkspace ws;
    FillDescriptionSheet(120, 1, textBefore);
    RecordingCanvas recording;
    PrintDrillPages(kDrillSlot, ContentMode::Sheet, recording.Page());
    QRectF frame;
    for (const CanvasCall& call : recording.Drawings())
        if (call.name == "Box") frame = QRectF(QPointF(call.args[0], call.args[1]), QPointF(call.args[2], call.args[3])).translated(360, 360);
    QVERIFY(!frame.isNull());
    constexpr int kFine = 300;
    const QList<QImage> pdf = Compose("framed.pdf", [](PageCanvas& page) { PrintDrillPages(kDrillSlot, ContentMode::Sheet, page); },
                                      nullptr, kFine);
    QCOMPARE(pdf.size(), 1);
    const QImage& page = pdf.first();
    const double k = kFine / 1440.0;
    const int left = int(frame.left() * k) + 4, right = int(frame.right() * k) - 4;
    // The frame's bottom line, found right of the picture (which takes the
    // box's left part): the first grey row near where the frame ends.
    const int middle = (left + right) / 2;
    int line = -1;
    for (int y = int(frame.bottom() * k) - 6; y <= int(frame.bottom() * k) + 6 && line < 0; ++y) {
        int grey = 0;
        for (int x = middle; x <= right; ++x) grey += qGray(page.pixel(x, y)) < 220;
        if (grey > (right - middle) * 9 / 10) line = y;
    }
    QVERIFY2(line >= 0, "the frame's bottom line is not drawn");
    int lowestBlue = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = left; x <= right; ++x)
            if (Blue(page.pixel(x, y))) lowestBlue = y;
    QVERIFY2(lowestBlue >= 0 && lowestBlue < line,
             qPrintable(QString("the picture reaches row %1, the frame's bottom line is row %2").arg(lowestBlue).arg(line)));
}

QTEST_MAIN(TestPrintedPages)
#include "test_printed_pages.moc"
