/*
 * Changes the one shared sheet record and then pushes it to the view. The clearing, hiding,
 * placing and scroll bar routines write their fields first and end with ShowSheetRecord, because a
 * field written after that call stays unseen until the next one. ForceMainTo800 differs: it only
 * writes the window's state and size into the record and does not show them itself.
 */
#include "drills/sheet_display.h"

#include "workarea/work_area_procedures.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "model/drill_sequences.h"
#include "core/call_trace.h"
#include "core/views.h"
#include "drills/sheet_record.h"
#include "model/drill_changes.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "sheet/sheet_view.h"

namespace pf {


namespace {
const QString kNeutralFont = QStringLiteral("Courier new");

// Leaves text, width, height, border style and lock alone, so ClearDisplay resets those itself for
// the controls that need it.
void Neutral(TextControl& control) {
    control.visible = control.enabled = false;
    control.left = control.top = 0;
    control.fontSize = 8 * MainWindow().Scale();
    control.bold = control.italic = control.underline = false;
    control.foreColor = 0;
    control.fontName = kNeutralFont;
}
}  // namespace

void ShowSheetRecord() { View<SheetBoxView>().ShowSheetRecord(TheSheetRecord()); }

void ClearDisplay() {
    ProcTrace trace("ClearDisplay");
    auto& f = TheSheetRecord();
    f.DrillBox.hasPicture = false;
    f.RinkBox.visible = f.RinkBox.enabled = false;
    f.RinkBox.left = f.RinkBox.top = f.RinkBox.width = f.RinkBox.height = 0;
    ForgetSurfacePicture(0);
    f.MadeWith.visible = false;
    f.MadeWith.fontSize = 8 * MainWindow().Scale();
    f.MadeWith.bold = false;
    f.MadeWith.left = f.MadeWith.top = 0;
    for (int n = 1; n <= kFieldRows; ++n) {
        Neutral(f.lbText[n]);
        f.lbText[n].text.clear();
        auto& box = f.tbText[n];
        Neutral(box);
        box.locked = false;
        box.width = box.height = 0;
        box.borderStyle = 0;
        // CatList holds elements 0 to 2 only, so a higher row number would write past its end.
        if (n <= 2) {
            Neutral(f.CatList[n]);
            f.CatList[n].width = 0;
        }
        box.text.clear();
        // A fresh RuleLine is invisible with both ends at 0, which hides and resets the rule in
        // one step.
        f.Line1[n] = RuleLine{};
    }
    // Only the flags change: textRTF stays in the record, where a template transfer can still read
    // it.
    f.RTF1.visible = f.RTF1.enabled = false;
    for (int b = 1; b <= 36; ++b) {
        auto& box = f.HeaderBox[b];
        Neutral(box);
        box.width = box.height = 0;
        box.borderStyle = 0;
        box.text.clear();
    }
    f.RinkBox.hasPicture = false;
    f.DrillBox.hasPicture = false;
    for (int a = 1; a <= 2; ++a) f.CatArrow[a].visible = f.CatArrow[a].enabled = false;
    ShowSheetRecord();
}

void HideDisplay() {
    ProcTrace trace("HideDisplay");
    auto& f = TheSheetRecord();
    f.RinkBox.visible = f.RinkBox.enabled = false;
    f.MadeWith.visible = false;
    f.MadeWith.fontSize = 8 * MainWindow().Scale();
    for (int n = 1; n <= kFieldRows; ++n) {
        f.lbText[n].visible = f.lbText[n].enabled = false;
        f.tbText[n].visible = f.tbText[n].enabled = false;
        f.Line1[n].visible = false;
    }
    f.RTF1.visible = f.RTF1.enabled = false;
    for (int b = 1; b <= 36; ++b) f.HeaderBox[b].visible = f.HeaderBox[b].enabled = false;
    for (int a = 1; a <= 2; ++a) f.CatArrow[a].visible = f.CatArrow[a].enabled = false;
    f.LeftImageVisible = f.RightImageVisible = false;
    ShowSheetRecord();
}

void HideRinkThings() {
    ProcTrace trace("HideRinkThings");
    auto& f = TheSheetRecord();
    f.RinkBox.visible = f.RinkBox.enabled = false;
    f.MadeWith.visible = false;
    ShowSheetRecord();
}

void ResizeRink() {
    ProcTrace trace("ResizeRink");
    // While the window is inactive the box keeps its earlier place and size, and a template
    // transfer that reads RinkBox.height for its height ratio then works from those.
    if (!MainWindow().IsActive()) return;
    auto& box = TheSheetRecord().RinkBox;
    const auto& info = gRinkInfo[gCurrentSlot];
    box.left = ReadInt32(info[kInfoBoxLeft]);
    box.top = ReadInt32(info[kInfoBoxTop]);
    box.width = ReadInt32(info[kInfoBoxWidth]);
    box.height = ReadInt32(info[kInfoBoxHeight]);
    ShowSheetRecord();
}

namespace {

// Showing and hiding both come through here, so the range is worked out from the DrillBox height
// the record holds at that moment.
void SetSheetScrollBar(bool show, int16_t& maximum, int16_t value) {
    ProcTrace trace("ShowVScrollBar");
    auto& f = TheSheetRecord();
    SetUpVScrollBar(f.VScroll, show, maximum, value, f.DrillBox.height);
    ShowSheetRecord();
}

}  // namespace

void ShowVScrollBar(int16_t& maximum, int16_t value) { SetSheetScrollBar(true, maximum, value); }

// A height of 0 ends up as the minimum range of 30, which is thrown away; the bar's own max and
// value keep what they last held.
void HideVScrollBar() {
    int16_t unused = 0;
    SetSheetScrollBar(false, unused, 0);
}

void ForceMainTo800() {
    ProcTrace trace("ForceMainTo800");
    auto& f = TheSheetRecord();
    f.windowState = 0;
    const QSize twips = MainWindow().TwipsPerPixel();
    // The record keeps the window size in twips: at 15 twips per pixel, a width of 800 pixels
    // becomes 12000.
    f.width = kStandardWindowWidth * twips.width();
    f.height = kStandardWindowHeight * twips.height();
}

}  // namespace pf
