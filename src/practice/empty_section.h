#pragma once
// What the sheet shows for a section or sequence that holds nothing: the
// placeholder lines printed on the sheet and the two load buttons.
#include "core/edit_state_fwd.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace pf {

struct PlaceholderLine {
    QString text;
    int y = 0;           // current y on the sheet (the text's top)
    int pointSize = 12;  // Arial
};
struct EmptySectionView {
    std::vector<PlaceholderLine> lines;  // each centred on the sheet
    bool loadButtonsVisible = false;     // LoadDrillInSeq at (210, 200), LoadTemplInSeq at (410, 200)
};

// The placeholder of an empty practice section (practice mode) or of an empty
// work area or sequence; withHint adds a line that asks to load the sequence first.
EmptySectionView ShowSectionEmpty(int16_t slot, bool withHint, EditState editState, int16_t language);

}  // namespace pf
