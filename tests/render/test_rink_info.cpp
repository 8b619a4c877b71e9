// The rink-information record: the options text, older drills, single items.
#include "render/rink_info.h"

#include <QtTest>

using namespace pf;
using namespace pf::cols;

namespace {
// What a drill without options text must turn into, key by key. The comparison is on the whole
// string, so the order of keys and the closing slash count as much as the values.
const QString kCurrentOlder =
    "SmallRink=0/ShowBlue=1/ColorBack=0/RinkBandW=0/FullRightLeft=1/xReScale=1/CntrCircOff=0/"
    "CenterLineOff=0/RingetteLineOn=0/RingetteFaceoff=0/RingetteGoalCreast=0/PlayingSurface=1/"
    "LignesAntiJeu=1/LignesAntiJeuDistanc=1/LignesColor=0/SurfaceColor=16777215/";
}

class TestRinkInfo : public QObject {
    Q_OBJECT
private slots:
    void readsOptionsText_data();
    void readsOptionsText();
    void olderDrillBecomesOptionsTextInKeyOrder();
    void olderDrillWithRescaleNumber();
    void olderDrillSurfaceCodes_data();
    void olderDrillSurfaceCodes();
    void oneItemReadAndWrite_data();
    void oneItemReadAndWrite();
    void rinkColor_data();
    void rinkColor();
    void roundTripKeepsValues();
};

void TestRinkInfo::readsOptionsText_data() {
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    const QString full = "SmallRink=0/ShowBlue=10/ColorBack=1/RinkBandW=1/FullRightLeft=2/"
                         "xReScale=1.25/PlayingSurface=0/LignesAntiJeuDistanc=35/"
                         "LignesColor=255/SurfaceColor=65280/";
    // ShowBlue=10 gives 1 because a flag takes just the character after the equals sign; the
    // rescale, distance and colour are read up to the slash instead.
    QTest::newRow("first character only") << full << "ShowBlue" << 1.0;
    QTest::newRow("rescale up to slash") << full << "xReScale" << 1.25;
    QTest::newRow("playing surface 0 reads 1") << full << "PlayingSurface" << 1.0;
    QTest::newRow("distance up to slash") << full << "LignesAntiJeuDistanc" << 35.0;
    QTest::newRow("surface colour") << full << "SurfaceColor" << 65280.0;
    QTest::newRow("half rink") << full << "FullRightLeft" << 2.0;
    const QString sparse = "ColorBack=0/ShowBlue=1/";
    // A missing key does not simply read 0: SmallRink gives 1, the distance 20 and the surface
    // colour white, while FullRightLeft does give 0.
    QTest::newRow("no SmallRink is small") << sparse << "SmallRink" << 1.0;
    QTest::newRow("no FullRightLeft reads 0") << sparse << "FullRightLeft" << 0.0;
    QTest::newRow("no distance reads 20") << sparse << "LignesAntiJeuDistanc" << 20.0;
    QTest::newRow("no surface colour is white") << sparse << "SurfaceColor" << 16777215.0;
    // A value read up to the slash needs that slash; without it 2.5 is ignored and 1 is used.
    QTest::newRow("unclosed rescale reads 1") << "SmallRink=0/xReScale=2.5" << "xReScale" << 1.0;
    // Sixty sevens make about 7.8e59, which a double can hold but a float, ending near 3.4e38,
    // cannot. The reader falls back to 1 rather than an infinite scale.
    QTest::newRow("rescale beyond single precision reads 1")
        << "SmallRink=0/xReScale=" + QString(60, '7') + "/" << "xReScale" << 1.0;
}

void TestRinkInfo::readsOptionsText() {
    QFETCH(QString, options);
    QFETCH(QString, field);
    QFETCH(double, value);
    std::array<QString, kRinkInfoColumns> ri;
    ri[kRiOptions] = options;
    SurfaceOptions o;
    GetRinkInfo(ri.data(), o);
    // A name that is not in this map would yield 0 without any error, so a new row's field has to
    // be added here too. Values are compared as doubles, so a rescale row needs a number that a
    // float holds exactly, such as 1.25.
    const QMap<QString, double> fields{{"ShowBlue", o.ShowBlue},
                                       {"xReScale", o.xReScale},
                                       {"PlayingSurface", o.PlayingSurface},
                                       {"LignesAntiJeuDistanc", o.LignesAntiJeuDistanc},
                                       {"SurfaceColor", o.SurfaceColor},
                                       {"FullRightLeft", o.FullRightLeft},
                                       {"SmallRink", o.SmallRink}};
    QCOMPARE(fields.value(field), value);
}

void TestRinkInfo::olderDrillBecomesOptionsTextInKeyOrder() {
    SlotDrawing d;
    d.rinkInfo[kRiWidth] = "447";
    d.rinkInfo[kRiRefWidth] = "447";
    d.rinkInfo[kRiPicture] = "RinkColor.bmp";
    // The options column stays empty, which makes this an older drill: code 0 gives the full, not
    // small surface, the colour picture gives RinkBandW=0, and equal widths give a rescale of 1.
    d.rinkInfo[kRiSurfaceCode] = "0";
    d.lines[3][kLineType] = 7;
    d.lines[3][kLineEnd] = 2;
    d.lines[4][kLineType] = 1;
    d.lines[4][kLineEnd] = 2;
    InitRinkInfo(d.View());
    QCOMPARE(d.rinkInfo[kRiOptions], kCurrentOlder);
    QCOMPARE(d.lines[3][kLineEnd], int16_t(0));  // curves lose their end symbol
    QCOMPARE(d.lines[4][kLineEnd], int16_t(2));
}

void TestRinkInfo::olderDrillWithRescaleNumber() {
    std::array<QString, kRinkInfoColumns> ri;
    // A bare number in the options column is the rescale itself. Both widths are left empty, so
    // 1.25 cannot have come from dividing them; the remaining settings still come from the surface
    // code and picture.
    ri[kRiOptions] = "1.25";
    ri[kRiSurfaceCode] = "54";
    ri[kRiPicture] = "RinkBW.bmp";
    SurfaceOptions o;
    GetRinkInfo(ri.data(), o);
    QCOMPARE(o.xReScale, 1.25f);
    QCOMPARE(o.ShowBlue, int16_t(0));
    QCOMPARE(o.FullRightLeft, int16_t(2));
    QCOMPARE(o.RinkBandW, int16_t(1));
}

void TestRinkInfo::olderDrillSurfaceCodes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("refWidth");
    QTest::addColumn<int>("small");
    QTest::addColumn<int>("fullRightLeft");
    QTest::addColumn<float>("rescale");
    // In the fullRightLeft column 1 stands for the full surface, 2 for the right half and 3 for
    // the left half.
    QTest::newRow("small surface") << "1" << "447" << "447" << 1 << 1 << 1.0f;
    QTest::newRow("left half") << "7" << "447" << "447" << 0 << 3 << 1.0f;
    QTest::newRow("50 is full") << "50" << "447" << "447" << 0 << 1 << 1.0f;
    // With no number in the options, the rescale is width over reference width: 894 / 447 = 2.
    QTest::newRow("grown box") << "0" << "894" << "447" << 0 << 1 << 2.0f;
    // Replacing a reference of 0 by 2 avoids a division by zero and gives 10 / 2 = 5.
    QTest::newRow("reference 0 taken as 2") << "0" << "10" << "0" << 0 << 1 << 5.0f;
}

void TestRinkInfo::olderDrillSurfaceCodes() {
    QFETCH(QString, code);
    QFETCH(QString, width);
    QFETCH(QString, refWidth);
    QFETCH(int, small);
    QFETCH(int, fullRightLeft);
    QFETCH(float, rescale);
    std::array<QString, kRinkInfoColumns> ri;
    ri[kRiSurfaceCode] = code;
    ri[kRiWidth] = width;
    ri[kRiRefWidth] = refWidth;
    SurfaceOptions o;
    GetRinkInfo(ri.data(), o);
    QCOMPARE(int(o.SmallRink), small);
    QCOMPARE(int(o.FullRightLeft), fullRightLeft);
    QCOMPARE(o.xReScale, rescale);
}

void TestRinkInfo::oneItemReadAndWrite_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("readBack");
    // The text between the key and the next slash is replaced, whatever its length, and the keys
    // on both sides stay where they were.
    QTest::newRow("replace keeps the rest") << "SmallRink=0/xReScale=1/ShowBlue=1/" << "xReScale="
                                            << "1.5" << "SmallRink=0/xReScale=1.5/ShowBlue=1/" << "1.5";
    // With no slash after the key, writing replaces everything to the end and adds no slash.
    // Reading needs the slash, so the value just written comes back empty.
    QTest::newRow("unclosed key") << "SmallRink=0/xReScale=1" << "xReScale=" << "2"
                                  << "SmallRink=0/xReScale=2" << "";
    // A new key is appended between spaced slashes. The read takes everything up to the slash,
    // including the space, hence "0 " and not "0".
    QTest::newRow("absent key appended") << "SmallRink=0/" << "ShowBlue=" << "0"
                                         << "SmallRink=0/ / ShowBlue=0 / " << "0 ";
}

void TestRinkInfo::oneItemReadAndWrite() {
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, after);
    QFETCH(QString, readBack);
    std::array<QString, kRinkInfoColumns> ri;
    ri[kRiOptions] = before;
    PutOneRinkInfo(ri.data(), key, value);
    QCOMPARE(ri[kRiOptions], after);
    QCOMPARE(GetOneRinkInfo(ri.data(), key), readBack);
}

void TestRinkInfo::rinkColor_data() {
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("flag");
    // The full options text wins over a colour picture and an even code.
    QTest::newRow("options say black and white") << "SmallRink=0/RinkBandW=1/ShowBlue=1/" << "RinkColor.bmp" << "0" << 1;
    // Here the options and the odd code 1 both point to black and white, yet the colour picture
    // gives 0, so it outranks the code as well.
    QTest::newRow("short options: picture decides") << "RinkBandW=1/" << "RinkColor2.bmp" << "1" << 0;
    QTest::newRow("bw picture") << "" << "RinkBW2.bmp" << "0" << 1;
    // With no options and a picture name that settles nothing, the parity of the surface code
    // decides: 3 is odd and gives 1, while 2 in the next row gives 0.
    QTest::newRow("other picture, odd code") << "" << "Other.bmp" << "3" << 1;
    QTest::newRow("other picture, even code") << "" << "" << "2" << 0;
}

void TestRinkInfo::rinkColor() {
    QFETCH(QString, options);
    QFETCH(QString, picture);
    QFETCH(QString, code);
    QFETCH(int, flag);
    std::array<QString, kRinkInfoColumns> ri;
    ri[kRiOptions] = options;
    ri[kRiPicture] = picture;
    ri[kRiSurfaceCode] = code;
    QCOMPARE(int(GetRinkColor(ri.data())), flag);
}

void TestRinkInfo::roundTripKeepsValues() {
    std::array<QString, kRinkInfoColumns> ri;
    SurfaceOptions o;
    o.SmallRink = 1;
    o.xReScale = 1.3f;
    // The values 3, 25 and 0x123456 differ from the 0, 20 and white that missing keys give, so
    // they return only if they were really written and read.
    o.FullRightLeft = 3;
    o.LignesAntiJeuDistanc = 25;
    o.SurfaceColor = 0x123456;
    PutRinkInfo(ri.data(), o);
    SurfaceOptions back;
    GetRinkInfo(ri.data(), back);
    QCOMPARE(back.SmallRink, int16_t(1));
    QCOMPARE(back.xReScale, 1.3f);
    QCOMPARE(back.FullRightLeft, int16_t(3));
    QCOMPARE(back.LignesAntiJeuDistanc, int16_t(25));
    QCOMPARE(back.SurfaceColor, 0x123456);
    // 1.3 has no exact float form, and widening it to a double would show digits like 1.29999995.
    // The text must keep the short form.
    QCOMPARE(GetOneRinkInfo(ri.data(), "xReScale="), QString("1.3"));
}

QTEST_MAIN(TestRinkInfo)
#include "test_rink_info.moc"
