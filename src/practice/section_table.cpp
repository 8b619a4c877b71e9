#include "practice/section_table.h"

#include "core/call_trace.h"
#include "core/main_window_state.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "practice/practice_header_box.h"
#include "practice/practice_sections.h"

#include <algorithm>

namespace pf {

int16_t StoreSections::Code(int16_t s) const { return SectCode(s); }
int16_t StoreSections::Size(int16_t s) const { return SectSize(s); }
bool StoreSections::HeaderEmpty(int16_t s) const { return SectHeaderEmpty(s); }
void StoreSections::SetCode(int16_t s, int16_t code) { SetSectCode(s, code); }

void StoreSections::Move(int16_t source, int16_t target) {
    MoveDrillFromToArray(source, target);
}

void StoreSections::Empty(int16_t s) { ClearArrays(s, s, false); }

void StoreSections::Rearrange(const std::array<int16_t, 31>& sourceOf) {
    if (sourceOf[1] > 1) HeaderEnds();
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

ShadowSections::ShadowSections() {
    for (int16_t s = 1; s <= kMaxSections; ++s) rows_[s] = Row{SectCode(s), SectSize(s), SectHeaderEmpty(s)};
}

namespace {

// The last section that moves when count sections are taken out at first: the
// sections taken out always go; behind them the scan goes on while every block
// lands on one page.
int16_t LastSectionToMove(const SectionTable& t, int16_t first, int16_t count, int16_t match) {
    const int16_t step = count % 3 == 0 ? 3 : count % 3;
    int16_t last = int16_t(first + count - 1);
    for (int16_t s = int16_t(first + count); s <= kMaxSections; ++s) {
        const int16_t size = t.Size(s);
        const int16_t position = CalcSectNum(s);
        const int16_t code = t.Code(s);
        const bool qualifies = code == match || (match == 0 && code == kSectFirstSeq);
        if (size == 0 || size == 1) {
            last = s;
        } else if (size == 2 || size == 3) {
            if (step == 2 && position == 1) {
                if (qualifies) last = s;
            } else if (step == 1 && position == 2) {
                if (qualifies) last = ++s;
            } else {
                break;
            }
        } else if (size == 4) {
            if (step != 3) break;
            if (qualifies) last = s = int16_t(s + 2);
        }
    }
    return std::min<int16_t>(last, kMaxSections);
}

}  // namespace

void RemoveSections(SectionTable& t, int16_t first, int16_t count, int16_t match) {
    if (count <= 0 || first < 1 || first > kMaxSections) return;
    count = std::min<int16_t>(count, int16_t(kMaxSections - first + 1));
    const int16_t last = LastSectionToMove(t, first, count, match);
    for (int16_t i = 1; i <= count; ++i) {
        for (int16_t e = first; e < last; ++e) {
            if (e == 1) t.HeaderEnds();
            t.Move(int16_t(e + 1), e);
        }
        t.Empty(last);
    }
}

bool OpenSections(SectionTable& t, int16_t cs, int16_t& count, int16_t& pageBound) {
    if (cs < 1 || cs >= kMaxSections) return false;
    int16_t run = 0;
    for (int16_t h = cs; h <= kMaxSections; ++h) {
        if (pageBound == 1 && CalcSectNum(h) == 1) run = 0;
        if (t.Code(h) > kSectLastSeqCode) {
            ++run;
        } else {
            switch (t.Size(h)) {
                case 0: run = t.HeaderEmpty(h) ? run + 1 : 0; break;
                case 1: run = 0; break;
                case 2:
                case 3:
                    run = 0;
                    if (count <= 2) count = 2, pageBound = 1;
                    break;
                case 4:
                    run = 0;
                    if (count <= 3) count = 3, pageBound = 1;
                    break;
                default: break;
            }
        }
        if (run != count) continue;
        for (int16_t i = 1; i <= count; ++i) {
            for (int16_t d = int16_t(h - 1); d >= cs; --d) t.Move(d, int16_t(d + 1));
            t.Empty(cs);
            if (count > 1 && i < count) t.SetCode(cs, kSectBlank);
        }
        return true;
    }
    return false;
}

}  // namespace pf
