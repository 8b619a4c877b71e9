#pragma once
// The sheet's controls as the drill procedures read and write them: the
// labels, text boxes, rule lines, category lists, header boxes, the rink
// picture box, the description and the scroll bar. The work-area layout fills
// the record when it shows a slot, what the user types reaches it at once, and
// ShowSheetRecord (drills/sheet_display.h) shows it on the sheet's controls.
#include <QString>
#include <array>
#include <cstdint>

namespace pf {

struct TextControl {          // a label, text box, category list or header box
    QString text;
    QString fontName = "Courier new";
    double fontSize = 8;
    bool bold = false, italic = false, underline = false;
    int32_t foreColor = 0;    // 0x00BBGGRR; a negative value is a system colour
    bool visible = false, enabled = false, locked = false;
    int left = 0, top = 0, width = 0, height = 0;
    int borderStyle = 0;
    bool multiLine = false;
};
struct RuleLine {
    bool visible = false;
    int32_t borderColor = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct PictureBoxControl {
    bool visible = true, enabled = true;
    int left = 0, top = 0, width = 0, height = 0;
    bool hasPicture = false;
    bool fontTransparent = false;
};
struct ScrollBarState {
    bool visible = false, enabled = false;
    int16_t max = 0, min = 0, smallChange = 1, largeChange = 1, value = 0;
};
struct RichTextControl {
    QString textRTF;
    bool visible = false, enabled = false;
};

struct SheetRecord {
    std::array<TextControl, 26> lbText;   // 1..25
    std::array<TextControl, 26> tbText;   // 1..25
    std::array<RuleLine, 26> Line1;       // 1..25
    std::array<TextControl, 3> CatList;   // 1..2
    std::array<PictureBoxControl, 3> CatArrow;
    std::array<TextControl, 37> HeaderBox;  // 1..36
    PictureBoxControl RinkBox;            // element gRinkBoxIndex
    PictureBoxControl DrillBox;
    PictureBoxControl DrillBox2;          // the blank overlay
    TextControl MadeWith;
    RichTextControl RTF1;
    ScrollBarState VScroll;
    bool LeftImageVisible = false, RightImageVisible = false;
    int windowState = 0;                  // 0 normal, 1 minimised, 2 maximised
    int width = 0, height = 0;            // twips
};

SheetRecord& TheSheetRecord();

// Sets up the sheet's scroll bar for a sheet `maximum` units high in a drill box
// drillBoxHeight high: the maximum becomes maximum - drillBoxHeight, at least 30
// (written back). Shown, the bar stands at position; otherwise it is hidden,
// the sheet's offset goes to 0 and the drill box is placed again.
void SetUpVScrollBar(ScrollBarState& bar, bool show, int16_t& maximum, int16_t position,
                     double drillBoxHeight);

}  // namespace pf
