/*
 * Plays the tutorial and opens and closes its editor. TutStart runs one turn per step: the step is
 * loaded into entry 1 of gTutSteps, shown, and its allowed pairs are given to the gate. PassLoop
 * then waits for an event, and TutWaitPass judges it and names the next step, often through
 * CalculateNextStep, which reads the same entry 1. A next step of 0 ends the tutorial, and all
 * endings run through the same clean-up at the bottom of TutStart.
 */
#include "tutorial/tutorial_player.h"

#include "banks/open_drill_windows.h"
#include "core/call_trace.h"
#include "core/coach_wait.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "core/program_files.h"
#include "core/main_window_services.h"
#include "drills/drill_save.h"
#include "drills/sheet_display.h"
#include "model/drill_store.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "tutorial/tutorial_creator.h"
#include "tutorial/tutorial_menu.h"
#include "workarea/work_area_redisplay.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace pf {

bool gTutCreatorOn = false;
// Nonzero keeps TutStart from saving the preference at its start; TutCreatStart sets it for that
// effect.
int16_t gDemoTutComp = 0;

namespace {

// The wait of one pass: the player's own event loop, left once a handler has
// written the event slot and returned, or when the program ends.
class PassLoop {
public:
    PassLoop() {
        SetTutEventListener([this] {
            written_ = true;
            loop_.quit();
        });
    }
    // The listener holds a pointer to this object, so it must be removed before the object goes.
    ~PassLoop() { SetTutEventListener({}); }
    // False when the program is ending.
    bool Wait() {
        // Cleared first, so that only a write made during this wait can end it.
        written_ = false;
        if (CoachTurnsGiven()) {
            // AwaitCoach can return without an event having been written, so it is repeated until
            // one has.
            while (!written_)
                if (!AwaitCoach(loop_)) return false;
            return true;
        }
        // The listener's quit() gives result 0 with written_ set; a nonzero result, or a loop left
        // without a write, counts as the program ending.
        const int result = loop_.exec();
        return result == 0 && written_;
    }

private:
    QEventLoop loop_;
    bool written_ = false;
};

void ShowReadError(int16_t error) {
    if (error == 2)
        MsgBox(Tr("Le fichier du tutoriel est introuvable ou endommagé : ",
                  "The tutorial file cannot be found or is damaged: ") + gPaths.TutorialFile,
               vbOKOnly | vbExclamation, "Tutoriel");
    else
        MsgBox("Erreur !!", vbOKOnly | vbExclamation, "Tutoriel");
}

// Set by an entry routine whose lesson cannot replace what is on display.
bool gTutEntryRefused = false;

}  // namespace

// Takes effect when called while a step is being displayed: TutStart clears the flag just before
// DisplayTutStep and tests it just after.
void RefuseTutEntry() { gTutEntryRefused = true; }

// Returns a reference so that a caller can install the hook by assignment. TutStart calls it once
// per step, before the first wait.
std::function<void(int16_t)>& TutWaitHook() {
    static std::function<void(int16_t)> hook;
    return hook;
}

// Decodes NextStepInfo of the loaded step: 120 gives step 120, 10150 gives 150, 9999 gives 0 and
// so the end, and a value outside the cases below, such as 0, gives current + 1.
int16_t CalculateNextStep(int16_t current) {
    const int16_t v = TutTables().gTutSteps.size() > 1 ? TutTables().gTutSteps[1].NextStepInfo : 0;
    if (v >= 1 && v <= 499) return v;
    if (v > 10000) return int16_t(v - 10000);
    if (v == 9999) return 0;
    // The editor names this value "go to the menu".
    if (v == 1000) return kTutMenuStep;
    return int16_t(current + 1);
}

TutPassOutcome TutWaitPass(const TutorialStep& s, int16_t e, int16_t sub, int16_t mode, int16_t current,
                           int16_t previous) {
    using K = TutPassOutcome::Kind;
    // Code 5150 leads to step 150. The box and menu codes are tested before the step's own waits,
    // so they work even on a step that awaits nothing.
    if (e > kTutLinkBase && e <= kTutLinkBase + 999) return {K::Next, int16_t(e - kTutLinkBase)};
    if (e == kTutMenu) return {K::Next, kTutMenuStep};
    if (e == kTutContinue) {
        // Only Continue looks for this value; its next step of 0 ends the tutorial.
        if (s.NextStepInfo == 5000) return {K::DemoOver, 0};
        return {K::Next, CalculateNextStep(current)};
    }
    if (e == kTutCancel) return {K::CancelThenMenu, kTutMenuStep};
    if (e == kTutCloseTutorial) return {K::Next, kTutMenuStep};
    if (e == kTutBack) return {K::Next, previous};
    if (e == 0) return {};
    // No handler event moves such a step on, whereas a WaitFor1Code of 0 lets any event do so.
    if (s.WaitFor1Code == kTutNothingAllowed) return {};
    if (s.WaitFor1Code == 0) return {K::Next, CalculateNextStep(current)};
    if (e == s.WaitFor1Code && sub == s.WaitFor1SubCode) return {K::Next, CalculateNextStep(current)};
    if (e == s.WaitFor2Code && sub == s.WaitFor2SubCode) return {K::Next, CalculateNextStep(current)};
    if (mode == s.WaitFor2Code) return {K::Next, CalculateNextStep(current)};
    return {};
}

void TutStart(int16_t start) {
    ProcTrace trace("TutStart");
    if (gTutorialOn) return;
    // A drill-open window kept open beside the main window would stand over
    // the box and its links while the tutorial plays.
    const OpenWinPutAway keptOpen = PutOpenWinAway();
    ForceMainTo800();
    QCoreApplication::processEvents();
    gTutorialOn = true;
    MainWindow().Form_Resize();
    MainWindow().HoldStandardSize(true);
    if (gDemoTutComp == 0) {
        gDemoTutComp = 1;
        SaveOnePref("DemoTutComp", 1);
    }
    PassLoop loop;
    bool ending = false;
    int16_t step = start, current = start, previous = start;
    while (step != 0 && !ending) {
        // Going from 50 to 51 leaves previous at 50. Back then shows 50 with previous at 51, so a
        // second Back returns to 51. On the first step, Back shows the same step again.
        previous = current;
        current = step;
        bool finished = false;
        int16_t next = 0;
        if (step == kTutMenuStep) {
            HideTutBox();
            const int16_t choice = ShowTutMenu();
            if (choice == kTutCloseTutorial) {
                // next stays 0 here, so the loop ends after this turn.
                TutExectEntry(10);
                finished = true;
            } else {
                // The chosen part's first step is loaded and shown in this same turn; the menu
                // step itself is never loaded.
                current = choice;
            }
        }
        if (!finished) {
            int16_t error = 0;
            TutGetstep(current, error);
            if (error != 0) {
                ShowReadError(error);
                finished = true;
            } else {
                gTutEntryRefused = false;
                DisplayTutStep(current);
                // Drops events written while the step was being displayed or the menu was open.
                ClearTutEvent();
                const TutorialStep& s = TutTables().gTutSteps[1];
                SetTutAllowed(s.Allow1Code, s.Allow1SubCode, s.Allow2Code, s.Allow2SubCode);
                // A lesson that could not take the sheet goes back to the menu.
                if (gTutEntryRefused) {
                    next = kTutMenuStep;
                    finished = true;
                } else if (TutWaitHook()) {
                    TutWaitHook()(current);
                }
            }
        }
        while (!finished) {
            OpenTutWaitPass();
            if (!loop.Wait()) {
                ending = true;
                break;
            }
            // Read again after each wait, so a step changed meanwhile is judged by its new values.
            const TutorialStep s = TutTables().gTutSteps[1];
            const TutEventSeen seen = TutEventNow();
            const TutPassOutcome outcome = TutWaitPass(s, seen.code, seen.subCode, seen.mode, current, previous);
            switch (outcome.kind) {
            // Continues the while loop: the step stays on show and the next pass empties the event
            // code.
            case TutPassOutcome::Wait: continue;
            case TutPassOutcome::CancelThenMenu:
                if (s.CancelRout != 0) TutExectEntry(s.CancelRout);
                break;
            case TutPassOutcome::DemoOver:
                PlayProgramSound("shoot.WAV");
                SaveOnePref("DemoTutComp", 1);
                break;
            case TutPassOutcome::Next: break;
            }
            next = outcome.next;
            finished = true;
        }
        step = next;
    }
    HideTutBox();
    gTutCreatorOn = false;
    // Zero codes make CheckTutOK let every pair through again, apart from its busy test.
    SetTutAllowed(0, 0, 0, 0);
    gTutorialOn = false;
    MainWindow().HoldStandardSize(false);
    // However the tutorial ended, the settings its lessons changed go back.
    PutBackTutSettings();
    BringOpenWinBack(keptOpen);
}

void TutCreatStart() {
    ProcTrace trace("TutCreatStart");
    ClearTutTable(TutTables().gTutFile1Steps);
    ClearTutTable(TutTables().gTutFile2Steps);
    gTutCreatorOn = true;
    gDemoTutComp = 1;
    OpenTutBoxForEditor();
    // Work steps from an earlier editing session are kept; only the two file tables are cleared.
    if (TutTables().gTutSteps.empty()) CreateTutSteps();
    TutGetDefault(0);
    SetUpTutBox(0, true);
    ShowTutCreator();
}

void TutCreatClosed() {
    ProcTrace trace("TutCreatClosed");
    HideTutBox();
    gTutCreatorOn = false;
    // What the author typed on the sheet meanwhile stays.
    if (gEditState != c_ModeImport) StoreDisplayedArray(gCurrentSlot);
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
}

}  // namespace pf
