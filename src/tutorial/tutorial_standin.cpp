/*
 * Holds a step table that CreateTutSteps replaces with three blank steps.
 */
#include "tutorial/tutorial_standin.h"

#include "app/call_trace.h"

namespace pf::standin {

int16_t gTutCreatorOn = 0;
std::vector<TutStep> gTutSteps;

void CreateTutSteps() { gTutSteps.assign(3, TutStep{}); }

}  // namespace pf::standin
