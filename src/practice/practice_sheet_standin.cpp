/*
 * Tells whether a section's content code stands for an empty section, and turns the work area into
 * a placeholder for an empty section or sequence. The placeholder hides or resets the sheet's
 * controls first, then appends its messages to printedOnDrillBox.
 */
#include "practice/practice_sheet_standin.h"

#include "mainwindow/work_area_redisplay.h"
#include "mainwindow/work_area_state.h"

namespace pf::practice_standin {

bool PractSectEmpty(int16_t contentCode) { return contentCode == 0 || contentCode == 92 || contentCode == 99; }

void ShowSectionEmpty(WorkAreaWindow& window, int16_t slot, int16_t flag, int16_t editState,
                      int16_t language) {
    // Language 1 is French; every other value gives English.
    const bool french = language == 1;
    window.vScroll.visible = window.vScroll.enabled = false;
    window.sheet = SheetControls{};
    window.rinkBox.visible = window.rinkBox.enabled = false;
    window.madeWith.visible = false;
    if (editState == c_ModePractice) {
        window.printedOnDrillBox << (french ? QString("La section # %1 est vide.").arg(slot)
                                            : QString("Section # %1 is empty.").arg(slot));
    } else {
        window.printedOnDrillBox << (french ? QString::fromUtf8("Cette séquence est vide.")
                                            : QString("This sequence is empty."));
        // In practice mode these two flags are left as they were, not cleared, so a caller cannot
        // rely on them there.
        window.loadDrillInSeqVisible = window.loadTemplInSeqVisible = true;
    }
    if (flag != 0)
        window.printedOnDrillBox << (french ? QString::fromUtf8("Chargez cette séquence avant de passer à la suivante.")
                                            : QString("Load this sequence before going to the next one."));
}

}  // namespace pf::practice_standin
