// The inverting feedback of the rink: selection marks, the feedback box and
// the rubber band. Drawn twice they give the picture back byte for byte; the
// marks have their sizes at the rink's scale and arm the goal's handle.
#include "rink_slot_fixture.h"

#include "core/call_trace.h"

#include <QTest>
#include <cmath>
#include <functional>

using namespace pf;
using namespace pf::test;

namespace {

// Pixels that differ between two pictures.
int Changed(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

QRect ChangedArea(const QImage& a, const QImage& b) {
    // The rectangle starts out null, so the first differing pixel becomes the whole area and later
    // ones stretch it. Equal pictures give back the null rectangle. Unchanged pixels between
    // changed ones lie inside it too.
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace

// Qt Test calls init() before every test function and every data row, and a slot ending in _data
// supplies the rows for the slot it is named after. Each test keeps a picture from before the
// drawing to compare with.
class TestSelectionMarks : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateDrillStore();
        ClearShownSlot();
    }

    void drawn_twice_restore_the_picture_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("state");
        QTest::addColumn<float>("scale");
        // At 1.37 the sizes are fractional, 3 x 1.37 = 4.11 for an object's mark, so the rounding
        // has to come out the same in both drawings.
        for (float scale : {1.0f, 1.37f, 2.0f}) {
            const QByteArray s = QByteArray::number(scale);
            QTest::newRow("line " + s) << "line" << 2 << scale;
            QTest::newRow("line in modify " + s) << "line" << 6 << scale;
            QTest::newRow("curve " + s) << "curve" << 2 << scale;
            QTest::newRow("zone " + s) << "zone" << 2 << scale;
            QTest::newRow("free hand " + s) << "free" << 6 << scale;
            QTest::newRow("circle " + s) << "circle" << 3 << scale;
            QTest::newRow("circle dragged " + s) << "circle" << 4 << scale;
            QTest::newRow("goal " + s) << "goal" << 3 << scale;
            QTest::newRow("goal in modify " + s) << "goal" << 7 << scale;
            QTest::newRow("text dragged in modify " + s) << "text" << 15 << scale;
        }
    }
    void drawn_twice_restore_the_picture() {
        QFETCH(QString, element);
        QFETCH(int, state);
        QFETCH(float, scale);
        ClearShownSlot(scale);
        OwnRinkBox rink;
        PutLine(1, 1, {40, 40, 120, 60, 200, 40, 200, 41});
        PutLine(2, 7, {50, 150, 150, 150, 100, 110});
        PutLine(3, 8, {250, 50, 350, 80});
        PutFreeLine(4, 53, "300,150,310,152.6,320,160,");
        PutObject(3, 1, 100, 100, 95, 95, 105, 105);
        PutObject(1, 12, 193, 85, 193, 85, 207, 115);
        PutObject(5, 11, 20, 180, 20, 180, 60, 195);
        // Lines and objects are numbered apart, and the state decides which is meant: number 3 is
        // the zone in state 2 but the circle in state 3. "text" falls through to object 5.
        const int16_t n = element == "line" ? 1 : element == "curve" ? 2 : element == "zone" ? 3
                        : element == "free" ? 4 : element == "circle" ? 3 : element == "goal" ? 1 : 5;
        // RemoveHighlight() takes no arguments, so the state and number handed to
        // HighlightSelected() are put into the globals as well. They have to agree for the second
        // drawing to hit the same pixels.
        gEditState = EditState(state);
        gSelectedNo = n;
        const QImage before = rink.Picture();
        HighlightSelected(EditState(state), n, true);
        // Without this check a call that drew nothing would pass the comparison below.
        QVERIFY(Changed(before, rink.Picture()) > 0);
        RemoveHighlight();
        QCOMPARE(rink.Picture(), before);
    }

    void feedback_drawn_twice_restores_the_picture() {
        for (float scale : {1.0f, 1.5f}) {
            ClearShownSlot(scale);
            OwnRinkBox rink;
            const QImage before = rink.Picture();
            gEditState = c_ModeObjectArmed;
            DrawMoveBox(100, 80);
            // nearbyint() rounds halves to even in the default mode. At scale 1.5 the half side is
            // 7.5, so x runs from 92.5, taken as 92, to 107.5, taken as 108, and y from 72 to 88.
            // A QRect built from two points includes both corners.
            auto px = [](float v) { return int(std::nearbyint(v)); };
            QCOMPARE(ChangedArea(before, rink.Picture()),
                     QRect(QPoint(px(100 - 5 * scale), px(80 - 5 * scale)), QPoint(px(100 + 5 * scale), px(80 + 5 * scale))));
            DrawMoveBox(100, 80);
            QCOMPARE(rink.Picture(), before);
            DrawDrawLine(10, 20, 300, 150);
            // The line spans 291 columns, so more than 200 changed pixels means a line and not
            // just dots at its ends.
            QVERIFY(Changed(before, rink.Picture()) > 200);
            DrawDrawLine(10, 20, 300, 150);
            QCOMPARE(rink.Picture(), before);
            QCOMPARE(LastProc(), QString("DrawDrawLine"));
        }
    }

    // The logo's box is its size, offset from the pointer by the grab.
    void logo_box_follows_its_state() {
        OwnRinkBox rink;
        const QImage before = rink.Picture();
        // The box starts at the pointer plus the drag reference: 100 - 5 = 95 and 50 - 3 = 47.
        // Width 40 and height 20 then give the right and bottom edges, 135 and 67, which are drawn
        // on as well.
        RinkWork().gLogoWidth = 40, RinkWork().gLogoHeight = 20, RinkWork().gDragRefX = -5, RinkWork().gDragRefY = -3;
        gEditState = c_ModeLogoDrag;
        DrawMoveBox(100, 50);
        QCOMPARE(ChangedArea(before, rink.Picture()), QRect(QPoint(95, 47), QPoint(135, 67)));
        // Erased in another state it is not the same box: the callers erase first.
        gEditState = c_ModeIdle;
        DrawMoveBox(100, 50);
        QVERIFY(rink.Picture() != before);
    }

    void place_box_erased_once() {
        OwnRinkBox rink;
        const QImage before = rink.Picture();
        gEditState = c_ModeObjectArmed;
        CheckObjDrawBox();  // nothing shown: nothing drawn
        QCOMPARE(rink.Picture(), before);
        // CheckObjDrawBox() takes no position, so the mouse-down point must be where the box was
        // drawn, or the second drawing would not erase it.
        RinkWork().gMouseDownX = 60, RinkWork().gMouseDownY = 70;
        DrawMoveBox(60, 70);
        RinkWork().gPlaceBoxShown = true;
        CheckObjDrawBox();
        QCOMPARE(rink.Picture(), before);
        QVERIFY(!RinkWork().gPlaceBoxShown);
    }

    void mark_sizes_follow_the_scale() {
        for (float scale : {1.0f, 2.0f}) {
            ClearShownSlot(scale);
            OwnRinkBox rink;
            PutLine(1, 1, {100, 100, 200, 100});
            PutObject(3, 1, 300, 100, 295, 95, 305, 105);
            const QImage before = rink.Picture();
            HighlightSelected(c_ModeLineSelected, 1, false);
            // A square of half side 3.2 x scale on each point.
            const int h = qRound(3.2f * scale);
            // At scale 1 h is 3 and the area is 97 to 203 by 97 to 103; at scale 2 the 6.4 rounds
            // to 6 and it is 94 to 206 by 94 to 106.
            QCOMPARE(ChangedArea(before, rink.Picture()), QRect(QPoint(100 - h, 100 - h), QPoint(200 + h, 100 + h)));
            // The line's marks are taken off again so that the next area holds the object's marks
            // only.
            HighlightSelected(c_ModeLineSelected, 1, false);
            // Objects: squares of side 3 x scale outside the corners.
            HighlightSelected(c_ModeObjectSelected, 3, false);
            const int m = qRound(3 * scale);
            QCOMPARE(ChangedArea(before, rink.Picture()), QRect(QPoint(295 - m, 95 - m), QPoint(305 + m, 105 + m)));
        }
    }

    // The goal's handle lies below and right of its box; it is armed only by
    // marks drawn with the modify button.
    void goal_handle() {
        ClearShownSlot(1.5f);
        OwnRinkBox rink;
        PutObject(1, 12, 193, 85, 193, 85, 207, 115);
        const QImage before = rink.Picture();
        HighlightSelected(c_ModeObjectSelected, 1, true);
        QCOMPARE(int(RotHandle().gRotHandleOn), -1);
        // m = 4.5: R - 2m, B - 2m, R + 3m, B + 3m, halves to even.
        QCOMPARE(int(RotHandle().gRotHandleLeft), 198);
        QCOMPARE(int(RotHandle().gRotHandleTop), 106);
        QCOMPARE(int(RotHandle().gRotHandleRight), 220);   // 220.5
        QCOMPARE(int(RotHandle().gRotHandleBottom), 128);  // 128.5
        // The handle is red: its inside is the picture XOR red.
        const QRgb under = before.pixel(211, 119), now = rink.Picture().pixel(211, 119);
        // qRgb() fills the alpha byte with 0xFF, so the XOR with qRgb(0, 0, 0) is needed to clear
        // it. The expected value is 0x00FF0000, just as two opaque pixels XORed have alpha 0.
        QCOMPARE(now ^ under, qRgb(255, 0, 0) ^ qRgb(0, 0, 0));
        // Modify is false here, yet the picture comes back whole: the handle's pixels do not
        // depend on that argument, only its arming does.
        HighlightSelected(c_ModeObjectSelected, 1, false);
        QCOMPARE(rink.Picture(), before);
        QCOMPARE(int(RotHandle().gRotHandleOn), 0);
        HighlightSelected(c_ModeObjectSelected, 1, false);
        QCOMPARE(int(RotHandle().gRotHandleOn), 0);  // drawn, but not armed
    }

    void nothing_drawn_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("number");
        // Up to "rotating" the number is that of a line or object which nothing_drawn() puts in
        // place, so it is the state alone that stops the marks.
        QTest::newRow("idle") << 1 << 1;
        QTest::newRow("line armed") << 8 << 1;
        QTest::newRow("drawing") << 9 << 1;
        QTest::newRow("object armed") << 10 << 3;
        QTest::newRow("practice") << 11 << 3;
        QTest::newRow("rotating") << 23 << 3;
        // States 2 and 3 do draw marks in other tests; here the number stops them. Record 9 is not
        // filled by the test, and 0 means no selection.
        QTest::newRow("free line record") << 2 << 9;
        QTest::newRow("free object record") << 3 << 9;
        QTest::newRow("nothing selected") << 3 << 0;
    }
    void nothing_drawn() {
        QFETCH(int, state);
        QFETCH(int, number);
        OwnRinkBox rink;
        PutLine(1, 1, {100, 100, 200, 100});
        PutObject(3, 1, 300, 100, 295, 95, 305, 105);
        RotHandle().gRotHandleOn = -1;
        const QImage before = rink.Picture();
        gEditState = EditState(state);
        gSelectedNo = int16_t(number);
        RemoveHighlight();
        HighlightSelected(EditState(state), int16_t(number), true);
        QCOMPARE(rink.Picture(), before);
    }

    void coinciding_marks_cancel() {
        OwnRinkBox rink;
        const QImage before = rink.Picture();
        PutFreeLine(1, 51, "100,100,");
        HighlightSelected(c_ModeLineSelected, 1, false);  // first and last point are one: two marks cancel
        QCOMPARE(rink.Picture(), before);
        PutLine(2, 8, {200, 100, 200, 100}, 15);
        HighlightSelected(c_ModeLineSelected, 2, false);
        QCOMPARE(rink.Picture(), before);
    }

    // An empty free-hand list draws nothing and the drill stays as it is.
    void empty_free_hand_line_left_alone() {
        OwnRinkBox rink;
        PutFreeLine(1, 51, "");
        const QImage before = rink.Picture();
        HighlightSelected(c_ModeLineSelected, 1, true);
        QCOMPARE(rink.Picture(), before);
        QCOMPARE(int(gLines[kTestSlot][1][kLineType]), 51);
    }

    void zone_marks_use_a_wider_pen() {
        OwnRinkBox rink;
        // Both lines have the same end points, so a difference between the two areas can come only
        // from their kind and width.
        PutLine(1, 8, {100, 100, 200, 100}, 15);
        PutLine(2, 1, {100, 100, 200, 100});
        const QImage before = rink.Picture();
        HighlightSelected(c_ModeLineSelected, 1, false);
        const QRect zone = ChangedArea(before, rink.Picture());
        HighlightSelected(c_ModeLineSelected, 1, false);
        HighlightSelected(c_ModeLineSelected, 2, false);
        const QRect line = ChangedArea(before, rink.Picture());
        // contains() is true for equal rectangles as well, so it takes the second check to demand
        // that the zone's area be larger.
        QVERIFY(zone.contains(line));
        QVERIFY(zone != line);
    }
};

QTEST_MAIN(TestSelectionMarks)
#include "test_selection_marks.moc"
