// The record's procedures on the drill store's slots.
#include "model/drill_store.h"
#include "core/run_time_error.h"
#include "render/store_slots.h"

#include <QtTest>

using namespace pf;

// Calls the rink-information procedures with a bare slot number, so that they work on the global
// drill store, and checks what they change there and that a number outside the store raises an
// error.
class TestStoreSlots : public QObject {
    Q_OBJECT
private slots:
    void recordOfAStoreSlot() {
        CreateDrillStore();
        gRinkInfo[40][3] = "447";
        gRinkInfo[40][6] = "447";
        gRinkInfo[40][5] = "RinkBW.bmp";
        gLines[40][2][kLineType] = 7;
        gLines[40][2][kLineEndType] = 1;
        // Slot 40 has no options text yet; the call builds one, and here RinkBandW=1 goes with the
        // picture name RinkBW.bmp.
        InitRinkInfo(int16_t(40));
        QVERIFY(gRinkInfo[40][27].startsWith("SmallRink=0/ShowBlue=1/ColorBack=0/RinkBandW=1/"));
        QCOMPARE(gLines[40][2][kLineEndType], int16_t(0));
        QCOMPARE(GetRinkColor(int16_t(40)), int16_t(1));
        PutOneRinkInfo(int16_t(40), "xReScale=", "1.5");
        QCOMPARE(GetOneRinkInfo(int16_t(40), "xReScale="), QString("1.5"));
        QCOMPARE(gRinkInfo[39][27], QString());  // the neighbour slot is untouched
    }
    void slotOutsideTheStoreIsError9() {
        try {
            StoreSlot(122);
            // Reached only when StoreSlot returns normally.
            QFAIL("no error");
        } catch (const RunTimeError& e) {
            QCOMPARE(e.number(), 9);
        }
    }
};

QTEST_MAIN(TestStoreSlots)
#include "test_store_slots.moc"
