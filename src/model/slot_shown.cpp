/*
 * Keeps the current slot in step with what the mode, the practice section, the work area or the
 * import review shows. The Show functions first record the choice in its own variable and then
 * select the slot, so a later ShowSlotOfMode finds the same slot again. The two switch classes
 * remember the number current at construction and select it again in their destructors.
 */
#include "model/slot_shown.h"

#include "core/edit_state.h"
#include "model/drill_sequences.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"

namespace pf {

int16_t gImportSlot = kFirstExchangeSlot;

int16_t SlotShownInMode() {
    switch (gEditState) {
    case c_ModePractice: return gCurrentSection;
    case c_ModeImport: return gImportSlot;
    case c_ModeIdle: return gWorkAreaSlot;
    default: return gCurrentSlot;
    }
}

void ShowSlotOfMode() { SelectSlot(SlotShownInMode()); }

void ShowSection(int16_t section) {
    SelectSection(section);
    SelectSlot(section);
}

void ShowWorkAreaSlot(int16_t slot) {
    SelectWorkAreaSlot(slot);
    SelectSlot(slot);
    SelectSequence(SequenceOfSlot(slot));
}

void ShowFirstWorkArea() {
    SelectWorkArea(1);
    ShowWorkAreaSlot(kFirstWorkAreaSlot);
}

// The first slot is worked out from gCurrentSlot before the switch changes it.
void ShowFirstSequence() { ShowWorkAreaSlot(FirstSequenceSlot(gCurrentSlot)); }

void ShowImportSlot(int16_t slot) {
    gImportSlot = slot;
    SelectSlot(slot);
}

SlotSwitch::SlotSwitch() : before_(gCurrentSlot) {}
SlotSwitch::SlotSwitch(int16_t slot) : before_(gCurrentSlot) { SelectSlot(slot); }
SlotSwitch::~SlotSwitch() {
    if (!kept_) SelectSlot(before_);
}
// Leaves before_ alone, so several switches in a row still return to the slot current at
// construction.
void SlotSwitch::To(int16_t slot) { SelectSlot(slot); }
void SlotSwitch::KeepSwitchedSlot() { kept_ = true; }

SectionSwitch::SectionSwitch() : before_(gCurrentSection) {}
SectionSwitch::SectionSwitch(int16_t section) : before_(gCurrentSection) { SelectSection(section); }
SectionSwitch::~SectionSwitch() { SelectSection(before_); }

}  // namespace pf
