#pragma once
// The fixed texts of the main window in French and English: the menu tree, the
// pop-up menus, the captions, the export drop-down, the text-colour names and
// the English button pictures. Form_Initialize applies them once.
#include <QString>
#include <cstdint>
#include <vector>

namespace pf {

// One item of the menu bar or of a pop-up menu. `parent` is empty for a menu of
// the bar (or a pop-up menu); a separator has the name "-".
enum MenuItemFlag : int { kMenuShown = 0, kMenuHidden = 1, kMenuBarHiddenAtFirst = 2 };
struct MenuText {
    const char* parent;
    const char* name;
    const char* french;
    const char* english;  // nullptr: the English window leaves the caption unset
    int flags;
};
const std::vector<MenuText>& MenuTexts();
const std::vector<MenuText>& PopUpMenuTexts();

// Caption of a label, button, check box or frame.
struct CaptionText {
    const char* control;
    const char* french;   // nullptr: the French window leaves the caption as designed
    const char* english;  // "" for a caption emptied in English
};
const std::vector<CaptionText>& CaptionTexts();

// The export drop-down of toolbar button 10, in its order; the dispatcher tells
// the entries apart by these texts.
extern const char* const kExportDrillsFr;
extern const char* const kExportDrillsEn;
extern const char* const kExportPracticeFr;
extern const char* const kExportPracticeEn;

// The 16 text colours (Windows colour values &HBBGGRR) and their names.
struct ColourName {
    int32_t colour;
    const char* french;
    const char* english;
};
const std::vector<ColourName>& TextColourNames();  // entries 0..15 for colours 1..16

// English picture of a button: a file of the templates' picture folder, or a
// picture of one of the window's image lists (file empty).
struct EnglishPicture {
    const char* control;
    const char* file;       // appended to gPaths.TemplatesBmpDir
    const char* imageList;  // when file is empty
    int imageIndex;
};
const std::vector<EnglishPicture>& EnglishPictures();

// The caption of a menu item or control in the given language; "" when none.
QString MenuCaption(const QString& name, int16_t language);

}  // namespace pf
