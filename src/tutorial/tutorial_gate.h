#pragma once
// The tutorial gate: before a handler acts it asks CheckTutOK with its event
// pair; while a tutorial step restricts the user's actions only the step's two
// allowed pairs pass, and a pair that passes is at once the step's event. After
// acting, a handler whose outcome a step may await reports it. The player reads
// the one event slot after each wait pass.
#include <cstdint>
#include <functional>

namespace pf {

extern bool gTutorialOn;  // while a tutorial plays

// The allowed pairs of the step on show (0 when no tutorial plays).
extern int16_t gTutAllow1Code, gTutAllow1SubCode, gTutAllow2Code, gTutAllow2SubCode;
// The event slot: the last pair reported; code 0 means none.
extern int16_t gTutEventCode, gTutEventSubCode;
// The last mode reported; never cleared.
extern int16_t gTutModeCode;
// From a TutReturnFreeze until the player's next wait pass.
extern bool gTutFrozen;

// Event codes that are not actions of a handler.
constexpr int16_t kTutNoEvent = 0;
constexpr int16_t kTutNothingAllowed = 999;
constexpr int16_t kTutBack = 1000, kTutCancel = 2000, kTutContinue = 3000, kTutMenu = 4000;
constexpr int16_t kTutLinkBase = 5000;
constexpr int16_t kTutCloseTutorial = 9000;

bool CheckTutOK(int16_t code, int16_t subCode);
void TutReturn(int16_t code, int16_t subCode);
void TutReturnFreeze(int16_t code, int16_t subCode);
// Stores the mode code; the second argument is accepted and ignored.
void TutReturnMode(int16_t modeCode, int16_t second);
// What the tutorial box's buttons, its links and the tutorial menu write: the
// code only, the sub-code left alone, whatever the freeze.
void PostTutEvent(int16_t code);

// The player is told of every write to the event slot, so that its wait ends
// once the handler that wrote it has returned.
void SetTutEventListener(std::function<void()> listener);

// Tests: each report (kind "TutReturn", "TutReturnFreeze", "TutReturnMode" or
// "CheckTutOK" for an allowed pair that was posted) is also handed here.
using TutReportListener = std::function<void(const char* kind, int16_t code, int16_t subCode)>;
void SetTutReportListener(TutReportListener listener);

}  // namespace pf
