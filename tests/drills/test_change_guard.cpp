// The unsaved-change guard's questions, and the sheet display helpers.
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "core/language.h"
#include "drills/sheet_record.h"
#include "drills/change_guard.h"
#include "model/drill_store.h"
#include "drills/sheet_display.h"
#include "model/practice_tables.h"
#include "test_support.h"
#include "window_state.h"

#include <QtTest>

using namespace pf;

namespace {
// Checks which unsaved changes CheckDrillChanged asks about, and how the display helpers change
// the sheet record. The guard reads gSlotModified and gPracticeChanged, picks its questions by
// slot and scope, and answers 1 to go on or 2 to stop. Dialogs are scripted: a test queues the
// answers, makes the call and then compares the questions shown. The display tests write into the
// shared TheSheetRecord(), call a helper and read the fields back. That record is not reset
// between tests, so each sets the fields it depends on.
const QString kPracticeFr =
    "La séance d'entraînement chargée a été modifiée, mais n'a pas été enregistrée. Si vous continuez, "
    "les modifications vont être perdues.\rVoulez-vous continuer ? ";
const QString kAreaFr =
    "Un exercice dans une aire de travail a été modifié, mais n'a pas été enregistré. Si vous continuez, "
    "les modifications vont être perdues.\rVoulez-vous continuer ? ";
const QString kShownEn =
    "The displayed drill has been modified but has not been saved. If you continue, "
    "the modifications will be lost.\rDo you want to continue ? ";
}  // namespace

class TestChangeGuard : public QObject {
    Q_OBJECT
private slots:
    // The flags, the language and the list of shown dialogs are global, so a row would otherwise
    // see what the row before it left.
    void init() {
        ClearDialogsShown();
        gSlotModified.fill(0);
        gPracticeChanged = 0;
        gLanguage = 1;
    }
    void questions_data();
    void questions();
    void clearDisplay();
    void hideDisplayKeepsContent();
    void resizeRinkOnlyWhileActive();
    void scrollBar();
    void forceMainTo800();

private:
    // Lives as long as the test object, so the dialogs of each test are scripted; init empties the
    // list of those shown.
    test::ScriptedDialogs dialogs_;
};

void TestChangeGuard::questions_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("scope");
    QTest::addColumn<QList<int>>("modified");
    QTest::addColumn<bool>("practiceChanged");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<int>("answer");
    QTest::newRow("nothing changed") << 0 << 3 << QList<int>{} << false << QList<int>{} << QStringList{} << 1;
    // The practice is asked about first, and Cancel ends the check although slot 40 is modified
    // too.
    QTest::newRow("practice, Cancel: work areas not examined")
        << 0 << 3 << QList<int>{40} << true << QList<int>{vbCancel} << QStringList{kPracticeFr} << 2;
    // OK moves on to the work areas; the Cancel given there decides the answer.
    QTest::newRow("practice OK, then a work area")
        << 0 << 3 << QList<int>{40} << true << QList<int>{vbOK, vbCancel} << QStringList{kPracticeFr, kAreaFr}
        << 2;
    // Scope 1 leaves the practice out although it has changed, and several modified slots still
    // make one question.
    QTest::newRow("three slots, one question")
        << 0 << 1 << QList<int>{31, 50, 75} << true << QList<int>{vbOK} << QStringList{kAreaFr} << 1;
    // With a slot given, scope 1 covers the block of slots it belongs to: 42 and 48 share one,
    // while 40 and 49 in the next row do not.
    QTest::newRow("slot 42 scope 1 sees slot 48")
        << 42 << 1 << QList<int>{48} << false << QList<int>{vbCancel} << QStringList{kAreaFr} << 2;
    QTest::newRow("slot 40 scope 1 does not see 49")
        << 40 << 1 << QList<int>{49} << false << QList<int>{} << QStringList{} << 1;
    // Slot 31 is modified but lies outside this scope, so no question comes and the answer is 1.
    QTest::newRow("slot 0 scope 2: only the practice")
        << 0 << 2 << QList<int>{31} << false << QList<int>{} << QStringList{} << 1;
    // "English" is a marker, not a question: questions() replaces it with kShownEn and switches
    // the language to 2. The changed practice is not asked about here.
    QTest::newRow("single slot scope 0") << 45 << 0 << QList<int>{45} << true << QList<int>{vbOK}
                                         << QStringList{"English"} << 1;
    QTest::newRow("single slot other scope ignores the block")
        << 45 << 7 << QList<int>{46} << false << QList<int>{} << QStringList{} << 1;
}

void TestChangeGuard::questions() {
    QFETCH(int, slot);
    QFETCH(int, scope);
    QFETCH(QList<int>, modified);
    QFETCH(bool, practiceChanged);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, questions);
    QFETCH(int, answer);
    if (questions == QStringList{"English"}) {
        gLanguage = 2;
        questions = {kShownEn};
    }
    for (int s : modified) gSlotModified[s] = 1;
    gPracticeChanged = practiceChanged ? 1 : 0;
    // Queued before the call, since the dialogs come up inside it and take their answers in this
    // order.
    for (int a : answers) ScriptAnswer(a);
    // The result starts at 0, which is neither answer, so a call that left it unset would fail the
    // comparison.
    int16_t result = 0, s = int16_t(slot), sc = int16_t(scope);
    CheckDrillChanged(result, s, sc);
    QCOMPARE(MessagesShown(), questions);
    QCOMPARE(int(result), answer);
    // Shown dialogs are checked for buttons, icon and a title in the current language; rows
    // without a question skip the loop.
    for (const ShownDialog& d : DialogsShown()) {
        QCOMPARE(d.style, int(vbOKCancel | vbQuestion));
        QCOMPARE(d.title, gLanguage == 1 ? QString("Avis") : QString("Notice"));
    }
}

// Dirties a few controls, including the last header box, then checks the whole range, so a loop in
// ClearDisplay that stops early is noticed.
void TestChangeGuard::clearDisplay() {
    auto& f = TheSheetRecord();
    test::WindowState window;
    window.scale = 1.5f;  // the neutral controls' 8 points follow the window's scale
    f.tbText[7].text = "old";
    f.tbText[7].visible = true;
    f.tbText[7].width = 100;
    f.tbText[7].bold = true;
    f.HeaderBox[36].text = "x";
    f.HeaderBox[36].height = 20;
    f.RinkBox = {true, true, 5, 6, 7, 8, true, false};
    f.Line1[3].visible = true;
    f.Line1[3].x2 = 9;
    // Entry 0 of the rink table belongs to what ClearDisplay must empty, besides the record
    // itself.
    gRinkInfo[0][kInfoSurfacePicture] = "RinkColor.bmp";
    ClearDisplay();
    for (int n = 1; n <= 25; ++n) {
        QCOMPARE(f.tbText[n].text, QString());
        QVERIFY(!f.tbText[n].visible);
        QCOMPARE(f.tbText[n].width, 0);
        QCOMPARE(f.tbText[n].height, 0);
        QCOMPARE(f.tbText[n].fontName, QString("Courier new"));
        // 8 points times the scale of 1.5.
        QCOMPARE(f.tbText[n].fontSize, 12.0);
        QVERIFY(!f.tbText[n].bold);
        QVERIFY(!f.Line1[n].visible);
    }
    for (int b = 1; b <= 36; ++b) {
        QCOMPARE(f.HeaderBox[b].text, QString());
        QCOMPARE(f.HeaderBox[b].height, 0);
        QVERIFY(!f.HeaderBox[b].visible);
    }
    QCOMPARE(f.RinkBox.left, 0);
    QCOMPARE(f.RinkBox.top, 0);
    QCOMPARE(f.RinkBox.width, 0);
    QCOMPARE(f.RinkBox.height, 0);
    QVERIFY(!f.RinkBox.visible);
    QCOMPARE(f.Line1[3].x2, 0);
    QCOMPARE(gRinkInfo[0][kInfoSurfacePicture], QString());
}

// Unlike ClearDisplay, HideDisplay turns off visibility and leaves texts and fonts, so the content
// can be shown again.
void TestChangeGuard::hideDisplayKeepsContent() {
    auto& f = TheSheetRecord();
    f.tbText[3].text = "Title";
    f.tbText[3].fontName = "Arial";
    f.tbText[3].visible = true;
    f.HeaderBox[2].text = "Team";
    f.HeaderBox[2].visible = true;
    f.LeftImageVisible = true;
    HideDisplay();
    QVERIFY(!f.tbText[3].visible);
    QVERIFY(!f.HeaderBox[2].visible);
    QVERIFY(!f.LeftImageVisible);
    QCOMPARE(f.tbText[3].text, QString("Title"));
    QCOMPARE(f.tbText[3].fontName, QString("Arial"));
    QCOMPARE(f.HeaderBox[2].text, QString("Team"));
    HideRinkThings();
    QVERIFY(!f.RinkBox.visible);
}

void TestChangeGuard::resizeRinkOnlyWhileActive() {
    auto& f = TheSheetRecord();
    gCurrentSlot = 31;
    // The place is stored as text and read as its leading number: the blank in " 30" and the
    // letter in "318x" are passed over, giving 30 and 318.
    gRinkInfo[31][1] = "12";
    gRinkInfo[31][2] = " 30";
    gRinkInfo[31][3] = "602";
    gRinkInfo[31][4] = "318x";
    // The value 1 differs from all four stored numbers, so a box that was not moved can be told
    // from one that was.
    f.RinkBox.left = f.RinkBox.top = f.RinkBox.width = f.RinkBox.height = 1;
    test::WindowState window;
    ResizeRink();
    QCOMPARE(f.RinkBox.width, 1);
    window.active = true;
    ResizeRink();
    QCOMPARE(f.RinkBox.left, 12);
    QCOMPARE(f.RinkBox.top, 30);
    QCOMPARE(f.RinkBox.width, 602);
    QCOMPARE(f.RinkBox.height, 318);
}

void TestChangeGuard::scrollBar() {
    auto& f = TheSheetRecord();
    f.DrillBox.height = 500;
    int16_t maximum = 520, value = 4;
    ShowVScrollBar(maximum, value);
    // The content height goes in and the scroll range comes back in the same variable. 520 less
    // the box's 500 is 20, which is raised to 30; the small step is then 30 / 30 = 1 and the large
    // one 30 / 10 = 3.
    QCOMPARE(int(maximum), 30);
    QCOMPARE(f.VScroll.max, 30);
    QCOMPARE(f.VScroll.smallChange, 1);
    QCOMPARE(f.VScroll.largeChange, 3);
    QCOMPARE(f.VScroll.value, 4);
    QVERIFY(f.VScroll.visible);
    // Set anew, because the first call overwrote it. 1250 - 500 = 750 is above the least range, so
    // the steps are 750 / 30 = 25 and 750 / 10 = 75.
    maximum = 1250;
    ShowVScrollBar(maximum, value);
    QCOMPARE(int(maximum), 750);
    QCOMPARE(f.VScroll.smallChange, 25);
    QCOMPARE(f.VScroll.largeChange, 75);
    // Hiding the bar must also take the sheet back to its top; a kept offset of 40 would leave it
    // scrolled with no bar to undo it.
    gSheetScrollTop = 40;
    HideVScrollBar();
    QVERIFY(!f.VScroll.visible);
    QVERIFY(!f.VScroll.enabled);
    QCOMPARE(int(gSheetScrollTop), 0);
}

void TestChangeGuard::forceMainTo800() {
    auto& f = TheSheetRecord();
    // Starts in another state than the expected 0, so the test sees the state change as well as
    // the size, 12000 by 8355.
    f.windowState = 2;
    ForceMainTo800();
    QCOMPARE(f.windowState, 0);
    QCOMPARE(f.width, 800 * 15);
    QCOMPARE(f.height, 557 * 15);
}

QTEST_MAIN(TestChangeGuard)
#include "test_change_guard.moc"
