/*
 * Holds the drill store's tables and the operations that empty, copy, snapshot and restore slots.
 * Whole-slot work goes through ForEachSlotTable, so drawing, sheet fields, modified flag and logo
 * move together. The partial operations name their own tables and columns and leave the rest of
 * the slot as it was. Goals are derived data: their positions live in the rink information and are
 * written into object records 1 and 2 after the old goals are removed.
 */
#include "model/drill_store.h"

#include "core/call_trace.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "platform/folders.h"
#include "core/run_time_error.h"

#include <QFile>

#include <optional>

namespace pf {

SlotGrid<int16_t, kFieldRows + 1, kFieldIntCols> gFieldInts{};
SlotGrid<QString, kFieldRows + 1, kFieldStrItems> gFieldStrs;
SlotGrid<int16_t, kFieldRows + 1, kFieldRuleCols> gFieldRules{};
SlotGrid<int16_t, kMaxLines + 1, kLineCols> gLines{};
SlotRow<QString, kMaxLines + 1> gFreeLinePoints;
SlotGrid<int16_t, kMaxObjects + 1, kObjectCols> gObjects{};
SlotGrid<QString, kMaxObjectTexts + 1, kObjectTextItems> gObjectTexts;
SlotRow<QString, kRinkInfoItems + 1> gRinkInfo;
std::array<int16_t, kSlotCount> gSlotModified{};
std::array<QImage, kSlotCount> gLogoImages;
int16_t gCurrentSlot = 1;

void SelectSlot(int16_t slot) { gCurrentSlot = slot; }

// Neither marker checks its slot, so the caller must pass 0..121.
void MarkDrillChanged(int16_t slot) { gSlotModified[size_t(slot)] = 1; }
void MarkDrillUnchanged(int16_t slot) { gSlotModified[size_t(slot)] = 0; }

namespace {


// With fromRecord 0 the unused record 0 is cleared too; EraseRink starts at 1 and leaves it. Line
// columns 76 and 77 lie past kLineLastWritten and keep their values.
void ClearLinesAndObjects(int slot, int fromRecord) {
    for (int k = fromRecord; k <= kMaxLines; ++k) {
        for (int c = 0; c <= kLineLastWritten; ++c) gLines[slot][k][c] = 0;
        gFreeLinePoints[slot][k].clear();
    }
    for (int k = fromRecord; k <= kMaxObjects; ++k) gObjects[slot][k].fill(0);
}

void ClearObjectTexts(int slot) {
    for (int t = 1; t <= kMaxObjectTexts; ++t)
        for (QString& item : gObjectTexts[slot][t]) item.clear();
}

// Resets content and visibility but not layout: positions, fonts and colours of the fields stay,
// as do the modified flag and the logo picture. Texts go in all rows, while flags and rules go
// only up to rowLimit; with 20, row 22 loses its text but stays visible if it was.
void ClearOneSlot(int s, int rowLimit) {
    ClearLinesAndObjects(s, 0);
    ClearObjectTexts(s);
    // The text "0" rather than an empty one, so the items still read as numbers.
    for (QString& item : gRinkInfo[s]) item = "0";
    for (int col : {int(kHeaderContent), int(kHeaderSequences), int(kHeaderSize), int(kHeaderPackageKind)})
        gFieldInts[s][0][col] = 0;
    for (int row = 0; row <= kFieldRows; ++row) {
        gFieldStrs[s][row][kFieldText].clear();
        if (row > rowLimit) continue;
        for (int col : {int(kLabelVisible), int(kLabelEnabled), int(kBoxVisible), int(kBoxEnabled)}) gFieldInts[s][row][col] = 0;
        gFieldRules[s][row].fill(0);
    }
}

int16_t InfoNumber(int slot, int item) { return ReadInt16(gRinkInfo[slot][item]); }

}  // namespace

void CheckSlot(int slot) {
    if (slot < 0 || slot > kLastSlot) throw RunTimeError::SubscriptOutOfRange();
}

// Only the type is zeroed, which frees the record; its other columns stay until the record is
// reused. The default keepLine of 0 spares no line, because records are counted from 1.
bool DropEmptyFreeHandLines(int slot, int keepLine) {
    CheckSlot(slot);
    bool dropped = false;
    for (int k = 1; k <= kMaxLines; ++k) {
        const int16_t type = gLines[slot][k][kLineType];
        if (k == keepLine || type < kFirstFreeHandType || type > 60 || !gFreeLinePoints[slot][k].isEmpty()) continue;
        gLines[slot][k][kLineType] = 0;
        dropped = true;
    }
    return dropped;
}

// Writes default records, so rink information becomes empty text here, not the "0" that
// ClearArrays leaves, and modified flags and logos are reset as well.
void EmptySlots(int first, int last) {
    const SlotRecord empty;
    for (int s = first; s <= last; ++s) WriteSlot(s, empty);
}

void CreateDrillStore() {
    ProcTrace trace("CreateDrillStore");
    EmptySlots(0, kSlotCount - 1);
}

QString DrillDBFolder() { return ProgramFolder() + "/DrillDB"; }
QString TempFolder() { return ScratchFolder(); }
// Slot 31 with kind "RI" gives Ar31RI.tth in the scratch folder.
QString SlotWorkingFile(int slot, const QString& kind) {
    return ScratchFolder() + QString("/Ar%1%2.tth").arg(slot).arg(kind);
}

void ClearArrays(int16_t first, int16_t last, bool withSectionHeader) {
    ProcTrace trace("ClearArrays");
    if (first == 0 || last == 0) return;
    const int rowLimit = withSectionHeader ? kFieldRows : 20;
    const QString placeholder = PathNoCase(ProgramFolder(), "EmptyRI.tth");
    std::optional<QByteArray> picture;  // the placeholder, read once
    for (int s = first; s <= last; ++s) {
        // Checked slot by slot, so a range running past 121 raises only after the slots before it
        // have been emptied.
        CheckSlot(s);
        ClearOneSlot(s, rowLimit);
        // The slot's picture copy is read by nothing: a full scratch folder
        // leaves the slot without one, never the slot half cleared. A copy
        // that holds the placeholder already is not written again (an import
        // clears its slots at every drill).
        if (!picture) picture = ReadFileOrRaise(placeholder);
        const QString copy = SlotWorkingFile(s, "RI");
        if (!WorkingCopyHolds(copy, *picture)) KeepWorkingCopy(copy, *picture);
    }
}

void CopySlotDrawing(int source, int target, bool withLogo) {
    CheckSlot(source);
    CheckSlot(target);
    for (int k = 0; k <= kMaxLines; ++k) {
        // Stops after column 75, so the target keeps its own columns 76 and 77.
        std::copy_n(gLines[source][k].begin(), kLineLastWritten + 1, gLines[target][k].begin());
        gFreeLinePoints[target][k] = gFreeLinePoints[source][k];
    }
    gObjects[target] = gObjects[source];
    gObjectTexts[target] = gObjectTexts[source];
    gRinkInfo[target] = gRinkInfo[source];
    // A source without a logo leaves the target's old picture in place; the logo state copied with
    // the rink information then says there is none.
    if (withLogo && SlotLogoState(source) != 0) gLogoImages[target] = gLogoImages[source];
}

void MoveDrillFromToArray(int16_t source, int16_t target, SlotCopyParts parts) {
    ProcTrace trace("MoveDrillFromToArray");
    const int from = source, to = target;
    // Runs first because it also checks both slots before the row tables below are indexed.
    CopySlotDrawing(from, to, parts.logo);
    const int lastRow = parts.allRows ? kFieldRows : 20;
    // Taken before the loop overwrites row 0 and put back afterwards when the header is not
    // wanted. The other header columns, such as the size, come from the source either way.
    const int16_t keptContent = gFieldInts[to][0][kHeaderContent];
    const int16_t keptSequences = gFieldInts[to][0][kHeaderSequences];
    for (int row = 0; row <= lastRow; ++row) {
        gFieldInts[to][row] = gFieldInts[from][row];
        gFieldStrs[to][row] = gFieldStrs[from][row];
        gFieldRules[to][row] = gFieldRules[from][row];
    }
    if (!parts.header) {
        gFieldInts[to][0][kHeaderContent] = keptContent;
        gFieldInts[to][0][kHeaderSequences] = keptSequences;
    }
}

void EraseRink(int slot) {
    ProcTrace trace("EraseRink");
    CheckSlot(slot);
    ClearLinesAndObjects(slot, 1);
    ClearObjectTexts(slot);
    // Only the logo state is reset: the goal positions in items 8..11 must survive, since
    // PositionGoalsOn reads them next.
    gRinkInfo[slot][kInfoLogoState] = "0";
    // The goals go on the slot being erased, which for the drill reader is not
    // the one on screen.
    PositionGoalsOn(slot);
}

void PlaceGoal(int slot, GoalSide side) {
    CheckSlot(slot);
    PlaceGoal(gRinkInfo[slot], gObjects[slot], side);
}

void PlaceGoal(const std::array<QString, kRinkInfoItems + 1>& info,
               std::array<std::array<int16_t, kObjectCols>, kMaxObjects + 1>& objects, GoalSide side) {
    const bool left = side == GoalSide::Left;
    const double x = ReadNumber(info[left ? kInfoLeftGoalX : kInfoRightGoalX]);
    const double y = ReadNumber(info[left ? kInfoLeftGoalY : kInfoRightGoalY]);
    // The enum value is the record number: Left is 1, Right is 2.
    auto& goal = objects[int(side)];
    // The limit of 32000 leaves room for the box: the largest bottom edge is 32030, still within
    // int16_t. An object in the record that is not a goal is left alone here, whereas a valid
    // position overwrites whatever the record holds.
    if (x <= 0 || y <= 0 || x > 32000 || y > 32000) {  // no goal on this side
        if (goal[kObjType] >= kObjGoalLeft && goal[kObjType] <= kObjGoalBottom) goal[kObjType] = goal[kObjAngle] = 0;
        return;
    }
    goal[kObjType] = left ? kObjGoalLeft : kObjGoalRight;
    goal[kObjAngle] = 0;
    // The position is the top left corner of a box 14 wide and 30 high: 100, 200 gives right 114
    // and bottom 230.
    goal[kObjX] = goal[kObjBoxLeft] = ToInt16(x);
    goal[kObjY] = goal[kObjBoxTop] = ToInt16(y);
    goal[kObjBoxRight] = int16_t(goal[kObjX] + 14);
    goal[kObjBoxBottom] = int16_t(goal[kObjY] + 30);
}

void PositionGoalsOn(int slot) {
    NoteProc("PositionGoals");
    CheckSlot(slot);
    // Goals can sit in any record, so all 100 are swept. This has to come before the placing, or
    // the new goals would be removed with the old ones.
    for (int k = 1; k <= kMaxObjects; ++k) {
        const int16_t type = gObjects[slot][k][kObjType];
        if (type >= kObjGoalLeft && type <= kObjGoalBottom) {
            gObjects[slot][k][kObjType] = 0;
            gObjects[slot][k][kObjAngle] = 0;
        }
    }
    PlaceGoal(slot, GoalSide::Left);
    PlaceGoal(slot, GoalSide::Right);
}

void PositionGoals() { PositionGoalsOn(gCurrentSlot); }


int16_t SlotLogoState(int slot) {
    CheckSlot(slot);
    return InfoNumber(slot, kInfoLogoState);
}

SlotRecord ReadSlot(int slot) {
    CheckSlot(slot);
    SlotRecord record;
    ForEachSlotTable([&](auto& table, auto member) { record.*member = table[slot]; });
    return record;
}

void WriteSlot(int slot, const SlotRecord& record) {
    CheckSlot(slot);
    ForEachSlotTable([&](auto& table, auto member) { table[slot] = record.*member; });
}

// Unlike MoveDrillFromToArray this carries the modified flag too, and the logo whatever the logo
// state.
void CopySlot(int from, int to) {
    CheckSlot(from);
    CheckSlot(to);
    ForEachSlotTable([&](auto& table, auto) { table[to] = table[from]; });
}

// Both ends are checked before anything is read. A last below first gives an empty snapshot, whose
// Restore does nothing.
SlotsSnapshot::SlotsSnapshot(int first, int last) : first_(first) {
    CheckSlot(first);
    CheckSlot(last);
    for (int s = first; s <= last; ++s) slots_.push_back(ReadSlot(s));
}

// Record k returns to slot first_ + k. The snapshot is not used up, so it can be restored again.
void SlotsSnapshot::Restore() const {
    for (std::size_t k = 0; k < slots_.size(); ++k) WriteSlot(first_ + int(k), slots_[k]);
}

}  // namespace pf
