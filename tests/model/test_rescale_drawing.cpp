// Rescaling of stored coordinates: rounding, end marks, point texts, goal items.
#include "model/drill_store.h"
#include "model/rescale_drawing.h"
#include "render/store_slots.h"
#include "render/rink_draw.h"
#include "editor/editor_state.h"
#include "core/run_time_error.h"

#include <QtTest>
#include <array>

using namespace pf;

// Checks rescaling at two levels. RescaleLinePoints, RescalePointText, RescaleObjectBox and
// RescaleGoalItem get a single record or text directly, while the edge case table runs the slot
// procedures on the shared arrays gLines, gFreeLinePoints, gObjects and gRinkInfo. In both, x
// values take the horizontal factor and y values the vertical one. Line and object columns are
// rounded to 16-bit whole numbers, whereas free-hand texts and goal items keep their fractions.
// Failures arrive as RunTimeError, number 5 for a broken point text and 6 for an overflow.
class TestRescaleDrawing : public QObject {
    Q_OBJECT
private slots:
    void linePointRounding_data();
    void linePointRounding();
    void endMarkPairsStay();
    void freeLineText_data();
    void freeLineText();
    void brokenPointTextFails_data();
    void brokenPointTextFails();
    void objectBox();
    void goalItems_data();
    void goalItems();
    void overflowRaisesError6();
    void edgeCases_data();
    void edgeCases();
};

// The edge cases of the four slot procedures in one table. `input` and
// `expected` are comma lists: line columns 7.., free-hand text, object columns
// 10..15 or goal items 8..11; an expected "error N" is the run-time error raised,
// the element keeping its old values.
void TestRescaleDrawing::edgeCases_data() {
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>("input");
    QTest::addColumn<float>("h");
    QTest::addColumn<float>("v");
    QTest::addColumn<QString>("expected");
    QTest::newRow("line factors 1") << "line" << "100,200,9999" << 1.0f << 1.0f << "100,200,9999";
    // A 9999 in the first column marks a free-hand record, so the 40 beside it is not a y value
    // and must not become 80.
    QTest::newRow("line free-hand record untouched") << "line" << "9999,40" << 2.0f << 2.0f << "9999,40";
    // The products are 2.5, 3.5, -1.5 and .5, and each goes to its even neighbour: 2, 4, -2 and 0.
    QTest::newRow("line halves to even") << "line" << "5,7,-3,1,9999" << 0.5f << 0.5f << "2,4,-2,0,9999";
    QTest::newRow("line curve points") << "line" << "10,20,30,40,50,60,9999" << 1.5f << 0.5f
                                       << "15,10,45,20,75,30,9999";
    // 30000 x 2 is 60000, beyond the 32767 a column can hold.
    QTest::newRow("line overflow") << "line" << "30000,1,9999" << 2.0f << 1.0f << "error 6";
    QTest::newRow("free factors 1") << "free" << "10,20," << 1.0f << 1.0f << "10,20,";
    QTest::newRow("free fractions") << "free" << "3,5," << 0.5f << 0.5f << "1.5,2.5,";
    QTest::newRow("free mixed factors") << "free" << "10,20," << 1.5f << 0.5f << "15,10,";
    // Three numbers leave the last x without its y, which raises error 5 instead of dropping the
    // point.
    QTest::newRow("free odd count") << "free" << "1,2,3," << 2.0f << 2.0f << "error 5";
    QTest::newRow("free empty") << "free" << "" << 2.0f << 2.0f << "error 5";
    QTest::newRow("object zeros") << "object" << "0,0,0,0,0,0" << 1.7f << 0.3f << "0,0,0,0,0,0";
    QTest::newRow("object halves") << "object" << "5,7,-3,1,2,3" << 0.5f << 0.5f << "2,4,-2,0,1,2";
    // An empty item and one that is not a number both read 0. Even with factors of 1 the items are
    // rewritten, with a blank in the place of the sign.
    QTest::newRow("goal factors 1") << "goal" << "100,,0,abc" << 1.0f << 1.0f << " 100, 0, 0, 0";
    // Items 8 and 10 are x values and 9 and 11 y values: 371 x 1.5 stays 556.5, and 96 x .5 gives
    // 48.
    QTest::newRow("goal not rounded") << "goal" << "22,96,371,96" << 1.5f << 0.5f << " 33, 48, 556.5, 48";
}

void TestRescaleDrawing::edgeCases() {
    QFETCH(QString, procedure);
    QFETCH(QString, input);
    QFETCH(float, h);
    QFETCH(float, v);
    QFETCH(QString, expected);
    const int slot = 33;
    // The slot procedures take no record number as an argument, so gLineNo and gObjectNo have to
    // be set to the records filled below before the call.
    gLineNo = 4;
    gObjectNo = 9;
    auto& line = gLines[slot][4];
    auto& object = gObjects[slot][9];
    // The rows share one slot, and the whole line record is walked, so columns left over from an
    // earlier row would be rescaled too.
    line.fill(0);
    object.fill(0);
    const QStringList values = input.split(',');
    // Reads the element back from the shared arrays in the form of the input column, so that one
    // text comparison serves all four procedures. For lines it shows as many columns as the row
    // supplied.
    auto current = [&]() -> QString {
        QStringList out;
        if (procedure == "line") {
            for (int c = 7; c < 7 + values.size(); ++c) out << QString::number(line[c]);
        } else if (procedure == "free") {
            return gFreeLinePoints[slot][4];
        } else if (procedure == "object") {
            for (int c = 10; c <= 15; ++c) out << QString::number(object[c]);
        } else {
            for (int i = 8; i <= 11; ++i) out << gRinkInfo[slot][i];
        }
        return out.join(',');
    };
    if (procedure == "line") {
        for (int i = 0; i < values.size(); ++i) line[7 + i] = int16_t(values[i].toInt());
    } else if (procedure == "free") {
        gFreeLinePoints[slot][4] = input;
    } else if (procedure == "object") {
        for (int i = 0; i < 6; ++i) object[10 + i] = int16_t(values[i].toInt());
    } else {
        for (int i = 0; i < 4; ++i) gRinkInfo[slot][8 + i] = values[i];
    }
    const QString before = current();
    try {
        if (procedure == "line") FixStraightLine(slot, h, v);
        else if (procedure == "free") FixFreeLine(slot, h, v);
        else if (procedure == "object") FixObjectPosition(slot, h, v);
        else FixRinkInfo(slot, h, v);
        // A row that expects an error but raises none fails here, as its values are compared with
        // the text "error N".
        QCOMPARE(current(), expected);
    } catch (const RunTimeError& error) {
        QCOMPARE(QString("error %1").arg(error.number()), expected);
        if (procedure == "free") QCOMPARE(current(), before);  // the text is never half replaced
    }
    QCOMPARE(gFreeLinePoints[slot][0], QString());  // record 0 stays empty
}

void TestRescaleDrawing::linePointRounding_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<float>("factor");
    QTest::addColumn<int>("expected");
    // Halves go to the even neighbour on both sides of zero: 2.5 gives 2, 3.5 gives 4, and -1.5
    // and -2.5 both give -2.
    QTest::newRow("5 x .5 halves to even") << 5 << 0.5f << 2;
    QTest::newRow("7 x .5 halves to even") << 7 << 0.5f << 4;
    QTest::newRow("-3 x .5") << -3 << 0.5f << -2;
    QTest::newRow("-5 x .5") << -5 << 0.5f << -2;
    QTest::newRow("factor 1 keeps") << 123 << 1.0f << 123;
    QTest::newRow("12 x 1.5") << 12 << 1.5f << 18;
    QTest::newRow("single precision product") << 10 << 0.15f << 2;  // 1.5000001f -> 2
    QTest::newRow("zero") << 0 << 3.0f << 0;
}

void TestRescaleDrawing::linePointRounding() {
    QFETCH(int, value);
    QFETCH(float, factor);
    QFETCH(int, expected);
    std::array<int16_t, 78> line{};
    line[1] = 1;
    line[7] = int16_t(value);   // x: horizontal factor
    line[8] = int16_t(value);   // y: vertical factor
    line[9] = 9999;
    RescaleLinePoints(line.data(), factor, factor);
    QCOMPARE(int(line[7]), expected);
    QCOMPARE(int(line[8]), expected);
    QCOMPARE(int(line[9]), 9999);
    QCOMPARE(int(line[1]), 1);  // the type is not a point
}

void TestRescaleDrawing::endMarkPairsStay() {
    std::array<int16_t, 78> line{};
    line[7] = 9999;  // a free-hand line record
    line[8] = 40;
    line[75] = 30;
    line[76] = 20;
    // The 9999 keeps its whole pair, so the 40 does not become 120, yet it does not stop the walk.
    // The factors differ to tell x from y: 30 x 2 and 20 x 3 both give 60, while swapped factors
    // would give 90 and 40.
    RescaleLinePoints(line.data(), 2.0f, 3.0f);
    QCOMPARE(int(line[7]), 9999);
    QCOMPARE(int(line[8]), 40);
    // every pair is walked: the last pair (75, 76) is rescaled too
    QCOMPARE(int(line[75]), 60);
    QCOMPARE(int(line[76]), 60);
}

void TestRescaleDrawing::freeLineText_data() {
    QTest::addColumn<QString>("points");
    QTest::addColumn<float>("h");
    QTest::addColumn<float>("v");
    QTest::addColumn<QString>("expected");
    QTest::newRow("integers") << "10,20," << 1.5f << 0.5f << "15,10,";
    QTest::newRow("fractions") << "3,5," << 0.5f << 0.5f << "1.5,2.5,";
    // Numbers are written without a zero before the point, also when negative, and each one is
    // followed by a comma, the last included.
    QTest::newRow("below one") << "1,1," << 0.5f << 0.25f << ".5,.25,";
    QTest::newRow("negative") << "-1,2,4,6," << 0.5f << 1.0f << "-.5,2,2,6,";
    QTest::newRow("factor 1") << "100,200,300,400," << 1.0f << 1.0f << "100,200,300,400,";
    // The product is written with the digits of single precision. As a double, 0.1f would show as
    // .100000001490116.
    QTest::newRow("single precision digits") << "1,0," << 0.1f << 1.0f << ".1,0,";
    QTest::newRow("fraction input") << "1.5,2.5," << 2.0f << 2.0f << "3,5,";
    // The text opens with a comma, so the first x is an empty token and reads 0; the y after it is
    // still 7 x 2 = 14.
    QTest::newRow("empty token reads 0") << ",7," << 2.0f << 2.0f << "0,14,";
}

void TestRescaleDrawing::freeLineText() {
    QFETCH(QString, points);
    QFETCH(float, h);
    QFETCH(float, v);
    QFETCH(QString, expected);
    QCOMPARE(RescalePointText(points, h, v), expected);
}

void TestRescaleDrawing::brokenPointTextFails_data() {
    QTest::addColumn<QString>("points");
    QTest::newRow("odd count") << "1,2,3,";
    // The comma after the last y is part of the format: "1,2," is a complete point, "1,2" is not.
    QTest::newRow("no comma after last y") << "1,2";
    QTest::newRow("empty") << "";
}

void TestRescaleDrawing::brokenPointTextFails() {
    QFETCH(QString, points);
    try {
        RescalePointText(points, 2.0f, 2.0f);
        QFAIL("a broken point text was accepted");
    } catch (const RunTimeError& error) {
        QCOMPARE(error.number(), 5);
    }
}

void TestRescaleDrawing::objectBox() {
    std::array<int16_t, 21> object{};
    object[1] = 11;
    object[6] = 3;
    object[16] = 45;
    object[17] = 1200;
    // Each column gets its own value, so a shifted column or a swapped factor shows. Even columns
    // are horizontal, 100 x .5 = 50, and odd ones vertical, 110 x 2 = 220.
    for (int c = 10; c <= 15; ++c) object[c] = int16_t(10 * c);
    RescaleObjectBox(object.data(), 0.5f, 2.0f);
    QCOMPARE(int(object[10]), 50);
    QCOMPARE(int(object[11]), 220);
    QCOMPARE(int(object[12]), 60);
    QCOMPARE(int(object[13]), 260);
    QCOMPARE(int(object[14]), 70);
    QCOMPARE(int(object[15]), 300);
    // size, angle and font size stay
    QCOMPARE(int(object[6]), 3);
    QCOMPARE(int(object[16]), 45);
    QCOMPARE(int(object[17]), 1200);

    std::array<int16_t, 21> empty{};
    RescaleObjectBox(empty.data(), 1.7f, 0.3f);
    for (int c = 10; c <= 15; ++c) QCOMPARE(int(empty[c]), 0);
}

void TestRescaleDrawing::goalItems_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<float>("factor");
    QTest::addColumn<QString>("expected");
    QTest::newRow("factor 1 gains the sign place") << "100" << 1.0f << " 100";
    QTest::newRow("empty reads 0") << "" << 1.0f << " 0";
    QTest::newRow("text reads 0") << "abc" << 2.0f << " 0";
    QTest::newRow("not rounded") << "371" << 0.5f << " 185.5";
    QTest::newRow("below one") << "1" << 0.5f << " .5";
    QTest::newRow("negative has no blank") << "-22" << 1.5f << "-33";
    // The factor is a single but the product is taken in double precision, so the error of 0.1f
    // stays visible. A single product would round to 1.
    QTest::newRow("double product of the single factor") << "10" << 0.1f << " 1.00000001490116";
    QTest::newRow("already with blank") << " 96" << 2.0f << " 192";
}

void TestRescaleDrawing::goalItems() {
    QFETCH(QString, item);
    QFETCH(float, factor);
    QFETCH(QString, expected);
    QCOMPARE(RescaleGoalItem(item, factor), expected);
}

void TestRescaleDrawing::overflowRaisesError6() {
    std::array<int16_t, 78> line{};
    // 20000 x 2 is 40000 and fails at the first x, before the y in column 8 could become 20.
    line[7] = 20000;
    line[8] = 10;
    line[9] = 9999;
    try {
        RescaleLinePoints(line.data(), 2.0f, 2.0f);
        QFAIL("no overflow");
    } catch (const RunTimeError& error) {
        QCOMPARE(error.number(), 6);
    }
    QCOMPARE(int(line[8]), 10);  // the failing column and those after it keep their values
}

QTEST_MAIN(TestRescaleDrawing)
#include "test_rescale_drawing.moc"
