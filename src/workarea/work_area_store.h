#pragma once
// The work-area layout's view of the drill store: the slot header, field
// records, rink information and the drawing values that follow the rink's scale.
#include "model/drill_sequences.h"
#include "workarea/rink_placement.h"
#include "workarea/rink_zoom.h"
#include "workarea/sheet_field_layout.h"

namespace pf {

// Copies of a slot's field rows 0..25 and back (string items 1 to 4, the other items kept).
FieldRecords ReadFieldRecords(int16_t slot);
void WriteFieldRecords(int16_t slot, const FieldRecords& records);
// The slot's rink information itself: the rink step and the rescale of the
// drawing both write it, so nobody works on a copy.
RinkInfoTexts& SlotRinkInfo(int16_t slot);

class DrillStoreAccess : public SlotSequenceStore, public RinkGeometryAccess {
public:
    // What RescaleRinkStuff scales: points of lines of types 1 to 10, free-hand
    // points of types 51 to 54, 56, 59 and 60, positions and boxes of objects,
    // the goal positions and, when a logo is shown, its position about its centre.
    RinkGeometry ReadGeometry(int16_t slot) override;
    void WriteGeometry(int16_t slot, const RinkGeometry& values) override;
};

DrillStoreAccess& TheDrillStore();

}  // namespace pf
