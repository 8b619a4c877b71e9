#pragma once
// A drill and a practice made under a title, as the startup tests save them:
// the drill in work slot 31, the practice of its header alone.
#include "model/drill_fixture.h"
#include "model/drill_store.h"
#include "model/practice_file.h"
#include "model/practice_tables.h"
#include "practice/practice_header_box.h"
#include "practice/practice_save_load.h"

namespace pf::test {

inline void FillDrillTitled(const QString& title) {
    FillDrill(31, 1);
    gFieldStrs[31][kRowCategory1][kFieldText] = "Attaque";
    gFieldStrs[31][kRowCategory2][kFieldText] = "Passes";
    gFieldStrs[31][kRowTitle][kFieldText] = title;
    gFieldInts[31][0][kHeaderContent] = 1;
    gSlotModified[31] = 1;
}

inline void SetUpPractice(const QString& title) {
    ClearArrays(1, kMaxSections, true);
    CreateHeaderTables();
    gFieldInts[1][0][kHeaderContent] = 1;
    gFieldInts[1][0][kHeaderSize] = 1;
    gHeaderBoxStrs[1][2] = title;
    gPracticeName = title;
    gPractNeedsTitle = 0;
    gCurrentSection = 0;
}

inline bool SavePracticeTitled(const QString& title) {
    SetUpPractice(title);
    return PractSavePractice(kContentPractice);
}

}  // namespace pf::test
