#include "practice/empty_section.h"

#include "core/edit_state.h"

namespace pf {

bool PractSectEmpty(int16_t contentCode) { return contentCode == 0 || contentCode == 92 || contentCode == 99; }

EmptySectionView ShowSectionEmpty(int16_t slot, int16_t flag, int16_t editState, int16_t language) {
    const bool french = language == 1;
    EmptySectionView view;
    if (editState == c_ModePractice) {
        view.printed << (french ? QString("La section # %1 est vide.").arg(slot)
                                : QString("Section # %1 is empty.").arg(slot));
    } else {
        view.printed << (french ? QString::fromUtf8("Cette séquence est vide.")
                                : QString("This sequence is empty."));
        view.loadButtonsVisible = true;
    }
    if (flag != 0)
        view.printed << (french ? QString::fromUtf8("Chargez cette séquence avant de passer à la suivante.")
                                : QString("Load this sequence before going to the next one."));
    return view;
}

}  // namespace pf
