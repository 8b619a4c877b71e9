/*
 * Sets up the bank globals in namespace pf::standin with one named bank and no drills.
 * CreateBankTables sizes the tables, GetDbAllInfo backs up the catalogue and names bank 1, and
 * UpdateDBCombo shows the names, so it has to follow GetDbAllInfo. ConvertDBtoV4 copies files
 * only.
 */
#include "banks/banks_standin.h"

#include "app/call_trace.h"
#include "app/globals.h"
#include "mainwindow/main_form_standin.h"
#include "platform/folders.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

namespace pf::standin {

int16_t gCat1Count = 0, gCurrentBank = 0, gMainBank = 0, gDrillCount = 0, gDrillCapacity = 0,
        gDBCount = 0;
int16_t gDBListReady = 0;
std::vector<QString> gBankNames;
std::vector<std::vector<QString>> gCategories;
std::vector<std::vector<QString>> gDrillIndex;

void CreateBankTables() {
    // The sizes are one more than the highest index, 201 here and 1000 by 6 below.
    gCategories.assign(202, std::vector<QString>(202));
    gDrillIndex.assign(1001, std::vector<QString>(7));
}

void GetDbAllInfo() {
    ProcTrace trace("GetDbAllInfo");
    gBusy = true;
    const QString all = gDrillDBDir + "/PFDBAll.tth";
    if (QFile::exists(all)) {
        QFile::remove(gDrillDBDir + "/DBAutoBack.tth");
        QFile::copy(all, gDrillDBDir + "/DBAutoBack.tth");
    }
    // Entry 0 is a filler, so that the vector index equals the bank number.
    gBankNames = {QString(), Tr("Mes exercices", "My drills")};
    gDBCount = 1;
    gCat1Count = 0;
}

void GetDBDrillInfo(int16_t bank, int16_t record) {
    ProcTrace trace("GetDBDrillInfo");
    gDrillCount = 0;
    gDrillCapacity = int16_t(gDrillCount + 20);
}

void UpdateDBCombo() {
    ProcTrace trace("UpdateDBCombo");
    // Nothing to fill before the main form exists.
    if (!gMainForm) return;
    gMainForm->DatabaseName->clear();
    for (size_t bank = 1; bank < gBankNames.size(); ++bank)
        if (!gBankNames[bank].isEmpty()) gMainForm->DatabaseName->addItem(gBankNames[bank]);
}

// Keeps a copy of the old files as the conversion does first; the conversion of
// the version-3 bank itself comes with the banks.
void ConvertDBtoV4(int16_t sourceMode, int16_t convertDrills, int16_t convertPractices) {
    ProcTrace trace("ConvertDBtoV4");
    const QDir program(ProgramFolder());
    const QString backup = program.filePath("BackupV3V4");
    QDir().mkpath(backup);
    // The listing does not enter subfolders, so earlier copies in BackupV3V4 are not picked up.
    for (const QString& name : program.entryList({"*.tth"}, QDir::Files)) {
        // QFile::copy fails on an existing target, so a copy from an earlier run is removed first.
        QFile::remove(backup + "/" + name);
        QFile::copy(program.filePath(name), backup + "/" + name);
    }
}

void OuvrirDrill() { ProcTrace trace("OuvrirDrill"); }

}  // namespace pf::standin
