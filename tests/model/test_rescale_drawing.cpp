// Rescaling of stored coordinates: rounding, end marks, point texts, goal items.
#include "model/rescale_drawing.h"
#include "platform/run_time_error.h"

#include <QtTest>
#include <array>

using namespace pf;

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
};

void TestRescaleDrawing::linePointRounding_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<float>("factor");
    QTest::addColumn<int>("expected");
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
    QTest::newRow("below one") << "1,1," << 0.5f << 0.25f << ".5,.25,";
    QTest::newRow("negative") << "-1,2,4,6," << 0.5f << 1.0f << "-.5,2,2,6,";
    QTest::newRow("factor 1") << "100,200,300,400," << 1.0f << 1.0f << "100,200,300,400,";
    QTest::newRow("single precision digits") << "1,0," << 0.1f << 1.0f << ".1,0,";
    QTest::newRow("fraction input") << "1.5,2.5," << 2.0f << 2.0f << "3,5,";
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
