#pragma once
// The imports of exchange files, as the main window's import command and the
// hand-off of a second start run them: the import browser chooses a file, then
// the importer of its kind reads it.
#include "model/slot_shown.h"

#include <QString>
#include <cstdint>

namespace pf {

// The decision code the import review panel hands to the waiting import.
extern int16_t gImportAction;

// The file the import browser chose: its content kind (1 drills, 2 practice,
// 3 drill template, 4 practice template, 5 drill collection; 0 none) and path.
struct ImportChoice {
    int16_t kind = 0;
    QString path;
};

// ImportForm, the import browser: modal.
ImportChoice ShowImportForm();
// The drills of an exchange file, with the options the user chooses.
void ImpImportDrill(const QString& path);
// The practice of an exchange file, shown for review; a refused file ends the
// review and gives back the practice shown before.
void ImpImportPract(const QString& path);
// The drill collection of an exchange file, installed as a bank.
void ImpDrillCollection(const QString& path);
// The information page of an installed drill collection, until its Return.
void ShowCollectionInfo(int16_t bank);

}  // namespace pf
