// The editor's limits on the real window, with their messages word for word,
// and what it does where a line, a stroke, a key, a command or an erase could
// otherwise lose or spoil part of the drill.
#include "drills/drill_save.h"
#include "editor/rink_drag.h"
#include "edit_state_names.h"
#include "editor_window_fixture.h"
#include "model/drill_fixture.h"
#include "model/number_text.h"

#include <QDrag>
#include <QLineEdit>
#include <QtTest>

using namespace pf;
using test::kEditSlot;

namespace {

// Takes the line numbers from 1 up, so a count of 50 leaves no free number for the next line. The
// four values are two points, 10,20 and 12,22; where the lines lie does not matter to the limit
// tests.
void FillLines(int count) {
    for (int n = 1; n <= count; ++n) test::SetLine(kEditSlot, n, 1, 0, {10, 20, 12, 22});
}

// Both ends are included. The limit test starts at 3 because objects 1 and 2 are the standard
// goals: 3 to 100 then fills the table up to the 100 of the message.
void FillObjects(int from, int to) {
    for (int n = from; n <= to; ++n) test::SetObject(kEditSlot, n, kObjCross, 5, 5);
}

// The texts 5 to 50 are 46 entries, the number the message names. A text counts as taken once its
// body is not empty, so no text objects have to be placed to reach the limit.
void FillTexts() {
    for (int t = 5; t <= 50; ++t) gObjectTexts[kEditSlot][t][kTextBody] = "used";
}

// No inverting drawing is left on the rink: the picture is the one a full redraw gives.
void VerifyNoFeedbackLeft(test::EditorWindow& w) {
    // The picture has to be taken before the redraw, since the redraw would wipe the very traces
    // looked for. A failing QVERIFY returns from this helper only: the test is marked as failed,
    // but the caller runs on.
    const QImage shown = w.Picture();
    RedrawRink();
    QVERIFY(shown == w.Picture());
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it fills the table whose rows the slot of the same name is then run with, once per
// row.
class EditorLimitsTest : public QObject {
    Q_OBJECT
private slots:
    void limitMessages_data();
    void limitMessages();
    void segmentLimitThenRightPress();
    void lineLeftWhileDrawing_data();
    void lineLeftWhileDrawing();
    void freeHandStrokeStopsWhenTheTableIsFull();
    void filterReadsWhatTheTableHolds();
    void deleteOutsideASelection_data();
    void deleteOutsideASelection();
    void eraseRinkFreesTheTexts();
    void repositionGoalsAsksFirst();
    void keysOfPaletteButtonsActOnTheRink();
    void colourAndWidthOfTheModifiedLine();
    void toolSampleDrag_data();
    void toolSampleDrag();
    void feedbackShowsAndGoes_data();
    void feedbackShowsAndGoes();
    void eraseTextsEmptiesTheSheet();
};

// Language 1 is French and 2 English. The tool does double duty: it is the palette button pressed,
// and limitMessages picks the table to fill beforehand from its name.
void EditorLimitsTest::limitMessages_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("lines, French") << 1 << "LineSelect(1)" << "Nombre maximal de lignes pour un exercice. ( 50)"
                                   << "Avis";
    QTest::newRow("lines, English") << 2 << "LineSelect(1)" << "Maximum number of lines for 1 drill. ( 50)"
                                    << "Notice";
    QTest::newRow("objects, French") << 1 << "Object(1)" << "Nombre maximal d'Objets pour un exercice. ( 100)"
                                     << "Avis";
    QTest::newRow("objects, English") << 2 << "Object(8)" << "Maximum number of objects for 1 drill. ( 100)"
                                      << "Notice";
    QTest::newRow("texts, French") << 1 << "Object(15)"
                                   << "Nombre maximal d'objets texte pour un exercice. ( 46)" << "Avis";
    QTest::newRow("texts, English") << 2 << "Object(15)" << "Maximum number of text objects for 1 drill. ( 46)"
                                    << "Notice";
}

// Fills one table to its limit, arms the tool that would need one more entry and presses on the
// rink once. The press has to give exactly one message and leave the records as they were.
void EditorLimitsTest::limitMessages() {
    QFETCH(int, language);
    QFETCH(QString, tool);
    QFETCH(QString, text);
    QFETCH(QString, title);
    test::EditorWindow w{int16_t(language)};
    if (tool.startsWith("LineSelect")) FillLines(50);
    else if (tool == "Object(15)") FillTexts();
    else FillObjects(3, 100);
    RedrawRink();
    // The snapshot is taken after the filling and before the tool is armed, so the comparison at
    // the end covers both the button and the press on the rink.
    const test::DrawingRecords before = test::DrawingRecords::Of(kEditSlot);
    w.Button(tool);
    // The text tool takes its words from Text1. With words typed in, the press is refused for want
    // of a free text and not for want of something to write.
    if (tool == "Object(15)") QTest::keyClicks(qobject_cast<QLineEdit*>(w.Form().Ctl("Text1")), "Sortie");
    // Read after the button, so that it holds the armed state; the refused press must not drop
    // back to idle.
    const EditState state = gEditState;
    w.Click(200, 100);
    const auto shown = DialogsShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, text);
    QCOMPARE(shown[0].title, title);
    QCOMPARE(shown[0].style, int(vbExclamation));
    // Nothing placed, the tool still armed, the drill counted as touched.
    const test::DrawingRecords after = test::DrawingRecords::Of(kEditSlot);
    QVERIFY(before.lines == after.lines && before.objects == after.objects && before.texts == after.texts);
    QCOMPARE(gEditState, state);
    QCOMPARE(int(gSlotModified[kEditSlot]), 1);
}

void EditorLimitsTest::segmentLimitThenRightPress() {
    test::EditorWindow w{2};
    w.Button("LineSelect(1)");
    // 34 presses give 34 points and so 33 segments, the most a line may have. The points zigzag
    // from 20,90 by 30,60 up to 350,60, so no press repeats the point before it.
    for (int k = 0; k < 34; ++k) w.Click(20 + 10 * k, k % 2 ? 60 : 90);
    QVERIFY(DialogsShown().isEmpty());
    // The 35th press would make the 34th segment. It is refused with the message, and the line
    // stays open until the right press below.
    w.Click(400, 150);
    QCOMPARE(MessagesShown(), QStringList{"Maximum number of segments for a line. ( 33)"});
    QCOMPARE(DialogsShown()[0].title, QString("Notice"));
    w.Click(0, 0, Qt::RightButton);
    // Coordinates start at column 7 and each point takes two columns. 34 points fill the columns 7
    // to 74, which puts the end mark in 75; a refused point that was stored all the same would
    // move it to 77.
    QCOMPARE(gLines[kEditSlot][gLineNo][75], kEndMark);
    QCOMPARE(test::LinePoints(gLineNo).size(), 68);
    VerifyNoFeedbackLeft(w);
}

// The end mark's column follows from the points kept: 7 + 2 * points, so two points give 11 and
// three give 13. An endColumn of 0 means that the end mark is not checked in that row.
void EditorLimitsTest::lineLeftWhileDrawing_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<int>("lines");   // lines in the slot afterwards
    QTest::addColumn<int>("endColumn");  // where the kept line's end mark stands
    // The palette is disabled while a line is drawn; commands from elsewhere (a file handed over by a
    // second start, the tutorial) still change the mode.
    QTest::newRow("two points, idle") << "LineSelect(2)" << "click 50 50; click 120 80; move 160 90" << "mode 1"
                                      << 1 << 11;
    QTest::newRow("three points, armed again") << "LineSelect(5)" << "click 50 50; click 120 80; click 150 50; move 9 9"
                                               << "mode 8" << 1 << 13;
    // With one point there is no segment to keep, so the line is dropped and the slot is left with
    // no lines.
    QTest::newRow("one point, practice") << "LineSelect(1)" << "click 50 50; move 160 90" << "mode 11" << 0 << 0;
    QTest::newRow("one point, shot, idle request") << "LineSelect(13)" << "click 50 50; move 160 90" << "mode 1" << 0
                                            << 0;
    // Only two points are pressed, yet the end mark is expected in column 13, after three pairs:
    // the curve is kept with its shaping point as well.
    QTest::newRow("curve of two points, object tool") << "LineSelect(19)" << "click 50 50; click 150 50; move 100 90"
                                                      << "mode 10" << 1 << 13;
    QTest::newRow("zone of two ends, idle") << "LineSelect(22)" << "click 50 50; click 150 50; move 150 70"
                                            << "mode 1" << 1 << 0;
    // This row does not leave the mode at all. The key must neither drop the line nor end the
    // drawing, and the test returns early for it.
    QTest::newRow("Delete while drawing does nothing") << "LineSelect(1)" << "click 50 50; click 120 80"
                                                       << "key Delete" << 1 << 0;
}

// A line left half drawn is closed with its end mark when it has two points,
// dropped otherwise, and its rubber band goes from the rink.
void EditorLimitsTest::lineLeftWhileDrawing() {
    QFETCH(QString, tool);
    QFETCH(QString, presses);
    QFETCH(QString, leave);
    QFETCH(int, lines);
    QFETCH(int, endColumn);
    test::EditorWindow w;
    w.Button(tool);
    w.Run(presses);
    // The line's number is noted before the mode changes, so the checks below look at the line
    // that was being drawn whatever gLineNo holds afterwards.
    const int16_t n = gLineNo;
    w.Run(leave);
    QCOMPARE(test::LineCount(), lines);
    // Here the line is still being drawn, so there is no closed line and no clean picture to
    // check: state and line count are all that is compared.
    if (leave == "key Delete") {
        QCOMPARE(gEditState, c_ModeDrawing);
        return;
    }
    if (endColumn) QCOMPARE(gLines[kEditSlot][n][endColumn], kEndMark);
    // Column 7 is the first x. Every row starts its line at 50 50, so a kept line must still begin
    // with 50.
    if (lines) QCOMPARE(gLines[kEditSlot][n][7], int16_t(50));
    VerifyNoFeedbackLeft(w);
}

// Makes one stroke with more moves than the raw point table can take. The surplus moves must be
// left out, and the release must still turn the points held into a finished line.
void EditorLimitsTest::freeHandStrokeStopsWhenTheTableIsFull() {
    test::EditorWindow w;
    w.Button("FreeHandBut");
    w.Button("LineSelect(1)");
    w.Move(100, 100);
    w.Press(100, 100);
    // Sweeps the rink row by row: x runs from 100 to 299, then y goes down by one, as from 299,60
    // to 100,61. No two moves in a row share a position, so none can be passed over as a repeat.
    for (int k = 0; k < 6100; ++k) w.Move(100 + (k % 200), 60 + (k / 200) % 60);
    // gPointNo is the index of the next free entry and the points start at 1, so a full table
    // reads capacity + 1. It is checked while the button is still held, before the release works
    // on the points.
    QCOMPARE(int(gPointNo), kFreeHandCapacity + 1);
    w.Release(150, 100);
    QCOMPARE(gEditState, c_ModeLineArmed);
    // A stroke made with LineSelect(1) is stored as type 51, and its points go as text into
    // gFreeLinePoints instead of the line's own columns.
    QCOMPARE(gLines[kEditSlot][gLineNo][kLineType], int16_t(51));
    QVERIFY(!gFreeLinePoints[kEditSlot][gLineNo].isEmpty());
}

// Smooths a stored line whose text lists more points than the raw table holds, then one with a
// single point. The filter reads the text into the raw table, so the first case must stop at the
// table's end.
void EditorLimitsTest::filterReadsWhatTheTableHolds() {
    test::EditorWindow w;
    QString points;
    // More pairs than the raw table holds, in one-digit numbers so the list stays a text the redraw reads.
    for (int k = 0; k < 7000; ++k) points += QString("%1,%2,").arg(1 + k % 9).arg(1 + (k / 9) % 9);
    // Type 51 with no points of its own: what is drawn and smoothed comes from the text set on the
    // next line.
    test::SetLine(kEditSlot, 1, 51, 0, {});
    gFreeLinePoints[kEditSlot][1] = points;
    gLines[kEditSlot][1][kLineWidth] = 2;
    RedrawRink();
    // Selection and state are set by hand in place of a press on the line. The request for modify
    // mode works on gSelectedNo, so both have to stand before it.
    gSelectedNo = 1;
    gEditState = c_ModeLineSelected;
    w.f.Request(c_ModeModify);
    // The filter button has to be on show here, since the test goes on to press it for the
    // free-hand line being modified.
    QVERIFY(w.Form().Ctl("FilterLine")->isVisible());
    gSlotModified[kEditSlot] = 0;
    w.Button("FilterLine");
    QCOMPARE(int(gPointNo), kFreeHandCapacity + 1);
    QVERIFY(gFreeLinePoints[kEditSlot][1] != points);
    // The rewritten list must keep its closing comma, the form in which the points were given.
    QVERIFY(gFreeLinePoints[kEditSlot][1].endsWith(','));
    QCOMPARE(int(gSlotModified[kEditSlot]), 1);
    QCOMPARE(gEditState, c_ModeModifyLine);
    // A list of one point: nothing to smooth, the line keeps its point.
    gFreeLinePoints[kEditSlot][1] = "12.5,13.5,";
    gSlotModified[kEditSlot] = 0;
    w.Button("FilterLine");
    QCOMPARE(gFreeLinePoints[kEditSlot][1], QString("12.5,13.5,"));
    // The text keeps its halves, but the raw table holds whole numbers and rounds a half to the
    // even neighbour: 12.5 becomes 12 and 13.5 becomes 14. Plain rounding up would give 13 in the
    // first place.
    QCOMPARE(RinkWork().gFreeHandPoints.points[1][0], int16_t(12));
    QCOMPARE(RinkWork().gFreeHandPoints.points[1][1], int16_t(14));
    // One point sits at index 1, so the next free index is 2.
    QCOMPARE(int(gPointNo), 2);
}

// None of these states has a selected line or object for Delete to act on, although a line is on
// the rink in each of them.
void EditorLimitsTest::deleteOutsideASelection_data() {
    QTest::addColumn<EditState>("mode");
    QTest::newRow("practice") << c_ModePractice;
    QTest::newRow("import review") << c_ModeImport;
    QTest::newRow("idle") << c_ModeIdle;
    QTest::newRow("object tool") << c_ModeObjectArmed;
}

void EditorLimitsTest::deleteOutsideASelection() {
    QFETCH(EditState, mode);
    test::EditorWindow w;
    test::SetLine(kEditSlot, 1, 1, 0, {60, 60, 200, 60});
    RedrawRink();
    // The mode is requested directly and not through a palette button, which would have set the
    // kind, so the kind is given here for the row that arms the object tool.
    gCurKind = 1;
    w.f.Request(mode);
    // Cleared after the request, so that the check below sees the effect of the Delete key alone.
    gSlotModified[kEditSlot] = 0;
    w.Key(Qt::Key_Delete);
    QCOMPARE(gEditState, mode);
    QCOMPARE(int(gSlotModified[kEditSlot]), 0);
    QCOMPARE(test::LineCount(), 1);
}

void EditorLimitsTest::eraseRinkFreesTheTexts() {
    test::EditorWindow w;
    // The rink is rebuilt before the picture is taken, because this picture is the measure for the
    // erased rink at the end.
    RedrawRink(RinkSurface::Rebuilt);
    const QImage empty = w.Picture();
    w.Button("Object(15)");
    QTest::keyClicks(qobject_cast<QLineEdit*>(w.Form().Ctl("Text1")), "Regroupement");
    w.Click(200, 100);
    // The object holds only the number of its text; the words stand in gObjectTexts under that
    // number. Erasing therefore has to clear two tables, and the number is kept to check the
    // second.
    const int16_t first = gObjects[kEditSlot][gObjectNo][kObjTextNo];
    QCOMPARE(gObjectTexts[kEditSlot][first][kTextBody], QString("Regroupement"));
    // The right press puts the tool down, so the picture differs from the empty rink by the placed
    // text and not by a placing box.
    w.Click(0, 0, Qt::RightButton);
    QVERIFY(w.Picture() != empty);
    // Cancel changes nothing.
    ScriptAnswer(vbCancel);
    gSlotModified[kEditSlot] = 0;
    w.Button("EraseRinkBut");
    QCOMPARE(MessagesShown().last(), QString::fromUtf8("Voulez-vous vraiment effacer tout ce qu'il y a sur la patinoire ?"));
    QCOMPARE(int(gSlotModified[kEditSlot]), 0);
    QCOMPARE(gObjectTexts[kEditSlot][first][kTextBody], QString("Regroupement"));
    QVERIFY(w.Picture() != empty);
    ScriptAnswer(vbOK);
    w.Button("EraseRinkBut");
    // The rink on screen is the empty rink again.
    QCOMPARE(w.Picture(), empty);
    QCOMPARE(int(gSlotModified[kEditSlot]), 1);
    QCOMPARE(gObjectTexts[kEditSlot][first][kTextBody], QString());
    // Starts at 3 because the standard goals, objects 1 and 2, are not among what the command
    // removes.
    for (int n = 3; n <= kMaxObjects; ++n) QCOMPARE(gObjects[kEditSlot][n][kObjType], int16_t(0));
    // The freed text is offered again.
    w.Button("Object(15)");
    QTest::keyClicks(qobject_cast<QLineEdit*>(w.Form().Ctl("Text1")), "Repli");
    w.Click(220, 120);
    // Getting the same number again proves that the text was really freed. Were it still taken,
    // each erase would use up some of the 46 texts for good.
    QCOMPARE(gObjects[kEditSlot][gObjectNo][kObjTextNo], first);
}

void EditorLimitsTest::repositionGoalsAsksFirst() {
    test::EditorWindow w{2};
    QAction* command = w.Form().Menu("mnuGoalsPosition");
    // Only the standard goals, one moved: put back without a question, the drill changed.
    const int16_t leftX = gObjects[kEditSlot][1][kObjX];
    // Moves the goal in the table only, 40 to the right, so there is something for the command to
    // put back.
    gObjects[kEditSlot][1][kObjX] = int16_t(leftX + 40);
    command->trigger();
    QVERIFY(DialogsShown().isEmpty());
    QCOMPARE(gObjects[kEditSlot][1][kObjX], leftX);
    QCOMPARE(int(gSlotModified[kEditSlot]), 1);
    // A goal the user placed: the command asks; Cancel keeps it.
    w.Button("Object(16)");
    // A goal tool is armed only once its direction is chosen; without this click the press on the
    // rink would place nothing.
    w.ClickControl("OrientationTop");
    w.Click(200, 120);
    // Noted at once, since gObjectNo names the goal just placed and the command may change it.
    const int16_t added = gObjectNo;
    gSlotModified[kEditSlot] = 0;
    ScriptAnswer(vbCancel);
    command->trigger();
    // One message in all: the first use of the command added none, so this one comes from the goal
    // placed by the user.
    QCOMPARE(MessagesShown().size(), 1);
    QCOMPARE(DialogsShown()[0].title, QString("Confirm"));
    QCOMPARE(gObjects[kEditSlot][added][kObjType], int16_t(14));
    QCOMPARE(int(gSlotModified[kEditSlot]), 0);
    ScriptAnswer(vbOK);
    command->trigger();
    // Type 0 marks a free entry. After OK the added goal is gone, while objects 1 and 2 are still
    // there with their types 12 and 13.
    QCOMPARE(gObjects[kEditSlot][added][kObjType], int16_t(0));
    QCOMPARE(gObjects[kEditSlot][1][kObjType], int16_t(12));
    QCOMPARE(gObjects[kEditSlot][2][kObjType], int16_t(13));
    QCOMPARE(int(gSlotModified[kEditSlot]), 1);
}

void EditorLimitsTest::keysOfPaletteButtonsActOnTheRink() {
    test::EditorWindow w;
    w.Button("Object(1)");
    // Emptied first, so that the letters compared below are those typed in this test.
    NextDrawing().gCurLetters.clear();
    w.Form().activateWindow();
    w.Form().Ctl("Lettre(4)")->setFocus();
    // The button has the focus, so the key goes to the button first. It must be handed on to the
    // rink and not be swallowed there.
    QTest::keyClick(w.Form().Ctl("Lettre(4)"), Qt::Key_D);
    QCOMPARE(NextDrawing().gCurLetters, QString("D"));
    // A character typed on the palette's background reaches the rink as its capital.
    w.Form().ButtonBox->setFocus();
    // Focus arrives through the event loop and not at the call, so the test waits for it before it
    // types.
    QVERIFY(QTest::qWaitFor([&] { return w.Form().ButtonBox->hasFocus(); }));
    QTest::keyClick(w.Form().ButtonBox, 'g');
    // The new letter is added behind the first one, so "D" becomes "DG".
    QCOMPARE(NextDrawing().gCurLetters, QString("DG"));
    w.Form().Ctl("Object(6)")->setFocus();
    QTest::keyClick(w.Form().Ctl("Object(6)"), Qt::Key_Escape);
    QCOMPARE(gEditState, c_ModeIdle);
    w.Button("Object(1)");
    // Esc typed on the sheet acts as the right press.
    w.Form().DrillBox->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return w.Form().DrillBox->hasFocus(); }));
    QTest::keyClick(w.Form().DrillBox, Qt::Key_Escape);
    QCOMPARE(gEditState, c_ModeIdle);
}

void EditorLimitsTest::colourAndWidthOfTheModifiedLine() {
    test::EditorWindow w;
    test::SetLine(kEditSlot, 1, 3, 0, {60, 60, 200, 60});
    gLines[kEditSlot][1][kLineWidth] = 2;
    RedrawRink();
    // A press with Ctrl goes straight to modify mode, with no plain selection in between.
    w.Click(130, 60, Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(gEditState, c_ModeModifyLine);
    // The tool's colour is noted to show that a colour picked in modify mode goes to the line and
    // leaves the next drawing's colour alone.
    const int16_t r = gCurColorR, g = gCurColorG, b = gCurColorB;
    w.Button("ColorPick(4)");
    QCOMPARE(gLines[kEditSlot][1][kLineRed], gUserPrefs.ColorPicks[4][1]);
    QCOMPARE(gLines[kEditSlot][1][kLineGreen], gUserPrefs.ColorPicks[4][2]);
    QCOMPARE((std::array{gCurColorR, gCurColorG, gCurColorB}), (std::array{r, g, b}));
    // No colour is marked on the palette while a line is modified; the mark is back once ModDone
    // returns to idle.
    QCOMPARE(int(w.Form().MarkedColorPick()), 0);
    // Backward skating stops at width 3; keypad plus and minus step it too.
    w.Button("PlusLarge");
    // The width starts at 2: the first press makes it 3, and this second one must leave it there.
    w.Button("PlusLarge");
    QCOMPARE(gLines[kEditSlot][1][kLineWidth], int16_t(3));
    // Three steps down from 3 give 2, then 1, and the last one stays at 1, the smallest width.
    w.Run("key Minus; key Minus; key Minus");
    QCOMPARE(gLines[kEditSlot][1][kLineWidth], int16_t(1));
    QCOMPARE(NextDrawing().gCurWidth, int16_t(2));  // the hit test took the line's width; the steps leave the tool alone
    w.Button("ModDone");
    QCOMPARE(gEditState, c_ModeIdle);
    QVERIFY(w.Form().MarkedColorPick() != 0);
    VerifyNoFeedbackLeft(w);
}

void EditorLimitsTest::eraseTextsEmptiesTheSheet() {
    test::EditorWindow w{2};
    auto* title = qobject_cast<QLineEdit*>(w.Form().Ctl("tbText(3)"));
    QTest::keyClicks(title, "Breakout");
    gSlotModified[kEditSlot] = 0;
    ScriptAnswer(vbOK);
    w.Button("EraseText");
    QCOMPARE(MessagesShown().last(), QString("Do you really want to erase all the text areas ?"));
    QCOMPARE(title->text(), QString());
    QCOMPARE(int(gSlotModified[kEditSlot]), 1);
    QCOMPARE(int(gDescChanged), 1);
    int16_t slot = kEditSlot;
    // Only storing carries the sheet's fields into gFieldStrs, so the check after it shows that
    // the emptied title reaches the slot and not just the screen.
    StoreDisplayedArray(slot);
    QCOMPARE(gFieldStrs[kEditSlot][kRowTitle][kFieldText], QString());
}

// The action tells where the sample was dropped: LinkAction stands for the rink, CopyAction for
// the description and IgnoreAction for no target, which is answered with a beep.
void EditorLimitsTest::toolSampleDrag_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("action");   // what the target answers
    QTest::addColumn<bool>("dragged");
    QTest::addColumn<int>("objects");  // objects added
    QTest::addColumn<int>("descChanged");
    QTest::addColumn<int>("beeps");
    QTest::newRow("object tool, dropped on the rink") << "Object(1)" << int(Qt::LinkAction) << true << 1 << 0 << 0;
    QTest::newRow("object tool, dropped on the description") << "Object(1)" << int(Qt::CopyAction) << true << 0
                                                             << 1 << 0;
    QTest::newRow("line tool, dropped nowhere") << "LineSelect(1)" << int(Qt::IgnoreAction) << true << 0 << 0 << 1;
    QTest::newRow("idle, no drag") << "" << int(Qt::LinkAction) << false << 0 << 0 << 0;
}

// The tool sample dragged out of the palette: on the rink it places the armed
// element at the drop point, on the description its picture goes in.
void EditorLimitsTest::toolSampleDrag() {
    QFETCH(QString, tool);
    QFETCH(int, action);
    QFETCH(bool, dragged);
    QFETCH(int, objects);
    QFETCH(int, descChanged);
    QFETCH(int, beeps);
    test::EditorWindow w;
    if (!tool.isEmpty()) w.Button(tool);
    bool ran = false;
    SetToolSampleDragLoop([&](QDrag& drag) {
        ran = true;
        if (action == Qt::LinkAction) RinkBox_OLEDragDrop(200, 100);
        return action;
    });
    const int before = test::ObjectCount(), beepsBefore = BeepCount();
    gDescChanged = 0;
    gSlotModified[kEditSlot] = 0;
    QWidget* sample = w.Form().Ctl("ModeBox");
    QTest::mousePress(sample, Qt::LeftButton, {}, QPoint(5, 5));
    // The drag starts from a move with the button held. The pointer goes from 5,5 to 9,8, and in
    // the idle row the same move must start nothing.
    QTest::mouseMove(sample, QPoint(9, 8));
    QTest::mouseRelease(sample, Qt::LeftButton, {}, QPoint(9, 8));
    // Taken out before the first comparison: the function refers to local variables, and a failing
    // QCOMPARE leaves the test at once.
    SetToolSampleDragLoop({});
    QCOMPARE(ran, dragged);
    QCOMPARE(test::ObjectCount() - before, objects);
    if (objects) QCOMPARE(gObjects[kEditSlot][gObjectNo][kObjX], int16_t(200));
    QCOMPARE(int(gDescChanged), descChanged);
    QCOMPARE(BeepCount() - beepsBefore, beeps);
    // The drill is marked as changed for a drop on the rink or on the description, one or the
    // other, so the sum is 1 for these and 0 for the rows that change nothing.
    QCOMPARE(int(gSlotModified[kEditSlot]), objects + descChanged);
}

void EditorLimitsTest::feedbackShowsAndGoes_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("before");  // presses and moves; the feedback is then on the rink
    QTest::addColumn<QString>("end");     // what takes it away
    QTest::newRow("rubber band") << "LineSelect(1)" << "click 60 60; move 140 90" << "rclick 0 0";
    QTest::newRow("segments and band") << "LineSelect(4)" << "click 60 60; click 140 90; move 200 70"
                                       << "rclick 0 0";
    QTest::newRow("curve being shaped") << "LineSelect(19)" << "click 60 60; click 200 60; move 130 110"
                                        << "key Escape";
    QTest::newRow("zone width") << "LineSelect(22)" << "click 60 60; click 200 60; move 200 80" << "key Escape";
    QTest::newRow("placing box") << "Object(1)" << "move 150 100; move 160 110" << "key Escape";
    // The row without a tool drags a line already on the rink. The press at 100 150 lies on the
    // line from 60,150 to 300,150, and the final right press takes the selection marks away too.
    QTest::newRow("line drag copy") << "" << "press 100 150; move 110 160; move 130 170"
                                    << "release 130 170; rclick 0 0";
}

// Every feedback shows on the rink while it lasts and leaves nothing behind.
void EditorLimitsTest::feedbackShowsAndGoes() {
    QFETCH(QString, tool);
    QFETCH(QString, before);
    QFETCH(QString, end);
    test::EditorWindow w;
    if (tool.isEmpty()) test::SetLine(kEditSlot, 1, 1, 0, {60, 150, 300, 150});
    RedrawRink();
    // Taken before the tool is armed, so all that the tool and the moves draw counts as changed.
    const QImage plain = w.Picture();
    if (!tool.isEmpty()) w.Button(tool);
    w.Run(before);
    // Enough pixels differ for the figure to be seen, not a stray dot.
    const QImage shown = w.Picture();
    int changed = 0;
    // Each comparison adds 1 for a pixel that differs and 0 for one that does not.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) changed += shown.pixel(x, y) != plain.pixel(x, y);
    QVERIFY2(changed > 30, qPrintable(QString("%1 pixels changed").arg(changed)));
    w.Run(end);
    VerifyNoFeedbackLeft(w);
}

QTEST_MAIN(EditorLimitsTest)
#include "test_editor_limits.moc"
