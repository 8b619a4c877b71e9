#include "tutorial/tutorial_gate.h"

#include "core/globals.h"

namespace pf {

bool gTutorialOn = false;
int16_t gTutAllow1Code = 0, gTutAllow1SubCode = 0, gTutAllow2Code = 0, gTutAllow2SubCode = 0;
int16_t gTutEventCode = 0, gTutEventSubCode = 0;
int16_t gTutModeCode = 0;
bool gTutFrozen = false;

namespace {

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
    if (gTutAllow1Code == 0) return true;
    if (!gTutorialOn) return true;
    if (gTutAllow1Code == kTutNothingAllowed) return false;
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
    gTutModeCode = modeCode;
}

void PostTutEvent(int16_t code) {
    gTutEventCode = code;
    Written();
}

void SetTutEventListener(std::function<void()> listener) { eventListener = std::move(listener); }
void SetTutReportListener(TutReportListener listener) { reportListener = std::move(listener); }

}  // namespace pf
