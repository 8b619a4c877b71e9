// One editing session on the real window, by mouse and key events only: a
// line, a circle, a goal and a text are drawn; the line is moved, the goal
// rotated, the circle given letters and dragged to another place, the text
// moved, and the line deleted. The drill's records then hold exactly what the
// session made, column by column.
#include "app/help_links.h"
#include "editor/rink_drag.h"
#include "editor/rink_release.h"
#include "editor/selection_marks.h"
#include "edit_state_names.h"
#include "editor_window_fixture.h"
#include "model/user_pref_values.h"
#include "render/rink_fonts.h"

#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>
#include <cmath>

using namespace pf;
using namespace pf::test;

namespace {

constexpr int16_t S = kEditSlot;

int16_t Half(double v) { return int16_t(std::nearbyint(v)); }

// The system's drag loop as it would run: the drag enters the rink at the
// element, moves and is dropped at the point given.
int DropOnRink(QDrag& drag, QWidget* rink, QPoint from, QPoint to) {
    const Qt::DropActions allowed = Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(from, allowed, drag.mimeData(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(rink, &enter);
    QDragMoveEvent move(to, allowed, drag.mimeData(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(rink, &move);
    QDropEvent drop(QPointF(to), allowed, drag.mimeData(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(rink, &drop);
    return drop.isAccepted() ? int(drop.dropAction()) : int(Qt::IgnoreAction);
}

}  // namespace

class TestEditSession : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetRinkDragLoop(nullptr); }

    void draw_select_move_rotate_reletter_delete() {
        EditorWindow w;
        for (auto& line : gLines[S]) line.fill(0);
        for (auto& object : gObjects[S]) object.fill(0);
        RedrawRink();
        const float s = gRinkScale;
        std::array<std::array<int16_t, kLineCols>, kMaxLines + 1> lines{};
        std::array<std::array<int16_t, kObjectCols>, kMaxObjects + 1> objects{};

        // The colour of palette button 3 and an arrow end.
        w.Button("ColorPick(3)");
        const int16_t red = gUserPrefs.ColorPicks[3][1], green = gUserPrefs.ColorPicks[3][2], blue = gUserPrefs.ColorPicks[3][3];
        QCOMPARE(QList<int>({gCurColorR, gCurColorG, gCurColorB}), QList<int>({red, green, blue}));

        // A skating line of two points, ended by the right button.
        w.Button("LineSelect(1)");
        w.Button("LineEnd(2)");
        w.Click(60, 60);
        w.Click(160, 60);
        w.Click(300, 160, Qt::RightButton);
        lines[1] = {0, 1, 1, 1, red, green, blue, 60, 60, 160, 60, kEndMark};
        QVERIFY(gLines[S] == lines);

        // A circle and a left goal.
        w.Button("Object(1)");
        w.Click(200, 130);
        objects[3] = {0, 1, 0, 0, 0, 0, 1, red, green, blue, 200, 130,
                      Half(200 - 5 * s), Half(130 - 5 * s), Half(200 + 5 * s), Half(130 + 5 * s)};
        w.Button("Object(16)");
        w.ClickControl("OrientationLeft");
        QCOMPARE(gEditState, c_ModeObjectArmed);
        w.Click(300, 100);
        QCOMPARE(gEditState, c_ModeIdle);
        // The redraw sizes the goal's box to its net picture.
        objects[1] = gObjects[S][1];
        QCOMPARE(QList<int>({objects[1][kObjType], objects[1][kObjX], objects[1][kObjY], objects[1][kObjBoxLeft],
                             objects[1][kObjBoxTop], objects[1][kObjAngle]}),
                 QList<int>({12, 293, 85, 293, 85, 0}));

        // A text typed in Text1, placed with a click.
        w.Button("Object(15)");
        auto* text1 = static_cast<QLineEdit*>(w.Form().Ctl("Text1"));
        QTest::keyClicks(text1, "Go");
        const QFont typed = text1->font();
        w.Click(120, 160);
        const QFontMetrics placed(RinkFont("MS sans serif", typed.pointSizeF()));
        const float tw = Half(placed.horizontalAdvance("Go")), th = Half(placed.height());
        objects[4] = {0, 11, 0, 0, 0, 0, Half(typed.pointSizeF()), red, green, blue,
                      Half(120 - tw / 2), Half(160 - th / 2), Half(120 - tw / 2), Half(160 - th / 2),
                      Half(120 + tw / 2), Half(160 + th / 2), 5, Half(typed.pointSizeF() * 100)};
        QVERIFY(gObjects[S] == objects);
        QCOMPARE(gObjectTexts[S][5][kTextBody], QString("Go"));
        w.Key(Qt::Key_Escape);

        // The line selected and dragged 20 right and 20 down.
        w.Click(110, 60);
        QCOMPARE(gEditState, c_ModeLineSelected);
        w.Press(110, 60);
        w.Move(111, 60);
        w.Move(131, 80);
        w.Release(131, 80);
        QCOMPARE(gEditState, c_ModeLineSelected);
        lines[1] = {0, 1, 1, 1, red, green, blue, 80, 80, 180, 80, kEndMark};
        QVERIFY(gLines[S] == lines);

        // The goal selected and turned by its handle.
        w.Click(300, 100);
        QCOMPARE(gEditState, c_ModeObjectSelected);
        QCOMPARE(int(RotHandle().gRotHandleOn), -1);
        const RotationHandle& h = RotHandle();
        const QPoint handle((h.gRotHandleLeft + h.gRotHandleRight) / 2, (h.gRotHandleTop + h.gRotHandleBottom) / 2);
        w.Press(handle.x(), handle.y());
        QCOMPARE(gEditState, c_ModeRotate);
        w.Move(handle.x() + 10, handle.y() - 4);
        w.Move(339, 115);
        w.Release(339, 115);
        QCOMPARE(gEditState, c_ModeObjectSelected);
        int16_t a0 = 0, a1 = 0;
        CalcAngle(293, 85, int16_t(handle.x()), int16_t(handle.y()), a0);
        CalcAngle(293, 85, 339, 115, a1);
        objects[1][kObjAngle] = StoredGoalAngle(int16_t(270 + a1 - a0), 12);
        QVERIFY(objects[1][kObjAngle] != 0);
        QCOMPARE(gObjects[S][1][kObjAngle], objects[1][kObjAngle]);
        // The turned net is drawn in a larger box from the same corner.
        QCOMPARE(gObjects[S][1][kObjBoxLeft], objects[1][kObjBoxLeft]);
        QCOMPARE(gObjects[S][1][kObjBoxTop], objects[1][kObjBoxTop]);
        QVERIFY(gObjects[S][1][kObjBoxRight] > objects[1][kObjBoxRight]);
        objects[1][kObjBoxRight] = gObjects[S][1][kObjBoxRight];
        objects[1][kObjBoxBottom] = gObjects[S][1][kObjBoxBottom];

        // The circle gets the letters A and B, then is dragged to (250, 150).
        w.Click(200, 130);
        QCOMPARE(gEditState, c_ModeObjectSelected);
        w.Key(Qt::Key_A);
        w.Key(Qt::Key_B);
        objects[3][kObjChar1] = 'A';
        objects[3][kObjChar2] = 'B';
        SetRinkDragLoop([&](QDrag& drag) { return DropOnRink(drag, w.Rink(), QPoint(201, 131), QPoint(251, 151)); });
        w.Press(200, 130);
        w.Move(201, 131);
        w.Release(251, 151);  // the system's drag took the button's release
        QCOMPARE(gEditState, c_ModeObjectSelected);
        objects[3][kObjX] = 250, objects[3][kObjY] = 150;
        objects[3][kObjBoxLeft] = Half(250 - 5 * s), objects[3][kObjBoxTop] = Half(150 - 5 * s);
        objects[3][kObjBoxRight] = Half(250 + 5 * s), objects[3][kObjBoxBottom] = Half(150 + 5 * s);

        // The text dragged with the editor's box 30 right and 10 down.
        const int16_t tx = objects[4][kObjX] + 2, ty = objects[4][kObjY] + 2;
        w.Click(tx, ty);
        QCOMPARE(gEditState, c_ModeObjectSelected);
        QCOMPARE(int(gSelectedNo), 4);
        w.Press(tx, ty);
        w.Move(tx + 5, ty + 2);
        QCOMPARE(gEditState, c_ModeDragStart);
        w.Move(tx + 30, ty + 10);
        w.Release(tx + 30, ty + 10);
        QCOMPARE(gEditState, c_ModeObjectSelected);
        QString fontName = gObjectTexts[S][5][kTextFontName];
        const QFontMetrics moved(RinkFont(CheckFontName(fontName), typed.pointSizeF()));
        const int16_t nx = int16_t(objects[4][kObjX] + 30), ny = int16_t(objects[4][kObjY] + 10);
        objects[4][kObjX] = nx, objects[4][kObjY] = ny;
        objects[4][kObjBoxLeft] = int16_t(nx - 2), objects[4][kObjBoxTop] = ny;
        objects[4][kObjBoxRight] = int16_t(nx + Half(moved.horizontalAdvance("Go")));
        objects[4][kObjBoxBottom] = int16_t(ny + Half(moved.height()));

        // The line selected again and deleted: only its type is cleared.
        w.Click(130, 80);
        QCOMPARE(gEditState, c_ModeLineSelected);
        w.Key(Qt::Key_Delete);
        QCOMPARE(gEditState, c_ModeIdle);
        lines[1][kLineType] = 0;

        QVERIFY(gLines[S] == lines);
        for (int n = 1; n <= kMaxObjects; ++n)
            QVERIFY2(gObjects[S][n] == objects[n], qPrintable(QString("object %1").arg(n)));
        QCOMPARE(gObjectTexts[S][5][kTextBody], QString("Go"));
        QCOMPARE(int(gSlotModified[S]), 1);
    }
};

QTEST_MAIN(TestEditSession)
#include "test_edit_session.moc"
