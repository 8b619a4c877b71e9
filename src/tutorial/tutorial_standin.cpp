#include "tutorial/tutorial_standin.h"

#include "app/call_trace.h"

namespace pf::standin {

int16_t gTutorialOn = 0;
int16_t gTutCreatorOn = 0;
int16_t gDemoTutComp = 0;
std::vector<TutStep> gTutSteps;

void CreateTutSteps() { gTutSteps.assign(3, TutStep{}); }

void TutStart(int16_t step) {
    ProcTrace trace("TutStart");
    gDemoTutComp = 1;
}

}  // namespace pf::standin
