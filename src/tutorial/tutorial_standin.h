#pragma once
// Stand-in for the tutorial player until it is built.
#include "tutorial/tutorial_mainwindow_standin.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace pf::standin {

using pf::gTutorialOn;         // -1 while a tutorial runs
extern int16_t gTutCreatorOn;
using pf::gDemoTutComp;
struct TutStep {
    QString text;
};
extern std::vector<TutStep> gTutSteps;  // 0..2, created by start-up
void CreateTutSteps();
using pf::TutStart;

}  // namespace pf::standin
