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
// Opens count empty sections at gCurrentSection; `ask` asks the user first.
// The practice is marked changed and redisplayed once past the questions.
// Answers whether sections were opened.
bool PractInsertSect(bool ask, int16_t& count, int16_t& pageBound);
// How DeleteCurrentSection takes the item out: a page of nothing but free
// sections ahead of a page-sized sequence goes as a whole page, or the item
// alone goes (the free sections a drill is loaded into).
enum class ItemRemoval { FreePageAsWhole, ItemOnly };
// Deletes the item of the current section; first = the section where it began.
void DeleteCurrentSection(int16_t& first, ItemRemoval how = ItemRemoval::FreePageAsWhole);
// Deletes the sequence of the current section with its covered sections and
// the fillers before it.
void PractDelSeq(int16_t& first);
// How InsertCurrentDrill places a drill.
struct DrillInsertion {
    bool oneSequence = false;   // the first sequence alone, not the drill's count of them
    bool blankFillers = false;  // a filler ahead of the first sequence is a blank section (99)
    bool namesInCells = false;  // the category cells of the slots hold names, not numbers
};
// Places the sequences of the drill read into slots scratch.. (its sequence
// count from column 5 of drill row `row`, or one) from gCurrentSection on;
// first = the section of its first sequence. A drill that would not fit in the
// thirty sections is refused with a message and nothing changes; the answer
// says whether it was placed.
bool InsertCurrentDrill(int16_t scratch, int16_t row, int16_t& first, DrillInsertion how);
// Whether the drill of slots scratch.. fits from the current section on.
bool DrillFitsAtCurrentSection(int16_t scratch, int16_t sequences, bool blankFillers);
// Keeps the section-header rows of a section in kSectHeaderClipboard;
// fromScreen takes their captions and texts as the sheet shows them.
void SaveSectHeader(int16_t section, bool fromScreen);
void PasteSectHeader(int16_t section);
// Keeps the section header of the section whose item a load replaces: the
// header of section 30 for section 1 under the practice header, the texts the
// sheet shows when it shows that section, the stored ones otherwise.
void SaveReplacedSectHeader(int16_t section);
// The sections laid out again as the editing operations keep them: a
// practice read from a file where a sequence runs across a page's end, or
// stands over another, is put right.
void KeepSectionLayout();
// The section a drill was just put into shown: current, the practice changed,
// its description taken as unchanged, the sheet laid out and drawn anew.
void ShowChangedSection(int16_t section);

}  // namespace pf
