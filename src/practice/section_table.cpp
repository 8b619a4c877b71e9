/*
 * Applies the block model's reads and writes to the drill store's arrays. A write of a code or
 * size outside the practice's sections is ignored, and Rearrange moves whole slots in one step.
 */
#include "practice/section_table.h"

#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "practice/practice_header_box.h"
#include "practice/practice_sections.h"

#include <vector>

namespace pf {

namespace {
bool IsSection(int16_t s) { return s >= 1 && s <= kMaxSections; }
}  // namespace

int16_t StoreSections::Code(int16_t s) const { return SectCode(s); }
int16_t StoreSections::Size(int16_t s) const { return SectSize(s); }
bool StoreSections::HeaderEmpty(int16_t s) const { return SectHeaderEmpty(s); }

void StoreSections::SetCode(int16_t s, int16_t code) {
    if (IsSection(s)) gFieldInts[s][0][kHeaderContent] = code;
}

void StoreSections::SetSize(int16_t s, int16_t size) {
    if (IsSection(s)) gFieldInts[s][0][kHeaderSize] = size;
}

void StoreSections::Rearrange(const std::array<int16_t, 31>& sourceOf) {
    // Each slot is copied before the first write, since moves overlap: with 4 going to 5 and 5 to
    // 6, writing 5 first would lose what 6 needs. Slot 0 is read too, to keep index and section
    // equal.
    std::vector<SlotRecord> before;
    for (int s = 0; s <= kMaxSections; ++s) before.push_back(ReadSlot(s));
    for (int16_t s = 1; s <= kMaxSections; ++s) {
        const int16_t from = sourceOf[size_t(s)];
        if (from > 0 && from != s) WriteSlot(s, before[size_t(from)]);
        if (from == 0) ClearArrays(s, s, false);
    }
}

void StoreSections::HeaderEnds() {
    HideHeaderBox();
    EndPracticeHeader();
}

}  // namespace pf
