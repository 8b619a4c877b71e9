#pragma once
// Stand-in for the import and export of exchange files until they are built.
#include <QString>
#include <cstdint>

namespace pf {

extern int16_t gImportAction;
extern int16_t gImportSlot;
extern int16_t gExportSelectionCount;

// The kind of an exchange file: 1 drills, 2 practice, 3 drill template, 4
// practice template, 5 drill collection; 0 when it cannot be imported.
int16_t RecogniseExchangeFile(const QString& path);

void ShowImportForm();
void ImpImportDrill();
void ImpImportPract();
void ImpDrillCollection();
void ShowCollectionInfo(int16_t bank);

void ExpDrill(int16_t templateFlag, int16_t plainZip);
void ExpPract(int16_t templateFlag);
void ShowExportExerc();
void ExpImageGetFilename(QString& path, int16_t mode, const QString& defaultName);
void ShowBackup();
void RestoreBackup();

}  // namespace pf
