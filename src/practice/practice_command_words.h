#pragma once
// How the practice commands that put a sheet in a section's place name
// themselves when they cannot be done, in the language shown.
#include "practice/practice_change.h"

namespace pf {

// A bank drill loaded into the section.
CommandWords LoadDrillWords();
// An empty drill template loaded into the section.
CommandWords LoadTemplateWords();
// Tools > Transfer DRILL template in practice mode.
CommandWords TransferWords();
// The practice header loaded into section 1.
CommandWords PracticeHeaderWords();
// A practice template applied to the practice shown.
CommandWords PracticeTemplateWords();
// The transfer's refusal on a section that shows no drill of its own.
QString NothingToTransfer();

}  // namespace pf
