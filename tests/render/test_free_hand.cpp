// Free-hand strokes: thinning, doubling and resampling into point text.
#include "render/free_hand.h"
#include "platform/box_canvas.h"

#include <QtTest>

using namespace pf;

namespace {
// The buffer counts its points from 1, so the first point of the list is found in points[1] and
// pointNo is the number captured.
FreeHandBuffer Stroke(const QList<QPoint>& points) {
    FreeHandBuffer b;
    for (const QPoint& p : points) b.Capture(int16_t(p.x()), int16_t(p.y()));
    return b;
}
}  // namespace

// The conversion is tested whole through ConvertFreeHand, and its thinning and doubling passes
// also one by one, so a failing row can be traced to the pass that caused it.
class TestFreeHand : public QObject {
    Q_OBJECT
private slots:
    void convertsStrokes_data();
    void convertsStrokes();
    void coarsePassKeepsLastPoint();
    void subdivisionDoubles();
    void interpolatedPointsMayHaveDecimals();
    void onePointStrokeIsDropped();
    void overlongStrokeIsCut();
    void capturedDotsAreErased();
};

void TestFreeHand::convertsStrokes_data() {
    QTest::addColumn<QList<QPoint>>("stroke");
    QTest::addColumn<int>("lineType");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("success");
    // The text is filled even when the answer is 0. Two points come out here, and the next row,
    // one unit longer, gets a third point and the answer 1.
    QTest::newRow("short skating stroke dropped") << QList<QPoint>{{10, 20}, {16, 20}} << 51 << 1.0f
                                                  << "10,20,14,20," << 0;
    QTest::newRow("skating stroke of three") << QList<QPoint>{{10, 20}, {17, 20}} << 51 << 1.0f
                                             << "10,20,14,20,17,20," << 1;
    // The 21 points captured one unit apart come out as 11 points two units apart.
    QList<QPoint> everyUnit;
    for (int x = 10; x <= 30; ++x) everyUnit << QPoint(x, 20);
    QTest::newRow("pass at exact spacing 2")
        << everyUnit << 52 << 1.0f
        << "10,20,12,20,14,20,16,20,18,20,20,20,22,20,24,20,26,20,28,20,30,20," << 1;
    QTest::newRow("jitter keeps first and last")
        << QList<QPoint>{{50, 50}, {52, 51}, {49, 50}, {51, 52}, {53, 50}} << 99 << 1.0f
        << "50,50,52,50," << 0;
}

void TestFreeHand::convertsStrokes() {
    QFETCH(QList<QPoint>, stroke);
    QFETCH(int, lineType);
    QFETCH(float, scale);
    QFETCH(QString, text);
    QFETCH(int, success);
    FreeHandBuffer b = Stroke(stroke);
    QString out;
    QCOMPARE(int(ConvertFreeHand(b, int16_t(lineType), scale, out)), success);
    QCOMPARE(out, text);
}

// The point at 3 is dropped for being near the start and 14 for being near 12. The point at 15 is
// just 3 from 12 as well, but stays because it ends the stroke.
void TestFreeHand::coarsePassKeepsLastPoint() {
    FreeHandBuffer b = Stroke({{0, 0}, {3, 0}, {12, 0}, {14, 0}, {15, 0}});
    CleanLine_coarse(b);
    QCOMPARE(b.pointNo, 3);
    QCOMPARE(b.points[2][0], int16_t(12));
    QCOMPARE(b.points[3][0], int16_t(15));
}

// Each pass doubles the number of points and keeps both ends, here 10 and 16. Points are stored as
// whole numbers, so neighbours may repeat a place.
void TestFreeHand::subdivisionDoubles() {
    FreeHandBuffer b = Stroke({{10, 20}, {16, 20}});
    CleanLine_coarse(b);
    Subdivise_line(b);
    QCOMPARE(b.pointNo, 4);
    const QList<int> xs{b.points[1][0], b.points[2][0], b.points[3][0], b.points[4][0]};
    QCOMPARE(xs, (QList<int>{10, 13, 13, 16}));
    Subdivise_line(b);
    QCOMPARE(b.pointNo, 8);
    QList<int> xs2;
    for (int k = 1; k <= 8; ++k) xs2 << b.points[k][0];
    QCOMPARE(xs2, (QList<int>{10, 11, 11, 12, 13, 13, 14, 16}));
}

void TestFreeHand::interpolatedPointsMayHaveDecimals() {
    QList<QPoint> diagonal;
    for (int k = 0; k <= 40; ++k) diagonal << QPoint(100 + k, 100 + k / 2);
    FreeHandBuffer b = Stroke(diagonal);
    QString out;
    QCOMPARE(int(ConvertFreeHand(b, 53, 1.0f, out)), 1);
    QVERIFY(out.endsWith(','));
    QVERIFY2(out.contains('.'), qPrintable(out));
    QVERIFY(!out.contains(' '));
}

void TestFreeHand::onePointStrokeIsDropped() {
    FreeHandBuffer b = Stroke({{40, 40}});
    QString out = "old";
    // The old text shows that a dropped stroke clears the output and does not leave it as it was.
    QCOMPARE(int(ConvertFreeHand(b, 51, 1.0f, out)), 0);
    QVERIFY(out.isEmpty());
}

void TestFreeHand::overlongStrokeIsCut() {
    FreeHandBuffer b;
    // Neighbouring points lie at least 30 apart, so thinning by distance cannot shorten the stroke
    // before the limit is met.
    for (int k = 0; k < 7000; ++k) b.Capture(int16_t(k % 2 == 0 ? 0 : 30), int16_t(k % 1000));
    QCOMPARE(b.pointNo, kFreeHandCapacity + 1);  // the capture stops at the buffer's end
    QString out;
    QCOMPARE(int(ConvertFreeHand(b, 51, 1.0f, out)), 1);
    QVERIFY(b.pointNo <= kFreeHandCapacity);
    QVERIFY(out.split(',', Qt::SkipEmptyParts).size() / 2 >= 3);
}

// The macro needs just the class declared above, so a test body may still follow it.
QTEST_MAIN(TestFreeHand)
// The capture marks each point with an inverting green dot; erasing sets them
// once more, so the rink box is as it was before the stroke.
void TestFreeHand::capturedDotsAreErased() {
    RasterBox box(60, 40);
    box.SetForeColor(0x336699);
    box.Line(0, 20, 59, 20);
    const QImage before = box.Picture();
    FreeHandBuffer buffer;
    // Inverting twice gives the first colour back: on the line, green 0x66 becomes 0x99 with the
    // dot and 0x66 again after the erasing.
    box.SetDrawMode(vbXorPen);
    box.SetForeColor(0x00FF00);
    for (int16_t x = 5; x <= 50; x += 5) {
        buffer.Capture(x, 20);
        box.PSet(x, 20);
    }
    QVERIFY(box.Picture() != before);
    // With the colour set to black first, the check below proves that the erasing sets its own
    // green.
    box.SetForeColor(0);
    EraseTempFreeHand(buffer, box);
    QCOMPARE(box.ForeColor(), 0x00FF00);
    QCOMPARE(box.Picture(), before);
}

#include "test_free_hand.moc"
