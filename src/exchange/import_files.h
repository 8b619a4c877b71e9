#pragma once
// The imports of exchange files, as the main window's import command and the
// hand-off of a second start run them: the import browser chooses a file
// (gDialogCode its kind, gDialogText its path), then the importer of its kind.
#include <QString>
#include <cstdint>

namespace pf {

// The decision code the import review panel hands to the waiting import.
extern int16_t gImportAction;
// The slot of the imported drill's sequence shown, 85.. .
extern int16_t gImportSlot;

// ImportForm, the import browser: modal.
void ShowImportForm();
void ImpImportDrill();
// The practice of an exchange file, shown for review; a refused file ends the
// review and gives back the practice shown before.
void ImpImportPract();
void ImpDrillCollection();
// The information page of an installed drill collection, until its Return.
void ShowCollectionInfo(int16_t bank);

}  // namespace pf
