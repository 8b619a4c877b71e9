#pragma once
// The four drill-open windows as one set: which one the open command shows,
// the switches between them, the quick load of one sequence, and the set the
// work-area procedures reach them through (banks/open_drill_windows.h).
#include <cstdint>

class QWidget;

namespace pf {

// Shows the drill-open window the preferences choose (OpenWinPref, else the
// one used last), modeless beside the main window.
void OuvrirDrill();
// Shows window 1..4 modeless, owned by the main window.
void ShowDrillOpenWindow(int16_t kind);
// Closes `from` and shows window `kind`, letting pending events run after each.
void SwitchDrillOpenWindow(QWidget* from, int16_t kind);
// The full list shown modally in quick-load mode: the chosen drill's first
// sequence goes into the current sequence.
void ShowQuickSequenceLoad();
// The loaded window of that number, or null.
QWidget* LoadedDrillOpenWindow(int16_t kind);
// Installs the four windows behind the work-area procedures (start-up).
void InstallDrillOpenWindows();

}  // namespace pf
