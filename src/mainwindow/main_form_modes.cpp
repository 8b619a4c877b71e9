// The mode switcher: AreaSetupMode configures the control groups (their
// table is in main_form_mode_groups.cpp), the single controls, the toolbar, the
// menus, the mode label and the hint of each mode, stores the new EditState
// and reports the mode to the tutorial.
#include "mainwindow/main_form.h"

#include "core/call_trace.h"
#include "core/busy.h"
#include "core/language.h"
#include "model/preference_store.h"
#include "app/about_form.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "editor/editor_state.h"
#include "logos/logo_control.h"
#include "mainwindow/main_form_tooltips.h"
#include "core/main_window_state.h"
#include "mainwindow/main_form_work_area.h"
#include "drills/change_guard.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "drills/drill_template.h"
#include "model/number_text.h"
#include "drills/template_list.h"
#include "model/drill_changes.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"
#include "sheet/text_target.h"
#include "practice/practice_header_box.h"
#include "practice/practice_lifecycle.h"
#include "model/practice_tables.h"
#include "tutorial/tutorial_player.h"
#include "workarea/work_area_procedures.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

namespace pf {

namespace {

// A menu item by name and whether it stays usable during an import review.
struct MenuState {
    const char* name;
    bool enabled;
};
// The menus while an import is reviewed, drills or a practice.
constexpr MenuState kImportMenus[] = {
    {"mnuHelp", true},          {"mnuTut", false},           {"mnuFile", true},
    {"mnuFileNew", false},      {"mnuFileOpen", false},      {"mnuImport", false},
    {"mnuExport", false},       {"mnuPictExport", false},    {"mnuFileSave", false},
    {"mnuFileSaveAs", false},   {"mnuTipOfDay", false},      {"mnuOptions", true},
    {"mnuTools", true},         {"mnuTransferPract", false}, {"mnuGoalsPosition", false},
    {"mnuDescLine", false},     {"mnuManagTempl", false},    {"mnuBackup", false},
    {"mnuRestore", false},
};

// The tutorial code of the request being configured, reported at the end.
struct TutReport {
    // -1 means that the request has nothing to report; codes from 0 up are passed to the tutorial.
    int16_t code = -1;
    int16_t subCode = 0;
    // Set once the code has gone out, so that the end of AreaSetupMode does not send it a second
    // time.
    bool reported = false;
};
// Points to the report on the stack of the AreaSetupMode call now running, and is null when none
// runs. It lets the Request methods set a code without having it passed to them.
thread_local TutReport* gTutReport = nullptr;

// Practice mode and the import reviews keep a slot and sequence of their own
// while the work area waits behind them.
bool ModeOfItsOwn(EditState state) { return state == c_ModePractice || state == c_ModeImport; }

// Only notes the code; ReportTutNow sends it. Outside a mode change there is no report to fill and
// the call does nothing.
void SetTutCode(int16_t code, int16_t subCode = 0) {
    if (!gTutReport) return;
    gTutReport->code = code;
    gTutReport->subCode = subCode;
}

// Sends the noted code at once. AreaSetupMode calls it as its last report, and RequestModify calls
// it earlier for objects.
void ReportTutNow() {
    if (!gTutReport || gTutReport->code < 0) return;
    TutReturnMode(gTutReport->code, gTutReport->subCode);
    gTutReport->reported = true;
}

}  // namespace

// The toolbar buttons and menu items that tell drill editing from practice mode.
void MainForm::ShowDrillOrPracticeCommands(bool practice) {
    // The button of the mode in force is pressed and disabled, the other one released and enabled:
    // with practice true, 20 is pressed and cannot be clicked, while 19 can be. Callers that
    // enable the whole toolbar must do so before this call, or both buttons would stay clickable.
    SetToolbarPressed(19, !practice);
    ToolbarButton(19)->setEnabled(practice);
    SetToolbarSecondFlag(20, !practice);
    SetToolbarPressed(20, practice);
    ToolbarButton(20)->setEnabled(!practice);
    SetToolbarSecondFlag(20, practice);
    // Button 5 and the mnuFileSaveAs item further down run the same command, so both are visible
    // in practice mode and gone in drill editing.
    ToolbarButton(5)->setVisible(practice);
    ShowEnableToolbar(17, !practice, !practice);
    ShowEnableToolbar(18, true, true);
    Menu("mnuDrillMode")->setChecked(!practice);
    Menu("mnuPractMode")->setChecked(practice);
    MenuEnable("mnuGoalsPosition", !practice);
    Menu("mnuFileSaveAs")->setVisible(practice);
}

// Each row holds four texts, for two modes in two languages. gLanguage 2 picks the English one,
// and any other value the French one.
void MainForm::ApplyModeTooltips(bool practice) {
    for (const ModeTooltip& row : ModeTooltips()) {
        const char* text = practice ? (gLanguage == 2 ? row.practiceEnglish : row.practiceFrench)
                                    : (gLanguage == 2 ? row.drillEnglish : row.drillFrench);
        ToolbarButton(row.button)->setToolTip(QString::fromUtf8(text));
    }
}

void MainForm::ShowEnableToolbar(int n, bool visible, bool enabled) {
    QAction* a = ToolbarButton(n);
    a->setVisible(visible);
    a->setEnabled(enabled);
}

void MainForm::MenuEnable(const QString& name, bool enabled) { Menu(name)->setEnabled(enabled); }

// Applies the whole table, rows with true included. LeaveImportReview later enables the rows
// marked false, so an item added to the table as false comes back without further code.
void MainForm::ApplyImportMenus() {
    for (const MenuState& row : kImportMenus) MenuEnable(row.name, row.enabled);
}

// Makes one mode change in a fixed order: hide the passing controls, undo what the current state
// left behind, let one Request method set the controls and gEditState, then report to the
// tutorial. The Request methods rely on gEditState still holding the old state when they start.
void MainForm::AreaSetupMode(EditState request) {
    ProcTrace trace("AreaSetupMode");
    BusyScope busy;
    TutReport report;
    TutReport* outer = gTutReport;
    gTutReport = &report;
    // Puts the previous pointer back on every way out, an exception included. Without it
    // gTutReport would point to a report whose stack frame is gone. Saving the outer pointer also
    // lets a mode change started inside another keep a report of its own.
    struct Restore {
        TutReport* outer;
        ~Restore() { gTutReport = outer; }
    } restore{outer};

    // Start.
    Ctl("LoadDrillInSeq")->hide();
    Ctl("LoadTemplInSeq")->hide();
    // Hidden for every request; RequestModify shows it again for a line of type 51.
    Ctl("FilterLine")->hide();
    CheckTextBoxExit();

    // Leaving the current state.
    const EditState current = gEditState;
    // The copy in current is needed because the request overwrites gEditState, while the choice of
    // RequestIdle's argument and the comparison at the end still ask for the state that was left.
    switch (current) {
    case c_ModeNone:
        if (request == c_ModeIdle) {
            SetupColorPicks(1, 1);
            ApplyModeTooltips(false);
        } else if (request == c_ModePractice) {
            ApplyModeTooltips(true);
        }
        break;
    case c_ModeLineSelected:
    case c_ModeObjectSelected:
        // Dragging and modifying go on with the same selection, so its highlight stays. Any other
        // request, selecting something else included, takes it away.
        if (request != c_ModeDragStart && request != c_ModeModify) RemoveHighlight();
        break;
    case c_ModeModifyLine:
    case c_ModeModifyObject:
        RemoveHighlight();
        ShowEnable("PlusLarge", false, false);
        ShowEnable("MoinsLarge", false, false);
        // RequestModify set the colour picks to 0, 0; on the way back to idle they return to the
        // current colour.
        if (request == c_ModeIdle) SetupColorPicks(gCurColorIndex, gCurColorIndex);
        break;
    case c_ModeLineArmed: DisplayCurrentMode(SampleVisibility::Kept); break;
    case c_ModeDrawing:
    case c_ModeDrawingFree:
        CloseLineBeingDrawn();
        DisplayCurrentMode(SampleVisibility::Kept);
        break;
    case c_ModeObjectArmed: CheckObjDrawBox(); break;
    // Practice mode and the review changed the current sequence for their own
    // slots; the work area's sequence is current again.
    case c_ModePractice: ResumeWorkAreaSequence(); break;
    case c_ModeImport:
        ShowDrillBox();
        ResumeWorkAreaSequence();
        UpdateOpenWin();
        break;
    default: break;
    }
    // The flag has to be tested beside the state, because a practice under review runs with
    // gEditState at c_ModePractice and would look like ordinary practice mode.
    if (gPractImportReview || gEditState == c_ModeImport) LeaveImportReview();

    // c_ModeCollectImport is a request and not a lasting state: RequestImport stores c_ModeImport
    // for it. A request without a case here leaves gEditState as it was, though the leaving steps
    // above have already run.
    switch (request) {
    case c_ModeIdle: RequestIdle(current == c_ModePractice || current == c_ModeImport); break;
    case c_ModeLineSelected:
    case c_ModeObjectSelected: RequestSelected(request); break;
    case c_ModeDragStart: RequestDragStart(); break;
    case c_ModeModify: RequestModify(); break;
    case c_ModeLineArmed: RequestLineArmed(); break;
    case c_ModeDrawing:
    case c_ModeDrawingFree: RequestDrawing(request); break;
    case c_ModeObjectArmed: RequestObjectArmed(); break;
    case c_ModePractice: RequestPractice(); break;
    case c_ModeImport:
    case c_ModeCollectImport: RequestImport(request); break;
    case c_ModeDragModify:
        // Changes no control group: what was set up for the modification stays in place during the
        // drag.
        gEditState = c_ModeDragModify;
        SetTutCode(114);
        break;
    case c_ModePractImport: RequestPractImport(); break;
    default: break;
    }

    // End. A sequence that holds nothing keeps the placeholder's load buttons:
    // loading it is all there is to do there.
    if (SlotShowsNothing() && TheWorkAreaWindow().loadDrillInSeqVisible) {
        // Both buttons were hidden at the start of this method, so they have to be shown again
        // here after each mode change that leaves an empty sequence on show.
        Ctl("LoadDrillInSeq")->show();
        Ctl("LoadTemplInSeq")->show();
    }
    // Some requests set no code, such as arming a line or an object; the code is then still -1 and
    // the tutorial hears nothing.
    if (!report.reported && report.code >= 0) ReportTutNow();
    DisplayCurrentMode(SampleVisibility::Kept);
    if (gDebugMode) AddDebugLine(gEditState, gWorkAreaSlot, gCurrentSection, VScroll->value(), gSheetScrollTop);
    // Checks only when the change crosses between the work area and a mode with its own slot. Idle
    // to practice does; idle to a selected line does not, and neither does practice to import,
    // where both sides are true.
    if (ModeOfItsOwn(current) != ModeOfItsOwn(gEditState)) CheckSequenceState();
}

// Takes back the changes that RequestImport and RequestPractImport make to controls the other
// modes use as well. It runs before the new request, which may then change the same controls
// again.
void MainForm::LeaveImportReview() {
    // Cleared first of all; left set, the flag would bring every later mode change back here.
    gPractImportReview = false;
    gCollectInfoShown = false;
    auto* mode = static_cast<QLabel*>(Ctl("ModeLabel"));
    // RequestPractImport moves this label to x 560 and raises its font to 10 points; here it
    // returns to x 35 and 8 points. The practice title and its label move back to the left in the
    // same way.
    mode->setGeometry(35, 2, 200, 19);
    QFont font = mode->font();
    font.setPointSize(8);
    mode->setFont(font);
    Ctl("PractTitleLabel")->move(35, 30);
    Ctl("PractTitle")->setGeometry(35, 45, 200, 18);
    for (const char* name : {"ImpPractStop", "ImpSavePractBut", "ImpPractLoadFile", "ImpLoadFile"})
        ShowEnable(name, false, false);
    for (int n : {1, 2, 4, 9, 10, 14, 16, 17, 18, 19, 20, 29}) ToolbarButton(n)->setVisible(true);
    // What the import modes switched off comes back.
    for (const MenuState& row : kImportMenus)
        if (!row.enabled) MenuEnable(row.name, true);
    // RequestImport switches off mnuSurfOptions and mnuDrillCollect by itself and not through
    // kImportMenus, so the loop above does not reach them.
    for (const char* name : {"mnuFile", "mnuSurfOptions", "mnuDrillCollect"}) MenuEnable(name, true);
    Menu("mnuPictExport")->setVisible(true);
}

// Sets the window up for drill editing with nothing selected. Coming from practice or an import,
// it first covers the drill box and switches the groups of those modes over; from within drill
// editing those steps are left out.
void MainForm::RequestIdle(bool fromPracticeOrImport) {
    if (fromPracticeOrImport) {
        ApplyModeTooltips(false);
        HideDrillBox();  // before the groups: it shows the drill box under its cover
        ApplyModeGroups("1 from practice or import");
        SetupColorPicks(1, 1);
        Ctl("DispOptions")->show();
    }
    ShowEnable("ModSelection", false, false);
    HideHeaderBox();
    ApplyModeGroups("1");

    // Comes before ShowDrawModeBox, which draws the box from gFreeHandMode.
    GetOnePref("LastDrawMode", gFreeHandMode, 0);
    ShowDrawModeBox(gFreeHandMode);

    SetAddInsSize();
    // Enables everything first; ShowDrillOrPracticeCommands below then disables button 19 again.
    // In the other order the button of the mode in force could be clicked.
    for (int n = 1; n <= 25; ++n) ToolbarButton(n)->setEnabled(true);
    static_cast<QLabel*>(Ctl("ModeLabel"))->setText(Tr("Mode Édition d'exercices", "Drill Editing Mode"));

    ShowDrillOrPracticeCommands(false);
    ShowEnable("OrientationSelect", false, false);

    gEditState = c_ModeIdle;
    AreaTemplateMenu();
    ClearInstruction();
    ShowNumOfDrills();

    if (fromPracticeOrImport) {
        // The pauses let the button groups come up in steps after practice or an import. A return
        // to idle from within drill editing goes straight on.
        WaitInterval(500);
        AreaLowerButs(true, true, 0);
        WaitInterval(400);
    } else {
        AreaLowerButs(true, true, 0);
    }
    PositionDBSeqStuff();
    AreaDBButs(true, true, 0);
    AreaSeqButs(true, true, 0);
    SetTutCode(110);
}

void MainForm::ShowDrawModeBox(bool freeHand) {
    auto* drawMode = static_cast<QLabel*>(Ctl("LineModeBox"));
    drawMode->setPixmap(MiscImageList.value(freeHand ? 1 : 2));
    drawMode->setToolTip(freeHand ? Tr("Mode de traçage = Main libre", "Draw mode = Free Hand")
                                       : Tr("Mode de traçage = Ligne droite", "Draw mode = Straight line"));
    drawMode->show();
}

// gSelectedNo must already be the number of the selected line or object in gCurrentSlot, since the
// hint is chosen by reading its type.
void MainForm::RequestSelected(EditState request) {
    ApplyModeGroups(request == c_ModeLineSelected ? "2" : "3");
    ShowEnable("OrientationSelect", false, false);
    if (request == c_ModeLineSelected) {
        // Line types divide at 50: type 8 gets hint 1, type 51 hint 2. RequestModify divides at
        // the same number for its hints 5 and 6.
        ShowInstruction(ModeHint(gLines[gCurrentSlot][gSelectedNo][kLineType] < 50 ? 1 : 2));
        gEditState = c_ModeLineSelected;
        SetTutCode(111);
    } else {
        gEditState = c_ModeObjectSelected;
        ShowInstruction(ModeHint(gObjects[gCurrentSlot][gSelectedNo][kObjType] == kObjText ? 3 : 4));
        SetTutCode(112);
    }
}

// Sets no hint of its own. AreaSetupMode has left the highlight on, so the dragged item still
// shows as selected.
void MainForm::RequestDragStart() {
    ApplyModeGroups("4");
    ShowEnable("OrientationSelect", false, false);
    gEditState = c_ModeDragStart;
    SetTutCode(113);
}

// Branches on gEditState, which must still say whether a line or an object was selected; from any
// other state only the common steps run. The base row "5" comes first, and the row for the kind of
// line or object then corrects it.
void MainForm::RequestModify() {
    ApplyModeGroups("5");
    Ctl("ModLabel")->show();
    ShowEnable("OrientationSelect", false, false);
    SetupColorPicks(0, 0);
    ShowEnable("DeleteSelection", true, true);
    auto* modLabel = static_cast<QLabel*>(Ctl("ModLabel"));

    if (gEditState == c_ModeLineSelected) {
        const int16_t lineType = gLines[gCurrentSlot][gSelectedNo][kLineType];
        // Type 8 is a zone. Its row differs from that of a line in that the line ends are switched
        // off.
        ApplyModeGroups(lineType == 8 ? "5 zone" : "5 line");
        ShowEnable("PlusLarge", true, true);
        ShowEnable("MoinsLarge", true, true);
        // Lines and objects share these buttons but have them at different places, so each branch
        // has to move them: DeleteSelection goes to 650, 65 here and to 410, 35 for an object.
        Ctl("DeleteSelection")->move(650, 65);
        Ctl("ModDone")->move(647, 95);
        Ctl("FilterLine")->move(650, 35);
        modLabel->setText(lineType == 8
                              ? Tr("Vous pouvez modifier la zone sélectionnée de l'une des façons suivantes.",
                                   "You can modify the selected zone using these options")
                              : Tr("Vous pouvez modifier la ligne sélectionnée de l'une des façons suivantes.",
                                   "You can modify the selected line using these options"));
        if (lineType >= 50) {
            if (lineType == 51) Ctl("FilterLine")->show();
            ShowInstruction(ModeHint(6));
        } else {
            ShowInstruction(ModeHint(5));
        }
        gEditState = c_ModeModifyLine;
        SetTutCode(115, 1);
    } else if (gEditState == c_ModeObjectSelected) {
        ShowEnable("PlusLarge", false, false);
        ShowEnable("MoinsLarge", false, false);
        const int16_t kind = gObjects[gCurrentSlot][gSelectedNo][kObjType];
        // 0 means that no hint is shown below, and a subCode of -1 that nothing is reported. A
        // text keeps hint 0 because RequestModifyText shows its own, yet reports 5; a kind without
        // a case keeps both values.
        int hint = 0;
        int16_t subCode = -1;
        switch (kind) {
        case kObjCircle: case kObjTriangle: case kObjCircleWhite: case kObjTriangleWhite:
            ApplyModeGroups("5 circle or triangle");
            hint = 7;
            subCode = 2;
            break;
        case kObjCross:
            ApplyModeGroups("5 X");
            // The row just applied switched the whole AreaObject group off, so these three buttons
            // have to be enabled after it.
            for (int i : {8, 9, 10}) ShowEnable(QString("Object(%1)").arg(i), true, true);
            hint = 7;
            subCode = 4;
            break;
        case kObjPuck: case kObjPuckPile: case kObjCone: case kObjTire:
            ApplyModeGroups("5 puck, cone or goal");
            // A cone and a tire can be exchanged for each other, so their button and the toggle
            // come back on after the row; for pucks they stay off.
            if (kind == kObjCone || kind == kObjTire) {
                ShowEnable("Object(4)", true, true);
                ShowEnable("ConeTireToggle", true, true);
            }
            hint = 7;
            subCode = 3;
            break;
        case kObjText:
            ApplyModeGroups("5 text");
            RequestModifyText();
            hint = 0;
            subCode = 5;
            break;
        case kObjGoalLeft: case kObjGoalRight: case kObjGoalTop: case kObjGoalBottom:
            ApplyModeGroups("5 puck, cone or goal");
            ShowEnable("DeleteSelection", true, true);
            ShowEnable("OrientationX", false, false);
            // Shown for goals only, and after the general switch-off near the top of this method,
            // which would otherwise hide it again.
            ShowEnable("OrientationSelect", true, true);
            hint = 7;
            subCode = 6;
            break;
        default: ApplyModeGroups("5 other object"); break;
        }
        if (hint) ShowInstruction(ModeHint(hint));
        if (subCode >= 0) {
            SetTutCode(115, subCode);
            // Sent from here and not at the end of AreaSetupMode, so the tutorial is called while
            // gEditState is still c_ModeObjectSelected and the buttons below are not yet moved.
            ReportTutNow();
        }
        Ctl("DeleteSelection")->move(410, 35);
        Ctl("ModDone")->move(410, 70);
        modLabel->setText(Tr("Vous pouvez modifier l'objet sélectionné de l'une des façons suivantes.",
                             "You can modify the selected object by using these options."));
        gEditState = c_ModeModifyObject;
    }
    auto* done = static_cast<QPushButton*>(Ctl("ModDone"));
    done->setDefault(true);
    done->setFocus();
    ShowEnable("ModSelection", false, false);
}

// Lays out the text panel for two users: RequestObjectArmed, placing a new text, wants the exit
// button, while RequestModifyText does without it.
void MainForm::TextPanelLayout(bool withExit) {
    // Over the tool buttons it overlaps, so its own boxes are seen and take the clicks.
    Ctl("TextConfigFrame")->setGeometry(585, 30, 204, 90);
    Ctl("TextConfigFrame")->raise();
    QWidget* exit = Ctl("TextConfgExit");
    if (withExit) {
        // Twips at 15 to the pixel, divided as whole numbers: 2830 / 15 gives 188 and 100 / 15
        // gives 6.
        exit->move(2830 / 15, 100 / 15);
        exit->show();
    } else {
        exit->hide();
    }
    // Places inside the panel are given in twips.
    const struct { const char* name; int left, top; } places[] = {
        {"FontList", 40, 400}, {"Text2", 500, 900}, {"UpDown1", 950, 900}, {"Bold", 1800, 400},
        {"Italic", 1800, 650}, {"Underline", 1800, 900}, {"TextFontLabel", 300, 200}, {"TextSizeLabel", 500, 680},
    };
    // At 15 twips to the pixel, Bold with 1800, 400 lands at 120, 26, the fraction being dropped.
    for (const auto& place : places)
        Ctl(place.name)->move(place.left / twipsPerPixel_.width(), place.top / twipsPerPixel_.height());
}

// Fills the text box and the font controls from the selected text object, so that editing starts
// from the text as it stands on the rink.
void MainForm::RequestModifyText() {
    ShowEnable("TextColorCombo", false, false);
    Ctl("TextColorLabel")->hide();
    Ctl("ModLabel")->hide();
    ShowInstruction(ModeHint(8));
    TextPanelLayout(false);
    const int slot = gCurrentSlot, obj = gSelectedNo;
    // Text numbers run from 0 to 50. With one outside that range the font family stays as Text1
    // had it and the box is left empty.
    const int t = gObjects[slot][obj][kObjTextNo];
    QFont font = Text1->font();
    if (t >= 0 && t <= 50 && !gObjectTexts[slot][t][0].isEmpty()) {
        // CheckFontName gets a copy, so the stored font name stays as it is whatever happens to
        // the argument.
        QString name = gObjectTexts[slot][t][0];
        font.setFamily(CheckFontName(name));
    }
    FillRinkTextFontSize(slot, obj);
    // Sizes are stored in hundredths of a point and held to at least 2 points: 1250 gives 12.5,
    // and 0 gives 2. The size box below shows the same value.
    font.setPointSizeF(std::max<int>(gObjects[slot][obj][kObjFontSize], 200) / 100.0);
    font.setBold(gObjects[slot][obj][kObjBold] != 0);
    font.setItalic(gObjects[slot][obj][kObjItalic] != 0);
    font.setUnderline(gObjects[slot][obj][kObjUnderline] != 0);
    Text1->setFont(font);
    Text1->setStyleSheet(QString("color: rgb(%1,%2,%3);")
                             .arg(gObjects[slot][obj][kObjRed]).arg(gObjects[slot][obj][kObjGreen]).arg(gObjects[slot][obj][kObjBlue]));
    Text1->setText(t >= 0 && t <= 50 ? gObjectTexts[slot][t][1] : QString());
    static_cast<QCheckBox*>(Ctl("Bold"))->setChecked(gObjects[slot][obj][kObjBold] == -1);
    static_cast<QCheckBox*>(Ctl("Italic"))->setChecked(gObjects[slot][obj][kObjItalic] == -1);
    static_cast<QCheckBox*>(Ctl("Underline"))->setChecked(gObjects[slot][obj][kObjUnderline] == -1);
    FontList->setCurrentText(font.family());
    Text2->setText(QString::number(font.pointSizeF()));
}

// gCurKind must already hold the kind of line. Row "8" does not name AreaLineEnd, which is why it
// is set here by hand.
void MainForm::RequestLineArmed() {
    ApplyModeGroups("8");
    // The line ends are for lines with ends: none for a zone, no last one for a curve.
    AreaLineEnd(true, gCurKind != 8, 0);
    if (gCurKind == 7) Ctl("LineEnd(7)")->setEnabled(false);
    ShowEnable("OrientationSelect", false, false);
    ShowInstruction(ModeHint(gCurKind == 7 ? 10 : gCurKind == 8 ? 11 : gFreeHandMode != 0 ? 12 : 9));
    gEditState = c_ModeLineArmed;
}

// Serves both drawing states and stores the one requested. On leaving either, AreaSetupMode calls
// CloseLineBeingDrawn.
void MainForm::RequestDrawing(EditState request) {
    ApplyModeGroups("9");
    // Stricter than in RequestLineArmed: once a curve, kind 7, is being drawn, all its line ends
    // are disabled and not just the last one.
    AreaLineEnd(true, gCurKind != 7 && gCurKind != 8, 0);
    ShowEnable("OrientationSelect", false, false);
    gEditState = request;
    ShowInstruction(ModeHint(gCurKind == 7 ? 14 : gCurKind == 8 ? 15 : gFreeHandMode != 0 ? 12 : 13));
    SetTutCode(116);
}

// Applies row "10" for every object and then a second row chosen by gCurKind, which must be set
// before the mode is requested.
void MainForm::RequestObjectArmed() {
    ApplyModeGroups("10");
    ShowEnable("OrientationSelect", false, false);
    const int16_t kind = gCurKind;
    // Applies the row of the kind and shows its hint; 0 leaves the hint alone.
    auto plain = [&](const char* groups, int hint) {
        ApplyModeGroups(groups);
        if (hint) ShowInstruction(ModeHint(hint));
    };
    if (kind == 3) {
        plain("10 X or goal", 16);
    } else if (kind == 4 || kind == 8 || kind == 10) {
        plain("10 puck or cone", 17);
    } else if (kind == 11) {
        ApplyModeGroups("10 text");
        Text2->setText(QString::number(Text1->font().pointSizeF()));
        ShowEnable("TextColorCombo", false, false);
        Ctl("TextColorLabel")->hide();
        TextPanelLayout(true);
        // Text1 is the same box that RequestModifyText fills, so a new text starts from Arial 8,
        // black and empty, and takes nothing over from the text edited last.
        QFont font("Arial");
        font.setPointSize(8);
        Text1->setFont(font);
        Text1->setStyleSheet("color: black;");
        Text1->clear();
        FontList->setCurrentText("Arial");
        Text2->setText("8");
        for (const char* name : {"Bold", "Italic", "Underline"}) static_cast<QCheckBox*>(Ctl(name))->setChecked(false);
        ShowInstruction(ModeHint(18));
    } else if (kind >= 12 && kind <= 15) {
        plain("10 X or goal", 17);
        ShowEnable("OrientationSelect", false, false);
        ShowEnable("OrientationX", false, false);
    } else if (kind == 16) {
        // With hint 0 no new hint appears, and ClearInstruction below removes the one left from
        // before. The orientation choice has to be shown after the general switch-off above.
        plain("10 X or goal", 0);
        ShowEnable("OrientationSelect", true, true);
        ClearInstruction();
    } else {
        plain("10 other", 19);
    }
    gEditState = c_ModeObjectArmed;
}

// Switches to practice mode with the drill box covered: groups and toolbar first, then the state,
// and at the end the buttons and the sheet in steps.
void MainForm::RequestPractice() {
    ApplyModeTooltips(true);
    if (gZoomedIn) ZoomInOutRink(RinkZoom::Out, true);
    HideDrillBox();
    Ctl("DispOptions")->hide();
    ApplyModeGroups("11");
    ShowEnable("ModSelection", false, false);
    ShowEnable("OrientationSelect", false, false);
    // Has to precede ShowDrillOrPracticeCommands, which disables button 20 and takes button 17
    // away again.
    for (int n = 1; n <= 25; ++n) ToolbarButton(n)->setEnabled(true);
    SetAddInsSize();
    static_cast<QLabel*>(Ctl("ModeLabel"))->setText(Tr("Mode Séance d'entraînement", "Practice Mode"));
    ShowDrillOrPracticeCommands(true);
    gEditState = c_ModePractice;
    AreaTemplateMenu();
    ClearInstruction();
    MessageBox->hide();
    SetAddInsSize();
    // Row "11" left the drill form and the AreaDBButs group hidden. They are shown from here on,
    // one after another with pauses between.
    WaitInterval(400);
    AreaLowerButs(true, true, 0);
    WaitInterval(200);
    AreaDrillForm(true, true, 0);
    WaitInterval(200);
    PositionDBSeqStuff();
    AreaDBButs(true, true, 0);
    ButtonBox->setFocus();
    SetTutCode(117);
}

// Sets up the review of imported drills and also the collecting of drills. Both end in
// c_ModeImport and differ mainly in the buttons offered near the end.
void MainForm::RequestImport(EditState request) {
    if (gLogoControlOpen) UnloadLogoControl();
    HideDrillBox();
    // gEditState is still the state being left. The message box is laid out only on entering from
    // idle or practice; a request made during an import passes over this part.
    if (gEditState == c_ModeIdle || gEditState == c_ModePractice) {
        Ctl("ImpMessBox")->setGeometry(388, Ctl("ImpMessBox")->y(), Ctl("ImpMessBox")->width(), 69);
        Ctl("CollectSpclList")->hide();
        auto* title = static_cast<QLabel*>(Ctl("ImpTitle"));
        QFont titleFont = title->font();
        titleFont.setUnderline(true);
        titleFont.setPointSize(12);
        title->setFont(titleFont);
        Ctl("Line2")->show();
        auto* conflict = static_cast<QLabel*>(Ctl("ImpConflitText"));
        conflict->setGeometry(146, 21, 205, 28);
        QFont conflictFont = conflict->font();
        conflictFont.setUnderline(false);
        conflict->setFont(conflictFont);
        conflict->setAutoFillBackground(false);
        conflict->unsetCursor();
        conflict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        conflict->setFrameShape(QFrame::NoFrame);
        auto* number = static_cast<QLabel*>(Ctl("ImpExercNum"));
        number->setGeometry(1, 20, 140, 18);
        QFont numberFont = number->font();
        numberFont.setBold(true);
        numberFont.setPointSize(10);
        number->setFont(numberFont);
        number->show();
        if (gZoomedIn) ZoomInOutRink(RinkZoom::Out, true);
        ApplyModeGroups("13 review starts");
        Ctl("DispOptions")->hide();
    }
    ApplyModeGroups("13");
    ShowEnable("ModSelection", false, false);
    ShowEnable("OrientationSelect", false, false);
    Ctl("ImpSeqLabel")->hide();
    Ctl("ImpSeqUpDown")->hide();
    // Switches 1 to 24 off and then brings some back, so the order counts: of these, 12, 14, 16
    // and 18 end up enabled. 25 and 27 lie outside the first loop and are just made sure of.
    for (int n = 1; n <= 24; ++n) ToolbarButton(n)->setEnabled(false);
    for (int n : {12, 14, 16, 18, 25, 27}) ShowEnableToolbar(n, true, true);
    AreaMenuBar(false, false, 0);
    static_cast<QLabel*>(Ctl("ImpTitle"))->setText(Tr("Importation d'exercice(s)", "Importing Drill(s)"));
    // Follows AreaMenuBar(false), so the items marked true in the table are enabled whatever that
    // call did to them.
    ApplyImportMenus();
    MenuEnable("mnuSurfOptions", false);
    if (request == c_ModeImport) MenuEnable("mnuDrillCollect", false);
    // The review works on sequence 1; the work area's own sequence comes back through
    // ResumeWorkAreaSequence when the mode is left.
    SelectSequence(1);
    gEditState = c_ModeImport;
    ClearInstruction();
    WaitInterval(300);
    // While collecting, the mode buttons 19 and 20 are enabled again, so the user can change mode
    // from here. In a plain import they stay disabled by the loop above.
    if (request == c_ModeCollectImport) {
        AreaImportButsOff(true, true, 0);
        MenuEnable("mnuTransfer", false);
        ToolbarButton(16)->setEnabled(false);
        ToolbarButton(18)->setEnabled(false);
        ToolbarButton(19)->setEnabled(true);
        ToolbarButton(20)->setEnabled(true);
    } else {
        AreaImportButs(true, true, 0);
    }
    WaitInterval(400);
    AreaDrillForm(true, true, 0);
    WaitInterval(200);
    PositionDBSeqStuff();
    AreaDBButs(true, true, 0);
    SetTutCode(118);
}

// Shows an imported practice for review in the practice layout. It ends with gEditState at
// c_ModePractice, and gPractImportReview tells it from ordinary practice mode.
void MainForm::RequestPractImport() {
    if (gLogoControlOpen) UnloadLogoControl();
    if (gZoomedIn) ZoomInOutRink(RinkZoom::Out, true);
    HideDrillBox();
    Ctl("DispOptions")->hide();
    MessageBox->hide();
    SetAddInsSize();
    ApplyModeGroups("19");
    ShowEnable("ModSelection", false, false);
    ShowEnable("OrientationSelect", false, false);
    for (int n : {1, 2, 4, 5, 9, 10, 17, 19, 20}) ToolbarButton(n)->setEnabled(false);
    for (int n : {12, 14, 16, 18, 25, 27}) ShowEnableToolbar(n, true, true);
    ApplyImportMenus();
    // Unlike the import of drills, the review of a practice keeps this item usable and switches
    // mnuMode off.
    MenuEnable("mnuSurfOptions", true);
    MenuEnable("mnuMode", false);
    SelectSequence(1);
    // Holds only while the review is laid out; c_ModePractice replaces it further down, together
    // with the flag.
    gEditState = c_ModeImport;
    ClearInstruction();
    ShowEnable("ImpPractStop", true, true);
    ShowEnable("ImpSavePractBut", true, true);
    auto* mode = static_cast<QLabel*>(Ctl("ModeLabel"));
    mode->setGeometry(560, 2, 220, 22);
    QFont font = mode->font();
    font.setPointSize(10);
    font.setBold(true);
    mode->setFont(font);
    mode->setText(Tr("Importation de séances", "Practice import"));
    static_cast<QLabel*>(Ctl("PractTitle"))->clear();
    Ctl("PractTitleLabel")->move(535, 30);
    Ctl("PractTitle")->move(575, 45);
    AreaPracticeButs(true, true, 0);
    // Comes after AreaPracticeButs, which has just shown the practice buttons as a group; these
    // are then taken out for the review.
    for (const char* name : {"PractInsert", "PractLoad", "PractHeaderBut", "PractLoadTempl", "PractRemove",
                             "PractSaveDrill", "HeadSectOn"})
        Ctl(name)->hide();
    gEditState = c_ModePractice;
    // AreaSetupMode tests this flag at the next mode change and has LeaveImportReview put the
    // moved labels and the menus back.
    gPractImportReview = true;
    AreaTemplateMenu();
    ClearInstruction();
    WaitInterval(400);
    AreaLowerButs(true, true, 0);
    WaitInterval(200);
    AreaDrillForm(true, true, 0);
    WaitInterval(200);
    // The same code as for ordinary practice mode, so the code alone does not tell the tutorial
    // that this is a review.
    SetTutCode(117);
}

}  // namespace pf
