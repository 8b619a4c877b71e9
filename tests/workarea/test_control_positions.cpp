// Fixed places of the palette and panel controls, the tool variants, the
// toolbar chain and the toolbar boxes of the main window's set-up.
#include "workarea/control_positions.h"
#include "core/run_time_error.h"

#include <QtTest>
#include <set>

using namespace pf;
using enum pf::LayoutControl;

// The functions under test answer from their arguments and fixed tables, so there is no set-up and
// the tests can run in any order. Qt Test finds the private slots by name and takes the rows of a
// test from the slot with the same name ending in _data.
class TestControlPositions : public QObject {
    Q_OBJECT
private slots:
    void lineKindGrid_data();
    void lineKindGrid();
    void letterColumns_data();
    void letterColumns();
    void colourButtons_data();
    void colourButtons();
    void fixedPlaces_data();
    void fixedPlaces();
    void everyControlPlacedOnce();
    void linePlaces_data();
    void linePlaces();
    void toggles();
    void variants_data();
    void variants();
    void toolbarChain();
    void toolbarChainOverflow();
    void toolbarBoxes();
};

// Indices run along rows of three, with columns 38 apart from 369. Rows are 15 apart from 22:
// index 7 opens the third row at 22 + 2 * 15 = 52, and index 13 the fifth at 82.
void TestControlPositions::lineKindGrid_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("1") << 1 << 369 << 22;
    QTest::newRow("2") << 2 << 407 << 22;
    QTest::newRow("3") << 3 << 445 << 22;
    QTest::newRow("7 backward") << 7 << 369 << 52;
    QTest::newRow("13 fifth row") << 13 << 369 << 82;
    // The step of 15 would give 97 here, but the row sits at 98; the seventh row then follows 15
    // below it, at 113.
    QTest::newRow("16 sixth row is 98") << 16 << 369 << 98;
    QTest::newRow("21 curves") << 21 << 445 << 113;
    // The last index lies outside the grid, with a place of its own.
    QTest::newRow("22 highlighter") << 22 << 602 << 93;
}

void TestControlPositions::lineKindGrid() {
    QFETCH(int, index);
    const ControlPlace p = LineSelectPlace(static_cast<int16_t>(index));
    QTEST(p.left, "left");
    QTEST(p.top, "top");
}

// Three columns, 23 apart, of six rows, 16 apart: 1 to 6 on the left, 0 and then 7 to 11 in the
// middle, 12 to 17 on the right. Index 6 is thus at 32 + 5 * 16 = 112, and index 0 pushes 7 down
// to the second row at 48.
void TestControlPositions::letterColumns_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("1") << 1 << 716 << 32;
    QTest::newRow("6") << 6 << 716 << 112;
    QTest::newRow("0") << 0 << 739 << 32;
    QTest::newRow("7") << 7 << 739 << 48;
    QTest::newRow("11") << 11 << 739 << 112;
    QTest::newRow("12") << 12 << 762 << 32;
    QTest::newRow("17") << 17 << 762 << 112;
}

void TestControlPositions::letterColumns() {
    QFETCH(int, index);
    const ControlPlace p = LettrePlace(static_cast<int16_t>(index));
    QTEST(p.left, "left");
    QTEST(p.top, "top");
}

// Odd indices stand at 550 and even ones at 565, with rows 15 apart: 12 is the right button of the
// sixth row, at 39 + 5 * 15 = 114.
void TestControlPositions::colourButtons_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("1") << 1 << 550 << 39;
    QTest::newRow("2") << 2 << 565 << 39;
    QTest::newRow("3") << 3 << 550 << 54;
    QTest::newRow("12") << 12 << 565 << 114;
}

void TestControlPositions::colourButtons() {
    QFETCH(int, index);
    const ControlPlace p = ColorPickPlace(static_cast<int16_t>(index));
    QTEST(p.left, "left");
    QTEST(p.top, "top");
}

// An index of -1 goes with a control looked up without one. A width or height of -1 is what a
// place holds when it gives no such size; PractTitle has a width but no height.
void TestControlPositions::fixedPlaces_data() {
    QTest::addColumn<LayoutControl>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("PractSaveDrill") << PractSaveDrill << -1 << 570 << 75 << -1 << -1;
    QTest::newRow("NextSectLabel") << NextSectLabel << -1 << 445 << 91 << -1 << -1;
    QTest::newRow("Section 3") << Section << 3 << 310 << 95 << -1 << -1;
    QTest::newRow("PractTitle") << PractTitle << -1 << 35 << 45 << 200 << -1;
    QTest::newRow("MessageBox") << MessageBox << -1 << 10 << 25 << 250 << 90;
    QTest::newRow("Text1") << Text1 << -1 << 585 << 0 << 200 << 24;
    QTest::newRow("ModifyBox") << ModifyBox << -1 << 345 << 0 << 445 << 135;
    QTest::newRow("ModLabel in twips") << ModLabel << -1 << 30 << 30 << -1 << -1;
    QTest::newRow("LineEnd 4") << LineEnd << 4 << 488 << 110 << -1 << -1;
    QTest::newRow("Object 14") << Object << 14 << 599 << 42 << -1 << -1;
    QTest::newRow("Object 16 goal") << Object << 16 << 647 << 105 << -1 << -1;
    QTest::newRow("ImpSkip") << ImpSkip << -1 << 645 << 73 << -1 << -1;
    QTest::newRow("RinkLogoBut 0") << RinkLogoBut << 0 << 275 << 22 << -1 << -1;
}

void TestControlPositions::fixedPlaces() {
    QFETCH(LayoutControl, control);
    QFETCH(int, index);
    const ControlPlace p = FixedPlace(control, static_cast<int16_t>(index));
    // Shows that the lookup returned the entry asked for, not just one with the same numbers.
    QCOMPARE(p.control, control);
    QTEST(p.left, "left");
    QTEST(p.top, "top");
    QTEST(p.width, "width");
    QTEST(p.height, "height");
}

// The set refuses a pair of control and index it already holds, so a second entry for the same
// control fails the test and prints the control's number.
void TestControlPositions::everyControlPlacedOnce() {
    std::set<std::pair<LayoutControl, int>> seen;
    for (const ControlPlace& p : FixedControlPlaces())
        QVERIFY2(seen.insert({p.control, p.index}).second, qPrintable(QString::number(int(p.control))));
    // The counts fix the length of each group: LineSelect 1 to 22, 16 Object entries and Lettre 0
    // to 17, which makes 18.
    QCOMPARE(int(std::count_if(seen.begin(), seen.end(), [](auto& k) { return k.first == LineSelect; })), 22);
    QCOMPARE(int(std::count_if(seen.begin(), seen.end(), [](auto& k) { return k.first == Object; })), 16);
    QCOMPARE(int(std::count_if(seen.begin(), seen.end(), [](auto& k) { return k.first == Lettre; })), 18);
    QCOMPARE(int(FixedLinePlaces().size()), 15);
    // One past the last index must throw rather than return a place.
    QVERIFY_THROWS_EXCEPTION(RunTimeError, LineSelectPlace(23));
    // A control the fixed places do not list has no place to look up.
    QVERIFY_THROWS_EXCEPTION(RunTimeError, FixedPlace(BackSkateToggle));
}

// QLine compares its two ends in order, so a line listed from the other end fails. ObjLine 4 must
// run from 719 to 709, not from 709 to 719.
void TestControlPositions::linePlaces_data() {
    QTest::addColumn<LayoutControl>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QLine>("line");
    QTest::newRow("LineLines 0") << LineLines << 0 << QLine(469, 107, 474, 107);
    QTest::newRow("LineLines 5") << LineLines << 5 << QLine(482, 40, 482, 120);
    QTest::newRow("ObjLine 4, drawn leftwards") << ObjLine << 4 << QLine(719, 40, 709, 40);
    QTest::newRow("ObjLine 6, drawn upwards") << ObjLine << 6 << QLine(709, 119, 709, 40);
    QTest::newRow("Line3 between mode area and palette") << Line3 << -1 << QLine(270, 0, 270, 250);
}

void TestControlPositions::linePlaces() {
    QFETCH(LayoutControl, control);
    QFETCH(int, index);
    const auto& lines = FixedLinePlaces();
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const LinePlace& l) { return l.control == control && l.index == index; });
    // A failed check leaves the test here, before the end iterator would be read below.
    QVERIFY(found != lines.end());
    QTEST(QLine(found->x1, found->y1, found->x2, found->y2), "line");
}

void TestControlPositions::toggles() {
    // The right edge stays one pixel left of the partner, whatever the toggle's width.
    QCOMPARE(ToggleLeft(LineSelectPlace(7).left, 12), 356);
    // Index 10 opens a row of the grid, so its left edge is 369 again: 369 - 20 - 1 = 348.
    QCOMPARE(ToggleLeft(LineSelectPlace(10).left, 20), 348);
    // The same sum backwards puts the partner at 588 + 10 + 1 = 599.
    QCOMPARE(ToggleLeft(FixedPlace(Object, 4).left, 10), 588);
    // Each toggle goes with the first button of its row.
    const auto& partners = TogglePartners();
    // Checked first, because a shorter list must end the test before the entries are indexed.
    QCOMPARE(int(partners.size()), 3);
    QCOMPARE(partners[0].toggle, BackSkateToggle);
    // The index is widened to int so that both pairs have the same type, which QCOMPARE requires.
    QCOMPARE(std::pair(partners[0].partner.control, int(partners[0].partner.index)), std::pair(LineSelect, 7));
    QCOMPARE(partners[1].toggle, WithPuckToggle);
    QCOMPARE(std::pair(partners[1].partner.control, int(partners[1].partner.index)), std::pair(LineSelect, 10));
    QCOMPARE(partners[2].toggle, ConeTireToggle);
    QCOMPARE(std::pair(partners[2].partner.control, int(partners[2].partner.index)), std::pair(Object, 4));
}

// Preference 0 chooses the first set of pictures and any other value tried here, -1 included, the
// second. Language 1 gives French tips and the others English ones. The puck buttons have no tip
// column because their tips must be empty.
void TestControlPositions::variants_data() {
    QTest::addColumn<int>("pref");
    QTest::addColumn<int>("language");
    QTest::addColumn<QList<int>>("backPictures");
    QTest::addColumn<QString>("backTip2");
    QTest::addColumn<QList<int>>("puckPictures");
    QTest::addColumn<int>("conePicture");
    QTest::addColumn<QString>("coneTip");
    QTest::newRow("first French") << 0 << 1 << QList<int>{16, 17, 18} << QString::fromUtf8("Patin arrière - 2")
                                  << QList<int>{24, 25, 26} << 36 << QString::fromUtf8("Cône");
    QTest::newRow("second English") << 1 << 2 << QList<int>{19, 20, 21} << "Skate backwards with puck - 2"
                                    << QList<int>{27, 28, 29} << 37 << "Tire object";
    QTest::newRow("minus one, other language") << -1 << 3 << QList<int>{19, 20, 21}
                                               << "Skate backwards with puck - 2" << QList<int>{27, 28, 29}
                                               << 37 << "Tire object";
    // Differs from the first row in language alone: the picture numbers stay the same and just the
    // tips change.
    QTest::newRow("first English") << 0 << 2 << QList<int>{16, 17, 18} << "Skate backwards - 2"
                                   << QList<int>{24, 25, 26} << 36 << "Cone object";
}

void TestControlPositions::variants() {
    QFETCH(int, pref);
    QFETCH(int, language);
    QFETCH(QList<int>, backPictures);
    QFETCH(QList<int>, puckPictures);
    // Preference and language go to the back-skating and cone variants; the puck variant takes the
    // preference alone, having no tips to translate.
    const ToolVariant back = BackSkateVariant(static_cast<int16_t>(pref), static_cast<int16_t>(language));
    const ToolVariant puck = WithPuckVariant(static_cast<int16_t>(pref));
    const ToolVariant cone = ConeTireVariant(static_cast<int16_t>(pref), static_cast<int16_t>(language));
    // Back-skating and puck variants fill three buttons each; the cone variant is checked at entry
    // 0 only, after the loop.
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(int(back.pictures[k]), backPictures[k]);
        QCOMPARE(int(puck.pictures[k]), puckPictures[k]);
        QVERIFY(puck.toolTips[k].isEmpty());
    }
    // Entry 1 belongs to the second button, hence the tips ending in 2.
    QTEST(back.toolTips[1], "backTip2");
    // QTEST reads the column as the type of its first argument, so the picture number is cast to
    // the column's int.
    QTEST(int(cone.pictures[0]), "conePicture");
    QTEST(cone.toolTips[0], "coneTip");
}

// Each left edge is the one before plus a width and a gap. From 6795 the chain runs to 8345, 8975,
// 10110 and 10795, so a change to one link moves all that follow.
void TestControlPositions::toolbarChain() {
    const ToolbarChain c = ToolbarChainLefts(400, 23, 15, 1500, 1125, 675);
    QCOMPARE(c.databaseName, int16_t(6795));
    QCOMPARE(c.enBanque, int16_t(6795 + 1500 + 50));
    QCOMPARE(c.workAreaButBox, int16_t(c.enBanque + 510 + 120));
    QCOMPARE(c.drillSequenceBox, int16_t(c.workAreaButBox + 1125 + 10));
    QCOMPARE(c.seqOptions, int16_t(c.drillSequenceBox + 675 + 10));
    // A wider bank combo moves the rest of the chain by the same amount.
    const ToolbarChain wider = ToolbarChainLefts(400, 23, 15, 1600, 1125, 675);
    // The first link does not depend on the combo's width, so it stays where it was.
    QCOMPARE(wider.databaseName, c.databaseName);
    QCOMPARE(wider.seqOptions - c.seqOptions, 100);
}

// 2500 * 15 is 37500, more than the 32767 a 16-bit value can hold, so the call must throw instead
// of wrapping to a negative position.
void TestControlPositions::toolbarChainOverflow() {
    QVERIFY_THROWS_EXCEPTION(RunTimeError, ToolbarChainLefts(2500, 23, 15, 1500, 1125, 675));
    // The macro above checks the exception's type only; the call is made again to read its number.
    try {
        ToolbarChainLefts(2500, 23, 15, 1500, 1125, 675);
    } catch (const RunTimeError& e) {
        QCOMPARE(e.number(), 6);
    }
}

// The expected 1125 and 675 are 75 and 45 pixels at 15 twips each, the same widths the chain tests
// pass in.
void TestControlPositions::toolbarBoxes() {
    QCOMPARE(PixelsToTwips(kWorkAreaButBoxPixels, 15), int16_t(1125));
    QCOMPARE(PixelsToTwips(kDrillSequenceBoxPixels, 15), int16_t(675));
    // 437 is the smallest factor that overflows here: 75 * 437 = 32775 passes 32767, while 75 *
    // 436 = 32700 would still fit.
    QVERIFY_THROWS_EXCEPTION(RunTimeError, PixelsToTwips(kWorkAreaButBoxPixels, 437));
    const auto lefts = WorkImgLefts();
    // Entries 1 to 5 are 14 apart, from 1 to 1 + 4 * 14 = 57; entry 0 is not compared.
    QCOMPARE(QList<int>({lefts[1], lefts[2], lefts[3], lefts[4], lefts[5]}), QList<int>({1, 15, 29, 43, 57}));
    QCOMPARE(WorkAreaCaption(1), QString("Aire de travail"));
    QCOMPARE(WorkAreaCaption(2), QString("Work areas"));
    // A language other than 1 or 2 gives an empty caption, unlike the tool tips, which turn to
    // English for language 3.
    QCOMPARE(WorkAreaCaption(3), QString());
}

QTEST_MAIN(TestControlPositions)
#include "test_control_positions.moc"
