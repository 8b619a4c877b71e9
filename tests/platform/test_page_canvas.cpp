// The printer page over QPainter: lines, pens, circles and text where the
// page's scale puts them, the rich text cut at its rectangle, strokes drawn
// twice or end to end, and the pages of a PDF.
#include "platform/page_canvas.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

using namespace pf;

namespace {

// A page of one inch square at 100 dots per inch: a pixel is 14.4 twips.
ImagePage InchPage() { return ImagePage(1440, 1440, 100); }

// A printer that writes a PDF of Letter pages to the path.
void PdfOnLetter(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
}

bool Dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

int DarkInRow(const QImage& img, int y) {
    int n = 0;
    for (int x = 0; x < img.width(); ++x) n += Dark(img, x, y);
    return n;
}

int DarkInColumn(const QImage& img, int x) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) n += Dark(img, x, y);
    return n;
}

}  // namespace

class TestPageCanvas : public QObject {
    Q_OBJECT
private slots:
    void linesWhereTheScaleOriginPutsThem();
    void penWidthInDevicePixels();
    void circleOutlineAndFill();
    void textInPoints();
    void richTextCutAtItsRectangle();
    void strokesTwiceOrEndToEnd();
    void strokeAgainOffWholeTwips_data();
    void strokeAgainOffWholeTwips();
    void pdfPagesOfThePrinter();
    void equalPicturesEmbeddedOnce();
    void richTextsOfOneSizeKeptApart();
};

// Lines waiting to be drawn keep the scale origin they were given in.
void TestPageCanvas::linesWhereTheScaleOriginPutsThem() {
    ImagePage page = InchPage();
    page.SetScaleLeft(-144);
    page.SetScaleTop(-144);
    page.Line(0, 0, 720, 0, 0);
    page.SetScaleTop(-720);
    page.Line(0, 0, 720, 0, 0);
    const QImage img = page.Pages().first();
    QVERIFY(Dark(img, 30, 10));
    QVERIFY(Dark(img, 30, 50));
    QVERIFY(!Dark(img, 5, 10));   // left of the scale origin
    QVERIFY(!Dark(img, 65, 10));  // past the line's end
    QCOMPARE(page.State().CurrentX, 720.0f);
}

void TestPageCanvas::penWidthInDevicePixels() {
    ImagePage page = InchPage();
    page.SetDrawWidth(6);
    page.Line(720, 144, 720, 1296, 0xFF0000);
    const QImage img = page.Pages().first();
    QVERIFY(qBlue(img.pixel(50, 50)) > 200 && qRed(img.pixel(50, 50)) < 60);
    int wide = 0;
    for (int x = 40; x < 60; ++x) wide += qRed(img.pixel(x, 50)) < 128;
    QVERIFY2(wide >= 5 && wide <= 7, qPrintable(QString::number(wide)));
}

// Outlined in the colour given, filled with FillColor while FillStyle is solid.
void TestPageCanvas::circleOutlineAndFill() {
    ImagePage page = InchPage();
    page.SetDrawWidth(2);
    page.Circle(720, 720, 432, 0x000000);
    page.SetFillStyle(vbFSSolid);
    page.SetFillColor(0x0000FF);
    page.Circle(720, 720, 144, 0x000000);
    const QImage img = page.Pages().first();
    QVERIFY(Dark(img, 50, 20));                          // the outer outline, 30 pixels up
    QCOMPARE(img.pixel(50, 35), QColor(Qt::white).rgb());  // not filled
    QCOMPARE(img.pixel(50, 50), QColor(Qt::red).rgb());    // filled red inside the small one
}

// 36 points are half an inch: the text's height in twips, the current point
// on the next line at the page's left edge.
void TestPageCanvas::textInPoints() {
    ImagePage page = InchPage();
    page.SetFontName("Liberation Sans");
    page.SetFontSize(36);
    const float height = page.TextHeight("H");
    QVERIFY2(height > 720 && height < 900, qPrintable(QString::number(height)));
    page.SetScaleLeft(-144);
    page.SetCurrentXY(0, 0);
    page.Print("HH");
    QCOMPARE(page.State().CurrentX, -144.0f);
    QCOMPARE(page.State().CurrentY, height);
    const QImage img = page.Pages().first();
    // The capital's stem from about a fifth to a half of an inch down.
    QVERIFY(DarkInColumn(img, 16) > 20);
    QCOMPARE(DarkInRow(img, 60), 0);
    const float width = page.TextWidth("HH");
    QVERIFY(width > 600 && width < 1200);
}

// Whole lines that fit: a rectangle one line high shows the first paragraph.
void TestPageCanvas::richTextCutAtItsRectangle() {
    const QString rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\fs48 Haut\\par Milieu\\par Bas\\par }";
    ImagePage one = InchPage(), all = InchPage();
    one.PaintRichText(rtf, QRectF(0, 0, 1440, 600));
    all.PaintRichText(rtf, QRectF(0, 0, 1440, 1440));
    const QImage a = one.Pages().first(), b = all.Pages().first();
    int firstLine = 0, below = 0, belowAll = 0;
    for (int y = 0; y < 40; ++y) firstLine += DarkInRow(a, y);
    for (int y = 45; y < 100; ++y) below += DarkInRow(a, y), belowAll += DarkInRow(b, y);
    QVERIFY(firstLine > 50);
    QCOMPARE(below, 0);
    QVERIFY(belowAll > 50);
}

// The same picture whether a stroke is drawn twice, or strokes end to end.
void TestPageCanvas::strokesTwiceOrEndToEnd() {
    ImagePage once = InchPage(), twice = InchPage(), chained = InchPage();
    for (ImagePage* page : {&once, &twice, &chained}) page->SetDrawWidth(3);
    once.Line(144, 144, 1296, 1296, 0);
    twice.Line(144, 144, 1296, 1296, 0);
    twice.Line(1296, 1296, 144, 144, 0);
    chained.Line(144, 144, 720, 720, 0);
    chained.Line(1296, 1296, 720, 720, 0);
    QCOMPARE(twice.Pages().first(), once.Pages().first());
    const QImage a = once.Pages().first(), c = chained.Pages().first();
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) apart += std::abs(qGray(a.pixel(x, y)) - qGray(c.pixel(x, y))) > 64;
    QVERIFY2(apart <= 2, qPrintable(QString::number(apart)));
}

// A stroke drawn again the other way, from ends that round to the same whole
// twips (halves to the even one), is drawn once: the page shows the first alone.
void TestPageCanvas::strokeAgainOffWholeTwips_data() {
    QTest::addColumn<float>("origin");
    QTest::addColumn<QRectF>("first");  // from the top left to the bottom right corner
    QTest::addColumn<QRectF>("again");  // the other way
    QTest::newRow("fractions") << 0.0f << QRectF(QPointF(144.4, 144.6), QPointF(720.5, 1296.2))
                               << QRectF(QPointF(720.3, 1295.7), QPointF(143.6, 145.4));
    QTest::newRow("halves") << 0.0f << QRectF(QPointF(143.5, 144.5), QPointF(721.5, 1296.5))
                            << QRectF(QPointF(722.4, 1295.6), QPointF(144.3, 143.8));
    QTest::newRow("left of the origin") << -1440.0f << QRectF(QPointF(-1296.4, -1295.5), QPointF(-144.5, -719.6))
                                        << QRectF(QPointF(-144.2, -720.4), QPointF(-1295.7, -1296.3));
}

void TestPageCanvas::strokeAgainOffWholeTwips() {
    QFETCH(float, origin);
    QFETCH(QRectF, first);
    QFETCH(QRectF, again);
    ImagePage once = InchPage(), twice = InchPage();
    for (ImagePage* page : {&once, &twice}) {
        page->SetScaleLeft(origin);
        page->SetScaleTop(origin);
        page->SetDrawWidth(3);
        page->Line(float(first.left()), float(first.top()), float(first.right()), float(first.bottom()), 0);
    }
    twice.Line(float(again.left()), float(again.top()), float(again.right()), float(again.bottom()), 0);
    const QImage shown = once.Pages().first();
    QVERIFY(DarkInRow(shown, 50) > 0);
    QCOMPARE(twice.Pages().first(), shown);
}

// A Letter page of 12240 by 15840 twips at the printer's resolution; the
// document begins at the first drawing and has a page for each NewPage.
void TestPageCanvas::pdfPagesOfThePrinter() {
    QTemporaryDir dir;
    const QString path = dir.filePath("pages.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        PdfOnLetter(printer, path);
        PrinterPage page(printer);
        QCOMPARE(page.Width(), 12240.0f);
        QCOMPARE(page.Height(), 15840.0f);
        QCOMPARE(page.TwipsPerPixelX(), float(1440.0 / printer.resolution()));
        page.Line(0, 0, 1000, 1000, 0);
        page.NewPage();
        page.Line(0, 0, 1000, 1000, 0);
        page.EndDoc();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QCOMPARE(pdf.count("/Type /Page\n"), 2);
}

// A picture drawn again on later pages, as a new image of the same pixels,
// is held once by the PDF; a picture of other pixels has its own.
void TestPageCanvas::equalPicturesEmbeddedOnce() {
    const auto picture = [](QColor color) {
        QImage img(60, 40, QImage::Format_RGB32);
        img.fill(color);
        return img;
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("pictures.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        PdfOnLetter(printer, path);
        PrinterPage page(printer);
        for (int p = 0; p < 3; ++p) {
            page.PaintPicture(picture(Qt::blue), 1440, 1440, 2880, 1920);
            if (p == 1) page.PaintPicture(picture(Qt::red), 1440, 5000, 2880, 1920);
            if (p < 2) page.NewPage();
        }
        page.EndDoc();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QCOMPARE(pdf.count("/Type /Page\n"), 3);
    QCOMPARE(pdf.count("/Subtype /Image"), 2);
}

// Two rich texts in rectangles of one size: each shows its own text, however
// often and in whatever order they are drawn.
void TestPageCanvas::richTextsOfOneSizeKeptApart() {
    const QString high = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\fs48 Haut\\par }";
    const QString low = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\fs48 \\par Bas\\par }";
    const QRectF rect(0, 0, 1440, 1440);
    ImagePage highOnly = InchPage(), lowOnly = InchPage(), both = InchPage();
    highOnly.PaintRichText(high, rect);
    lowOnly.PaintRichText(low, rect);
    for (int k = 0; k < 2; ++k) {
        both.PaintRichText(high, rect);
        both.NewPage();
        both.PaintRichText(low, rect);
        both.NewPage();
    }
    const QList<QImage> pages = both.Pages();
    QVERIFY(DarkInRow(highOnly.Pages().first(), 20) > 0);
    QVERIFY(DarkInRow(lowOnly.Pages().first(), 20) == 0);
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(pages[2 * k], highOnly.Pages().first());
        QCOMPARE(pages[2 * k + 1], lowOnly.Pages().first());
    }
}

QTEST_MAIN(TestPageCanvas)
#include "test_page_canvas.moc"
