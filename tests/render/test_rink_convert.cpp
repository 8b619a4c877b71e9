// Carrying a drawing to another surface, rescaling it, and the rink defaults.
#include "model/number_text.h"
#include "render/rink_convert.h"
#include "render/rink_info.h"
#include "test_support.h"

#include "model/preference_store.h"

#include <QtTest>

using namespace pf;
using namespace pf::cols;

namespace {

// Points go in from column kLinePoints as x, y pairs, so xy needs an even count of values, and
// kPointEnd closes them. Digest steps two columns at a time until it meets that mark; without it
// the loop would run on past the points.
void SetLine(SlotDrawing& d, int n, int type, const QList<int>& xy) {
    d.lines[n][kLineType] = int16_t(type);
    int col = kLinePoints;
    for (int v : xy) d.lines[n][col++] = int16_t(v);
    d.lines[n][col] = kPointEnd;
}

// Y is fixed at 96 because the digests compare x only; the rescale test does read it and expects
// 96 * 2 = 192. Top, bottom and text number are left alone, so a text object needs its kObjTextNo
// set separately.
void SetObject(SlotDrawing& d, int n, int type, int x, int left, int right, int angle = 0) {
    d.objects[n][kObjType] = int16_t(type);
    d.objects[n][kObjX] = int16_t(x);
    d.objects[n][kObjY] = 96;
    d.objects[n][kObjLeft] = int16_t(left);
    d.objects[n][kObjRight] = int16_t(right);
    d.objects[n][kObjAngle] = int16_t(angle);
}

// A drawing that straddles the cuts of the half surfaces.
SlotDrawing Fixture() {
    SlotDrawing d;
    SetLine(d, 1, 1, {100, 50, 180, 60});
    SetLine(d, 2, 2, {150, 50, 171, 60});
    d.lines[3][kLineType] = 51;
    d.freeLinePoints[3] = "100,5,180,5,";
    d.lines[4][kLineType] = 52;
    d.freeLinePoints[4] = "100,5,171,5,";
    SetLine(d, 5, 3, {216, 40, 300, 40});
    SetObject(d, 1, 12, 24, 24, 38);
    SetObject(d, 2, 13, 369, 369, 383, 270);
    SetObject(d, 3, 1, 172, 165, 179);
    SetObject(d, 4, 3, 171, 164, 178);
    SetObject(d, 5, 11, 215, 215, 260);
    SetObject(d, 6, 7, 214, 207, 221);
    SetObject(d, 7, 12, 50, 50, 64, 90);
    d.objectTexts[1] = {"Arial", "Breakout", ""};
    d.objects[5][kObjTextNo] = 1;
    d.rinkInfo[kRiLeftGoalX] = "24";
    d.rinkInfo[kRiRightGoalX] = "369";
    d.rinkInfo[kRiLogoState] = "1";
    d.rinkInfo[kRiLogoX] = "200";
    d.rinkInfo[kRiOptions] = "SmallRink=0/xReScale=1/";
    return d;
}

// Lines as type:x values (free-hand: the point text), objects as
// type@X[left-right] with the angle of goals, then the logo's x.
QString Digest(SlotDrawing& d) {
    QStringList parts;
    for (int n = 1; n <= 5; ++n) {
        const LineRow& l = d.lines[n];
        if (l[kLineType] == 0) { parts << "0"; continue; }
        if (l[kLineType] >= 50) { parts << d.freeLinePoints[n]; continue; }
        QStringList xs;
        for (int c = kLinePoints; l[c] != kPointEnd; c += 2) xs << QString::number(l[c]);
        parts << QString::number(l[kLineType]) + ":" + xs.join(',');
    }
    for (int n = 1; n <= 7; ++n) {
        const ObjectRecord& o = d.objects[n];
        if (o[kObjType] == 0) { parts << "0"; continue; }
        QString s = QString("%1@%2[%3-%4]").arg(o[kObjType]).arg(o[kObjX]).arg(o[kObjLeft]).arg(o[kObjRight]);
        if (o[kObjType] >= 12 && o[kObjType] <= 15) s += QString("a%1").arg(o[kObjAngle]);
        parts << s;
    }
    parts << "logo" + QString::number(ReadNumber(d.rinkInfo[kRiLogoX]));
    return parts.join(' ');
}

// The digest of Fixture as built, for conversions that must leave every x, box, goal angle and the
// logo where they were.
const char* kUnchanged =
    "1:100,180 2:150,171 100,5,180,5, 100,5,171,5, 3:216,300 12@24[24-38]a0 13@369[369-383]a270 "
    "1@172[165-179] 3@171[164-178] 11@215[215-260] 7@214[207-221] 12@50[50-64]a90 logo200";

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class TestRinkConvert : public QObject {
    Q_OBJECT
private slots:
    void convertsBetweenSurfaces_data();
    void convertsBetweenSurfaces();
    void droppedTextFreesItsRecord();
    void rescaleScalesKnownKinds();
    void rescaleMovesLogoOnlyWhenAsked();
    void rinkDefaultsRepairOlderSizes_data();
    void rinkDefaultsRepairOlderSizes();
    void rinkDefaultsApplyPreferences();
    void rinkLogoGoesToTheMiddle();
};

void TestRinkConvert::convertsBetweenSurfaces_data() {
    QTest::addColumn<int>("oldCode");
    QTest::addColumn<int>("newCode");
    QTest::addColumn<QString>("digest");
    QTest::newRow("54 and 4 are the same surface") << 54 << 4 << QString(kUnchanged);
    QTest::newRow("0 and 50 are the same surface") << 0 << 50 << QString(kUnchanged);
    // The left half has the same origin as the full surface, so nothing has to shift here.
    QTest::newRow("left half to full changes nothing") << 6 << 0 << QString(kUnchanged);
    QTest::newRow("small to full changes nothing") << 1 << 3 << QString(kUnchanged);
    QTest::newRow("full to right half")
        << 0 << 4
        << "1:-71,9 0 -71,5,9,5, 0 3:45,129 0 13@198[198-212]a270 1@1[-6-8] 0 11@44[44-89] "
           "7@43[36-50] 0 logo29";
    QTest::newRow("full to left half")
        << 2 << 57
        << "1:100,180 2:150,171 100,5,180,5, 100,5,171,5, 0 12@24[24-38]a0 0 1@172[165-179] "
           "3@171[164-178] 0 7@214[207-221] 12@50[50-64]a90 logo200";
    // The shift back is 172, not the 171 used in the other direction: 100 becomes 272 and the logo
    // goes from 200 to 372. Nothing is dropped, since the full surface has room for both halves.
    QTest::newRow("right half to full")
        << 5 << 0
        << "1:272,352 2:322,343 272,5,352,5, 272,5,343,5, 3:388,472 12@196[196-210]a0 "
           "13@541[541-555]a270 1@344[337-351] 3@343[336-350] 11@387[387-432] 7@386[379-393] "
           "12@222[222-236]a90 logo372";
    // Points and boxes mirror as 403 - x, with left and right changing places: 215 to 260 becomes
    // 143 to 188. A goal's own x mirrors as 393 - x, so 24 becomes 369. The goal at angle 0 turns
    // from type 12 into 13 and keeps its angle; the turned ones keep their type and take 180 -
    // angle, so 270 becomes -90. The logo subtracts its width too: 403 - 200 - 40 = 163.
    QTest::newRow("right half mirrored to left half")
        << 4 << 6
        << "1:303,223 2:253,232 303,5,223,5, 303,5,232,5, 3:187,103 13@369[365-379]a0 "
           "13@24[20-34]a-90 1@231[224-238] 3@232[225-239] 11@188[143-188] 7@189[182-196] "
           "12@343[339-353]a90 logo163";
}

void TestRinkConvert::convertsBetweenSurfaces() {
    QFETCH(int, oldCode);
    QFETCH(int, newCode);
    QFETCH(QString, digest);
    SlotDrawing d = Fixture();
    // The record is copied first, so the old information handed over cannot change while the
    // drawing itself is being converted.
    const auto oldInfo = d.rinkInfo;
    ConvertRinkInfo(d.View(), int16_t(oldCode), int16_t(newCode), oldInfo.data(), 1.0f, 1.0f,
                    [](int16_t& w, int16_t& h) { w = 40; h = 20; });
    QCOMPARE(Digest(d), digest);
}

void TestRinkConvert::droppedTextFreesItsRecord() {
    SlotDrawing d = Fixture();
    const auto oldInfo = d.rinkInfo;
    // Going from full to left half drops text object 5 at x 215. Object 5 was the only one naming
    // text record 1, so that record must be emptied along with it.
    ConvertRinkInfo(d.View(), 0, 6, oldInfo.data(), 1.0f, 1.0f, {});
    QCOMPARE(d.objects[5][kObjType], int16_t(0));
    QVERIFY(d.objectTexts[1][0].isEmpty());
    QVERIFY(d.objectTexts[1][1].isEmpty());
    // A record another text object still names is kept.
    SlotDrawing shared = Fixture();
    // Object 8 at x 20 survives the cut and names the same record, so dropping object 5 must not
    // clear the text.
    SetObject(shared, 8, 11, 20, 20, 60);
    shared.objects[8][kObjTextNo] = 1;
    const auto sharedInfo = shared.rinkInfo;
    ConvertRinkInfo(shared.View(), 0, 6, sharedInfo.data(), 1.0f, 1.0f, {});
    QCOMPARE(shared.objectTexts[1][1], QString("Breakout"));
}

void TestRinkConvert::rescaleScalesKnownKinds() {
    SlotDrawing d;
    SetLine(d, 1, 8, {10, 10, 30, 11});  // a zone: its points are scaled
    d.lines[1][11] = kPointEnd;
    d.lines[1][12] = 0;
    // Column 13 is an x column, counting in pairs from column 7, so this value takes the
    // horizontal factor.
    d.lines[1][13] = 5;  // a leftover pair after the end mark is scaled too
    d.lines[1][14] = 7;
    SetLine(d, 2, 55, {10, 10, 20, 20});
    d.lines[3][kLineType] = 54;
    d.freeLinePoints[3] = "10,10,15,11,";
    SetObject(d, 1, 4, 101, 98, 104);
    // X is scaled by 1.5 and y by 2, which differ so that swapped factors would show.
    RescaleRinkStuff(d.View(), 1.5f, 2.0f, RescaleAlso{}, 1.0f, {});
    QCOMPARE(d.lines[1][7], int16_t(15));
    QCOMPARE(d.lines[1][8], int16_t(20));
    QCOMPARE(d.lines[1][9], int16_t(45));
    QCOMPARE(d.lines[1][10], int16_t(22));
    QCOMPARE(d.lines[1][11], kPointEnd);
    QCOMPARE(d.lines[1][13], int16_t(8));  // 5 * 1.5 = 7.5 rounds to even
    QCOMPARE(d.lines[2][7], int16_t(10));  // type 55 is left alone
    // Free-hand points are kept as text and keep their fraction: 15 * 1.5 stays 22.5, where a
    // numbered column would be rounded.
    QCOMPARE(d.freeLinePoints[3], QString("15,20,22.5,22,"));
    QCOMPARE(d.objects[1][kObjX], int16_t(152));  // 151.5 to even
    QCOMPARE(d.objects[1][kObjLeft], int16_t(147));
    QCOMPARE(d.objects[1][kObjY], int16_t(192));
}

void TestRinkConvert::rescaleMovesLogoOnlyWhenAsked() {
    SlotDrawing d;
    d.rinkInfo[kRiLogoState] = "1";
    d.rinkInfo[kRiLogoX] = "100";
    d.rinkInfo[kRiLogoY] = "50";
    d.rinkInfo[kRiLeftGoalX] = "24";
    const LogoSizeFn logo = [](int16_t& w, int16_t& h) { w = 40; h = 20; };
    // Without the goals and logo flags both stay put, so the next call still starts from 100 and
    // 24.
    RescaleRinkStuff(d.View(), 2.0f, 2.0f, RescaleAlso{}, 1.0f, logo);
    QCOMPARE(ReadNumber(d.rinkInfo[kRiLogoX]), 100.0);
    QCOMPARE(ReadNumber(d.rinkInfo[kRiLeftGoalX]), 24.0);
    RescaleRinkStuff(d.View(), 2.0f, 2.0f, RescaleAlso{.goals = true, .logo = true}, 1.0f, logo);
    QCOMPARE(ReadNumber(d.rinkInfo[kRiLogoX]), 220.0);  // centre 120 * 2 less 20
    QCOMPARE(ReadNumber(d.rinkInfo[kRiLogoY]), 110.0);
    QCOMPARE(ReadNumber(d.rinkInfo[kRiLeftGoalX]), 48.0);
    // With logo state 0 even the logo flag moves nothing, and x stays at the 220 left by the call
    // before.
    d.rinkInfo[kRiLogoState] = "0";
    RescaleRinkStuff(d.View(), 2.0f, 2.0f, RescaleAlso{.logo = true}, 1.0f, logo);
    QCOMPARE(ReadNumber(d.rinkInfo[kRiLogoX]), 220.0);
}

void TestRinkConvert::rinkDefaultsRepairOlderSizes_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("newWidth");
    QTest::addColumn<QString>("newHeight");
    QTest::newRow("446 becomes 447") << "446" << "212" << "447" << "212";
    // The height is repaired together with a width of 401, and 209.4 shows that a fraction does
    // not prevent the match. The last row has a height of 209 too, but with width 500 it stays.
    QTest::newRow("401 by 209 becomes 401 by 212") << "401" << "209.4" << "401" << "212";
    QTest::newRow("other sizes stay") << "500" << "209" << "500" << "209";
}

void TestRinkConvert::rinkDefaultsRepairOlderSizes() {
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, newWidth);
    QFETCH(QString, newHeight);
    test::ScratchStores stores;
    SlotDrawing d;
    d.rinkInfo[kRiWidth] = width;
    d.rinkInfo[kRiHeight] = height;
    // The reference width starts at a value no row expects, so the check below proves that it was
    // rewritten to the repaired width.
    d.rinkInfo[kRiRefWidth] = "1";
    d.rinkInfo[kRiRefHeight] = "1";
    d.rinkInfo[kRiOptions] = "SmallRink=0/ShowBlue=1/xReScale=2/";
    SetObject(d, 3, 1, 50, 43, 57);
    // Both results start at 0, so the 2.0 expected below has to come from xReScale in the options
    // text. The same factor takes the object from 50 to 100.
    float rinkScale = 0, rescale = 0;
    ApplyRinkDefaults(d.View(), rinkScale, rescale, {});
    QCOMPARE(d.rinkInfo[kRiWidth], newWidth);
    QCOMPARE(d.rinkInfo[kRiHeight], newHeight);
    QCOMPARE(d.rinkInfo[kRiRefWidth], newWidth);
    QCOMPARE(rinkScale, 2.0f);
    QCOMPARE(d.objects[3][kObjX], int16_t(100));  // rescaled to the slot's own scale
}

void TestRinkConvert::rinkDefaultsApplyPreferences() {
    test::ScratchStores stores;
    SlotDrawing d;
    d.rinkInfo[kRiWidth] = d.rinkInfo[kRiRefWidth] = "447";
    d.rinkInfo[kRiHeight] = d.rinkInfo[kRiRefHeight] = "212";
    d.rinkInfo[kRiOptions] =
        "SmallRink=0/ShowBlue=1/ColorBack=1/RinkBandW=0/FullRightLeft=1/xReScale=1/";
    float rinkScale = 0, rescale = 0;
    ApplyRinkDefaults(d.View(), rinkScale, rescale, {});
    QCOMPARE(GetOneRinkInfo(d.rinkInfo.data(), "ColorBack="), QString("1"));  // untouched
    SaveOnePref("UseRinkDefaults", 1);
    // The preference is called ShowColorBack while the options key is ColorBack=, so the two names
    // must be matched up when defaults are applied.
    SaveOnePref("ShowColorBack", 0);
    ApplyRinkDefaults(d.View(), rinkScale, rescale, {});
    QCOMPARE(GetOneRinkInfo(d.rinkInfo.data(), "ColorBack="), QString("0"));
    // No preference was saved for this one; it still changes from 1 to 0, so a missing preference
    // overrides the stored option.
    QCOMPARE(GetOneRinkInfo(d.rinkInfo.data(), "ShowBlue="), QString("0"));
    // The key was absent and had to be appended, which leaves spaces around the number.
    // GetRinkInfo still reads it as 16777215 below.
    QCOMPARE(GetOneRinkInfo(d.rinkInfo.data(), "SurfaceColor="), QString(" 16777215 "));
    QCOMPARE(GetOneRinkInfo(d.rinkInfo.data(), "SmallRink="), QString("0"));  // never a preference
    SurfaceOptions o;
    GetRinkInfo(d.rinkInfo.data(), o);
    QCOMPARE(o.SurfaceColor, 16777215);
    QCOMPARE(o.PlayingSurface, int16_t(1));
}

void TestRinkConvert::rinkLogoGoesToTheMiddle() {
    SlotDrawing d, source;
    d.rinkInfo[kRiWidth] = "447";
    d.rinkInfo[kRiHeight] = "212";
    source.rinkInfo[kRiLogoState] = "2";
    source.rinkInfo[kRiLogoSecret] = "x";
    ApplyRinkLogo(d.View(), source.View());
    // The logo lands on half the rink's size, 447 / 2 = 223.5 and 212 / 2 = 106, each stored with
    // a leading space. State and secret come from the source drawing, while the size is the
    // target's own.
    QCOMPARE(d.rinkInfo[kRiLogoX], QString(" 223.5"));
    QCOMPARE(d.rinkInfo[kRiLogoY], QString(" 106"));
    QCOMPARE(d.rinkInfo[kRiLogoState], QString("2"));
    QCOMPARE(d.rinkInfo[kRiLogoSecret], QString("x"));
}

QTEST_MAIN(TestRinkConvert)
#include "test_rink_convert.moc"
