#include "mainwindow/sheet_controls_standin.h"

#include "app/call_trace.h"
#include "model/drill_store.h"

#include <QCoreApplication>

namespace pf::mainform_standin {

int16_t gEditState = c_ModeIdle;
int16_t gMainFormActive = 0;
int16_t gTwipsPerPixelX = 15, gTwipsPerPixelY = 15;
float gFormScale = 1.0f;
int16_t gRinkBoxIndex = 1;
int16_t gAnswer = 0;
int16_t gSelectedNo = 0;
int16_t gPreviewing = 0;
std::function<void(int16_t, int16_t)> gMainFormDbMessage;

MainFormControls& MainForm() {
    static MainFormControls controls;
    return controls;
}

void MainFormDbMessage(int16_t& code, int16_t& bank) {
    if (gMainFormDbMessage) gMainFormDbMessage(code, bank);
}

void HideDrillBox() {
    auto& f = MainForm();
    f.DrillBox2 = f.DrillBox;
    f.DrillBox2.visible = true;
    f.DrillBox.visible = true;
    f.DrillBox.enabled = true;
}

void ShowDrillBox() {
    auto& f = MainForm();
    f.DrillBox2.visible = false;
    f.DrillBox.visible = true;
    f.DrillBox.enabled = true;
}

void DoEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace pf::mainform_standin

namespace pf::layout_standin {

using namespace pf::mainform_standin;

int16_t gWorkAreaSlot = 31;
int16_t gCurrentWorkArea = 1;
int16_t gCurrentSequence = 1;
int16_t gZoomedIn = 0;
int16_t gSheetScrollTop = 0;
float gRinkScale = 1.0f;
float gRescaleFactor = 1.0f;
int16_t gRedisplayCount = 0;

void ZoomInOutRink(int16_t zoomIn, int16_t redisplay) {
    ProcTrace trace("ZoomInOutRink");
    if (zoomIn == 0) gZoomedIn = 0;
    if (redisplay != 0) RedisplayWorkArea(1, 0, 1);
}

void SetNumberOfSeqs(int16_t slot) {
    ProcTrace trace("SetNumberOfSeqs");
    int16_t first = slot;
    GoToSeq1(slot, first);
    auto& count = gFieldInts[first][0][kHeaderSequences];
    if (count == 0) count = 1;
    const int16_t needed = int16_t(slot - first + 1);
    if (count < needed) count = needed;
    gFieldInts[slot][0][kHeaderSequences] = count;
    DisplayWorkSeq();
}

void CheckCatTitlPosi(int16_t) { ProcTrace trace("CheckCatTitlPosi"); }

namespace {
int32_t ColorOf(int16_t red, int16_t green, int16_t blue) {
    return int32_t(red & 0xFF) | int32_t(green & 0xFF) << 8 | int32_t(blue & 0xFF) << 16;
}
}  // namespace

void RedisplayWorkArea(int16_t, int16_t keepCover, int16_t) {
    ProcTrace trace("RedisplayWorkArea");
    ++gRedisplayCount;
    auto& f = MainForm();
    const int slot = gCurrentSlot;
    for (int n = 1; n <= kFieldRows; ++n) {
        const auto& ints = gFieldInts[slot][n];
        const auto& strs = gFieldStrs[slot][n];
        auto& label = f.lbText[n];
        label.visible = ints[kLabelVisible] != 0;
        label.enabled = ints[kLabelEnabled] != 0;
        label.left = ints[kLabelLeft];
        label.top = ints[kLabelTop];
        label.fontSize = ints[kLabelFontSize];
        label.bold = ints[kLabelBold] != 0;
        label.italic = ints[kLabelItalic] != 0;
        label.underline = ints[kLabelUnderline] != 0;
        label.foreColor = ColorOf(ints[kLabelRed], ints[kLabelGreen], ints[kLabelBlue]);
        label.fontName = strs[kLabelFontName];
        label.text = strs[kLabelCaption];
        auto& box = f.tbText[n];
        box.visible = ints[kBoxVisible] != 0;
        box.enabled = ints[kBoxEnabled] != 0;
        box.left = ints[kBoxLeft];
        box.top = ints[kBoxTop];
        box.fontSize = ints[kBoxFontSize];
        box.bold = ints[kTextBold] != 0;
        box.italic = ints[kTextItalic] != 0;
        box.underline = ints[kTextUnderline] != 0;
        box.foreColor = ColorOf(ints[kTextRed], ints[kTextGreen], ints[kTextBlue]);
        box.width = ints[kBoxWidth];
        box.height = ints[kBoxHeight];
        box.borderStyle = ints[kBoxBorderStyle];
        box.multiLine = ints[kBoxMultiLine] != 0;
        box.fontName = strs[kBoxFontName];
        // In the import review an empty category shows the import's name, set by the caller.
        const bool importName = gEditState == c_ModeImportReview && n <= kRowCategory2 &&
                                strs[kFieldText].isEmpty();
        if (!importName) box.text = n == kRowDescription ? QString() : strs[kFieldText];
        auto& rule = f.Line1[n];
        const auto& rules = gFieldRules[slot][n];
        rule.visible = rules[kRuleVisible] != 0;
        rule.x1 = rules[kRuleX1];
        rule.y1 = rules[kRuleY1];
        rule.x2 = rules[kRuleX2];
        rule.y2 = rules[kRuleY2];
    }
    f.RTF1.textRTF = gFieldStrs[slot][kRowDescription][kFieldText];
    f.RTF1.visible = gFieldInts[slot][kRowDescription][kBoxVisible] != 0;
    if (keepCover == 0) ShowDrillBox();
}

void DisplayWorkSeq() { ProcTrace trace("DisplayWorkSeq"); }

void GoToSeq1(int16_t slot, int16_t& firstSlot) {
    firstSlot = int16_t(slot - ((slot - 31) % 9));
}

void SetDrillBoxOffset() {
    ProcTrace trace("SetDrillBoxOffset");
    MainForm().DrillBox.top = -gSheetScrollTop;
}

void ClearWA(int16_t flag) {
    ProcTrace trace("ClearWA");
    if (flag != 1) return;
    int16_t first = int16_t(31 + 9 * (gCurrentWorkArea - 1));
    int16_t last = int16_t(first + 8);
    int16_t withHeader = 0;
    ClearArrays(first, last, withHeader);
    for (int s = first; s <= last; ++s) gSlotModified[s] = 0;
    gEditState = c_ModeIdle;
    gCurrentSlot = first;
    gWorkAreaSlot = first;
    gCurrentSequence = 1;
}

void UpdateOpenWin() { ProcTrace trace("UpdateOpenWin"); }

}  // namespace pf::layout_standin
