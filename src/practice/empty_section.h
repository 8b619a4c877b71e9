#pragma once
// What the sheet shows for a section or sequence that holds nothing: the test
// of an empty section and the placeholder texts.
#include <QStringList>
#include <cstdint>

namespace pf {

// Content codes 0, 92 and 99 are empty sections.
bool PractSectEmpty(int16_t contentCode);

struct EmptySectionView {
    QStringList printed;              // lines printed centred on the sheet
    bool loadButtonsVisible = false;  // the two load buttons at (210, 200) and (410, 200)
};
// The placeholder of an empty section (practice mode) or sequence; with flag
// set a second line asks to load the sequence first.
EmptySectionView ShowSectionEmpty(int16_t slot, int16_t flag, int16_t editState, int16_t language);

}  // namespace pf
