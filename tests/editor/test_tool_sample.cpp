// The tool sample beside the palette: its box size and place for each tool,
// a few fixed pixels of the pixel art, and whole pictures of a few samples of
// each family compared with stored ones (tests/fixtures/tool_sample/). With
// PUCKFORGE_WRITE_FIXTURES set the pictures are written instead.
#include "editor/editor_state.h"
#include "editor/tool_sample.h"

#include "model/drill_store.h"
#include "render/line_state.h"

#include <QDir>
#include <QTest>

using namespace pf;

namespace {

// One complete setting of the drawing tool, written as a brace list in the order of the fields.
// Arm() spreads it over the editor's globals.
struct Tool {
    EditState state;
    int16_t kind, width, end;
    int32_t colour;  // &HBBGGRR
    QString letters;
    // Most brace lists leave this out and get 1. With 2 the kinds 4 and 10 give the samples stored
    // as "ring" and "ring_pile" in place of "puck" and "puck_pile".
    int16_t puckRing = 1;
};

// DrawToolSample() is handed only the box and the frame, so the tool has to reach it through these
// globals. Every field is written each time, so a test that draws several samples carries nothing
// over from the one before.
void Arm(const Tool& t) {
    gEditState = t.state;
    gCurKind = t.kind;
    NextDrawing().gCurWidth = t.width;
    NextDrawing().gCurEndType = t.end;
    // Red is in the low byte: kBlue, 0xFF0000, gives R 0, G 0 and B 255. Colour() takes the bytes
    // apart in the same way for the expected pixels.
    gCurColorR = int16_t(t.colour & 0xFF);
    gCurColorG = int16_t((t.colour >> 8) & 0xFF);
    gCurColorB = int16_t((t.colour >> 16) & 0xFF);
    NextDrawing().gCurLetters = t.letters;
    gLineEnds.PuckRing = t.puckRing;
}

// The default frame will do for tests that look at pixels only; box() passes its own because it
// checks the left edge.
ToolSampleBox Drawn(const Tool& t, ToolSampleFrame frame = {}) {
    Arm(t);
    ToolSampleBox box;
    DrawToolSample(box, frame);
    return box;
}

QString FixturePath(const QString& name) {
    return QStringLiteral(PUCKFORGE_FIXTURES_DIR) + "/tool_sample/" + name + ".png";
}

QRgb Colour(int32_t c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kGreen = 0x008000;

}  // namespace

class TestToolSample : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateDrillStore();
        ResetEditorState();
    }

    void box_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("boxWidth");
        QTest::addColumn<int>("boxHeight");
        QTest::addColumn<int>("left");  // frame at 100, 65 wide
        // The sample is centred in the frame: 100 + (65 - 47) / 2 = 109. Halves go to the even
        // number, so width 62 gives 101.5 and 102, while width 40 gives 112.5 and 112.
        QTest::newRow("line without end") << 8 << 1 << 1 << 0 << 47 << 16 << 109;
        QTest::newRow("line with an end") << 8 << 1 << 1 << 1 << 62 << 16 << 102;
        QTest::newRow("curve whatever the end") << 9 << 7 << 2 << 3 << 35 << 16 << 115;
        QTest::newRow("zone whatever the end") << 18 << 8 << 15 << 1 << 40 << 16 << 112;
        QTest::newRow("circle") << 10 << 1 << 1 << 0 << 20 << 17 << 122;
        QTest::newRow("coloured triangle") << 10 << 5 << 1 << 0 << 23 << 18 << 121;
        QTest::newRow("cone") << 10 << 8 << 1 << 0 << 21 << 20 << 122;
        QTest::newRow("white triangle size 3") << 4 << 9 << 3 << 0 << 26 << 20 << 120;
        // Centred by its own width of 10 this box would start at 127.5; it starts at 122, where
        // one of width 20 does, 122.5 going to even.
        QTest::newRow("left goal keeps the place of 20") << 10 << 12 << 1 << 0 << 10 << 20 << 122;
        QTest::newRow("top goal keeps the place of 20") << 15 << 14 << 1 << 0 << 22 << 12 << 122;
        QTest::newRow("no sample kind") << 10 << 2 << 1 << 0 << 20 << 17 << 122;
        // The left edge of 7 takes no account of the frame at 100, unlike the rows above.
        QTest::newRow("idle: only erased") << 1 << 1 << 1 << 1 << 50 << 16 << 7;
    }
    void box() {
        QFETCH(int, state);
        QFETCH(int, kind);
        QFETCH(int, width);
        QFETCH(int, end);
        ToolSampleBox b = Drawn({EditState(state), int16_t(kind), int16_t(width), int16_t(end), kRed, ""},
                                {100, 65});
        // QTEST looks up the expected value by column name, so these three columns need no QFETCH.
        QTEST(b.width, "boxWidth");
        QTEST(b.height, "boxHeight");
        QTEST(b.left, "left");
        QCOMPARE(b.canvas.Picture().size(), QSize(b.width, b.height));
    }

    // A few pixels straight from the pixel art.
    void pixels() {
        const QImage skate = Drawn({c_ModeLineArmed, 1, 1, 0, kBlue, ""}).canvas.Picture();
        // Row 8 is blue at columns 5 and 34, while column 4 and the row above are white. This pins
        // the start of the body and its upper edge.
        QCOMPARE(skate.pixel(5, 8), Colour(kBlue));
        QCOMPARE(skate.pixel(34, 8), Colour(kBlue));
        QCOMPARE(skate.pixel(4, 8), qRgb(255, 255, 255));
        QCOMPARE(skate.pixel(20, 7), qRgb(255, 255, 255));
        // A pivot end lowers the body by two rows.
        const QImage lowered = Drawn({c_ModeLineArmed, 1, 1, 4, kBlue, ""}).canvas.Picture();
        QCOMPARE(lowered.pixel(20, 10), Colour(kBlue));
        QCOMPARE(lowered.pixel(20, 8), qRgb(255, 255, 255));
        // The shot's arrow has a shaft of two rows; the others one.
        const QImage shot = Drawn({c_ModeLineArmed, 5, 1, 1, kGreen, ""}).canvas.Picture();
        // Columns are counted from 35: the tip is at 43 and the other two pixels at 32, on rows 6
        // and 10, each two rows away from the tip's row 8.
        QCOMPARE(shot.pixel(35 + 8, 8), Colour(kGreen));  // arrow tip
        QCOMPARE(shot.pixel(35 - 3, 6), Colour(kGreen));
        QCOMPARE(shot.pixel(35 - 3, 10), Colour(kGreen));
        // Backward skating of width 1: only the inner layer, a dot at the top of the arch.
        const QImage back1 = Drawn({c_ModeLineArmed, 3, 1, 0, kBlue, ""}).canvas.Picture();
        // The dot's top is on row 4, since row 3 above it must still be white.
        QCOMPARE(back1.pixel(3 + 4, 7 - 3), Colour(kBlue));
        QCOMPARE(back1.pixel(3 + 4, 7 - 4), qRgb(255, 255, 255));
        // The circle always has a black outline of one pixel.
        const QImage circle = Drawn({c_ModeObjectArmed, 1, 3, 0, kRed, ""}).canvas.Picture();
        QCOMPARE(circle.pixel(9, 0), qRgb(0, 0, 0));
        QCOMPARE(circle.pixel(9, 8), Colour(kRed));
        // A kind without a sample leaves the box white.
        const QImage none = Drawn({c_ModeObjectArmed, 16, 1, 0, kRed, "A"}).canvas.Picture();
        QImage white(20, 17, QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(none, white);
    }

    void same_picture_while_armed_drawing_or_free_hand() {
        const QImage armed = Drawn({c_ModeLineArmed, 4, 2, 2, kRed, ""}).canvas.Picture();
        QCOMPARE(Drawn({c_ModeDrawing, 4, 2, 2, kRed, ""}).canvas.Picture(), armed);
        QCOMPARE(Drawn({c_ModeDrawingFree, 4, 2, 2, kRed, ""}).canvas.Picture(), armed);
    }

    void letters_shrink_until_they_fit() {
        // One character: the wide font at its single place; two wide ones go
        // down the steps, so the picture differs from the first step.
        const QImage one = Drawn({c_ModeObjectArmed, 1, 1, 0, 0xFFFFFF, "W"}).canvas.Picture();
        const QImage two = Drawn({c_ModeObjectArmed, 1, 1, 0, 0xFFFFFF, "WW"}).canvas.Picture();
        QVERIFY(one != two);
        // The letters are black and stay inside the circle's box.
        int black = 0;
        // Columns 3 to 15 and rows 2 to 14 leave out the edge of the box, so the outline's black
        // at its top, such as (9, 0), is not counted as letters.
        for (int y = 2; y < 15; ++y)
            for (int x = 3; x < 16; ++x) black += two.pixel(x, y) == qRgb(0, 0, 0);
        QVERIFY(black > 4);
    }

    void drag_picture_is_the_sample() {
        Arm({c_ModeObjectArmed, 17, 1, 0, 0, ""});
        DisplayCurrentMode(SampleVisibility::Kept);
        // Drawn() arms the same tool again, so both pictures come from equal settings.
        QCOMPARE(OLEPicturePicture(), Drawn({c_ModeObjectArmed, 17, 1, 0, 0, ""}).canvas.Picture());
        gEditState = c_ModeIdle;
        DisplayCurrentMode(SampleVisibility::Hidden);
        // The size is taken from the picture itself, so this checks that it is blank and says
        // nothing about its size.
        QImage white(OLEPicturePicture().size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(OLEPicturePicture(), white);
    }

    void stored_pictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("puckRing");
        // The name is used twice, as the row's tag and as a column, because it is also the file
        // name of the stored picture. Renaming a row therefore means renaming its file. To reach
        // puckRing a row must pass letters too, "" if there are none.
        auto row = [](const char* name, int state, int kind, int width, int end, int colour,
                      const char* letters = "", int puckRing = 1) {
            QTest::newRow(name) << QString(name) << state << kind << width << end << colour << QString(letters)
                                << puckRing;
        };
        // Lines: every kind once, every end at least once, the three widths.
        row("skate_w1_none", 8, 1, 1, 0, kBlue);
        row("skate_w2_pivot", 8, 1, 2, 4, kBlue);
        row("pass_w1_arrow_stop", 8, 2, 1, 2, kRed);
        row("backward_w1_none", 8, 3, 1, 0, kBlue);
        row("backward_w3_arrow", 8, 3, 3, 1, kBlue);
        row("puck_w2_pivot_arrow", 8, 4, 2, 5, kGreen);
        row("puck_w1_arrow", 8, 4, 1, 1, kGreen);
        row("shot_w2_arrow", 8, 5, 2, 1, kRed);
        row("side_step_w3_pressure", 8, 6, 3, 3, kBlue);
        row("curve_w2_none", 8, 7, 2, 0, kRed);
        row("curve_w1_pivot_arrow", 8, 7, 1, 5, kRed);
        row("curve_w2_drop_puck", 8, 7, 2, 6, kBlue);
        row("curve_w3_arrow_stop", 8, 7, 3, 2, kBlue);
        // With red in the low byte 0x00FFFF is yellow, R 255, G 255 and B 0.
        row("zone_pivot", 8, 8, 15, 4, 0x00FFFF);
        row("backward_puck_w3_drop_puck", 8, 9, 3, 6, kBlue);
        row("backward_puck_w2_none", 8, 9, 2, 0, kRed);
        row("puck_line_w3_pivot", 8, 10, 3, 4, kBlue);
        row("puck_line_w1_none", 8, 10, 1, 0, kBlue);
        // Objects.
        row("circle_A", 10, 1, 1, 0, kRed, "A");
        row("circle_12", 10, 1, 1, 0, 0x00FFFF, "12");
        row("x_size2", 10, 3, 2, 0, kBlue);
        row("puck", 10, 4, 1, 0, 0);
        row("ring", 10, 4, 1, 0, 0, "", 2);
        row("triangle_AG", 10, 5, 1, 0, kGreen, "AG");
        row("o_size3_7", 10, 7, 3, 0, kRed, "7");
        row("cone", 10, 8, 1, 0, 0);
        // State 4 here and 15 for "goal_right" stand in for the usual 10, so object samples are
        // checked in these states too.
        row("white_triangle_size3_D", 4, 9, 3, 0, kBlue, "D");
        row("puck_pile", 10, 10, 1, 0, 0);
        row("ring_pile", 10, 10, 1, 0, 0, "", 2);
        row("goal_left", 10, 12, 1, 0, 0);
        row("goal_right", 15, 13, 1, 0, 0);
        row("goal_top", 10, 14, 1, 0, 0);
        row("goal_bottom", 10, 15, 1, 0, 0);
        row("tire", 10, 17, 1, 0, 0);
    }
    void stored_pictures() {
        QFETCH(QString, name);
        QFETCH(int, state);
        QFETCH(int, kind);
        QFETCH(int, width);
        QFETCH(int, end);
        QFETCH(int, colour);
        QFETCH(QString, letters);
        QFETCH(int, puckRing);
        const QImage picture = Drawn({EditState(state), int16_t(kind), int16_t(width), int16_t(end), colour,
                                      letters, int16_t(puckRing)})
                                   .canvas.Picture()
                                   .convertToFormat(QImage::Format_RGB32);
        // The variable only has to exist; its value is not read. Each row then writes its picture
        // over the stored one and returns before any comparison, so a second run without the
        // variable is needed to compare.
        if (qEnvironmentVariableIsSet("PUCKFORGE_WRITE_FIXTURES")) {
            QDir().mkpath(QFileInfo(FixturePath(name)).path());
            QVERIFY(picture.save(FixturePath(name)));
            return;
        }
        QImage stored(FixturePath(name));
        // QImage gives a null image when the file is absent or cannot be read, and the message
        // then names the path.
        QVERIFY2(!stored.isNull(), qPrintable(FixturePath(name)));
        // QImage's comparison also looks at the format, and a PNG may load in another one than it
        // was saved from, so both sides are brought to RGB32.
        QCOMPARE(picture, stored.convertToFormat(QImage::Format_RGB32));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestToolSample)
#include "test_tool_sample.moc"
