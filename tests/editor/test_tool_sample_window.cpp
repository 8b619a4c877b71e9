// The tool sample in the running window: after each palette click the box
// beside the palette shows the sample of the tool just chosen, centred in its
// frame (a goal keeps the place of a 20-pixel box). With
// PUCKFORGE_SCREENSHOT_DIR set the palette is saved as a picture after each
// click, to be looked at.
#include "editor/tool_sample.h"
#include "edit_state_names.h"
#include "editor_window_fixture.h"
#include "workarea/work_area_procedures.h"
#include "model/user_pref_values.h"

#include <QDir>
#include <QFrame>
#include <QRegularExpression>
#include <QtTest>

using namespace pf;
using namespace pf::test;

class TestToolSampleWindow : public QObject {
    Q_OBJECT
private slots:
    void sample_follows_the_palette_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<EditState>("state");
        QTest::addColumn<int>("width");
        QTest::newRow("skating, thin") << "LineSelect(1)" << c_ModeLineArmed << 47;
        QTest::newRow("pass, medium, arrow") << "LineSelect(5); LineEnd(2)" << c_ModeLineArmed << 62;
        QTest::newRow("backward, wide, pivot") << "LineSelect(9); LineEnd(5)" << c_ModeLineArmed << 62;
        QTest::newRow("with the puck, stop") << "LineSelect(11); LineEnd(3)" << c_ModeLineArmed << 62;
        QTest::newRow("shot, defensive pressure") << "LineSelect(14); LineEnd(4)" << c_ModeLineArmed << 62;
        QTest::newRow("side step, pivot and arrow") << "LineSelect(17); LineEnd(6)" << c_ModeLineArmed << 62;
        QTest::newRow("curve, pivot and arrow") << "LineSelect(20); LineEnd(6)" << c_ModeLineArmed << 35;
        QTest::newRow("zone") << "LineSelect(22)" << c_ModeLineArmed << 40;
        QTest::newRow("red skating") << "LineSelect(2); ColorPick(4)" << c_ModeLineArmed << 47;
        QTest::newRow("circle") << "Object(1)" << c_ModeObjectArmed << 20;
        QTest::newRow("circle with letters") << "Object(1); Lettre(12)" << c_ModeObjectArmed << 20;
        QTest::newRow("triangle") << "Object(2); Lettre(3)" << c_ModeObjectArmed << 23;
        QTest::newRow("puck") << "Object(3)" << c_ModeObjectArmed << 20;
        QTest::newRow("cone") << "Object(4)" << c_ModeObjectArmed << 21;
        QTest::newRow("O, size 2") << "Object(6)" << c_ModeObjectArmed << 20;
        QTest::newRow("X, size 3") << "Object(10)" << c_ModeObjectArmed << 20;
        QTest::newRow("white triangle, size 3") << "Object(13)" << c_ModeObjectArmed << 26;
        QTest::newRow("puck pile") << "Object(14)" << c_ModeObjectArmed << 20;
        QTest::newRow("text: the box gives way to Text1") << "Object(15)" << c_ModeObjectArmed << -1;
        QTest::newRow("goal, right") << "Object(16); OrientationRight" << c_ModeObjectArmed << 11;
        QTest::newRow("goal, top") << "Object(16); OrientationTop" << c_ModeObjectArmed << 22;
        QTest::newRow("back to idle") << "Object(1); LineModeBut" << c_ModeIdle << -1;
    }
    void sample_follows_the_palette() {
        QFETCH(QString, clicks);
        EditorWindow w;
        gUserPrefs.InstrcDisplay = 1;  // the instruction box shows, as it does by default
        PositionButtons();   // the palette at its places, as start-up leaves it
        for (const QString& raw : clicks.split(';', Qt::SkipEmptyParts)) {
            const QString name = raw.trimmed();
            if (name.startsWith("Orientation")) w.ClickControl(name);
            else w.Button(name);
        }
        QTEST(gEditState, "state");
        auto* box = qobject_cast<PictureBox*>(w.Form().Ctl("ModeBox"));
        QWidget* frame = w.Form().Ctl("ModeBoxBack");
        QVERIFY(box);
        // What the box shows is the sample of the current tool drawn afresh.
        ToolSampleBox fresh;
        fresh.left = box->x(), fresh.top = box->y(), fresh.width = box->width(), fresh.height = box->height();
        fresh.canvas.Resize(fresh.width, fresh.height);
        DrawToolSample(fresh, {frame->x(), frame->width()});
        QCOMPARE(box->Picture(), fresh.canvas.Picture());
        QCOMPARE(OLEPicturePicture(), box->Picture());
        QFETCH(int, width);
        if (width > 0) {
            QVERIFY(box->isVisible());
            QCOMPARE(box->width(), width);
            QVERIFY(box->Picture().size() == box->size());
            // Not empty: some pixel is not white.
            const QImage picture = box->Picture();
            bool drawn = false;
            for (int y = 0; y < picture.height() && !drawn; ++y)
                for (int x = 0; x < picture.width() && !drawn; ++x) drawn = picture.pixel(x, y) != qRgb(255, 255, 255);
            QVERIFY(drawn);
            const bool goal = gCurKind >= 12 && gCurKind <= 15;
            const int centred = int(std::nearbyint(frame->x() + (frame->width() - (goal ? 20 : width)) / 2.0));
            QCOMPARE(box->x(), centred);
            // The instruction box shown with it leaves it in view.
            QWidget* instruction = w.Form().Ctl("MessageBox");
            if (instruction->isVisible()) QVERIFY(!instruction->geometry().intersects(box->geometry()));
        }
        if (gCurKind == 11) QVERIFY(!box->isVisible());
        const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            QWidget* palette = w.Form().ButtonBox;
            const QPixmap shot = palette->grab();
            const QString name = QString(QTest::currentDataTag()).toLower().replace(QRegularExpression("[^a-z0-9]+"), "_");
            QVERIFY(shot.save(QString::fromLocal8Bit(dir) + "/palette_" + name + ".png"));
        }
    }
};

QTEST_MAIN(TestToolSampleWindow)
#include "test_tool_sample_window.moc"
