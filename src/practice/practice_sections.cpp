/*
 * Reads the content codes in row 0 of the field store and derives from them page positions, item
 * starts and emptiness. Every code lookup goes through SectCode, whose range check turns a section
 * outside 1..30 into code 0, so the queries treat it as empty. Nothing here writes the store.
 */
#include "practice/practice_sections.h"

#include "core/call_trace.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"

#include <cmath>

namespace pf {

namespace {
bool IsSection(int16_t s) { return s >= 1 && s <= kMaxSections; }
}  // namespace

int16_t SectCode(int16_t section) { return IsSection(section) ? gFieldInts[section][0][kHeaderContent] : 0; }

int16_t SectSize(int16_t section) { return IsSection(section) ? gFieldInts[section][0][kHeaderSize] : 0; }

int16_t CalcPageNum(int16_t section) {
    NoteProc("CalcPageNum");
    // Flooring a real quotient matters below 1: section 0 gives floor(-0.33) + 1 = 0, where
    // integer division would give 1.
    return int16_t(std::floor((section - 1) / 3.0) + 1);
}

int16_t CalcSectNum(int16_t section) {
    NoteProc("CalcSectNum");
    return int16_t(section - kSectionsPerPage * (CalcPageNum(section) - 1));
}

void GetFirstDrillSection(int16_t section, int16_t& first) {
    ProcTrace trace("GetFirstDrillSection");
    const int16_t code = SectCode(section);
    first = 0;
    if (code == kSectBlank || code == kSectEmpty) return;
    // Codes 2 to 92 are stepped over: with codes 1, 91, 2 in sections 4 to 6, section 6 answers 4.
    for (int16_t i = section; i >= 1; --i) {
        const int16_t c = SectCode(i);
        if (c == kSectFirstSeq || c == kSectEmpty || c == kSectBlank) {
            first = i;
            return;
        }
    }
}

void GetFirstSeqSection(int16_t section, int16_t& first, int16_t& isFirst) {
    ProcTrace trace("GetFirstSeqSection");
    const int16_t code = SectCode(section);
    if (code == kSectBlank || code == kSectEmpty) {
        first = 0;
        return;
    }
    // A covered section answers its own number, not that of the sequence above it.
    first = section;
    isFirst = code == kSectFirstSeq ? 1 : 0;
}

bool PractSectEmpty(int16_t section) {
    ProcTrace trace("PractSectEmpty");
    const int16_t code = SectCode(section);
    return code == kSectEmpty || code == kSectFiller || code == kSectBlank;
}

bool SectHeaderEmpty(int16_t slot) {
    ProcTrace trace("SectHeaderEmpty");
    for (int row = kRowFirstSectionHeader; row <= kRowLastSectionHeader; ++row)
        if (!gFieldStrs[slot][row][kFieldText].isEmpty()) return false;
    return true;
}

}  // namespace pf
