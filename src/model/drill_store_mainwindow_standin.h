#pragma once
// Stand-in for the drill store and its services until the drill model lands:
// the per-slot tables the main window reads and writes, the unsaved-change
// question, and the slot operations its commands call.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace pf {

constexpr int kSlotCount = 122;
constexpr int kSheetRows = 26;  // rows 0..25: row 0 is the SlotHeader

struct SlotTables {
    std::array<std::array<int16_t, 31>, kSheetRows> fieldInts{};
    std::array<std::array<QString, 7>, kSheetRows> fieldStrs{};
    std::array<std::array<int16_t, 78>, 51> lines{};
    std::array<QString, 51> freeLinePoints{};
    std::array<std::array<int16_t, 21>, 101> objects{};
    std::array<std::array<QString, 3>, 51> objectTexts{};
    std::array<QString, 31> rinkInfo{};
};
extern std::vector<SlotTables> gSlots;  // slots 0..121
extern std::array<int16_t, kSlotCount> gSlotModified;
extern int16_t gCurrentSlot;
extern int16_t gObjectNo, gLineNo;
extern QStringList gTemplateList;  // rows "name|kind"; see TemplateListCount

// Table accessors in the store's own terms.
inline int16_t& gFieldInts(int slot, int row, int col) { return gSlots[slot].fieldInts[row][col]; }
inline QString& gFieldStrs(int slot, int row, int col) { return gSlots[slot].fieldStrs[row][col]; }
inline int16_t& gLines(int slot, int line, int col) { return gSlots[slot].lines[line][col]; }
inline int16_t& gObjects(int slot, int obj, int col) { return gSlots[slot].objects[obj][col]; }
inline QString& gObjectTexts(int slot, int text, int col) { return gSlots[slot].objectTexts[text][col]; }
inline QString& gRinkInfo(int slot, int col) { return gSlots[slot].rinkInfo[col]; }

// The template list: count, and name and kind ("1" drill, "2" practice) of row k.
int TemplateListCount();
QString TemplateListName(int k);
QString TemplateListKind(int k);
void GetTemplateList();

// (Re)creates every table empty, with the start-up dimensions.
void CreateDrillStoreTables();
void SetDefaultSheet(int slot);
void CheckDrillChanged(int16_t& answer, int16_t slot, int16_t scope);
void StoreDisplayedArray(int16_t slot);
void EraseRink(int16_t slot, int16_t redraw);
void SaveDrill(int16_t slot, int16_t confirm, int16_t flag2, int16_t flag3);
void OpenDrillTempl(int16_t slot, const QString& templateFile, int16_t transfer, int16_t redisplay);
void ResizeRink();
void ForceMainTo800();
void MoveDrillFromToArray(int16_t from, int16_t to, int16_t allRows, int16_t header, int16_t logo);
void ClearArrays(int16_t first, int16_t last, int16_t flag);
void ShowNumOfDrills();
void WaitInterval(int16_t milliseconds);
void SetProgress(int32_t& percent);
extern int32_t gProgressValue;  // the progress window's bar

}  // namespace pf
