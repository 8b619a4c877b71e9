/*
 * Builds the placeholder's text and button flag without drawing anything. In practice mode the
 * wording comes from `slot`; in other modes it comes from the global work area and sequence, and
 * `slot` plays no part.
 */
#include "practice/empty_section.h"

#include "core/edit_state.h"
#include "workarea/work_area_state.h"
#include "practice/practice_sections.h"

namespace pf {

EmptySectionView ShowSectionEmpty(int16_t slot, bool withHint, EditState editState, int16_t language) {
    // Language 1 gives French, other values English.
    const bool french = language == 1;
    EmptySectionView view;
    const QString n = QString::number(slot);
    if (editState == c_ModePractice) {
        view.lines.push_back({french ? "La section # " + n + " est vide." : "Section # " + n + " is empty.", 150, 12});
        view.lines.push_back({QString("(Page %1 - Section  %2)").arg(CalcPageNum(slot)).arg(CalcSectNum(slot)), 175, 10});
        // Practice mode ends here, so withHint has no effect and the load buttons stay hidden.
        return view;
    }
    view.loadButtonsVisible = true;
    const QString area = QString::number(gCurrentWorkArea);
    QString text;
    if (gCurrentSequence < 2)
        text = french ? "L'aire de travail # " + area + " est vide." : "Work area # " + area + " is empty.";
    else
        text = french ? QString("La séquence #%1 de l'aire de travail # %2 est vide.").arg(gCurrentSequence).arg(area)
                      : QString("Sequence #%1 of work area # %2 is empty.").arg(gCurrentSequence).arg(area);
    // Sequence 1 of area 3 reads "Work area # 3 is empty."; from sequence 2 on, the sequence is
    // named too.
    view.lines.push_back({text, 150, 12});
    if (withHint)
        view.lines.push_back({french ? QString("(Vous devez charger cette séquence avant de passer à la suivante.)")
                                     : QString("(You must load this sequence before going to the next one.)"),
                              170, 10});
    return view;
}

}  // namespace pf
