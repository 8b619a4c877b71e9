#pragma once
// Stand-in for the main window's sheet controls and modes until the main
// window shell and the work-area layout are built: the controls the drill
// model reads and writes (text boxes, labels, rule lines, category lists,
// header boxes, the rink picture box, the description, the scroll bar) as
// plain records, the mode, and the work-area services the drill model calls,
// each doing the least its callers rely on. Replace with MainForm's controls
// and the layout's own procedures when they land.
#include "app/globals.h"
#include "editor/editor_mainwindow_standin.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/main_form_work_area.h"
#include "practice/practice_mainwindow_standin.h"
#include "print/print_mainwindow_standin.h"
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace pf::mainform_standin {

using pf::c_ModeIdle;
using pf::c_ModePractice;
constexpr int16_t c_ModeImportReview = C_ModeImport;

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

// The window's state and the editor's and printing's globals, shared with MainForm.
using pf::gEditState;
using pf::gMainFormActive;
using pf::gTwipsPerPixelX;
using pf::gTwipsPerPixelY;
using pf::gFormScale;
using pf::gRinkBoxIndex;
using pf::gAnswer;
using pf::gSelectedNo;
using pf::gPreviewing;

// The main window's bank-change notice (code 3: the drills of a bank changed).
extern std::function<void(int16_t code, int16_t bank)> gMainFormDbMessage;
void MainFormDbMessage(int16_t& code, int16_t& bank);
// Covers the sheet with the blank overlay, and takes it away.
using pf::HideDrillBox;
using pf::ShowDrillBox;
// Processes pending window events.
void DoEvents();

}  // namespace pf::mainform_standin

namespace pf::layout_standin {

// The work-area layout (mainwindow/main_form_work_area.h), as the drill model
// reaches it under these names.
using pf::gWorkAreaSlot;
using pf::gCurrentWorkArea;
using pf::gCurrentSequence;
using pf::gZoomedIn;
using pf::gSheetScrollTop;
using pf::gRinkScale;
using pf::gRedisplayCount;
using pf::gRescaleFactor;

using pf::ZoomInOutRink;
using pf::SetNumberOfSeqs;
using pf::CheckCatTitlPosi;
using pf::RedisplayWorkArea;
using pf::DisplayWorkSeq;
using pf::GoToSeq1;
using pf::SetDrillBoxOffset;
using pf::ClearWA;
using pf::UpdateOpenWin;

}  // namespace pf::layout_standin
