#pragma once
// The operations that change which sections hold what: opening empty
// sections, taking sections out, deleting the item or the sequence of the
// current section, laying a drill's sequences into new sections, and carrying a
// section's section-header rows across such a replacement.
#include <cstdint>

namespace pf {

// Slot that keeps the section-header rows between SaveSectHeader and
// PasteSectHeader.
constexpr int16_t kSectHeaderClipboard = 103;

void PractRemoveSection(int16_t first, int16_t count, int16_t match);
// Opens count empty sections at gCurrentSection; ask 1 asks the user first.
// The practice is marked changed and redisplayed once past the questions.
// Answers whether sections were opened.
bool PractInsertSect(int16_t ask, int16_t& count, int16_t& pageBound);
// Deletes the item of the current section; first = the section where it began.
void DeleteCurrentSection(int16_t& first, int16_t unused = 0);
// Deletes the sequence of the current section with its covered sections and
// the fillers before it.
void PractDelSeq(int16_t& first);
// Places the sequences of the drill read into slots scratch.. (its sequence
// count from column 5 of drill row `row`, or one) from gCurrentSection on;
// first = the section of its first sequence. A drill that would not fit in the
// thirty sections is refused with a message and nothing changes; the answer
// says whether it was placed.
bool InsertCurrentDrill(int16_t scratch, int16_t row, int16_t& first, int16_t oneSequence,
                        int16_t blankFillers, int16_t categoryNames);
// Whether the drill of slots scratch.. fits from the current section on.
bool DrillFitsAtCurrentSection(int16_t scratch, int16_t sequences, int16_t blankFillers);
void SaveSectHeader(int16_t section, int16_t fromScreen);
void PasteSectHeader(int16_t section);

}  // namespace pf
