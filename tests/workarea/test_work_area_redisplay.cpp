// The work-area redisplay on drills in the store: a one-sequence and a
// nine-sequence drill laid out on their sheet, the empty sequence, the scroll
// bar, the zoom in and out, and the practice's header and sections. With
// PUCKFORGE_SCREENSHOTS set to a folder the sheets are also saved there as
// pictures.
#include "core/call_trace.h"
#include "core/busy.h"
#include "core/language.h"
#include "core/views.h"
#include "drills/sheet_record.h"
#include "exchange/import_review.h"
#include "logos/logo_control.h"
#include "model/drill_sequences.h"
#include "model/practice_tables.h"
#include "workarea/sheet_painter.h"
#include "workarea/work_area_procedures.h"
#include "workarea/work_area_redisplay.h"
#include "workarea/work_area_state.h"
#include "workarea/work_area_store.h"
#include "model/drill_store.h"
#include "platform/folders.h"
#include "platform/box_canvas.h"
#include "render/goal_pictures.h"
#include "render/rink_options.h"
#include "render/rink_redraw.h"
#include "render/store_slots.h"
#include "test_support.h"

#include <QFontMetricsF>
#include <QtTest>

using namespace pf;

namespace {

// One field of a test template: its row, caption, label and box places, font
// size and weight, and the text typed into it.
struct SheetFieldOnTemplate {
    // Second index into the field arrays of a slot. Row 0 is left out of the table because it
    // holds the sheet's header values.
    int row;
    const char* caption;
    int labelLeft, labelTop, boxLeft, boxTop, width, height, size;
    bool bold;
    const char* text;
};

// A drill sheet: categories and title across the top, the rink at the left,
// three fields under it and the description at the right.
const SheetFieldOnTemplate kDrillSheet[] = {
    {1, "Category #1", 5, 8, 85, 5, 150, 18, 9, false, "Offence"},
    {2, "Category #2", 255, 8, 335, 5, 150, 18, 9, false, "Breakouts"},
    {3, "Title", 5, 36, 45, 33, 420, 20, 11, true, "Breakout"},
    {4, "Objective", 10, 290, 80, 287, 380, 18, 9, false, "Quick outlet pass"},
    {5, "Level", 10, 312, 80, 309, 150, 18, 9, false, "Bantam"},
    {6, "Time", 250, 312, 300, 309, 80, 18, 9, false, "10 min"},
};

// Writes a complete sheet straight into the shared store arrays of one slot, so the store must
// have been created first, as init does. The sequence number changes the description and shifts
// players and lines, which makes the sheets of one drill differ; count is the number of sequences
// in the drill and is repeated in each sheet's header.
void FillSheet(int16_t slot, int16_t sequence, int16_t count, const QString& templateHeight) {
    for (const SheetFieldOnTemplate& f : kDrillSheet) {
        auto& ints = gFieldInts[slot][f.row];
        // Flags in these arrays are -1 for true and 0 for false, as the bold flag below also
        // shows.
        ints[kLabelVisible] = ints[kLabelEnabled] = ints[kBoxVisible] = ints[kBoxEnabled] = -1;
        ints[kLabelLeft] = f.labelLeft;
        ints[kLabelTop] = f.labelTop;
        ints[kLabelFontSize] = 9;
        ints[kLabelBold] = -1;
        ints[kBoxLeft] = f.boxLeft;
        ints[kBoxTop] = f.boxTop;
        ints[kBoxWidth] = f.width;
        ints[kBoxHeight] = f.height;
        ints[kBoxFontSize] = f.size;
        ints[kTextBold] = f.bold ? -1 : 0;
        ints[28] = 1;
        gFieldStrs[slot][f.row][kLabelFontName] = "Liberation Sans";
        gFieldStrs[slot][f.row][kLabelCaption] = f.caption;
        gFieldStrs[slot][f.row][kBoxFontName] = "Liberation Sans";
        gFieldStrs[slot][f.row][kFieldText] = f.text;
        auto& rule = gFieldRules[slot][f.row];
        // The last four values run along the bottom edge of the box. For the title they are 45, 53
        // to 465, 53, from a box at 45, 33 that is 420 wide and 20 high.
        rule = {0, 1, int16_t(f.boxLeft), int16_t(f.boxTop + f.height), int16_t(f.boxLeft + f.width),
                int16_t(f.boxTop + f.height)};
    }
    // The description is filled apart from the table because its box has a border and no rule
    // beneath it.
    auto& d = gFieldInts[slot][kRowDescription];
    d[kLabelVisible] = d[kLabelEnabled] = d[kBoxVisible] = d[kBoxEnabled] = -1;
    d[kLabelLeft] = 470;
    d[kLabelTop] = 40;
    d[kLabelFontSize] = 9;
    d[kBoxLeft] = 470;
    d[kBoxTop] = 58;
    d[kBoxWidth] = 300;
    d[kBoxHeight] = 270;
    d[kBoxBorderStyle] = 1;
    gFieldStrs[slot][kRowDescription][kLabelCaption] = "Description";
    gFieldStrs[slot][kRowDescription][kFieldText] =
        QString("Sequence %1: D passes to the winger on the boards, who skates up ice.").arg(sequence);
    // A slot whose header was never written counts as empty and gets the placeholder, so this
    // value must not be 0 on a filled sheet.
    gFieldInts[slot][0][kHeaderContent] = sequence;
    gFieldInts[slot][0][kHeaderSequences] = count;
    // The rink's values are kept as text, numbers included. Entries 1 to 4 are the left, top,
    // width and height that oneSequenceDrill expects of the rink box.
    QString* ri = gRinkInfo[slot].data();
    ri[1] = "10";
    ri[2] = "62";
    ri[3] = ri[6] = "447";
    ri[4] = ri[7] = "212";
    // Entries 8 to 11 repeat the positions of the two goals placed below, 23, 106 and 424, 106; a
    // goal moved in one place has to be moved in the other.
    ri[8] = "23";
    ri[9] = "106";
    ri[10] = "424";
    ri[11] = "106";
    // The height of the template decides whether the scroll bar appears; "0" means no bar.
    ri[20] = templateHeight;
    ri[21] = "0";
    ri[27] = RinkOptionsText(RinkOptions{});  // a full ice rink in colour at scale 1
    // Goals, two players, a cross and the skating and pass lines of the drill.
    const int16_t objects[][8] = {{kObjGoalLeft, 23, 106, 0, 0, 0, 0, 0},
                                  {kObjGoalRight, 424, 106, 0, 0, 0, 0, 0},
                                  {kObjCircle, int16_t(90 + 20 * sequence), 150, 'D', 200, 30, 30, 0},
                                  {kObjTriangle, int16_t(200 + 10 * sequence), 40, 'W', 30, 120, 30, 0},
                                  {kObjCross, 330, 120, 0, 0, 0, 0, 0}};
    // Objects are filed from index 1, not 0.
    int o = 1;
    for (const auto& row : objects) {
        auto& obj = gObjects[slot][o++];
        obj[kObjType] = row[0];
        obj[kObjX] = row[1];
        obj[kObjY] = row[2];
        obj[kObjChar1] = row[3];
        obj[kObjRed] = row[4];
        obj[kObjGreen] = row[5];
        obj[kObjBlue] = row[6];
        // Half the side of the square box around the object's centre. The left goal at 23, 106
        // gets the box 17, 100 to 29, 112.
        const int half = row[0] >= kObjGoalLeft ? 6 : 8;
        obj[kObjBoxLeft] = row[1] - half;
        obj[kObjBoxTop] = row[2] - half;
        obj[kObjBoxRight] = row[1] + half;
        obj[kObjBoxBottom] = row[2] + half;
    }
    auto& skate = gLines[slot][1];
    skate[kLineType] = 1;
    skate[kLineWidth] = 2;
    // Points are x, y pairs closed by kEndMark, as no count is stored with them. For sequence 1
    // the skating line runs 110, 140 to 150, 90 to 210, 50, from just above the circle to just
    // below the triangle.
    const int16_t pts[] = {int16_t(90 + 20 * sequence), 140, 150, 90, int16_t(200 + 10 * sequence), 50, kEndMark};
    std::copy(std::begin(pts), std::end(pts), skate.begin() + kLineFirstPoint);
    auto& pass = gLines[slot][2];
    pass[kLineType] = 2;
    pass[kLineWidth] = 1;
    pass[kLineBlue] = 200;
    // The pass starts at the triangle's own centre, so its first x must use the same formula as
    // the triangle's row above.
    const int16_t pass_pts[] = {int16_t(200 + 10 * sequence), 40, 320, 60, 380, 140, kEndMark};
    std::copy(std::begin(pass_pts), std::end(pass_pts), pass.begin() + kLineFirstPoint);
}

// Holds the last rink drawn and is not cleared between tests. A test that wants to prove that
// nothing was drawn sets it to a null image first.
QImage gRinkPicture;

// The window's side as far as the redisplay reaches it: the rink drawn into
// gRinkPicture at the rink box's size, the scroll bar's moves noted.
class RinkPictureSide : public MainFormSide {
public:
    // Draws with a rebuilt surface whatever surface the caller names, so a call always leaves a
    // picture. The size comes from the rink box at the moment of the call, which means the
    // redisplay must have placed the box before asking for the drawing.
    void DrawSheetRink(RinkSurface, float zoomFactor) override {
        const RinkBoxView& box = TheWorkAreaWindow().rinkBox;
        RasterBox canvas(int(box.width), int(box.height));
        DrawDisplayedRink(canvas, RinkSurface::Rebuilt, zoomFactor);
        gRinkPicture = canvas.Picture();
    }
    // Keeps each value in order, so a test can tell one notice from several and from none.
    void ScrollBarMoved(int16_t value) override { scrolledTo << value; }
    QList<int> scrolledTo;
};

// The shared state of a fresh start in drill mode.
void ResetModeState() {
    // The practice tests change the edit state, the header flag and the section; setting them here
    // means those tests need not undo it themselves.
    gEditState = c_ModeIdle;
    gPractImportReview = false;
    gCollectInfoShown = false;
    gPractHeaderOn = 0;
    gHeadSectOn = 0;
    gCurrentSection = 1;
    gLogoControlOpen = false;
    gQuickPreview = 0;
    gImportCats.Cat1.clear();
    gImportCats.Cat2.clear();
}

void Shoot(const QString& name) {
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOTS");
    // qgetenv returns an empty array both for an unset and for an empty variable, and no picture
    // is painted in either case.
    if (dir.isEmpty()) return;
    // The result of save is not looked at, so a folder that cannot be written leaves the test
    // results unchanged.
    PaintSheet(TheWorkAreaWindow(), gRinkPicture, 1.5, TheWorkAreaWindow().drillBoxBackColor)
        .save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

}  // namespace

class TestWorkAreaRedisplay : public QObject {
    Q_OBJECT
    test::ScratchStores stores_;
    test::ScriptedDialogs dialogs_;
    RinkPictureSide side_;

private slots:
    void initTestCase() {
        // Done once, before any rink is drawn, since the sheets carry two goals.
        WriteMissingGoalPictures(stores_.home());
        InstallView<MainFormSide>(&side_);
    }
    // Takes the view out while side_ still exists, so no pointer to a destroyed member stays
    // installed.
    void cleanupTestCase() { InstallView<MainFormSide>(nullptr); }
    // Gives each test, and each row of a data-driven one, a new store, a new window and cleared
    // modes, so a test only fills the slots it needs.
    void init() {
        CreateDrillStore();
        TheWorkAreaWindow() = WorkAreaWindow{};
        // Must follow the new window, which would overwrite it. The expected left of the label
        // rests on it: 10 + 447 - 106 = 351, flush with the rink's right edge.
        TheWorkAreaWindow().madeWithWidth = 106;  // the label's width at 7 points
        ResetModeState();
        // The tests file sequence s of a drill in slot 30 + s, so 31 is the first sequence. The
        // practice tests move to slots 1, 2 and 5.
        gCurrentSlot = 31;
        side_.scrolledTo.clear();
        // The zoom state lives in shared variables, and a zoom test that fails halfway would
        // otherwise leave the rink zoomed for the next one.
        gZoomedIn = 0;
        ZoomState().gRescalePending = 0;
        gSheetScrollTop = 0;
        gLanguage = 2;
        gBusy = false;
        ZoomState().gRinkZoomMemory.Forget();
    }
    void oneSequenceDrill();
    void nineSequenceDrill();
    void emptySequenceShowsPlaceholder();
    void scrollBarFromTemplateHeight_data();
    void scrollBarFromTemplateHeight();
    void quickFormKeepsTexts();
    void zoomInAndOut_data();
    void zoomInAndOut();
    void practiceHeaderSection();
    void emptyPracticeHeaderUncovers();
    void practiceSectionKeptCovered();
    void practiceIgnoresZoom();
};

void TestWorkAreaRedisplay::oneSequenceDrill() {
    FillSheet(31, 1, 1, "0");
    // Set before the call to check that the redisplay hands the caller's busy flag back as it
    // found it instead of clearing it at the end.
    gBusy = true;
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    QVERIFY(gBusy);
    const WorkAreaWindow& w = TheWorkAreaWindow();
    QVERIFY(w.rinkBox.visible);
    QCOMPARE(w.rinkBox.left, 10.0);
    QCOMPARE(w.rinkBox.top, 62.0);
    QCOMPARE(w.rinkBox.width, 447.0);
    QCOMPARE(w.rinkBox.height, 212.0);
    QCOMPARE(w.madeWith.caption, QString("** Made with Puckforge **"));
    // One below the rink's bottom edge: 62 + 212 + 1 = 275.
    QCOMPARE(w.madeWith.top, 62.0 + 212 + 1);
    QCOMPARE(w.madeWith.left, 10.0 + 447 - 106);
    QCOMPARE(w.sheet.tbText[3].text, QString("Breakout"));
    QVERIFY(!w.sheet.tbText[3].locked);
    QVERIFY(w.sheet.CatArrow[1].visible);
    QVERIFY(w.sheet.RTF1.visible);
    QVERIFY(w.sheet.Line1[4].visible);
    QVERIFY(!w.vScroll.visible);
    QVERIFY(!w.drillBoxCovered);
    QCOMPARE(w.mousePointer, int16_t(0));
    // The marker names the step reached last, so this shows that the redisplay went on through the
    // rink.
    QCOMPARE(StepMarker(), QString("Rink Done"));
    QCOMPARE(w.mnuDescLineCaption, QString("Description with LINES only"));
    QVERIFY(!gRinkPicture.isNull());
    // The picture has the size of the rink box, which proves that the box was already placed when
    // the drawing was asked for.
    QCOMPARE(gRinkPicture.size(), QSize(447, 212));
    Shoot("drill_one_sequence");
}

void TestWorkAreaRedisplay::nineSequenceDrill() {
    // Fills slots 31 to 39, each with the count 9 in its header.
    for (int16_t s = 1; s <= 9; ++s) FillSheet(int16_t(30 + s), s, 9, "0");
    gCurrentSlot = 35;
    gCurrentSequence = 5;
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    const WorkAreaWindow& w = TheWorkAreaWindow();
    // The stored title is plain "Breakout"; the sequence number is added for display.
    QCOMPARE(w.sheet.tbText[3].text, QString("Breakout - Seq#5"));
    QCOMPARE(w.sheet.tbText[1].text, QString("Offence"));
    // The drill's categories and title are locked on this later sequence, whereas the title of a
    // one-sequence drill stays open for typing. The category arrow and the title's rule are hidden
    // along with it.
    QVERIFY(w.sheet.tbText[1].locked && w.sheet.tbText[2].locked && w.sheet.tbText[3].locked);
    QVERIFY(!w.sheet.CatArrow[1].visible);
    QVERIFY(!w.sheet.Line1[3].visible);
    // The compact captions: category #1's box right after its label, category #2 beside it.
    QCOMPARE(w.sheet.lbText[1].left, 5);
    QCOMPARE(w.sheet.lbText[2].left, w.sheet.tbText[1].left + 225);
    QCOMPARE(gFieldInts[35][3][kBoxWidth] > 100, true);
    // The count is read from the drill's first slot, 31, though slot 35 is displayed.
    const WorkSeqView seq = WorkSeqIndicator(1, gCurrentSequence, gFieldInts[31][0][1], 2);
    QCOMPARE(seq.count, QString("5 / 9"));
    Shoot("drill_nine_sequences_at_5");
    // init leaves gCurrentSequence alone, so it is put back here for the tests that follow.
    gCurrentSequence = 1;
}

void TestWorkAreaRedisplay::emptySequenceShowsPlaceholder() {
    // The drill claims two sequences but only slot 31 is filled, which makes slot 32 the empty
    // one.
    FillSheet(31, 1, 2, "0");
    gCurrentSlot = 32;
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    const WorkAreaWindow& w = TheWorkAreaWindow();
    QCOMPARE(w.printedOnDrillBox, QStringList({"Work area # 1 is empty."}));
    QVERIFY(w.loadDrillInSeqVisible && w.loadTemplInSeqVisible);
    QVERIFY(!w.rinkBox.visible);
    QVERIFY(!w.sheet.tbText[3].visible);
    // The cover and the mouse pointer have to be restored on this path too, although no rink is
    // drawn, or the message would stay hidden.
    QVERIFY(!w.drillBoxCovered);
    QCOMPARE(w.mousePointer, int16_t(0));
}

void TestWorkAreaRedisplay::scrollBarFromTemplateHeight_data() {
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("max");
    // The 0 in the last column is not compared, because the test looks at the maximum only when
    // the bar is visible.
    QTest::newRow("no template height") << "0" << 1 << false << 0;
    // The maximum is 600 - 340 = 260 here, but it is not that plain difference throughout: a
    // height of 350 would give 10, and the last row expects 30.
    QTest::newRow("600 high") << "600" << 1 << true << 260;
    QTest::newRow("600 high at 120") << "600" << 120 << true << 260;
    QTest::newRow("barely taller") << "350" << 1 << true << 30;
}

void TestWorkAreaRedisplay::scrollBarFromTemplateHeight() {
    QFETCH(QString, height);
    QFETCH(int, position);
    FillSheet(31, 1, 1, height);
    // The position travels with the refill and must come out as the bar's value, leaving the
    // maximum as it is.
    RedisplayWorkArea(SheetRefill::Full(int16_t(position)), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    const WorkAreaWindow& w = TheWorkAreaWindow();
    QTEST(w.vScroll.visible, "visible");
    if (w.vScroll.visible) {
        QTEST(int(w.vScroll.max), "max");
        QCOMPARE(int(w.vScroll.value), position);
        // Comparing the whole list also proves that the window was told once and not for
        // intermediate values.
        QCOMPARE(side_.scrolledTo, QList<int>({position}));  // the window's bar follows
    } else {
        QVERIFY(side_.scrolledTo.isEmpty());
    }
}

void TestWorkAreaRedisplay::quickFormKeepsTexts() {
    FillSheet(31, 1, 1, "0");
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    WorkAreaWindow& w = TheWorkAreaWindow();
    // Changed in the control alone; the store still holds "Quick outlet pass", so a refill from
    // the store would show up.
    w.sheet.tbText[4].text = "typed, not stored yet";
    // The stored places are moved while the text is not, to tell apart what the quick form reads
    // again (field and rink places) from what it leaves (the texts).
    gFieldInts[31][4][kBoxLeft] = 90;
    gRinkInfo[31][1] = "12";
    // Cleared so that a drawing made during the second call could not be mistaken for the first
    // one's.
    gRinkPicture = QImage();
    RedisplayWorkArea(SheetRefill::FieldsOnly(), DrillBoxAfter::Shown, RinkSurface::Kept);
    QCOMPARE(w.sheet.tbText[4].text, QString("typed, not stored yet"));
    QCOMPARE(w.sheet.tbText[4].left, 90);
    QCOMPARE(w.rinkBox.left, 12.0);
    QVERIFY(gRinkPicture.isNull());  // not redrawn
}

void TestWorkAreaRedisplay::zoomInAndOut_data() {
    QTest::addColumn<int>("sequences");
    QTest::newRow("one sequence") << 1;
    QTest::newRow("nine sequences") << 9;
}

void TestWorkAreaRedisplay::zoomInAndOut() {
    QFETCH(int, sequences);
    for (int16_t s = 1; s <= sequences; ++s) FillSheet(int16_t(30 + s), s, int16_t(sequences), "0");
    // The last sequence of the drill: slot 31 for one sequence, 39 for nine.
    const int16_t slot = int16_t(30 + sequences);
    gCurrentSlot = slot;
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    // Taken as a copy before the zoom, to be compared with the store once the zoom is undone.
    const RinkGeometry before = TheDrillStore().ReadGeometry(slot);
    const QString title = TheWorkAreaWindow().sheet.tbText[3].text;

    ZoomInOutRink(RinkZoom::In, true);
    // A reference to the shared window, so the checks after zooming out read the new state through
    // the same name.
    const WorkAreaWindow& w = TheWorkAreaWindow();
    QCOMPARE(gZoomedIn, int16_t(1));
    QCOMPARE(w.rinkBox.height, 340.0);
    QCOMPARE(w.rinkBox.top, 0.0);
    // The rink is centred on x 396, so left plus half the width is checked, with 0.01 allowed for
    // rounding in the scaled values.
    QVERIFY(std::abs(w.rinkBox.left + w.rinkBox.width / 2 - 396) < 0.01);
    QVERIFY(!w.madeWith.visible);
    QVERIFY(!w.topShadeVisible);
    QVERIFY(!w.sheet.tbText[3].visible);  // the sheet's texts stay hidden while zoomed
    QCOMPARE(w.drillBoxBackColor, 0xE0E0E0u);
    QCOMPARE(w.zoomButtonTip, QString("View rink normal size."));
    QCOMPARE(gRinkPicture.height(), 340);
    Shoot(QString("drill_%1_zoomed").arg(sequences == 1 ? "one_sequence" : "nine_sequences_at_9"));

    ZoomInOutRink(RinkZoom::Out, true);
    QCOMPARE(gZoomedIn, int16_t(0));
    // Zooming in enlarges the rink from 212 to 340; none of the enlarged values may remain in the
    // stored geometry afterwards.
    QCOMPARE(TheDrillStore().ReadGeometry(slot), before);
    QCOMPARE(w.rinkBox.height, 212.0);
    QVERIFY(w.sheet.tbText[3].visible);
    QCOMPARE(w.sheet.tbText[3].text, title);
    QCOMPARE(w.drillBoxBackColor, 0xFFFFFFu);
    // With nothing left to rescale and the scale back at 1, a following redisplay starts from
    // normal size.
    QCOMPARE(ZoomState().gRescalePending, int16_t(0));
    QCOMPARE(gRinkScale, 1.0f);
}

void TestWorkAreaRedisplay::practiceHeaderSection() {
    FillSheet(1, 1, 1, "0");
    gFieldInts[1][0][kHeaderContent] = 1;  // the header of a new practice
    // Box 1 is switched on with the store's -1 flags; its text is string 2 of the same box.
    gHeaderBoxInts[1][1] = gHeaderBoxInts[1][2] = -1;
    gHeaderBoxStrs[1][2] = "Bantam A";
    gCurrentSlot = 1;
    gEditState = c_ModePractice;
    gPractHeaderOn = 1;
    // Made visible beforehand, so the check that the header section hides the rink cannot pass on
    // a rink that was never shown.
    TheWorkAreaWindow().rinkBox.visible = true;
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    const WorkAreaWindow& w = TheWorkAreaWindow();
    QVERIFY(!w.rinkBox.visible && !w.madeWith.visible && !w.topShadeVisible);
    // Refers to the live control, so the checks after the quick redisplay see its current text.
    const TextControl& team = TheSheetRecord().HeaderBox[1];
    QVERIFY(team.visible);
    QCOMPARE(team.text, QString("Bantam A"));
    QVERIFY(w.sheet.lbText[3].visible);  // the header section's fields follow their columns
    QVERIFY(w.practSaveDrillEnabled);
    // A quick redisplay places the header boxes and keeps what they show.
    gHeaderBoxStrs[1][2] = "stored, not shown yet";
    // The store and the control now hold different texts, so a refill of the header box would be
    // noticed.
    RedisplayWorkArea(SheetRefill::FieldsOnly(), DrillBoxAfter::Shown, RinkSurface::Kept);
    QCOMPARE(team.text, QString("Bantam A"));
    QVERIFY(team.visible);
    // Another section hides them.
    FillSheet(2, 1, 1, "0");
    gCurrentSlot = 2;
    // gPractHeaderOn is still 1 here; it is the move to slot 2 that has to hide the box.
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    QVERIFY(!TheSheetRecord().HeaderBox[1].visible);
}

void TestWorkAreaRedisplay::emptyPracticeHeaderUncovers() {
    // No sheet is filled, so slot 1 is empty in the new store.
    gCurrentSlot = 1;
    gEditState = c_ModePractice;
    gPractHeaderOn = 1;
    TheWorkAreaWindow().drillBoxCovered = true;
    // Asks for the cover to be kept, yet an empty section must lift it, since the message would
    // otherwise lie beneath it.
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::KeptCovered, RinkSurface::Rebuilt);
    const WorkAreaWindow& w = TheWorkAreaWindow();
    QCOMPARE(w.printedOnDrillBox, QStringList({"Section # 1 is empty.", "(Page 1 - Section  1)"}));
    // The buttons for loading into a sequence belong to the empty drill sequence and do not appear
    // for a practice section.
    QVERIFY(!w.loadDrillInSeqVisible);
    QVERIFY(!w.drillBoxCovered);
}

void TestWorkAreaRedisplay::practiceSectionKeptCovered() {
    FillSheet(5, 1, 1, "0");
    gCurrentSlot = 5;
    gEditState = c_ModePractice;
    gCurrentSection = 5;
    // A filled section honours KeptCovered, unlike the empty one above; a later call with Shown
    // lifts the cover, even when it refills just the fields.
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::KeptCovered, RinkSurface::Rebuilt);
    QVERIFY(TheWorkAreaWindow().drillBoxCovered);
    QVERIFY(!TheWorkAreaWindow().topShadeVisible);
    RedisplayWorkArea(SheetRefill::FieldsOnly(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    QVERIFY(!TheWorkAreaWindow().drillBoxCovered);
}

void TestWorkAreaRedisplay::practiceIgnoresZoom() {
    FillSheet(5, 1, 1, "0");
    gCurrentSlot = 5;
    gEditState = c_ModePractice;
    // A zoom left over from drill mode must not affect a practice: the rink keeps its stored
    // height of 212 instead of the zoomed 340, and the texts stay visible.
    gZoomedIn = 3;
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    const WorkAreaWindow& w = TheWorkAreaWindow();
    QCOMPARE(w.rinkBox.height, 212.0);
    QVERIFY(w.sheet.tbText[4].visible);
    QCOMPARE(StepMarker(), QString("Rink Done"));
    gZoomedIn = 0;
}

QTEST_MAIN(TestWorkAreaRedisplay)
#include "test_work_area_redisplay.moc"
