// Scaling a description's rich text for printing: font sizes and picture goal
// sizes multiplied in the RTF text itself, as one table of cases.
#include "sheet/rtf_scaling.h"

#include <QtTest>

using namespace pf;

// One slot runs every case: Qt calls scaling() once for each row that scaling_data() adds, and
// each row names the procedure to run, so a new case needs only a new row.
class RtfScalingTest : public QObject {
    Q_OBJECT
private slots:
    void scaling_data();
    void scaling();
};

void RtfScalingTest::scaling_data() {
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<float>("factor");
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("expected");
    // These names are only keys that scaling() compares; a name it does not know runs
    // ScaleRTFContent.
    const QString font = "ScaleRTFFont", images = "ScaleRTFImages", content = "ScaleRTFContent";
    QTest::newRow("20 by 1.5 is 30") << font << 1.5f << R"(\f0\fs20 Passe)" << R"(\f0\fs30 Passe)";
    QTest::newRow("24 by 1.5 is 36") << font << 1.5f << R"(\fs24 a\fs24 b)" << R"(\fs36 a\fs36 b)";
    // 20 x 0.1 gives 2, which is raised to 3 and written with a leading zero to fill two digits.
    QTest::newRow("20 by 0.1 is 03, never under 3") << font << 0.1f << R"(\fs20 x)" << R"(\fs03 x)";
    // \fswiss also begins with \fs, so a size counts only when a digit follows directly.
    QTest::newRow("the font family word is left alone")
        << font << 2.0f << R"({\fonttbl{\f0\fswiss Arial;}}\fs20 x)" << R"({\fonttbl{\f0\fswiss Arial;}}\fs40 x)";
    QTest::newRow("\\fs without a number") << font << 2.0f << R"(\fs x)" << R"(\fs x)";
    QTest::newRow("one digit is read whole") << font << 1.5f << R"(\fs8 x)" << R"(\fs12 x)";
    QTest::newRow("three digits are read whole") << font << 1.5f << R"(\fs100 x)" << R"(\fs150 x)";
    QTest::newRow("a scaled size of three digits is written whole") << font << 2.0f << R"(\fs72 x)" << R"(\fs144 x)";
    QTest::newRow("size 0 is left alone") << font << 2.0f << R"(\fs0 x)" << R"(\fs0 x)";
    QTest::newRow("no \\fs at all") << font << 2.0f << R"(plain text)" << R"(plain text)";

    QTest::newRow("goals 1440 x 720 by 2")
        << images << 2.0f << R"({\pict\pngblip\picwgoal1440\pichgoal720\hex 00})"
        << R"({\pict\pngblip\picwgoal2880\pichgoal1440\hex 00})";
    // Only the value 100 itself is exempt, not small values in general: a later row scales a goal
    // of 10 to 20. The height of the same picture still goes from 200 to 600.
    QTest::newRow("a goal of 100 is never scaled")
        << images << 3.0f << R"({\pict\picwgoal100\pichgoal200\x})" << R"({\pict\picwgoal100\pichgoal600\x})";
    // Not a raw string, because the input needs a real carriage return and line feed, which are
    // dropped like the blank.
    QTest::newRow("factor 1 drops leading zeros and the blank before the backslash")
        << images << 1.0f << "{\\pict\\picwgoal0720 \\pichgoal00360\r\n\\x}" << R"({\pict\picwgoal720\pichgoal360\x})";
    // The walk must move past a finished picture: going over the first one again would turn 200
    // into 100.
    QTest::newRow("two pictures, each scaled once")
        << images << 0.5f << R"({\pict\picwgoal400\pichgoal200\a}{\pict\picwgoal800\pichgoal600\b})"
        << R"({\pict\picwgoal200\pichgoal100\a}{\pict\picwgoal400\pichgoal300\b})";
    // "picture" contains pict but has no goals after it, so the search must stop there and keep
    // the tail.
    QTest::newRow("the word pict after the last picture ends the walk")
        << images << 2.0f << R"({\pict\picwgoal10\pichgoal20\a} a picture)"
        << R"({\pict\picwgoal20\pichgoal40\a} a picture)";
    QTest::newRow("a goal without a backslash after it is left alone")
        << images << 2.0f << R"({\pict\picwgoal300)" << R"({\pict\picwgoal300)";
    // Here the digits end at the line break, and what stands between them and the next backslash
    // is picture data, so it has to survive.
    QTest::newRow("the picture's data after its height goal is kept")
        << images << 2.0f << "{\\pict\\pngblip\\picwgoal360\\pichgoal240\r\n89504e47\r\n}\\par x"
        << "{\\pict\\pngblip\\picwgoal720\\pichgoal480\r\n89504e47\r\n}\\par x";
    QTest::newRow("a goal without digits is left alone") << images << 2.0f << R"(\pict\picwgoal\pichgoalx\)"
                                                       << R"(\pict\picwgoal\pichgoalx\)";
    QTest::newRow("no picture, no size: unchanged") << images << 2.0f << R"({\rtf1 text})" << R"({\rtf1 text})";
    // 5 x 0.5 is 2.5 and becomes 2, while 7 x 0.5 is 3.5 and becomes 4.
    QTest::newRow("halves go to the even number") << images << 0.5f << R"(\pict\picwgoal5\pichgoal7\)"
                                                 << R"(\pict\picwgoal2\pichgoal4\)";

    QTest::newRow("content: fonts then pictures")
        << content << 2.0f << R"({\fs20 x{\pict\picwgoal300\pichgoal150\d}})"
        << R"({\fs40 x{\pict\picwgoal600\pichgoal300\d}})";
}

void RtfScalingTest::scaling() {
    QFETCH(QString, procedure);
    QFETCH(float, factor);
    QFETCH(QString, rtf);
    QFETCH(QString, expected);
    // The procedures change their argument in place, so they get a copy of the fetched input.
    QString text = rtf;
    if (procedure == "ScaleRTFFont") ScaleRTFFont(factor, text);
    else if (procedure == "ScaleRTFImages") ScaleRTFImages(factor, text);
    else ScaleRTFContent(factor, text);
    QCOMPARE(text, expected);
}

// Only strings are handled, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(RtfScalingTest)
#include "test_rtf_scaling.moc"
