#pragma once
// Start-up globals that every part of the program reads.
#include <QString>
#include <array>
#include <cstdint>

namespace pf {

extern int16_t gLanguage;  // 1 French (the default), 2 English
extern bool gBusy;         // raised while the window reconfigures, redraws, prints...
extern QString gTempStr;   // status of the last registry write, among other scratch uses
extern double gTmpVarA;    // two scratch values the error report prints
extern double gTmpVarB;

// Values that start-up leaves for the rest of the program.
extern QString gCommandLine;     // the file handed to the program, or ""
extern float gLastRunVersion;    // version of the previous run, 0 on a first run
extern QString gDesktopDir, gDocumentsDir;
extern QString gLastUsedExpDir, gLastUsedImpDir, gLastUsedImageDir, gLastUsedLogoDir;
extern double gWaitStart;        // clock reading (s) at which the splash timing starts
extern bool gImportPending;   // while a handed-over file waits for its import
extern float gOSPlatform;
extern QString gNewPrinterName;  // the default printer, "" when there is none

// The file the import command imports next: its content kind (1 drills,
// 2 practice, 3 drill template, 4 practice template, 5 drill collection, 0 none)
// and its path. Written by the import command from the import browser's choice
// and by the hand-off of a second start, which may queue a file during a review.
extern int16_t gDialogCode;
extern QString gDialogText;

// The shipped default templates' file names in French and in English.
inline constexpr const char* kDefDrillTemplateFrench = "Patron Exerc #2_Couleur.pft";
inline constexpr const char* kDefDrillTemplateEnglish = "Drill Template #2_Color.pft";
inline constexpr const char* kDefPractTemplateFrench = "Patron Seance #1_Couleur.pft";
inline constexpr const char* kDefPractTemplateEnglish = "Pract Templ #1_Color.pft";

// Paths and default file names, in the form of the current language.
extern QString gHDFilePath, gDefDrillTemplate, gDefPractTemplate, gRinkColorFile,
    gPractFilePath, gTutorialFile, gTemplatesDir, gTemplatesBmpDir, gExportDir, gTempDir,
    gDrillDBDir;
// File-kind labels of the file lists, ten characters each.
extern QString gLabelDrills, gLabelPractice, gLabelDrillTempl, gLabelPractTempl, gLabelBackup,
    gLabelCollection, gLabelInvalid;

// Line-drawing values fixed at start-up for the whole run.
extern int16_t gArrowInset, gShotArrowInset, gPivotEndSize, gDropPuckSize;

// The 16 text colours of the text-format panel, entries 1..16, 0x00BBGGRR.
extern std::array<int32_t, 17> gTextColors;

inline bool IsFrench() { return gLanguage == 1; }
// The French or the English text, by the current language.
inline const QString& Tr(const QString& french, const QString& english) {
    return gLanguage == 1 ? french : english;
}
// A name between the language's quotes: « name » or "name".
inline QString Quoted(const QString& text) { return Tr(QString::fromUtf8("« %1 »"), "\"%1\"").arg(text); }

}  // namespace pf
