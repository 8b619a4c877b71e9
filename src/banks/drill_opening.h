#pragma once
// What every drill-open window does with the drill chosen in it: the question
// about unsaved work, opening it into the work area, the practice section or
// the current sequence, and the quick preview.
#include <cstdint>

namespace pf {

// Commits the text being typed on the sheet and, outside practice mode and
// quick-load, asks about unsaved changes in every sequence of the work area.
// True when the drill may replace what is shown.
bool MayReplaceShownDrill(bool quickLoad);

// Opens drill n of the current bank: into the current practice section in
// practice mode, only a beep in import review, otherwise into the current work
// area (all its sequences) or, in quick-load mode, its first sequence into the
// current sequence.
void OpenChosenDrill(int16_t drill, bool quickLoad);
// The drill n read into slots 76.. replaces the item of the current practice
// section; its first section becomes current, with the section header that
// the replaced item's section had.
void PlaceReadDrillInSection(int16_t drill);

// Reads drill n into the preview slots 103..111 with its category names and
// shows the print window's quick preview; afterwards the slot current before
// comes back (keepPreviewSlot: 103 stays current once the preview closed).
void QuickDrillPreview(int16_t drill, bool keepPreviewSlot = false);

// The system beep; tests count them.
void SystemBeep();
int BeepsSounded();

}  // namespace pf
