#pragma once
// The operations that change which sections hold what: opening empty
// sections, deleting the item or the sequence of a section, laying a drill's
// sequences into new sections, replacing the item of a section by a drill,
// and carrying a section's section-header rows across such a replacement.
// Each works on the blocks of a PracticeChange (practice_change.h), the one
// way a practice's sections move.
#include "practice/practice_change.h"
#include "practice/practice_sections.h"

#include <cstdint>

namespace pf {

// Slot that keeps the section-header rows between SaveSectHeader and
// PasteSectHeader.
constexpr int16_t kSectHeaderClipboard = 103;

// Insert section: opens an empty section at gCurrentSection, and blanks behind
// it so that a block of two or three sections behind keeps its place on a
// page; `ask` asks the coach first. The practice is marked changed and
// redisplayed once past the questions. Answers whether sections were opened.
bool PractInsertSect(bool ask);
// How DeleteCurrentSection takes the item out: a page of nothing but free
// sections ahead of a page-sized sequence goes as a whole page, or the item
// alone goes (the free sections a drill is loaded into).
enum class ItemRemoval { FreePageAsWhole, ItemOnly };
// Takes out the item of the section with every block it owns (up to the next
// empty section or first sequence); answers the section where it began, where
// what follows now stands.
int16_t DeleteCurrentSection(PracticeChange& change, int16_t section,
                             ItemRemoval how = ItemRemoval::FreePageAsWhole);
// Takes out the sequence of the section with its covered sections, the
// fillers behind it and the fillers and blanks before it (an empty or blank
// section alone); answers the section where what it took began.
int16_t PractDelSeq(PracticeChange& change, int16_t section);
// How InsertCurrentDrill places a drill.
struct DrillInsertion {
    bool oneSequence = false;   // the first sequence alone, not the drill's count of them
    bool blankFillers = false;  // a filler ahead of the first sequence is a blank section (99)
    bool namesInCells = false;  // the category cells of the slots hold names, not numbers
};
// Places the sequences of the drill read into slots scratch.. (its sequence
// count from column 5 of drill row `row`, or one) at `section`, pushing what
// stands there back; first = the section of its first sequence, and the
// section behind the last becomes current. False when they would not fit in
// the thirty sections: nothing changed.
bool InsertCurrentDrill(PracticeChange& change, int16_t scratch, int16_t row, int16_t section, int16_t& first,
                        DrillInsertion how);
// The item of the current section replaced by the drill read into the
// reading slots, with the section header of the section it replaces; its first
// section shown, the practice changed. A drill that does not fit is refused in
// the command's words, the practice left as it was. Answers whether it was
// placed.
bool ReplaceCurrentItem(int16_t row, DrillInsertion how, const CommandWords& words);
// Why a drill or a template does not fit where it was to go.
QString PastTheLastSection();
// Keeps the section-header rows of a section in kSectHeaderClipboard;
// fromScreen takes their captions and texts as the sheet shows them.
void SaveSectHeader(int16_t section, bool fromScreen);
void PasteSectHeader(int16_t section);
// Keeps the section header of the section whose item a load replaces: the
// header of section 30 for section 1 under the practice header, the texts the
// sheet shows when it shows that section, the stored ones otherwise.
void SaveReplacedSectHeader(int16_t section);
// The sections of a practice just read laid out as the editing operations
// keep them, with the least change where the file breaks a rule.
ReadLayout LayOutReadPractice();
// The coach told that a practice just opened had to be laid out anew.
void TellPracticeLaidOutAnew(ReadLayout how);
// The section a drill was just put into shown: current, the practice changed,
// its description taken as unchanged, the sheet laid out and drawn anew.
void ShowChangedSection(int16_t section);

}  // namespace pf
