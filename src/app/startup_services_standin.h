#pragma once
// Stand-in for what the main window needs of start-up, the settings store and
// the help links until they are merged: the shared start-up values, the
// instruction box, the font check, the preference writer and the links.
#include <QString>
#include <array>
#include <cstdint>

namespace pf {

// What start-up, the user preferences and the help links provide (their
// globals.h, user_prefs.h and help_links.h once merged).
extern int16_t gImportPending;    // 1 while a handed-over import waits
extern int16_t gDialogCode;       // number passed to and from windows
extern QString gDialogText;       // text passed to and from windows
extern float gOSPlatform;         // above 1 on NT-family systems
extern QString gNewPrinterName;   // upper-case name of the chosen printer
extern QString gTemplatesDir;     // program folder + "\Templates"
extern QString gTemplatesBmpDir;  // gTemplatesDir + "\bmp"
extern int16_t gInstrcDisplay;    // 0, 1 or 2: how the instruction box shows
extern int16_t gColorPickCount;   // palette buttons, 12
extern std::array<std::array<int16_t, 4>, 13> gColorPicks;  // row k: 1 red, 2 green, 3 blue
extern int16_t gFullView;         // sheet position: 2 centre, 3 left, 4 right
extern QString gLastPractTemplate;  // the last practice template used

// Shows the text in the instruction box (the import panel's box in state 13
// or with gInstrcDisplay 0), then places the add-in buttons.
void ShowInstruction(const QString& text);
void ClearInstruction();
// The installed font name in capitals, falling back to Arial, Courier new and
// Times New roman.
QString CheckFontName(QString& fontName);
// Writes the preferences held in memory (window placement included).
void SaveUserPrefs();
void OpenHelpFile();
void BrowserToPuckforge(const QString& address);
void SendMail(const QString& to, const QString& subject, const QString& body, const QString& cc);

// Further start-up values the main window reads.
extern int16_t gRestoringWindow;  // resizes are ignored while it is set
extern int16_t gRinkBoxIndex;     // element of RinkBox in use: 1
extern int16_t gTmpVar;           // answer of the last message box
extern int16_t gAnswer;           // result of some dialogs

void ShowAboutForm();

}  // namespace pf
