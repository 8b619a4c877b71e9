/*
 * Tells what kind of exchange file a path holds and offers the entry points of import, export and
 * backup, several of which write just a log line. ShowImportForm asks for a file, has
 * RecogniseExchangeFile classify it and leaves the code and the path in gDialogCode and
 * gDialogText; the ImpImport procedures then log gDialogText, so they depend on the form having
 * run. Recognition tries the text signature first and falls back to the header entry of a zip
 * container.
 */
#include "exchange/exchange_mainwindow_standin.h"

#include "app/call_trace.h"
#include "app/globals.h"
#include "app/preference_store.h"
#include "app/standin_log.h"
#include "app/about_form.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "banks/banks_mainwindow_standin.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_window_state.h"
#include "model/container_password.h"
#include "platform/dialogs.h"
#include "platform/folders.h"

#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <zip.h>

namespace pf {

int16_t gImportAction = 0;
int16_t gImportSlot = 85;
int16_t gExportSelectionCount = 0;

namespace {

// The header entry "data" of a container, or "" when it cannot be read.
QString ReadContainerHeader(const QString& path) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive) return QString();
    QString text;
    QString password;
    GZP(password);
    zip_file_t* entry = zip_fopen_index_encrypted(archive, 0, 0, password.toUtf8().constData());
    // An entry that does not open with the password is tried once more without one, so an
    // unencrypted header is still read. If both fail the text stays empty.
    if (!entry) entry = zip_fopen_index(archive, 0, 0);
    if (entry) {
        QByteArray bytes;
        char buffer[4096];
        zip_int64_t n;
        // Reading ends at the end of the entry, on a read error, or at 1 MiB. The size is tested
        // after the read, so with full blocks 256 of them are kept and the 257th is dropped.
        while ((n = zip_fread(entry, buffer, sizeof buffer)) > 0 && bytes.size() < (1 << 20))
            bytes.append(buffer, int(n));
        zip_fclose(entry);
        text = QString::fromUtf8(bytes);
    }
    zip_discard(archive);
    return text;
}

}  // namespace

void GetImportFileInfo(const QString& header, int16_t& content, QString& exportVer, int16_t& numOf,
                       QString& practName, QString& date) {
    // The two numbers start at 0 for each call, but the three strings keep the caller's values
    // when their key is absent. "Content=2@?@NumOf=12" gives content 2 and numOf 12.
    content = 0;
    numOf = 0;
    for (const QString& item : header.split("@?@")) {
        const QString key = item.section('=', 0, 0).trimmed();
        // Everything after the first equals sign belongs to the value, so "PractName=A=B" yields
        // "A=B".
        const QString value = item.section('=', 1);
        if (key == "Content") content = int16_t(value.trimmed().toInt());
        else if (key == "ExportVer") exportVer = value;
        else if (key == "NumOf") numOf = int16_t(value.trimmed().toInt());
        else if (key == "PractName") practName = value;
        else if (key == "Date") date = value;
    }
}

int16_t RecogniseExchangeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray first = file.readLine().trimmed();
    if (first == "Puckforge - Export" || first == "Volunder - Export") {
        const QByteArray kind = file.readLine().trimmed();
        if (kind == "DRILL") return 1;
        if (kind == "PRACTICE") return 2;
        if (kind == "TEMPLATE") return 3;
        if (kind == "PRACTEMP") return 4;
        // A text signature with an unknown kind is rejected here, without trying the file as a
        // container.
        return 0;
    }
    // Closed before the zip library opens the same path by name.
    file.close();
    int16_t content = 0, numOf = 0;
    QString ver, name, date;
    GetImportFileInfo(ReadContainerHeader(path), content, ver, numOf, name, date);
    return (content >= 1 && content <= 5) ? content : 0;
}

void ShowImportForm() {
    LogStandIn("ImportForm");
    const QString path = GetOpenFileName(Tr("Importer", "Import"), DocumentsFolder(),
                                         "Puckforge (*.pfe *.pfx *.txt);;* (*)");
    // A cancelled dialog and an unrecognised file both give code 0; the path tells them apart, and
    // the message is shown for the second case alone.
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
    if (!gMainForm) return;
    int16_t request = c_ModeCollectImport;
    gMainForm->AreaSetupMode(request);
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
    GetOnePrefStr("LastUsedImageDir", folder, DocumentsFolder());
    path = GetSaveFileName(Tr("Exporter une Image", "Export Image"), folder,
                           "JPEG (*.jpg);;Bitmap (*.bmp)");
}

void ShowBackup() { LogStandIn("Backup"); }
void RestoreBackup() { LogStandIn("RestoreBackup"); }

}  // namespace pf
