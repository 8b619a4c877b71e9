// Stand-in for the imports of exchange files until they are built: the import
// form is a plain file dialog and each import is recorded, nothing is read.
#include "exchange/import_files.h"

#include "banks/bank_catalogue.h"
#include "core/call_trace.h"
#include "core/globals.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "core/standin_log.h"
#include "exchange/exchange_header.h"
#include "model/bank_tables.h"
#include "platform/dialogs.h"
#include "platform/folders.h"

namespace pf {

int16_t gImportAction = 0;
int16_t gImportSlot = 85;

void ShowImportForm() {
    LogStandIn("ImportForm");
    const QString path = GetOpenFileName(Tr("Importer", "Import"), DocumentsFolder(),
                                         "Puckforge (*.pfe *.pfx *.txt);;* (*)");
    gDialogCode = path.isEmpty() ? 0 : RecogniseExchangeFile(path);
    gDialogText = path;
    if (!path.isEmpty() && gDialogCode == 0)
        MsgBox(Tr("Fichier d'importation non valide !", "Invalid file for Import !"), vbInformation,
               Tr("Erreur importation", "Import error"));
}

void ImpImportDrill() { LogStandIn("ImpImportDrill " + gDialogText); }
void ImpImportPract() { LogStandIn("ImpImportPract " + gDialogText); }
void ImpDrillCollection() { LogStandIn("ImpDrillCollection " + gDialogText); }

void ShowCollectionInfo(int16_t bank) {
    LogStandIn(QString("ShowCollectionInfo %1").arg(bank));
    if (!MainWindow().Window()) return;
    MainWindow().AreaSetupMode(c_ModeCollectImport);
    gCurrentBank = bank;
    GetDBDrillInfo(bank, 0);
}

}  // namespace pf
