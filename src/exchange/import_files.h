#pragma once
// The imports of exchange files, as the main window's import command and the
// hand-off of a second start run them (not built yet: import_files_standin.cpp).
#include <QString>
#include <cstdint>

namespace pf {

// The decision code the import review panel hands to the waiting import.
extern int16_t gImportAction;
// The slot of the imported drill's sequence shown, 85.. .
extern int16_t gImportSlot;

void ShowImportForm();
void ImpImportDrill();
void ImpImportPract();
void ImpDrillCollection();
void ShowCollectionInfo(int16_t bank);

}  // namespace pf
