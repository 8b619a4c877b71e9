// The drill-open window kept open: which one is open, focus, refresh, close and
// the reopening at start-up from the preferences.
#include "model/preference_store.h"
#include "banks/drill_open_windows_standin.h"
#include "banks/open_drill_windows.h"
#include "core/work_area_state.h"
#include "test_support.h"

#include <QtTest>

using namespace pf;
using pf::DrillOpenWindowsStandIn;

class TestOpenDrillWindows : public QObject {
    Q_OBJECT
private slots:
    void init() {
        gOpenWinKind = 0;
        SetDrillOpenWindows(&windows_);
        windows_ = DrillOpenWindowsStandIn();
    }
    void cleanup() { SetDrillOpenWindows(nullptr); }
    void firstStartOpensCompactList();
    void reopens_data();
    void reopens();
    void openIsOpen_data();
    void openIsOpen();
    void focusOnlyForWindowNumbers();
    void updateAndCloseWithNoneOpen();
    void closeUnloadsTheOpenOne();

private:
    DrillOpenWindowsStandIn windows_;
};

void TestOpenDrillWindows::firstStartOpensCompactList() {
    test::ScratchStores stores;
    OpenWinOpened();
    QCOMPARE(windows_.calls, QStringList({"Show 4", "KeepOpen 4"}));
    int16_t v = -1;
    GetOnePref("OpenWinOpened", v, 99);
    QCOMPARE(v, int16_t(4));
    GetOnePref("OpenWinKeep", v, 99);
    QCOMPARE(v, int16_t(1));
    QCOMPARE(gOpenWinKind, int16_t(4));
}

void TestOpenDrillWindows::reopens_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("keep");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("1 kept") << 1 << 1 << QStringList{"Show 1", "KeepOpen 1"};
    QTest::newRow("3 not kept") << 3 << 0 << QStringList{"Show 3"};
    QTest::newRow("none") << 0 << 1 << QStringList{};
    QTest::newRow("5") << 5 << 1 << QStringList{};
    QTest::newRow("-1") << -1 << 1 << QStringList{};
}

void TestOpenDrillWindows::reopens() {
    QFETCH(int, window);
    QFETCH(int, keep);
    test::ScratchStores stores;
    SaveOnePref("OpenWinOpened", static_cast<int16_t>(window));
    SaveOnePref("OpenWinKeep", static_cast<int16_t>(keep));
    OpenWinOpened();
    QTEST(windows_.calls, "calls");
}

void TestOpenDrillWindows::openIsOpen_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("open");
    for (int k : {0, 1, 2, 3, 4}) QTest::addRow("%d", k) << k << k;
    QTest::newRow("5") << 5 << 0;
    QTest::newRow("-2") << -2 << 0;
}

void TestOpenDrillWindows::openIsOpen() {
    QFETCH(int, kind);
    gOpenWinKind = static_cast<int16_t>(kind);
    int16_t open = -1;
    OpenIsOpen(open);
    QTEST(int(open), "open");
}

void TestOpenDrillWindows::focusOnlyForWindowNumbers() {
    OpenWinFocus(0);
    OpenWinFocus(5);
    QVERIFY(windows_.calls.isEmpty());
    OpenWinFocus(2);
    QCOMPARE(windows_.calls, QStringList({"Focus 2"}));
}

void TestOpenDrillWindows::updateAndCloseWithNoneOpen() {
    UpdateOpenWin();
    CloseOpenWin();
    QVERIFY(windows_.calls.isEmpty());
}

void TestOpenDrillWindows::closeUnloadsTheOpenOne() {
    for (int16_t k = 1; k <= 4; ++k) {
        windows_.calls.clear();
        windows_.ShowModeless(k);
        UpdateOpenWin();
        CloseOpenWin();
        QCOMPARE(windows_.calls, QStringList({QString("Show %1").arg(k), QString("Refresh %1").arg(k),
                                              QString("Unload %1").arg(k)}));
        int16_t open = -1;
        OpenIsOpen(open);
        QCOMPARE(open, int16_t(0));
    }
}

QTEST_MAIN(TestOpenDrillWindows)
#include "test_open_drill_windows.moc"
