#include "platform/fit_caption.h"
#include "sheet/text_format_panel.h"

#include "core/views.h"
#include "editor/palette_view.h"
#include "sheet/sheet_view.h"
#include "workarea/work_area_redisplay.h"
#include "app/help_links.h"
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/globals.h"
#include "core/main_window_services.h"
#include "editor/editor_state.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "platform/flex_grid.h"
#include "platform/rich_text.h"
#include "sheet/description.h"
#include "sheet/practice_table.h"
#include "sheet/sheet_text_boxes.h"
#include "sheet/text_target.h"
#include "tutorial/tutorial_player.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>
#include <functional>

namespace pf {

int16_t gFillingTextPanel = 0;

namespace {

TextPanelView& Panel() { return View<TextPanelView>(); }
QWidget* Control(PanelPart part) { return Panel().Part(part); }
QCheckBox* StyleBox(TextStyle style) { return Panel().StyleBox(style); }
QComboBox* FontList() { return Panel().FontList(); }
QComboBox* ColorCombo() { return Panel().ColorCombo(); }
QLineEdit* SizeBox() { return Panel().SizeBox(); }
PaletteView& Palette() { return View<PaletteView>(); }
RichTextBox* Description() { return View<SheetView>().Description(); }
QLineEdit* CellEditor() { return View<SheetView>().CellEditor(); }

SheetTextBoxRef BoxOfTarget(int16_t target) {
    if (target >= 101 && target <= 999) return {SheetTextBoxRef::Header, target - kHeaderBoxTargetBase};
    return {SheetTextBoxRef::Field, target};
}

void SetFontListText(const QString& name) {
    QComboBox* list = FontList();
    if (!list) return;
    gFillingTextPanel = 1;
    list->setCurrentText(name);
    // A name longer than the box shows from its start.
    if (QLineEdit* edit = list->lineEdit()) edit->setCursorPosition(0);
    gFillingTextPanel = 0;
}

void Place(PanelPart part, int leftTwips, int topTwips) {
    const QSize twips = MainWindow().TwipsPerPixel();
    if (QWidget* w = Control(part)) w->move(leftTwips / twips.width(), topTwips / twips.height());
}

// The sheet layout of the panel, with its colour list, over the palette.
void PlaceForSheetText() {
    QWidget* frame = Control(PanelPart::Frame);
    if (!frame) return;
    frame->setGeometry(5, 23, 260, 90);
    // The panel covers the palette's controls under it.
    frame->setAutoFillBackground(true);
    if (QWidget* caption = Control(PanelPart::Caption)) caption->resize(frame->width() - 8, caption->height());
    Place(PanelPart::FontList, 40, 400);
    Place(PanelPart::SizeBox, 1750, 400);
    Place(PanelPart::SizeArrows, 2200, 380);
    Place(PanelPart::Bold, 2700, 400);
    Place(PanelPart::Italic, 2700, 650);
    Place(PanelPart::Underline, 2700, 900);
    // The style boxes end inside the frame's border, their captions fitted.
    for (PanelPart part : {PanelPart::Bold, PanelPart::Italic, PanelPart::Underline})
        if (QWidget* w = Control(part)) {
            w->resize(std::min(w->width(), frame->width() - 2 - w->x()), w->height());
            FitCaption(*w);
        }
    Place(PanelPart::ColorCombo, 500, 900);
    Place(PanelPart::FontLabel, 300, 200);
    Place(PanelPart::SizeLabel, 1750, 200);
    Place(PanelPart::ColorLabel, 800, 700);
    for (PanelPart part : {PanelPart::ColorCombo, PanelPart::ColorLabel})
        if (QWidget* w = Control(part)) {
            w->show();
            w->setEnabled(true);
        }
    if (QWidget* exit = Control(PanelPart::Exit)) exit->hide();
    frame->raise();
    frame->show();
    frame->setEnabled(true);
}

// What the panel shows of a text: a style, font, size or colour the text does
// not have as one value is left at its default.
struct PanelLook {
    bool bold = false, italic = false, underline = false;
    QString fontName;  // empty: none read
    double size = 0;
    int32_t color = 0;
};

PanelLook FromTextLook(const TextLook& t) { return {t.bold, t.italic, t.underline, t.fontName, t.size, t.color}; }

PanelLook LookOfTarget(int16_t target) {
    switch (KindOfTarget(target)) {
    case TargetKind::Description: {
        PanelLook look;
        RichTextBox* box = Description();
        if (!box) return look;
        look.bold = box->SelBold().value_or(false);
        look.italic = box->SelItalic().value_or(false);
        look.underline = box->SelUnderline().value_or(false);
        look.fontName = box->SelFontName().value_or("Arial");
        look.size = box->SelFontSize().value_or(10);
        look.color = box->SelColor().value_or(0);
        return look;
    }
    case TargetKind::Field:
    case TargetKind::HeaderBox: {
        const SheetTextBoxRef box = BoxOfTarget(target);
        return box.Exists() ? FromTextLook(ReadLook(box)) : PanelLook{};
    }
    case TargetKind::TableCell: return FromTextLook(CellEditorLook());
    default: return {};
    }
}

void SelectColourEntry(int32_t color) {
    QComboBox* combo = ColorCombo();
    if (!combo) return;
    int index = combo->findData(QStringLiteral("id1"));
    for (int i = 1; i <= 16; ++i)
        if (gTextColors[i] == color) {
            index = combo->findData(QStringLiteral("id%1").arg(i));
            break;
        }
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
}

void FocusBackTo(QWidget* control) {
    if (control && !control->isHidden()) control->setFocus();
}

// One change of a sheet field or header box: its look changed, and the caret
// back in it when `focusBack`.
void ChangeBoxLook(int16_t target, const std::function<void(TextLook&)>& change, bool focusBack) {
    const SheetTextBoxRef box = BoxOfTarget(target);
    if (!box.Exists()) return;
    TextLook look = ReadLook(box);
    change(look);
    ApplyLook(box, look);
    if (focusBack) FocusBackTo(SheetTextWidget(box));
}

// One change of the cell editor and of the table cells, with the fill mode
// over the whole selection or over the current cell only.
void ChangeCellLook(const std::function<void(TextLook&)>& change, const std::function<void(FlexGrid&, const TextLook&)>& toCells,
                    bool wholeSelection, bool focusEditor) {
    FlexGrid* grid = TheFlexGrid();
    if (grid && wholeSelection) grid->SetFillStyle(1);
    TextLook look = CellEditorLook();
    change(look);
    SetCellEditorLook(look);
    if (grid) toCells(*grid, CellEditorLook());
    if (grid) grid->SetFillStyle(0);
    gPracticeChanged = 1;
    if (focusEditor) FocusBackTo(CellEditor());
}

bool& StyleOf(TextLook& look, TextStyle style) {
    return style == TextStyle::Bold ? look.bold : style == TextStyle::Italic ? look.italic : look.underline;
}

void SetQtStyle(QFont& font, TextStyle style, bool on) {
    if (style == TextStyle::Bold) font.setBold(on);
    else if (style == TextStyle::Italic) font.setItalic(on);
    else font.setUnderline(on);
}

void SetCellStyle(FlexGrid& grid, TextStyle style, bool on) {
    if (style == TextStyle::Bold) grid.SetCellFontBold(on);
    else if (style == TextStyle::Italic) grid.SetCellFontItalic(on);
    else grid.SetCellFontUnderline(on);
}

void SetDescriptionStyle(RichTextBox& box, TextStyle style, bool on) {
    if (style == TextStyle::Bold) box.SetSelBold(on);
    else if (style == TextStyle::Italic) box.SetSelItalic(on);
    else box.SetSelUnderline(on);
}

int ObjectStyleColumn(TextStyle style) {
    return style == TextStyle::Bold ? kObjBold : style == TextStyle::Italic ? kObjItalic : kObjUnderline;
}

// The text record of the rink text being modified; -1 when it has none.
int SelectedTextRecord() {
    const int t = gObjects[gCurrentSlot][gSelectedNo][kObjTextNo];
    return t >= 0 && t <= kMaxObjectTexts ? t : -1;
}

}  // namespace

QString Text1FontName() {
    const std::optional<QFont> entry = Palette().RinkTextFont();
    if (!entry) return QString();
    const QString shown = entry->family();
    if (gEditState == c_ModeModifyObject && gSelectedNo >= 1 && gSelectedNo <= kMaxObjects) {
        const int t = SelectedTextRecord();
        if (t >= 0) {
            QString stored = gObjectTexts[gCurrentSlot][t][kTextFontName];
            QString probe = stored;
            if (!stored.isEmpty() && CheckFontName(probe).compare(shown, Qt::CaseInsensitive) == 0) return stored;
        }
    }
    return shown;
}

void RinkTextRefresh() {
    ProcTrace trace("RinkTextRefresh");
    gSlotModified[gCurrentSlot] = 1;
    RemoveHighlight();
    RedrawShownRink(RinkSurface::Kept, 1.0f);
    HighlightSelected(gEditState, gSelectedNo, false);
}

void ShowTextConfigStuff() {
    ProcTrace trace("ShowTextConfigStuff");
    PlaceForSheetText();
    for (TextStyle style : {TextStyle::Bold, TextStyle::Italic, TextStyle::Underline})
        if (QCheckBox* box = StyleBox(style)) box->setChecked(false);
    SetFontListText("Arial");
    if (QLineEdit* size = SizeBox()) size->setText("8");
    const PanelLook look = LookOfTarget(gTextTarget);
    if (QCheckBox* box = StyleBox(TextStyle::Bold)) box->setChecked(look.bold);
    if (QCheckBox* box = StyleBox(TextStyle::Italic)) box->setChecked(look.italic);
    if (QCheckBox* box = StyleBox(TextStyle::Underline)) box->setChecked(look.underline);
    if (!look.fontName.isEmpty()) SetFontListText(look.fontName);
    const double whole = std::nearbyint(look.size);
    if (QLineEdit* size = SizeBox()) size->setText(whole == 0 ? QString("8") : QString::number(whole));
    SelectColourEntry(look.color);
    MainWindow().SetAddInsSize();
}

bool StyleBox_MouseDown(TextStyle style) {
    ProcTrace trace("StyleBox_MouseDown");
    QCheckBox* check = StyleBox(style);
    if (!check) return true;
    const bool on = !check->isChecked();
    const int16_t target = gTextTarget;
    switch (KindOfTarget(target)) {
    case TargetKind::RinkText: {
        std::optional<QFont> font = Palette().RinkTextFont();
        if (!font) return true;
        SetQtStyle(*font, style, on);
        Palette().SetRinkTextFont(*font);
        if (gEditState == c_ModeModifyObject) {
            gObjects[gCurrentSlot][gSelectedNo][ObjectStyleColumn(style)] = on ? -1 : 0;
            RinkTextRefresh();
        }
        return true;
    }
    case TargetKind::Description:
        check->setChecked(on);
        if (RichTextBox* box = Description()) {
            SetDescriptionStyle(*box, style, on);
            FocusBackTo(box);
        }
        RTFModified();
        return false;
    case TargetKind::Field:
    case TargetKind::HeaderBox:
        check->setChecked(on);
        ChangeBoxLook(target, [&](TextLook& look) { StyleOf(look, style) = on; }, true);
        return false;
    case TargetKind::TableCell:
        check->setChecked(on);
        ChangeCellLook([&](TextLook& look) { StyleOf(look, style) = on; },
                       [&](FlexGrid& grid, const TextLook&) { SetCellStyle(grid, style, on); }, true, true);
        return false;
    default: return false;
    }
}

void Bold_MouseDown() { StyleBox_MouseDown(TextStyle::Bold); }

void FontList_Click() {
    ProcTrace trace("FontList_Click");
    QComboBox* list = FontList();
    if (!list) return;
    const int16_t target = gTextTarget;
    if (target == 0) {
        std::optional<QFont> font = Palette().RinkTextFont();
        const QString name = list->currentText();
        if (!font || name.isEmpty()) return;
        font->setFamily(name);
        Palette().SetRinkTextFont(*font);
        if (gEditState == c_ModeModifyObject) {
            const int t = SelectedTextRecord();
            if (t >= 0) gObjectTexts[gCurrentSlot][t][kTextFontName] = name;
            RinkTextRefresh();
        }
        return;
    }
    if (gFillingTextPanel == 1) return;
    const QString name = list->currentText();
    switch (KindOfTarget(target)) {
    case TargetKind::Description:
        if (RichTextBox* box = Description()) {
            box->SetSelFontName(name);
            FocusBackTo(box);
        }
        RTFModified();
        break;
    case TargetKind::Field:
    case TargetKind::HeaderBox:
        ChangeBoxLook(target, [&](TextLook& look) { look.fontName = name; }, true);
        break;
    case TargetKind::TableCell:
        // The fill mode stays on the current cell: only it takes the font.
        ChangeCellLook([&](TextLook& look) { look.fontName = name; },
                       [](FlexGrid& grid, const TextLook& look) { grid.SetCellFontName(look.fontName); }, false, true);
        break;
    default: break;
    }
}

void TextColorCombo_Click() {
    ProcTrace trace("TextColorCombo_Click");
    QComboBox* combo = ColorCombo();
    if (!combo) return;
    const int i = combo->currentIndex() + 1;
    if (i < 1 || i > 16) return;
    const int32_t color = gTextColors[i];
    const int16_t target = gTextTarget;
    switch (KindOfTarget(target)) {
    case TargetKind::Description:
        if (RichTextBox* box = Description()) {
            box->SetSelColor(color);
            FocusBackTo(box);
        }
        RTFModified();
        break;
    case TargetKind::Field:
    case TargetKind::HeaderBox:
        ChangeBoxLook(target, [&](TextLook& look) { look.color = color; }, false);
        break;
    case TargetKind::TableCell:
        ChangeCellLook([&](TextLook& look) { look.color = color; },
                       [](FlexGrid& grid, const TextLook& look) { grid.SetCellForeColor(look.color); }, true, false);
        break;
    default: break;
    }
}

void TextConfgExit_Click() {
    ProcTrace trace("TextConfgExit_Click");
    if (CheckTutOK(135, 0)) MainWindow().AreaSetupMode(c_ModeIdle);
}

void TextPanel_KeyDown(int16_t KeyCode, int16_t Shift) { RinkBox_KeyDown(1, KeyCode, Shift); }

}  // namespace pf
