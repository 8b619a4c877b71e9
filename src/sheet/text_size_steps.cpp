/*
 * Moves the size of the active text up or down by one press of the panel's arrows. For a sheet
 * text the number in the size box is stepped, written back, read again and applied to the target.
 * For a rink text the entry's font is changed in small amounts until the size really shown
 * differs; the size box then shows that size, and in modify mode the selected object takes it and
 * has its box measured again.
 */
#include "sheet/text_size_steps.h"

#include "core/views.h"
#include "sheet/practice_table_view.h"
#include "sheet/sheet_view.h"
#include "editor/palette_view.h"
#include "app/help_links.h"
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/main_window_services.h"
#include "editor/editor_state.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "model/number_text.h"
#include "model/drill_changes.h"
#include "platform/beep.h"
#include "platform/box_canvas.h"
#include "sheet/description.h"
#include "sheet/practice_table.h"
#include "sheet/sheet_text_boxes.h"
#include "sheet/text_format_panel.h"
#include "sheet/text_target.h"

#include <QFontInfo>

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// The largest size a text box takes: a typed size beyond it is held there.
constexpr double kSmallestApplied = 2, kLargestApplied = 1638;
// At 10 points a step up asks for 10.5, then 11 and so on, until the screen font really changes or
// the rounds run out.
constexpr double kRinkProbe = 0.5;
constexpr int kRinkProbes = 10;
constexpr double kSmallestRinkSize = 3;
// A rink text's size in hundredths must fit its 16-bit record.
constexpr double kLargestRinkSize = 327.67;

TextPanelView& Panel() { return View<TextPanelView>(); }
PaletteView& Palette() { return View<PaletteView>(); }

// The size the rink-text entry's font really takes on the screen.
double ShownSize(const QFont& font) { return QFontInfo(font).pointSizeF(); }
double ShownRinkTextSize() { return ShownSize(Palette().RinkTextFont().value_or(QFont())); }

void SetRinkTextSize(double size) {
    if (std::optional<QFont> font = Palette().RinkTextFont()) {
        font->setPointSizeF(size);
        Palette().SetRinkTextFont(*font);
    }
}

// The change is marked by RTFModified for the description, by ApplyLook for a box and by
// MarkPracticeChanged for cells. The focus is not moved to a box or cell.
void ApplyToSheetText(int16_t target, int size) {
    switch (KindOfTarget(target)) {
    case TargetKind::Description:
        View<DescriptionView>().RestyleDescription({.size = size});
        RTFModified();
        break;
    case TargetKind::Field:
    case TargetKind::HeaderBox: {
        const SheetTextBoxRef box = target > kHeaderBoxTargetBase
                                        ? SheetTextBoxRef{SheetTextBoxRef::Header, target - kHeaderBoxTargetBase}
                                        : SheetTextBoxRef{SheetTextBoxRef::Field, target};
        if (!box.Exists()) break;
        TextLook look = ReadLook(box);
        look.size = size;
        ApplyLook(box, look);
        break;
    }
    case TargetKind::TableCell: {
        TextLook look = View<PracticeTableView>().CellEditorLook();
        look.size = size;
        View<PracticeTableView>().RestyleCells(look, CellLookPart::Size, true);
        MarkPracticeChanged();
        break;
    }
    default: break;
    }
}

void SheetTextStep(int16_t target, bool up) {
    const std::optional<QString> shown = Panel().SizeText();
    if (!shown) return;
    const std::optional<double> next = SheetSizeStep(ReadNumber(*shown), up);
    if (!next) {
        Beep();
        return;
    }
    Panel().SetSizeText(SizeBoxText(*next));
    // The size applied is read back from the box, so the text gets what the box now holds, rounded
    // and clamped.
    ApplyToSheetText(target, AppliedSheetSize(ReadNumber(Panel().SizeText().value_or(QString()))));
}

// The rink text being modified takes the new size, and its box is measured again.
void StoreRinkTextSize() {
    const double size = ShownRinkTextSize();
    // The size is passed twice, in whole points and in hundredths: 12.75 gives 13 and 1275.
    // Capping it at 327.67 keeps the hundredths at 32767, the most an int16_t holds.
    ResizeRinkText(gCurrentSlot, gSelectedNo, int16_t(std::nearbyint(size)),
                   int16_t(std::nearbyint(std::min(size, kLargestRinkSize) * 100)));
    const auto& object = gObjects[gCurrentSlot][gSelectedNo];
    const int t = object[kObjTextNo];
    if (t < 0 || t > kMaxObjectTexts) return;
    SetRinkTextFont(gCurrentSlot, t, Text1FontName());
    RinkTextRefresh();
    gTextNo = int16_t(t);
    // Measured on the rink's canvas, as the editor measures a text it places.
    BoxCanvas& canvas = RinkCanvas();
    // Starts from the canvas's own font, whose family remains in use when the text has no stored
    // name.
    QFont font = canvas.State().Font;
    QString name = gObjectTexts[gCurrentSlot][t][kTextFontName];
    if (!name.isEmpty()) font.setFamily(CheckFontName(name));
    // The record holds hundredths of a point, so 1050 is measured at 10.5; anything below 200 is
    // measured at 2 points.
    font.setPointSizeF(std::max<int>(object[kObjFontSize], 200) / 100.0);
    font.setBold(object[kObjBold] != 0);
    font.setItalic(object[kObjItalic] != 0);
    font.setUnderline(object[kObjUnderline] != 0);
    canvas.SetFont(font);
    const QString& text = gObjectTexts[gCurrentSlot][t][kTextBody];
    const double w = std::nearbyint(canvas.TextWidth(text));
    const double h = std::nearbyint(canvas.TextHeight(text));
    // RinkTextRefresh has just drawn the marks around the old box, so they are removed before the
    // box changes and drawn again afterwards.
    RemoveHighlight();
    FitRinkTextBox(gCurrentSlot, gSelectedNo, w, h);
    HighlightSelected(gEditState, gSelectedNo, false);
}

void RinkTextStep(bool up) {
    const std::optional<QFont> entry = Palette().RinkTextFont();
    if (!entry) return;
    const double before = ShownSize(*entry);
    double asked = before;
    bool changed = false;
    for (int round = 1; round <= kRinkProbes; ++round) {
        // Compares the size the screen font really has, not the one asked for, since a font may
        // not offer every size. The first round finds no change and only asks.
        if (ShownRinkTextSize() != before) {
            changed = true;
            break;
        }
        // Going down stops at 3: from there the same size is asked each time, nothing changes and
        // the step ends without effect.
        asked = up ? asked + kRinkProbe : std::max(asked - kRinkProbe, kSmallestRinkSize);
        // A size its record cannot hold is refused.
        if (asked > kLargestRinkSize) {
            // Earlier rounds may already have enlarged the entry's font, so the starting size is
            // put back.
            SetRinkTextSize(before);
            Beep();
            return;
        }
        SetRinkTextSize(asked);
    }
    if (!changed) return;
    Panel().SetSizeText(SizeBoxText(ShownRinkTextSize()));
    // The range test protects the gObjects lookups in StoreRinkTextSize, which uses gSelectedNo
    // unchecked.
    if (gEditState == c_ModeModifyObject && gSelectedNo >= 1 && gSelectedNo <= kMaxObjects)
        StoreRinkTextSize();
}

void SizeStep(bool up) {
    ProcTrace trace(up ? "UpDown1_UpClick" : "UpDown1_DownClick");
    const int16_t target = gTextTarget;
    const TargetKind kind = KindOfTarget(target);
    if (kind == TargetKind::RinkText) RinkTextStep(up);
    else if (kind != TargetKind::Nothing) SheetTextStep(target, up);
}

}  // namespace

// Up adds 2 while the size is below 48, so 47 still goes to 49 and 48 is refused. Down takes 2
// from 9 upwards and 1 below that: 10 to 8, 9 to 7, 8 to 7. At 1 or less it is refused.
std::optional<double> SheetSizeStep(double shown, bool up) {
    if (up) {
        if (shown >= 48) return std::nullopt;
        return shown + 2;
    }
    if (shown <= 1) return std::nullopt;
    return shown >= 9 ? shown - 2 : shown - 1;
}

int AppliedSheetSize(double shown) {
    // The box can step down to 1, but the text then gets 2, the smallest size applied.
    return int(std::clamp(std::nearbyint(shown), kSmallestApplied, kLargestApplied));
}

QString SizeBoxText(double size) { return PlainNumber(size); }

void UpDown1_DownClick() { SizeStep(false); }
void UpDown1_UpClick() { SizeStep(true); }

}  // namespace pf
