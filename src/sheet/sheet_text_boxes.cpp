#include "sheet/sheet_text_boxes.h"

#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/globals.h"
#include "core/main_window_services.h"
#include "core/work_area_state.h"
#include "drills/sheet_record.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "model/practice_tables.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

int16_t Flag(bool on) { return on ? -1 : 0; }

// A size as the records hold it: whole points, within what a field takes.
int16_t WholePoints(double size) { return int16_t(std::clamp(std::nearbyint(size), 1.0, 1638.0)); }

void KeepInSlot(int field, const TextLook& look) {
    auto& ints = gFieldInts[gCurrentSlot][field];
    ints[kBoxFontSize] = WholePoints(look.size);
    ints[kTextBold] = Flag(look.bold);
    ints[kTextItalic] = Flag(look.italic);
    ints[kTextUnderline] = Flag(look.underline);
    ints[kTextRed] = int16_t(look.color & 0xFF);
    ints[kTextGreen] = int16_t((look.color >> 8) & 0xFF);
    ints[kTextBlue] = int16_t((look.color >> 16) & 0xFF);
    gFieldStrs[gCurrentSlot][field][kBoxFontName] = look.fontName;
}

void KeepInHeader(int box, const TextLook& look) {
    auto& ints = gHeaderBoxInts[box];
    ints[5] = WholePoints(look.size);
    ints[6] = Flag(look.bold);
    ints[7] = Flag(look.italic);
    ints[8] = Flag(look.underline);
    ints[9] = int16_t(look.color & 0xFF);
    ints[10] = int16_t((look.color >> 8) & 0xFF);
    ints[11] = int16_t((look.color >> 16) & 0xFF);
    gHeaderBoxStrs[box][1] = look.fontName;
}

}  // namespace

QString SheetTextBoxRef::ControlName() const {
    return QString(kind == Field ? "tbText(%1)" : "HeaderBox(%1)").arg(index);
}

bool SheetTextBoxRef::Exists() const {
    return kind == Field ? index >= 1 && index <= kFieldRows : index >= 1 && index <= kHeaderBoxes;
}

QWidget* SheetTextWidget(const SheetTextBoxRef& box) {
    return box.Exists() ? MainWindow().Ctl(box.ControlName()) : nullptr;
}

TextControl& SheetTextRecord(const SheetTextBoxRef& box) {
    SheetRecord& record = TheSheetRecord();
    const int index = std::clamp(box.index, 0, box.kind == SheetTextBoxRef::Field ? kFieldRows : kHeaderBoxes);
    return box.kind == SheetTextBoxRef::Field ? record.tbText[index] : record.HeaderBox[index];
}

QString SheetBoxText(const SheetTextBoxRef& box) {
    QWidget* w = SheetTextWidget(box);
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText();
    return box.Exists() ? SheetTextRecord(box).text : QString();
}

bool SheetBoxLocked(const SheetTextBoxRef& box) {
    QWidget* w = SheetTextWidget(box);
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->isReadOnly();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->isReadOnly();
    return box.Exists() && SheetTextRecord(box).locked;
}

bool SheetBoxVisible(const SheetTextBoxRef& box) {
    QWidget* w = SheetTextWidget(box);
    return w && !w->isHidden();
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
    MainWindow().ShowSheetText(box.ControlName());
    MarkSheetTyped();
}

void MarkSheetTyped() {
    if (gEditState == c_ModePractice) gPracticeChanged = 1;
    else gSlotModified[gCurrentSlot] = 1;
}

void FocusWhenVisible(const QString& control) {
    QWidget* w = MainWindow().Ctl(control);
    if (w && !w->isHidden()) w->setFocus();
}

void AddSheetDebugLine() {
    AddDebugLine(gEditState, gWorkAreaSlot, gCurrentSection, TheSheetRecord().VScroll.value, gSheetScrollTop);
}

}  // namespace pf
