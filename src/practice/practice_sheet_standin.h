#pragma once
// Stand-in for the practice sheet's services to the work-area redisplay until
// the practice plans are built: the empty-section test and the placeholder of
// an empty section or sequence.
#include <QString>
#include <cstdint>

namespace pf {
struct WorkAreaWindow;
}

namespace pf::practice_standin {

// Content codes 0, 92 and 99 are empty sections.
bool PractSectEmpty(int16_t contentCode);
// Prints the placeholder centred on the sheet and, outside practice mode, shows
// the two load buttons at (210, 200) and (410, 200). The sheet's own controls
// are cleared; with flag set a second line asks to load the sequence first.
void ShowSectionEmpty(WorkAreaWindow& window, int16_t slot, int16_t flag, int16_t editState,
                      int16_t language);

}  // namespace pf::practice_standin
