#include "core/program_files.h"

namespace pf {

QString gHDFilePath, gDefDrillTemplate, gDefPractTemplate, gRinkColorFile, gPractFilePath,
    gTutorialFile, gTemplatesDir, gTemplatesBmpDir, gExportDir, gTempDir, gDrillDBDir;
QString gDesktopDir, gDocumentsDir;
QString gLastUsedExpDir, gLastUsedImpDir, gLastUsedImageDir, gLastUsedLogoDir;
QString gLabelDrills, gLabelPractice, gLabelDrillTempl, gLabelPractTempl, gLabelBackup,
    gLabelCollection, gLabelInvalid;

}  // namespace pf
