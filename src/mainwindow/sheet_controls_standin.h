#pragma once
// Stand-in for the main window's sheet controls and modes until the main
// window shell and the work-area layout are built: the controls the drill
// model reads and writes (text boxes, labels, rule lines, category lists,
// header boxes, the rink picture box, the description, the scroll bar) as
// plain records, the mode, and the work-area services the drill model calls,
// each doing the least its callers rely on. Replace with MainForm's controls
// and the layout's own procedures when they land.
#include "app/globals.h"
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace pf::mainform_standin {

constexpr int16_t c_ModeIdle = 1;
constexpr int16_t c_ModePractice = 11;
constexpr int16_t c_ModeImportReview = 13;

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
struct ScrollBarControl {
    int max = 0, min = 0, smallChange = 1, largeChange = 1, value = 0;
    bool visible = false, enabled = false;
};
struct RichTextControl {
    QString textRTF;
    bool visible = false, enabled = false;
};

struct MainFormControls {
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
    ScrollBarControl VScroll;
    bool LeftImageVisible = false, RightImageVisible = false;
    int windowState = 0;                  // 0 normal, 1 minimised, 2 maximised
    int width = 0, height = 0;            // twips
};

MainFormControls& MainForm();

extern int16_t gEditState;
extern int16_t gMainFormActive;
extern int16_t gTwipsPerPixelX, gTwipsPerPixelY;
extern float gFormScale;
extern int16_t gRinkBoxIndex;
extern int16_t gAnswer;
extern int16_t gSelectedNo;
extern int16_t gPreviewing;

// The main window's bank-change notice (code 3: the drills of a bank changed).
extern std::function<void(int16_t code, int16_t bank)> gMainFormDbMessage;
void MainFormDbMessage(int16_t& code, int16_t& bank);
// Covers the sheet with the blank overlay, and takes it away.
void HideDrillBox();
void ShowDrillBox();
// Processes pending window events.
void DoEvents();

}  // namespace pf::mainform_standin

namespace pf::layout_standin {

extern int16_t gWorkAreaSlot;
extern int16_t gCurrentWorkArea;
extern int16_t gCurrentSequence;
extern int16_t gZoomedIn;
extern int16_t gSheetScrollTop;
extern float gRinkScale;
extern float gRescaleFactor;
extern int16_t gRedisplayCount;   // how often the work area was laid out (for checks)

void ZoomInOutRink(int16_t zoomIn, int16_t redisplay);
void SetNumberOfSeqs(int16_t slot);
void CheckCatTitlPosi(int16_t slot);
// Lays out the sheet of the current slot on the controls (the fields' texts,
// fonts and places, the rink box, the description); uncovers the sheet unless
// keepCover is set.
void RedisplayWorkArea(int16_t first, int16_t keepCover, int16_t newSurface);
void DisplayWorkSeq();
// The first slot of the nine-slot block that holds the slot.
void GoToSeq1(int16_t slot, int16_t& firstSlot);
void SetDrillBoxOffset();
// Empties the nine slots of the current work area and their modified flags.
void ClearWA(int16_t flag);
void UpdateOpenWin();

}  // namespace pf::layout_standin
