#include "tutorial/tutorial_player.h"

#include "core/call_trace.h"
#include "core/globals.h"
#include "core/standin_log.h"

#include <algorithm>

namespace pf {

int16_t gTutorialOn = 0;
int16_t gLastTutMode = 0;
int16_t gDemoTutComp = 0;

std::set<int16_t>& RefusedTutCodes() {
    static std::set<int16_t> codes;
    return codes;
}

// The sub-code plays no part, so a code in the refused set is barred under every sub-code.
bool CheckTutOK(int16_t code, int16_t subCode) { return !gBusy && !RefusedTutCodes().count(code); }

void TutReturnMode(int16_t code, int16_t subCode) {
    gLastTutMode = code;
    LogStandIn(QString("TutReturnMode %1 %2").arg(code).arg(subCode));
}

void TutReturn(int16_t code, int16_t subCode) {
    LogStandIn(QString("TutReturn %1 %2").arg(code).arg(subCode));
}

void TutReturnFreeze(int16_t code, int16_t subCode) {
    LogStandIn(QString("TutReturnFreeze %1 %2").arg(code).arg(subCode));
}

void TutCreatStart() { LogStandIn("TutCreatStart"); }

// The introduction script has as many steps as the player knows of.
int16_t TutStepCount() { return int16_t(std::max<std::size_t>(gTutSteps.size(), 1) - 1); }

void TutStart(int16_t step) {
    ProcTrace trace("TutStart");
    LogStandIn(QString("TutStart %1").arg(step));
    // Only the variable changes; no preference is saved here.
    gDemoTutComp = 1;
}
void SetUpTutBox(int16_t step, int16_t sound) {}

int16_t gTutCreatorOn = 0;
std::vector<TutStep> gTutSteps;

// Three entries, 0 to 2, make TutStepCount give 2.
void CreateTutSteps() { gTutSteps.assign(3, TutStep{}); }

}  // namespace pf
