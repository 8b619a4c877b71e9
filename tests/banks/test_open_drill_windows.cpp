// The drill-open window kept open: which one is open, focus, refresh, close and
// the reopening at start-up from the preferences.
#include "model/preference_store.h"
#include "banks/open_drill_windows.h"
#include "workarea/work_area_state.h"
#include "test_support.h"

#include <QtTest>

using namespace pf;

namespace {

// The four windows as a recording fake: showing one makes it the open window,
// unloading it returns to none.
class RecordedDrillOpenWindows : public DrillOpenWindows {
public:
    void ShowModeless(int16_t kind) override {
        calls << QString("Show %1").arg(kind);
        gOpenWinKind = kind;
    }
    void GiveFocus(int16_t kind) override { calls << QString("Focus %1").arg(kind); }
    void RefreshList(int16_t kind) override { calls << QString("Refresh %1").arg(kind); }
    void Unload(int16_t kind) override {
        calls << QString("Unload %1").arg(kind);
        keepOpen[kind] = false;
        // Clears the global only when the unloaded window is the open one, so unloading another
        // kind would leave the open one recorded.
        if (gOpenWinKind == kind) gOpenWinKind = 0;
    }
    void TickKeepOpen(int16_t kind) override {
        calls << QString("KeepOpen %1").arg(kind);
        keepOpen[kind] = true;
    }
    // Reports no state and leaves the three output arguments untouched.
    bool WindowState(int16_t, float&, float&, int16_t&) override { return false; }

    // One entry per call, in order, as a verb and the window number. The tests compare the whole
    // list, so an extra, missing or reordered call fails them too.
    QStringList calls;
    bool keepOpen[5] = {};
};

}  // namespace

class TestOpenDrillWindows : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row. The assignment replaces the
    // fake's contents but not its address, so the pointer registered just before stays valid.
    void init() {
        gOpenWinKind = 0;
        SetDrillOpenWindows(&windows_);
        windows_ = RecordedDrillOpenWindows();
    }
    // Takes the pointer back before the fake, a member of this object, is destroyed.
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
    RecordedDrillOpenWindows windows_;
};

// No preference is saved before the call, so window 4 and its tick come from the defaults, and
// both must then be found in the store.
void TestOpenDrillWindows::firstStartOpensCompactList() {
    test::ScratchStores stores;
    OpenWinOpened();
    QCOMPARE(windows_.calls, QStringList({"Show 4", "KeepOpen 4"}));
    // Neither -1 nor the default 99 is an expected value, so a preference left unwritten cannot
    // pass.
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
    // Keep is 1 in these last three rows, yet no call is expected: a number outside 1 to 4 shows
    // nothing and ticks nothing.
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
    // Starts at -1 so that the rows expecting 0 fail if the call writes nothing.
    int16_t open = -1;
    OpenIsOpen(open);
    QTEST(int(open), "open");
}

void TestOpenDrillWindows::focusOnlyForWindowNumbers() {
    OpenWinFocus(0);
    OpenWinFocus(5);
    QVERIFY(windows_.calls.isEmpty());
    OpenWinFocus(2);
    // The list holds this one entry, so the calls with 0 and 5 left no trace.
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
        // Called on the fake directly to set gOpenWinKind to k, which the next two calls go by.
        // Unload sets it back to 0, so each round starts with none open.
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
