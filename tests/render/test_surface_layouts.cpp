// The surface layouts: the steps each draws for its options, the canvas calls
// they become at scale 1 and at other scales, and pixels of the real picture.
#include "core/edit_state.h"
#include "platform/raster_ops.h"
#include "core/run_time_error.h"
#include "render/surface_fixture.h"
#include "render/surface_layout_table.h"

#include <QDir>
#include <QtTest>

using namespace pf;
using pf::test::RecordedSurface;

namespace {

// Options with every switch off on a full colour surface; `mods` ("key=value/"
// items) come first, so they win over the base.
RinkOptions Opts(const QString& mods) {
    RinkOptions o;
    // The read stands outside the assertion because Q_ASSERT disappears from release builds, and
    // the options would then never be filled.
    const bool ok = ReadRinkOptionsText(
        mods + "SmallRink=0/ShowBlue=0/FullRightLeft=1/LignesAntiJeuDistanc=20/", o);
    Q_ASSERT(ok);
    return o;
}

// Red sits in the lowest byte: 0x5C61FA is red 250, green 97 and blue 92. The grey stands in for
// both colours when RinkBandW is 1.
constexpr int32_t kRed = 0x5C61FA, kBlue = 0xED9B69, kGrey = 0x585858;

}  // namespace

// Runs a layout by name through RecordedSurface::Run, which returns the number of steps, and then
// looks at what reached the canvas: single calls with their pens, the order of passes, or finished
// pixels. A few cases call DrawSurfStep directly with a step built by hand. Scale, pen factor,
// antialias mode, offset and step count sit in the global SurfDraw() record, and those cases have
// to set there what Run would otherwise prepare.
class TestSurfaceLayouts : public QObject {
    Q_OBJECT
private slots:
    void stepsDrawn_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("mods");
        QTest::addColumn<int>("steps");
        QTest::newRow("full, all off") << "DrawLargeRink" << "" << 33;
        // Steps count passes, not visible marks. A line may be drawn over itself in several
        // passes, which is why a few lines raise the count from 33 to 41.
        QTest::newRow("full, blue and ringette lines") << "DrawLargeRink" << "ShowBlue=1/RingetteLineOn=1/" << 41;
        QTest::newRow("full, ringette circles and creases")
            << "DrawLargeRink" << "RingetteFaceoff=1/RingetteGoalCreast=1/" << 41;
        QTest::newRow("full, centre spot only") << "DrawLargeRink" << "CntrCircOff=1/" << 31;
        // CntrCircOff=1 takes away two steps, leaving 31. The value 2 removes the spot as well,
        // and CenterLineOff=1 the passes of the line, which brings it down to 24.
        QTest::newRow("full, no centre marks or line") << "DrawLargeRink" << "CntrCircOff=2/CenterLineOff=1/" << 24;
        QTest::newRow("left, all off") << "DrawLeftRink" << "" << 33;
        QTest::newRow("left, blue and ringette lines") << "DrawLeftRink" << "ShowBlue=1/RingetteLineOn=1/" << 37;
        QTest::newRow("left, ringette") << "DrawLeftRink" << "RingetteFaceoff=1/RingetteGoalCreast=1/" << 39;
        // The halves are not mirror images of each other: the same options give 40 steps here and
        // 37 on the left.
        QTest::newRow("right, blue and ringette lines") << "DrawRightRink" << "ShowBlue=1/RingetteLineOn=1/" << 40;
        QTest::newRow("right, ringette") << "DrawRightRink" << "RingetteFaceoff=1/RingetteGoalCreast=1/" << 39;
        QTest::newRow("small, all off") << "DrawSmallRink" << "" << 28;
        QTest::newRow("small, blue lines") << "DrawSmallRink" << "ShowBlue=1/" << 32;
        QTest::newRow("small, ringette everything")
            << "DrawSmallRink" << "RingetteFaceoff=1/RingetteGoalCreast=1/RingetteLineOn=1/" << 38;
        QTest::newRow("rink hockey full") << "DrawLargeRinkHockey" << "PlayingSurface=2/" << 41;
        // Eight more than without anti-play lines: two lines of four passes each.
        QTest::newRow("rink hockey full, anti-play") << "DrawLargeRinkHockey" << "PlayingSurface=2/LignesAntiJeu=1/" << 49;
        QTest::newRow("rink hockey right, anti-play") << "DrawRightRinkHockey" << "PlayingSurface=2/LignesAntiJeu=1/" << 49;
        QTest::newRow("rink hockey small") << "DrawSmallRinkHockey" << "PlayingSurface=2/" << 40;
        // The small layout draws each anti-play line in three passes, so it adds six steps and not
        // eight.
        QTest::newRow("rink hockey small, anti-play") << "DrawSmallRinkHockey" << "PlayingSurface=2/LignesAntiJeu=1/" << 46;
    }
    void stepsDrawn() {
        QFETCH(QString, layout);
        QFETCH(QString, mods);
        QFETCH(int, steps);
        RecordedSurface s;
        QCOMPARE(s.Run(layout, Opts(mods), 1.0f), steps);
    }

    // Calls with the worked numbers: the first call of that text must carry
    // the pen colour, pen width, brush style and antialias state given.
    void callsAtScale_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("mods");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("pen");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("brush");
        QTest::addColumn<bool>("antialias");
        const QString none;
        // Full rink at scale 1.
        QTest::newRow("boards") << "DrawLargeRink" << none << 1.0f << "RoundRect(3,11,399,208,70,70)" << kRed << 1 << 1 << true;
        QTest::newRow("centre spot") << "DrawLargeRink" << none << 1.0f << "Ellipse(198,106,204,112)" << kRed << 1 << 0 << true;
        QTest::newRow("centre circle") << "DrawLargeRink" << none << 1.0f << "Ellipse(175,83,227,135)" << kRed << 1 << 1 << true;
        QTest::newRow("face-off circle") << "DrawLargeRink" << none << 1.0f << "Ellipse(47,30,99,82)" << kRed << 1 << 1 << true;
        // The dot is a line of a single unit, drawn at the middle of the circle above: halfway
        // from 47 to 99 is 73.
        QTest::newRow("face-off dot") << "DrawLargeRink" << none << 1.0f << "DrawLine(73,56,74,57)" << kRed << 1 << 1 << true;
        QTest::newRow("L mark, plain") << "DrawLargeRink" << none << 1.0f << "DrawLine(67,53,62,53)" << kRed << 1 << 1 << false;
        QTest::newRow("upper hash mark") << "DrawLargeRink" << none << 1.0f << "DrawLine(68,30,68,23)" << kRed << 1 << 1 << false;
        QTest::newRow("lower hash mark") << "DrawLargeRink" << none << 1.0f << "DrawLine(68,81,68,89)" << kRed << 1 << 1 << false;
        // The first four numbers are the ellipse's box and the last four are two points that cut
        // it. Both have x = 32, where the goal line stands, so the straight side of the crease
        // lies on that line.
        QTest::newRow("goal crease") << "DrawLargeRink" << none << 1.0f << "Chord(12,128,53,91,32,160,32,80)" << kRed << 1 << 0 << true;
        QTest::newRow("goal line 369.5 to even") << "DrawLargeRink" << none << 1.0f << "DrawLine(370,12,370,207)" << kRed << 1 << 1 << true;
        // The upper piece ends at 85 and the lower one begins at 133, so 48 units around the
        // centre stay bare even though spot and circle are switched off.
        QTest::newRow("centre line, wide gap") << "DrawLargeRink" << "CntrCircOff=2/" << 1.0f << "DrawLine(200,11,200,85)" << kRed << 2 << 1 << true;
        QTest::newRow("centre line lower, wide gap") << "DrawLargeRink" << "CntrCircOff=2/" << 1.0f << "DrawLine(200,133,200,207)" << kRed << 2 << 1 << true;
        QTest::newRow("ringette line 98.2") << "DrawLargeRink" << "RingetteLineOn=1/" << 1.0f << "DrawLine(98,12,98,207)" << kRed << 1 << 1 << false;
        QTest::newRow("ringette mark") << "DrawLargeRink" << "RingetteFaceoff=1/" << 1.0f << "DrawLine(73,30,73,82)" << kBlue << 1 << 1 << false;
        QTest::newRow("ringette crease") << "DrawLargeRink" << "RingetteGoalCreast=1/" << 1.0f << "Chord(4,138,63,81,32,160,32,80)" << kBlue << 1 << 1 << true;
        QTest::newRow("black and white blue line") << "DrawLargeRink" << "ShowBlue=1/RinkBandW=1/" << 1.0f << "DrawLine(134,12,134,206)" << kGrey << 2 << 1 << true;
        // Full rink at scale 1.5: halves to even everywhere.
        QTest::newRow("1.5 boards") << "DrawLargeRink" << none << 1.5f << "RoundRect(4,16,598,312,105,105)" << kRed << 1 << 1 << true;
        // 175, 83, 227 and 135 times 1.5 are 262.5, 124.5, 340.5 and 202.5, and each goes to its
        // even neighbour. Rounding halves up would give 263, 125, 341 and 203.
        QTest::newRow("1.5 centre circle") << "DrawLargeRink" << none << 1.5f << "Ellipse(262,124,340,202)" << kRed << 1 << 1 << true;
        QTest::newRow("1.5 centre line") << "DrawLargeRink" << none << 1.5f << "DrawLine(300,16,300,158)" << kRed << 2 << 1 << true;
        // Scaling comes before rounding: 369.5 * 1.5 = 554.25 gives 554, while the rounded 370 of
        // scale 1 would have led to 555.
        QTest::newRow("1.5 goal line") << "DrawLargeRink" << none << 1.5f << "DrawLine(554,18,554,310)" << kRed << 1 << 1 << true;
        // The position grows from 134 to 201, but the pen keeps its width of 2; a scale does not
        // make lines thicker.
        QTest::newRow("1.5 blue line") << "DrawLargeRink" << "ShowBlue=1/" << 1.5f << "DrawLine(201,18,201,309)" << kBlue << 2 << 1 << true;
        // Halves.
        QTest::newRow("left centre spot") << "DrawLeftRink" << none << 1.0f << "Ellipse(202,106,206,112)" << kRed << 1 << 0 << true;
        QTest::newRow("left centre line gap") << "DrawLeftRink" << "CntrCircOff=2/" << 1.0f << "DrawLine(204,11,204,87)" << kRed << 1 << 1 << true;
        QTest::newRow("right centre line gap") << "DrawRightRink" << "CntrCircOff=2/" << 1.0f << "DrawLine(28,11,28,87)" << kRed << 2 << 1 << true;
        QTest::newRow("small centre line gap") << "DrawSmallRink" << "CntrCircOff=2/" << 1.0f << "DrawLine(201,135,201,211)" << kRed << 2 << 1 << true;
        QTest::newRow("small short plain pass, gap") << "DrawSmallRink" << "CntrCircOff=2/" << 1.0f << "DrawLine(201,10,201,86)" << kRed << 1 << 1 << false;
        QTest::newRow("left blue line") << "DrawLeftRink" << "ShowBlue=1/" << 1.0f << "DrawLine(136,11,136,208)" << kBlue << 2 << 1 << true;
        // A chord runs counterclockwise from its first point to its second. The crease at the
        // right end therefore names the upper point, 80, first, which makes it bulge to the left.
        QTest::newRow("left right crease") << "DrawLeftRink" << none << 1.0f << "Chord(391,128,350,91,370,80,370,160)" << kRed << 1 << 0 << true;
        // The right half is the full rink moved left by 171, so 3 becomes -168 and 399 becomes
        // 228. What lies below 0 falls outside the picture.
        QTest::newRow("right boards shifted") << "DrawRightRink" << none << 1.0f << "RoundRect(-168,11,228,208,70,70)" << kRed << 1 << 1 << true;
        // The offset is rounded on its own, from 256.5 to 256. The edges 4.5 and 598.5 less 256
        // are -251.5 and 342.5, which go to -252 and 342.
        QTest::newRow("1.5 right boards shifted") << "DrawRightRink" << none << 1.5f << "RoundRect(-252,16,342,312,105,105)" << kRed << 1 << 1 << true;
        QTest::newRow("1.5 right centre spot") << "DrawRightRink" << none << 1.5f << "Ellipse(40,160,48,167)" << kRed << 1 << 0 << true;
        // 369.6 - 171 = 198.6 gives 199. The full rink's 369.5 would give 198.5 here and end at
        // 198.
        QTest::newRow("right goal line 369.6") << "DrawRightRink" << none << 1.0f << "DrawLine(199,12,199,207)" << kRed << 1 << 1 << true;
        QTest::newRow("right blue line") << "DrawRightRink" << "ShowBlue=1/" << 1.0f << "DrawLine(95,11,95,208)" << kBlue << 1 << 1 << true;
        // Small surface.
        QTest::newRow("small boards") << "DrawSmallRink" << none << 1.0f << "RoundRect(8,11,395,211,70,70)" << kRed << 1 << 1 << true;
        QTest::newRow("small face-off circle") << "DrawSmallRink" << none << 1.0f << "Ellipse(51,32,101,82)" << kRed << 1 << 1 << true;
        QTest::newRow("small short plain centre line") << "DrawSmallRink" << none << 1.0f << "DrawLine(201,10,201,106)" << kRed << 1 << 1 << false;
        QTest::newRow("small last ringette mark") << "DrawSmallRink" << "RingetteFaceoff=1/" << 1.0f << "DrawLine(75,138,75,188)" << kBlue << 1 << 1 << false;
        QTest::newRow("small wide blue pass last") << "DrawSmallRink" << "ShowBlue=1/" << 1.0f << "DrawLine(267,12,267,209)" << kBlue << 1 << 1 << true;
        // Positions and corner sizes double, from 8 to 16 and from 70 to 140, while the pen stays
        // at 1.
        QTest::newRow("2.0 small boards") << "DrawSmallRink" << none << 2.0f << "RoundRect(16,22,790,422,140,140)" << kRed << 1 << 1 << true;
        // Rink hockey, lines in green, d = 20.
        const QString rh = "PlayingSurface=2/LignesColor=43520/LignesAntiJeu=1/";
        // The boards are black although LignesColor is green, and their corners measure 20 where
        // the ice rinks have 70.
        QTest::newRow("rh boards") << "DrawLargeRinkHockey" << rh << 1.0f << "RoundRect(3,10,399,208,20,20)" << 0 << 1 << 1 << true;
        // The centre line stands at 201, so a distance of 20 puts the anti-play lines at 221 and
        // 181.
        QTest::newRow("rh anti-play right") << "DrawLargeRinkHockey" << rh << 1.0f << "DrawLine(221,11,221,207)" << 43520 << 2 << 1 << true;
        // A pass half a unit further right: 221.5 rounds to the even 222.
        QTest::newRow("rh anti-play half unit") << "DrawLargeRinkHockey" << rh << 1.0f << "DrawLine(222,11,222,207)" << 43520 << 1 << 1 << true;
        QTest::newRow("rh anti-play left") << "DrawLargeRinkHockey" << rh << 1.0f << "DrawLine(181,11,181,207)" << 43520 << 2 << 1 << true;
        QTest::newRow("rh end rectangle") << "DrawLargeRinkHockey" << rh << 1.0f << "Rectangle(32,64,86,154)" << 43520 << 1 << 1 << true;
        QTest::newRow("rh end spot") << "DrawLargeRinkHockey" << rh << 1.0f << "Ellipse(84,107,88,111)" << 43520 << 1 << 0 << true;
        // In black and white the chosen line colour gives way to black.
        QTest::newRow("rh black and white") << "DrawLargeRinkHockey" << rh + "RinkBandW=1/" << 1.0f << "DrawLine(221,11,221,207)" << 0 << 2 << 1 << true;
        QTest::newRow("rh 2.0 anti-play") << "DrawLargeRinkHockey" << rh << 2.0f << "DrawLine(442,22,442,414)" << 43520 << 2 << 1 << true;
        // 201 less the right half's offset of 171.
        QTest::newRow("rh right centre line") << "DrawRightRinkHockey" << rh << 1.0f << "DrawLine(30,11,30,207)" << 43520 << 2 << 1 << true;
        QTest::newRow("rh small centre spot") << "DrawSmallRinkHockey" << rh << 1.0f << "Ellipse(198,108,204,112)" << 43520 << 1 << 0 << true;
        QTest::newRow("rh small anti-play") << "DrawSmallRinkHockey" << rh << 1.0f << "DrawLine(222,11,222,210)" << 43520 << 1 << 1 << true;
    }
    void callsAtScale() {
        QFETCH(QString, layout);
        QFETCH(QString, mods);
        QFETCH(float, scale);
        QFETCH(QString, call);
        QFETCH(int, pen);
        QFETCH(int, width);
        QFETCH(int, brush);
        QFETCH(bool, antialias);
        RecordedSurface s;
        s.Run(layout, Opts(mods), scale);
        const QList<CanvasCall> calls = s.rec.Drawings();
        // Takes the first call with this text. The same shape can be drawn again later with
        // another pen, so the order of the passes decides which pen is compared.
        auto it = std::find_if(calls.begin(), calls.end(), [&](const CanvasCall& c) { return c.Text() == call; });
        if (it == calls.end()) qWarning() << s.rec.DrawingTexts();
        // Leaves the function when nothing was found, so the iterator is not read at the end of
        // the list.
        QVERIFY2(it != calls.end(), qPrintable(call));
        QCOMPARE(it->penColor, pen);
        QCOMPARE(it->penWidth, width);
        // A line is drawn without the brush, so its style at that moment means nothing.
        if (it->name != "DrawLine") QCOMPARE(it->brushStyle, brush);
        QCOMPARE(it->antialias, antialias);
    }

    // The four passes of the right anti-play line: full surface and right half
    // differ in the order and width of the half-unit pass.
    void antiPlayPasses_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("passes");
        QTest::newRow("full") << "DrawLargeRinkHockey"
                              << QStringList{"221 w2 aa", "222 w1 aa", "222 w1 aa", "221 w1 plain"};
        // On the right half the line stands at 201 + 20 - 171 = 50.
        QTest::newRow("right") << "DrawRightRinkHockey"
                               << QStringList{"50 w2 aa", "50 w2 aa", "51 w1 aa", "50 w1 plain"};
        QTest::newRow("small") << "DrawSmallRinkHockey"
                               << QStringList{"221 w2 aa", "222 w1 aa", "221 w1 plain"};
    }
    void antiPlayPasses() {
        QFETCH(QString, layout);
        QFETCH(QStringList, passes);
        RecordedSurface s;
        s.Run(layout, Opts("PlayingSurface=2/LignesAntiJeu=1/"), 1.0f);
        // Collects the vertical lines that start at y = 11, which the centre line and the
        // anti-play lines do. Each entry shows x, pen width and antialiasing.
        QStringList lines;
        for (const CanvasCall& c : s.rec.Drawings())
            if (c.name == "DrawLine" && c.args[1] == 11 && c.args[0] == c.args[2])
                lines << QStringLiteral("%1 w%2 %3").arg(c.args[0]).arg(c.penWidth).arg(c.antialias ? "aa" : "plain");
        // The centre line's passes come first, then the right anti-play line.
        const int centre = layout == "DrawSmallRinkHockey" ? 3 : 4;
        // Skips the passes of the centre line, three on the small layout and four on the others,
        // and compares as many as the row lists.
        QCOMPARE(lines.mid(centre, passes.size()), passes);
    }

    void dottedArcsUseTheDottedPen() {
        RecordedSurface s;
        s.Run("DrawLargeRinkHockey", Opts("PlayingSurface=2/"), 1.0f);
        int dotted = 0;
        for (const CanvasCall& c : s.rec.Drawings())
            if (c.name == "Chord") {
                QCOMPARE(c.penStyle, int(psDot));
                ++dotted;
            }
        QCOMPARE(dotted, 4);
        // The dotted style must be taken back after the arcs, or what is drawn next would be
        // dotted too.
        QCOMPARE(s.rec.Image().PenStyle(), int16_t(psSolid));
    }

    void faceoffCircleCallsInOrder() {
        RecordedSurface s;
        s.Run("DrawSmallRink", Opts("CntrCircOff=2/"), 1.0f);
        const QStringList t = s.rec.DrawingTexts();
        // The box from 51 to 101 and from 32 to 82 has its centre at (76,57). The L corners lie 5
        // to the side and 3 up or down from there, with arms 5 long, and the hash marks stand 4 to
        // either side.
        const int at = t.indexOf("Ellipse(51,32,101,82)");
        QVERIFY(at >= 0);
        // Circle, dot, four L marks (eight segments), four hash marks.
        const QStringList expected = {
            "Ellipse(51,32,101,82)", "DrawLine(76,57,77,58)",
            "DrawLine(71,54,66,54)", "DrawLine(71,54,71,49)", "DrawLine(71,60,66,60)", "DrawLine(71,60,71,65)",
            "DrawLine(81,54,86,54)", "DrawLine(81,54,81,49)", "DrawLine(81,60,86,60)", "DrawLine(81,60,81,65)",
            "DrawLine(72,32,72,26)", "DrawLine(72,81,72,88)", "DrawLine(80,32,80,26)", "DrawLine(80,81,80,88)"};
        // Compares one unbroken stretch of the list, so a call slipped in between would fail as
        // well as a wrong order.
        QCOMPARE(t.mid(at, expected.size()), expected);
    }

    void rightHalfOffset_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("offset");
        QTest::newRow("1") << 1.0f << 171;
        QTest::newRow("1.5, 256.5 to even") << 1.5f << 256;
        QTest::newRow("2") << 2.0f << 342;
    }
    void rightHalfOffset() {
        QFETCH(float, scale);
        QFETCH(int, offset);
        // Both right-hand layouts must use the same offset. It stays in SurfDraw() after the run
        // and can be read there.
        for (const char* layout : {"DrawRightRink", "DrawRightRinkHockey"}) {
            RecordedSurface s;
            s.Run(layout, Opts("PlayingSurface=2/"), scale);
            QCOMPARE(int(SurfDraw().gSurfOffsetX), offset);
        }
    }

    void cropsUnlessPrinting() {
        RecordedSurface s;
        s.Run("DrawLargeRink", Opts(""), 1.5f, 300, 200);
        // The crop is the last call and uses the scaled size: 300 * 1.5 = 450 and 200 * 1.5 = 300.
        QCOMPARE(s.rec.DrawingTexts().last(), QString("Crop(0,0,450,300)"));
        gEditState = c_ModePrintDrill;
        s.Run("DrawRightRinkHockey", Opts("PlayingSurface=2/"), 1.5f, 300, 200);
        QVERIFY(!s.rec.DrawingTexts().join(' ').contains("Crop"));
        gEditState = c_ModeIdle;
        // The small layout does not crop even with printing switched off again.
        s.Run("DrawSmallRink", Opts(""), 1.5f, 300, 200);
        QVERIFY(!s.rec.DrawingTexts().join(' ').contains("Crop"));
    }

    void stepKinds() {
        RecordedSurface s;
        // No layout runs here to set the scale, so the case sets it for both directions.
        SurfDraw().gSurfScaleX = SurfDraw().gSurfScaleY = 2.0f;
        s.rec.Image().NewImage(100, 100);
        s.rec.Clear();
        SurfStep v;
        v.Kind = c_StepVertLine;
        v.X1 = 10; v.Y1 = 20; v.Size = 10;
        v.PenColor = 255;
        DrawSurfStep(v);
        // Y1 is the middle of the line and Size its whole length. Scaled by 2 they are 40 and 20,
        // so the line goes from 30 to 50 at x = 20.
        QCOMPARE(s.rec.DrawingTexts(), QStringList{"DrawLine(20,30,20,50)"});
        QCOMPARE(v.X1, 20.0f);  // the record is left scaled
        s.rec.Clear();
        SurfStep other;
        // A kind that matches no shape draws nothing, but the pen colour, pen width and
        // antialiasing of the step are still set on the canvas.
        other.Kind = 99;
        // Colours travel in a float. 16777215 is 2 to the 24th less 1, which single precision
        // still holds exactly.
        other.PenColor = 16777215.0f;
        other.PenWidth = 3;
        DrawSurfStep(other);
        QVERIFY(s.rec.Drawings().isEmpty());
        QCOMPARE(s.rec.Image().PenColor(), 0xFFFFFF);
        QCOMPARE(s.rec.Image().PenWidth(), int16_t(3));
        QVERIFY(!s.rec.Image().Antialias());
    }

    // Mode 0 follows the step's own flag, mode 2 turns antialiasing on even for a flag of 0, and 1
    // and -1 turn it off even for a flag of -1.
    void antialiasByMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("expected");
        QTest::newRow("0, -1") << 0 << -1 << true;
        QTest::newRow("0, 0") << 0 << 0 << false;
        QTest::newRow("2, 0") << 2 << 0 << true;
        QTest::newRow("1, -1") << 1 << -1 << false;
        QTest::newRow("-1, -1") << -1 << -1 << false;
    }
    void antialiasByMode() {
        QFETCH(int, mode);
        QFETCH(int, flag);
        QFETCH(bool, expected);
        SurfDraw().gSurfAntialiasMode = int16_t(mode);
        QCOMPARE(GetStepAntialias(flag != 0), expected);
        // The mode is global and would carry over to the layouts of later cases.
        SurfDraw().gSurfAntialiasMode = 0;
    }

    // GetStepAntialias says yes to everything in mode 2, yet a pass meant to be plain must not be
    // smoothed.
    void plainPassesStayPlainInMode2() {
        RecordedSurface s;
        SurfDraw().gSurfAntialiasMode = 2;
        s.Run("DrawLargeRink", Opts(""), 1.0f);
        const QList<CanvasCall> calls = s.rec.Drawings();
        // Boards: the first pass antialiased, the filled second pass plain.
        QVERIFY(calls.at(0).antialias);
        QVERIFY(!calls.at(1).antialias);
    }

    void penWidthOverflowIsARunTimeError() {
        RecordedSurface s;
        SurfDraw().gSurfPenFactor = 4;
        SurfStep st;
        st.Kind = c_StepLine;
        // Times the factor of 4 this is 40000, more than the 32767 that 16 bits hold, which is
        // run-time error 6, overflow.
        st.PenWidth = 10000;
        try {
            DrawSurfStep(st);
            QFAIL("no error");
        } catch (const RunTimeError& e) {
            QCOMPARE(e.number(), 6);
        }
        // Stands after the catch so that it runs once the error has been caught; the factor would
        // otherwise thicken the pens of later cases.
        SurfDraw().gSurfPenFactor = 1;
    }

    void antiPlayOverflowStopsTheLayout() {
        RecordedSurface s;
        RinkOptions o = Opts("PlayingSurface=2/LignesAntiJeu=1/");
        // 201 + 32600 = 32801 is beyond 32767, so the position of the right anti-play line
        // overflows before that line is drawn.
        o.LignesAntiJeuDistanc = 32600;  // only a record built in memory can hold this
        try {
            s.Run("DrawLargeRinkHockey", o, 1.0f);
            QFAIL("no error");
        } catch (const RunTimeError& e) {
            QCOMPARE(e.number(), 6);
        }
        // Boards, centre spot, circle and centre line stay drawn.
        QCOMPARE(SurfDraw().gSurfStepCount - 1, 9);
        // The layout was cut short and leaves its counter running, so it is put back by hand.
        SurfDraw().gSurfStepCount = 0;
    }

    // Pixels of the real picture.
    void pixels_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("mods");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("colour");
        // A pen 2 wide at x = 134 also covers column 133.
        QTest::newRow("blue line") << "DrawLargeRink" << "ShowBlue=1/" << 133 << 150 << kBlue;
        // At y = 160 the goal line is clear of the crease, which ends at 128.
        QTest::newRow("goal line") << "DrawLargeRink" << "" << 32 << 160 << kRed;
        QTest::newRow("centre line") << "DrawLargeRink" << "" << 200 << 50 << kRed;
        QTest::newRow("centre gap") << "DrawLargeRink" << "CntrCircOff=2/" << 200 << 120 << 0xFFFFFF;
        QTest::newRow("white ice") << "DrawLargeRink" << "" << 110 << 150 << 0xFFFFFF;
        QTest::newRow("tinted ice") << "DrawLargeRink" << "ColorBack=1/" << 110 << 150 << 0xFFFCF6;
        QTest::newRow("crease") << "DrawLargeRink" << "" << 40 << 109 << 0xFAE8D3;
        // The tint is filled in from inside the boards and must not reach the corner of the
        // picture.
        QTest::newRow("outside the boards") << "DrawLargeRink" << "ColorBack=1/" << 1 << 1 << 0xFFFFFF;
        QTest::newRow("bw blue line") << "DrawLargeRink" << "ShowBlue=1/RinkBandW=1/" << 133 << 150 << kGrey;
        QTest::newRow("bw goal line") << "DrawLargeRink" << "RinkBandW=1/" << 32 << 160 << kGrey;
        QTest::newRow("bw crease") << "DrawLargeRink" << "RinkBandW=1/" << 40 << 109 << 0xF1F1F1;
        QTest::newRow("bw tinted ice") << "DrawLargeRink" << "RinkBandW=1/ColorBack=1/" << 110 << 150 << 0xF5F5F5;
        QTest::newRow("small plain blue pass") << "DrawSmallRink" << "ShowBlue=1/" << 136 << 150 << kBlue;
        QTest::newRow("rh centre line") << "DrawLargeRinkHockey" << "PlayingSurface=2/LignesColor=43520/" << 201 << 50 << 43520;
        QTest::newRow("rh floor") << "DrawLargeRinkHockey" << "PlayingSurface=2/ColorBack=1/SurfaceColor=16250871/" << 110 << 180 << 0xF7F7F7;
        // SurfaceColor alone does nothing: the row above has ColorBack=1 and gets the floor
        // colour, this one stays white.
        QTest::newRow("rh no floor fill") << "DrawLargeRinkHockey" << "PlayingSurface=2/SurfaceColor=16250871/" << 110 << 180 << 0xFFFFFF;
        QTest::newRow("rh bw lines") << "DrawLargeRinkHockey" << "PlayingSurface=2/LignesColor=43520/RinkBandW=1/" << 201 << 50 << 0;
        QTest::newRow("rh anti-play") << "DrawLargeRinkHockey" << "PlayingSurface=2/LignesColor=255/LignesAntiJeu=1/" << 181 << 50 << 255;
    }
    void pixels() {
        QFETCH(QString, layout);
        QFETCH(QString, mods);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, colour);
        RecordedSurface s;
        s.Run(layout, Opts(mods), 1.0f);
        // Compared as hexadecimal text, so a failure shows the colour bytes and not a long decimal
        // number.
        QCOMPARE(QString::number(s.rec.Image().PixelColor(x, y), 16), QString::number(colour, 16));
    }

    // With PUCKFORGE_SHOT_DIR set, writes a picture of every surface there.
    void screenshots() {
        const QString dir = qEnvironmentVariable("PUCKFORGE_SHOT_DIR");
        if (dir.isEmpty()) QSKIP("PUCKFORGE_SHOT_DIR not set");
        QDir().mkpath(dir);
        // Sizes are those at scale 1; the half surfaces are 232 wide and the others 402.
        struct Shot { const char* file; const char* layout; const char* mods; int w; int h; };
        const Shot shots[] = {
            {"ice_full_colour", "DrawLargeRink", "ShowBlue=1/ColorBack=1/", 402, 220},
            {"ice_full_bw", "DrawLargeRink", "ShowBlue=1/RinkBandW=1/", 402, 220},
            {"ice_full_ringette", "DrawLargeRink", "ShowBlue=1/RingetteFaceoff=1/RingetteGoalCreast=1/RingetteLineOn=1/", 402, 220},
            {"ice_left_colour", "DrawLeftRink", "ShowBlue=1/ColorBack=1/", 232, 220},
            {"ice_right_colour", "DrawRightRink", "ShowBlue=1/ColorBack=1/", 232, 220},
            {"ice_right_bw", "DrawRightRink", "ShowBlue=1/RinkBandW=1/", 232, 220},
            {"ice_small_colour", "DrawSmallRink", "ShowBlue=1/", 402, 220},
            {"ice_small_bw", "DrawSmallRink", "ShowBlue=1/RinkBandW=1/", 402, 220},
            {"rink_full_colour", "DrawLargeRinkHockey", "PlayingSurface=2/LignesColor=13395456/ColorBack=1/SurfaceColor=16250871/LignesAntiJeu=1/", 402, 220},
            {"rink_full_bw", "DrawLargeRinkHockey", "PlayingSurface=2/RinkBandW=1/LignesAntiJeu=1/", 402, 220},
            {"rink_right_colour", "DrawRightRinkHockey", "PlayingSurface=2/LignesColor=255/LignesAntiJeu=1/", 232, 220},
            {"rink_small_colour", "DrawSmallRinkHockey", "PlayingSurface=2/LignesColor=32768/ColorBack=1/SurfaceColor=16250871/", 402, 220},
            {"rink_small_bw", "DrawSmallRinkHockey", "PlayingSurface=2/RinkBandW=1/", 402, 220},
        };
        for (const Shot& shot : shots) {
            RecordedSurface s;
            // Drawn at scale 2 and not enlarged afterwards, so the files show what the layouts
            // themselves produce at that size.
            s.Run(shot.layout, Opts(shot.mods), 2.0f, shot.w, shot.h);
            // save returns false when the file cannot be written, which fails the case.
            QVERIFY(s.rec.Image().Picture().save(dir + '/' + shot.file + ".png"));
        }
    }
};

QTEST_MAIN(TestSurfaceLayouts)
#include "test_surface_layouts.moc"
