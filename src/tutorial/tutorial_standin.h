#pragma once
// Stand-in for the tutorial player until it is built.
#include <QString>
#include <cstdint>
#include <vector>

namespace pf::standin {

extern int16_t gTutorialOn;    // -1 while a tutorial runs
extern int16_t gTutCreatorOn;
extern int16_t gDemoTutComp;   // the introduction tutorial was played
struct TutStep {
    QString text;
};
extern std::vector<TutStep> gTutSteps;  // 0..2, created by start-up
void CreateTutSteps();
// Plays nothing yet; the preference DemoTutComp is left alone so the real
// introduction tutorial still starts once the player exists.
void TutStart(int16_t step);

}  // namespace pf::standin
