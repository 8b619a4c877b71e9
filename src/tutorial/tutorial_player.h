#pragma once
// The tutorial player: shows one step of the script at a time in the tutorial
// box, lets through only the actions the step allows, waits for its buttons,
// links or awaited events, and moves through the script by the step's rules.
// It also opens the tutorial editor.
#include "tutorial/tutorial_box.h"
#include "tutorial/tutorial_gate.h"
#include "tutorial/tutorial_sounds.h"
#include "tutorial/tutorial_step.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace pf {

extern bool gTutCreatorOn;  // while the tutorial editor is open
extern int16_t gDemoTutComp;   // copy of the preference DemoTutComp

// The steps that start the parts the tutorial menu offers.
constexpr int16_t kTutModesPart = 50, kTutDrillPart = 103, kTutPracticePart = 151;

// Plays the tutorial from `start` and returns when it ends. Every other handler
// of the program runs inside its waits, which block until an event arrives.
// A tutorial started while one plays is refused.
void TutStart(int16_t start);

// The step after the answered step in element 1; 0 ends the tutorial.
int16_t CalculateNextStep(int16_t current);

// What one wait pass decides from the event read (rules 1 to 12).
struct TutPassOutcome {
    enum Kind { Wait, Next, CancelThenMenu, DemoOver } kind = Wait;
    int16_t next = 0;
};
TutPassOutcome TutWaitPass(const TutorialStep& step, int16_t event, int16_t subCode, int16_t modeCode,
                           int16_t current, int16_t previous);

// Runs entry routine 1..11; other numbers do nothing.
void TutExectEntry(int16_t routine);
// An entry routine whose lesson cannot replace what is on display says so:
// the player goes back to the tutorial menu.
void RefuseTutEntry();
// Keeps the user's settings that the lessons change, once a tutorial.
void SaveStuffForTut();
// Puts back what SaveStuffForTut kept (nothing when nothing is kept).
void PutBackTutSettings();

// Opens the tutorial editor.
void TutCreatStart();
// The editor closed: its box goes, and the sheet, which the entry routines of
// the steps it showed may have hidden, shows the work area again.
void TutCreatClosed();

// Tests: called each time the player starts waiting at a step, with the step.
std::function<void(int16_t step)>& TutWaitHook();

}  // namespace pf
