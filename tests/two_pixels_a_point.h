#pragma once
// The tests of a program run as on a screen of two pixels a point, at 96
// dots an inch whatever the machine's screen says.
#include <QApplication>
#include <QtTest>

// QTEST_MAIN, with the screen's scale (a string, "2", "1.5") set before the
// application starts.
#define PF_TEST_MAIN_AT_SCALE(TestObject, scale)         \
    int main(int argc, char** argv) {                    \
        qputenv("QT_SCALE_FACTOR", scale);               \
        QApplication app(argc, argv);                    \
        app.setAttribute(Qt::AA_Use96Dpi, true);         \
        TestObject test;                                 \
        QTEST_SET_MAIN_SOURCE_PATH                       \
        return QTest::qExec(&test, argc, argv);          \
    }
#define PF_TEST_MAIN_AT_TWO_PIXELS_A_POINT(TestObject) PF_TEST_MAIN_AT_SCALE(TestObject, "2")
