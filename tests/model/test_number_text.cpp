// Numbers read from and written to files and settings.
#include "model/number_text.h"
#include "core/run_time_error.h"

#include <QLocale>
#include <cmath>
#include <QtTest>

using namespace pf;

// Checks the conversions between text and numbers in both directions. Each table method fills
// rows, and the test of the same name runs once per row. Reading takes the longest leading number
// and gives 0 when there is none; narrowing to 16 or 32 bits rounds halves to the even neighbour,
// and a 16-bit result out of range raises run-time error 6. The writers are compared as finished
// text, and the last test joins both sides by feeding written text back through the reader.
class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void readsLeadingNumber_data();
    void readsLeadingNumber();
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void overflowIsRunTimeError6_data();
    void overflowIsRunTimeError6();
    void writesLeadingBlankWhenNotNegative_data();
    void writesLeadingBlankWhenNotNegative();
    void plainFormsHaveNoLeadingZero_data();
    void plainFormsHaveNoLeadingZero();
    void ignoresUserLocale();
    void writtenFormsReadBack_data();
    void writtenFormsReadBack();
};

void TestNumberText::readsLeadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // A comma is not a decimal separator here: reading stops at it and gives 3, neither 3.1 nor
    // 31.
    QTest::newRow("decimal comma stops") << "3,1" << 3.0;
    QTest::newRow("leading blanks, trailing letters") << " 12abc" << 12.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("negative half") << "-2.5" << -2.5;
    QTest::newRow("point first") << "  -.5" << -0.5;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("plus sign") << "+7" << 7.0;
    // Blanks before the sign are skipped, as the "  -.5" row shows, but a blank after it ends the
    // number before any digit, so the result is 0.
    QTest::newRow("blank after sign") << "- 3" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("CR at end") << " 120\r" << 120.0;
    QTest::newRow("tab, negative whole") << "\t-8,4" << -8.0;
    QTest::newRow("point after whole") << "42.,3" << 42.0;
    QTest::newRow("fifteen digits") << "123456789012345" << 123456789012345.0;
    QTest::newRow("seventeen digits") << "-12345678901234567x" << -12345678901234567.0;
    QTest::newRow("long with fraction") << "9007199254740993.5" << 9007199254740993.5;
}

void TestNumberText::readsLeadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE on doubles allows a relative difference of about 1e-12, so the long rows check size
    // and sign rather than the last bit. A row that expects 0 passes on exactly 0.
    QCOMPARE(ReadNumber(text), value);
}

void TestNumberText::roundsHalvesToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    QTest::newRow("2.4999") << 2.4999 << 2;
    QTest::newRow("2.5001") << 2.5001 << 3;
    // 32767.4 lies above the largest 16-bit value yet must be accepted, so the range has to be
    // judged after rounding.
    QTest::newRow("upper bound") << 32767.4 << 32767;
    // The even neighbour of -32768.5 is -32768, which just fits.
    QTest::newRow("lower bound half") << -32768.5 << -32768;
}

void TestNumberText::roundsHalvesToEven() {
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(int(ToInt16(value)), rounded);
    QCOMPARE(int(ToInt32(value)), rounded);
}

void TestNumberText::overflowIsRunTimeError6_data() {
    QTest::addColumn<QString>("text");
    // Halfway between 32767 and 32768 the even one is 32768, one more than 16 bits hold.
    QTest::newRow("half above the top") << "32767.5";
    QTest::newRow("40000") << "40000";
    QTest::newRow("below the bottom") << "-32769";
}

void TestNumberText::overflowIsRunTimeError6() {
    QFETCH(QString, text);
    try {
        ReadInt16(text);
        QFAIL("no error raised");
    } catch (const RunTimeError& error) {
        QCOMPARE(error.number(), 6);
    }
    // The direct 32-bit read must agree with reading a double first and narrowing it afterwards.
    QCOMPARE(int(ReadInt32(text)), int(ToInt32(ReadNumber(text))));  // fits 32 bits
}

void TestNumberText::writesLeadingBlankWhenNotNegative_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");
    // The writers run while the table is built, so each row already holds finished text. The blank
    // stands where a minus sign would be.
    QTest::newRow("zero") << NumText(0) << " 0";
    QTest::newRow("positive") << NumText(31) << " 31";
    QTest::newRow("negative") << NumText(-5) << "-5";
    QTest::newRow("double half") << NumText(0.5) << " .5";
    QTest::newRow("double whole") << NumText(120.0) << " 120";
    QTest::newRow("double negative") << NumText(-1.25) << "-1.25";
    // Widened to double, 0.1f is about 0.1000000015, so " .1" needs a writer that works to single
    // precision.
    QTest::newRow("single tenth") << SingleNumText(0.1f) << " .1";
    QTest::newRow("single negative") << SingleNumText(-2.5f) << "-2.5";
}

void TestNumberText::writesLeadingBlankWhenNotNegative() {
    QFETCH(QString, written);
    QFETCH(QString, expected);
    QCOMPARE(written, expected);
}

void TestNumberText::plainFormsHaveNoLeadingZero_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");
    QTest::newRow("half") << PlainSingle(0.5f) << ".5";
    QTest::newRow("negative quarter") << PlainSingle(-0.25f) << "-.25";
    QTest::newRow("seven digits") << PlainSingle(1234567.0f) << "1234567";
    QTest::newRow("third") << PlainSingle(1.0f / 3.0f) << ".3333333";
    QTest::newRow("1.5") << PlainSingle(1.5f) << "1.5";
    QTest::newRow("zero") << PlainSingle(0.0f) << "0";
    // No exponent form: the leading-number rule would read "1.234568E+07" as 1.234568.
    QTest::newRow("eight digits rounded to seven") << PlainSingle(12345678.0f) << "12345680";
    QTest::newRow("tiny single") << PlainSingle(1e-8f) << ".00000001";
    QTest::newRow("tiny negative double") << PlainNumber(-1.5e-20) << "-.000000000000000000015";
    QTest::newRow("large double") << NumText(2.5e20) << " 250000000000000000000";
    // The sum is 0.30000000000000004 as a double; at 15 digits the tail rounds away and the zeros
    // after the 3 are dropped.
    QTest::newRow("double 15 digits") << PlainNumber(0.1 + 0.2) << ".3";
    QTest::newRow("setting with fraction") << SettingNumber(1234.5f) << "1234.5";
    QTest::newRow("setting zero") << SettingNumber(0.0f) << "0";
    QTest::newRow("setting negative") << SettingNumber(-5.0f) << "-5";
    // The settings form keeps the zero before the point, unlike the plain and the blank-led forms.
    QTest::newRow("setting tenth") << SettingNumber(0.1f) << "0.1";
}

void TestNumberText::plainFormsHaveNoLeadingZero() {
    QFETCH(QString, written);
    QFETCH(QString, expected);
    QCOMPARE(written, expected);
}

void TestNumberText::ignoresUserLocale() {
    // French uses a decimal comma, so code that followed the default locale would write "2,75" or
    // stop reading at the point.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(ReadNumber(u"2.75"), 2.75);
    QCOMPARE(PlainSingle(2.75f), QString("2.75"));
    QCOMPARE(SettingNumber(1234.5f), QString("1234.5"));
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

// Whatever a writer puts in a file, the reader gets back (to the digits written).
void TestNumberText::writtenFormsReadBack_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("tiny") << 1e-8;
    QTest::newRow("tiny negative") << -3.25e-12;
    QTest::newRow("eight digits") << 12345678.0;
    QTest::newRow("huge") << 2.5e20;
    QTest::newRow("third") << 1.0 / 3.0;
}

void TestNumberText::writtenFormsReadBack() {
    QFETCH(double, value);
    const float single = float(value);
    // The text is compared with the narrowed value, not the original double. For example 12345678
    // is written as 12345680, off by 2, where the tolerance is about 12.3.
    QVERIFY(std::fabs(ReadNumber(PlainSingle(single)) - single) <= std::fabs(single) * 1e-6);
    QVERIFY(std::fabs(ReadNumber(SingleNumText(single)) - single) <= std::fabs(single) * 1e-6);
    // Fifteen digits of one third are off by about 3.3e-16, within the tolerance of 3.3e-15.
    QVERIFY(std::fabs(ReadNumber(NumText(value)) - value) <= std::fabs(value) * 1e-14);
    QCOMPARE(float(ReadNumber(SettingNumber(single))), single);
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "test_number_text.moc"
