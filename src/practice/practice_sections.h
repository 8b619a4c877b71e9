#pragma once
// The thirty practice sections: section s is slot s of the drill store, three
// to a page on ten pages. A section's content code (SlotHeader column 0) says
// what it holds, its size class (column 2) how much of a page its sequence
// takes. These queries answer which item and which sequence a section shows.
#include <cstdint>

namespace pf {

constexpr int16_t kSectionsPerPage = 3;
constexpr int16_t kPages = 10;

// How the sections of a practice just read were laid out: as they were
// saved, anew, or anew without what did not fit before section 30.
enum class ReadLayout { AsSaved, LaidAnew, CutAtSectionThirty };

// Content codes of a section.
enum SectionCode : int16_t {
    kSectEmpty = 0,       // nothing loaded
    kSectFirstSeq = 1,    // first sequence of a drill; 2..90 its later sequences
    kSectLastSeqCode = 90,
    kSectCovered = 91,    // lower part of the sequence shown in the section before it
    kSectFiller = 92,     // left empty to the end of a page; belongs to the item before it
    kSectBlank = 99,      // left empty, belonging to no item
};

// Content code and size class of a section (0 outside 1..30). The codes are
// written by the block model alone (section_layout.h).
int16_t SectCode(int16_t section);
int16_t SectSize(int16_t section);

// Int((section - 1) / 3) + 1: section 0 is on page 0.
int16_t CalcPageNum(int16_t section);
// The position 1..3 of the section on its page.
int16_t CalcSectNum(int16_t section);
// First section of the item shown in the section, or 0 (empty or blank).
void GetFirstDrillSection(int16_t section, int16_t& first);
// The section of the sequence shown, or 0; isFirst 1 when it is the drill's
// first sequence (left as the caller set it for an empty or blank section).
void GetFirstSeqSection(int16_t section, int16_t& first, int16_t& isFirst);
// True for the codes 0, 92 and 99.
bool PractSectEmpty(int16_t section);
// True when the texts of the section-header rows 21..25 of the slot are empty.
bool SectHeaderEmpty(int16_t slot);

}  // namespace pf
