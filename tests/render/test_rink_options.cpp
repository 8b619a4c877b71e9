// The options text of a slot's rink information.
#include "core/run_time_error.h"
#include "render/rink_options.h"

#include <QtTest>

using namespace pf;

// Checks both directions between a RinkOptions record and its text of key=value/ items:
// ReadRinkOptionsText fills a record and reports whether it took the text, and RinkOptionsText
// writes one out. The cases either compare single fields after a read or write a record, read it
// back and compare the two with ==. The last case goes through PutRinkInfo and GetRinkInfo, which
// reach their store through the two callbacks given to SetRinkInfoLink.
class TestRinkOptions : public QObject {
    Q_OBJECT
private slots:
    void missingKeysTakeTheirDefaults() {
        RinkOptions o;
        // Differs from the default beforehand, so the 1 compared below shows that a key left out
        // of the text is reset and does not keep its old value.
        o.ShowBlue = 0;
        QVERIFY(ReadRinkOptionsText("RinkBandW=1/ColorBack=1/", o));
        QCOMPARE(o.RinkBandW, int16_t(1));
        QCOMPARE(o.ColorBack, int16_t(1));
        QCOMPARE(o.SmallRink, int16_t(1));
        QCOMPARE(o.ShowBlue, int16_t(1));
        QCOMPARE(o.FullRightLeft, int16_t(0));
        QCOMPARE(o.xReScale, 1.0f);
        QCOMPARE(o.PlayingSurface, int16_t(1));
        QCOMPARE(o.LignesAntiJeuDistanc, int16_t(20));
        QCOMPARE(o.SurfaceColor, 0xFFFFFF);
    }

    void writtenTextReadsBack() {
        RinkOptions o;
        o.SmallRink = 0;
        o.FullRightLeft = 2;
        o.xReScale = 1.35f;
        o.PlayingSurface = 2;
        o.LignesAntiJeu = 1;
        o.LignesAntiJeuDistanc = 44;
        o.LignesColor = 0x00AA00;
        o.SurfaceColor = 0xF7F7F7;
        o.CntrCircOff = 2;
        const QString text = RinkOptionsText(o);
        QVERIFY(text.startsWith("SmallRink=0/ShowBlue=1/ColorBack=0/RinkBandW=0/FullRightLeft=2/xReScale=1.35/"));
        // Colours are written in decimal: 0x00AA00 is 43520 and 0xF7F7F7 is 16250871.
        QVERIFY(text.endsWith("LignesAntiJeu=1/LignesAntiJeuDistanc=44/LignesColor=43520/SurfaceColor=16250871/"));
        RinkOptions back;
        QVERIFY(ReadRinkOptionsText(text, back));
        QVERIFY(back == o);
    }

    void scaleBeyondSinglePrecisionIsTheDefault() {
        RinkOptions o;
        // Sixty sevens make about 7.8e59, while a float ends near 3.4e38.
        QVERIFY(ReadRinkOptionsText("SmallRink=0/xReScale=" + QString(60, '7') + "/ShowBlue=1/", o));
        QCOMPARE(o.xReScale, 1.0f);
        RinkOptions back;
        QVERIFY(ReadRinkOptionsText(RinkOptionsText(o), back));
        QVERIFY(back == o);
    }

    void storedZeroSurfaceIsIceHockey() {
        RinkOptions o;
        QVERIFY(ReadRinkOptionsText("PlayingSurface=0/SmallRink=0/", o));
        QCOMPARE(o.PlayingSurface, int16_t(1));
    }

    void olderRecordsAreLeftToTheirReader_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << "3";
        QTest::newRow("short") << "ShowBlue=0/";
        QTest::newRow("empty") << "";
    }
    void olderRecordsAreLeftToTheirReader() {
        QFETCH(QString, text);
        RinkOptions o;
        o.ShowBlue = 0;
        QVERIFY(!ReadRinkOptionsText(text, o));
        // A refused text still resets the record: the 0 put into ShowBlue is gone.
        QVERIFY(o == RinkOptions{});
    }

    // A drill from elsewhere cannot push the anti-play lines off the layout.
    void antiPlayDistanceIsLimitedWhenRead_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("inside") << "36" << 36;
        QTest::newRow("dialog default 100") << "100" << 60;
        // The limit has to come before the narrowing to 16 bits. Narrowed first, 99999 would turn
        // into -31073 and end at 0, and -40000 would turn into 25536 and end at 60.
        QTest::newRow("beyond 16 bits") << "99999" << 60;
        QTest::newRow("negative") << "-40000" << 0;
        QTest::newRow("upper bound") << "60" << 60;
        QTest::newRow("fraction") << "20.5" << 20;
    }
    void antiPlayDistanceIsLimitedWhenRead() {
        QFETCH(QString, value);
        QFETCH(int, expected);
        RinkOptions o;
        QVERIFY(ReadRinkOptionsText("SmallRink=0/LignesAntiJeuDistanc=" + value + "/", o));
        QCOMPARE(int(o.LignesAntiJeuDistanc), expected);
    }

    void slotsThroughTheLink() {
        QHash<int, QString> store;
        // One hash stands for the slots, keyed slot * 100 + column, so column 27 of slot 33 is key
        // 3327.
        SetRinkInfoLink([&](int16_t slot, int16_t col) { return store.value(slot * 100 + col); },
                        [&](int16_t slot, int16_t col, const QString& t) { store[slot * 100 + col] = t; });
        RinkOptions o;
        o.RingetteLineOn = 1;
        PutRinkInfo(33, o);
        QCOMPARE(store.value(3327), RinkOptionsText(o));
        store[3303] = "512";
        RinkOptions back;
        GetRinkInfo(33, back);
        QCOMPARE(back.RingetteLineOn, int16_t(1));
        QCOMPARE(SurfaceSourceOfSlot(33).Box.Width, int16_t(512));
        // The callbacks hold a reference to the local store, so they must be gone before it is.
        SetRinkInfoLink({}, {});
    }
};

QTEST_MAIN(TestRinkOptions)
#include "test_rink_options.moc"
