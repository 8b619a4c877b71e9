#pragma once
// Categories and title of a later sequence: all sequences of a drill share them,
// typed on sequence 1; a later sequence shows them in one compact form, the two
// categories side by side and the title with the sequence's number
// (CheckCatTitlPosi, work_area_procedures.h).
#include <QString>
#include <cstdint>

namespace pf {

// " - Séq#3" / " - Seq#3" after the title.
QString SequenceTitleSuffix(int16_t sequence, int16_t language);

// The section of a practice that holds sequence 1 of the drill in slot; 0 for
// an empty or blank section.
int16_t FirstDrillSection(int16_t slot);

// Whether the slots shown are a practice's sections: practice mode, or the
// review of an imported practice.
bool PracticeSectionsShown();

}  // namespace pf
