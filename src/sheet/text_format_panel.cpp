/*
 * Fills the text-format panel from the active text and applies the panel's controls to it. A
 * handler reads its control, takes a copy of gTextTarget and branches on the kind of target: the
 * description's selection, the look of a field or header box, the table cells through their
 * editor, or the font of the rink text's entry. A rink text's style or font is also stored in the
 * drill while an object is being modified; the colour list does not act on rink texts. While
 * ShowTextConfigStuff fills the panel, a shared flag keeps FontList_Click from applying the font
 * to a sheet text.
 */
#include "sheet/text_format_panel.h"

#include "core/views.h"
#include "editor/palette_view.h"
#include "sheet/practice_table_view.h"
#include "sheet/sheet_view.h"
#include "workarea/work_area_redisplay.h"
#include "app/help_links.h"
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/main_window_services.h"
#include "editor/editor_state.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "model/drill_changes.h"
#include "sheet/description.h"
#include "sheet/practice_table.h"
#include "sheet/sheet_text_boxes.h"
#include "sheet/text_target.h"
#include "tutorial/tutorial_player.h"

#include <cmath>
#include <functional>

namespace pf {

// Element 0 is spare, so the list's entries 1..16 index the array directly.
std::array<int32_t, 17> gTextColors{};

namespace {

bool gFillingTextPanel = false;  // while the panel is filled

TextPanelView& Panel() { return View<TextPanelView>(); }
PaletteView& Palette() { return View<PaletteView>(); }

// Any target outside 101..999 is taken as a field number, so 7 is field 7. Call this only for
// field and header box targets, and test the result with Exists.
SheetTextBoxRef BoxOfTarget(int16_t target) {
    if (target >= 101 && target <= 999) return {SheetTextBoxRef::Header, target - kHeaderBoxTargetBase};
    return {SheetTextBoxRef::Field, target};
}

// What the panel shows of a text: a style, font, size or colour the text does
// not have as one value is left at its default.
struct PanelLook {
    bool bold = false, italic = false, underline = false;
    QString fontName;  // empty: none read
    // 0 means no size was read; ShowTextConfigStuff shows it as 8.
    double size = 0;
    int32_t color = 0;
};

PanelLook FromTextLook(const TextLook& t) { return {t.bold, t.italic, t.underline, t.fontName, t.size, t.color}; }

PanelLook LookOfTarget(int16_t target) {
    switch (KindOfTarget(target)) {
    case TargetKind::Description: {
        PanelLook look;
        const std::optional<SelectionLook> shown = View<DescriptionView>().DescriptionLook();
        if (!shown) return look;
        look.bold = shown->bold.value_or(false);
        look.italic = shown->italic.value_or(false);
        look.underline = shown->underline.value_or(false);
        look.fontName = shown->fontName.value_or("Arial");
        // A selection of mixed sizes shows 10, whereas a missing description leaves the size at 0
        // and so shows 8.
        look.size = shown->size.value_or(10);
        look.color = shown->color.value_or(0);
        return look;
    }
    case TargetKind::Field:
    case TargetKind::HeaderBox: {
        const SheetTextBoxRef box = BoxOfTarget(target);
        // The test matters because ReadLook would answer a neighbouring box's look for an index
        // out of range.
        return box.Exists() ? FromTextLook(ReadLook(box)) : PanelLook{};
    }
    case TargetKind::TableCell: return FromTextLook(View<PracticeTableView>().CellEditorLook());
    default: return {};
    }
}

// The colour list's entry of a colour; the first one for a colour it does not offer.
int ColourEntryOf(int32_t color) {
    // If two entries hold the same colour, the lower one is answered. Entry 1 can therefore mean a
    // match or no match.
    for (int i = 1; i <= 16; ++i)
        if (gTextColors[i] == color) return i;
    return 1;
}

// The description's selection takes the format, and the caret goes back in it.
void RestyleDescription(const SelectionLook& look) {
    View<DescriptionView>().RestyleDescription(look);
    View<DescriptionView>().FocusDescription();
}

// One change of a sheet field or header box: its look changed, and the caret
// back in it when `focusBack`.
void ChangeBoxLook(int16_t target, const std::function<void(TextLook&)>& change, bool focusBack) {
    const SheetTextBoxRef box = BoxOfTarget(target);
    if (!box.Exists()) return;
    // The full look is read first because ApplyLook writes all of its values; starting from an
    // empty TextLook would reset the ones not being changed.
    TextLook look = ReadLook(box);
    change(look);
    ApplyLook(box, look);
    if (focusBack) View<SheetTextBoxView>().FocusBox(box);
}

// One change of the cell editor's look, and of that part of the table cells'
// over the whole selection or over the current cell only.
void ChangeCellLook(const std::function<void(TextLook&)>& change, CellLookPart part, bool wholeSelection,
                    bool focusEditor) {
    TextLook look = View<PracticeTableView>().CellEditorLook();
    change(look);
    View<PracticeTableView>().RestyleCells(look, part, wholeSelection);
    // Cells have no ApplyLook to mark the change for them, so it is done here, and for the
    // practice whatever the edit mode is.
    MarkPracticeChanged();
    if (focusEditor) View<PracticeTableView>().FocusCellEditor();
}

// Answers a reference into `look`, so that callers can assign through it; it is valid only as long
// as that look is.
bool& StyleOf(TextLook& look, TextStyle style) {
    return style == TextStyle::Bold ? look.bold : style == TextStyle::Italic ? look.italic : look.underline;
}

void SetQtStyle(QFont& font, TextStyle style, bool on) {
    if (style == TextStyle::Bold) font.setBold(on);
    else if (style == TextStyle::Italic) font.setItalic(on);
    else font.setUnderline(on);
}

CellLookPart CellPartOf(TextStyle style) {
    return style == TextStyle::Bold     ? CellLookPart::Bold
           : style == TextStyle::Italic ? CellLookPart::Italic
                                        : CellLookPart::Underline;
}

// The description's selection in one style, on or off, and the caret back in it.
void SetDescriptionStyle(TextStyle style, bool on) {
    // Only the one style gets a value. The members left empty tell the view to keep what the
    // selection has, so mixed fonts and sizes in it survive.
    SelectionLook look;
    if (style == TextStyle::Bold) look.bold = on;
    else if (style == TextStyle::Italic) look.italic = on;
    else look.underline = on;
    RestyleDescription(look);
}

int ObjectStyleColumn(TextStyle style) {
    return style == TextStyle::Bold ? kObjBold : style == TextStyle::Italic ? kObjItalic : kObjUnderline;
}

// The text record of the rink text being modified; -1 when it has none.
int SelectedTextRecord() {
    // gSelectedNo indexes the array directly and must be in range before the call. Record 0 is a
    // real text, which is why callers test for t >= 0.
    const int t = gObjects[gCurrentSlot][gSelectedNo][kObjTextNo];
    return t >= 0 && t <= kMaxObjectTexts ? t : -1;
}

}  // namespace

// The flag is not a count: if two of these were alive at once, the first one destroyed would clear
// it for both.
TextPanelFilling::TextPanelFilling() { gFillingTextPanel = true; }
TextPanelFilling::~TextPanelFilling() { gFillingTextPanel = false; }

QString Text1FontName() {
    const std::optional<QFont> entry = Palette().RinkTextFont();
    if (!entry) return QString();
    const QString shown = entry->family();
    if (gEditState == c_ModeModifyObject && gSelectedNo >= 1 && gSelectedNo <= kMaxObjects) {
        const int t = SelectedTextRecord();
        if (t >= 0) {
            QString stored = gObjectTexts[gCurrentSlot][t][kTextFontName];
            QString probe = stored;
            // CheckFontName can turn a stored name into another family, so the name shown may
            // differ from the one stored. When the stored name leads to the shown family, letter
            // case aside, the stored one is answered; a mere change of size then does not rewrite
            // the font name in the drill.
            if (!stored.isEmpty() && CheckFontName(probe).compare(shown, Qt::CaseInsensitive) == 0) return stored;
        }
    }
    return shown;
}

void RinkTextRefresh() {
    ProcTrace trace("RinkTextRefresh");
    MarkDrillChanged(gCurrentSlot);
    // The selection marks come off before the redraw and go back on after it, so they are drawn
    // over the new picture.
    RemoveHighlight();
    RedrawShownRink(RinkSurface::Kept, 1.0f);
    HighlightSelected(gEditState, gSelectedNo, false);
}

void ShowTextConfigStuff() {
    ProcTrace trace("ShowTextConfigStuff");
    Panel().ShowForSheetText();
    const PanelLook look = LookOfTarget(gTextTarget);
    // Rounded to whole points, with ties going to the even number in the default rounding mode:
    // 10.5 shows as 10 and 11.5 as 12.
    const double whole = std::nearbyint(look.size);
    {
        // The block ends the filling state right after the content is set, so a font the user
        // picks later is applied again.
        TextPanelFilling filling;
        Panel().ShowContent({look.bold, look.italic, look.underline, look.fontName,
                             whole == 0 ? QString("8") : QString::number(whole), ColourEntryOf(look.color)});
    }
    MainWindow().SetAddInsSize();
}

bool StyleBox_MouseDown(TextStyle style) {
    ProcTrace trace("StyleBox_MouseDown");
    const std::optional<bool> checked = Panel().StyleChecked(style);
    if (!checked) return true;
    // The press arrives before the box has toggled, so the wanted state is the opposite of the one
    // shown.
    const bool on = !*checked;
    const int16_t target = gTextTarget;
    switch (KindOfTarget(target)) {
    case TargetKind::RinkText: {
        std::optional<QFont> font = Palette().RinkTextFont();
        if (!font) return true;
        SetQtStyle(*font, style, on);
        Palette().SetRinkTextFont(*font);
        // Outside this mode only the entry's font changes and the drill is left alone.
        if (gEditState == c_ModeModifyObject) {
            SetRinkTextStyle(gCurrentSlot, gSelectedNo, ObjectStyleColumn(style), on);
            RinkTextRefresh();
        }
        return true;
    }
    case TargetKind::Description:
        // The box is set here and false is answered at the end. With true the box would toggle
        // once more and show the old state.
        Panel().CheckStyle(style, on);
        SetDescriptionStyle(style, on);
        RTFModified();
        return false;
    case TargetKind::Field:
    case TargetKind::HeaderBox:
        Panel().CheckStyle(style, on);
        ChangeBoxLook(target, [&](TextLook& look) { StyleOf(look, style) = on; }, true);
        return false;
    case TargetKind::TableCell:
        Panel().CheckStyle(style, on);
        ChangeCellLook([&](TextLook& look) { StyleOf(look, style) = on; }, CellPartOf(style), true, true);
        return false;
    default: return false;
    }
}

void Bold_MouseDown() { StyleBox_MouseDown(TextStyle::Bold); }

void FontList_Click() {
    ProcTrace trace("FontList_Click");
    const std::optional<QString> chosen = Panel().ChosenFont();
    if (!chosen) return;
    const QString& name = *chosen;
    const int16_t target = gTextTarget;
    // Tested before the filling flag, so this route takes a font even while the panel is being
    // filled.
    if (target == 0) {
        std::optional<QFont> font = Palette().RinkTextFont();
        if (!font || name.isEmpty()) return;
        font->setFamily(name);
        Palette().SetRinkTextFont(*font);
        if (gEditState == c_ModeModifyObject) {
            const int t = SelectedTextRecord();
            // The name picked in the list is stored as it is, not the family the entry ends up
            // showing.
            if (t >= 0) SetRinkTextFont(gCurrentSlot, t, name);
            RinkTextRefresh();
        }
        return;
    }
    if (gFillingTextPanel) return;
    switch (KindOfTarget(target)) {
    case TargetKind::Description:
        RestyleDescription({.fontName = name});
        RTFModified();
        break;
    case TargetKind::Field:
    case TargetKind::HeaderBox:
        ChangeBoxLook(target, [&](TextLook& look) { look.fontName = name; }, true);
        break;
    case TargetKind::TableCell:
        // The fill mode stays on the current cell: only it takes the font.
        ChangeCellLook([&](TextLook& look) { look.fontName = name; }, CellLookPart::FontName, false, true);
        break;
    default: break;
    }
}

void TextColorCombo_Click() {
    ProcTrace trace("TextColorCombo_Click");
    const int i = Panel().ChosenColorEntry();
    // 0 stands for no choice, and the range test also keeps the index inside gTextColors.
    if (i < 1 || i > 16) return;
    const int32_t color = gTextColors[i];
    const int16_t target = gTextTarget;
    switch (KindOfTarget(target)) {
    case TargetKind::Description:
        RestyleDescription({.color = color});
        RTFModified();
        break;
    case TargetKind::Field:
    case TargetKind::HeaderBox:
        // Unlike a style or a font, a colour does not move the focus back to a box or cell; the
        // description does get its caret back.
        ChangeBoxLook(target, [&](TextLook& look) { look.color = color; }, false);
        break;
    case TargetKind::TableCell:
        ChangeCellLook([&](TextLook& look) { look.color = color; }, CellLookPart::Color, true, false);
        break;
    default: break;
    }
}

void TextConfgExit_Click() {
    ProcTrace trace("TextConfgExit_Click");
    // The click leaves the current mode only when CheckTutOK answers true.
    if (CheckTutOK(135, 0)) MainWindow().AreaSetupMode(c_ModeIdle);
}

void TextPanel_KeyDown(int16_t KeyCode, int16_t Shift) { RinkBox_KeyDown(1, KeyCode, Shift); }

}  // namespace pf
