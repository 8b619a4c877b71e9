#pragma once
// Stand-in for the drill-bank services that saving and showing a drill use,
// until the drill banks are built: the drill-file counter, the open-window
// flags and their bank-change notices, the category search, the two catalogue
// writers, the save confirmation (a message box here) and the choice of the
// default bank. Each does the least that its callers rely on.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace pf {
extern int16_t gDBCount;  // banks/banks_mainwindow_standin.h
extern int16_t gDBListReady;
}  // namespace pf

namespace pf {


extern int16_t gLastDrillNum;        // highest drill-file number used in the current bank
extern int16_t gLastDBNum;           // bank-folder counter
extern QString gBankListText;        // the main window's bank list text
// -1 while that window is open.
extern int16_t gDeleteDrillFormOpen, gDBChangeOpen, gDrillDBTransferOpen, gExportListOpen;
// Every bank-change notice sent, as "<window> <code> <bank>", for the windows to come.
extern QStringList gNoticesSent;

void DeleteDrillForm_dbmessage(int16_t code, int16_t bank);
void DBChange_dbmessage(int16_t code, int16_t bank);
void DrillDBTransfer_dbmessage(int16_t code, int16_t bank);
void ExportExerc_dbmessage(int16_t code, int16_t bank);

// Finds the drill's categories and row in the current bank; with addMissing set,
// missing categories are added to the category table.
void CheckDrillExist(const QString& category1, const QString& category2, const QString& title,
                     int16_t addMissing, int16_t& row, int16_t& newKind, int16_t& number1,
                     int16_t& number2);
// Rewrites the catalogue's header record and the record of the row.
void SaveDBInfo(int16_t bank, int16_t row, int16_t mode, int16_t lastNumber);
// Rewrites the all-banks catalogue.
void WriteDbAllInfo();
// Makes the bank named in the bank list the current and main bank again, and
// loads its drill list.
void ChangeDefaultDB();
// The save confirmation for the drill in `slot`: 1 Save, 0 Cancel.
int16_t DrillSaveConf(int16_t slot);
// True when the bank is an installed drill collection.
bool IsDrillCollection(int16_t bank);

// The bank folder and its catalogue.
QString BankFolder(int16_t bank);
QString BankCatalogue(int16_t bank);

}  // namespace pf
