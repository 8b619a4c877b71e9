#include "model/drill_store.h"

#include "core/call_trace.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "platform/folders.h"
#include "core/run_time_error.h"

#include <QFile>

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

namespace {

std::function<void()> rinkRedraw;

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

void ClearOneSlot(int s, int rowLimit) {
    ClearLinesAndObjects(s, 0);
    ClearObjectTexts(s);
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

void EmptySlots(int first, int last) {
    for (int s = first; s <= last; ++s) {
        for (auto& row : gFieldInts[s]) row.fill(0);
        for (auto& row : gFieldStrs[s])
            for (QString& item : row) item.clear();
        for (auto& row : gFieldRules[s]) row.fill(0);
        for (auto& row : gLines[s]) row.fill(0);
        for (QString& points : gFreeLinePoints[s]) points.clear();
        for (auto& row : gObjects[s]) row.fill(0);
        for (auto& row : gObjectTexts[s])
            for (QString& item : row) item.clear();
        for (QString& item : gRinkInfo[s]) item.clear();
        gLogoImages[s] = QImage();
        gSlotModified[s] = 0;
    }
}

void CreateDrillStore() {
    ProcTrace trace("CreateDrillStore");
    EmptySlots(0, kSlotCount - 1);
}

QString DrillDBFolder() { return ProgramFolder() + "/DrillDB"; }
QString TempFolder() { return ScratchFolder(); }
QString SlotWorkingFile(int slot, const QString& kind) {
    return ScratchFolder() + QString("/Ar%1%2.tth").arg(slot).arg(kind);
}

void ClearArrays(int16_t first, int16_t last, int16_t withSectionHeader) {
    ProcTrace trace("ClearArrays");
    if (first == 0 || last == 0) return;
    const int rowLimit = withSectionHeader != 0 ? kFieldRows : 20;
    const QString placeholder = PathNoCase(ProgramFolder(), "EmptyRI.tth");
    for (int s = first; s <= last; ++s) {
        CheckSlot(s);
        ClearOneSlot(s, rowLimit);
        ReplaceWithFile(placeholder, SlotWorkingFile(s, "RI"));
    }
}

void MoveDrillFromToArray(int16_t source, int16_t target, int16_t allRows, int16_t withHeader,
                          int16_t withLogo) {
    ProcTrace trace("MoveDrillFromToArray");
    CheckSlot(source);
    CheckSlot(target);
    const int from = source, to = target;
    for (int k = 0; k <= kMaxLines; ++k) {
        for (int c = 0; c <= kLineLastWritten; ++c) gLines[to][k][c] = gLines[from][k][c];
        gFreeLinePoints[to][k] = gFreeLinePoints[from][k];
    }
    gObjects[to] = gObjects[from];
    gObjectTexts[to] = gObjectTexts[from];
    gRinkInfo[to] = gRinkInfo[from];
    if (withLogo != 0 && SlotLogoState(from) != 0) gLogoImages[to] = gLogoImages[from];
    const int lastRow = allRows == 1 ? kFieldRows : 20;
    const int16_t keptContent = gFieldInts[to][0][kHeaderContent];
    const int16_t keptSequences = gFieldInts[to][0][kHeaderSequences];
    for (int row = 0; row <= lastRow; ++row) {
        gFieldInts[to][row] = gFieldInts[from][row];
        gFieldStrs[to][row] = gFieldStrs[from][row];
        gFieldRules[to][row] = gFieldRules[from][row];
    }
    if (withHeader == 0) {
        gFieldInts[to][0][kHeaderContent] = keptContent;
        gFieldInts[to][0][kHeaderSequences] = keptSequences;
    }
}

void EraseRink(int16_t slot, int16_t redraw) {
    ProcTrace trace("EraseRink");
    CheckSlot(slot);
    ClearLinesAndObjects(slot, 1);
    ClearObjectTexts(slot);
    gRinkInfo[slot][kInfoLogoState] = "0";
    // The goals go on the slot being erased, which for the drill reader is not
    // the one on screen.
    PositionGoalsOn(slot);
    if (redraw != 0 && rinkRedraw) rinkRedraw();
}

void PositionGoalsOn(int slot) {
    gLastProc = "PositionGoals";
    CheckSlot(slot);
    for (int k = 1; k <= kMaxObjects; ++k) {
        const int16_t type = gObjects[slot][k][kObjType];
        if (type >= kObjGoalLeft && type <= kObjGoalBottom) {
            gObjects[slot][k][kObjType] = 0;
            gObjects[slot][k][kObjAngle] = 0;
        }
    }
    auto placeGoal = [slot](int record, int16_t type, int itemX, int itemY) {
        const double readX = ReadNumber(gRinkInfo[slot][itemX]);
        const double readY = ReadNumber(gRinkInfo[slot][itemY]);
        if (readX <= 0 || readY <= 0 || readX > 32000 || readY > 32000) return;  // no goal on this side
        const int16_t x = ToInt16(readX);
        const int16_t y = ToInt16(readY);
        auto& goal = gObjects[slot][record];
        goal[kObjType] = type;
        goal[kObjX] = x;
        goal[kObjY] = y;
        goal[kObjBoxLeft] = x;
        goal[kObjBoxTop] = y;
        goal[kObjBoxRight] = ToInt16(double(x) + 14);
        goal[kObjBoxBottom] = ToInt16(double(y) + 30);
    };
    placeGoal(1, kObjGoalLeft, kInfoLeftGoalX, kInfoLeftGoalY);
    placeGoal(2, kObjGoalRight, kInfoRightGoalX, kInfoRightGoalY);
}

void PositionGoals() { PositionGoalsOn(gCurrentSlot); }

void SetRinkRedrawHook(std::function<void()> redraw) { rinkRedraw = std::move(redraw); }

int16_t SlotLogoState(int slot) {
    CheckSlot(slot);
    return InfoNumber(slot, kInfoLogoState);
}

struct SlotsSnapshot::Slot {
    std::array<std::array<int16_t, kFieldIntCols>, kFieldRows + 1> fieldInts;
    std::array<std::array<QString, kFieldStrItems>, kFieldRows + 1> fieldStrs;
    std::array<std::array<int16_t, kFieldRuleCols>, kFieldRows + 1> fieldRules;
    std::array<std::array<int16_t, kLineCols>, kMaxLines + 1> lines;
    std::array<QString, kMaxLines + 1> freeLinePoints;
    std::array<std::array<int16_t, kObjectCols>, kMaxObjects + 1> objects;
    std::array<std::array<QString, kObjectTextItems>, kMaxObjectTexts + 1> objectTexts;
    std::array<QString, kRinkInfoItems + 1> rinkInfo;
    int16_t modified = 0;
    QImage logo;
};

SlotsSnapshot::SlotsSnapshot(int first, int last) : first_(first) {
    CheckSlot(first);
    CheckSlot(last);
    for (int s = first; s <= last; ++s)
        slots_.push_back({gFieldInts[s], gFieldStrs[s], gFieldRules[s], gLines[s], gFreeLinePoints[s], gObjects[s],
                          gObjectTexts[s], gRinkInfo[s], gSlotModified[s], gLogoImages[s]});
}

SlotsSnapshot::~SlotsSnapshot() = default;

void SlotsSnapshot::Restore() const {
    for (std::size_t k = 0; k < slots_.size(); ++k) {
        const int s = first_ + int(k);
        const Slot& slot = slots_[k];
        gFieldInts[s] = slot.fieldInts;
        gFieldStrs[s] = slot.fieldStrs;
        gFieldRules[s] = slot.fieldRules;
        gLines[s] = slot.lines;
        gFreeLinePoints[s] = slot.freeLinePoints;
        gObjects[s] = slot.objects;
        gObjectTexts[s] = slot.objectTexts;
        gRinkInfo[s] = slot.rinkInfo;
        gSlotModified[s] = slot.modified;
        gLogoImages[s] = slot.logo;
    }
}

}  // namespace pf
