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

// The player's side of the gate. The allowed pairs of the step on show (0
// when no tutorial plays):
void SetTutAllowed(int16_t code1, int16_t subCode1, int16_t code2, int16_t subCode2);
// A new step: the event slot is emptied, code and sub-code.
void ClearTutEvent();
// Before each wait pass: the event code is emptied and a freeze lifted.
void OpenTutWaitPass();
// The event slot (code 0 means none) and the last mode reported, never cleared.
struct TutEventSeen {
    int16_t code = 0, subCode = 0, mode = 0;
};
TutEventSeen TutEventNow();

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
// A command the gate let through that did not get done (a save refused or
// cancelled, a question answered Cancel) takes its report back, so that a
// step awaiting the command stays: TutReturn with no event.
inline void TutCommandNotDone() { TutReturn(kTutNoEvent, 0); }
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
