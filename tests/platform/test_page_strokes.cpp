// The page hands its device fewer pieces than the renderers draw (curves a
// page unit at a time, heads filled by a stroke a page unit): the picture a
// page shows must be the one every stroke drawn would show.
#include "platform/page_canvas.h"
#include "platform/page_strokes.h"

#include <QtTest>

#include <cmath>

using namespace pf;

namespace {

constexpr double kDpi = 1200;  // a PDF's device: a pixel is 1.2 twips
constexpr float kSide = 720;   // twips

struct Stroke {
    QPointF a, b;
};
using Strokes = QList<Stroke>;

QPointF At(QPointF from, double distance, double degrees) {
    const double r = degrees * 0.0174533;
    return {std::floor(from.x() + distance * std::cos(r)), std::floor(from.y() - distance * std::sin(r))};
}

// A head as the renderers work it out: a cross stroke between the barbs every
// page unit of its length, then a ray from the tip every degree on either side.
struct Head {
    std::vector<PagePt> barb, otherBarb, rays;
    PagePt tip;
    HeadStrokes Strokes() const { return {barb, otherBarb, rays, tip}; }
};

PagePt PointOf(QPointF p) { return {float(p.x()), float(p.y())}; }
QPointF PointOf(PagePt p) { return {p.x, p.y}; }

Head HeadOf(QPointF tip, double back, int length, int halfAngle) {
    Head h;
    h.tip = PointOf(tip);
    for (int d = 0; d <= length; ++d) {
        h.barb.push_back(PointOf(At(tip, d, back + halfAngle)));
        h.otherBarb.push_back(PointOf(At(tip, d, back - halfAngle)));
    }
    for (int j = 1; j <= halfAngle; ++j) {
        h.rays.push_back(PointOf(At(tip, length, back + j)));
        h.rays.push_back(PointOf(At(tip, length, back - j)));
    }
    return h;
}

// Its strokes as they are drawn one by one: each cross stroke there and back,
// then each ray to the tip.
Strokes StrokesOf(const Head& h) {
    Strokes s;
    for (size_t d = 0; d < h.barb.size(); ++d)
        s << Stroke{PointOf(h.barb[d]), PointOf(h.otherBarb[d])} << Stroke{PointOf(h.otherBarb[d]), PointOf(h.barb[d])};
    for (const PagePt& p : h.rays) s << Stroke{PointOf(p), PointOf(h.tip)};
    return s;
}

Strokes FilledHead(QPointF tip, double back, int length, int halfAngle) {
    return StrokesOf(HeadOf(tip, back, length, halfAngle));
}

Strokes Parallel(int count, double spacing) {
    Strokes s;
    for (int i = 0; i < count; ++i) s << Stroke{{100, 100 + i * spacing}, {600, 100 + i * spacing}};
    return s;
}

// Side by side, but going back and forth across the fan.
Strokes BackAndForth() {
    Strokes s;
    for (int i = 0; i < 40; ++i) {
        const double y = 200 + (i % 2 ? 6 : 0) + (i % 7) * 2;
        s << Stroke{{150, y}, {550, y + (i % 3) * 4}};
    }
    return s;
}

QImage ThroughThePage(const Strokes& strokes, int16_t width) {
    ImagePage page(kSide, kSide, kDpi);
    page.SetDrawWidth(width);
    for (const Stroke& s : strokes) page.Line(float(s.a.x()), float(s.a.y()), float(s.b.x()), float(s.b.y()), 0);
    page.EndDoc();
    return page.Pages().constFirst();
}

// Every stroke drawn on its own with the page's pen.
QImage EveryStroke(const Strokes& strokes, int16_t width, QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(kDpi / 1440, kDpi / 1440);
    QPen pen(Qt::black, width * 1440 / kDpi);
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    for (const Stroke& s : strokes) p.drawLine(s.a, s.b);
    return img;
}

struct Difference {
    int dark = 0, differing = 0, offTheEdge = 0;
};

bool OnTheEdge(const QImage& img, int x, int y) {
    bool ink = false, paper = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int u = std::clamp(x + dx, 0, img.width() - 1), v = std::clamp(y + dy, 0, img.height() - 1);
            (qGray(img.pixel(u, v)) < 128 ? ink : paper) = true;
        }
    return ink && paper;
}

// `a` against the reference `b`: pixels apart by more than a third of black,
// and those of them not on the reference's edge between ink and paper.
Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int ga = qGray(a.pixel(x, y)), gb = qGray(b.pixel(x, y));
            d.dark += gb < 128;
            if (std::abs(ga - gb) <= 96) continue;
            ++d.differing;
            d.offTheEdge += !OnTheEdge(b, x, y);
        }
    return d;
}

}  // namespace

class TestPageStrokes : public QObject {
    Q_OBJECT
private slots:
    void samePictureAsEveryStroke_data();
    void samePictureAsEveryStroke();
    void fansReachTheDeviceInFewerPieces();
    void aFilledHeadIsOneOutline();
    void aHeadHandedWholeShowsItsStrokes_data();
    void aHeadHandedWholeShowsItsStrokes();
    void aHeadHandedWholeIsItsOutline();
    void aPolylineHandedWholeShowsItsStrokes();
    void polylineKeepsItsCorners();
};

void TestPageStrokes::samePictureAsEveryStroke_data() {
    QTest::addColumn<Strokes>("strokes");
    QTest::addColumn<int>("width");
    QTest::newRow("head, thick pen") << FilledHead({600, 360}, 180, 300, 20) << 12;
    QTest::newRow("head, very thick pen") << FilledHead({600, 360}, 150, 250, 25) << 40;
    QTest::newRow("head, one-pixel pen") << FilledHead({600, 360}, 180, 300, 20) << 1;
    QTest::newRow("strokes a pen apart") << Parallel(20, 12) << 12;
    QTest::newRow("strokes side by side") << Parallel(60, 1) << 12;
    QTest::newRow("back and forth") << BackAndForth() << 12;
}

void TestPageStrokes::samePictureAsEveryStroke() {
    QFETCH(Strokes, strokes);
    QFETCH(int, width);
    const QImage page = ThroughThePage(strokes, int16_t(width));
    const QImage every = EveryStroke(strokes, int16_t(width), page.size());
    const Difference d = Compare(page, every);
    QVERIFY(d.dark > 500);
    // The outline may move by a device pixel; inside and outside it, nothing.
    const QString counts = QString("%1 of %2 differ, %3 off the edge").arg(d.differing).arg(d.dark).arg(d.offTheEdge);
    QVERIFY2(d.offTheEdge == 0, qPrintable(counts));
    QVERIFY2(d.differing <= d.dark / 50, qPrintable(counts));
}

void TestPageStrokes::fansReachTheDeviceInFewerPieces() {
    std::vector<QPolygonF> runs;
    for (const Stroke& s : FilledHead({600, 360}, 180, 300, 20)) runs.push_back(QPolygonF{s.a, s.b});
    const double tolerance = 1440 / kDpi;
    QVERIFY(ThinnedRuns(runs, 12 * tolerance, tolerance).size() < runs.size() / 3);
    // A pen of one pixel leaves gaps between strokes two pixels apart: all stay.
    QCOMPARE(ThinnedRuns(runs, tolerance, tolerance).size(), runs.size());
}

// The cross strokes and rays of a head reach the device as the outline of the
// ground they cover (the picture is checked by samePictureAsEveryStroke); a
// pen too thin to cover what lies between its strokes keeps every stroke.
void TestPageStrokes::aFilledHeadIsOneOutline() {
    std::vector<QPolygonF> runs;
    for (const Stroke& s : FilledHead({600, 360}, 180, 300, 20)) runs.push_back(QPolygonF{s.a, s.b});
    const double pixel = 1440 / kDpi;
    const DevicePieces thick = PiecesForDevice(runs, 12 * pixel, pixel);
    // The cross strokes and the rays left and right of the axis (drawn by
    // turns) are a few outlines.
    QVERIFY2(thick.outlines.size() >= 3 && thick.outlines.size() <= 4, qPrintable(QString::number(thick.outlines.size())));
    for (const QPolygonF& outline : thick.outlines) QVERIFY2(outline.size() <= 12, qPrintable(QString::number(outline.size())));
    size_t points = 0, thinnedPoints = 0;
    for (const QPolygonF& outline : thick.outlines) points += size_t(outline.size());
    for (const QPolygonF& stroke : thick.strokes) points += size_t(stroke.size());
    for (const QPolygonF& run : ThinnedRuns(runs, 12 * pixel, pixel)) thinnedPoints += size_t(run.size());
    QVERIFY2(points < thinnedPoints / 3, qPrintable(QString("%1 points, %2 thinned").arg(points).arg(thinnedPoints)));
    const DevicePieces thin = PiecesForDevice(runs, pixel, pixel);
    QVERIFY(thin.outlines.empty());
    QCOMPARE(thin.strokes.size(), ThinnedRuns(runs, pixel, pixel).size());
}

// A head handed to the page whole (as the printed arrows hand it) shows the
// picture its strokes drawn one by one show, and leaves the current point
// where the last of them would.
void TestPageStrokes::aHeadHandedWholeShowsItsStrokes_data() {
    QTest::addColumn<QPointF>("tip");
    QTest::addColumn<double>("back");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("halfAngle");
    QTest::addColumn<int>("width");
    QTest::newRow("thick pen") << QPointF(600, 360) << 180.0 << 300 << 20 << 12;
    QTest::newRow("very thick pen") << QPointF(600, 360) << 150.0 << 250 << 25 << 40;
    QTest::newRow("one-pixel pen: every stroke") << QPointF(600, 360) << 180.0 << 300 << 20 << 1;
    QTest::newRow("long head: rays too far apart") << QPointF(650, 360) << 200.0 << 600 << 12 << 6;
    QTest::newRow("pointing down") << QPointF(360, 600) << 90.0 << 200 << 30 << 8;
    QTest::newRow("short: two cross strokes") << QPointF(360, 360) << 45.0 << 1 << 20 << 8;
}

void TestPageStrokes::aHeadHandedWholeShowsItsStrokes() {
    QFETCH(QPointF, tip);
    QFETCH(double, back);
    QFETCH(int, length);
    QFETCH(int, halfAngle);
    QFETCH(int, width);
    const Head head = HeadOf(tip, back, length, halfAngle);
    ImagePage page(kSide, kSide, kDpi);
    page.SetDrawWidth(int16_t(width));
    page.FilledHead(head.Strokes(), 0);
    QCOMPARE(page.State().CurrentX, head.tip.x);
    QCOMPARE(page.State().CurrentY, head.tip.y);
    page.EndDoc();
    const QImage shown = page.Pages().constFirst();
    const QImage every = EveryStroke(StrokesOf(head), int16_t(width), shown.size());
    const Difference d = Compare(shown, every);
    QVERIFY(d.dark > 20);
    const QString counts = QString("%1 of %2 differ, %3 off the edge").arg(d.differing).arg(d.dark).arg(d.offTheEdge);
    QVERIFY2(d.offTheEdge == 0, qPrintable(counts));
    // A pixel here and there along the edge, which a small head has few of.
    QVERIFY2(d.differing <= d.dark / 50 + 10, qPrintable(counts));
}

// The strokes of a head side by side become the outline of what they cover
// (one along each side, a few points): with a pen that leaves no gap between
// them; a pen too thin, or strokes too far apart, keep their strokes.
void TestPageStrokes::aHeadHandedWholeIsItsOutline() {
    const Head head = HeadOf({600, 360}, 180, 300, 20);
    std::vector<QPointF> barb, otherBarb;
    for (size_t d = 0; d < head.barb.size(); ++d) barb.push_back(PointOf(head.barb[d])), otherBarb.push_back(PointOf(head.otherBarb[d]));
    const double pixel = 1440 / kDpi;
    PieceMaker maker;
    PointRuns outlines;
    QVERIFY(maker.AddFanOutline(barb, otherBarb, 12 * pixel, pixel, outlines));
    QCOMPARE(outlines.Size(), size_t(1));
    QVERIFY2(outlines.Run(0).size() <= 6, qPrintable(QString::number(outlines.Run(0).size())));
    QVERIFY(!maker.AddFanOutline(barb, otherBarb, pixel, pixel, outlines));
    // Every other cross stroke: two page units apart, beyond the reach of a pen of two pixels.
    std::vector<QPointF> sparse, otherSparse;
    for (size_t d = 0; d < barb.size(); d += 3) sparse.push_back(barb[d]), otherSparse.push_back(otherBarb[d]);
    QVERIFY(!maker.AddFanOutline(sparse, otherSparse, 2 * pixel, pixel, outlines));
    QVERIFY(maker.AddFanOutline(sparse, otherSparse, 12 * pixel, pixel, outlines));
    // Two strokes are no fan.
    QVERIFY(!maker.AddFanOutline(std::span(barb).first(2), std::span(otherBarb).first(2), 12 * pixel, pixel, outlines));
    QCOMPARE(outlines.Size(), size_t(2));
}

// A polyline handed to the page whole (a printed curve, a page unit a point,
// with a point repeated where two samples round alike) shows the very picture
// its strokes handed one by one show, and leaves the current point at its end.
void TestPageStrokes::aPolylineHandedWholeShowsItsStrokes() {
    std::vector<PagePt> points;
    for (int x = 100; x <= 620; ++x) points.push_back({float(x), float(std::floor(360 + 200 * std::sin(x / 80.0)))});
    points.insert(points.begin() + 200, points[200]);
    ImagePage whole(kSide, kSide, kDpi), oneByOne(kSide, kSide, kDpi);
    for (ImagePage* page : {&whole, &oneByOne}) page->SetDrawWidth(6);
    whole.Polyline(points, 0);
    for (size_t k = 1; k < points.size(); ++k)
        oneByOne.Line(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y, 0);
    QCOMPARE(whole.State().CurrentX, points.back().x);
    QCOMPARE(whole.State().CurrentY, points.back().y);
    const QImage shown = whole.Pages().constFirst();
    QVERIFY(Compare(shown, shown).dark > 500);
    QCOMPARE(shown, oneByOne.Pages().constFirst());
}

void TestPageStrokes::polylineKeepsItsCorners() {
    // A curve sampled a unit at a time keeps its turns, loses the points between.
    QPolygonF run;
    for (int x = 0; x <= 100; ++x) run << QPointF(x, 0);
    for (int y = 1; y <= 100; ++y) run << QPointF(100, y);
    const QPolygonF kept = SimplifiedRun(run, 1.2);
    QCOMPARE(kept, (QPolygonF{{0, 0}, {100, 0}, {100, 100}}));
}

QTEST_MAIN(TestPageStrokes)
#include "test_page_strokes.moc"
