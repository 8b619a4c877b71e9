#pragma once
// Which slot the window shows and edits, gCurrentSlot of the drill store: the
// slot each mode shows, the operations that show a practice section, a
// work-area slot or the imported drill together with the slot, and the scopes
// that switch the current slot or section for a stretch and always put it back.
#include <cstdint>

namespace pf {

// The slot of the imported drill's sequence shown, 85.. .
extern int16_t gImportSlot;

// The slot each mode shows: the current section in practice mode, the drill
// under review in import review, the work area's slot in drill editing; any
// other mode keeps the current slot.
int16_t SlotShownInMode();
// The slot of the mode becomes the current slot.
void ShowSlotOfMode();

// A practice section becomes the current section and is shown.
void ShowSection(int16_t section);
// A slot of the work area becomes the work area's slot and is shown, its
// place in the drill the current sequence: the three always move together.
void ShowWorkAreaSlot(int16_t slot);
// Sequence 1 of work area 1, as at start-up.
void ShowFirstWorkArea();
// The drill shown goes back to its first sequence: the first slot of its nine
// is the work area's slot, shown, and gCurrentSequence is 1.
void ShowFirstSequence();
// A sequence of the drill under review becomes gImportSlot and is shown.
void ShowImportSlot(int16_t slot);

// While one lives, the current slot may be switched (a print, a preview, a
// page picture); however the scope ends, the slot current at its start comes
// back, unless KeepSwitchedSlot was called on the way out.
class SlotSwitch {
public:
    SlotSwitch();                       // nothing switched yet
    explicit SlotSwitch(int16_t slot);  // slot becomes current
    ~SlotSwitch();
    SlotSwitch(const SlotSwitch&) = delete;
    SlotSwitch& operator=(const SlotSwitch&) = delete;

    // Switches on to another slot; the one to come back to stays.
    void To(int16_t slot);
    // The slot switched to stays current after the scope (a caller's choice,
    // made once the stretch went through).
    void KeepSwitchedSlot();

private:
    int16_t before_;
    bool kept_ = false;
};

// While one lives, the practice code may work on another section; however the
// scope ends, the section current at its start comes back.
class SectionSwitch {
public:
    SectionSwitch();                          // nothing switched yet
    explicit SectionSwitch(int16_t section);  // section becomes current
    ~SectionSwitch();
    SectionSwitch(const SectionSwitch&) = delete;
    SectionSwitch& operator=(const SectionSwitch&) = delete;

private:
    int16_t before_;
};

}  // namespace pf
