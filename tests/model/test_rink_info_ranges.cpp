// The ranges of a rink information record at their edges: each number at its
// limit is taken, one step beyond it refused. The coordinate limit, 4000, is
// what a drawing scaled by the largest scale, 8, still holds in 16 bits, so
// 4001 is refused; the older form's derived scale divides by a layout width of
// at least 2.
#include "core/run_time_error.h"
#include "model/drill_store.h"
#include "model/rink_info_ranges.h"

#include <QtTest>

using namespace pf;

namespace {

using Info = std::array<QString, kRinkInfoItems + 1>;

// A record every reader takes: a rink box on the sheet, its goals, the
// options text of the newer form with a scale of 1.
Info Sound() {
    Info info;
    const QStringList items{"20", "30", "400", "200", "RinkColor.bmp", "401", "212", "22", "96", "371", "96", "0", "0"};
    for (int i = 0; i < items.size(); ++i) info[size_t(i + 1)] = items[i];
    info[16] = "1";
    info[kInfoTemplateHeight] = "970";
    info[kInfoLogoState] = "0";
    info[kInfoOptions] = "SmallRink=1/ShowBlue=1/xReScale=1/LignesColor=0/SurfaceColor=16777215/";
    return info;
}

QString Options(const QString& item) { return "SmallRink=1/ShowBlue=1/" + item + "/"; }

}  // namespace

class TestRinkInfoRanges : public QObject {
    Q_OBJECT
private slots:
    void edgesOfEveryRange_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("taken");
        // Sizes: 0 to 4000.
        for (int item : {int(kInfoBoxWidth), int(kInfoBoxHeight), int(kInfoRescaleWidth), int(kInfoRescaleHeight)}) {
            QTest::addRow("size item %d at 4000", item) << item << "4000" << true;
            QTest::addRow("size item %d at 4000.4", item) << item << "4000.4" << false;
            QTest::addRow("size item %d at 4001", item) << item << "4001" << false;
            QTest::addRow("size item %d at 4100", item) << item << "4100" << false;
            QTest::addRow("size item %d at 0", item) << item << "0" << true;
            QTest::addRow("size item %d at -1", item) << item << "-1" << false;
        }
        // Positions: -4000 to 4000.
        for (int item : {int(kInfoBoxLeft), int(kInfoBoxTop), int(kInfoLeftGoalX), int(kInfoLeftGoalY),
                         int(kInfoRightGoalX), int(kInfoRightGoalY), int(kInfoLogoX), int(kInfoLogoY)}) {
            QTest::addRow("position item %d at 4000", item) << item << "4000" << true;
            QTest::addRow("position item %d at 4001", item) << item << "4001" << false;
            QTest::addRow("position item %d at -4000", item) << item << "-4000" << true;
            QTest::addRow("position item %d at -4001", item) << item << "-4001" << false;
        }
        // Whole numbers of 16 bits.
        for (int item : {16, int(kInfoTemplateHeight), int(kInfoLogoState)}) {
            QTest::addRow("item %d at 32767", item) << item << "32767" << true;
            QTest::addRow("item %d at 32768", item) << item << "32768" << false;
            QTest::addRow("item %d at -32768", item) << item << "-32768" << true;
            QTest::addRow("item %d at -32769", item) << item << "-32769" << false;
        }
        // The scale of the newer form: 0 (unset) to 8.
        const int options = kInfoOptions;
        QTest::newRow("scale 8") << options << Options("xReScale=8") << true;
        QTest::newRow("scale just over 8") << options << Options("xReScale=8.001") << false;
        QTest::newRow("scale 0") << options << Options("xReScale=0") << true;
        QTest::newRow("scale below 0") << options << Options("xReScale=-0.5") << false;
        QTest::newRow("line distance 100") << options << Options("LignesAntiJeuDistanc=100") << true;
        QTest::newRow("line distance 101") << options << Options("LignesAntiJeuDistanc=101") << false;
        QTest::newRow("line colour white") << options << Options("LignesColor=16777215") << true;
        QTest::newRow("line colour beyond white") << options << Options("LignesColor=16777216") << false;
        QTest::newRow("surface colour beyond white") << options << Options("SurfaceColor=16777216") << false;
        // The older form keeps its scale as the number of item 27.
        QTest::newRow("older form, scale 8") << options << "8" << true;
        QTest::newRow("older form, scale just over 8") << options << "8.01" << false;
    }
    void edgesOfEveryRange() {
        QFETCH(int, item);
        QFETCH(QString, value);
        QFETCH(bool, taken);
        Info info = Sound();
        QVERIFY(RinkInfoInRange(info));
        info[size_t(item)] = value;
        QCOMPARE(RinkInfoInRange(info), taken);
        QCOMPARE(RinkInfoOutOfRange(info).isEmpty(), taken);
        bool refused = false;
        try {
            RequireRinkInfoInRange(info);
        } catch (const RunTimeError& error) {
            refused = error.number() == 6;
        }
        QCOMPARE(refused, !taken);
    }

    // A record of the older form without a scale of its own (item 27 "0")
    // derives one from its box width over its layout width, taken as 2 when
    // smaller: within 8 it is taken.
    void derivedScaleOfTheOlderForm_data() {
        QTest::addColumn<QString>("boxWidth");
        QTest::addColumn<QString>("layoutWidth");
        QTest::addColumn<bool>("taken");
        QTest::newRow("16 over the smallest width, 2") << "16" << "2" << true;
        QTest::newRow("17 over 2") << "17" << "2" << false;
        QTest::newRow("16 over 1, taken as 2") << "16" << "1" << true;
        QTest::newRow("17 over 1, taken as 2") << "17" << "1" << false;
        QTest::newRow("16 over 0, taken as 2") << "16" << "0" << true;
        QTest::newRow("17 over 0, taken as 2") << "17" << "0" << false;
        QTest::newRow("24 over 3") << "24" << "3" << true;
        QTest::newRow("25 over 3") << "25" << "3" << false;
        QTest::newRow("4000 over 500") << "4000" << "500" << true;
        QTest::newRow("4000 over 499") << "4000" << "499" << false;
    }
    void derivedScaleOfTheOlderForm() {
        QFETCH(QString, boxWidth);
        QFETCH(QString, layoutWidth);
        QFETCH(bool, taken);
        Info info = Sound();
        info[kInfoOptions] = "0";
        info[kInfoBoxWidth] = boxWidth;
        info[kInfoRescaleWidth] = layoutWidth;
        QVERIFY(RinkInfoOutOfRange(info).isEmpty());  // every number in its range
        QCOMPARE(RinkInfoInRange(info), taken);
    }
};

QTEST_GUILESS_MAIN(TestRinkInfoRanges)
#include "test_rink_info_ranges.moc"
