#pragma once
// The 25 fields of a sheet: the slot's field rows, the state of the sheet's
// controls they give, and the field loop of the work-area redisplay that places,
// formats, locks and fills them by the window's mode.
#include "core/edit_state.h"

#include <QString>
#include <array>
#include <cstdint>

namespace pf {

constexpr int kSheetFieldCount = 25;
constexpr int kDescriptionField = 10;
constexpr int kLinesOnlyField = 19;

// One field row of a slot, by column number (column 0 of the string and rule
// tables unused).
struct FieldRecord {
    std::array<int16_t, 31> ints{};  // integer columns 0..30
    std::array<QString, 5> strs;     // 1 label font, 2 label caption, 3 text font, 4 text
    std::array<int16_t, 6> rule{};   // 1 visible, 2 X1, 3 Y1, 4 X2, 5 Y2
};
using FieldRecords = std::array<FieldRecord, kSheetFieldCount + 1>;  // rows 0..25

struct SheetFont {
    QString name;
    double size = 8;
    bool bold = false, italic = false, underline = false;
};
struct SheetLabel {
    bool visible = false, enabled = false;
    int left = 0, top = 0;
    SheetFont font;
    uint32_t color = 0;
    QString caption;
};
struct SheetTextBox {
    bool visible = false, enabled = false, locked = false;
    int left = 0, top = 0, width = 0, height = 0;
    int16_t border = 0, alignment = 0;  // alignment 0 left, 1 right, 2 centred
    SheetFont font;
    uint32_t color = 0;
    QString text;  // RTF1: its rich text
};
struct SheetArrow {
    bool visible = false, enabled = false;
    int left = 0, top = 0, width = 0, height = 0;
    int16_t border = 0;
};
struct SheetRule {
    bool visible = false;
    uint32_t color = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// What the sheet's controls show, indexed as the window's control arrays.
struct SheetControls {
    std::array<SheetLabel, kSheetFieldCount + 1> lbText;
    std::array<SheetTextBox, kSheetFieldCount + 1> tbText;
    std::array<SheetRule, kSheetFieldCount + 1> Line1;
    SheetTextBox RTF1;
    std::array<SheetTextBox, 3> CatList;  // 1 and 2
    std::array<SheetArrow, 3> CatArrow;   // 1 and 2
};

constexpr uint32_t kRuleLineColor = 0x757575;

// What the field loop reads of the redisplay and of the shared state.
struct FieldLayoutContext {
    bool full = true;           // full redisplay (fonts, captions, texts too)
    EditState editState = c_ModeIdle;  // gEditState
    int16_t contentCode = 1;    // SlotHeader column 0 of the slot
    bool rinkShown = true;
    bool sectionHeaderShown = false;
    int16_t slot = 31;
    int16_t practHeaderOn = 0;       // gPractHeaderOn
    bool practImportReview = false;  // gPractImportReview
    bool collectInfoShown = false;   // gCollectInfoShown
    int16_t currentSection = 1;      // gCurrentSection
    float formScale = 1.0f;          // the window's scale
    QString importCat1, importCat2;  // gImportCats.Cat1, gImportCats.Cat2
    // Texts of fields 1 and 2 of the drill's first sequence (GoToSeq1 of the slot).
    QString firstSeqCat1, firstSeqCat2;
};

// Colour of three 0..255 components as the controls take it.
uint32_t SheetColor(int red, int green, int blue);

// The redisplay's two derived flags.
bool RinkShown(const QString& rinkWidth, const QString& rinkHeight);
bool SectionHeaderShown(EditState editState, int16_t headSectOn, bool rinkShown, int16_t slot,
                        int16_t practHeaderOn, int16_t contentCode);

// The field loop for fields 1 to 25. Writes the slot's defaults back into rows
// (font names, sizes, far-right boxes, alignment set-up of older slots).
void LayoutSheetFields(FieldRecords& rows, const FieldLayoutContext& ctx,
                       SheetControls& controls);

}  // namespace pf
