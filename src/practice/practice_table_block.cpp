#include "practice/practice_table_block.h"

#include "core/call_trace.h"

namespace pf {

namespace {
// The table in memory until the sheet's table tables take it.
PracticeTableBlock& HeldTable() {
    static PracticeTableBlock table;
    return table;
}
}  // namespace

PracticeTableBlock TableBlockOfPractice() { return HeldTable(); }

void UseTableBlock(const PracticeTableBlock& block) { HeldTable() = block; }

void UseDefaultTable() { HeldTable() = PracticeTableBlock{}; }

void ApplyPracticeTable() {}

}  // namespace pf
