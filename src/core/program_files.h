#pragma once
// Where the program keeps its files and what it calls them, as the start-up
// sets them in the form of the current language, and the folders the user
// last chose.
#include <QString>

namespace pf {

// The shipped default templates' file names in French and in English.
inline constexpr const char* kDefDrillTemplateFrench = "Patron Exerc #2_Couleur.pft";
inline constexpr const char* kDefDrillTemplateEnglish = "Drill Template #2_Color.pft";
inline constexpr const char* kDefPractTemplateFrench = "Patron Seance #1_Couleur.pft";
inline constexpr const char* kDefPractTemplateEnglish = "Pract Templ #1_Color.pft";

// Paths and default file names, in the form of the current language.
extern QString gHDFilePath, gDefDrillTemplate, gDefPractTemplate, gRinkColorFile,
    gPractFilePath, gTutorialFile, gTemplatesDir, gTemplatesBmpDir, gExportDir, gTempDir,
    gDrillDBDir;
extern QString gDesktopDir, gDocumentsDir;
extern QString gLastUsedExpDir, gLastUsedImpDir, gLastUsedImageDir, gLastUsedLogoDir;
// File-kind labels of the file lists, ten characters each.
extern QString gLabelDrills, gLabelPractice, gLabelDrillTempl, gLabelPractTempl, gLabelBackup,
    gLabelCollection, gLabelInvalid;

}  // namespace pf
