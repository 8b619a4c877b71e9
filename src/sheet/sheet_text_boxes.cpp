/*
 * Reads and changes the text, lock and look of the sheet's fields and header boxes. Text and lock
 * are asked of the control first, with the sheet record as the fallback. A new look goes the other
 * way: ApplyLook writes the sheet record, copies the look to the slot's or the header's own
 * record, has ShowSheetText put it on the control and then marks the change.
 */
#include "sheet/sheet_text_boxes.h"

#include "core/views.h"
#include "app/help_links.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "sheet/sheet_view.h"
#include "workarea/work_area_redisplay.h"
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "workarea/work_area_state.h"
#include "drills/sheet_record.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "model/drill_changes.h"


#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// The header's styles are kept as -1 for on and 0 for off, so test them against 0, not against 1.
int16_t Flag(bool on) { return on ? -1 : 0; }

// A size as the records hold it: whole points, within what a field takes.
int16_t WholePoints(double size) { return int16_t(std::clamp(std::nearbyint(size), 1.0, 1638.0)); }

// Only this kept copy is rounded: a size of 8.4 is stored here as 8 while the sheet record still
// holds 8.4.
void KeepInSlot(int field, const TextLook& look) {
    SetFieldTextLook(gCurrentSlot, field,
                     {look.fontName, WholePoints(look.size), look.bold, look.italic, look.underline, look.color});
}

// The colour is split from its low byte up: 0x000080FF is kept as red 255, green 128, blue 0.
void KeepInHeader(int box, const TextLook& look) {
    KeepHeaderBoxLook(box, {.size = WholePoints(look.size),
                            .bold = Flag(look.bold),
                            .italic = Flag(look.italic),
                            .underline = Flag(look.underline),
                            .red = int16_t(look.color & 0xFF),
                            .green = int16_t((look.color >> 8) & 0xFF),
                            .blue = int16_t((look.color >> 16) & 0xFF),
                            .fontName = look.fontName});
}

}  // namespace

// Index 0 is no box, so a default-made reference answers false.
bool SheetTextBoxRef::Exists() const {
    return kind == Field ? index >= 1 && index <= kFieldRows : index >= 1 && index <= kHeaderBoxes;
}

TextControl& SheetTextRecord(const SheetTextBoxRef& box) {
    SheetRecord& record = TheSheetRecord();
    // The clamp keeps the returned reference valid for a bad index, but it then belongs to another
    // box: field 30 gives field 25's record. Callers that write must test Exists first.
    const int index = std::clamp(box.index, 0, box.kind == SheetTextBoxRef::Field ? kFieldRows : kHeaderBoxes);
    return box.kind == SheetTextBoxRef::Field ? record.tbText[index] : record.HeaderBox[index];
}

QString SheetBoxText(const SheetTextBoxRef& box) {
    if (!box.Exists()) return QString();
    return View<SheetTextBoxView>().BoxText(box).value_or(SheetTextRecord(box).text);
}

bool SheetBoxLocked(const SheetTextBoxRef& box) {
    return box.Exists() && View<SheetTextBoxView>().BoxLocked(box).value_or(SheetTextRecord(box).locked);
}

bool TakeSheetBoxTyped(const SheetTextBoxRef& box) {
    return box.Exists() && View<SheetTextBoxView>().TakeBoxTyped(box);
}

TextLook ReadLook(const SheetTextBoxRef& box) {
    const TextControl& r = SheetTextRecord(box);
    return {r.fontName, r.fontSize, r.bold, r.italic, r.underline, r.foreColor};
}

void ApplyLook(const SheetTextBoxRef& box, const TextLook& look) {
    ProcTrace trace("ApplyLook");
    if (!box.Exists()) return;
    TextControl& r = SheetTextRecord(box);
    r.fontName = look.fontName;
    r.fontSize = look.size;
    r.bold = look.bold;
    r.italic = look.italic;
    r.underline = look.underline;
    r.foreColor = look.color;
    if (box.kind == SheetTextBoxRef::Field) KeepInSlot(box.index, look);
    else KeepInHeader(box.index, look);
    // ShowSheetText takes the look from the sheet record, so the record must be written before
    // this call.
    ShowSheetText(box);
    MarkSheetTyped();
}

void MarkSheetTyped() {
    if (gEditState == c_ModePractice) MarkPracticeChanged();
    else MarkDrillChanged(gCurrentSlot);
}

// A field takes the font and colour of its record as the laid-out sheet shows
// fonts (the font aliases, the size at the form's scale), and the laid-out
// sheet keeps them for its next quick redisplay; a header box's record holds
// the size it is shown in.
void ShowSheetText(const SheetTextBoxRef& box) {
    if (!box.Exists()) return;
    const bool header = box.kind == SheetTextBoxRef::Header;
    const TextControl& r = SheetTextRecord(box);
    if (!header) {
        SheetTextBox& shown = TheWorkAreaWindow().sheet.tbText[box.index];
        // CheckFontName gets a copy, so the record keeps the font name as it was stored.
        QString face = r.fontName;
        shown.font = {CheckFontName(face), r.fontSize * MainWindow().Scale(), r.bold, r.italic, r.underline};
        shown.color = uint32_t(r.foreColor);
    }
    // At a scale of 1.5 a field of 10 points is shown at 15, while a header box of 10 points stays
    // at 10.
    const double shownSize = header ? r.fontSize : r.fontSize * MainWindow().Scale();
    View<SheetTextBoxView>().ShowBoxLook(box, SheetQtFont(r.fontName, shownSize, r.bold, r.italic, r.underline),
                                         r.foreColor);
}

void ClearSheetTexts() {
    // The fields are emptied quietly; the records below take the change.
    View<SheetTextBoxView>().ClearFields();
    // Both copies are emptied: SheetBoxText falls back on the record, which would otherwise still
    // answer the old text.
    for (int n = 1; n <= kFieldRows; ++n) {
        TheWorkAreaWindow().sheet.tbText[n].text.clear();
        TheSheetRecord().tbText[n].text.clear();
    }
    const std::optional<QString> text = View<DescriptionView>().ClearDescription();
    if (!text) return;
    // What is kept is the rich text the emptied control answers, not a bare empty string. Without
    // the control both copies stay as they are.
    TheWorkAreaWindow().sheet.RTF1.text = *text;
    TheSheetRecord().RTF1.textRTF = *text;
}

void AddSheetDebugLine() {
    AddDebugLine(gEditState, gWorkAreaSlot, gCurrentSection, TheSheetRecord().VScroll.value, gSheetScrollTop);
}

}  // namespace pf
