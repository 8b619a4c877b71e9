#include "core/globals.h"

namespace pf {

int16_t gLanguage = 1;
bool gBusy = false;
QString gTempStr;
double gTmpVarA = 0;
double gTmpVarB = 0;

QString gCommandLine;
float gLastRunVersion = 0;
QString gDesktopDir, gDocumentsDir;
QString gLastUsedExpDir, gLastUsedImpDir, gLastUsedImageDir, gLastUsedLogoDir;
double gWaitStart = 0;
bool gImportPending = false;
float gOSPlatform = 0;
QString gNewPrinterName;

int16_t gDialogCode = 0;
QString gDialogText;

QString gHDFilePath, gDefDrillTemplate, gDefPractTemplate, gRinkColorFile, gPractFilePath,
    gTutorialFile, gTemplatesDir, gTemplatesBmpDir, gExportDir, gTempDir, gDrillDBDir;
QString gLabelDrills, gLabelPractice, gLabelDrillTempl, gLabelPractTempl, gLabelBackup,
    gLabelCollection, gLabelInvalid;

int16_t gArrowInset = 0, gShotArrowInset = 0, gPivotEndSize = 0, gDropPuckSize = 0;

std::array<int32_t, 17> gTextColors{};

}  // namespace pf
