/*
 * Gives the import, export and backup commands a body that mostly just logs the call. The import
 * dialog does real work: it asks for a file, has its kind recognised and leaves kind and path in
 * the shared gDialogCode and gDialogText. The drill, practice and collection imports then log
 * whatever path gDialogText holds, so it must be set before they run.
 */
#include "exchange/exchange_files.h"

#include "core/call_trace.h"
#include "core/globals.h"
#include "model/preference_store.h"
#include "core/standin_log.h"
#include "banks/bank_catalogue.h"
#include "model/bank_tables.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "exchange/exchange_header.h"
#include "model/file_container.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "core/run_time_error.h"

#include <QFile>
#include <QFileInfo>

namespace pf {

int16_t gImportAction = 0;
int16_t gImportSlot = 85;
int16_t gExportSelectionCount = 0;

int16_t RecogniseExchangeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    // Trimming removes the line ending, CR LF included, so the exact comparisons below can match.
    const QByteArray first = file.readLine().trimmed();
    if (first == "Puckforge - Export" || first == "Volunder - Export") {
        const QByteArray kind = file.readLine().trimmed();
        if (kind == "DRILL") return 1;
        if (kind == "PRACTICE") return 2;
        if (kind == "TEMPLATE") return 3;
        if (kind == "PRACTEMP") return 4;
        return 0;
    }
    file.close();
    int16_t content = 0, numOf = 0;
    float exportVersion = 0;
    QString name, date;
    try {
        // Only content is used, but the other numbers are converted too: a header with Content=1
        // and NumOf=40000 overflows and the file is refused.
        GetImportFileInfo(ContainerHeaderText(path), content, exportVersion, numOf, name, date);
    } catch (const RunTimeError&) {
        return 0;  // a number beyond the 16-bit range: not a header this program wrote
    }
    return (content >= 1 && content <= 5) ? content : 0;
}

void ShowImportForm() {
    LogStandIn("ImportForm");
    const QString path = GetOpenFileName(Tr("Importer", "Import"), DocumentsFolder(),
                                         "Puckforge (*.pfe *.pfx *.txt);;* (*)");
    // Code 0 covers both a cancelled dialog and an unrecognised file. They differ in gDialogText,
    // which is empty after a cancel but keeps the path of a refused file, and only the refused
    // file brings up the message.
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
    // Without a window the call ends here, leaving the mode and gCurrentBank as they were.
    if (!MainWindow().Window()) return;
    MainWindow().AreaSetupMode(c_ModeCollectImport);
    gCurrentBank = bank;
    GetDBDrillInfo(bank, 0);
}

void ExpDrill(int16_t templateFlag, int16_t) {
    LogStandIn(QString("ExpDrill %1").arg(templateFlag));
}
void ExpPract(int16_t templateFlag) { LogStandIn(QString("ExpPract %1").arg(templateFlag)); }
void ShowExportExerc() { LogStandIn("ExportExerc"); }

void ExpImageGetFilename(QString& path, int16_t mode, const QString& defaultName) {
    QString folder;
    // The dialog starts in the remembered image folder. The preference is only read here, so
    // choosing another folder does not update it.
    GetOnePrefStr("LastUsedImageDir", folder, DocumentsFolder());
    path = GetSaveFileName(Tr("Exporter une Image", "Export Image"), folder,
                           "JPEG (*.jpg);;Bitmap (*.bmp)");
}

void ShowBackup() { LogStandIn("Backup"); }
void RestoreBackup() { LogStandIn("RestoreBackup"); }

}  // namespace pf
