#pragma once
// Stand-in for the practice plans until they are built: the practice globals the
// error report prints, the header tables start-up creates, and the services
// start-up calls.
#include <QString>
#include <cstdint>
#include <vector>

namespace pf::standin {

extern int16_t gCurrentSection, gPracticeChanged, gPractHeaderOn, gPractHeaderBoxes,
    gHeadSectOn, gPractgSkipSect;
extern std::vector<int16_t> gHeaderBoxInts;    // 0..36 x 0..14
extern std::vector<QString> gHeaderBoxStrs;    // 0..36 x 0..2
extern std::vector<int16_t> gHeaderBoxExtras;  // 0..36 x 0..5
void CreateHeaderTables();

void PractReadFileInfo();
void NewPracticeSheet(const QString& templateName);
void OuvrirPractice();
void showLoadPrevMess();
void HideDrillBox();
void ShowDrillBox();

}  // namespace pf::standin
