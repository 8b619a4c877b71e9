// The mode switcher: for each mode request, the state of the control groups,
// the toolbar buttons and the menus, the EditState stored, the hint shown and
// the mode reported to the tutorial.
#include "edit_state_names.h"
#include "main_form_fixture.h"
#include "window_clicks.h"
#include "tutorial_gate_fixture.h"
#include "mainwindow/main_form_tooltips.h"
#include "core/run_time_error.h"
#include "editor/editor_state.h"
#include "render/surface_services.h"
#include "workarea/work_area_procedures.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QtTest>

using namespace pf;

namespace {

// "on" visible and enabled, "shown" visible and disabled, "hidden" invisible
// and enabled, "off" invisible and disabled (the control's own flags); "Toolbar1(n)" and "mnuX" name
// toolbar buttons and menus; "pressed"/"unpressed" the state of a button.
QString StateOf(test::FormFixture& f, const QString& name, const QString& want) {
    // "Toolbar1(19)" loses its nine-character prefix through mid(9), leaving "19)", and chopped(1)
    // drops the bracket, so button 19 is looked up.
    if (name.startsWith("Toolbar1(")) {
        QAction* a = f.form->ToolbarButton(name.mid(9).chopped(1).toInt());
        // The wanted word decides which flag is read. One button can therefore stand twice in a
        // list, as in "Toolbar1(19):pressed Toolbar1(19):shown", once for its check mark and once
        // for its visibility.
        if (want == "pressed" || want == "unpressed") return a->isChecked() ? "pressed" : "unpressed";
        // A hidden action reports itself disabled whatever its flag: only "hidden" is told.
        return a->isVisible() ? (a->isEnabled() ? "on" : "shown") : "hidden";
    }
    // A menu entry has three separate flags, and again the wanted word picks one. A word outside
    // the two pairs tested here falls through to the visibility answer, so a misspelt expectation
    // shows up as a failed comparison with "visible" or "invisible".
    if (name.startsWith("mnu")) {
        QAction* a = f.form->Menu(name);
        if (want == "checked" || want == "unchecked") return a->isChecked() ? "checked" : "unchecked";
        if (want == "enabled" || want == "disabled") return a->isEnabled() ? "enabled" : "disabled";
        return a->isVisible() ? "visible" : "invisible";
    }
    // "pointer:tbText(1)" asks for the mousePointer property of tbText(1), given as a number. A
    // property that was never set converts to 0, so an expected 0 matches both an unset pointer
    // and one set to 0.
    if (name.startsWith("pointer:")) return QString::number(f.form->Ctl(name.mid(8))->property("mousePointer").toInt());
    QWidget* w = f.form->Ctl(name);
    // isHidden() reads the control's own flag. isVisible() would be false for every child here,
    // because most of these tests never show the window itself.
    bool visible = !w->isHidden();
    // A widget placed in a toolbar is shown and hidden through the action that holds it, so for
    // such a control the action's visibility replaces the widget's own flag.
    if (auto* action = w->property("toolbarAction").value<QAction*>()) visible = action->isVisible();
    // The control's own flag, whatever its panel's.
    const bool enabled = !w->testAttribute(Qt::WA_ForceDisabled);
    // Visibility and the enabled flag are independent, which gives four words: a control hidden
    // but left enabled reads "hidden", while one both hidden and disabled reads "off".
    return visible ? (enabled ? "on" : "shown") : (enabled ? "hidden" : "off");
}

}  // namespace

// Each test builds its own FormFixture and then drives the switcher through f.Request(). Where a
// test needs a starting state that a user would reach by clicking or drawing, it writes gEditState
// and the drawing tables directly instead.
class ModeSwitcherTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with requests() by its name: it runs first and fills the table, then
    // requests() runs once for each row. Renaming one without the other breaks the pair.
    void requests_data();
    void requests();
    void otherValuesConfigureNothing_data();
    void otherValuesConfigureNothing();
    void selectionMarksAndPaletteMarking();
    void paletteMarkKeptWhenTheLayoutPlacesAgain();
    void modifyTextObjectFixesSmallFontSize();
    void modifyTextObjectTooLargeOverflows();
    void zoomedInKeepsSheetFields();
    void modeTooltipsOfButtons();
    void controlGroups();
};

// The values of a row are streamed in the order of the addColumn calls and must have exactly those
// types; requests() fetches them by column name. A new column has to be added to every row.
void ModeSwitcherTest::requests_data() {
    QTest::addColumn<EditState>("fromState");
    QTest::addColumn<EditState>("request");
    QTest::addColumn<int>("kind");     // gCurKind, or the type of the selected line or object
    QTest::addColumn<EditState>("stored");
    QTest::addColumn<QString>("tutorial");  // "" when none is reported
    QTest::addColumn<int>("hint");          // 0 when the box is cleared, -1 unchanged
    QTest::addColumn<QString>("states");

    // With c_ModeNone as the start, requests() has already sent an idle request and then sets
    // gEditState back to c_ModeNone. The button of the current mode, 19, ends pressed and
    // disabled, while 20, the way to the other mode, ends unpressed and enabled.
    QTest::newRow("1 idle from start") << c_ModeNone << c_ModeIdle << 0 << c_ModeIdle << "TutReturnMode 110 0" << 0
        << "DrillBox:hidden LineSelect(1):on LineEnd(1):shown Object(1):on Lettre(3):shown ColorPick(1):on "
           "ModeBox:on ModifyBox:off EraseRinkBut:on Text1:off LineModeBut:on PractLoad:off ButtonBox2:hidden "
           "DatabaseName:on DrillSequenceBox:on LineModeBox:on pointer:tbText(1):3 "
           "Toolbar1(19):pressed Toolbar1(19):shown Toolbar1(20):unpressed Toolbar1(20):on Toolbar1(5):hidden "
           "Toolbar1(17):on mnuDrillMode:checked mnuPractMode:unchecked mnuFileSaveAs:invisible "
           "mnuGoalsPosition:enabled mnuFile:enabled";
    QTest::newRow("2 line selected") << c_ModeIdle << c_ModeLineSelected << 1 << c_ModeLineSelected << "TutReturnMode 111 0" << 1
        << "LineSelect(1):on LineEnd(1):shown Object(1):on Lettre(3):shown ColorPick(1):shown ModeBox:on "
           "ModifyBox:off Text1:off EraseText:on OrientationSelect:off";
    // Same request as the row above, but type 51 selects hint 2 instead of 1. The empty list of
    // states means that no control is checked.
    QTest::newRow("2 free-hand line selected") << c_ModeIdle << c_ModeLineSelected << 51 << c_ModeLineSelected << "TutReturnMode 111 0" << 2 << "";
    QTest::newRow("3 object selected") << c_ModeIdle << c_ModeObjectSelected << 1 << c_ModeObjectSelected << "TutReturnMode 112 0" << 4
        << "ColorPick(1):shown Lettre(1):shown ModifyBox:off";
    // Among selected objects type 11 gets its own hint, 3, where type 1 gets 4.
    QTest::newRow("3 text selected") << c_ModeIdle << c_ModeObjectSelected << 11 << c_ModeObjectSelected << "TutReturnMode 112 0" << 3 << "";
    // A drag start leaves the instructions alone: hint -1 expects the message box to keep the text
    // it had before the request.
    QTest::newRow("4 drag start") << c_ModeLineSelected << c_ModeDragStart << 1 << c_ModeDragStart << "TutReturnMode 113 0" << -1
        << "ButtonBox:on pointer:ButtonBox:12 pointer:LineSelect(1):12 LineEnd(1):shown pointer:tbText(1):12 "
           "ModifyBox:off mnuFile:enabled";
    // c_ModeModify is resolved from the state it is sent in: from a selected line it is stored as
    // c_ModeModifyLine, from a selected object as c_ModeModifyObject. The last number of the
    // tutorial report tells the case, 1 being a line.
    QTest::newRow("5 modify line") << c_ModeLineSelected << c_ModeModify << 1 << c_ModeModifyLine << "TutReturnMode 115 1" << 5
        << "ModifyBox:on ModDone:on DeleteSelection:on LineSelect(1):off LineEnd(1):on Object(1):off "
           "Lettre(0):off ColorPick(1):on PlusLarge:on MoinsLarge:on ModeBox:off EraseRinkBut:off "
           "LineModeBut:off ModSelection:off FilterLine:hidden";
    QTest::newRow("5 modify zone") << c_ModeLineSelected << c_ModeModify << 8 << c_ModeModifyLine << "TutReturnMode 115 1" << 5 << "LineEnd(1):off";
    QTest::newRow("5 modify free-hand skate") << c_ModeLineSelected << c_ModeModify << 51 << c_ModeModifyLine << "TutReturnMode 115 1" << 6 << "FilterLine:on";
    // For objects the last number of the report follows the type: 1 gives 2, 3 gives 4, 8 gives 3,
    // 13 gives 6 and 11 gives 5. The type also decides which palette buttons stay on, so that an
    // object can be changed within its own group.
    QTest::newRow("5 modify circle") << c_ModeObjectSelected << c_ModeModify << 1 << c_ModeModifyObject << "TutReturnMode 115 2" << 7
        << "Object(1):on Object(3):off Lettre(2):on ColorPick(2):on LineEnd(1):off PlusLarge:off";
    QTest::newRow("5 modify X") << c_ModeObjectSelected << c_ModeModify << 3 << c_ModeModifyObject << "TutReturnMode 115 4" << 7
        << "Object(8):on Object(1):off Lettre(2):off ColorPick(2):on";
    QTest::newRow("5 modify cone") << c_ModeObjectSelected << c_ModeModify << 8 << c_ModeModifyObject << "TutReturnMode 115 3" << 7
        << "Object(4):on ConeTireToggle:on Object(3):off ColorPick(1):off";
    QTest::newRow("5 modify goal") << c_ModeObjectSelected << c_ModeModify << 13 << c_ModeModifyObject << "TutReturnMode 115 6" << 7
        << "OrientationSelect:on OrientationX:off DeleteSelection:on Object(16):off";
    QTest::newRow("5 modify text") << c_ModeObjectSelected << c_ModeModify << 11 << c_ModeModifyObject << "TutReturnMode 115 5" << 8
        << "Text1:on TextConfigFrame:on TextColorCombo:off TextColorLabel:hidden ModLabel:hidden TextConfgExit:hidden "
           "ColorPick(1):on ModeBox:off";
    // Coming out of a drag in modify mode the controls are laid out for modifying, but the stored
    // state stays c_ModeDragModify, nothing is reported to the tutorial and the hint is kept.
    QTest::newRow("5 from drag in modify mode") << c_ModeDragModify << c_ModeModify << 0 << c_ModeDragModify << "" << -1
        << "ModifyBox:on LineSelect(1):off ModeBox:off";
    // Arming a line is not reported to the tutorial. The type chooses the hint, 9, 10 or 11 for
    // types 1, 7 and 8, and whether the line ends can be picked: LineEnd(2) is on for 1 and 7 but
    // disabled for 8.
    QTest::newRow("8 line armed") << c_ModeIdle << c_ModeLineArmed << 1 << c_ModeLineArmed << "" << 9
        << "LineEnd(2):on pointer:DrillBox:1 pointer:RinkBox(1):2 OrientationSelect:off";
    QTest::newRow("8 curve armed") << c_ModeIdle << c_ModeLineArmed << 7 << c_ModeLineArmed << "" << 10 << "LineEnd(2):on LineEnd(7):shown";
    QTest::newRow("8 zone armed") << c_ModeIdle << c_ModeLineArmed << 8 << c_ModeLineArmed << "" << 11 << "LineEnd(2):shown";
    // While a line is being drawn the menus and the button box are disabled, yet LineEnd(1) stays
    // on with pointer 0, so the end of the line can still be chosen during the drawing.
    QTest::newRow("9 drawing") << c_ModeLineArmed << c_ModeDrawing << 1 << c_ModeDrawing << "TutReturnMode 116 0" << 13
        << "mnuFile:disabled mnuHelp:disabled ButtonBox:shown pointer:ButtonBox:12 LineEnd(1):on "
           "pointer:LineEnd(1):0 pointer:DrillBox:12";
    QTest::newRow("18 drawing free hand zone") << c_ModeLineArmed << c_ModeDrawingFree << 8 << c_ModeDrawingFree << "TutReturnMode 116 0" << 15 << "LineEnd(1):shown";
    // The four armed types below differ in what they leave usable: letters and colours for type 1,
    // colours without letters for 3, neither for 4, and the text frame in place of the palettes
    // for 11.
    QTest::newRow("10 X armed") << c_ModeIdle << c_ModeObjectArmed << 3 << c_ModeObjectArmed << "" << 16 << "Lettre(1):shown ColorPick(1):on";
    QTest::newRow("10 puck armed") << c_ModeIdle << c_ModeObjectArmed << 4 << c_ModeObjectArmed << "" << 17 << "Lettre(1):shown ColorPick(1):shown";
    QTest::newRow("10 circle armed") << c_ModeIdle << c_ModeObjectArmed << 1 << c_ModeObjectArmed << "" << 19 << "Lettre(1):on ColorPick(1):on";
    QTest::newRow("10 text armed") << c_ModeIdle << c_ModeObjectArmed << 11 << c_ModeObjectArmed << "" << 18
        << "Lettre(1):off Object(1):off Text1:on TextConfigFrame:on TextConfgExit:on ModeBox:off TextColorCombo:off";
    // Type 16 needs a direction first: the orientation choice is on and the hint box is cleared
    // rather than filled.
    QTest::newRow("10 goal to orient") << c_ModeIdle << c_ModeObjectArmed << 16 << c_ModeObjectArmed << "" << 0 << "OrientationSelect:on";
    // The mirror image of the first row: buttons 19 and 20 change places, as do the check marks of
    // the two mode menus, and the drawing palettes are switched off.
    QTest::newRow("11 practice") << c_ModeIdle << c_ModePractice << 0 << c_ModePractice << "TutReturnMode 117 0" << 0
        << "PractLoad:on Section(1):on LineSelect(1):off Object(1):off ColorPick(1):off ModeBox:off "
           "RinkBox(1):shown DrillBox:on DatabaseName:on DrillSequenceBox:hidden DispOptions:hidden "
           "Toolbar1(19):unpressed Toolbar1(19):on Toolbar1(20):pressed Toolbar1(20):shown Toolbar1(5):on "
           "Toolbar1(17):hidden mnuPractMode:checked mnuDrillMode:unchecked mnuGoalsPosition:disabled "
           "mnuFileSaveAs:visible MessageBox:hidden";
    // The hint column holds 0 here, but requests() skips the check of an empty box when the stored
    // state is c_ModeImport.
    QTest::newRow("13 drill import review") << c_ModeIdle << c_ModeImport << 0 << c_ModeImport << "TutReturnMode 118 0" << 0
        << "ButtonBox:off ButtonBox2:on ImpSaveDrill:on ImpMessBox:on RinkBox(1):shown LineSelect(1):off "
           "Toolbar1(1):shown Toolbar1(12):on Toolbar1(25):on Toolbar1(16):on Toolbar1(19):shown "
           "mnuEdit:disabled mnuMode:disabled mnuFile:enabled mnuFileOpen:disabled mnuOptions:enabled "
           "mnuSurfOptions:disabled mnuTools:enabled mnuBackup:disabled mnuTut:disabled mnuDrillCollect:disabled "
           "DrillSequenceBox:off RinkLogoBut(0):hidden ExportProBut:hidden";
    // A collection review is stored as c_ModeImport too and makes the same report, so gEditState
    // alone cannot tell it from the row above. The controls can: ImpSaveDrill is off, and toolbar
    // buttons 19 and 20 stay usable.
    QTest::newRow("20 collection review") << c_ModeIdle << c_ModeCollectImport << 0 << c_ModeImport << "TutReturnMode 118 0" << 0
        << "ButtonBox2:on ImpSaveDrill:off ImpMessBox:hidden Toolbar1(16):shown Toolbar1(18):shown "
           "Toolbar1(19):on Toolbar1(20):on mnuTransfer:disabled mnuDrillCollect:enabled";
    // Reviewing an imported practice is stored as plain c_ModePractice; the import buttons and the
    // blocked menus are what set it apart from ordinary practice mode.
    QTest::newRow("19 practice import review") << c_ModePractice << c_ModePractImport << 0 << c_ModePractice << "TutReturnMode 117 0" << 0
        << "ImpPractStop:on ImpSavePractBut:on PractLoad:hidden HeadSectOn:hidden Section(1):on PrevPageBut:on "
           "LineSelect(1):off tbText(1):hidden Toolbar1(1):shown Toolbar1(12):on mnuMode:disabled "
           "mnuSurfOptions:enabled mnuFileNew:disabled RinkLogoBut(0):hidden";
    // This row checks the way back: menus that the review disabled must be enabled again, which is
    // why requests() sends a real import request first instead of just setting gEditState.
    QTest::newRow("1 back from import review") << c_ModeImport << c_ModeIdle << 0 << c_ModeIdle << "TutReturnMode 110 0" << 0
        << "ButtonBox:on ButtonBox2:off ImpSaveDrill:off DrillBox:hidden mnuEdit:enabled mnuFileOpen:enabled "
           "mnuDrillCollect:enabled ImpLoadFile:off DispOptions:on";
    QTest::newRow("15 drag in modify mode") << c_ModeModifyObject << c_ModeDragModify << 0 << c_ModeDragModify << "TutReturnMode 114 0" << -1 << "";
}

void ModeSwitcherTest::requests() {
    QFETCH(EditState, fromState);
    QFETCH(EditState, request);
    QFETCH(int, kind);
    QFETCH(EditState, stored);
    QFETCH(QString, tutorial);
    QFETCH(int, hint);
    QFETCH(QString, states);
    test::FormFixture f;
    gUserPrefs.InstrcDisplay = 1;
    // A real request configures the controls before the one under test, so that the expected
    // states are changes from a complete layout and not leftovers of construction.
    f.Request(fromState == c_ModePractice ? c_ModePractice : c_ModeIdle);
    if (fromState == c_ModeImport) f.Request(c_ModeImport);
    // The remaining start states are written straight into gEditState, with the controls still
    // laid out for idle. In "5 modify line", for example, the switcher finds c_ModeLineSelected
    // but no selection was ever made by mouse.
    if (fromState != c_ModeIdle && fromState != c_ModePractice && fromState != c_ModeImport) gEditState = fromState;
    gCurKind = int16_t(kind);
    gSelectedNo = 1;
    gLines[gCurrentSlot][1][1] = int16_t(kind);
    gObjects[gCurrentSlot][1][1] = int16_t(kind);
    // Column 6 is the size. Modifying a text may turn it into hundredths of a point, and 10
    // becomes 1000, which fits the store.
    gObjects[gCurrentSlot][1][6] = 10;
    // A marker text separates a box left untouched (-1) from one that was cleared (0); starting
    // empty, both would look the same.
    f.form->MessageBox->setPlainText("before");
    // A hidden action reports itself disabled, so without this the rows expecting mnuDrillCollect
    // to be enabled could not pass.
    f.form->Menu("mnuDrillCollect")->setVisible(true);  // a drill collection is installed
    // Created after the preparing requests, so that their own mode reports are not counted with
    // the one under test.
    const test::TutorialReports tutorialReports;
    f.Request(request);
    QCOMPARE(gEditState, stored);
    QCOMPARE(gBusy, false);
    // Other tutorial calls are let through. Comparing with a list of one entry also fails when the
    // mode is reported twice.
    const QStringList reports = tutorialReports.calls.filter("TutReturnMode");
    if (tutorial.isEmpty()) QVERIFY2(reports.isEmpty(), qPrintable(reports.join(',')));
    else QCOMPARE(reports, QStringList{tutorial});
    const QString box = f.form->MessageBox->toPlainText();
    // The hint texts carry "\r\n", while toPlainText() returns "\n" alone, so the expected text is
    // converted before the comparison.
    if (hint > 0) QCOMPARE(box, ModeHint(hint).replace("\r\n", "\n"));
    else if (hint == 0 && stored != c_ModeImport) QVERIFY2(box.isEmpty(), qPrintable(box));
    else if (hint < 0) QCOMPARE(box, QString("before"));
    for (const QString& item : states.split(' ', Qt::SkipEmptyParts)) {
        // The name may itself contain a colon, so the split is at the last one:
        // "pointer:tbText(1):3" gives the name "pointer:tbText(1)" and the wanted value "3".
        const QString name = item.section(':', 0, -2);
        const QString want = item.section(':', -1);
        // Both sides carry the name, so that a failure message says which control of a long list
        // was wrong.
        QCOMPARE(name + " " + StateOf(f, name, want), name + " " + want);
    }
}

void ModeSwitcherTest::otherValuesConfigureNothing_data() {
    QTest::addColumn<int>("request");
    for (int r : {6, 7, 12, 14, 16, 17, 21, 24, 0, 99}) QTest::addRow("%d", r) << r;
}

// Starting from idle makes a stray change visible: the stored state must stay idle, nothing may be
// reported, and two sample controls must keep the visibility that idle gave them.
void ModeSwitcherTest::otherValuesConfigureNothing() {
    QFETCH(int, request);
    test::FormFixture f;
    f.Request(c_ModeIdle);
    const test::TutorialReports tutorialReports;
    f.Request(EditState(request));
    QCOMPARE(gEditState, c_ModeIdle);
    QVERIFY(tutorialReports.calls.filter("TutReturnMode").isEmpty());
    QVERIFY(!f.form->Ctl("LineSelect(1)")->isHidden());
    QVERIFY(f.form->Ctl("LoadDrillInSeq")->isHidden());
}

void ModeSwitcherTest::selectionMarksAndPaletteMarking() {
    test::FormFixture f;
    f.Request(c_ModeIdle);
    // The first request after start-up marks palette button 1 and takes its colour.
    QCOMPARE(int(f.form->MarkedColorPick()), 1);
    // A marked button is moved 2 to the right and shrunk from 14 x 14 to 10 x 13: its unmarked
    // place is x 270, as checked further down, hence 272 here.
    QCOMPARE(f.form->Ctl("ColorPick(1)")->geometry(), QRect(272, 116, 10, 13));
    QCOMPARE(int(f.form->CurColorIndex()), 1);
    gEditState = c_ModeLineSelected;
    gLines[31][1].fill(0);
    gLines[31][1][kLineType] = 1;
    for (int c : {7, 8, 9}) gLines[31][1][c] = 60;
    gLines[31][1][10] = 90;
    gLines[31][1][11] = kEndMark;
    gSelectedNo = 1;
    RasterBox rink(120, 120);
    // The canvas is redirected to a local box so that pictures can be compared before and after.
    // It has to be detached again before the end of the function, since rink is destroyed while
    // the program still runs.
    SetRinkBoxCanvas(&rink);
    const QImage plain = RinkBoxCanvas().Picture();
    HighlightSelected(c_ModeLineSelected, 1, true);
    const QImage marked = RinkBoxCanvas().Picture();
    QVERIFY(marked != plain);
    f.Request(c_ModeDragStart);  // 4 keeps the marks
    QCOMPARE(RinkBoxCanvas().Picture(), marked);
    // The drag request stored its own state. Going back to the selected state makes the idle
    // request leave a selection, which is when the marks have to go.
    gEditState = c_ModeLineSelected;
    f.Request(c_ModeIdle);  // 1 erases them
    QCOMPARE(RinkBoxCanvas().Picture(), plain);
    SetRinkBoxCanvas(nullptr);
    // Modify unmarks the palette; going back to drill editing marks the current colour again.
    gEditState = c_ModeObjectSelected;
    gObjects[31][1][1] = 1;
    gSelectedNo = 1;
    {
        // Moving the mark to button 3 also has to restore button 1, which returns to x 270 at full
        // size.
        f.form->SetupColorPicks(3, 3);
        QCOMPARE(int(f.form->CurColorIndex()), 3);
        QCOMPARE(f.form->Ctl("ColorPick(1)")->geometry(), QRect(270, 116, 14, 14));
    }
    f.Request(c_ModeModify);
    // No button is marked in modify mode, but the current colour index survives; the later idle
    // request relies on it to mark button 3 again.
    QCOMPARE(int(f.form->MarkedColorPick()), 0);
    QCOMPARE(f.form->Ctl("ColorPick(3)")->geometry(), QRect(304, 116, 14, 14));
    QCOMPARE(int(f.form->CurColorIndex()), 3);
    f.Request(c_ModeIdle);
    QCOMPARE(int(f.form->MarkedColorPick()), 3);
    QCOMPARE(f.form->Ctl("ColorPick(3)")->geometry(), QRect(306, 116, 10, 13));
    QVERIFY(f.form->Ctl("PlusLarge")->isHidden());
    // The same button twice ends where it was.
    f.form->SetupColorPicks(0, 3);
    // A mark applied on top of the existing one would shift the button again, to x 308; it must
    // stay at 306.
    QCOMPARE(f.form->Ctl("ColorPick(3)")->geometry(), QRect(306, 116, 10, 13));
}

// The start's tutorial lays the window out again after the first mode request
// marked palette button 1: the mark stays, and a click on button 3 moves it
// there with button 1 back in its column.
void ModeSwitcherTest::paletteMarkKeptWhenTheLayoutPlacesAgain() {
    // Unlike most tests here this one shows the window, because it clicks on a palette button with
    // the mouse.
    test::FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.Request(c_ModeIdle);
    // The new layout puts the palette in a column at x 550. Button 1 lands at 552 with its reduced
    // size, so the layout must take the mark into account instead of placing all buttons alike.
    SetUpProperVersion();
    QWidget* first = f.form->Ctl("ColorPick(1)");
    QWidget* third = f.form->Ctl("ColorPick(3)");
    QCOMPARE(first->geometry(), QRect(552, 39, 10, 13));
    QCOMPARE(third->geometry(), QRect(550, 54, 14, 14));
    test::ClickAt(third);
    QCOMPARE(int(f.form->MarkedColorPick()), 3);
    QCOMPARE(first->geometry(), QRect(550, 39, 14, 14));
    QCOMPARE(third->geometry(), QRect(552, 54, 10, 13));
    // Laying out once more after the click checks that the mark follows the button marked now, not
    // the one marked at the start.
    SetUpProperVersion();
    QCOMPARE(third->geometry(), QRect(552, 54, 10, 13));
}

void ModeSwitcherTest::modifyTextObjectFixesSmallFontSize() {
    test::FormFixture f;
    f.Request(c_ModeIdle);
    gEditState = c_ModeObjectSelected;
    gSelectedNo = 2;
    gObjects[31][2][1] = 11;
    gObjects[31][2][6] = 1;    // one point
    gObjects[31][2][17] = 50;  // below 100: the size column counts
    gObjects[31][2][2] = -1;   // bold
    gObjects[31][2][7] = 255;
    // Column 16 is the row of the object's strings in gObjectTexts: row 7 holds the font name in 0
    // and the text in 1.
    gObjects[31][2][16] = 7;
    gObjectTexts[31][7][0] = "Arial";
    gObjectTexts[31][7][1] = "Passe!";
    f.Request(c_ModeModify);
    // Size 1 becomes 100 hundredths in column 17. The limit of 2 points applies to what is shown,
    // in Text1's font and in the size box Text2, and is not written back to the store.
    QCOMPARE(int(gObjects[31][2][17]), 100);
    QCOMPARE(f.form->Text1->font().pointSizeF(), 2.0);  // never below 2 points
    QVERIFY(f.form->Text1->font().bold());
    QCOMPARE(f.form->Text1->text(), QString("Passe!"));
    QCOMPARE(f.form->Text2->text(), QString("2"));
    // Integer division drops the fraction, so the expected position is (2, 26).
    QCOMPARE(f.form->Ctl("FontList")->pos(), QPoint(40 / 15, 400 / 15));
    QCOMPARE(f.form->Ctl("TextConfigFrame")->geometry(), QRect(585, 30, 204, 90));
}

void ModeSwitcherTest::modifyTextObjectTooLargeOverflows() {
    test::FormFixture f;
    f.Request(c_ModeIdle);
    gEditState = c_ModeObjectSelected;
    gSelectedNo = 2;
    gObjects[31][2][1] = 11;
    gObjects[31][2][6] = 400;  // 40000 hundredths do not fit the store
    gObjects[31][2][17] = 0;
    // The size is converted as 400 x 100 = 40000, above the 32767 that a signed 16-bit value can
    // hold. The request must end in run-time error 6; reaching QFAIL means it went through.
    try {
        f.Request(c_ModeModify);
        QFAIL("the size must overflow");
    } catch (const RunTimeError& e) {
        QCOMPARE(e.number(), 6);
    }
    QCOMPARE(int(gObjects[31][2][17]), 0);  // nothing wrapped round into the store
    // The busy flag has to come down on the way out by exception as well, not just at the normal
    // end of a request.
    QCOMPARE(gBusy, false);
}

void ModeSwitcherTest::zoomedInKeepsSheetFields() {
    test::FormFixture f;
    f.Request(c_ModeIdle);
    // The field is hidden by hand so that it can be seen whether the request touches it. The same
    // request is sent twice, and the zoom flag alone makes the difference between leaving it
    // hidden and showing it.
    f.form->Ctl("tbText(4)")->hide();
    gZoomedIn = 1;
    f.Request(c_ModeLineArmed);
    QVERIFY(f.form->Ctl("tbText(4)")->isHidden());
    gZoomedIn = 0;
    f.Request(c_ModeLineArmed);
    QVERIFY(!f.form->Ctl("tbText(4)")->isHidden());
    // Field 10 is the description: its box stays hidden, the rich text shows.
    QVERIFY(f.form->Ctl("tbText(10)")->isHidden());
    QVERIFY(!f.form->Ctl("RTF1")->isHidden());
    QVERIFY(f.form->Ctl("tbText(17)")->isHidden());
}

void ModeSwitcherTest::modeTooltipsOfButtons() {
    // Language 2 is English, which the expected texts below depend on.
    test::FormFixture f{2};
    f.Request(c_ModeIdle);
    QCOMPARE(f.form->ToolbarButton(1)->toolTip(), QString("Start a new drill"));
    QCOMPARE(f.form->ToolbarButton(4)->toolTip(), QString("Save the currently displayed drill"));
    QCOMPARE(f.form->Ctl("LineModeBox")->toolTip(), QString("Draw mode = Straight line"));
    // The toolbar buttons are shared by both modes, so a change of mode has to reword their
    // tooltips: what speaks of drills in idle speaks of practices here.
    f.Request(c_ModePractice);
    QCOMPARE(f.form->ToolbarButton(2)->toolTip(), QString("Show list of existing practices"));
    QCOMPARE(f.form->ToolbarButton(5)->toolTip(),
             QString("Save the currently displayed practice plan under a different name"));
    QCOMPARE(static_cast<QLabel*>(f.form->Ctl("ModeLabel"))->text(), QString("Practice Mode"));
}

// The group methods are called directly here, without a mode request, to reach cases that depend
// on sizes, zoom or activation rather than on the mode.
void ModeSwitcherTest::controlGroups() {
    test::FormFixture f;
    // A rink box not sized yet is left as it was, pointer included.
    QWidget* rink = f.form->Ctl("RinkBox(1)");
    // A width of 2 stands for a box not laid out yet. AreaRink() must leave it completely alone,
    // so even the pointer property stays unset; after the resize to 380 x 190 the same call shows
    // it.
    rink->resize(2, 100);
    rink->hide();
    f.form->AreaRink(true, true, 2);
    QVERIFY(rink->isHidden());
    QVERIFY(!rink->property("mousePointer").isValid());
    rink->resize(380, 190);
    // Zoomed in, the made-with label keeps its state.
    f.form->Ctl("MadeWith")->hide();
    gZoomedIn = 1;
    f.form->AreaRink(true, true, 2);
    QVERIFY(!rink->isHidden());
    QVERIFY(f.form->Ctl("MadeWith")->isHidden());
    gZoomedIn = 0;
    // The mode boxes never show the draw-mode image.
    f.form->Ctl("LineModeBox")->hide();
    f.form->AreaModeBoxes(true, true, 0);
    QVERIFY(f.form->Ctl("LineModeBox")->isHidden());
    f.form->AreaModeBoxes(false, false, 0);
    QVERIFY(f.form->Ctl("LineModeBox")->isHidden());
    // The frame lines of the line palette stay hidden; those of the objects follow.
    f.form->AreaLineTypes(true, true, 0);
    QVERIFY(f.form->Ctl("LineLines(3)")->isHidden());
    // The border style is set even though the frame line stays hidden. It follows the second
    // argument: true gives 1 here, and false gives 0 for ObjLine(2) below.
    QCOMPARE(f.form->Ctl("LineLines(3)")->property("borderStyle").toInt(), 1);
    f.form->AreaObject(true, false, 0);
    QVERIFY(!f.form->Ctl("ObjLine(2)")->isHidden());
    QCOMPARE(f.form->Ctl("ObjLine(2)")->property("borderStyle").toInt(), 0);
    // The template drop-down: only while active, only the mode's kind.
    gTemplateList = {{"", " 3", ""}, {"", "Patinoire", " 1"}, {"", "Séance A", " 2"}, {"", "Demi", " 1"}};
    gEditState = c_ModeIdle;
    f.form->AreaTemplateMenu();
    QStringList items;
    for (QAction* a : f.form->ToolbarDropDown(1)->actions()) items << a->text();
    QCOMPARE(items, (QStringList{"Patinoire", "Demi"}));
    // While the form is inactive the call changes nothing: the two drill templates stay although
    // the state is now practice. Once active again, the same call rebuilds the list.
    f.form->SetActive(false);
    gEditState = c_ModePractice;
    f.form->AreaTemplateMenu();
    QCOMPARE(f.form->ToolbarDropDown(1)->actions().size(), 2);
    f.form->SetActive(true);
    f.form->AreaTemplateMenu();
    QCOMPARE(f.form->ToolbarDropDown(1)->actions().value(0)->text(), QString("Séance A"));
    // With a line armed the list is emptied, so templates of neither kind are offered in the
    // middle of drawing.
    gEditState = c_ModeLineArmed;
    f.form->AreaTemplateMenu();
    QVERIFY(f.form->ToolbarDropDown(1)->actions().isEmpty());
    // Add-in buttons: the small logo button and the small export button beside a shown instruction box.
    gEditState = c_ModeIdle;
    // A shown message box takes up room, so the export button shrinks to 45 x 17 at y 115 and logo
    // button 1 stands in for button 0; with the box hidden, export grows to 45 x 46 from y 85.
    f.form->MessageBox->show();
    f.form->SetAddInsSize();
    QVERIFY(f.form->Ctl("RinkLogoBut(0)")->isHidden());
    QVERIFY(!f.form->Ctl("RinkLogoBut(1)")->isHidden());
    QCOMPARE(f.form->Ctl("ExportProBut")->geometry(), QRect(170, 115, 45, 17));
    f.form->MessageBox->hide();
    f.form->SetAddInsSize();
    QVERIFY(!f.form->Ctl("RinkLogoBut(0)")->isHidden());
    QCOMPARE(f.form->Ctl("ExportProBut")->geometry(), QRect(170, 85, 45, 46));
    // The review flag outweighs the rest: the state is still idle and the box still hidden, yet
    // both add-in buttons disappear.
    gPractImportReview = true;
    f.form->SetAddInsSize();
    QVERIFY(f.form->Ctl("ExportProBut")->isHidden());
    QVERIFY(f.form->Ctl("RinkLogoBut(0)")->isHidden());
}

QTEST_MAIN(ModeSwitcherTest)
#include "test_mode_switcher.moc"
