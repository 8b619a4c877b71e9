#pragma once
// The practice table as the practice file carries it, taken from and given to
// the sheet's practice table.
#include "practice/practice_text.h"

namespace pf {

// The table of the practice shown, as the practice file writes it.
PracticeTableBlock TableBlockOfPractice();
// A table read from a practice file becomes the practice's table.
void UseTableBlock(const PracticeTableBlock& block);
// A practice that brings no table of its own: the default table, not shown.
void UseDefaultTable();
// The table applied to the table control (shown or hidden by its configuration).
void ApplyPracticeTable();

}  // namespace pf
