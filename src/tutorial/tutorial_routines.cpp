// The numbered routines of the tutorial script: the set-ups that prepare the
// main window for a lesson, the completion marks of the three parts, and the
// return of the user's settings when the tutorial ends.
#include "tutorial/tutorial_player.h"

#include "app/help_links.h"
#include "banks/open_drill_windows.h"
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/program_files.h"
#include "core/views.h"
#include "drills/change_guard.h"
#include "drills/drill_template.h"
#include "drills/sheet_display.h"
#include "model/drill_store.h"
#include "model/preference_store.h"
#include "model/user_pref_values.h"
#include "platform/dialogs.h"
#include "practice/practice_lifecycle.h"
#include "sheet/sheet_view.h"
#include "tutorial/tutorial_box.h"
#include "workarea/work_area_procedures.h"
#include "model/slot_shown.h"

#include <QCoreApplication>

namespace pf {

namespace {

// The user's settings while a lesson has changed them.
int16_t gTutSavedInstrcDisplay = 0;
int16_t gTutSavedLastOpenWin = 0;
int16_t gTutSavedOpenWinKeep = 0;
float gTutSavedWinLeft = 0, gTutSavedWinTop = 0;
QString gTutSavedDrillTemplate, gTutSavedPractTemplate;
bool gTutSettingsSaved = false;

void InstructionBoxForLesson() {
    gUserPrefs.InstrcDisplay = 1;
    ShowInstruction("-");
    ClearInstruction();
}

void KeepOpenWindowForLesson() {
    CloseOpenWin();
    SaveOnePref("LastOpenWin", kOuvrirListAllComp);
    SaveOnePref("OpenWinKeep", 0);
}

// D: the drill editing sheet with a new drill from the tutorial's template.
void DrillSetUp() {
    QCoreApplication::processEvents();
    SaveStuffForTut();
    int16_t answer = 1;
    CheckDrillChanged(answer, gWorkAreaSlot, 1);
    if (answer != 1) {
        RefuseTutEntry();
        return;
    }
    KeepOpenWindowForLesson();
    SaveOpenWinPos(kOuvrirListAllComp, 0, 0);
    InstructionBoxForLesson();
    SetUpProperVersion();
    MainWindow().AreaSetupMode(c_ModeIdle);
    ShowSlotOfMode();
    OpenDrillTempl(gWorkAreaSlot, kTutDrillTemplate, TemplateUse::NewSheet, true);
}

// P: practice mode with a new practice from the tutorial's practice template.
void PracticeSetUp() {
    SaveStuffForTut();
    int16_t answer = 1;
    CheckDrillChanged(answer, 0, 2);
    if (answer != 1) {
        RefuseTutEntry();
        return;
    }
    KeepOpenWindowForLesson();
    InstructionBoxForLesson();
    SetUpProperVersion();
    MainWindow().AreaSetupMode(c_ModePractice);
    NewPracticeSheet(kTutPracticeTemplate);
}

// A part is completed; all three completed end the introduction for good.
void Completed(const char* part, const char* other1, const char* other2) {
    HideDisplay();
    SaveOnePref(part, 1);
    int16_t a = 0, b = 0;
    GetOnePref(other1, a, 0);
    GetOnePref(other2, b, 0);
    if (a != 0 && b != 0) {
        gDemoTutComp = 1;
        SaveOnePref("DemoTutComp", 1);
    }
}

// R: the user's own settings and a new drill of the user's last template.
void LeaveTutorial() {
    QCoreApplication::processEvents();
    SetUpProperVersion();
    PutBackTutSettings();
    MainWindow().AreaSetupMode(c_ModeIdle);
    ShowSlotOfMode();
    int16_t answer = 1;
    CheckDrillChanged(answer, gWorkAreaSlot, 1);
    if (answer == 1) OpenDrillTempl(gWorkAreaSlot, gLastDrillTemplate, TemplateUse::NewSheet, true);
    // The sheet's layout above lays the last step's box out again while the
    // tutorial is still on; the goodbye stands alone.
    HideTutBox();
    if (gLanguage == 1)
        MsgBox(QString::fromUtf8("Vous pouvez visionner ce tutoriel à n'importe quel moment en sélectionnant "
                                 "'Tutoriel' sous le menu 'Aide'.\r"),
               vbOKOnly, QString::fromUtf8("Tutoriel terminé"));
    else
        MsgBox("You can run this tutorial again any time by selecting 'Tutorial' from under the 'Help' menu.\r",
               vbOKOnly, "Exiting tutorial");
}

}  // namespace

void SaveStuffForTut() {
    ProcTrace trace("SaveStuffForTut");
    // The first save of a tutorial stands: a later one would keep what an
    // earlier lesson had set.
    if (gTutSettingsSaved) return;
    gTutSavedInstrcDisplay = gUserPrefs.InstrcDisplay;
    GetOnePref("LastOpenWin", gTutSavedLastOpenWin, 4);
    GetOnePref("OpenWinKeep", gTutSavedOpenWinKeep, 1);
    GetOpenWinPos(kOuvrirListAllComp, gTutSavedWinLeft, gTutSavedWinTop);
    gTutSavedDrillTemplate = gLastDrillTemplate;
    gTutSavedPractTemplate = gLastPractTemplate;
    gTutSettingsSaved = true;
}

void PutBackTutSettings() {
    if (!gTutSettingsSaved) return;
    gUserPrefs.InstrcDisplay = gTutSavedInstrcDisplay;
    if (gUserPrefs.InstrcDisplay == 2) ShowInstruction(" ");
    else ClearInstruction();
    SaveOnePref("LastOpenWin", gTutSavedLastOpenWin);
    SaveOnePref("OpenWinKeep", gTutSavedOpenWinKeep);
    SaveOpenWinPos(kOuvrirListAllComp, gTutSavedWinLeft, gTutSavedWinTop);
    gLastDrillTemplate = gTutSavedDrillTemplate;
    SaveOnePrefStr("LastOpenDrillTemplate", gLastDrillTemplate);
    // The practice lesson's sheet is the tutorial's, not the coach's next practice.
    gLastPractTemplate = gTutSavedPractTemplate;
    SaveOnePrefStr("LastOpenPractTemplate", gLastPractTemplate);
    gTutSettingsSaved = false;
}

void TutExectEntry(int16_t routine) {
    ProcTrace trace("TutExectEntry");
    switch (routine) {
    case 1:
    case 3: DrillSetUp(); break;
    case 2: HideDisplay(); break;
    case 4:
    case 5:
        QCoreApplication::processEvents();
        PracticeSetUp();
        break;
    case 6:
        DrillSetUp();
        HideDisplay();
        break;
    case 7:
        SaveStuffForTut();
        HideDisplay();
        View<SheetBoxView>().HideOverlay();
        break;
    case 8: Completed("EditTutCompl", "PractTutCompl", "BasicTutCompl"); break;
    case 9: Completed("PractTutCompl", "EditTutCompl", "BasicTutCompl"); break;
    case 10: LeaveTutorial(); break;
    case 11: Completed("BasicTutCompl", "PractTutCompl", "EditTutCompl"); break;
    default: break;
    }
}

}  // namespace pf
