// Dragging a line on the rink as a coach does, whole or by one of its points:
// after every move what the window shows of the rink is what a full repaint
// of the rink box shows, however little of the box the move had repainted,
// and once let go the rink is a fresh redraw of the drill as stored.
#include "coach_window_fixture.h"
#include "edit_state_names.h"

#include "editor/editor_state.h"
#include "model/drill_store.h"
#include "render/highlight_zones.h"

#include <QBackingStore>

using namespace pf;
using namespace pf::test;

namespace {

constexpr int16_t kDragged = 1;

// Line 1 of the work area: its type, end, width and points; no other line.
void PutLine(int16_t type, int16_t end, int16_t width, const QList<QPoint>& points) {
    for (auto& l : gLines[kWorkArea]) l.fill(0);
    auto& l = gLines[kWorkArea][kDragged];
    l[kLineType] = type;
    l[kLineEndType] = end;
    l[kLineWidth] = width;
    int c = kLineFirstPoint;
    for (const QPoint& p : points) {
        l[c++] = int16_t(p.x());
        l[c++] = int16_t(p.y());
    }
    l[c] = kEndMark;
    if (type == 8) {
        gCurrentSlot = kWorkArea;
        gLineNo = kDragged;
        RinkDraw dc = RinkContext();
        GenHighlightLines(dc);
    }
}

// What the window shows where the rink box lies.
QImage Shown(MainForm& form) {
    auto* screen = dynamic_cast<QImage*>(form.backingStore()->paintDevice());
    if (!screen) return {};
    const PictureBox* rink = form.SheetRinkBox();
    return screen->copy(QRect(rink->mapTo(&form, QPoint(0, 0)), rink->size())).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class CoachLineDragTest : public QObject {
    Q_OBJECT
private slots:
    void dragShowsWhatAFullRepaintShows_data();
    void dragShowsWhatAFullRepaintShows();
};

void CoachLineDragTest::dragShowsWhatAFullRepaintShows_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QPoint>("press");  // where the line is pressed, in the rink box's pixels
    QTest::addColumn<bool>("byHandle");
    QTest::addColumn<QList<QPoint>>("moves");  // the pointer's steps from the press, one after the other

    const QList<QPoint> zigzag{{60, 80}, {90, 130}, {120, 80}, {150, 130}, {180, 80}};
    // Small steps, a step back, long jumps across the rink, steep and flat.
    const QList<QPoint> moves{{1, 0}, {2, 1}, {1, 1}, {30, -20}, {-40, 45}, {90, 10}, {95, 12}, {20, -50}, {0, 0}};
    QTest::newRow("segments, whole") << 1 << 1 << 2 << zigzag << QPoint(75, 105) << false << moves;
    QTest::newRow("segments, middle point") << 1 << 1 << 2 << zigzag << QPoint(120, 80) << true << moves;
    QTest::newRow("segments, first point") << 1 << 1 << 2 << zigzag << QPoint(60, 80) << true << moves;
    QTest::newRow("wide line with arrow, whole")
        << 3 << 4 << 3 << QList<QPoint>{{70, 150}, {200, 60}} << QPoint(135, 105) << false << moves;
    QTest::newRow("zone, whole") << 8 << 0 << 30 << QList<QPoint>{{80, 90}, {200, 110}} << QPoint(140, 100) << false
                                 << moves;
    QTest::newRow("zone, end point") << 8 << 0 << 30 << QList<QPoint>{{80, 90}, {200, 110}} << QPoint(200, 110)
                                     << true << moves;
}

void CoachLineDragTest::dragShowsWhatAFullRepaintShows() {
    QFETCH(int, type);
    QFETCH(int, end);
    QFETCH(int, width);
    QFETCH(QList<QPoint>, points);
    QFETCH(QPoint, press);
    QFETCH(bool, byHandle);
    QFETCH(QList<QPoint>, moves);
    CoachWindow w;
    PictureBox* rink = w.form.SheetRinkBox();
    PutLine(int16_t(type), int16_t(end), int16_t(width), points);
    RedrawRink();
    QCoreApplication::processEvents();
    QVERIFY(!Shown(w.form).isNull());
    const QImage before = Shown(w.form);

    Hover(w.form, w.OnRink(press.x(), press.y()));
    Press(w.form, w.OnRink(press.x(), press.y()));
    QCOMPARE(WidgetAt(w.form, w.OnRink(press.x(), press.y())), static_cast<QWidget*>(rink));
    QCOMPARE(gSelectedNo, kDragged);
    QCOMPARE(RinkWork().gHandleHit != 0, byHandle);
    QCoreApplication::processEvents();
    for (int k = 0; k < moves.size(); ++k) {
        const QPoint at = press + moves[k];
        DragTo(w.form, *rink, w.OnRink(at.x(), at.y()));
        QCoreApplication::processEvents();
        QCOMPARE(gEditState, c_ModeDragLine);
        const QImage shown = Shown(w.form);
        rink->repaint();
        const QImage repainted = Shown(w.form);
        QVERIFY2(shown == repainted, qPrintable(QString("after move %1 to %2, %3").arg(k).arg(at.x()).arg(at.y())));
        // The feedback is on show: the dragged line's inverted copy.
        QVERIFY(shown != before);
    }
    ReleaseOn(w.form, *rink, w.OnRink(press.x(), press.y()));
    QCoreApplication::processEvents();
    // Let go, the rink is a fresh redraw of the drill as stored, and the window shows it.
    ExpectRinkAsStored(w.form);
    const QImage released = Shown(w.form);
    rink->repaint();
    QVERIFY(released == Shown(w.form));
}

QTEST_MAIN(CoachLineDragTest)
#include "test_coach_line_drag.moc"
