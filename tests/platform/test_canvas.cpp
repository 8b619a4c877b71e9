// The two canvases: GDI rules of lines, boxes and chords, raster modes that
// undo themselves, fills, crop, rotation, merge, and the recording canvas.
#include "platform/box_canvas.h"
#include "platform/image_box.h"
#include "platform/raster_ops.h"
#include "platform/recording_canvas.h"

#include <QtTest>
#include <functional>
#include <optional>

using namespace pf;

namespace {

// A picture with something on it, so that XOR has varied pixels to work on.
QImage Busy(int w = 120, int h = 90) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 13) & 0xFF, (x * y) & 0xFF));
    return img;
}

// The picture with the painter's stroke of a line in the colour 0x2080F0 and
// a pen of `width` with round ends: an odd width centred on the pixel, a line
// of no length its dot.
QImage PaintersStroke(QImage picture, int width, QLine line) {
    QPainter p(&picture);
    QPen pen(QColor(RgbFromColorNumber(0x2080F0)), width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    const double o = width % 2 ? 0.5 : 0.0;
    QPainterPath stroke(QPointF(line.x1() + o, line.y1() + o));
    stroke.lineTo(line.x2() + o + (line.p1() == line.p2() ? 0.01 : 0.0), line.y2() + o);
    p.drawPath(stroke);
    p.end();
    return picture;
}

int Painted(const QImage& img, int32_t colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += GetPixel(img, x, y) == colour;
    return n;
}

// Shapes, pixel reads and whole-picture work mixed on both canvases, the
// way a redraw mixes them; answers the colours read along the way.
QList<int32_t> MixedDrawing(ImageBox& box, RasterBox& pic) {
    QList<int32_t> seen;
    box.SetPicture(Busy());
    box.SetPenWidth(3);
    box.SetAntialias(true);
    box.SetPenColor(0x0000FF);
    box.DrawLine(5, 5, 60, 5);
    seen << box.PixelColor(30, 5);
    box.DrawLine(5, 5, 60, 40);
    box.SetBrushStyle(bsSolid);
    box.SetBrushColor(0x00FF00);
    box.Ellipse(50, 10, 90, 50);
    box.SetPenMode(pmXor);
    box.DrawLine(10, 60, 100, 60);
    box.SetPenMode(pmCopy);
    box.Rectangle(70, 60, 110, 85);
    box.DrawText(4, 70, "Puck");
    box.Chord(20, 20, 60, 80, 60, 20, 20, 80);
    box.SetFloodFillStyle(fsBorder);
    box.SetFloodFillColor(0x0000FF);
    box.FloodFill(80, 72);
    seen << box.PixelColor(80, 72);
    box.DrawLine(0, 88, 119, 0);
    box.Crop(2, 2, 118, 88);
    box.DrawLine(0, 0, 116, 86);

    pic.SetPicture(box.Picture());
    pic.SetDrawWidth(2);
    pic.SetForeColor(0xFF00FF);
    pic.Line(3, 80, 100, 3);
    seen << pic.Point(51, 42);
    pic.SetDrawWidth(1);
    pic.Line(3, 3, 100, 80);
    pic.SetFillStyle(vbFSSolid);
    pic.Circle(40, 40, 12);
    pic.PSet(40, 40, 0x00FFFF);
    pic.Print("Cone");
    pic.SetDrawWidth(3);
    pic.Line(100, 10, 10, 70);
    return seen;
}

}  // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void xorTwiceRestores_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("antialias");
        QTest::addColumn<QString>("shape");
        for (int mode : {int(pmXor), int(pmNotXor)})
            for (int width : {1, 3})
                for (const char* shape : {"line", "ellipse", "rectangle", "roundrect", "chord"}) {
                    const QString tag = QStringLiteral("%1-%2-%3").arg(mode).arg(width).arg(shape);
                    QTest::newRow(qPrintable(tag)) << mode << width << (width == 3) << QString(shape);
                }
    }
    void xorTwiceRestores() {
        QFETCH(int, mode);
        QFETCH(int, width);
        QFETCH(bool, antialias);
        QFETCH(QString, shape);
        ImageBox box;
        box.SetPicture(Busy());
        const QImage before = box.Picture();
        box.SetPenMode(int16_t(mode));
        box.SetPenWidth(int16_t(width));
        box.SetPenColor(0x5C61FA);
        box.SetBrushStyle(bsSolid);
        box.SetBrushColor(0xED9B69);
        box.SetAntialias(antialias);  // raster operations ignore it
        auto draw = [&] {
            if (shape == "line") box.DrawLine(5, 7, 97, 61);
            if (shape == "ellipse") box.Ellipse(10, 10, 70, 50);
            if (shape == "rectangle") box.Rectangle(80, 60, 20, 15);
            if (shape == "roundrect") box.RoundRect(3, 3, 110, 80, 30, 30);
            if (shape == "chord") box.Chord(10, 5, 90, 85, 50, 100, 50, 0);
        };
        draw();
        QVERIFY(box.Picture() != before);
        draw();
        QCOMPARE(box.Picture(), before);
    }

    void boxXorLineTwiceRestores() {
        RasterBox box;
        box.SetPicture(Busy());
        const QImage before = box.Picture();
        box.SetDrawMode(vbXorPen);
        box.SetDrawWidth(2);
        box.SetForeColor(0x00FF00);
        box.Line(3.4f, 2.6f, 100.5f, 70.5f);
        box.Line(100.5f, 70.5f, 20, 80);
        QVERIFY(box.Picture() != before);
        box.Line(3.4f, 2.6f, 100.5f, 70.5f);
        box.Line(100.5f, 70.5f, 20, 80);
        QCOMPARE(box.Picture(), before);
    }

    void lineLeavesOutItsLastPoint() {
        ImageBox box;
        box.NewImage(40, 20);
        box.SetPenColor(0x0000FF);
        box.DrawLine(10, 5, 20, 5);
        QCOMPARE(box.PixelColor(10, 5), 0x0000FF);
        QCOMPARE(box.PixelColor(19, 5), 0x0000FF);
        QCOMPARE(box.PixelColor(20, 5), 0xFFFFFF);
        // The one-pixel "dot" of the face-off circles and of pixel writes.
        box.DrawLine(30, 12, 31, 13);
        QCOMPARE(Painted(box.Picture(), 0x0000FF), 11);
        QCOMPARE(box.PixelColor(30, 12), 0x0000FF);
    }

    void wideLineIsAStrokeWithRoundEnds_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QLine>("line");
        QTest::newRow("2 wide, a short slant") << 2 << QLine(20, 20, 23, 21);
        QTest::newRow("3 wide, diagonal") << 3 << QLine(10, 10, 22, 22);
        QTest::newRow("3 wide, steep and up") << 3 << QLine(33, 39, 30, 25);
        QTest::newRow("13 wide, level") << 13 << QLine(6, 10, 20, 10);
        QTest::newRow("16 wide, back and up") << 16 << QLine(40, 40, 26, 30);
        QTest::newRow("2 wide, a dot") << 2 << QLine(15, 15, 15, 15);
        QTest::newRow("5 wide, a dot") << 5 << QLine(50, 12, 50, 12);
        QTest::newRow("4 wide, long") << 4 << QLine(2, 3, 70, 50);
        QTest::newRow("17 wide") << 17 << QLine(20, 20, 30, 25);
        QTest::newRow("3 wide, off the left edge") << 3 << QLine(-5, 10, 6, 14);
        QTest::newRow("6 wide, off the bottom right") << 6 << QLine(112, 80, 124, 94);
        // Mirror images, one after the other: a stroke to the left is not the
        // stroke to the right turned round, nor one upwards the one downwards.
        for (int width : {2, 3, 8}) {
            for (const QPoint& reach : {QPoint(7, 3), QPoint(2, 11), QPoint(13, 0)}) {
                QTest::addRow("%d wide, right by %d, %d", width, reach.x(), reach.y())
                    << width << QLine(60, 45, 60 + reach.x(), 45 + reach.y());
                QTest::addRow("%d wide, left by %d, %d", width, reach.x(), reach.y())
                    << width << QLine(60, 45, 60 - reach.x(), 45 + reach.y());
                QTest::addRow("%d wide, up by %d, %d", width, reach.x(), reach.y())
                    << width << QLine(60, 45, 60 + reach.x(), 45 - reach.y());
            }
        }
    }
    // A line of a wide pen is the painter's stroke of the pen with round ends
    // (an odd width centred on the pixel, a line of no length its dot), drawn
    // alone or in a batch, on either canvas, whatever the other pixels are.
    void wideLineIsAStrokeWithRoundEnds() {
        QFETCH(int, width);
        QFETCH(QLine, line);
        const QImage expected = PaintersStroke(Busy(), width, line);
        QVERIFY(expected != Busy());
        for (bool batched : {false, true}) {
            RasterBox pic;
            pic.SetPicture(Busy());
            pic.SetDrawWidth(int16_t(width));
            pic.SetForeColor(0x2080F0);
            ImageBox box;
            box.SetPicture(Busy());
            box.SetPenWidth(int16_t(width));
            box.SetPenColor(0x2080F0);
            {
                std::optional<PaintBatch> batch;
                if (batched) batch.emplace();
                pic.Line(float(line.x1()), float(line.y1()), float(line.x2()), float(line.y2()));
                box.DrawLine(line.x1(), line.y1(), line.x2(), line.y2());
            }
            QCOMPARE(pic.Picture(), expected);
            QCOMPARE(box.Picture(), expected);
        }
    }

    void wideLineAtTwoPixelsAPointIsThePaintersStroke_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QLine>("line");
        for (int width : {2, 3, 6})
            for (const QPoint& reach : {QPoint(7, 3), QPoint(-7, 3), QPoint(7, -3), QPoint(0, 0), QPoint(30, 12)})
                QTest::addRow("%d wide, by %d, %d", width, reach.x(), reach.y())
                    << width << QLine(QPoint(50, 40), QPoint(50, 40) + reach);
    }
    // On a picture of two pixels a point a wide line is the painter's stroke
    // of the pen in points, kept or not, mirror images one after the other.
    void wideLineAtTwoPixelsAPointIsThePaintersStroke() {
        QFETCH(int, width);
        QFETCH(QLine, line);
        QImage busy = Busy(240, 180);
        busy.setDevicePixelRatio(2);
        const QImage expected = PaintersStroke(busy, width, line);
        QVERIFY(expected != busy);
        RasterBox pic(120, 90, 2);
        pic.SetPicture(busy);
        pic.SetDrawWidth(int16_t(width));
        pic.SetForeColor(0x2080F0);
        pic.Line(float(line.x1()), float(line.y1()), float(line.x2()), float(line.y2()));
        QCOMPARE(pic.Picture().size(), QSize(240, 180));
        QCOMPARE(pic.Picture(), expected);
    }

    // On a picture of two pixels a point a thin line covers the two pixels
    // under each point along it, every mode undoes itself, and points, reads
    // and fills take points.
    void thinLineAtTwoPixelsAPointCoversItsPoints() {
        RasterBox pic(60, 40, 2);
        QCOMPARE(pic.ScaleWidth(), 60);
        QCOMPARE(pic.Picture().size(), QSize(120, 80));
        pic.SetForeColor(0x0000FF);
        pic.Line(10, 20, 30, 20);
        pic.Line(40, 5, 40, 15);
        const QImage drawn = pic.Picture();
        int painted = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const bool level = y / 2 == 20 && x / 2 >= 10 && x / 2 < 30;
                const bool steep = x / 2 == 40 && y / 2 >= 5 && y / 2 < 15;
                QCOMPARE(GetPixel(drawn, x, y) == 0x0000FF, level || steep);
                painted += level || steep;
            }
        QCOMPARE(painted, 4 * (20 + 10));
        QCOMPARE(pic.Point(29, 20), 0x0000FF);
        QCOMPARE(pic.Point(30, 20), 0xFFFFFF);
        pic.PSet(5, 5, 0x00FF00);
        QCOMPARE(GetPixel(pic.Picture(), 11, 11), 0x00FF00);
        QCOMPARE(GetPixel(pic.Picture(), 12, 12), 0xFFFFFF);
        for (int mode : {int(vbXorPen), int(vbNotXorPen)}) {
            pic.SetDrawMode(int16_t(mode));
            const QImage before = pic.Picture();
            for (int time = 0; time < 2; ++time) {
                pic.Line(3, 35, 57, 2);
                pic.Line(57, 2, 20, 38);
                pic.Circle(30, 20, 9);
            }
            QCOMPARE(pic.Picture(), before);
        }
    }

    // A thin stroke inside the picture gives the pixels the same stroke gives
    // where it runs off the picture's edge, in every direction and mode, the
    // first time it is drawn and the next.
    void thinStrokeInsideMatchesOneCutByTheEdge_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QLine>("line");
        const QList<QLine> lines{{0, 0, 11, 30},   {0, 0, 11, -30}, {0, 0, -30, 11},  {0, 0, -7, -7},
                                 {0, 0, 40, 0},    {0, 0, 0, -40},  {0, 0, 90, 37},   {0, 0, -128, 128},
                                 {0, 0, 170, -60}, {0, 0, 1, 1},    {0, 0, 0, 0},
                                 // mirror images of the ones above, left and right, up and down
                                 {0, 0, -11, 30},  {0, 0, 30, 11},  {0, 0, 7, -7},    {0, 0, -7, 7},
                                 {0, 0, -90, 37},  {0, 0, 90, -37}, {0, 0, -1, 1}};
        for (int mode : {int(RasterMode::Copy), int(RasterMode::Xor), int(RasterMode::NotXor)})
            for (const QLine& l : lines)
                QTest::addRow("mode %d, by %d, %d", mode, l.dx(), l.dy()) << mode << l;
    }

    void thinStrokeInsideMatchesOneCutByTheEdge() {
        QFETCH(int, mode);
        QFETCH(QLine, line);
        const QImage base = Busy(500, 500);
        PenState pen;
        pen.color = 0x35C0E8;
        pen.mode = RasterMode(mode);
        const QLine stroke = line.translated(250, 250);
        // The cut starts halfway along the stroke, so that one end lies off it.
        const QRect cut(stroke.center() - QPoint(line.dx() > 0 ? 0 : 150, line.dy() > 0 ? 0 : 150), QSize(150, 150));
        QVERIFY(base.rect().contains(cut));
        for (int time = 1; time <= 2; ++time) {
            RasterImage whole;
            whole = base;
            PaintLine(whole, pen, stroke.x1(), stroke.y1(), stroke.x2(), stroke.y2());
            RasterImage part;
            part = base.copy(cut);
            const QLine inPart = stroke.translated(-cut.topLeft());
            PaintLine(part, pen, inPart.x1(), inPart.y1(), inPart.x2(), inPart.y2());
            QCOMPARE(part.Pixels(), whole.Pixels().copy(cut));
            // An inverting pen changes every pixel of the stroke but its last, one a step.
            if (pen.mode == RasterMode::Copy) continue;
            int changed = 0;
            for (int y = 0; y < base.height(); ++y)
                for (int x = 0; x < base.width(); ++x) changed += whole.Pixels().pixel(x, y) != base.pixel(x, y);
            QCOMPARE(changed, std::max(std::abs(line.dx()), std::abs(line.dy())));
        }
    }

    void dottedPenSkipsEveryOtherPixel() {
        ImageBox box;
        box.NewImage(30, 5);
        box.SetPenStyle(psDot);
        box.DrawLine(0, 2, 20, 2);
        QCOMPARE(Painted(box.Picture(), 0), 10);
        QCOMPARE(box.PixelColor(1, 2), 0xFFFFFF);
    }

    void rectangleCornersAreNormalised() {
        ImageBox a, b;
        for (ImageBox* box : {&a, &b}) {
            box->NewImage(40, 40);
            box->SetBrushStyle(bsClear);
        }
        a.Rectangle(10, 10, 20, 25);
        b.Rectangle(20, 25, 10, 10);
        QCOMPARE(a.Picture(), b.Picture());
        // Right and bottom edges are excluded, as in GDI.
        QCOMPARE(a.PixelColor(10, 10), 0);
        QCOMPARE(a.PixelColor(19, 24), 0);
        QCOMPARE(a.PixelColor(20, 15), 0xFFFFFF);
        QCOMPARE(a.PixelColor(15, 25), 0xFFFFFF);
        QCOMPARE(a.PixelColor(15, 15), 0xFFFFFF);
    }

    void ellipseFitsItsBox() {
        ImageBox box;
        box.NewImage(40, 40);
        box.SetBrushStyle(bsSolid);
        box.SetBrushColor(0xFF0000);
        box.Ellipse(10, 10, 21, 21);
        QCOMPARE(box.PixelColor(10, 15), 0);
        QCOMPARE(box.PixelColor(20, 15), 0);
        QCOMPARE(box.PixelColor(21, 15), 0xFFFFFF);
        QCOMPARE(box.PixelColor(15, 15), 0xFF0000);
        QCOMPARE(box.PixelColor(10, 10), 0xFFFFFF);
    }

    void chordRunsCounterClockwise_data() {
        QTest::addColumn<int>("x3");
        QTest::addColumn<int>("y3");
        QTest::addColumn<int>("x4");
        QTest::addColumn<int>("y4");
        QTest::addColumn<bool>("rightFilled");
        QTest::addColumn<bool>("leftFilled");
        // From the ray down to the ray up counter-clockwise: the east half.
        QTest::newRow("down-to-up") << 20 << 60 << 20 << -20 << true << false;
        QTest::newRow("up-to-down") << 20 << -20 << 20 << 60 << false << true;
        // Rays far off the ellipse still cut it on their true radials.
        QTest::newRow("east-to-north") << 100 << 20 << 20 << -100 << false << false;
    }
    void chordRunsCounterClockwise() {
        QFETCH(int, x3);
        QFETCH(int, y3);
        QFETCH(int, x4);
        QFETCH(int, y4);
        QFETCH(bool, rightFilled);
        QFETCH(bool, leftFilled);
        ImageBox box;
        box.NewImage(41, 41);
        box.SetBrushStyle(bsSolid);
        box.SetBrushColor(0x00FF00);
        box.SetPenColor(0x0000FF);
        box.Chord(0, 0, 41, 41, x3, y3, x4, y4);
        QCOMPARE(box.PixelColor(32, 20) == 0x00FF00, rightFilled);
        QCOMPARE(box.PixelColor(8, 20) == 0x00FF00, leftFilled);
        if (!rightFilled && !leftFilled) {
            // The quarter from east to north: the upper right corner region.
            QCOMPARE(box.PixelColor(31, 9), 0x00FF00);
            QCOMPARE(box.PixelColor(9, 31), 0xFFFFFF);
        }
    }

    void floodFillStopsAtTheBorder() {
        ImageBox box;
        box.NewImage(50, 50);
        box.SetBrushStyle(bsClear);
        box.SetPenColor(0x0000FF);
        box.Rectangle(10, 10, 30, 30);
        box.SetBrushColor(0xFF0000);
        box.SetFloodFillStyle(fsBorder);
        box.SetFloodFillColor(0x0000FF);
        box.FloodFill(20, 20);
        QCOMPARE(box.PixelColor(11, 11), 0xFF0000);
        QCOMPARE(box.PixelColor(28, 28), 0xFF0000);
        QCOMPARE(box.PixelColor(10, 20), 0x0000FF);
        QCOMPARE(box.PixelColor(5, 5), 0xFFFFFF);
        QCOMPARE(box.PixelColor(35, 20), 0xFFFFFF);

        RasterBox pic(50, 50);
        pic.SetFillColor(0x00FF00);
        pic.Circle(25, 25, 10, 0x000000);
        pic.FloodFill(25, 25, 0x000000);
        QCOMPARE(pic.Point(25, 25), 0x00FF00);
        QCOMPARE(pic.Point(2, 2), 0xFFFFFF);
    }

    void colourNumbersAreBgr() {
        ImageBox box;
        box.NewImage(4, 4);
        box.SetPenColor(0x5C61FA);
        box.DrawLine(1, 1, 2, 2);
        QCOMPARE(box.PixelColor(1, 1), 0x5C61FA);
        QCOMPARE(qRed(box.Picture().pixel(1, 1)), 250);
        QCOMPARE(qBlue(box.Picture().pixel(1, 1)), 92);
        QCOMPARE(box.PixelColor(9, 9), -1);
    }

    void boxPointsCirclesAndFills() {
        RasterBox pic(40, 40);
        pic.SetForeColor(0x0000FF);
        pic.PSet(3.4f, 4.6f);
        QCOMPARE(pic.Point(3, 5), 0x0000FF);
        pic.SetFillStyle(vbFSSolid);
        pic.SetFillColor(0x00FF00);
        pic.Circle(20, 20, 6);
        QCOMPARE(pic.Point(20, 20), 0x00FF00);
        QCOMPARE(pic.Point(14, 20), 0x0000FF);
        QCOMPARE(pic.Point(26, 20), 0x0000FF);
        QCOMPARE(pic.Point(27, 20), 0xFFFFFF);
        pic.Cls();
        QCOMPARE(pic.Point(20, 20), 0xFFFFFF);
    }

    void cropRotateAndMerge() {
        ImageBox box;
        box.NewImage(30, 20);
        box.SetPenColor(0x0000FF);
        box.DrawLine(25, 2, 26, 3);  // a red pixel near the top right
        box.Crop(5, 0, 30, 10);
        QCOMPARE(box.ImageWidth(), 25);
        QCOMPARE(box.ImageHeight(), 10);
        QCOMPARE(box.PixelColor(20, 2), 0x0000FF);

        box.Rotate(90);  // counter-clockwise: the top right goes to the top left
        QCOMPARE(box.ImageWidth(), 10);
        QCOMPARE(box.ImageHeight(), 25);
        QCOMPARE(box.PixelColor(2, 4), 0x0000FF);

        // Transparent merge: the picture's top-left colour is left out.
        ImageBox dst;
        dst.SetBrushColor(0x00FF00);
        dst.NewImage(20, 20);
        QImage logo = BlankPicture(4, 4, 0xFFFFFF);
        logo.setPixel(2, 2, qRgb(0, 0, 255));
        dst.SetMergeLeft(5);
        dst.SetMergeTop(6);
        dst.SetMergeTransparent(true);
        dst.MergeImage(logo);
        QCOMPARE(dst.PixelColor(5, 6), 0x00FF00);
        QCOMPARE(dst.PixelColor(7, 8), 0xFF0000);
        dst.SetMergeTransparent(false);
        dst.MergeImage(logo);
        QCOMPARE(dst.PixelColor(5, 6), 0xFFFFFF);
    }

    void notXorValues() {
        ImageBox box;
        box.SetBrushColor(0x102030);
        box.NewImage(4, 4);
        box.SetPenMode(pmNotXor);
        box.SetPenColor(0x0000FF);
        box.DrawLine(0, 0, 1, 0);
        QCOMPARE(box.PixelColor(0, 0), ~(0x102030 ^ 0x0000FF) & 0xFFFFFF);
        QCOMPARE(box.PixelColor(1, 0), 0x102030);
    }

    void textInThePenColour() {
        ImageBox box;
        box.NewImage(120, 40);
        box.SetPenColor(0x0000FF);
        box.SetTextFont(QFont("Liberation Sans", 14));
        const int w = box.TextWidth("Puck"), h = box.TextHeight("Puck");
        QVERIFY(w > 20 && h > 10);
        box.DrawText(10, 5, "Puck");
        int inside = 0, outside = 0;
        const QImage img = box.Picture();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (GetPixel(img, x, y) == 0xFFFFFF) continue;
                // glyphs may overhang their advance by a pixel or two
                (x >= 8 && x < 12 + w && y >= 5 && y < 5 + h) ? ++inside : ++outside;
            }
        QVERIFY(inside > 20);
        QCOMPARE(outside, 0);
    }

    void scaleImageByPercent() {
        ImageBox box;
        box.NewImage(40, 20);
        box.ScaleImage(250);
        QCOMPARE(box.ImageWidth(), 100);
        QCOMPARE(box.ImageHeight(), 50);
    }

    // Inside a batch the painters stay open between shapes: the pixels, and
    // what is read between shapes, are those of shapes drawn one at a time.
    void batchPaintsAsSingleShapes() {
        ImageBox singleBox, batchBox;
        RasterBox singlePic, batchPic;
        const QList<int32_t> single = MixedDrawing(singleBox, singlePic);
        QList<int32_t> batched;
        {
            PaintBatch outer;
            PaintBatch inner;
            batched = MixedDrawing(batchBox, batchPic);
            {
                // A canvas going away with its painter open leaves nothing behind.
                ImageBox gone;
                gone.NewImage(20, 20);
                gone.SetPenWidth(4);
                gone.DrawLine(0, 0, 19, 19);
            }
        }
        QCOMPARE(batched, single);
        QCOMPARE(single[0], 0x0000FF);
        QCOMPARE(single[1], 0x00FF00);
        QCOMPARE(batchBox.Picture(), singleBox.Picture());
        QCOMPARE(batchPic.Picture(), singlePic.Picture());
        QVERIFY(!batchBox.Image().paintingActive());
        QVERIFY(!batchPic.Image().paintingActive());
    }

    void recorderLogsCallsWithTheirState() {
        RecordingCanvas rec;
        ImageCanvas& s = rec.Image();
        s.SetBrushColor(0xFFFFFF);
        s.NewImage(50, 40);
        s.SetPenColor(255);
        s.SetPenWidth(2);
        s.SetAntialias(true);
        s.SetBrushStyle(bsClear);
        s.Ellipse(1, 2, 30, 31);
        s.DrawLine(0, 0, 10, 10);
        QCOMPARE(rec.DrawingTexts(), QStringList({"NewImage(50,40)", "Ellipse(1,2,30,31)", "DrawLine(0,0,10,10)"}));
        const CanvasCall e = rec.Drawings().at(1);
        QCOMPARE(e.penColor, 255);
        QCOMPARE(e.penWidth, 2);
        QVERIFY(e.antialias);
        QCOMPARE(e.brushStyle, int(bsClear));
        // The recorder also paints, so pixels can be probed.
        QCOMPARE(s.PixelColor(1, 16), 255);
        QCOMPARE(rec.Calls().first().name, QString("BrushColor"));
        QVERIFY(rec.Calls().first().setter);

        rec.Clear();
        BoxCanvas& b = rec.Box();
        b.SetPicture(BlankPicture(20, 20, 0xFFFFFF));
        b.SetDrawMode(vbXorPen);
        b.Line(1, 1, 5, 5, 0xFF);
        QCOMPARE(rec.DrawingTexts(), QStringList({"SetPicture(20,20)", "Line(1,1,5,5,255)"}));
        QCOMPARE(rec.Drawings().last().penMode, int(vbXorPen));
        QCOMPARE(b.State().CurrentX, 5.0f);
        QCOMPARE(b.Point(1, 1), 0xFFFF00);
    }
};

QTEST_MAIN(TestCanvas)
#include "test_canvas.moc"
