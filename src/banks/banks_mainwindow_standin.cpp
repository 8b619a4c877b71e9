#include "banks/banks_mainwindow_standin.h"

#include "app/call_trace.h"
#include "app/globals.h"
#include "app/preference_store.h"
#include "app/standin_log.h"
#include "app/startup_services_standin.h"
#include "mainwindow/main_form.h"
#include "model/drill_store_mainwindow_standin.h"
#include "mainwindow/work_area_services_standin.h"
#include "platform/dialogs.h"
#include "platform/folders.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace pf {

QStringList gBankNames{QStringLiteral("Banque 1")};
QList<int> gBankDrillCounts{0};
int16_t gDBCount = 1, gCurrentBank = 1, gMainBank = 1, gDBListReady = 0, gCategoryDeleted = 0,
        gDBChanged = 0;
int16_t gDrillIndexBank = 0;

int DrillCountOfCurrentBank() { return gBankDrillCounts.value(gDrillIndexBank - 1); }

void GetDBDrillInfo(int16_t bank, int16_t record) {
    LogStandIn(QString("GetDBDrillInfo %1").arg(bank));
    gDrillIndexBank = bank;
}

void GetDbAllInfo() {
    LogStandIn("GetDbAllInfo");
    gDBCount = int16_t(gBankNames.size());
}

void WriteDbAllInfo() { LogStandIn("WriteDbAllInfo"); }

void ChangeDefaultDB() {
    ProcTrace trace("ChangeDefaultDB");
    if (!gDBListReady || !gMainForm) return;
    const QString chosen = gMainForm->DatabaseName->currentText();
    for (int k = 1; k <= gDBCount; ++k)
        if (BankName(k) == chosen) {
            gMainBank = gCurrentBank = int16_t(k);
            SaveOnePref("LastUsedDB", gMainBank);
            GetDBDrillInfo(gCurrentBank, 0);
            ShowNumOfDrills();
            UpdateOpenWin();
            gDBChanged = 1;
            return;
        }
}

// Refills the combo; selecting the current bank's entry is reported like a
// user's choice, as the bank combo's click handler expects.
void UpdateDBCombo() {
    if (!gMainForm) return;
    QComboBox* combo = gMainForm->DatabaseName;
    int selected = -1;
    {
        const QSignalBlocker block(combo);
        combo->clear();
        for (int k = 1; k <= gDBCount; ++k) {
            if (BankName(k).isEmpty()) continue;
            if (k == gCurrentBank) selected = combo->count();
            combo->addItem(BankName(k), k);
        }
        combo->setCurrentIndex(-1);
    }
    if (selected >= 0) combo->setCurrentIndex(selected);
}

void OuvrirDrill() {
    LogStandIn("OuvrirDrill");
    gOpenWinLoaded = 1;
}

void EditCategories() { LogStandIn("EditCategories"); }
void ShowDeleteDrillForm() { LogStandIn("DeleteDrillForm"); gDialogCode = 0; }
void ShowDBChange() { LogStandIn("DBChange"); gAnswer = 0; }

bool ConvertDBtoV4(int16_t askFile, int16_t convertBank, int16_t convertPractices) {
    ProcTrace trace("ConvertDBtoV4");
    LogStandIn("ConvertDBtoV4");
    if (askFile) {
        const QString file = GetOpenFileName(
            Tr("Choisissez le fichier à convertir", "Select version 3 file to convert"),
            ProgramFolder(), "(*.tth)");
        if (file.isEmpty()) return false;
        LogStandIn("ConvertDBtoV4 file " + file);
    }
    return true;
}

void ShowDrillDBTransfer() { LogStandIn("DrillDBTransfer"); }
void ShowCreatePackage() { LogStandIn("CreatePackage"); }

}  // namespace pf
