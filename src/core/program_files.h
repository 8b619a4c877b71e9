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
// The tutorial's own templates: its lessons open them, a coach never chooses them.
inline constexpr const char* kTutDrillTemplate = "TutDT.ptt";
inline constexpr const char* kTutPracticeTemplate = "TutPt.ptt";

// Paths and default file names, in the form of the current language, as the
// start-up sets them.
struct ProgramPaths {
    QString HDFilePath;  // the program folder
    QString DefDrillTemplate, DefPractTemplate, RinkColorFile, PractFilePath, TutorialFile;
    QString TemplatesDir, TemplatesBmpDir, ExportDir, TempDir, DrillDBDir;
    QString DesktopDir, DocumentsDir;
};
extern ProgramPaths gPaths;

// The folders the user last chose for an export, an import, a picture and a logo.
extern QString gLastUsedExpDir, gLastUsedImpDir, gLastUsedImageDir, gLastUsedLogoDir;

// File-kind labels of the file lists, ten characters each.
struct FileKindLabels {
    QString Drills, Practice, DrillTempl, PractTempl, Backup, Collection, Invalid;
};
extern FileKindLabels gFileLabels;

}  // namespace pf
