#pragma once
// Stand-in for the 122-slot drill store until the store is built: the slot
// header, the sheet's field rows, the rink information, the line and object
// records and the modified flags, with the few operations the work-area layout
// calls (ClearArrays, the rescale of a slot's drawing). Kept apart in its own
// namespace so the real store replaces it without a clash.
#include "mainwindow/drill_sequences.h"
#include "mainwindow/rink_placement.h"
#include "mainwindow/rink_zoom.h"
#include "mainwindow/sheet_field_layout.h"

#include <array>
#include <vector>

namespace pf::standin {

constexpr int kSlotCount = 122;
constexpr int kLineRecords = 50;
constexpr int kObjectRecords = 100;

struct SlotData {
    std::array<int16_t, 2> header{};                          // SlotHeader columns 0, 1
    FieldRecords fields;                                    // SheetField rows 0..25
    RinkInfoTexts rinkInfo;                                   // RinkInfo 1..30
    std::array<std::array<int16_t, 76>, kLineRecords + 1> lines{};      // gLines columns 0..75
    std::array<QString, kLineRecords + 1> freeLinePoints;               // gFreeLinePoints
    std::array<std::array<int16_t, 21>, kObjectRecords + 1> objects{};  // gObjects columns 0..20
    int16_t modified = 0;                                     // gSlotModified
    int16_t logoWidth = 0, logoHeight = 0;                    // size of the rink logo picture
};

class SlotStoreStandIn : public SequenceStore, public RinkGeometryAccess {
public:
    SlotStoreStandIn() : slots_(kSlotCount + 1) {}
    SlotData& Slot(int16_t slot) { return slots_.at(slot); }

    int16_t Header(int16_t slot, int column) override { return slots_.at(slot).header.at(column); }
    void SetHeader(int16_t slot, int column, int16_t value) override { slots_.at(slot).header.at(column) = value; }
    // Empties every table of the slots; flag 1 clears field rows 0..25, 0 rows 0..20.
    void ClearArrays(int16_t firstSlot, int16_t lastSlot, int16_t flag) override;
    void SetSlotModified(int16_t slot, int16_t value) override { slots_.at(slot).modified = value; }

    // The values RescaleRinkStuff scales: points of lines of types 1 to 10, free-hand
    // points of types 51 to 54, 56, 59, 60, positions and boxes of objects, goal
    // positions and, when the logo is shown, the logo position about its centre.
    RinkGeometry ReadGeometry(int16_t slot) override;
    void WriteGeometry(int16_t slot, const RinkGeometry& values) override;
    // RescaleRinkStuff(slot, f, f, 1, 1, 1.0).
    void RescaleRinkStuff(int16_t slot, float factor);

private:
    std::vector<SlotData> slots_;
};

}  // namespace pf::standin
