// The lines that group the palette's buttons, on a screen of one and a half
// pixels a point: each shows whole, none breaks into stubs.
#include "editor/editor_window_fixture.h"
#include "two_pixels_a_point.h"
#include "workarea/work_area_procedures.h"

#include <QFrame>
#include <QtTest>
#include <algorithm>

using namespace pf;

namespace {

// The share of the line's length, in the screen's pixels, along which the
// palette shows it: a dark pixel across it at each step where no button of
// the palette lies over it.
double ShownShare(QWidget* box, QWidget* line) {
    const QImage shown = box->grab().toImage();
    const double ratio = shown.devicePixelRatio();
    const QRect place(line->mapTo(box, QPoint(0, 0)), line->size());
    const QRect pixels(int(place.left() * ratio), int(place.top() * ratio), std::max(1, int(place.width() * ratio)),
                       std::max(1, int(place.height() * ratio)));
    const bool upright = place.height() > place.width();
    const int length = upright ? pixels.height() : pixels.width();
    int seen = 0, open = 0;
    for (int along = 0; along < length; ++along) {
        const QPointF point = (upright ? QPointF(pixels.center().x(), pixels.top() + along)
                                       : QPointF(pixels.left() + along, pixels.center().y())) / ratio;
        QWidget* over = box->childAt(point.toPoint());
        if (over && over != line) continue;
        ++open;
        bool dark = false;
        for (int across = -1; across <= (upright ? pixels.width() : pixels.height()) && !dark; ++across) {
            const QPoint at = upright ? QPoint(pixels.left() + across, pixels.top() + along)
                                      : QPoint(pixels.left() + along, pixels.top() + across);
            if (!shown.rect().contains(at)) continue;
            const QRgb c = shown.pixel(at);
            dark = std::min({qRed(c), qGreen(c), qBlue(c)}) < 140;
        }
        seen += dark;
    }
    return open == 0 ? 0.0 : double(seen) / open;
}

}  // namespace

class PaletteLinesTest : public QObject {
    Q_OBJECT
private slots:
    void linesShowWhole_data() {
        QTest::addColumn<QString>("line");
        for (int k = 0; k <= 6; ++k) QTest::newRow(qPrintable(QString("ObjLine(%1)").arg(k))) << QString("ObjLine(%1)").arg(k);
    }
    void linesShowWhole() {
        QFETCH(QString, line);
        test::EditorWindow w;
        PositionButtons();  // the palette laid out as the program's start lays it
        QVERIFY(QTest::qWaitForWindowExposed(&w.Form()));
        QWidget* shown = w.Form().Ctl(line);
        QVERIFY(shown->isVisible());
        const double share = ShownShare(w.Form().ButtonBox, shown);
        QVERIFY2(share > 0.9, qPrintable(QString("%1 shown along %2 of its length").arg(line).arg(share)));
    }
};

PF_TEST_MAIN_AT_SCALE(PaletteLinesTest, "1.5")
#include "test_palette_lines.moc"
