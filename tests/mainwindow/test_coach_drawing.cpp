// Drawing on the rink as a coach does: the rubber band and a free-hand stroke
// stay inside the drawable area; each goal direction shows its border under
// the pointer; a drawing session leaves the rink as the drill stores it after
// each step; a cone on open ice is filled.
#include "coach_window_fixture.h"

#include "editor/editor_state.h"
#include "model/drill_store.h"
#include "workarea/work_area_redisplay.h"

using namespace pf;
using namespace pf::test;

namespace {

constexpr QRgb kConeRgb = 0xFFF73D06;  // red 247, green 61, blue 6

QRgb Pixel(const QImage& picture, QPoint at) { return picture.pixel(at) | 0xFF000000u; }

}  // namespace

class CoachDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void rubberBandStaysInsideTheDrawableArea();
    void freeHandStrokeLeavesOutTheMargins();
    void goalDirectionShowsItsBorderUnderThePointer();
    void drawingSessionLeavesTheRinkAsStored();
    void coneOnOpenIceIsFilled_data();
    void coneOnOpenIceIsFilled();
};

// Lines of the work area with a type, objects of a kind.
int StoredLines() {
    int count = 0;
    for (int n = 1; n < kLineRecords; ++n) count += gLines[kWorkArea][n][kLineType] != 0;
    return count;
}

int StoredObjects(int16_t kind) {
    int count = 0;
    for (int n = 1; n < kObjectRecords; ++n) count += gObjects[kWorkArea][n][kObjType] == kind;
    return count;
}

void CoachDrawingTest::rubberBandStaysInsideTheDrawableArea() {
    CoachWindow w;
    PictureBox* rink = w.form.SheetRinkBox();
    // The drawable area is the box's own: its scale is the size the box shows.
    QCOMPARE(rink->Canvas().ScaleWidth(), rink->width());
    QCOMPARE(rink->Canvas().ScaleHeight(), rink->height());
    const int width = rink->width(), height = rink->height();
    Click(w.form, w.Centre(w.Ctl("LineSelect(1)")));
    w.ClickRink(QPoint(width / 2, height / 2));
    QCOMPARE(gEditState, c_ModeDrawing);
    const QImage before = w.Rink();
    // Just inside the right margin the rubber band follows the pointer.
    Hover(w.form, w.OnRink(width - 3, height / 2));
    const QImage inside = w.Rink();
    QVERIFY(inside != before);
    QVERIFY(Pixel(inside, {width - 4, height / 2}) != Pixel(before, {width - 4, height / 2}));
    // On the two-unit margin at the right and at the bottom it stays where it was.
    for (const QPoint margin : {QPoint(width - 2, height / 2), QPoint(width - 1, height / 2),
                                QPoint(width / 2, height - 2), QPoint(width / 2, height - 1)}) {
        Hover(w.form, w.OnRink(margin.x(), margin.y()));
        QVERIFY2(w.Rink() == inside, qPrintable(QString("moved at %1, %2").arg(margin.x()).arg(margin.y())));
    }
}

void CoachDrawingTest::freeHandStrokeLeavesOutTheMargins() {
    CoachWindow w;
    PictureBox* rink = w.form.SheetRinkBox();
    const int width = rink->width(), height = rink->height();
    Click(w.form, w.Centre(w.Ctl("FreeHandBut")));
    Click(w.form, w.Centre(w.Ctl("LineSelect(1)")));
    const QImage before = w.Rink();
    // A stroke from inside out over the right edge, released there.
    const QPoint start(width - 60, height / 2);
    Hover(w.form, w.OnRink(start.x(), start.y()));
    Press(w.form, w.OnRink(start.x(), start.y()));
    QCOMPARE(WidgetAt(w.form, w.OnRink(start.x(), start.y())), static_cast<QWidget*>(rink));
    for (int x = start.x() + 1; x <= width - 1; ++x) DragTo(w.form, *rink, w.OnRink(x, start.y()));
    ReleaseOn(w.form, *rink, w.OnRink(width - 1, start.y()));
    ExpectRinkAsStored(w.form);
    QCOMPARE(gEditState, c_ModeLineArmed);
    int line = 0;
    for (int k = 1; k < kLineRecords && !line; ++k)
        if (gLines[kWorkArea][k][kLineType] == 51) line = k;
    QVERIFY2(line, "no stroke was stored");
    // The stroke ends at the last point inside, before the two-unit margin.
    const QStringList values = gFreeLinePoints[kWorkArea][line].split(',', Qt::SkipEmptyParts);
    QVERIFY(values.size() >= 4);
    const double endX = values[values.size() - 2].toDouble();
    QVERIFY2(endX < width - 2 && endX >= width - 6, qPrintable(QString("ends at %1 of %2").arg(endX).arg(width)));
    // It is drawn on the rink, and nothing is drawn on the last column and row.
    const QImage after = w.Rink();
    QVERIFY(after != before);
    for (int y = 0; y < height; ++y) QCOMPARE(Pixel(after, {width - 1, y}), Pixel(before, {width - 1, y}));
    for (int x = 0; x < width; ++x) QCOMPARE(Pixel(after, {x, height - 1}), Pixel(before, {x, height - 1}));
}

void CoachDrawingTest::goalDirectionShowsItsBorderUnderThePointer() {
    CoachWindow w;
    Click(w.form, w.Centre(w.Ctl("Object(16)")));
    QWidget* picker = w.Ctl("OrientationSelect");
    QVERIFY(picker->isVisible());
    const QStringList images = {"OrientationLeft", "OrientationRight", "OrientationTop", "OrientationBottom"};
    for (const QString& name : images) {
        auto* image = static_cast<QLabel*>(w.Ctl(name));
        Hover(w.form, w.Centre(image));
        QCoreApplication::processEvents();
        for (const QString& other : images)
            QCOMPARE(static_cast<QLabel*>(w.Ctl(other))->frameShape(),
                     other == name ? QFrame::Box : QFrame::NoFrame);
        // The border shows on the picture of the picker.
        const QImage shown = picker->grab().toImage();
        const QPoint edge = image->mapTo(picker, QPoint(0, image->height() / 2));
        QVERIFY2(qGray(shown.pixel(edge)) < 128, qPrintable(name));
    }
    // Off the images, on the picker's background, no direction keeps a border.
    Hover(w.form, picker->mapTo(&w.form, QPoint(4, picker->height() - 4)));
    for (const QString& name : images) QCOMPARE(static_cast<QLabel*>(w.Ctl(name))->frameShape(), QFrame::NoFrame);
}

// A coach draws, drags and deletes on the rink: after every click, drag,
// palette button and key the rink shows what the drill stores, so a change
// stored and not drawn again (or drawn and not stored) fails at its step.
void CoachDrawingTest::drawingSessionLeavesTheRinkAsStored() {
    CoachWindow w;
    const int lines = StoredLines(), goals = StoredObjects(kObjGoalLeft);
    // A skating line of two points, ended by a right click.
    w.ClickPalette("LineSelect(1)");
    w.ClickRink({60, 60});
    w.ClickRink({160, 60});
    w.ClickRink({300, 160}, Qt::RightButton);
    QCOMPARE(StoredLines(), lines + 1);
    // A shot drawn free hand.
    w.ClickPalette("FreeHandBut");
    w.ClickPalette("LineSelect(13)");
    w.DragOnRink({80, 120}, {180, 150});
    QCOMPARE(StoredLines(), lines + 2);
    w.ClickPalette("LineModeBut");
    w.ClickRink({300, 160}, Qt::RightButton);
    QCOMPARE(gEditState, c_ModeIdle);
    // A left goal put on the ice, selected and dragged 40 right.
    w.ClickPalette("Object(16)");
    w.ClickPalette("OrientationLeft");
    const auto objectsBefore = gObjects[kWorkArea];
    w.ClickRink({250, 90});
    QCOMPARE(StoredObjects(kObjGoalLeft), goals + 1);
    int goal = 0;
    for (int n = 1; n < kObjectRecords && !goal; ++n)
        if (gObjects[kWorkArea][n] != objectsBefore[n]) goal = n;
    QVERIFY(goal);
    const int placedX = gObjects[kWorkArea][goal][kObjX];
    const QPoint onGoal(gObjects[kWorkArea][goal][kObjBoxLeft] + 5, gObjects[kWorkArea][goal][kObjBoxTop] + 10);
    w.ClickRink(onGoal);
    QCOMPARE(gEditState, c_ModeObjectSelected);
    QCOMPARE(int(gSelectedNo), goal);
    w.DragOnRink(onGoal, onGoal + QPoint(40, 0));
    QCOMPARE(gEditState, c_ModeObjectSelected);
    QCOMPARE(int(gObjects[kWorkArea][goal][kObjX]), placedX + 40);
    // The goal deleted by the Delete key, where the keyboard focus is.
    Key(Qt::Key_Delete);
    ExpectRinkAsStored(w.form);
    QCOMPARE(StoredObjects(kObjGoalLeft), goals);
    // The skating line selected, modified and deleted by the modify panel's button.
    w.ClickRink({110, 60});
    QCOMPARE(gEditState, c_ModeLineSelected);
    w.ClickPalette("ModSelection");
    QCOMPARE(gEditState, c_ModeModifyLine);
    w.ClickPalette("DeleteSelection");
    QCOMPARE(StoredLines(), lines + 1);
}

void CoachDrawingTest::coneOnOpenIceIsFilled_data() { LanguageRows(); }

void CoachDrawingTest::coneOnOpenIceIsFilled() {
    QFETCH(int, language);
    CoachWindow w{int16_t(language)};
    PictureBox* rink = w.form.SheetRinkBox();
    // Two places on open ice: at the rink's scale the fill of the second starts
    // where the cone's right side passes.
    const QList<QPoint> places = {QPoint(rink->width() / 5, rink->height() / 2 + 30),
                                  QPoint(rink->width() / 2 + 40, rink->height() / 3)};
    for (const QPoint at : places) {
        Click(w.form, w.Centre(w.Ctl("Object(4)")));
        w.ClickRink(at);
    }
    // Each cone's inside is the cone's orange, well inside its outline.
    auto filled = [&](const QImage& picture) {
        int cones = 0;
        for (int k = 1; k < kObjectRecords; ++k) {
            const auto& o = gObjects[kWorkArea][k];
            if (o[kObjType] != 8) continue;
            ++cones;
            const float s = gRinkScale;
            const QPoint inside(int(o[kObjX] + 6 * s - 4 * s), int(o[kObjY] + 2 * s - 4 * s));
            if (Pixel(picture, inside) != kConeRgb) return -1;
        }
        return cones;
    };
    QCOMPARE(filled(w.Rink()), 2);
    Shoot(w.form, QString("cones_%1").arg(language == 1 ? "fr" : "en"));
    // And after the sheet is laid out again from the stored drill.
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    QCOMPARE(filled(w.Rink()), 2);
}

QTEST_MAIN(CoachDrawingTest)
#include "test_coach_drawing.moc"
