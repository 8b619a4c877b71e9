/*
 * Holds the current step's allowed pairs, one event slot and the last mode in file-wide variables.
 * Handlers write the slot through CheckTutOK, TutReturn and TutReturnFreeze, the tutorial box
 * through PostTutEvent, and each of these writes calls the event listener, which wakes a waiting
 * player.
 */
#include "tutorial/tutorial_gate.h"

#include "core/busy.h"

namespace pf {

bool gTutorialOn = false;

namespace {

int16_t gTutAllow1Code = 0, gTutAllow1SubCode = 0, gTutAllow2Code = 0, gTutAllow2SubCode = 0;
int16_t gTutEventCode = 0, gTutEventSubCode = 0;
int16_t gTutModeCode = 0;
// From a TutReturnFreeze until the player's next wait pass.
bool gTutFrozen = false;

std::function<void()> eventListener;
TutReportListener reportListener;

void Written() {
    if (eventListener) eventListener();
}

void Report(const char* kind, int16_t code, int16_t subCode) {
    if (reportListener) reportListener(kind, code, subCode);
}

}  // namespace

bool CheckTutOK(int16_t code, int16_t subCode) {
    if (gBusy) return false;
    // A first code of 0 lifts the restriction whatever the second pair holds, and nothing is
    // posted.
    if (gTutAllow1Code == 0) return true;
    if (!gTutorialOn) return true;
    if (gTutAllow1Code == kTutNothingAllowed) return false;
    // With (12, 1) as the only allowed pair, (12, 1) is posted and passes while (12, 2) is
    // refused. A freeze does not hold this write back.
    const bool first = code == gTutAllow1Code && subCode == gTutAllow1SubCode;
    const bool second = code == gTutAllow2Code && subCode == gTutAllow2SubCode;
    if (!first && !second) return false;
    gTutEventCode = code;
    gTutEventSubCode = subCode;
    Report("CheckTutOK", code, subCode);
    Written();
    return true;
}

void TutReturn(int16_t code, int16_t subCode) {
    Report("TutReturn", code, subCode);
    // The frozen event has to last until the player reads it, so a later outcome is reported but
    // not stored.
    if (gTutFrozen) return;
    gTutEventCode = code;
    gTutEventSubCode = subCode;
    Written();
}

void TutReturnFreeze(int16_t code, int16_t subCode) {
    Report("TutReturnFreeze", code, subCode);
    gTutEventCode = code;
    gTutEventSubCode = subCode;
    gTutFrozen = true;
    Written();
}

void TutReturnMode(int16_t modeCode, int16_t second) {
    Report("TutReturnMode", modeCode, second);
    // No listener call: a mode alone does not end the wait and is read along with the next event.
    gTutModeCode = modeCode;
}

void PostTutEvent(int16_t code) {
    gTutEventCode = code;
    Written();
}

void SetTutAllowed(int16_t code1, int16_t subCode1, int16_t code2, int16_t subCode2) {
    gTutAllow1Code = code1;
    gTutAllow1SubCode = subCode1;
    gTutAllow2Code = code2;
    gTutAllow2SubCode = subCode2;
}

void ClearTutEvent() { gTutEventCode = gTutEventSubCode = 0; }

void OpenTutWaitPass() {
    gTutEventCode = 0;
    gTutFrozen = false;
}

TutEventSeen TutEventNow() { return {gTutEventCode, gTutEventSubCode, gTutModeCode}; }

void SetTutEventListener(std::function<void()> listener) { eventListener = std::move(listener); }
void SetTutReportListener(TutReportListener listener) { reportListener = std::move(listener); }

}  // namespace pf
