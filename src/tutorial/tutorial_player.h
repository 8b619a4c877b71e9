#pragma once
// Stand-in for the tutorial player until it is built: the gate lets every
// action through unless the program is busy.
#include "tutorial/tutorial_sounds.h"
#include <cstdint>
#include <QString>
#include <set>
#include <vector>

namespace pf {

extern int16_t gTutorialOn;  // -1 while a tutorial runs
extern int16_t gLastTutMode; // last mode code reported

bool CheckTutOK(int16_t code, int16_t subCode);
// Codes the gate refuses, as a tutorial step waiting for another action
// would; empty unless a test fills it.
std::set<int16_t>& RefusedTutCodes();
void TutReturnMode(int16_t code, int16_t subCode);
// Records the pair as the user's last action for the running step.
void TutReturn(int16_t code, int16_t subCode);
// Posts the pair and keeps it over later posts of the same turn.
void TutReturnFreeze(int16_t code, int16_t subCode);
// Opens the tutorial editor window.
void TutCreatStart();
// The number of steps of the tutorial script; steps are numbered from 1.
int16_t TutStepCount();
extern int16_t gDemoTutComp;  // the introduction tutorial was played
// Plays nothing yet; marks the introduction as played for this run only (the
// preference DemoTutComp is left alone, so the real tutorial still starts once
// the player exists).
void TutStart(int16_t step);
void SetUpTutBox(int16_t step, int16_t sound);

extern int16_t gTutCreatorOn;
struct TutStep {
    QString text;
};
extern std::vector<TutStep> gTutSteps;  // 0..2, created by start-up
void CreateTutSteps();

}  // namespace pf
